// The farewell picture: the plane leaves into a sunset over the sea.
import { airliner, cloud } from './shapes.mjs';

export function farewellSvg() {
  let waves = '';
  for (let i = 0; i < 14; i++) {
    const y = 142 + i * 4 + (i * i) / 6;
    const w = 30 + i * 6;
    for (let j = 0; j < 4; j++) {
      const x = ((i * 53 + j * 97) % 320);
      waves += `<rect x="${x}" y="${y.toFixed(1)}" width="${w / 4}" height="0.9" fill="#ffd890" fill-opacity="${(0.25 + 0.04 * i).toFixed(2)}"/>`;
    }
  }
  return `<svg xmlns="http://www.w3.org/2000/svg" width="320" height="200" viewBox="0 0 320 200">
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
    <clipPath id="above"><rect width="320" height="140"/></clipPath>
  </defs>
  <rect width="320" height="200" fill="url(#sky)"/>
  <circle cx="200" cy="140" r="70" fill="url(#halo)"/>
  <circle cx="200" cy="140" r="30" fill="url(#sun)" clip-path="url(#above)"/>
  <g opacity="0.55">${cloud(40, 98, 1.4, 0.5)}${cloud(232, 76, 1.1, 0.45)}</g>
  <rect y="140" width="320" height="60" fill="url(#sea)"/>
  <path d="M180 141 L220 141 L236 200 L164 200 Z" fill="url(#glint)"/>
  ${waves}
  <path d="M 20 120 C 80 112 120 80 178 58" fill="none" stroke="#fff4e0" stroke-width="1.3" stroke-dasharray="3 2.6" stroke-opacity="0.85"/>
  <g transform="translate(186 54) rotate(66) scale(0.75)">${airliner('#2a1a30', '#2a1a30', 0.6)}</g>
  <g font-family="DejaVu Sans" font-weight="bold" text-anchor="middle">
    <text x="160" y="40" font-size="30" fill="url(#gold)" stroke="#401030" stroke-width="1.6" paint-order="stroke">¡Hasta pronto!</text>
    <text x="160" y="186" font-size="11" fill="#fff0d8" stroke="#101838" stroke-width="2" paint-order="stroke">Gracias por viajar con Trotamapa</text>
  </g>
</svg>`;
}
