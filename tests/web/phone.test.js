// The browser edition on a phone held upright (390 x 844 CSS pixels): after
// a tap the spinners' arrows answer a finger in areas at least 24 CSS pixels
// square, up to their far edges, without reaching a neighbour's.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const h = require("./harness");

const userDir = "/home/web_user/.local/share/trotamapa";
const golden = (name) => h.decodePng(fs.readFileSync(path.join(h.root, "tests/golden", name))).rgb;
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until the canvas shows the golden screen (but for the pointer).
async function waitForScreen(page, name) {
  const want = golden(name);
  let differ = -1;
  for (let tries = 0; tries < 150; tries++) {
    differ = h.differingPixels(await h.canvasRgb(page), want);
    if (differ <= 11 * 17) return;
    await pause(100);
  }
  const seen = path.join(h.root, "build-web/test-failures", `phone_${name.replace("/", "_")}`);
  fs.mkdirSync(path.dirname(seen), { recursive: true });
  await page.screenshot({ path: seen });
  assert.fail(`the page does not show ${name}: ${differ} pixels differ; the page is in ${seen}`);
}

// Waits until the picture has stopped changing (a fade has ended).
async function waitForSteady(page) {
  let last = await h.canvasRgb(page);
  for (let tries = 0; tries < 60; tries++) {
    await pause(500);
    const now = await h.canvasRgb(page);
    if (h.differingPixels(now, last) === 0 && now.some((v) => v !== 0)) return now;
    last = now;
  }
  assert.fail("the screen never settled");
}

// A finger on the middle of a screen pixel.
async function tap(page, x, y) {
  const p = await page.evaluate((sx, sy) => {
    const r = document.getElementById("pantalla").getBoundingClientRect();
    return { x: r.left + (sx + 0.5) * r.width / 320, y: r.top + (sy + 0.5) * r.height / 200 };
  }, x, y);
  await page.touchscreen.tap(p.x, p.y);
  await pause(400);
}

test("upright on a phone, a finger reaches the spinners' arrows", async (t) => {
  const { server, url } = await h.serve();
  const browser = await h.launch();
  t.after(async () => { await browser.close(); server.close(); });
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await page.goto(url);
  await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 60000 });
  await page.waitForFunction(() => document.getElementById("aviso").hidden, { timeout: 10000 });
  await pause(3000);  // the intro has faded in: a tap ends it
  await tap(page, 150, 100);
  await waitForScreen(page, "shell/menu.png");
  const menu = await h.canvasRgb(page);
  await tap(page, 150, 84);  // "Opciones"
  assert.ok(h.differingPixels(await waitForSteady(page), menu) > 10000, "the options screen did not open");

  // An arrow's area is 21 x 18 pixels of the picture: 24 CSS pixels or more each way.
  const box = await page.evaluate(() => {
    const r = document.getElementById("pantalla").getBoundingClientRect();
    return { width: r.width, height: r.height };
  });
  assert.strictEqual(box.width, 390);
  assert.ok(21 * box.width / 320 >= 24 && 18 * box.height / 200 >= 24, JSON.stringify(box));

  // Grabar, and the three figures as saved.
  const save = async () => {
    await tap(page, 150, 187);  // "Grabar"
    await page.waitForFunction(() => !Module.trotamapa.syncing && !Module.trotamapa.locked, { timeout: 10000 });
    const saved = (await h.pageFile(page, `${userDir}/CONFIG.DAT`)).toString("latin1").split("\r\n");
    return { jokers: Number(saved[15]), money: Number(saved[16]), failures: Number(saved[17]) };
  };
  // Each area's far corner (3 jokers, 500 $ and 5 failures as shipped):
  // the jokers' upper area above and right of its arrows, the money's lower
  // one below and right of them (clear of "Más opciones" under it), the
  // failures' lower one below and left over their number (clear of the
  // jokers' arrows above and right). A pixel past each changes nothing.
  const corners = [[223, 123], [317, 158], [179, 175]];
  const past = [[224, 123], [317, 159], [178, 175]];
  for (const [x, y] of past) await tap(page, x, y);
  assert.deepStrictEqual(await save(), { jokers: 3, money: 500, failures: 5 }, "a tap past an area changed a figure");
  for (const [x, y] of corners) await tap(page, x, y);
  // A tap is a press of a few retraces, and a held arrow steps every two.
  const now = await save();
  assert.ok(now.jokers > 3 && now.money < 500 && now.failures < 5, JSON.stringify(now));
  await context.close();
});
