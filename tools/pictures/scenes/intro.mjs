// The intro picture: a night sky turning to dawn, the globe with a flight
// path around it, and the game's name. Drawn in 320 x 240 square units,
// shown on the 320 x 200 screen at 4:3.
import { globe, globePoint } from '../lib/globe.mjs';
import { screenSvg } from '../lib/render.mjs';
import { airliner } from "./shapes.mjs";

function stars(seed, count, area) {
  let s = seed;
  const rand = () => ((s = (s * 1103515245 + 12345) % 2147483648) / 2147483648);
  let out = '';
  for (let i = 0; i < count; i++) {
    const x = (rand() * area.w + area.x).toFixed(1), y = (rand() * area.h + area.y).toFixed(1);
    const big = rand() < 0.15;
    out += `<circle cx="${x}" cy="${y}" r="${big ? 0.9 : 0.55}" fill="#fff" fill-opacity="${(0.5 + rand() * 0.5).toFixed(2)}"/>`;
  }
  return out;
}

export function introSvg() {
  const g = { cx: 160, cy: 146, r: 66, rotate: [-15, 18] };
  const madrid = globePoint(g, -3.7, 40.4);
  const bsas = globePoint(g, -58.4, -34.6);
  const nairobi = globePoint(g, 36.8, -1.3);
  const mark = ([x, y], c) =>
    `<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="2.8" fill="${c}" stroke="#fff" stroke-width="1.1"/>`;
  return screenSvg(320, 200, `
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#060a24"/><stop offset="0.45" stop-color="#1a2c6c"/>
      <stop offset="0.8" stop-color="#6a5ca0"/><stop offset="1" stop-color="#f0a070"/>
    </linearGradient>
    <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fff6b0"/><stop offset="0.5" stop-color="#ffc830"/><stop offset="1" stop-color="#e07010"/>
    </linearGradient>
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="1.8"/></filter>
  </defs>
  <rect width="320" height="240" fill="url(#sky)"/>
  ${stars(7, 90, { x: 0, y: 0, w: 320, h: 144 })}
  ${globe({ ...g, id: 'intro' })}
  <path d="M ${bsas[0]} ${bsas[1]} Q 86 70 ${madrid[0]} ${madrid[1]}" fill="none" stroke="#fff" stroke-width="1.3" stroke-dasharray="3.4 2.8" stroke-opacity="0.9"/>
  <path d="M ${madrid[0]} ${madrid[1]} Q 236 82 ${nairobi[0]} ${nairobi[1]}" fill="none" stroke="#fff" stroke-width="1.3" stroke-dasharray="3.4 2.8" stroke-opacity="0.9"/>
  ${mark(madrid, '#ff4040')}${mark(bsas, '#ffd030')}${mark(nairobi, '#40e070')}
  <g transform="translate(232 96) rotate(112) scale(0.95)">
    ${airliner()}
  </g>
  <g font-family="DejaVu Sans" font-weight="bold" text-anchor="middle">
    <text x="162" y="58.5" font-size="45" fill="#000020" fill-opacity="0.6" filter="url(#soft)">Trotamapa</text>
    <text x="160" y="55" font-size="45" fill="url(#gold)" stroke="#5a1c00" stroke-width="1.8" paint-order="stroke">Trotamapa</text>
    <text x="160" y="234" font-size="12" fill="#fff8e8" stroke="#402040" stroke-width="2.3" paint-order="stroke">Un viaje por los países del mundo</text>
  </g>`);
}
