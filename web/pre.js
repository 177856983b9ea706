// Runs inside the program's .js before main: the persistent data directory, loaded from
// IndexedDB before the program starts (main waits on it as a run dependency, so the game never
// sees a half-loaded directory and takes no input before it is there).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const directory = '/persistent';
  const storage = Module.pippathStorage = { directory: directory, persistent: false };
  FS.mkdir(directory);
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
      console.warn('Saved progress could not be read; starting fresh: ' + (error.message || error));
    } else {
      storage.persistent = true;
    }
    removeRunDependency('pippath-storage');
  });
});
