// The aeroplane of the flight map, 17 x 17, in the eight headings the
// animation asks for, in its slot order. The silhouette is drawn here; the
// build turns it into pixel art with an outline, clear around it.
import { designHeight, screenSvg } from '../lib/render.mjs';

export const headings = [
  { name: 'plane_n', angle: 0 }, { name: 'plane_w', angle: 270 }, { name: 'plane_s', angle: 180 },
  { name: 'plane_e', angle: 90 }, { name: 'plane_nw', angle: 315 }, { name: 'plane_sw', angle: 225 },
  { name: 'plane_se', angle: 135 }, { name: 'plane_ne', angle: 45 },
];

// Fuselage, swept wings and tail, nose up, within 15 x 15 units around the
// centre of the 17 x 20.4-unit design space of 17 x 17 pixels shown at 4:3:
// turned there and then squeezed, so every heading keeps the plane's shape
// on screen (15 pixels wide across, 12.5 rows tall along the y axis).
export function planeSvg(angle) {
  return screenSvg(17, 17, `<g transform="translate(8.5 ${designHeight(17) / 2}) rotate(${angle})">
      <path d="M0 -7.5 L1.2 -5.6 L1.2 -1.7 L7.5 2 L7.5 3.6 L1.2 2 L1.2 4.3 L4 6.2 L4 7.5 L0 6.8 L-4 7.5 L-4 6.2 L-1.2 4.3 L-1.2 2 L-7.5 3.6 L-7.5 2 L-1.2 -1.7 L-1.2 -5.6 Z" fill="#fff"/>
    </g>`);
}
