// The game's service worker: keeps this build's files in a cache named after the build, so the
// game starts and plays with the network off after the first visit. A new build comes with a new
// worker (its name and file list differ): it caches the new files beside the old ones and waits
// while a page of the old build is open (so a running game never mixes the files of two
// builds); when the game next starts it takes over and deletes the caches of older builds.
// Requests for anything else go to the network as usual.
'use strict';
const BUILD = '@PIPPATH_BUILD_ID@';
const CACHE = 'pippath-' + BUILD;
const FILES = [@PIPPATH_BUILD_FILES@];

self.addEventListener('install', (event) => {
  // Straight from the network: the browser's HTTP cache may still hold the previous build.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('pippath-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // A page opened with options (?bot=1) or at the folder's address is still the cached page.
    const navigation = request.mode === 'navigate';
    let hit = await cache.match(request, { ignoreSearch: navigation });
    if (!hit && navigation && url.pathname.endsWith('/')) hit = await cache.match('index.html');
    return hit || fetch(request);
  })());
});
