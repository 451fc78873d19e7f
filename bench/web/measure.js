// Figures of the browser edition in Debian's headless Chromium (nothing is
// asserted; docs/performance.md keeps the last results):
//   node bench/web/measure.js [runs]      (after tools/web/build; puppeteer-core
//                                          from tests/web: cd tests/web && npm ci)
// - download size: the page, its script, WebAssembly, data and music, gzipped;
// - from opening the page to the intro's first frame (median of the runs),
//   and to the songs' recordings decoded, which the game does not wait for;
// - CPU of all the browser's processes while the intro's music plays, and on
//   the idle main menu (which sleeps until input), in % of one core: in its
//   first seconds and after half a minute.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const h = require("../../tests/web/harness");

const site = path.join(h.root, "build-web/site");
const runs = Number(process.argv[2] || 5);
const hz = Number(fs.readFileSync("/proc/self/stat", "utf8") && 100);  // USER_HZ on Linux

// CPU seconds (user + system) of each of a process's descendants and of
// itself, by pid.
function treeCpu(root) {
  const parent = {}, cpu = {};
  for (const pid of fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parent[pid] = f[1];
      cpu[pid] = (Number(f[11]) + Number(f[12])) / hz;
    } catch { /* gone */ }
  }
  const tree = {};
  for (const pid of Object.keys(cpu)) {
    for (let p = pid; p && p !== "0" && p !== "1"; p = parent[p])
      if (p === String(root)) { tree[pid] = cpu[pid]; break; }
  }
  return tree;
}

// CPU seconds the tree used between two readings: a process that ended
// between them (a closed page's renderer) counts for nothing rather than
// taking its whole past away.
function cpuBetween(before, after) {
  let total = 0;
  for (const [pid, t] of Object.entries(after)) total += t - (before[pid] || 0);
  return total;
}

(async () => {
  let gz = 0;
  const sizes = [];
  for (const f of ["index.html", "index.js", "index.wasm", "index.data", "musica/TOY.CMF.opus"]) {
    const n = zlib.gzipSync(fs.readFileSync(path.join(site, f)), { level: 9 }).length;
    sizes.push(`${f} ${(n / 1024).toFixed(0)} KiB`);
    gz += n;
  }
  console.log(`download, gzipped: ${(gz / 1048576).toFixed(2)} MiB (${sizes.join(", ")})`);

  const { server, url } = await h.serve();
  const browser = await h.launch();
  const times = [], decoded = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 30000 });
    times.push(await page.evaluate(() => Module.trotamapa.firstFrame));  // ms since the page was opened
    await page.waitForFunction(() => Module.trotamapa.recordedAt, { timeout: 30000 });
    decoded.push(await page.evaluate(() => Module.trotamapa.recordedAt));
    await context.close();
  }
  times.sort((a, b) => a - b);
  decoded.sort((a, b) => a - b);
  console.log(`page opened to the intro's first frame: median ${times[runs >> 1].toFixed(0)} ms ` +
    `(${times.map((t) => t.toFixed(0)).join(", ")})`);
  console.log(`page opened to the songs' recordings decoded (in the background): median ` +
    `${decoded[runs >> 1].toFixed(0)} ms (${decoded.map((t) => t.toFixed(0)).join(", ")})`);

  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => Module.trotamapa && Module.trotamapa.firstFrame, { timeout: 30000 });
  const pid = browser.process().pid;
  const seconds = 10;
  const cpuOver = async (what) => {
    const cpu0 = treeCpu(pid), t0 = Date.now();
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const share = 100 * cpuBetween(cpu0, treeCpu(pid)) / ((Date.now() - t0) / 1000);
    console.log(`${what}: ${share.toFixed(1)}% of one core, all the browser's processes`);
  };
  await new Promise((r) => setTimeout(r, 1500));
  await cpuOver("the intro with its music");
  await page.keyboard.press("Enter");
  await new Promise((r) => setTimeout(r, 3000));  // the menu has faded in
  // In its first half minute the browser compiles the program's busiest
  // code again, optimised, on threads of its own (once, at a time of its
  // choosing), and the service worker keeps its copies: the menu waits
  // after that.
  await cpuOver("main menu, 3 to 13 s after it opens");
  await new Promise((r) => setTimeout(r, 17000));
  await cpuOver("idle main menu, 30 to 40 s after it opens");
  await browser.close();
  server.close();
})();
