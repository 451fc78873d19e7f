// The farewell picture: the plane leaves into a sunset over the sea. Drawn
// in 320 x 240 square units, shown on the 320 x 200 screen at 4:3.
import { screenSvg } from '../lib/render.mjs';
import { airliner, cloud } from './shapes.mjs';

const HORIZON = 168;

export function farewellSvg() {
  let waves = '';
  for (let i = 0; i < 14; i++) {
    const y = HORIZON + 2.4 + (i * 4 + (i * i) / 6) * 1.2;
    const w = 30 + i * 6;
    for (let j = 0; j < 4; j++) {
      const x = ((i * 53 + j * 97) % 320);
      waves += `<rect x="${x}" y="${y.toFixed(1)}" width="${w / 4}" height="1.08" fill="#ffd890" fill-opacity="${(0.25 + 0.04 * i).toFixed(2)}"/>`;
    }
  }
  return screenSvg(320, 200, `
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#241848"/><stop offset="0.35" stop-color="#803060"/>
      <stop offset="0.62" stop-color="#f07030"/><stop offset="0.72" stop-color="#ffc060"/>
    </linearGradient>
    <linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5a2c5a"/><stop offset="1" stop-color="#101838"/>
    </linearGradient>
    <radialGradient id="sun" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#fffce0"/><stop offset="0.55" stop-color="#ffe080"/><stop offset="1" stop-color="#ffa040"/>
    </radialGradient>
    <radialGradient id="halo" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffe0a0" stop-opacity="0.8"/><stop offset="1" stop-color="#ffa060" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fffce8"/><stop offset="1" stop-color="#ffd070"/>
    </linearGradient>
    <linearGradient id="glint" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffd890" stop-opacity="0.7"/><stop offset="1" stop-color="#ffa060" stop-opacity="0"/>
    </linearGradient>
    <clipPath id="above"><rect width="320" height="${HORIZON}"/></clipPath>
  </defs>
  <rect width="320" height="240" fill="url(#sky)"/>
  <circle cx="200" cy="${HORIZON}" r="74" fill="url(#halo)"/>
  <circle cx="200" cy="${HORIZON}" r="32" fill="url(#sun)" clip-path="url(#above)"/>
  <g opacity="0.55">${cloud(40, 118, 1.4, 0.5)}${cloud(232, 91, 1.1, 0.45)}</g>
  <rect y="${HORIZON}" width="320" height="${240 - HORIZON}" fill="url(#sea)"/>
  <path d="M180 ${HORIZON + 1.2} L220 ${HORIZON + 1.2} L238 240 L162 240 Z" fill="url(#glint)"/>
  ${waves}
  <path d="M 20 144 C 80 134 120 96 178 70" fill="none" stroke="#fff4e0" stroke-width="1.4" stroke-dasharray="3.4 2.8" stroke-opacity="0.85"/>
  <g transform="translate(186 65) rotate(66) scale(0.8)">${airliner('#2a1a30', '#2a1a30', 0.6)}</g>
  <g font-family="DejaVu Sans" font-weight="bold" text-anchor="middle">
    <text x="160" y="48" font-size="33" fill="url(#gold)" stroke="#401030" stroke-width="1.8" paint-order="stroke">¡Hasta pronto!</text>
    <text x="160" y="223" font-size="12.5" fill="#fff0d8" stroke="#101838" stroke-width="2.3" paint-order="stroke">Gracias por viajar con Trotamapa</text>
  </g>`);
}
