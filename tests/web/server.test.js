// The development server (tools/web/serve.js) as a teacher and a browser
// meet it: bad requests are answered 400 and it goes on, a busy port or a
// wrong one is one clear line, the files go out compressed with an ETag,
// nosniff and the page's Content-Security-Policy.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const { execFile } = require("node:child_process");
const http = require("node:http");
const net = require("node:net");
const path = require("node:path");
const zlib = require("node:zlib");
const h = require("./harness");

const serveJs = path.join(h.root, "tools/web/serve.js");

// One raw request line; resolves to the status code (0 when the connection
// closed without an answer).
function raw(port, target) {
  return new Promise((resolve) => {
    const s = net.connect(port, "127.0.0.1", () => s.write(`GET ${target} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n`));
    let got = "";
    s.on("data", (d) => { got += d.toString("latin1"); });
    s.on("close", () => resolve(Number((got.match(/^HTTP\/1\.1 (\d+)/) || [])[1] || 0)));
    s.on("error", () => resolve(0));
  });
}

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (res) => {
      const parts = [];
      res.on("data", (d) => parts.push(d));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    }).on("error", reject);
  });
}

function run(file, args) {
  return new Promise((resolve) => execFile(file, args, { timeout: 20000 }, (err, stdout, stderr) =>
    resolve({ code: err ? err.code : 0, stdout, stderr })));
}

test("the development server", async (t) => {
  const { server, url } = await h.serve();
  t.after(() => server.close());
  const port = server.address().port;

  await t.test("bad requests get 400 and the server goes on", async () => {
    for (const target of ["/%", "/%E0%A4%A", "/index.html%00.png", "/..%2f..%2fetc/passwd"])
      assert.strictEqual(await raw(port, target), 400, target);
    assert.strictEqual(await raw(port, "/../../etc/passwd"), 404);  // the path is made whole first
    assert.strictEqual(await raw(port, "/no-such-file.js"), 404);
    assert.strictEqual((await get(url)).status, 200, "the server stopped");
  });

  await t.test("the page is compressed, revalidated by ETag, nosniff, with a policy", async () => {
    const plain = await get(url + "index.wasm");
    const packed = await get(url + "index.wasm", { "accept-encoding": "gzip, deflate" });
    assert.strictEqual(packed.headers["content-encoding"], "gzip");
    assert.deepStrictEqual(zlib.gunzipSync(packed.body), plain.body);
    assert.ok(packed.body.length < plain.body.length / 2);
    for (const r of [plain, packed]) assert.strictEqual(r.headers["x-content-type-options"], "nosniff");
    const again = await get(url + "index.wasm", { "accept-encoding": "gzip", "if-none-match": packed.headers.etag });
    assert.strictEqual(again.status, 304);
    assert.strictEqual(again.body.length, 0);
    const page = await get(url);
    assert.match(page.headers["content-security-policy"], /default-src 'self'; script-src 'self' 'wasm-unsafe-eval' 'sha256-/);
  });

  await t.test("a busy port and a wrong one are one clear line", async () => {
    const busy = await run("node", [serveJs, path.join(h.root, "build-web/site"), String(port)]);
    assert.strictEqual(busy.code, 1);
    assert.match(busy.stderr, new RegExp(`^serve: el puerto ${port} está ocupado: elige otro .*\\(\\./play --web 8081\\)\\n$`));
    const wrong = await run("node", [serveJs, path.join(h.root, "build-web/site"), "abc"]);
    assert.strictEqual(wrong.code, 2);
    assert.match(wrong.stderr, /^serve: "abc" no es un puerto/);
    const play = await run(path.join(h.root, "play"), ["--web", "abc"]);
    assert.strictEqual(play.code, 2);
    assert.match(play.stderr, /^play: "abc" no es un puerto: \.\/play --web \[PUERTO\] \[--lan\]/);
  });

  await t.test("only --lan serves beyond this machine", async () => {
    assert.strictEqual(server.address().address, "127.0.0.1");
    const lan = await require(serveJs).serve(path.join(h.root, "build-web/site"), 0, {}, "0.0.0.0");
    assert.strictEqual(lan.server.address().address, "0.0.0.0");
    lan.server.close();
  });
});
