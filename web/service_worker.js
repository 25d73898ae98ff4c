// Keeps the game's files so it starts and plays offline after the first visit. The build writes the
// list of files and a version made from their contents; a new version replaces the old cache whole,
// so a page never mixes the files of two builds.
const version = '@QUILLET_WEB_VERSION@';
const files = [@QUILLET_WEB_FILES@];
const cacheName = 'quillet-' + version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('quillet-') && name !== cacheName)
                                       .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // A page visit is answered with the cached page whatever its query; everything else by its address.
  const lookup = request.mode === 'navigate' ? caches.match('./', { ignoreSearch: true })
                                             : caches.match(request, { ignoreSearch: true });
  event.respondWith(lookup.then((cached) => cached || fetch(request)));
});
