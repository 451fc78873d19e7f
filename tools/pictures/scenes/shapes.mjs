// Shapes shared by several pictures.

// An airliner seen from above, nose up, about 24 units long, centred on 0,0.
export function airliner(fill = '#f4f8fc', line = '#203050', width = 0.8) {
  return `<path d="M0 -11 C1.6 -11 2 -9 2 -7 L2 -2 L12 4 L12 6.5 L2 3 L2 8 L5.5 11 L5.5 12.5 L0 11 L-5.5 12.5 L-5.5 11 L-2 8 L-2 3 L-12 6.5 L-12 4 L-2 -2 L-2 -7 C-2 -9 -1.6 -11 0 -11 Z" fill="${fill}" stroke="${line}" stroke-width="${width}" stroke-linejoin="round"/>`;
}

// A puffy cloud of circles, its base on y.
export function cloud(x, y, s, opacity = 0.95) {
  const c = (dx, dy, r) => `<circle cx="${x + dx * s}" cy="${y + dy * s}" r="${r * s}"/>`;
  return `<g fill="#ffffff" fill-opacity="${opacity}">${c(0, -4, 6)}${c(8, -7, 8)}${c(17, -4, 6)}${c(-6, -1, 4)}${c(23, -1, 4)}
    <rect x="${x - 6 * s}" y="${y - 4 * s}" width="${29 * s}" height="${4 * s}" rx="${2 * s}"/></g>`;
}

// A compass rose of radius r.
export function compass(cx, cy, r) {
  const pt = (a, d) => [cx + Math.sin(a) * d, cy - Math.cos(a) * d].map((v) => v.toFixed(2)).join(' ');
  let star = '';
  for (let i = 0; i < 8; i++) {
    const a = (i * Math.PI) / 4, long = i % 2 === 0 ? r : r * 0.62, w = r * 0.16;
    star += `<path d="M ${pt(a, long)} L ${pt(a + Math.PI / 2, w)} L ${cx} ${cy} Z" fill="${i % 2 ? '#c8a050' : '#f8e8b0'}" stroke="#5a3a14" stroke-width="0.6"/>`;
    star += `<path d="M ${pt(a, long)} L ${pt(a - Math.PI / 2, w)} L ${cx} ${cy} Z" fill="${i % 2 ? '#8c6434' : '#b08838'}" stroke="#5a3a14" stroke-width="0.6"/>`;
  }
  return `<circle cx="${cx}" cy="${cy}" r="${r * 0.8}" fill="#fcf4dc" fill-opacity="0.55" stroke="#8c6434" stroke-width="1.2"/>
    <circle cx="${cx}" cy="${cy}" r="${r * 0.7}" fill="none" stroke="#8c6434" stroke-width="0.5"/>
    ${star}<circle cx="${cx}" cy="${cy}" r="${r * 0.08}" fill="#5a3a14"/>
    <text x="${cx}" y="${cy - r - 2}" font-family="DejaVu Sans" font-weight="bold" font-size="${r * 0.36}" fill="#a01818" text-anchor="middle">N</text>`;
}
