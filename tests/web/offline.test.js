// The browser edition installed and offline: the page names its manifest
// (with the icons a home screen needs), passes its own Content-Security-
// Policy, and after a first visit plays with the server gone.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const h = require("./harness");

test("installable, and playable offline after the first visit", async (t) => {
  const { server, url } = await h.serve();
  const browser = await h.launch();
  t.after(async () => { await browser.close(); server.close(); });
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    window.cspViolations = [];
    document.addEventListener("securitypolicyviolation", (e) => window.cspViolations.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  const first = await page.goto(url);
  assert.match(first.headers()["content-security-policy"], /script-src 'self'/);
  await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 60000 });

  const manifest = await page.evaluate(async () => (await fetch(document.querySelector("link[rel=manifest]").href)).json());
  assert.strictEqual(manifest.name, "Trotamapa");
  assert.deepStrictEqual(manifest.icons.map((i) => i.sizes), ["192x192", "512x512"]);
  for (const icon of manifest.icons) {
    const size = await page.evaluate(async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      return `${img.naturalWidth}x${img.naturalHeight}`;
    }, icon.src);
    assert.strictEqual(size, icon.sizes);
  }
  // The service worker has kept the whole edition.
  await page.waitForFunction(async () => {
    const keys = await (await caches.open("trotamapa")).keys();
    return keys.length >= 10 && !!navigator.serviceWorker.controller;
  }, { timeout: 30000, polling: 200 });

  assert.deepStrictEqual(await page.evaluate(() => window.cspViolations), []);

  // The server goes away; the page comes back from the cache and plays.
  server.closeAllConnections();
  await new Promise((r) => server.close(r));
  await page.goto(url + "?seed=5");
  await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 60000 });
  await new Promise((r) => setTimeout(r, 2500));  // the intro fades in
  const before = await h.canvasRgb(page);
  await page.keyboard.press("Enter");
  let changed = false;
  for (let i = 0; i < 50 && !changed; i++) {
    await new Promise((r) => setTimeout(r, 100));
    changed = h.differingPixels(await h.canvasRgb(page), before) > 1000;
  }
  assert.ok(changed, "the menu did not come offline");
  assert.deepStrictEqual(await page.evaluate(() => window.cspViolations), []);
  await context.close();
});
