import zlib from 'node:zlib';
// Writes 8-bit palette PNGs whose pixel values are palette indices.
import fs from 'node:fs';

// palette: Map index -> [r, g, b] in 0..63 levels; missing entries grey.
export function writeIndexedPng(file, width, height, pixels, palette) {
  // pngjs writes no palette images, so the file is put together here.
  const raw = Buffer.alloc((width + 1) * height);
  for (let y = 0; y < height; y++) {
    raw[y * (width + 1)] = 0;
    for (let x = 0; x < width; x++) raw[y * (width + 1) + 1 + x] = pixels[y * width + x];
  }
  fs.writeFileSync(file, encode(width, height, raw, palette));
}

const CRC = new Uint32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
  const td = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const c = Buffer.alloc(4); c.writeUInt32BE(crc(td));
  return Buffer.concat([len, td, c]);
}
function encode(width, height, raw, palette) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0); ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8; ihdr[9] = 3; ihdr[10] = 0; ihdr[11] = 0; ihdr[12] = 0;
  const plte = Buffer.alloc(768);
  for (let i = 0; i < 256; i++) {
    const [r, g, b] = palette.get(i) ?? [i, i, i].map((v) => v >> 2);
    plte[i * 3] = (r * 255 / 63) | 0; plte[i * 3 + 1] = (g * 255 / 63) | 0; plte[i * 3 + 2] = (b * 255 / 63) | 0;
  }
  return Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    chunk('IHDR', ihdr), chunk('PLTE', plte),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0)),
  ]);
}


// The palette indices of an 8-bit palette PNG as writeIndexedPng writes it
// (every row unfiltered).
export function readIndexedPng(file) {
  const d = fs.readFileSync(file);
  let at = 8, width = 0, height = 0;
  const idat = [];
  while (at < d.length) {
    const n = d.readUInt32BE(at), type = d.toString('ascii', at + 4, at + 8);
    if (type === 'IHDR') { width = d.readUInt32BE(at + 8); height = d.readUInt32BE(at + 12); }
    if (type === 'IDAT') idat.push(d.subarray(at + 8, at + 8 + n));
    at += 12 + n;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const pixels = new Uint8Array(width * height);
  for (let y = 0; y < height; y++) {
    if (raw[y * (width + 1)] !== 0) throw new Error(`${file}: row ${y} is filtered`);
    pixels.set(raw.subarray(y * (width + 1) + 1, (y + 1) * (width + 1)), y * width);
  }
  return { width, height, pixels };
}
