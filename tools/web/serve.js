// Serves the browser edition's folder on 127.0.0.1 and prints the address:
//   node tools/web/serve.js [FOLDER] [PORT]   (default build-web/site, 8080)
// Any static web host does the same; this is for playing on this machine.
"use strict";
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".png": "image/png", ".txt": "text/plain; charset=utf-8", ".data": "application/octet-stream" };

// A server for folder; paths under a prefix of routes come from its folder
// instead. Resolves to {server, url} once it listens.
function serve(folder, port = 0, routes = {}) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    let file = path.join(folder, name === "/" ? "index.html" : name);
    for (const [prefix, dir] of Object.entries(routes))
      if (name.startsWith(prefix)) file = path.join(dir, name.slice(prefix.length));
    if (name.includes("..")) file = "";
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { "content-type": types[path.extname(file)] || "application/octet-stream",
        "cache-control": "no-cache" });
      res.end(body);
    });
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.listen(port, "127.0.0.1", () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

module.exports = { serve };

if (require.main === module) {
  const folder = path.resolve(process.argv[2] || path.join(__dirname, "../../build-web/site"));
  serve(folder, Number(process.argv[3] || 8080)).then(({ url }) => {
    console.log(`Trotamapa en el navegador: ${url}  (Ctrl+C para terminar)`);
  }, (e) => { console.error(`serve: ${e.message}`); process.exit(1); });
}
