// Draws the 187 flags (flags/NNN.png, 96 x 40, palette indices) from the
// flag-icons set and chooses their colours (flag_colours.txt, entries
// 153..204).
//
// The set draws every flag in a 4:3 frame; a flag keeps that shape, 53 x 40
// pixels, centred on the panel grey (index 7) of the flag frame. Colours are
// found by k-means over the pixels of all flags, seeded with the most common
// colours so the plain fields of flags come out exact; black and white are
// the interface's 0 and 15.
import fs from 'node:fs';
import path from 'node:path';
import { Resvg } from '@resvg/resvg-js';
import { here } from './lib/sources.mjs';
import { readTsv } from './lib/tables.mjs';
import { writeIndexedPng } from './lib/png.mjs';

const W = 96, H = 40, FW = 53, LEFT = Math.floor((W - FW) / 2);
const FIRST = 153, LAST = 204, GROUND = 7;
const FIXED = new Map([[0, [0, 0, 0]], [15, [63, 63, 63]]]);
const dir = path.join(here, 'node_modules/flag-icons/flags/4x3');
const places = readTsv(path.join(here, 'selection.tsv'));
// Flags drawn by this project where the set's flag is not the one flown
// under the government the facts name (own-flags/README.md says why).
const own = path.join(here, 'own-flags');

const to6 = (v) => Math.round((v * 63) / 255);
const flags = places.map((p) => {
  const file = p.iso.toLowerCase() + '.svg';
  const svg = fs.readFileSync(fs.existsSync(path.join(own, file)) ? path.join(own, file) : path.join(dir, file), 'utf8');
  const img = new Resvg(svg, { fitTo: { mode: 'width', value: FW } }).render();
  if (img.width !== FW || img.height !== H) throw new Error(`${p.iso}: ${img.width}x${img.height}`);
  const px = [];
  for (let i = 0; i < FW * H; i++) px.push([to6(img.pixels[i * 4]), to6(img.pixels[i * 4 + 1]), to6(img.pixels[i * 4 + 2])]);
  return px;
});

const d2 = (a, b) => (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 + (a[2] - b[2]) ** 2;
// Histogram of all flag pixels.
const hist = new Map();
for (const f of flags) for (const c of f) {
  const key = (c[0] << 12) | (c[1] << 6) | c[2];
  hist.set(key, (hist.get(key) ?? 0) + 1);
}
const colours = [...hist].map(([k, n]) => ({ c: [k >> 12, (k >> 6) & 63, k & 63], n }))
  .sort((a, b) => b.n - a.n || a.c.join() < b.c.join() ? -1 : 1);
const N = LAST - FIRST + 1;
// Seeds: the most common colours that are not near black, white or another seed.
let centres = [];
for (const { c } of colours) {
  if ([...FIXED.values()].some((f) => d2(f, c) < 20)) continue;
  if (centres.some((s) => d2(s, c) < 40)) continue;
  centres.push(c.slice());
  if (centres.length === N) break;
}
const nearest = (c, list) => {
  let best = 0, bd = Infinity;
  list.forEach((s, i) => { const d = d2(s, c); if (d < bd) { bd = d; best = i; } });
  return best;
};
for (let iter = 0; iter < 12; iter++) {
  const all = [...centres, ...FIXED.values()];
  const sum = centres.map(() => [0, 0, 0, 0]);
  for (const { c, n } of colours) {
    const i = nearest(c, all);
    if (i < centres.length) { sum[i][0] += c[0] * n; sum[i][1] += c[1] * n; sum[i][2] += c[2] * n; sum[i][3] += n; }
  }
  centres = centres.map((s, i) => (sum[i][3] ? sum[i].slice(0, 3).map((v) => Math.round(v / sum[i][3])) : s));
}
// The seeds' own colours are kept where a seed is a big plain field. The
// committed colours stay unless --new-colours is given: other pictures share
// the palette.
const palette = new Map(FIXED);
const colourFile = path.join(here, 'flag_colours.txt');
if (!process.argv.includes('--new-colours') && fs.existsSync(colourFile)) {
  centres = fs.readFileSync(colourFile, 'utf8').trim().split('\n').map((l) => l.split(' ').slice(1).map(Number));
}
centres.forEach((c, i) => palette.set(FIRST + i, c));
const indices = [...palette.keys()];
const rgb = indices.map((i) => palette.get(i));

fs.mkdirSync(path.join(here, 'flags'), { recursive: true });
const seen = new Map();
flags.forEach((f, n) => {
  const pix = new Uint8Array(W * H).fill(GROUND);
  for (let y = 0; y < H; y++) for (let x = 0; x < FW; x++) pix[y * W + LEFT + x] = indices[nearest(f[y * FW + x], rgb)];
  const file = path.join(here, 'flags', String(n + 1).padStart(3, '0') + '.png');
  writeIndexedPng(file, W, H, pix, new Map([...palette, [GROUND, [46, 46, 46]]]));
  const key = Buffer.from(pix).toString('base64');
  if (seen.has(key)) console.log(`flag ${n + 1} ${places[n].iso} equals flag ${seen.get(key)}`);
  seen.set(key, `${n + 1} ${places[n].iso}`);
});
fs.writeFileSync(path.join(here, 'flag_colours.txt'),
  centres.map((c, i) => `${FIRST + i} ${c.join(' ')}`).join('\n') + '\n');
console.log(`flags/001.png..187.png, flag_colours.txt (${centres.length} colours)`);
