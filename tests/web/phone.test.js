// The browser edition on a phone held upright (390 x 844 CSS pixels): after
// a tap the spinners' arrows answer a finger in areas at least 24 CSS pixels
// square, up to their far edges, without reaching a neighbour's.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const h = require("./harness");

const { userDir, pause } = h;
const waitForScreen = (page, name) => h.waitForScreen(page, name, "phone_");
const waitForSteady = h.waitForSteady;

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

// A teacher's class by taps alone, upright: Mi lista filled and chosen, the
// class code typed on its keyboard of digits, saved; a pupil begins, is
// asked a question, the page is reloaded with another code in its address,
// and "Continuar viaje" brings the journey back with its own set and code:
// the same turn screen, the same question with the same answers in the
// same places.
test("upright on a phone, a class's journey is set up, begun and resumed by taps alone", async (t) => {
  const { server, url } = await h.serve();
  const browser = await h.launch();
  t.after(async () => { await browser.close(); server.close(); });
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  const start = async () => {
    await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 60000 });
    await page.waitForFunction(() => document.getElementById("aviso").hidden, { timeout: 10000 });
    await pause(3000);  // the intro has faded in: a tap ends it
    await tap(page, 150, 100);
  };
  const retraces = (n) => pause(n * 1000 / 70 * 1.5);
  const taps = async (...points) => { for (const [x, y] of points) await tap(page, x, y); };
  await page.goto(url);
  await start();
  await waitForScreen(page, "shell/menu.png");
  await tap(page, 150, 84);  // "Opciones"
  await waitForSteady(page);
  await tap(page, 260, 167);  // "Más opciones"
  await waitForSteady(page);
  // The code's field opens its keyboard of digits at once: 4 2 4 2, Aceptar.
  await tap(page, 130, 91);
  await taps([107, 113], [56, 113], [107, 113], [56, 113], [238, 135]);
  // "Elegir países", on the lowest row: the list's rows a finger's height,
  // the first five countries ticked by their boxes and by their names,
  // then "Aceptar", which chooses Mi lista.
  await tap(page, 50, 187);
  await waitForSteady(page);
  await taps([10, 31], [10, 49], [10, 67], [60, 85], [60, 103], [270, 187]);
  await waitForSteady(page);
  await tap(page, 157, 187);  // "Guardar"
  await page.waitForFunction(() => !Module.trotamapa.syncing && !Module.trotamapa.locked, { timeout: 10000 });
  const settings = (await h.pageFile(page, `${userDir}/AJUSTES.TXT`)).toString("latin1");
  assert.match(settings, /\r\nconjunto_paises = 5\r\nmi_lista = 1 2 5 6 7\r\nclase = 4242\r\n/, settings);
  await taps([270, 187]);  // "Aceptar" of the page
  await waitForSteady(page);
  await taps([270, 187]);  // "Aceptar" of the options
  await waitForScreen(page, "shell/menu.png");

  // "Jugar", the aviator, ÍÑIGO on the keyboard, and his turn.
  await tap(page, 150, 67);
  await waitForSteady(page);
  await taps([128, 100], [212, 92], [108, 70], [238, 48], [186, 48], [134, 70], [238, 114]);
  await tap(page, 150, 167);
  await waitForSteady(page);
  await tap(page, 150, 167);
  const turn = await waitForSteady(page);
  await page.waitForFunction(() => !Module.trotamapa.syncing && !Module.trotamapa.locked, { timeout: 10000 });
  const journey = (await h.pageFile(page, `${userDir}/VIAJE.DAT`)).toString("latin1");
  assert.match(journey, /\r\najuste conjunto_paises 5\r\najuste mi_lista 1%202%205%206%207\r\najuste clase 4242\r\n/, journey);
  const asked = async () => {
    await tap(page, 40, 190);  // " PREGUNTAS "
    await waitForSteady(page);
    await tap(page, 150, 121);  // the first answer
    await retraces(60);
    return waitForSteady(page);
  };
  const answered = await asked();

  // A reload in the middle of the turn, with another class code in the
  // address: the journey comes back as saved when it began, with its own.
  await page.goto(`${url}?clase=7`);
  await start();
  await waitForScreen(page, "shell/menu_journey.png");
  await tap(page, 150, 79);  // "Continuar viaje"
  await waitForSteady(page);
  await tap(page, 150, 167);
  assert.ok(h.differingPixels(await waitForSteady(page), turn) <= 11 * 17, "the turn screen is not the one the journey began with");
  assert.ok(h.differingPixels(await asked(), answered) <= 11 * 17, "the question or its answers are not the same");
  assert.deepStrictEqual(errors, []);
  await context.close();
});
