// Damaged saves in the browser's storage are told on the page, not only in
// the console: a CONFIG.DAT that cannot be read brings the notice over the
// menu (the same golden as the desktop's), and the game plays on.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const h = require("./harness");

const { userDir, pause } = h;
const waitForScreen = (page, name) => h.waitForScreen(page, name, "damaged_");

async function open(context, url) {
  const page = await context.newPage();
  const console = [];
  page.on("console", (m) => console.push(m.text()));
  await page.goto(url);
  await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 60000 });
  return { page, console };
}

test("a damaged CONFIG.DAT in the site's storage is told over the menu", async (t) => {
  const { server, url } = await h.serve();
  const browser = await h.launch();
  t.after(async () => { await browser.close(); server.close(); });
  const context = await browser.createBrowserContext();
  // A first visit copies the shipped files; then CONFIG.DAT is damaged in storage.
  const first = await open(context, url);
  await first.page.waitForFunction(() => Module.trotamapa.syncs >= 1 && !Module.trotamapa.syncing && !Module.trotamapa.locked,
    { timeout: 20000 });
  await first.page.evaluate((file) => new Promise((done) => {
    FS.writeFile(file, "x");
    FS.syncfs(false, done);
  }), `${userDir}/CONFIG.DAT`);
  await first.page.close();

  const { page, console } = await open(context, url);
  await page.waitForFunction(() => document.getElementById("aviso").hidden, { timeout: 10000 });
  await pause(3000);  // the intro has faded in: a key ends it
  await page.keyboard.press("Enter");
  await waitForScreen(page, "badfiles/config_damaged.png");
  assert.ok(console.some((l) => /CONFIG\.DAT.*the shipped settings are used/.test(l)), console.join("\n"));
  const said = await page.evaluate(() => Module.trotamapa.said || []);
  assert.ok(said.some((l) => /^Configuración dañada\. La configuración guardada \(CONFIG\.DAT\) está dañada/.test(l)),
    JSON.stringify(said));
  // Esc closes it, and the menu is as ever; the file stays as it was until a save.
  await page.keyboard.press("Escape");
  await waitForScreen(page, "shell/menu.png");
  assert.strictEqual((await h.pageFile(page, `${userDir}/CONFIG.DAT`)).toString("latin1"), "x");
  await context.close();
});
