// The four travellers, 50 x 48 pixels each, head and shoulders; around them
// the picture is left clear (key colour). Each is drawn on a 50 x 48 square
// grid, then set in the 50 x 57.6 design space of the pixels shown at 4:3,
// enlarged so the figure fills it, shoulders on the bottom edge and centred.
import { designHeight, screenSvg } from '../lib/render.mjs';

const W = 50, H = 48;
const FILL = 1.16;

function frame(body) {
  const h = designHeight(H);
  return screenSvg(W, H, `<g transform="translate(${W / 2} ${h}) scale(${FILL}) translate(${-W / 2} ${-H})">${body}</g>`);
}

// Shared face: skin, eyes, mouth; cx is the centre line.
function face({ skin, shadow, cheek = '#e88878', eye = '#201810', smile = true, y = 22 }) {
  return `
    <ellipse cx="25" cy="${y}" rx="10.5" ry="12" fill="${skin}" stroke="${shadow}" stroke-width="0.8"/>
    <ellipse cx="14.4" cy="${y + 1}" rx="2" ry="3" fill="${skin}" stroke="${shadow}" stroke-width="0.7"/>
    <ellipse cx="35.6" cy="${y + 1}" rx="2" ry="3" fill="${skin}" stroke="${shadow}" stroke-width="0.7"/>
    <rect x="20" y="${y - 1}" width="2.2" height="3" rx="1" fill="${eye}"/>
    <rect x="27.8" y="${y - 1}" width="2.2" height="3" rx="1" fill="${eye}"/>
    <circle cx="19" cy="${y + 4.6}" r="1.8" fill="${cheek}" fill-opacity="0.6"/>
    <circle cx="31" cy="${y + 4.6}" r="1.8" fill="${cheek}" fill-opacity="0.6"/>
    <path d="M24.2 ${y + 1.5} L23.4 ${y + 4.4} L25.4 ${y + 4.6}" fill="none" stroke="${shadow}" stroke-width="0.8"/>
    ${smile
      ? `<path d="M21.5 ${y + 6.6} Q25 ${y + 9.6} 28.5 ${y + 6.6}" fill="#fff" stroke="#6a1c10" stroke-width="0.9"/>`
      : `<path d="M22 ${y + 7.2} Q25 ${y + 8.4} 28 ${y + 7.2}" fill="none" stroke="#6a1c10" stroke-width="1"/>`}`;
}

function shoulders(fill, line, extra = '') {
  return `<path d="M3 48 C4 38 12 35 19 34 L31 34 C38 35 46 38 47 48 Z" fill="${fill}" stroke="${line}" stroke-width="0.9"/>${extra}`;
}

// 1: Lucía, an explorer in a safari hat.
function explorer() {
  return frame(`
    <path d="M11 30 C8 20 12 9 25 9 C38 9 42 20 39 30 C37 36 34 38 32 36 L18 36 C16 38 13 36 11 30 Z" fill="#7a4420"/>
    ${shoulders('#c8a468', '#6c5434', `<path d="M19 34 L25 43 L31 34" fill="#f4ece0" stroke="#6c5434" stroke-width="0.8"/>
      <rect x="9" y="40" width="6" height="5" rx="1" fill="#b09060" stroke="#6c5434" stroke-width="0.6"/>
      <rect x="35" y="40" width="6" height="5" rx="1" fill="#b09060" stroke="#6c5434" stroke-width="0.6"/>`)}
    <rect x="21" y="31" width="8" height="4" fill="#f0c0a0"/>
    ${face({ skin: '#f8d0b0', shadow: '#b07850' })}
    <path d="M14.5 18 C16 12 20 11 25 11.5 C30 11 34 12 35.5 18 C31 15 27 16 25 14 C23 16 19 15 14.5 18 Z" fill="#7a4420"/>
    <ellipse cx="25" cy="11" rx="19" ry="4" fill="#d8c088" stroke="#6c5434" stroke-width="0.9"/>
    <path d="M15 11 C15 3 19 1 25 1 C31 1 35 3 35 11 Z" fill="#e8d8a0" stroke="#6c5434" stroke-width="0.9"/>
    <rect x="15" y="7.5" width="20" height="2.6" fill="#8c5a3a"/>`);
}

// 2: Tomás, an old-time pilot with leather cap, goggles and scarf.
function pilot() {
  return frame(`
    ${shoulders('#6a3c1c', '#2a1a10', `<path d="M14 35 C20 39 30 39 36 35 L38 39 C30 43 20 43 12 39 Z" fill="#f4f4f4" stroke="#9c9c9c" stroke-width="0.6"/>
      <path d="M33 38 L40 47 L35 47 L31 40 Z" fill="#f4f4f4" stroke="#9c9c9c" stroke-width="0.6"/>
      <path d="M25 41 L25 48" stroke="#2a1a10" stroke-width="0.8"/>`)}
    ${face({ skin: '#d8a07a', shadow: '#8c5a3a', y: 23 })}
    <path d="M20 30.2 Q25 27.6 30 30.2 Q25 29.4 20 30.2 Z" fill="#3a2414" stroke="#3a2414" stroke-width="1.2"/>
    <path d="M13 25 C11 12 17 5 25 5 C33 5 39 12 37 25 L35 25 C35 17 31 14 25 14 C19 14 15 17 15 25 Z" fill="#8c5a2a" stroke="#3a2414" stroke-width="0.9"/>
    <path d="M12 22 L15 22 L15 32 C13 32 12 30 12 28 Z M38 22 L35 22 L35 32 C37 32 38 30 38 28 Z" fill="#8c5a2a" stroke="#3a2414" stroke-width="0.8"/>
    <rect x="14" y="11.5" width="22" height="2.4" fill="#3a2414"/>
    <circle cx="20" cy="12.2" r="3.6" fill="#9cd8f8" stroke="#5c6a78" stroke-width="1.4"/>
    <circle cx="30" cy="12.2" r="3.6" fill="#9cd8f8" stroke="#5c6a78" stroke-width="1.4"/>
    <circle cx="19" cy="11.2" r="1" fill="#fff"/><circle cx="29" cy="11.2" r="1" fill="#fff"/>`);
}

// 3: Amara, a backpacker with a red cap.
function backpacker() {
  return frame(`
    <path d="M10 48 L10 36 C10 32 13 31 15 32 L15 48 Z M40 48 L40 36 C40 32 37 31 35 32 L35 48 Z" fill="#1c7420" stroke="#0c3c0c" stroke-width="0.8"/>
    ${shoulders('#f0d020', '#7a6400', `<path d="M15 36 L15 48 M35 36 L35 48" stroke="#0c3c0c" stroke-width="2.4"/>
      <path d="M19 34 Q25 39 31 34" fill="none" stroke="#a88c00" stroke-width="1"/>`)}
    <rect x="21" y="30" width="8" height="5" fill="#6a3c22"/>
    ${face({ skin: '#8c5a3a', shadow: '#4a2a18', cheek: '#b05a48', eye: '#100804', y: 22 })}
    <path d="M14 22 C12 26 12 30 14 33 L16 31 C15 28 15 25 15.5 22 Z M36 22 C38 26 38 30 36 33 L34 31 C35 28 35 25 34.5 22 Z" fill="#1c120c"/>
    <path d="M13.5 17 C13.5 8 18 5 25 5 C32 5 36.5 8 36.5 17 Z" fill="#e03a30" stroke="#7a1010" stroke-width="0.9"/>
    <path d="M13 16.5 L40 16.5 C44 17 45 19 43 19.5 L13 19 Z" fill="#b01c18" stroke="#7a1010" stroke-width="0.8"/>
    <circle cx="25" cy="5.6" r="1.4" fill="#b01c18"/>
    <path d="M20 11 L30 11" stroke="#ffffff" stroke-width="1.6"/>`);
}

// 4: Don Julián, a sea captain with white beard and cap.
function captain() {
  return frame(`
    ${shoulders('#1c3098', '#0c1450', `<path d="M19 34 L25 41 L31 34" fill="#ffffff" stroke="#0c1450" stroke-width="0.6"/>
      <circle cx="20" cy="42" r="1.2" fill="#f0d020"/><circle cx="30" cy="42" r="1.2" fill="#f0d020"/>
      <circle cx="20" cy="46" r="1.2" fill="#f0d020"/><circle cx="30" cy="46" r="1.2" fill="#f0d020"/>`)}
    ${face({ skin: '#f0c0a0', shadow: '#b07850', y: 21, smile: false })}
    <path d="M14.5 22 C14 31 18 37 25 37 C32 37 36 31 35.5 22 C34 27 31 27.5 29 26 C27 27 23 27 21 26 C19 27.5 16 27 14.5 22 Z" fill="#f0f0f0" stroke="#9c9c9c" stroke-width="0.7"/>
    <path d="M20 27.5 Q25 25 30 27.5" fill="none" stroke="#c8c8c8" stroke-width="1.4"/>
    <path d="M21.5 29.8 Q25 31 28.5 29.8" fill="none" stroke="#6a1c10" stroke-width="0.9"/>
    <path d="M19 17.2 L23 16.6 M27 16.6 L31 17.2" stroke="#d8d8d8" stroke-width="1.4"/>
    <rect x="13.5" y="10" width="23" height="4" fill="#101838" stroke="#080818" stroke-width="0.6"/>
    <path d="M12 10 C12 4 17 2 25 2 C33 2 38 4 38 10 Z" fill="#ffffff" stroke="#7a7a8a" stroke-width="0.9"/>
    <path d="M14 14 L36 14 C35 16.4 15 16.4 14 14 Z" fill="#080818"/>
    <circle cx="25" cy="8" r="2.4" fill="#f0d020" stroke="#a88c00" stroke-width="0.6"/>`);
}

export const portraits = [
  { name: 'portrait1', svg: explorer },
  { name: 'portrait2', svg: pilot },
  { name: 'portrait3', svg: backpacker },
  { name: 'portrait4', svg: captain },
];
export const portraitSize = { width: W, height: H };
