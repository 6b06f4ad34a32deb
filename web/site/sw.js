// The service worker: the site's files kept in the browser's cache at the first
// visit, so that a reload, a new game and a change of language work offline. The
// build writes the list of files and their digest in place of the two marks
// below (web/pack_site.js): a new build is a new cache, the old one goes. Each
// request is answered from the cache and fetched anew only when it lacks the file.
"use strict";

const FILES = "@FILES@";
const CACHE = "quillor-torvel-@DIGEST@";

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("quillor-torvel-") && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page with any query (?lang=, ?delay=) is the same page.
  const page = request.mode === "navigate";
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(page ? "./" : request, { ignoreSearch: page }).then((hit) => hit || fetch(request))));
});
