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
import { geoArea, geoCentroid, geoEquirectangular, geoPath } from 'd3-geo';
import { feature, neighbors } from 'topojson-client';
import { Resvg } from '@resvg/resvg-js';
import { here } from './lib/sources.mjs';
import { readTsv } from './lib/tables.mjs';
import { writeIndexedPng } from './lib/png.mjs';

const require = createRequire(import.meta.url);
const W = 320, H = 139, TOP = 84, STEP = 1.125;
const SCREEN_Y = 61;
const out = (f) => path.join(here, f);

export const COLOUR = {
  deepSea: 100, sea: 101, shallow: 102, coast: 103,
  land1: 104, land2: 105, land3: 106, land4: 107, land5: 108, ice: 109, border: 110,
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

// Disputed places are drawn as the United Nations count them (the rule of
// docs/countries.md). Natural Earth draws what each state controls: Crimea
// inside Russia, the Golan Heights inside Israel, and Western Sahara west of
// the berm inside Morocco. Crimea is its own polygon of Russia's shape and
// goes whole to Ukraine; the other two are the part of the shape inside a
// box, painted over as the place it belongs to: Syria, and Western Sahara's
// own region, which carries no country's number.
const MOVED = [{ what: 'Crimea', from: '643', to: '804', box: [32.3, 44.2, 36.65, 46.3] }];
const CUT = [
  { what: 'Western Sahara (south of 27°40\'N)', from: '504', to: '732', box: [-20, 20, 0, 27 + 40 / 60] },
  { what: 'Golan Heights', from: '376', to: '760', box: [35.63, 32.6, 36.2, 33.35] },
];
const byCode = (code) => countries.find((f) => f.id === code);
for (const { from, to, box } of MOVED) {
  const src = byCode(from), dst = byCode(to);
  const inBox = (poly) => {
    const [lon, lat] = geoCentroid({ type: 'Polygon', coordinates: poly });
    return lon >= box[0] && lat >= box[1] && lon <= box[2] && lat <= box[3];
  };
  const polys = (g) => (g.type === 'Polygon' ? [g.coordinates] : g.coordinates);
  const moving = polys(src.geometry).filter(inBox);
  if (moving.length !== 1) throw new Error(`${from}: ${moving.length} polygons to move`);
  src.geometry = { type: 'MultiPolygon', coordinates: polys(src.geometry).filter((p) => !inBox(p)) };
  dst.geometry = { type: 'MultiPolygon', coordinates: [...polys(dst.geometry), ...moving] };
}
// The cut parts, drawn last over the shape they are cut from: fill(code)
// gives a region's colour.
function cutOverlays(fill, proj = projection, pathOf = toPath, view = [-180, -90, 180, 90]) {
  const seen = ({ box }) => box[0] < view[2] && box[2] > view[0] && box[1] < view[3] && box[3] > view[1];
  return CUT.filter(seen).map(({ from, to, box }, n) => {
    const [x0, y1] = proj([box[0], box[1]]), [x1, y0] = proj([box[2], box[3]]);
    return `<clipPath id="cut${n}"><rect x="${x0}" y="${y0}" width="${x1 - x0}" height="${y1 - y0}"/></clipPath>` +
      `<path d="${pathOf(byCode(from))}" clip-path="url(#cut${n})" fill="${fill(to)}"/>`;
  }).join('');
}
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
body += cutOverlays((code) => `rgb(${numberOf.get(code) ?? 0},0,0)`);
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

// Colours: a political map. Every country (listed or not) is one region;
// neighbouring regions get different fills by a deterministic colouring of
// the adjacency graph; a one-pixel border in a darker tone separates them; a
// coast line runs on the sea side of every shore, so even a one-pixel island
// keeps its fill; the sea lightens into a shallow band near the coast.
const FILLS = [COLOUR.land1, COLOUR.land2, COLOUR.land3, COLOUR.land4, COLOUR.land5];

// A few pieces without a code of their own are shown as part of the state
// around them (as the United Nations count them); Antarctica is ice.
const PART_OF = {
  Somaliland: '706', 'N. Cyprus': '196', 'Cyprus U.N. Buffer Zone': '196', Dhekelia: '196',
  Akrotiri: '196', 'USNB Guantanamo Bay': '192', Baikonur: '398', 'Siachen Glacier': '356',
};
const ANTARCTICA = '010', GREENLAND = '304';
const regionOfCode = new Map();
const regionOfFeature = countries.map((f, j) => {
  const code = PART_OF[f.properties.name] ?? f.id;
  if (numberOf.has(code)) return numberOf.get(code);
  if (code === undefined) return 1000 + j;
  if (!regionOfCode.has(code)) regionOfCode.set(code, 1000 + j);
  return regionOfCode.get(code);
});
let fbody = '';
const featureColour = (j) => `rgb(${(j + 1) & 255},${(j + 1) >> 8},0)`;
countries.forEach((f, j) => { fbody += `<path d="${toPath(f)}" fill="${featureColour(j)}"/>`; });
fbody += cutOverlays((code) => featureColour(countries.findIndex((f) => f.id === code)));
const featImg = render(fbody, 1, true);
const region = new Int32Array(W * H);
for (let i = 0; i < W * H; i++) {
  if (!isLand[i]) continue;
  if (ids[i]) { region[i] = ids[i]; continue; }
  const j = featImg.data[i * 4] + 256 * featImg.data[i * 4 + 1];
  if (j) region[i] = regionOfFeature[j - 1];
}
// Land whose pixel centre missed every shape takes a neighbour's region.
for (let changed = true; changed;) {
  changed = false;
  for (let i = 0; i < W * H; i++) {
    if (!isLand[i] || region[i]) continue;
    const x = i % W, y = Math.floor(i / W);
    for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1], [1, 1], [-1, -1], [1, -1], [-1, 1]]) {
      const nx = (x + dx + W) % W, ny = y + dy;
      if (ny >= 0 && ny < H && region[ny * W + nx] > 0) { region[i] = region[ny * W + nx]; changed = true; break; }
    }
  }
}
const antarctica = regionOfCode.get(ANTARCTICA);
const greenland = numberOf.get(GREENLAND);

// Distance of every pixel to the other kind (land to sea, sea to land), in
// 4-neighbour steps, the map wrapping round east to west.
function distanceTo(target) {
  const d = new Int32Array(W * H).fill(1 << 20);
  const queue = [];
  for (let i = 0; i < W * H; i++) if (isLand[i] === target) { d[i] = 0; queue.push(i); }
  for (let q = 0; q < queue.length; q++) {
    const i = queue[q], x = i % W, y = Math.floor(i / W);
    for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
      const nx = (x + dx + W) % W, ny = y + dy, n = ny * W + nx;
      if (ny >= 0 && ny < H && d[n] > d[i] + 1) { d[n] = d[i] + 1; queue.push(n); }
    }
  }
  return d;
}
const toSea = distanceTo(0);
// Straight-line distance from the sea to the nearest land, up to REACH
// pixels, so the shallow band follows the shore in round curves.
const REACH = 12;
const toLand = new Float32Array(W * H).fill(REACH + 1);
for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
  if (!isLand[y * W + x]) continue;
  for (let dy = -REACH; dy <= REACH; dy++) for (let dx = -REACH; dx <= REACH; dx++) {
    const ny = y + dy;
    if (ny < 0 || ny >= H) continue;
    const n = ny * W + (x + dx + W) % W, d = Math.hypot(dx, dy);
    if (d < toLand[n]) toLand[n] = d;
  }
}

// Adjacency: regions that touch on the map or share a border in the data
// must differ; regions within a few pixels across the water should.
const area = new Map();
for (let i = 0; i < W * H; i++) if (region[i]) area.set(region[i], (area.get(region[i]) ?? 0) + 1);
const hard = new Map(), soft = new Map();
const link = (m, a, b) => {
  if (a === b) return;
  if (!m.has(a)) m.set(a, new Set());
  if (!m.has(b)) m.set(b, new Set());
  m.get(a).add(b); m.get(b).add(a);
};
for (const r of area.keys()) { hard.set(r, new Set()); soft.set(r, new Set()); }
neighbors(world.objects.countries.geometries).forEach((list, j) => {
  for (const n of list) {
    const a = regionOfFeature[j], b = regionOfFeature[n];
    if (area.has(a) && area.has(b)) link(hard, a, b);
  }
});
const NEAR = 3;
for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
  const a = region[y * W + x];
  if (!a) continue;
  for (let dy = -NEAR; dy <= NEAR; dy++) for (let dx = -NEAR; dx <= NEAR; dx++) {
    const nx = (x + dx + W) % W, ny = y + dy;
    if (ny < 0 || ny >= H) continue;
    const b = region[ny * W + nx];
    if (!b || b === a) continue;
    link(Math.abs(dx) <= 1 && Math.abs(dy) <= 1 ? hard : soft, a, b);
  }
}
hard.delete(antarctica); soft.delete(antarctica);
for (const s of [...hard.values(), ...soft.values()]) s.delete(antarctica);

// Colouring, most constrained region first (saturation, then neighbours,
// then size, then number): the fill no neighbour has, with the fewest near
// regions across the water in it, then the least used so far.
const fill = new Map();
const used = new Array(FILLS.length).fill(0);
const order = [...hard.keys()];
while (fill.size < order.length) {
  let best = null, key = null;
  for (const r of order) {
    if (fill.has(r)) continue;
    const sat = new Set([...hard.get(r)].filter((n) => fill.has(n)).map((n) => fill.get(n))).size;
    const k = [sat, hard.get(r).size, area.get(r), -r];
    const i = key ? k.findIndex((v, n) => v !== key[n]) : -1;
    if (!key || (i >= 0 && k[i] > key[i])) { best = r; key = k; }
  }
  const taken = new Set([...hard.get(best)].map((n) => fill.get(n)));
  let choice = -1, cost = null;
  for (let c = 0; c < FILLS.length; c++) {
    if (taken.has(c)) continue;
    const near = [...soft.get(best)].filter((n) => fill.get(n) === c).length;
    if (choice < 0 || near < cost[0] || (near === cost[0] && used[c] < cost[1])) { choice = c; cost = [near, used[c]]; }
  }
  if (choice < 0) throw new Error(`no fill left for region ${best}`);
  fill.set(best, choice);
  used[choice]++;
}

// The border between two regions is drawn on the larger one, so small
// countries keep their fill; a region the borders would cover entirely is
// spared (its neighbours carry the border), and two spared regions side by
// side are told apart by their fills alone.
const spared = new Set();
const owns = (a, b) => {
  if (spared.has(a) !== spared.has(b)) return spared.has(b);
  if (spared.has(a)) return false;
  return area.get(a) > area.get(b) || (area.get(a) === area.get(b) && a > b);
};
const isBorder = new Uint8Array(W * H);
for (let changed = true; changed;) {
  const filled = new Set();
  for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
    const i = y * W + x, r = region[i];
    isBorder[i] = 0;
    if (!r) continue;
    for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
      const nx = (x + dx + W) % W, ny = y + dy;
      if (ny < 0 || ny >= H) continue;
      const n = region[ny * W + nx];
      if (n && n !== r && n !== antarctica && owns(r, n)) isBorder[i] = 1;
    }
    if (!isBorder[i]) filled.add(r);
  }
  changed = false;
  for (const r of area.keys()) if (!filled.has(r) && !spared.has(r)) { spared.add(r); changed = true; }
}
const pix = new Uint8Array(W * H);
for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
  const i = y * W + x;
  if (!isLand[i]) {
    const d = toLand[i];
    pix[i] = d <= 1 ? COLOUR.coast : d <= 2.9 ? COLOUR.shallow : d <= REACH ? COLOUR.sea : COLOUR.deepSea;
    continue;
  }
  const r = region[i];
  if (r === antarctica || (r === greenland && toSea[i] > 2)) { pix[i] = COLOUR.ice; continue; }
  pix[i] = isBorder[i] ? COLOUR.border : FILLS[fill.get(r)];
}

const palette = new Map(fs.readFileSync(out('map_colours.txt'), 'utf8').split('\n')
  .map((l) => l.replace(/#.*/, '').trim()).filter(Boolean).map((l) => l.split(/\s+/).map(Number)).map(([i, r, g, b]) => [i, [r, g, b]]));
writeIndexedPng(out('map.png'), W, H, pix, palette);
writeIndexedPng(out('map_ids.png'), W, H, ids, new Map());

// Coordinate texts: degrees and whole minutes, "40°24'N" and "003°41'O"
// (O for oeste, west).
function dm(v, width, pos, neg) {
  const a = Math.abs(v);
  let d = Math.floor(a), m = Math.floor((a - d) * 60 + 1e-9);
  return String(d).padStart(width, '0') + '°' + String(m).padStart(2, '0') + "'" + (v < 0 ? neg : pos);
}
const q = (s) => (/[",]/.test(s) ? '"' + s + '"' : s);
fs.writeFileSync(out('index.csv'), ['name,coord1,coord2,x,y',
  ...rows.map((r) => [q(r.name), dm(r.lat, 2, 'N', 'S'), dm(r.lon, 3, 'E', 'O'), r.x, r.y + SCREEN_Y].join(','))].join('\n') + '\n');
fs.writeFileSync(out('map_notes.txt'), notes.join('\n') + '\n');
console.log(`map.png, map_ids.png, index.csv; ${notes.length} positions adjusted (map_notes.txt)`);

// Insets: the crowded parts of the world (insets.tsv: a box of longitudes
// and latitudes and how many times larger than the world map), drawn from
// the same shapes at their own scale, each a picture in the map's colours
// and a raster of country numbers. A country still smaller than a few
// pixels there becomes a round point of land at its position. On the world
// map each inset has a frame, the box in map pixels, that opens it.
const POINT_PIXELS = 9;
const insetRows = [];
readTsv(out('insets.tsv')).forEach((b, n) => {
  const west = Number(b.west), east = Number(b.east), north = Number(b.north), south = Number(b.south);
  const step = STEP / Number(b.zoom);
  const w = Math.round((east - west) / step), h = Math.round((north - south) / step);
  const k = 180 / Math.PI / step, mid = (west + east) / 2;
  const proj = geoEquirectangular().rotate([-mid, 0]).scale(k).translate([w / 2, (north * Math.PI / 180) * k]).precision(0.1);
  const p = geoPath(proj);
  const draw = (svgBody, scale, crisp) => {
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w * scale}" height="${h * scale}" viewBox="0 0 ${w} ${h}"` +
      `${crisp ? ' shape-rendering="crispEdges"' : ''}><rect width="${w}" height="${h}" fill="#000"/>${svgBody}</svg>`;
    const img = new Resvg(svg, { fitTo: { mode: 'original' }, shapeRendering: crisp ? 0 : 2 }).render();
    return img.pixels;
  };
  const landS = draw(countries.map((f) => `<path d="${p(f)}" fill="#fff"/>`).join(''), S, false);
  const land = new Uint8Array(w * h);
  const cov = new Float32Array(w * h);
  for (let y = 0; y < h * S; y++) for (let x = 0; x < w * S; x++) cov[Math.floor(y / S) * w + Math.floor(x / S)] += landS[(y * w * S + x) * 4] / 255 / (S * S);
  let fb = '';
  countries.forEach((f, j) => { fb += `<path d="${p(f)}" fill="${featureColour(j)}"/>`; });
  fb += cutOverlays((code) => featureColour(countries.findIndex((f) => f.id === code)), proj, p, [west, south, east, north]);
  const feat = draw(fb, 1, true);
  const reg = new Int32Array(w * h), nums = new Uint8Array(w * h);
  for (let i = 0; i < w * h; i++) {
    const j = feat[i * 4] + 256 * feat[i * 4 + 1];
    land[i] = cov[i] >= 0.5 || j ? 1 : 0;
    if (j) reg[i] = regionOfFeature[j - 1];
  }
  for (let changed = true; changed;) {
    changed = false;
    for (let i = 0; i < w * h; i++) {
      if (!land[i] || reg[i]) continue;
      const x = i % w, y = Math.floor(i / w);
      for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
        const nx = x + dx, ny = y + dy;
        if (nx >= 0 && nx < w && ny >= 0 && ny < h && reg[ny * w + nx] > 0) { reg[i] = reg[ny * w + nx]; changed = true; break; }
      }
    }
  }
  // Small places: a round point of land at the place's position.
  const inside = rows.filter((r) => {
    const [x, y] = proj([r.lon, r.lat]);
    return x >= 0 && x < w && y >= 0 && y < h;
  });
  const count = new Map();
  for (let i = 0; i < w * h; i++) if (reg[i] > 0 && reg[i] < 1000) count.set(reg[i], (count.get(reg[i]) ?? 0) + 1);
  for (const r of inside) {
    if ((count.get(r.k) ?? 0) >= POINT_PIXELS) continue;
    const [cx, cy] = proj([r.lon, r.lat]).map(Math.floor);
    for (let dy = -2; dy <= 2; dy++) for (let dx = -2; dx <= 2; dx++) {
      const x = cx + dx, y = cy + dy;
      if (dx * dx + dy * dy > 5 || x < 0 || x >= w || y < 0 || y >= h) continue;
      const i = y * w + x;
      if (reg[i] > 0 && reg[i] !== r.k && (count.get(reg[i]) ?? 0) >= POINT_PIXELS && dx * dx + dy * dy > 2) continue;
      land[i] = 1; reg[i] = r.k;
    }
  }
  for (let i = 0; i < w * h; i++) nums[i] = reg[i] > 0 && reg[i] < 1000 ? reg[i] : 0;
  // Colours as on the world map: the region's fill, borders on the larger
  // side, a coast line and a shallow band on the sea.
  const size = new Map();
  for (let i = 0; i < w * h; i++) if (reg[i]) size.set(reg[i], (size.get(reg[i]) ?? 0) + 1);
  const pic = new Uint8Array(w * h);
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) {
    const i = y * w + x, r = reg[i];
    if (!land[i]) {
      let d = 99;
      for (let dy = -3; dy <= 3; dy++) for (let dx = -3; dx <= 3; dx++) {
        const nx = x + dx, ny = y + dy;
        if (nx >= 0 && nx < w && ny >= 0 && ny < h && land[ny * w + nx]) d = Math.min(d, Math.hypot(dx, dy));
      }
      pic[i] = d <= 1 ? COLOUR.coast : d <= 3 ? COLOUR.shallow : COLOUR.sea;
      continue;
    }
    if (r === antarctica) { pic[i] = COLOUR.ice; continue; }
    let border = false;
    for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
      const nx = x + dx, ny = y + dy;
      if (nx < 0 || nx >= w || ny < 0 || ny >= h) continue;
      const o = reg[ny * w + nx];
      if (o && o !== r && (size.get(r) > size.get(o) || (size.get(r) === size.get(o) && r > o))) border = true;
    }
    pic[i] = border ? COLOUR.border : FILLS[fill.get(r) ?? 0];
  }
  const file = `inset_${n + 1}`;
  writeIndexedPng(out(`insets/${file}.png`), w, h, pic, palette);
  writeIndexedPng(out(`insets/${file}_ids.png`), w, h, nums, new Map());
  // The frame on the world map: the box's pixels, x from the west edge
  // eastwards (past 319 it goes on at 0).
  const fx = Math.round((west + 180) / STEP), fy = Math.round((TOP - north) / STEP);
  const fx2 = Math.round((east + 180) / STEP) - 1, fy2 = Math.round((TOP - south) / STEP) - 1;
  insetRows.push([q(b.name), fx, fy, fx2, fy2, w, h].join(','));
});
fs.writeFileSync(out('insets.csv'), ['name,x1,y1,x2,y2,width,height', ...insetRows].join('\n') + '\n');
console.log(`${insetRows.length} insets (insets.csv, insets/)`);
