// Colour reduction: to chosen entries of a fixed palette (logo, sprites) or
// to a table of its own made by median cut (intro and farewell pictures).
// Matching is done in Oklab, where distances follow what the eye sees.

function toLinear(c) {
  c /= 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

export function oklab([r, g, b]) {
  const lr = toLinear(r), lg = toLinear(g), lb = toLinear(b);
  const l = Math.cbrt(0.4122214708 * lr + 0.5363325363 * lg + 0.0514459929 * lb);
  const m = Math.cbrt(0.2119034982 * lr + 0.6806995451 * lg + 0.1073969566 * lb);
  const s = Math.cbrt(0.0883024619 * lr + 0.2817188376 * lg + 0.6299787005 * lb);
  return [
    0.2104542553 * l + 0.793617785 * m - 0.0040720468 * s,
    1.9779984951 * l - 2.428592205 * m + 0.4505937099 * s,
    0.0259040371 * l + 0.7827717662 * m - 0.808675766 * s,
  ];
}

function nearest(lab, labs, entries) {
  let best = entries[0], bestD = Infinity;
  for (let k = 0; k < entries.length; k++) {
    const q = labs[k];
    const d = (lab[0] - q[0]) ** 2 + (lab[1] - q[1]) ** 2 + (lab[2] - q[2]) ** 2;
    if (d < bestD) { bestD = d; best = entries[k]; }
  }
  return best;
}

// Composites RGBA over a ground colour; returns RGB floats and a mask of
// pixels that count as transparent (alpha below half).
export function flatten(rgba, ground) {
  const n = rgba.length / 4;
  const rgb = new Float64Array(n * 3);
  const clear = new Uint8Array(n);
  for (let i = 0; i < n; i++) {
    const a = rgba[4 * i + 3] / 255;
    for (let c = 0; c < 3; c++) rgb[3 * i + c] = rgba[4 * i + c] * a + ground[c] * (1 - a);
    clear[i] = a < 0.5 ? 1 : 0;
  }
  return { rgb, clear };
}

// Maps to the given palette entries. options.dither (0..1) spreads the error
// Floyd-Steinberg style; options.key is written where the mask says clear.
export function mapToPalette(rgb, clear, width, height, palette, entries, options = {}) {
  const dither = options.dither ?? 0;
  const labs = entries.map((i) => oklab(palette[i]));
  const cache = new Map();
  const work = Float64Array.from(rgb);
  const out = new Uint8Array(width * height);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const i = y * width + x;
      if (clear && clear[i]) { out[i] = options.key; continue; }
      const c = [0, 1, 2].map((k) => Math.min(255, Math.max(0, work[3 * i + k])));
      const key = c.map(Math.round).join(',');
      let idx = cache.get(key);
      if (idx === undefined) { idx = nearest(oklab(c), labs, entries); cache.set(key, idx); }
      out[i] = idx;
      if (!dither) continue;
      const p = palette[idx];
      const spread = (dx, dy, w) => {
        const xx = x + dx, yy = y + dy;
        if (xx < 0 || xx >= width || yy >= height) return;
        const j = yy * width + xx;
        if (clear && clear[j]) return;
        for (let k = 0; k < 3; k++) work[3 * j + k] += (c[k] - p[k]) * w * dither;
      };
      spread(1, 0, 7 / 16); spread(-1, 1, 3 / 16); spread(0, 1, 5 / 16); spread(1, 1, 1 / 16);
    }
  }
  return out;
}

// Median cut to at most `count` colours, splitting the box with the widest
// spread in Oklab; returns the table as 8-bit [r, g, b].
export function medianCut(rgb, count) {
  const n = rgb.length / 3;
  const colours = new Map();
  for (let i = 0; i < n; i++) {
    const c = [0, 1, 2].map((k) => Math.round(rgb[3 * i + k]));
    const key = (c[0] << 16) | (c[1] << 8) | c[2];
    colours.set(key, (colours.get(key) ?? 0) + 1);
  }
  const items = [...colours.entries()].sort((a, b) => a[0] - b[0]).map(([key, weight]) => {
    const c = [(key >> 16) & 255, (key >> 8) & 255, key & 255];
    return { c, lab: oklab(c), weight };
  });
  let boxes = [items];
  const spread = (box) => {
    let best = { axis: 0, size: -1 };
    for (let a = 0; a < 3; a++) {
      let lo = Infinity, hi = -Infinity;
      for (const it of box) { lo = Math.min(lo, it.lab[a]); hi = Math.max(hi, it.lab[a]); }
      const w = a === 0 ? 1 : 0.8;
      if ((hi - lo) * w > best.size) best = { axis: a, size: (hi - lo) * w };
    }
    const total = box.reduce((s, it) => s + it.weight, 0);
    return { ...best, score: best.size * Math.sqrt(total) };
  };
  while (boxes.length < count) {
    let pick = -1, pickScore = 0, pickAxis = 0;
    boxes.forEach((b, i) => {
      if (b.length < 2) return;
      const s = spread(b);
      if (s.score > pickScore) { pickScore = s.score; pick = i; pickAxis = s.axis; }
    });
    if (pick < 0) break;
    const box = boxes[pick].slice().sort((p, q) => p.lab[pickAxis] - q.lab[pickAxis] || p.c.join() .localeCompare(q.c.join()));
    const half = box.reduce((s, it) => s + it.weight, 0) / 2;
    let acc = 0, cut = 1;
    for (let i = 0; i < box.length - 1; i++) { acc += box[i].weight; if (acc >= half) { cut = i + 1; break; } }
    boxes.splice(pick, 1, box.slice(0, cut), box.slice(cut));
  }
  return boxes.map((box) => {
    const total = box.reduce((s, it) => s + it.weight, 0);
    return [0, 1, 2].map((k) => Math.round(box.reduce((s, it) => s + it.c[k] * it.weight, 0) / total));
  });
}
