// The aeroplane of the flight map, 17 x 17, in the eight headings the
// animation asks for, in its slot order. The silhouette is drawn here; the
// build turns it into pixel art with an outline, clear around it.
export const headings = [
  { name: 'plane_n', angle: 0 }, { name: 'plane_w', angle: 270 }, { name: 'plane_s', angle: 180 },
  { name: 'plane_e', angle: 90 }, { name: 'plane_nw', angle: 315 }, { name: 'plane_sw', angle: 225 },
  { name: 'plane_se', angle: 135 }, { name: 'plane_ne', angle: 45 },
];

// Fuselage, swept wings and tail, nose up, within 15 x 15 around the centre.
export function planeSvg(angle) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="17" height="17" viewBox="0 0 17 17">
    <g transform="translate(8.5 8.5) rotate(${angle})">
      <path d="M0 -7.5 L1.2 -5.6 L1.2 -1.7 L7.5 2 L7.5 3.6 L1.2 2 L1.2 4.3 L4 6.2 L4 7.5 L0 6.8 L-4 7.5 L-4 6.2 L-1.2 4.3 L-1.2 2 L-7.5 3.6 L-7.5 2 L-1.2 -1.7 L-1.2 -5.6 Z" fill="#fff"/>
    </g></svg>`;
}
