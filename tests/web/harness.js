// What the browser tests share: a static server for the built site
// (build-web/site) with the replay scripts under /replays/, and Debian's
// Chromium, headless, driven by puppeteer-core.
"use strict";
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../..");
const site = process.env.TROTAMAPA_SITE || path.join(root, "build-web/site");
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".png": "image/png", ".txt": "text/plain; charset=utf-8", ".data": "application/octet-stream" };

// Serves the site on 127.0.0.1 at a free port; resolves to its address.
function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://x");
    let file = url.pathname.startsWith("/replays/")
      ? path.join(root, "tests", decodeURIComponent(url.pathname))
      : path.join(site, decodeURIComponent(url.pathname === "/" ? "/index.html" : url.pathname));
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { "content-type": types[path.extname(file)] || "application/octet-stream" });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () =>
    resolve({ server, url: `http://127.0.0.1:${server.address().port}/` })));
}

// Debian's browser, headless; the sandbox needs a user that is not root.
async function launch(userDataDir) {
  const args = ["--headless=new", "--disable-background-networking", "--disable-component-update",
    "--disable-default-apps", "--disable-sync", "--no-first-run", "--mute-audio",
    "--autoplay-policy=no-user-gesture-required", "--disable-renderer-backgrounding",
    "--disable-background-timer-throttling", "--disable-dev-shm-usage"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
    args, userDataDir, protocolTimeout: 120000 });
}

module.exports = { root, serve, launch };
