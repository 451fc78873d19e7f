// The browser edition's service worker: it keeps the whole edition (one
// static folder) in the browser's cache, so the game installs to a home
// screen or desktop and plays offline after the first visit. Every file
// comes from the network while there is one (a new version shows at once)
// and from the cache when there is none.
"use strict";
const kCache = "trotamapa";
const kFiles = ["./", "index.html", "index.js", "index.wasm", "index.data", "manifest.webmanifest",
  "icono-192.png", "icono-512.png", "licencias.txt", "musica/canciones.txt"];

// The files, and the songs' recordings canciones.txt names.
async function keepAll() {
  const cache = await caches.open(kCache);
  await cache.addAll(kFiles);
  const list = await (await cache.match("musica/canciones.txt")).text();
  await cache.addAll(list.split("\n").filter((n) => n).map((n) => "musica/" + n + ".opus"));
}
self.addEventListener("install", (e) => e.waitUntil(keepAll().then(() => self.skipWaiting())));
self.addEventListener("activate", (e) => e.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (e) => {
  const r = e.request;
  if (r.method !== "GET" || new URL(r.url).origin !== location.origin) return;
  e.respondWith(fetch(r).then((response) => {
    if (response.ok && response.type === "basic") {
      const copy = response.clone();
      caches.open(kCache).then((c) => c.put(r, copy));
    }
    return response;
  }, async () => {
    // The page's address keeps its ?seed=; the cache knows it without.
    const cached = await caches.match(r, { ignoreSearch: r.mode === "navigate" });
    return cached || (r.mode === "navigate" ? caches.match("./") : Response.error());
  }));
});
