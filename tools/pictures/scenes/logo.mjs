// The menu logo, drawn in the panel palette. The menu window covers
// (90, 43)-(230, 163), so the middle holds only sky; the picture stops at
// row 177 so the two text lines under it (rows 180..199) stay visible, and
// its last rows blend into the grey face they are drawn on.
import { globe } from '../lib/globe.mjs';
import { airliner, cloud, compass } from './shapes.mjs';

export const logoSize = { width: 320, height: 178 };

export function logoSvg() {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="320" height="178" viewBox="0 0 320 178">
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
  <rect width="320" height="178" fill="url(#sky)"/>
  ${cloud(110, 70, 1.1, 0.85)}${cloud(170, 100, 1.3, 0.8)}${cloud(120, 140, 0.9, 0.75)}${cloud(250, 40, 0.8)}${cloud(16, 46, 0.7)}
  <path d="M0 160 C40 146 80 150 120 156 C170 164 210 148 250 150 C280 152 300 156 320 150 L320 178 L0 178 Z" fill="url(#hills)"/>
  <path d="M0 168 C60 160 110 166 160 170 C220 174 270 162 320 166 L320 178 L0 178 Z" fill="#2c7028"/>
  <rect y="174" width="320" height="4" fill="#bcbcbc"/>
  <rect y="173" width="320" height="1" fill="#ffffff"/>
  ${globe({ cx: 44, cy: 108, r: 42, rotate: [-60, 10], id: 'logo', shade: 0.45 })}
  ${compass(276, 110, 30)}
  <path d="M 250 64 Q 268 40 300 34" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-dasharray="3 2.5"/>
  <g transform="translate(300 30) rotate(70) scale(0.8)">${airliner()}</g>
  <g font-family="DejaVu Sans" font-weight="bold" text-anchor="middle">
    <text x="161.5" y="36.5" font-size="34" fill="#0c1450" fill-opacity="0.5">Trotamapa</text>
    <text x="160" y="35" font-size="34" fill="url(#gold)" stroke="#5c1008" stroke-width="1.5" paint-order="stroke">Trotamapa</text>
  </g>
</svg>`;
}
