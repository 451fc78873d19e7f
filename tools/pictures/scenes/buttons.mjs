// The picture buttons. They are drawn whole (no key colour), on the grey
// face of the button around them, each in the design space of its pixels
// shown at 4:3 (1.2 units a row).
import { designHeight, screenSvg } from '../lib/render.mjs';

const FACE = '#bcbcbc';

function frame(w, h, body) {
  return screenSvg(w, h, `<rect width="${w}" height="${designHeight(h)}" fill="${FACE}"/>${body}`);
}

// Exit: an open door with an arrow leaving through it. 24 x 24 pixels,
// 24 x 28.8 units.
function exitButton() {
  return frame(24, 24, `
    <rect x="3" y="2.4" width="12" height="24" fill="#2a1a10"/>
    <rect x="4" y="3.6" width="10" height="21.6" fill="#fcf0a0"/>
    <path d="M4 3.6 L10 6 L10 27.6 L4 25.2 Z" fill="#a86a30" stroke="#4a2c14" stroke-width="0.8"/>
    <circle cx="8.6" cy="15.6" r="0.95" fill="#f8c838"/>
    <path d="M11 14.6 L17 14.6 L17 11.1 L23 15.6 L17 20.1 L17 16.6 L11 16.6 Z" fill="#e02828" stroke="#6a0808" stroke-width="0.8" stroke-linejoin="round"/>`);
}

// The sound buttons: 36 x 30 pixels, 36 x 36 units; each symbol is drawn
// about the middle (18, 15) and set in the middle of the square.
const SW = 36, SH = 30;
const centred = (body) => `<g transform="translate(0 ${designHeight(SH) / 2 - 15})">${body}</g>`;

function musicNotes(colour, line) {
  return centred(`<g transform="translate(18 15) scale(1.08) translate(-18 -15)">
    <path d="M12 21 L12 8 L27 5 L27 18" fill="none" stroke="${line}" stroke-width="2.4" stroke-linejoin="round"/>
    <path d="M12 8 L27 5 L27 9 L12 12 Z" fill="${line}"/>
    <ellipse cx="9.6" cy="21.5" rx="3.6" ry="2.8" transform="rotate(-20 9.6 21.5)" fill="${colour}" stroke="${line}" stroke-width="1"/>
    <ellipse cx="24.6" cy="18.5" rx="3.6" ry="2.8" transform="rotate(-20 24.6 18.5)" fill="${colour}" stroke="${line}" stroke-width="1"/></g>`);
}

function speaker(colour, line) {
  return centred(`<path d="M5 11 L10 11 L17 5 L17 25 L10 19 L5 19 Z" fill="${colour}" stroke="${line}" stroke-width="1.2" stroke-linejoin="round"/>`);
}

function waves(colour) {
  return centred(`<g fill="none" stroke="${colour}" stroke-width="1.8" stroke-linecap="round">
    <path d="M21 11 Q23.5 15 21 19"/><path d="M24.5 8 Q29 15 24.5 22"/><path d="M28 5 Q34.5 15 28 25"/></g>`);
}

function strike() {
  return `<path d="M5 31 L31 5" stroke="#ffffff" stroke-width="4.6" stroke-linecap="round"/>
    <path d="M5 31 L31 5" stroke="#e02828" stroke-width="3" stroke-linecap="round"/>`;
}

function lamp(on) {
  return `<circle cx="32" cy="31.4" r="2.6" fill="${on ? '#3cb03c' : '#5c0000'}" stroke="#202020" stroke-width="0.8"/>
    ${on ? '<circle cx="31.3" cy="30.6" r="0.8" fill="#d0f4c8"/>' : ''}`;
}

const effectsOn = () => frame(SW, SH, speaker('#f8c838', '#5a2800') + waves('#1464a8') + lamp(true));
const musicOn = () => frame(SW, SH, musicNotes('#3c5cdc', '#0c1450') + lamp(true));
const effectsOff = () => frame(SW, SH, speaker('#9c9c9c', '#5c5c5c') + strike() + lamp(false));
const musicOff = () => frame(SW, SH, musicNotes('#9c9c9c', '#5c5c5c') + strike() + lamp(false));

// The joker ("Comodín"): a gold star. 13 x 13 pixels, 13 x 15.6 units.
function joker() {
  const cx = 6.5, cy = 8.4, pts = [];
  for (let i = 0; i < 10; i++) {
    const a = (i * Math.PI) / 5, d = i % 2 ? 2.7 : 6.3;
    pts.push(`${(cx + Math.sin(a) * d).toFixed(2)} ${(cy - Math.cos(a) * d).toFixed(2)}`);
  }
  return frame(13, 13, `<path d="M ${pts.join(' L ')} Z" fill="#f8c838" stroke="#8c3c00" stroke-width="0.9" stroke-linejoin="round"/>
    <circle cx="5.4" cy="${cy - 1.4}" r="0.95" fill="#fffce0"/>`);
}

export const buttons = [
  { name: 'exit', svg: exitButton, width: 24, height: 24, slot: 812 },
  { name: 'effects_on', svg: effectsOn, width: SW, height: SH, slot: 1092 },
  { name: 'music_on', svg: musicOn, width: SW, height: SH, slot: 1092 },
  { name: 'effects_off', svg: effectsOff, width: SW, height: SH, slot: 1092 },
  { name: 'music_off', svg: musicOff, width: SW, height: SH, slot: 1092 },
  { name: 'joker', svg: joker, width: 13, height: 13, slot: 174 },
];
