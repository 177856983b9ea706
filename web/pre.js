// Runs inside the program's .js before main: the persistent data directory, loaded from
// IndexedDB before the program starts (main waits on it as a run dependency, so the game never
// sees a half-loaded directory and takes no input before it is there), and a watch on what is
// written there, so the program knows when to write it back (WebStorage).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const directory = '/persistent';
  const storage = Module.pippathStorage = { directory: directory, persistent: false, changed: false };
  FS.mkdir(directory);

  // Every save ends in one of these: a file written and closed, a file renamed into place (the
  // crash-safe whole-file replacement), a file removed.
  const inside = (p) => typeof p === 'string' && (p === directory || p.startsWith(directory + '/'));
  const close = FS.close, rename = FS.rename, unlink = FS.unlink;
  FS.close = function (stream) {
    const wrote = stream && inside(stream.path) && (stream.flags & 3) !== 0; // not O_RDONLY
    const result = close.apply(this, arguments);
    if (wrote) storage.changed = true;
    return result;
  };
  FS.rename = function (from, to) {
    const result = rename.apply(this, arguments);
    if (inside(from) || inside(to)) storage.changed = true;
    return result;
  };
  FS.unlink = function (path) {
    const result = unlink.apply(this, arguments);
    if (inside(path)) storage.changed = true;
    return result;
  };

  let mounted = false;
  try {
    if (typeof indexedDB === 'undefined') throw new Error('no IndexedDB');
    FS.mount(IDBFS, {}, directory);
    mounted = true;
  } catch (error) {
    console.warn('Progress is kept for this visit only: ' + (error && error.message ? error.message : error));
  }
  if (!mounted) return;
  addRunDependency('pippath-storage');
  FS.syncfs(true, function (error) {
    if (error) {
      // Writing back now would replace the saved progress with an empty folder: stay in memory.
      console.warn('Saved progress could not be read; this visit starts fresh and keeps nothing: ' + (error.message || error));
    } else {
      storage.persistent = true;
    }
    storage.changed = false;
    removeRunDependency('pippath-storage');
  });
});
