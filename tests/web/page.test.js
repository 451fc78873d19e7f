// The browser edition as a player meets it: what is saved survives a
// reload, a key, a click and a tap reach the game, and the music is heard.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const h = require("./harness");

const { userDir } = h;
const waitForScreen = (page, name) => h.waitForScreen(page, name, "");
const waitForSteady = h.waitForSteady;
// The canvas shows the pointer, the goldens do not: 11 x 17 pixels at most.

async function open(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => { if (m.type() === "error" && !/ScriptProcessorNode/.test(m.text())) errors.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 60000 });
  return { context, page, errors };
}

// Waits until the canvas is no longer the given picture.
async function waitForChange(page, rgb) {
  for (let tries = 0; tries < 150; tries++) {
    if (h.differingPixels(await h.canvasRgb(page), rgb) > 0) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.fail("the screen did not change");
}

// The page position of a screen pixel.
async function at(page, x, y) {
  return page.evaluate((sx, sy) => {
    const r = document.getElementById("pantalla").getBoundingClientRect();
    return { x: r.left + (sx + 0.5) * r.width / 320, y: r.top + (sy + 0.5) * r.height / 200 };
  }, x, y);
}

test("the browser edition", async (t) => {
  const { server, url } = await h.serve();
  const browser = await h.launch();
  t.after(async () => { await browser.close(); server.close(); });

  await t.test("a replay plays on a scratch folder and leaves the saves as they were", async () => {
    const script = fs.readFileSync(path.join(h.root, "tests/replays/options_first.txt"), "utf8");
    const seed = script.match(/^# seed (\d+)/m)[1];
    const { context, page } = await open(browser, url);  // a first visit: the shipped files are copied
    await page.waitForFunction(() => Module.trotamapa.syncs >= 1 && !Module.trotamapa.syncing && !Module.trotamapa.locked,
      { timeout: 10000 });
    const config = await h.pageFile(page, `${userDir}/CONFIG.DAT`);
    assert.deepStrictEqual(config, fs.readFileSync(path.join(h.root, "assets/CONFIG.DAT")));
    await page.goto(`${url}?replay=/replays/options_first.txt&seed=${seed}`);
    await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.exitCode !== undefined, { timeout: 60000 });
    assert.strictEqual(await page.evaluate(() => Module.trotamapa.exitCode), 0);
    assert.notDeepStrictEqual(await h.pageFile(page, `${userDir}/CONFIG.DAT`), config, "the replay saved nothing");
    await page.goto(url);
    await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 30000 });
    assert.deepStrictEqual(await h.pageFile(page, `${userDir}/CONFIG.DAT`), config, "the replay changed the saves");
    await context.close();
  });

  await t.test("a journey saved at a turn survives a reload and comes back from the menu", async () => {
    const { context, page, errors } = await open(browser, url);
    const press = async (x, y) => {
      const p = await at(page, x, y);
      await page.mouse.move(p.x, p.y);
      await page.mouse.down();
      await new Promise((r) => setTimeout(r, 60));
      await page.mouse.up();
    };
    await waitForSteady(page);
    await page.keyboard.press("Enter");
    await waitForScreen(page, "shell/menu.png");
    // "Jugar": ANA alone; the game saves the journey as it begins.
    await page.keyboard.press("j");
    await waitForSteady(page);
    await page.keyboard.press("F1");
    await new Promise((r) => setTimeout(r, 300));
    await page.keyboard.type("ANA", { delay: 60 });
    await page.keyboard.press("Enter");
    await new Promise((r) => setTimeout(r, 500));
    await press(150, 167);  // "CONTINUAR" of the selection
    await waitForSteady(page);  // "Tu turno"
    await page.waitForFunction(() => !Module.trotamapa.syncing && !Module.trotamapa.locked, { timeout: 10000 });
    const saved = (await h.pageFile(page, `${userDir}/VIAJE.DAT`)).toString("latin1");
    assert.match(saved, /^TROTAMAPA VIAJE 1\r\n/);
    assert.match(saved, /\r\nparticipante ANA 1 /);
    // A reload: the menu offers the journey, and it comes back with ANA's turn.
    await page.goto(url);
    await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 60000 });
    await waitForSteady(page);
    await page.keyboard.press("Enter");
    await waitForScreen(page, "shell/menu_journey.png");
    await page.keyboard.press("v");
    await waitForSteady(page);
    await press(150, 167);  // "CONTINUAR" of "Tu turno"
    await waitForSteady(page);
    assert.match((await h.pageFile(page, `${userDir}/VIAJE.DAT`)).toString("latin1"), /\r\nparticipante ANA 1 /);
    assert.deepStrictEqual(errors, []);
    await context.close();
  });

  await t.test("a replay of another site, a failed one, a bad seed and a bad class code are one Spanish message", async () => {
    // Another origin: the same folder on another port, which must see no request.
    const other = await h.serve();
    let asked = 0;
    other.server.on("request", () => asked++);
    t.after(() => other.server.close());
    const cases = [
      [`?replay=${other.url}replays/failure_limit.txt`, /no es de este sitio/],
      ["?replay=data:text/plain,quit", /no es de este sitio/],
      ["?replay=javascript:alert(1)", /no es de este sitio/],
      ["?replay=/replays/no_such_script.txt", /No se pudo cargar la repetición .*404/],
      ["?seed=abc", /semilla/],
      ["?seed=18446744073709551616", /semilla/],
      ["?clase=abc", /código de clase que no vale/],
      ["?clase=0", /código de clase que no vale/],
      ["?clase=1234567", /código de clase que no vale/],
      ["?clase=", /código de clase que no vale/],
    ];
    for (const [query, message] of cases) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(url + query);
      await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.refused, { timeout: 20000 });
      const shown = await page.evaluate(() => ({ text: document.getElementById("fin").textContent,
        hidden: document.getElementById("fin").hidden, notice: document.getElementById("aviso").hidden }));
      assert.match(shown.text, message, query);
      assert.strictEqual(shown.hidden, false, query);
      assert.strictEqual(shown.notice, true, `${query}: "Pulsa para empezar" still shows`);
      await new Promise((r) => setTimeout(r, 300));
      assert.ok(!(await page.evaluate(() => Module.trotamapa.firstFrame)), `${query}: the game started`);
      await context.close();
    }
    assert.strictEqual(asked, 0, "the other site was asked for the replay");
  });

  await t.test("a whole game by touch alone, names included, while another tab saves the options", async () => {
    // Both tabs share the site's storage; tab B opens first and so holds
    // the saved files as they were before tab A changed them.
    const context = await browser.createBrowserContext();
    const b = await context.newPage();
    const errors = [];
    b.on("pageerror", (e) => errors.push(e.message));
    const script = fs.readFileSync(path.join(h.root, "tests/replays/touch_alone.txt"), "utf8");
    const seed = script.match(/^# seed (\d+)/m)[1];
    await b.goto(`${url}?seed=${seed}`);
    await b.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 60000 });
    // The script's first tap ends the intro now, before the intro could end
    // by itself while tab A works: the menu waits.
    const steps = script.split("\n");
    // A tap names its place or gives it (shell/screen_places.cpp holds the names).
    const places = {};
    for (const m of fs.readFileSync(path.join(h.root, "shell/screen_places.cpp"), "utf8")
      .matchAll(/ScreenPlace\{"([a-z0-9-]+)", (\d+), (\d+)\}/g)) places[m[1]] = [Number(m[2]), Number(m[3])];
    const place = (words) => places[words[0]] || words.map(Number);
    const first = steps.findIndex((l) => l.startsWith("tap "));
    await waitForSteady(b);
    const [ix, iy] = place(steps[first].split(" ").slice(1));
    const p0 = await at(b, ix, iy);
    await b.touchscreen.tap(p0.x, p0.y);
    await waitForScreen(b, "shell/menu.png");
    const a = await context.newPage();
    await a.goto(url);
    await a.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 60000 });
    await waitForSteady(a);
    await a.keyboard.press("Enter");
    await waitForScreen(a, "shell/menu.png");
    await a.keyboard.press("o");
    await waitForSteady(a);
    const click = async (page, x, y) => {
      const p = await at(page, x, y);
      await page.mouse.move(p.x, p.y);
      await page.mouse.down();
      await new Promise((r) => setTimeout(r, 60));
      await page.mouse.up();
      await new Promise((r) => setTimeout(r, 300));
    };
    for (let i = 0; i < 3; i++) await click(a, 302, 138);  // Dinero up from 500
    await click(a, 150, 187);  // "Grabar"
    await a.waitForFunction(() => !Module.trotamapa.syncing && !Module.trotamapa.locked, { timeout: 10000 });
    const saved = (await h.pageFile(a, `${userDir}/CONFIG.DAT`)).toString("latin1").split("\r\n");
    const money = saved[16].trim();
    assert.notStrictEqual(money, "500", "tab A did not save the money it set");

    // Tab B plays tests/replays/touch_alone.txt with real taps on the
    // browser's clock: its waits in retraces (with room to spare), its shots
    // as the screens the native goldens show.
    const retraces = (n) => new Promise((r) => setTimeout(r, n * 1000 / 70 * 1.5));
    await b.bringToFront();
    await waitForScreen(b, "shell/menu.png");
    for (const line of steps.slice(first + 1)) {
      const [cmd, x, ...rest] = line.trim().split(/\s+/);
      if (cmd === "wait") await retraces(Number(x));
      else if (cmd === "tap") {
        const p = await at(b, ...place([x, ...rest]));
        await b.touchscreen.tap(p.x, p.y);
        await retraces(10);
      } else if (cmd === "shot") await waitForScreen(b, `replays/touch_alone_${x}`);
      else assert.ok(!cmd || cmd.startsWith("#"), `touch_alone.txt: ${line}`);
    }
    // A screen reader heard the questions with their three answers, and the results.
    const said = await b.evaluate(() => Module.trotamapa.said || []);
    assert.ok(said.some((t) => /\? 1: .+\. 2: .+\. 3: .+\.$/.test(t)), `no question with its answers in ${JSON.stringify(said)}`);
    assert.ok(said.some((t) => /Respuesta correcta/.test(t)) && said.some((t) => /Respuesta incorrecta/.test(t)), JSON.stringify(said));
    // The turn screen's figures: all of them once as the turn begins, then
    // each answer's changes once (four right, five wrong), and the results.
    const figures = said.filter((t) => /^(Turno|Dinero|Puntos|Comodines|Países|Respuestas|Fallos)/.test(t));
    assert.match(figures[0] || "", /^Turno de ÍÑIGO, en [^.]+\. Dinero: \d+ \$\. Puntos: 0\. Comodines: \d+\. Países recorridos: 0\. Respuestas correctas: 0\. Fallos: 0 de 5\.$/,
      JSON.stringify(said));
    const changes = figures.slice(1);
    assert.strictEqual(changes.length, 9, JSON.stringify(changes));
    assert.match(changes[0], /^Dinero: \d+ \$\. Puntos: [1-9]\d*\. Respuestas correctas: 1\.$/, JSON.stringify(changes));
    assert.strictEqual(changes.filter((t) => /Respuestas correctas: 4\./.test(t)).length, 1, JSON.stringify(changes));
    assert.deepStrictEqual(changes.slice(4).map((t) => t.match(/Fallos: \d de 5\./)[0]),
      [1, 2, 3, 4, 5].map((n) => `Fallos: ${n} de 5.`), JSON.stringify(changes));
    assert.ok(said.includes("Resultados del viaje. ÍÑIGO: 80 puntos, 0 países, 4 aciertos. ¡Viaje terminado, ÍÑIGO!"),
      JSON.stringify(said.slice(-6)));
    // The live region holds them as paragraphs of their own, the last few.
    const region = await b.evaluate(() => {
      const r = document.getElementById("lector");
      return { live: r.getAttribute("aria-live"), lines: [...r.children].map((p) => p.textContent) };
    });
    assert.strictEqual(region.live, "polite");
    assert.deepStrictEqual(region.lines, said.slice(-region.lines.length));
    assert.ok(region.lines.length >= 2, JSON.stringify(region.lines));
    await b.waitForFunction(() => Module.trotamapa.exitCode !== undefined, { timeout: 20000 });
    assert.strictEqual(await b.evaluate(() => Module.trotamapa.exitCode), 0, errors.join("\n"));
    await b.waitForFunction(() => !Module.trotamapa.syncing && !Module.trotamapa.locked, { timeout: 10000 });

    // A new tab sees both saves: tab A's Dinero and tab B's record.
    const c = await context.newPage();
    await c.goto(url);
    await c.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 60000 });
    const config = (await h.pageFile(c, `${userDir}/CONFIG.DAT`)).toString("latin1").split("\r\n");
    assert.strictEqual(config[16].trim(), money, "tab B wrote back the options it read before tab A saved");
    const records = (await h.pageFile(c, `${userDir}/RECORDS.DAT`)).toString("latin1");
    assert.match(records, /80   \xD6\xA5IGO/, "the record of the game by touch is not there");
    await context.close();
  });

  await t.test("a key, a click, a tap, a drag and the wheel reach the game", async () => {
    const { context, page, errors } = await open(browser, url);
    // The sound may start at once here, so "Pulsa para empezar" goes away
    // without a gesture and the first key is the game's.
    await page.waitForFunction(() => document.getElementById("aviso").hidden, { timeout: 10000 });
    await waitForSteady(page);  // the intro has faded in: keys count now
    await page.keyboard.press("Enter");  // ends the intro
    await waitForScreen(page, "shell/menu.png");
    let p = await at(page, 150, 43 + 67 + 8);  // "Récords"
    await page.mouse.move(p.x, p.y);
    await page.mouse.down();
    await new Promise((r) => setTimeout(r, 60));
    await page.mouse.up();
    await waitForScreen(page, "shell/records.png");
    // A finger on the window's title bar drags it away, and back again.
    const records = await h.canvasRgb(page);
    for (const [from, to] of [[[160, 34], [120, 44]], [[120, 44], [160, 34]]]) {
      const a = await at(page, ...from), b = await at(page, ...to);
      await page.touchscreen.touchStart(a.x, a.y);
      await new Promise((r) => setTimeout(r, 100));
      for (let step = 1; step <= 5; step++) {
        await page.touchscreen.touchMove(a.x + (b.x - a.x) * step / 5, a.y + (b.y - a.y) * step / 5);
        await new Promise((r) => setTimeout(r, 50));
      }
      await page.touchscreen.touchEnd();
      if (from[0] === 160) await waitForChange(page, records);
    }
    await waitForScreen(page, "shell/records.png");
    await page.keyboard.press("Escape");
    await waitForScreen(page, "shell/menu.png");
    p = await at(page, 150, 43 + 84 + 8);  // "Créditos"
    await page.touchscreen.tap(p.x, p.y);
    await waitForScreen(page, "shell/credits.png");
    // F12 hands the screen over as a download.
    await page.keyboard.press("F12");
    await page.waitForFunction(() => Module.trotamapa.downloads === 1, { timeout: 5000 });
    // A notch of the wheel over the manual's text moves its highlight, down
    // and up again.
    await page.keyboard.press("Escape");
    await waitForScreen(page, "shell/menu.png");
    await page.keyboard.press("i");
    await waitForSteady(page);
    p = await at(page, 100, 100);
    await page.mouse.move(p.x, p.y);
    await new Promise((r) => setTimeout(r, 500));
    const top = await h.canvasRgb(page);
    await page.mouse.wheel({ deltaY: 100 });
    await waitForChange(page, top);
    await new Promise((r) => setTimeout(r, 300));
    const down = await h.canvasRgb(page);
    await page.mouse.wheel({ deltaY: -100 });
    await waitForChange(page, down);
    assert.deepStrictEqual(errors, []);
    await context.close();
  });

  await t.test("where sound needs a gesture, the first one starts it and the next ends the intro", async () => {
    const strict = await h.launch({ autoplay: false });
    try {
      const page = await strict.newPage();
      // puppeteer's own evaluations count as gestures: these do not.
      const cdp = await page.createCDPSession();
      const look = async (expression) => (await cdp.send("Runtime.evaluate",
        { expression, userGesture: false, returnByValue: true, awaitPromise: true })).result.value;
      const screen = `Array.from(document.getElementById("pantalla").getContext("2d").getImageData(0, 0, 320, 200).data)`;
      await page.goto(url);
      for (let i = 0; i < 100 && !(await look("!!(Module.trotamapa && Module.trotamapa.audio)")); i++)
        await new Promise((r) => setTimeout(r, 100));
      // The intro has faded in once the picture stays the same.
      for (let last = null, i = 0; i < 60; i++) {
        const now = JSON.stringify(await look(screen));
        if (now === last) break;
        last = now;
        await new Promise((r) => setTimeout(r, 500));
      }
      assert.strictEqual(await look(`Module.trotamapa.audio.ctx.state`), "suspended");
      assert.strictEqual(await look(`document.getElementById("aviso").hidden`), false, "no notice");
      const intro = await look(screen);
      await page.keyboard.press("Enter");
      for (let i = 0; i < 100 && (await look(`Module.trotamapa.audio.ctx.state`)) !== "running"; i++)
        await new Promise((r) => setTimeout(r, 100));
      await new Promise((r) => setTimeout(r, 500));  // time for the key to reach the game, were it passed on
      assert.strictEqual(await look(`Module.trotamapa.audio.ctx.state`), "running");
      assert.strictEqual(await look(`document.getElementById("aviso").hidden`), true, "the notice stayed");
      assert.deepStrictEqual(await look(screen), intro, "the first key ended the intro");
      await page.keyboard.press("Enter");
      await waitForScreen(page, "shell/menu.png");
    } finally {
      await strict.close();
    }
  });

  await t.test("the intro's music reaches the speakers", async () => {
    const { context, page } = await open(browser, url);
    await page.waitForFunction(() => Module.trotamapa.audio && Module.trotamapa.audio.ctx.state === "running",
      { timeout: 10000 });
    const loudest = await page.evaluate(async () => {
      const { ctx, node } = Module.trotamapa.audio;
      const analyser = ctx.createAnalyser();
      analyser.fftSize = 4096;
      node.connect(analyser);
      const bins = new Float32Array(analyser.frequencyBinCount);
      let best = { db: -Infinity, hz: 0 };
      for (let i = 0; i < 30; i++) {
        await new Promise((r) => setTimeout(r, 100));
        analyser.getFloatFrequencyData(bins);
        for (let b = 1; b < bins.length; b++)
          if (bins[b] > best.db) best = { db: bins[b], hz: b * ctx.sampleRate / analyser.fftSize };
      }
      return best;
    });
    assert.ok(loudest.db > -50, `the loudest note is at ${loudest.db} dB`);
    assert.ok(loudest.hz > 50 && loudest.hz < 5000, `the loudest note is at ${loudest.hz} Hz`);
    // The song plays from its recording: the page's script processor has
    // filled no buffer for it. A button's click goes through it, and once
    // the click has ended it is let go and fills no more.
    assert.strictEqual(await page.evaluate(() => Module.trotamapa.processed), 0, "the song went through the processor");
    await waitForSteady(page);
    await page.keyboard.press("Enter");
    await waitForScreen(page, "shell/menu.png");
    const p = await at(page, 150, 43 + 67 + 8);  // "Récords"
    await page.mouse.click(p.x, p.y, { delay: 60 });
    await page.waitForFunction(() => Module.trotamapa.processed > 0, { timeout: 5000 });
    await new Promise((r) => setTimeout(r, 1500));
    const filled = await page.evaluate(() => Module.trotamapa.processed);
    await new Promise((r) => setTimeout(r, 1000));
    assert.strictEqual(await page.evaluate(() => Module.trotamapa.processed), filled, "the processor goes on after the click");
    await context.close();
  });
  await t.test("the page's credits link opens the sources' licences, served with the site", async () => {
    const { context, page } = await open(browser, url);
    // A small "i" above the full-screen button, named for a screen reader.
    const link = await page.$eval("#creditos", (a) => ({ href: a.href, text: a.getAttribute("aria-label") }));
    assert.strictEqual(link.text, "Créditos y licencias");
    const text = await page.evaluate((u) => fetch(u).then((r) => r.text()), link.href);
    for (const words of ["flag-icons 7.6.0: licencia MIT", "Panayiotis Lipiridis", "world-atlas 2.0.2: licencia ISC",
      "Michael Bostock", "Open Database License 1.0", "Creative Commons"])
      assert.ok(text.includes(words), words);
    await context.close();
  });
});
