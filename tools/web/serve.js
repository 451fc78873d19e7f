// Serves the browser edition's folder and prints the address:
//   node tools/web/serve.js [--lan] [FOLDER] [PORT]   (default build-web/site, 8080)
// On 127.0.0.1, for this machine alone; --lan serves the local network too
// (a classroom's tablets) and prints the addresses to open there. Any
// static web host does the same: the files beside a .gz twin go out
// compressed, every file with an ETag (a reload downloads nothing that did
// not change), and the page with a Content-Security-Policy.
"use strict";
const crypto = require("node:crypto");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".png": "image/png", ".txt": "text/plain; charset=utf-8", ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json", ".json": "application/json", ".ogg": "audio/ogg",
  ".svg": "image/svg+xml" };

// The page's own inline script and style, by their hashes: nothing else
// inline runs, nothing comes from elsewhere.
function policyFor(html) {
  const hashes = (tag) => [...html.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, "g"))]
    .map((m) => `'sha256-${crypto.createHash("sha256").update(m[1]).digest("base64")}'`).join(" ");
  return `default-src 'self'; script-src 'self' 'wasm-unsafe-eval' ${hashes("script")}; ` +
    `style-src 'self' ${hashes("style")}; img-src 'self' data: blob:; connect-src 'self'; ` +
    `worker-src 'self'; manifest-src 'self'; object-src 'none'; base-uri 'none'; frame-ancestors 'none'`;
}

// The file a request names inside folder (routes: prefixes served from
// other folders), or null when the name is no file's (bad escapes, a NUL,
// a way out of the folder).
function fileFor(folder, url, routes) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, "http://x").pathname);
  } catch {
    return null;
  }
  if (name.includes("\0") || name.includes("\\") || name.split("/").includes("..")) return null;
  let root = folder, rest = name === "/" ? "/index.html" : name;
  for (const [prefix, dir] of Object.entries(routes))
    if (name.startsWith(prefix)) { root = dir; rest = "/" + name.slice(prefix.length); }
  const file = path.join(root, rest);
  return file.startsWith(path.resolve(root) + path.sep) ? file : null;
}

// A server for folder; paths under a prefix of routes come from its folder
// instead. Resolves to {server, url} once it listens; host "0.0.0.0"
// serves the local network.
function serve(folder, port = 0, routes = {}, host = "127.0.0.1") {
  folder = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const reply = (status, headers = {}) => { res.writeHead(status, headers); res.end(); };
    if (req.method !== "GET" && req.method !== "HEAD") return reply(405, { allow: "GET, HEAD" });
    const file = fileFor(folder, req.url, routes);
    if (!file) return reply(400);
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) return reply(404);
      const ext = path.extname(file);
      const headers = { "content-type": types[ext] || "application/octet-stream", "cache-control": "no-cache",
        "x-content-type-options": "nosniff", "vary": "accept-encoding" };
      let body = file;
      const gz = file + ".gz";
      if (/\bgzip\b/.test(req.headers["accept-encoding"] || "") && fs.existsSync(gz)) {
        body = gz;
        headers["content-encoding"] = "gzip";
      }
      const bst = body === file ? st : fs.statSync(body);
      headers.etag = `"${bst.size.toString(16)}-${Math.floor(bst.mtimeMs).toString(16)}${body === gz ? "-gz" : ""}"`;
      if (ext === ".html") headers["content-security-policy"] = policyFor(fs.readFileSync(file, "utf8"));
      if (req.headers["if-none-match"] === headers.etag) return reply(304, headers);
      headers["content-length"] = bst.size;
      res.writeHead(200, headers);
      if (req.method === "HEAD") return res.end();
      fs.createReadStream(body).on("error", () => res.destroy()).pipe(res);
    });
  });
  server.on("clientError", (err, socket) => {
    if (socket.writable) socket.end("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
    else socket.destroy();
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.listen(port, host, () => {
      const shown = host === "0.0.0.0" ? "127.0.0.1" : host;
      resolve({ server, url: `http://${shown}:${server.address().port}/` });
    });
  });
}

module.exports = { serve, policyFor };

if (require.main === module) {
  const args = process.argv.slice(2);
  const lan = args.includes("--lan");
  const rest = args.filter((a) => a !== "--lan");
  const folder = path.resolve(rest[0] || path.join(__dirname, "../../build-web/site"));
  const portText = rest[1] || "8080";
  const port = Number(portText);
  if (!/^[0-9]+$/.test(portText) || port < 1 || port > 65535) {
    console.error(`serve: "${portText}" no es un puerto: escribe un número de 1 a 65535 (./play --web 8081)`);
    process.exit(2);
  }
  serve(folder, port, {}, lan ? "0.0.0.0" : "127.0.0.1").then(({ url }) => {
    console.log(`Trotamapa en el navegador: ${url}  (Ctrl+C para terminar)`);
    if (lan) {
      for (const list of Object.values(os.networkInterfaces()))
        for (const a of list || [])
          if (a.family === "IPv4" && !a.internal) console.log(`  en la red local: http://${a.address}:${port}/`);
    }
  }, (e) => {
    if (e.code === "EADDRINUSE")
      console.error(`serve: el puerto ${port} está ocupado: elige otro con el número de puerto (./play --web 8081)`);
    else console.error(`serve: ${e.message}`);
    process.exit(1);
  });
}
