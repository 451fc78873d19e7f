// The whole games of tests/replays played in the browser edition on its
// virtual clock: every screen they keep has the same pixels and colours
// as the native golden.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const h = require("./harness");

const dir = path.join(h.root, "tests/replays");
const scripts = fs.readdirSync(dir).filter((f) => f.endsWith(".txt")).sort();

test("whole games in the page match the native goldens", async (t) => {
  const { server, url } = await h.serve();
  const browser = await h.launch();
  t.after(async () => { await browser.close(); server.close(); });
  await Promise.all(scripts.map(async (script) => {
    const text = fs.readFileSync(path.join(dir, script), "utf8");
    const seed = (text.match(/^# seed (\d+)/m) || [])[1];
    const name = script.replace(/\.txt$/, "");
    const context = await browser.createBrowserContext();  // a first run: nothing saved yet
    const page = await context.newPage();
    const errors = [];
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    page.on("pageerror", (e) => errors.push(e.message));
    await page.goto(`${url}?replay=/replays/${script}${seed ? "&seed=" + seed : ""}`);
    await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.exitCode !== undefined,
      { timeout: 150000, polling: 200 });
    assert.strictEqual(await page.evaluate(() => Module.trotamapa.exitCode), 0, `${script}: ${errors.join("\n")}`);
    let compared = 0;
    for (const golden of fs.readdirSync(path.join(h.root, "tests/golden/replays"))) {
      if (!golden.startsWith(name + "_")) continue;
      const shot = await h.pageFile(page, "/" + golden.slice(name.length + 1));
      assert.ok(shot, `${script}: ${golden} was not taken`);
      const want = h.decodePng(fs.readFileSync(path.join(h.root, "tests/golden/replays", golden)));
      assert.strictEqual(h.differingPixels(h.decodePng(shot).rgb, want.rgb), 0, `${script}: ${golden} differs`);
      compared++;
    }
    assert.ok(compared > 0, `${script} has no goldens`);
    await context.close();
  }));
});
