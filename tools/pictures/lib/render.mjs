// SVG to RGBA pixels with resvg, using only the fonts named here so the
// result does not depend on what else is installed.
import { Resvg } from '@resvg/resvg-js';

export const fontFiles = [
  '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf',
  '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf',
  '/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf',
];

// The game's 320 x 200 screen is shown at 4:3, so every pixel is 1.2 times
// taller than wide. Each picture is drawn in a square-unit design space that
// much taller than its pixel height and squeezed into it, so that circles
// and faces come out round on the screen again.
export const PIXEL_ASPECT = 6 / 5;
export const designHeight = (height) => (height * 6) / 5;

// An SVG document of width x height pixels whose body is drawn in
// width x designHeight(height) units.
export function screenSvg(width, height, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
    `viewBox="0 0 ${width} ${designHeight(height)}" preserveAspectRatio="none">${body}</svg>`;
}

export function renderSvg(svg, width) {
  const r = new Resvg(svg, {
    fitTo: { mode: 'width', value: width },
    font: { fontFiles, loadSystemFonts: false, defaultFontFamily: 'DejaVu Sans' },
    shapeRendering: 2,
    textRendering: 1,
  });
  const img = r.render();
  return { width: img.width, height: img.height, rgba: img.pixels };
}
