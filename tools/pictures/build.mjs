// Renders every picture of the game from its SVG source and reduces it to
// an indexed PNG in indexed/, the sources of the C++ stage (assetgen):
//   intro.png, farewell.png   320 x 200, a table of their own
//   logo.png                  320 x 178, panel palette entries
//   portrait1..4.png          50 x 48, panel palette, 255 around them
//   exit.png, effects_on/off.png, music_on/off.png, joker.png   panel palette
//   plane_n, _w, _s, _e, _nw, _sw, _se, _ne.png   17 x 17, panel palette, 255 around
// Each scene is drawn 1.2 times taller than its pixels and squeezed into
// them (lib/render.mjs), since the screen shows its pixels at 4:3.
//
//   node build.mjs PANEL.PAL OUTDIR
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { Resvg } from '@resvg/resvg-js';
import { encodeIndexedPng } from './lib/png.mjs';
import { flatten, mapToPalette, medianCut } from './lib/quantise.mjs';
import { fontFiles, renderSvg } from './lib/render.mjs';
import { buttons } from './scenes/buttons.mjs';
import { farewellSvg } from './scenes/farewell.mjs';
import { introSvg } from './scenes/intro.mjs';
import { logoSize, logoSvg } from './scenes/logo.mjs';
import { headings, planeSvg } from './scenes/planes.mjs';
import { portraitSize, portraits } from './scenes/portraits.mjs';

const [palPath, outDir] = process.argv.slice(2);
if (!palPath || !outDir) {
  console.error('usage: node build.mjs PANEL.PAL OUTDIR');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });

const pal = readFileSync(palPath);
if (pal.length !== 768) throw new Error(`${palPath}: not a 768-byte palette`);
const panel = [...Array(256)].map((_, i) => [0, 1, 2].map((c) => Math.round((pal[3 * i + c] * 255) / 63)));
const KEY = 255;
// Pictures use only the entries of the interface and picture ranges, never
// the map's (100..133) or the flags' (153..204), nor the key colour.
const owned = [...Array(255).keys()].filter((i) => !(i >= 100 && i <= 133) && !(i >= 153 && i <= 204));

function save(name, width, height, indices, table) {
  const file = path.join(outDir, `${name}.png`);
  writeFileSync(file, encodeIndexedPng(width, height, indices, table));
  console.log(`${file}: ${width}x${height}`);
}

function check(img, width, height, name) {
  if (img.width !== width || img.height !== height)
    throw new Error(`${name}: rendered ${img.width}x${img.height}, expected ${width}x${height}`);
}

// Full-screen pictures with a colour table of their own.
for (const [name, svg] of [['intro', introSvg], ['farewell', farewellSvg]]) {
  const img = renderSvg(svg(), 320);
  check(img, 320, 200, name);
  const { rgb } = flatten(img.rgba, [0, 0, 0]);
  const table = medianCut(rgb, 256);
  while (table.length < 256) table.push([0, 0, 0]);
  const entries = [...Array(256).keys()];
  save(name, 320, 200, mapToPalette(rgb, null, 320, 200, table, entries, { dither: 0.55 }), table);
}

{
  const img = renderSvg(logoSvg(), logoSize.width);
  check(img, logoSize.width, logoSize.height, 'logo');
  const { rgb } = flatten(img.rgba, panel[7]);
  save('logo', img.width, img.height, mapToPalette(rgb, null, img.width, img.height, panel, owned, { dither: 0.45 }), panel);
}

for (const p of portraits) {
  const img = renderSvg(p.svg(), portraitSize.width);
  check(img, portraitSize.width, portraitSize.height, p.name);
  const { rgb, clear } = flatten(img.rgba, panel[23]);
  save(p.name, img.width, img.height, mapToPalette(rgb, clear, img.width, img.height, panel, owned, { key: KEY }), panel);
}

for (const b of buttons) {
  const img = renderSvg(b.svg(), b.width);
  check(img, b.width, b.height, b.name);
  if (4 + b.width * b.height > b.slot) throw new Error(`${b.name}: too big for its ${b.slot}-byte slot`);
  const { rgb } = flatten(img.rgba, panel[7]);
  save(b.name, b.width, b.height, mapToPalette(rgb, null, b.width, b.height, panel, owned), panel);
}

// The aeroplanes are drawn as pixel art: a pixel belongs to the silhouette
// when the shape covers at least half of it (measured on an 8x render),
// filled white, with a one-pixel dark red outline around it.
{
  const BODY = 15, OUTLINE = 48, S = 8;
  for (const h of headings) {
    const r = new Resvg(planeSvg(h.angle), {
      fitTo: { mode: 'width', value: 17 * S }, font: { fontFiles, loadSystemFonts: false },
    }).render();
    const n = 17 * 17, body = new Uint8Array(n);
    for (let i = 0; i < n; i++) {
      const px = i % 17, py = Math.floor(i / 17);
      let cover = 0;
      for (let sy = 0; sy < S; sy++)
        for (let sx = 0; sx < S; sx++) cover += r.pixels[4 * ((py * S + sy) * 17 * S + px * S + sx) + 3];
      body[i] = cover / (S * S * 255) >= 0.5 ? 1 : 0;
    }
    const out = new Uint8Array(n).fill(KEY);
    for (let y = 0; y < 17; y++)
      for (let x = 0; x < 17; x++) {
        const i = y * 17 + x;
        if (body[i]) { out[i] = BODY; continue; }
        const near = [[1, 0], [-1, 0], [0, 1], [0, -1]].some(([dx, dy]) => {
          const xx = x + dx, yy = y + dy;
          return xx >= 0 && xx < 17 && yy >= 0 && yy < 17 && body[yy * 17 + xx];
        });
        if (near) out[i] = OUTLINE;
      }
    save(h.name, 17, 17, out, panel);
  }
}
