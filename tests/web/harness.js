// What the browser tests share: a static server for the built site
// (build-web/site) with the replay scripts under /replays/, and Debian's
// Chromium, headless, driven by puppeteer-core.
"use strict";
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../..");
const site = process.env.TROTAMAPA_SITE || path.join(root, "build-web/site");

// Serves the site on 127.0.0.1 at a free port, with tests/replays/NAME at
// /replays/NAME; resolves to {server, url}.
function serve() {
  return require(path.join(root, "tools/web/serve.js")).serve(site, 0, { "/replays/": path.join(root, "tests/replays") });
}

// Debian's browser, headless, letting sound start without a gesture unless
// told otherwise; the sandbox needs a user that is not root.
async function launch({ autoplay = true } = {}) {
  const args = ["--headless=new", "--disable-background-networking", "--disable-component-update",
    "--disable-default-apps", "--disable-sync", "--no-first-run", "--mute-audio",
    "--disable-renderer-backgrounding", "--disable-background-timer-throttling", "--disable-dev-shm-usage"];
  args.push(`--autoplay-policy=${autoplay ? "no-user-gesture-required" : "document-user-activation-required"}`);
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
    args, protocolTimeout: 120000 });
}

module.exports = { root, serve, launch };

// An 8-bit indexed PNG (the game's screenshots and goldens) as RGB bytes.
function decodePng(bytes) {
  const zlib = require("node:zlib");
  let width = 0, height = 0, palette = null;
  const idat = [];
  for (let p = 8; p < bytes.length;) {
    const len = bytes.readUInt32BE(p), type = bytes.toString("latin1", p + 4, p + 8);
    const body = bytes.subarray(p + 8, p + 8 + len);
    if (type === "IHDR") {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 3 || body[12] !== 0) throw new Error("not an 8-bit indexed PNG");
    } else if (type === "PLTE") palette = body;
    else if (type === "IDAT") idat.push(body);
    p += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const index = Buffer.alloc(width * height);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (width + 1)], row = raw.subarray(y * (width + 1) + 1, (y + 1) * (width + 1));
    for (let x = 0; x < width; x++) {
      const a = x > 0 ? index[y * width + x - 1] : 0, b = y > 0 ? index[(y - 1) * width + x] : 0;
      const c = x > 0 && y > 0 ? index[(y - 1) * width + x - 1] : 0;
      let pred = 0;
      if (f === 1) pred = a; else if (f === 2) pred = b; else if (f === 3) pred = (a + b) >> 1;
      else if (f === 4) { const q = a + b - c, pa = Math.abs(q - a), pb = Math.abs(q - b), pc = Math.abs(q - c);
        pred = pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      index[y * width + x] = (row[x] + pred) & 255;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; i++) palette.copy(rgb, 3 * i, 3 * index[i], 3 * index[i] + 3);
  return { width, height, rgb };
}

// How many pixels of two RGB pictures differ.
function differingPixels(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 3)
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) n++;
  return n;
}

// The page's canvas as RGB bytes.
async function canvasRgb(page) {
  const rgba = await page.evaluate(() => Array.from(document.getElementById("pantalla").getContext("2d")
    .getImageData(0, 0, 320, 200).data));
  const rgb = Buffer.alloc(320 * 200 * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4) { rgb[j++] = rgba[i]; rgb[j++] = rgba[i + 1]; rgb[j++] = rgba[i + 2]; }
  return rgb;
}

// A file of the program's file system, as a Buffer.
async function pageFile(page, file) {
  const bytes = await page.evaluate((f) => Module.trotamapa.exists(f) ? Array.from(Module.trotamapa.readFile(f)) : null, file);
  return bytes && Buffer.from(bytes);
}

// Where the program keeps the user's files in the page's file system.
const userDir = "/home/web_user/.local/share/trotamapa";
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const golden = (name) => decodePng(fs.readFileSync(path.join(root, "tests/golden", name))).rgb;
// The pointer drawn over a screen may cover this many pixels of it.
const kPointerPixels = 11 * 17;

// Waits until the canvas shows the golden screen (but for the pointer); the
// page is kept in build-web/test-failures/ (its name led by `prefix`) when
// it never does.
async function waitForScreen(page, name, prefix = "") {
  const want = golden(name);
  let differ = -1;
  for (let tries = 0; tries < 150; tries++) {
    differ = differingPixels(await canvasRgb(page), want);
    if (differ <= kPointerPixels) return;
    await pause(100);
  }
  const seen = path.join(root, "build-web/test-failures", prefix + name.replace("/", "_"));
  fs.mkdirSync(path.dirname(seen), { recursive: true });
  await page.screenshot({ path: seen });
  assert.fail(`the page does not show ${name}: ${differ} pixels differ; the page is in ${seen}`);
}

// Waits until the picture has stopped changing (a fade has ended): the
// same for half a second, and not black. Resolves to that picture.
async function waitForSteady(page) {
  let last = await canvasRgb(page);
  for (let tries = 0; tries < 60; tries++) {
    await pause(500);
    const now = await canvasRgb(page);
    if (differingPixels(now, last) === 0 && now.some((v) => v !== 0)) return now;
    last = now;
  }
  assert.fail("the screen never settled");
}

module.exports.userDir = userDir;
module.exports.pause = pause;
module.exports.golden = golden;
module.exports.kPointerPixels = kPointerPixels;
module.exports.waitForScreen = waitForScreen;
module.exports.waitForSteady = waitForSteady;
module.exports.decodePng = decodePng;
module.exports.differingPixels = differingPixels;
module.exports.canvasRgb = canvasRgb;
module.exports.pageFile = pageFile;
