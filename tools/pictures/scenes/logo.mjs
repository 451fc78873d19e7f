// The menu logo, drawn in the panel palette in 320 x 213.6 square units
// (178 rows shown at 4:3). The menu window covers (90, 43)-(230, 163), so
// the middle holds only sky; the picture stops at row 177 so the two text
// lines under it (rows 180..199) stay visible, and its last rows blend into
// the grey face they are drawn on.
import { globe } from '../lib/globe.mjs';
import { designHeight, screenSvg } from '../lib/render.mjs';
import { airliner, cloud, compass } from './shapes.mjs';

export const logoSize = { width: 320, height: 178 };

// A screen row in design units.
const row = (y) => designHeight(y);

export function logoSvg() {
  const h = designHeight(logoSize.height);
  return screenSvg(logoSize.width, logoSize.height, `
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2c5cb4"/><stop offset="0.7" stop-color="#8cc4f0"/><stop offset="1" stop-color="#d8ecfc"/>
    </linearGradient>
    <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fcf0a0"/><stop offset="0.5" stop-color="#f8c838"/><stop offset="1" stop-color="#f07c18"/>
    </linearGradient>
    <linearGradient id="hills" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#7cb43c"/><stop offset="1" stop-color="#3c8828"/>
    </linearGradient>
  </defs>
  <rect width="320" height="${h}" fill="url(#sky)"/>
  ${cloud(110, 84, 1.1, 0.85)}${cloud(170, 120, 1.3, 0.8)}${cloud(120, 168, 0.9, 0.75)}${cloud(250, 50, 0.8)}${cloud(16, 56, 0.7)}
  <path d="M0 192 C40 175 80 180 120 187 C170 197 210 178 250 180 C280 182 300 187 320 180 L320 ${h} L0 ${h} Z" fill="url(#hills)"/>
  <path d="M0 202 C60 192 110 199 160 204 C220 209 270 194 320 199 L320 ${h} L0 ${h} Z" fill="#2c7028"/>
  <rect y="${row(173)}" width="320" height="${h - row(173)}" fill="#ffffff"/>
  <rect y="${row(174)}" width="320" height="${h - row(174)}" fill="#bcbcbc"/>
  ${globe({ cx: 44, cy: 130, r: 43, rotate: [-60, 10], id: 'logo', shade: 0.45 })}
  ${compass(276, 134, 30)}
  <path d="M 250 78 Q 268 48 300 41" fill="none" stroke="#ffffff" stroke-width="1.5" stroke-dasharray="3.4 2.8"/>
  <g transform="translate(300 36) rotate(70) scale(0.85)">${airliner()}</g>
  <g font-family="DejaVu Sans" font-weight="bold" text-anchor="middle">
    <text x="161.5" y="44" font-size="37" fill="#0c1450" fill-opacity="0.5">Trotamapa</text>
    <text x="160" y="42" font-size="37" fill="url(#gold)" stroke="#5c1008" stroke-width="1.6" paint-order="stroke">Trotamapa</text>
  </g>`);
}
