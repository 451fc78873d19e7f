// Draws the world map PLANISF.000 (as map.png, 320 x 139, palette indices of
// map_colours.txt), the country raster map_ids.png (pixel = country number of
// the list, 0 elsewhere) and the country index source index.csv (name,
// coordinate texts, map position).
//
// Projection: equirectangular, 1.125 degrees per pixel both ways, longitude
// -180..180 across x 0..319 and latitude 84 N..72.375 S down y 0..138; the
// picture is shown from screen row 61, so a point's screen y is 61 + its row.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { geoArea, geoEquirectangular, geoPath } from 'd3-geo';
import { feature } from 'topojson-client';
import { Resvg } from '@resvg/resvg-js';
import { here } from './lib/sources.mjs';
import { readTsv } from './lib/candidates.mjs';
import { writeIndexedPng } from './lib/png.mjs';
import { forScreen } from './lib/cp437.mjs';

const require = createRequire(import.meta.url);
const W = 320, H = 139, TOP = 84, STEP = 1.125;
const SCREEN_Y = 61;
const out = (f) => path.join(here, f);

export const COLOUR = {
  deepSea: 100, sea: 101, shallow: 102, coast: 103,
  tropical: 104, temperate: 105, boreal: 106, tundra: 107, ice: 108,
};

function render(svgBody, scale, crisp) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${W * scale}" height="${H * scale}" viewBox="0 0 ${W} ${H}"` +
    `${crisp ? ' shape-rendering="crispEdges"' : ''}><rect width="${W}" height="${H}" fill="#000"/>${svgBody}</svg>`;
  const img = new Resvg(svg, { fitTo: { mode: 'original' }, shapeRendering: crisp ? 0 : 2 }).render();
  return { data: img.pixels, width: img.width, height: img.height };
}

const projection = geoEquirectangular().scale(180 / Math.PI / STEP).translate([W / 2, TOP / STEP]).precision(0.1);
const toPath = geoPath(projection);
const world = require('world-atlas/countries-10m.json');

// A few tiny polygons of the data are wound the wrong way round, which makes
// them cover the whole sphere but themselves: turn those round.
function rewound(f) {
  const fix = (poly) => (geoArea({ type: 'Polygon', coordinates: poly }) > 2 * Math.PI
    ? poly.map((ring) => ring.slice().reverse()) : poly);
  const g = f.geometry;
  if (!g) return f;
  if (g.type === 'Polygon') return { ...f, geometry: { type: 'Polygon', coordinates: fix(g.coordinates) } };
  if (g.type === 'MultiPolygon') return { ...f, geometry: { type: 'MultiPolygon', coordinates: g.coordinates.map(fix) } };
  return f;
}
const countries = feature(world, world.objects.countries).features.map(rewound);
const places = readTsv(out('places.tsv'));
const wc = new Map(require('world-countries').map((c) => [c.cca2, c]));

// Land coverage from a 4x supersampled drawing.
const S = 4;
const landImg = render(countries.map((f) => `<path d="${toPath(f)}" fill="#fff"/>`).join(''), S, false);
const cover = new Float32Array(W * H);
for (let y = 0; y < H * S; y++) for (let x = 0; x < W * S; x++) {
  cover[Math.floor(y / S) * W + Math.floor(x / S)] += landImg.data[(y * W * S + x) * 4] / 255 / (S * S);
}

// Country raster: each listed place drawn in the colour of its number.
const numberOf = new Map(places.map((p) => [wc.get(p.iso).ccn3, Number(p.k)]));
let body = '';
for (const f of countries) {
  const k = numberOf.get(f.id);
  if (k) body += `<path d="${toPath(f)}" fill="rgb(${k},0,0)"/>`;
}
const idImg = render(body, 1, true);
const ids = new Uint8Array(W * H);
for (let i = 0; i < W * H; i++) ids[i] = idImg.data[i * 4];

const isLand = new Uint8Array(W * H);
for (let i = 0; i < W * H; i++) isLand[i] = cover[i] >= 0.5 || ids[i] ? 1 : 0;

// Positions: the capital's pixel, or the nearest pixel of the place's own
// land when the capital's pixel is sea or another place; a place too small
// to cover a pixel becomes a one-pixel island at its capital.
function pixelOf(lat, lon) {
  const x = Math.min(W - 1, Math.max(0, Math.floor((lon + 180) / STEP)));
  const y = Math.min(H - 1, Math.max(0, Math.floor((TOP - lat) / STEP)));
  return [x, y];
}
const rows = [];
const notes = [];
for (const p of places) {
  const k = Number(p.k);
  const c = wc.get(p.iso);
  const centre = !p.lat;
  const lat = centre ? c.latlng[0] : Number(p.lat);
  const lon = centre ? c.latlng[1] : Number(p.lon);
  let [x, y] = pixelOf(lat, lon);
  const own = [];
  for (let i = 0; i < W * H; i++) if (ids[i] === k) own.push([i % W, Math.floor(i / W)]);
  let best = null, bd = Infinity;
  for (const [ox, oy] of own) {
    const dd = Math.max(Math.abs(ox - x), Math.abs(oy - y));
    if (dd < bd) { bd = dd; best = [ox, oy]; }
  }
  if (bd === 0) {
    // the capital's pixel is the place's own land
  } else if (bd <= 2) {
    notes.push(`${p.k} ${p.name}: moved ${bd} px to its own land`);
    [x, y] = best;
  } else {
    isLand[y * W + x] = 1; ids[y * W + x] = k;
    notes.push(`${p.k} ${p.name}: drawn as a point of land at ${x},${y}`);
  }
  rows.push({ k, name: p.name, lat, lon, x, y, centre });
}

// Colours: sea deepens away from the coast; land by latitude band; a coast
// line on the land's edge.
const pix = new Uint8Array(W * H);
const dist = new Int32Array(W * H).fill(99);
for (let i = 0; i < W * H; i++) if (isLand[i]) dist[i] = 0;
for (let pass = 0; pass < 4; pass++) for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
  const i = y * W + x;
  for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
    const nx = (x + dx + W) % W, ny = y + dy;
    if (ny >= 0 && ny < H) dist[i] = Math.min(dist[i], dist[ny * W + nx] + 1);
  }
}
for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
  const i = y * W + x;
  if (!isLand[i]) { pix[i] = dist[i] <= 1 ? COLOUR.shallow : dist[i] <= 3 ? COLOUR.sea : COLOUR.deepSea; continue; }
  const lat = Math.abs(TOP - (y + 0.5) * STEP);
  let edge = false;
  for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
    const nx = (x + dx + W) % W, ny = y + dy;
    if (ny >= 0 && ny < H && !isLand[ny * W + nx]) edge = true;
  }
  const south = TOP - (y + 0.5) * STEP < 0;
  pix[i] = edge ? COLOUR.coast
    : (south ? lat > 62 : lat > 72) ? COLOUR.ice
    : lat < 23.5 ? COLOUR.tropical : lat < 45 ? COLOUR.temperate : lat < 60 ? COLOUR.boreal : COLOUR.tundra;
}

const palette = new Map(fs.readFileSync(out('map_colours.txt'), 'utf8').trim().split('\n')
  .map((l) => l.split(/\s+/).map(Number)).map(([i, r, g, b]) => [i, [r, g, b]]));
writeIndexedPng(out('map.png'), W, H, pix, palette);
writeIndexedPng(out('map_ids.png'), W, H, ids, new Map());

// Coordinate texts: degrees and whole minutes, "40°24'N" and "003°41'W".
function dm(v, width, pos, neg) {
  const a = Math.abs(v);
  let d = Math.floor(a), m = Math.floor((a - d) * 60 + 1e-9);
  return String(d).padStart(width, '0') + '°' + String(m).padStart(2, '0') + "'" + (v < 0 ? neg : pos);
}
const q = (s) => (/[",]/.test(s) ? '"' + s + '"' : s);
fs.writeFileSync(out('index.csv'), ['name,coord1,coord2,x,y',
  ...rows.map((r) => [q(forScreen(r.name)), dm(r.lat, 2, 'N', 'S'), dm(r.lon, 3, 'E', 'W'), r.x, r.y + SCREEN_Y].join(','))].join('\n') + '\n');
fs.writeFileSync(out('map_notes.txt'), notes.join('\n') + '\n');
console.log(`map.png, map_ids.png, index.csv; ${notes.length} positions adjusted (map_notes.txt)`);
