// The whole games of tests/replays played in the browser edition on its
// virtual clock, with the options their heads name (?seed=, ?clase=,
// ?aula=1): every screen they keep has the same pixels and colours as the
// native golden, and a report they save the same text.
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
    // The options of the script's head, as the native test gives them.
    const clase = (text.match(/^# clase (\d+)/m) || [])[1];
    const query = (seed ? "&seed=" + seed : "") + (clase ? "&clase=" + clase : "") +
      (/^# aula$/m.test(text) ? "&aula=1" : "");
    const name = script.replace(/\.txt$/, "");
    const context = await browser.createBrowserContext();  // a first run: nothing saved yet
    const page = await context.newPage();
    const errors = [];
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    page.on("pageerror", (e) => errors.push(e.message));
    await page.goto(`${url}?replay=/replays/${script}${query}`);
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
    // A report it saved is the native one, but for the clock's date and time.
    const userDir = "/home/web_user/.local/share/trotamapa";
    for (const kind of [".txt", ".csv"]) {
      const golden = path.join(h.root, "tests/golden/report", name + kind);
      if (!fs.existsSync(golden)) continue;
      const saved = (await page.evaluate((d) => Module.trotamapa.listDir(d), userDir))
        .filter((f) => f.startsWith("informe-") && f.endsWith(kind));
      assert.strictEqual(saved.length, 1, `${script}: ${saved.join(" ")}`);
      const text = (await h.pageFile(page, `${userDir}/${saved[0]}`)).toString("utf8")
        .replace(/[0-9]{2}\/[0-9]{2}\/[0-9]{4}/g, "DD/MM/AAAA").replace(/[0-9]{2}:[0-9]{2}:[0-9]{2}/g, "hh:mm:ss");
      assert.strictEqual(text, fs.readFileSync(golden, "utf8"), `${script}: its report${kind} differs`);
      compared++;
    }
    await context.close();
  }));
});
