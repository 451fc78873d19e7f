// A globe in orthographic projection with the real coastlines (Natural Earth
// land, via world-atlas), drawn as SVG.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { geoGraticule10, geoOrthographic, geoPath } from 'd3-geo';
import { feature } from 'topojson-client';

const require = createRequire(import.meta.url);
const land = (() => {
  const topo = JSON.parse(readFileSync(require.resolve('world-atlas/land-110m.json'), 'utf8'));
  return feature(topo, topo.objects.land);
})();

let serial = 0;

// cx, cy, r: place on the picture; rotate: [longitude, latitude] turned to
// face the viewer. Colours: sea (light, dark), land (light, dark), lines.
export function globe({ cx, cy, r, rotate, sea = ['#5cb4ec', '#0c3c80'], landColours = ['#8cc850', '#2c7028'],
                        grid = '#ffffff', gridOpacity = 0.18, glow = '#9fd8ff', shade = 0.55, id }) {
  const k = id ?? `g${serial++}`;
  const projection = geoOrthographic().translate([cx, cy]).scale(r).rotate([-rotate[0], -rotate[1]]).clipAngle(90);
  const path = geoPath(projection);
  const round = (d) => d.replace(/-?\d+\.\d+/g, (v) => Number(v).toFixed(2));
  return `
  <defs>
    <radialGradient id="${k}sea" cx="${cx - r * 0.35}" cy="${cy - r * 0.4}" r="${r * 1.5}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="${sea[0]}"/><stop offset="1" stop-color="${sea[1]}"/>
    </radialGradient>
    <radialGradient id="${k}land" cx="${cx - r * 0.35}" cy="${cy - r * 0.4}" r="${r * 1.5}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="${landColours[0]}"/><stop offset="1" stop-color="${landColours[1]}"/>
    </radialGradient>
    <radialGradient id="${k}shade" cx="${cx - r * 0.3}" cy="${cy - r * 0.35}" r="${r * 1.45}" gradientUnits="userSpaceOnUse">
      <stop offset="0.45" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000018" stop-opacity="${shade}"/>
    </radialGradient>
    <radialGradient id="${k}shine" cx="${cx - r * 0.42}" cy="${cy - r * 0.48}" r="${r * 0.55}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#fff" stop-opacity="0.45"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="${k}glow" cx="${cx}" cy="${cy}" r="${r * 1.14}" gradientUnits="userSpaceOnUse">
      <stop offset="0.86" stop-color="${glow}" stop-opacity="0.75"/><stop offset="1" stop-color="${glow}" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <circle cx="${cx}" cy="${cy}" r="${r * 1.14}" fill="url(#${k}glow)"/>
  <circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#${k}sea)"/>
  <path d="${round(path(geoGraticule10()))}" fill="none" stroke="${grid}" stroke-opacity="${gridOpacity}" stroke-width="0.6"/>
  <path d="${round(path(land))}" fill="url(#${k}land)" stroke="#1c4a18" stroke-width="0.5" stroke-opacity="0.6"/>
  <circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#${k}shade)"/>
  <circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#${k}shine)"/>`;
}

// The projected point of a place, to set markers on the globe.
export function globePoint({ cx, cy, r, rotate }, lon, lat) {
  const projection = geoOrthographic().translate([cx, cy]).scale(r).rotate([-rotate[0], -rotate[1]]);
  return projection([lon, lat]);
}
