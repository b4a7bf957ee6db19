// Lets the installed game start without a network, or with one that hangs: the game's files
// are served from the cache of the version that installed them, and a new version installs
// beside it in the background and takes over at the next start.
"use strict";
// The build's own names and version (web/dist.mjs writes them in).
const RELEASE = "@RELEASE@";
const CACHE = "lootline-" + RELEASE.version;
const SCOPE = new URL("./", self.location).href;
const FILES = ["index.html", "page.css", "start.js", "manifest.webmanifest", "icon.svg",
               ...Object.values(RELEASE.files)];

self.addEventListener("install", (event) => {
  // On a first visit the page has already kept the large files here.
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(FILES.map(async (name) => {
    const url = SCOPE + name;
    if (await cache.match(url)) return;
    const response = await fetch(url, { cache: "no-cache" });
    if (!response.ok) throw new Error(url + ": " + response.status);
    await cache.put(url, response);
  }))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("lootline") && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's "Restart now".
self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || !url.href.startsWith(SCOPE)) return;
  // Each of the game's files under its one name, whatever the query says: an entry any other
  // page put into the cache is never what the game gets.
  const name = url.pathname.slice(new URL(SCOPE).pathname.length) || "index.html";
  if (!FILES.includes(name)) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(SCOPE + name))
    .then((cached) => cached || fetch(event.request)));
});
