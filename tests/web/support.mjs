// Shared pieces of the browser tests: a static server for the web build on 127.0.0.1, and the
// system's Chromium driven by playwright-core, kept off the network, with a phone-sized touch
// context. No browser is ever downloaded: Chromium is found on PATH or in PIPPATH_CHROMIUM.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { accessSync, constants } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, '../..');
export const webBuild = path.resolve(process.env.PIPPATH_WEB_BUILD || path.join(repoRoot, 'build-web'));
// Where the tests' pictures go: beside the build, unless PIPPATH_WEB_SHOTS names another folder
// (PIPPATH_WEB_SHOTS=docs/screenshots refreshes the committed ones).
export const screenshots = path.resolve(repoRoot, process.env.PIPPATH_WEB_SHOTS || path.join(webBuild, 'screenshots'));

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves `root` on 127.0.0.1 at a free port. Only files inside root; nothing else. While `down`
// is set, every request is cut off unanswered (a network that is gone); `requests` counts the
// requests answered.
export async function serve(root = webBuild) {
  const base = path.resolve(root);
  const state = { down: false, requests: 0 };
  const server = createServer(async (request, response) => {
    if (state.down) {
      request.socket.destroy();
      return;
    }
    state.requests++;
    try {
      const url = new URL(request.url, 'http://127.0.0.1');
      const file = path.resolve(base, '.' + decodeURIComponent(url.pathname));
      if (file !== base && !file.startsWith(base + path.sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      const info = await stat(file);
      if (!info.isFile()) throw Object.assign(new Error('not a file'), { code: 'ENOENT' });
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      response.end(body);
    } catch (error) {
      response.writeHead(error.code === 'ENOENT' ? 404 : 500, { 'Content-Type': 'text/plain' });
      response.end(error.code === 'ENOENT' ? 'not found' : 'server error');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    origin: `http://127.0.0.1:${port}`,
    get down() { return state.down; },
    set down(value) { state.down = value; },
    get requests() { return state.requests; },
    close: () => new Promise((resolve) => { server.closeAllConnections?.(); server.close(resolve); }),
  };
}

export function findChromium() {
  const candidates = [];
  if (process.env.PIPPATH_CHROMIUM) candidates.push(process.env.PIPPATH_CHROMIUM);
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) candidates.push(path.join(dir, name));
  }
  for (const file of candidates) {
    try {
      accessSync(file, constants.X_OK);
      return file;
    } catch {}
  }
  return null;
}

export async function launchBrowser() {
  const executablePath = findChromium();
  if (!executablePath) throw new Error('No Chromium found on PATH (install the Debian package chromium, or set PIPPATH_CHROMIUM)');
  const args = [
    // Off the network: no background services, updates, sync or QUIC.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--no-first-run', '--no-default-browser-check', '--disable-domain-reliability',
    // WebGL 2 without a GPU: the software renderer.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    // Hidden tabs and timers stay at full speed while the test drives them.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath, headless: true, args });
}

// A phone: 360x640 CSS pixels at device pixel ratio 2, touch, mobile viewport, service workers
// blocked (unless `options` says otherwise: they are what the web app tests test).
export async function phoneContext(browser, options = {}) {
  return browser.newContext({
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    serviceWorkers: 'block', ...options,
  });
}

// Watches the game's frames from the page's first script on: after an animation frame, at most
// every 50 ms (a read-back stalls the software renderer), the brightness of the drawn picture
// (one row across the middle of the GL drawing buffer, read in the same task, before the page
// shows it) and whether the game scene waits for a tap with tiles in its pool. Kept in
// window.pippathFrames as [ms since navigation, mean luma, ready].
export function watchFrames(context) {
  return context.addInitScript(() => {
    window.pippathFrames = [];
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, attributes) {
      const gl = getContext.call(this, type, attributes);
      if (gl && /webgl/.test(type)) window.pippathGl = gl;
      return gl;
    };
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => raf((time) => {
      callback(time);
      const gl = window.pippathGl;
      if (!gl || window.pippathFrames.length > 2000 || !window.Module || !Module.calledRun) return;
      const now = performance.now();
      if (now - (window.pippathSampled || 0) < 50) return;
      window.pippathSampled = now;
      const w = gl.drawingBufferWidth, h = gl.drawingBufferHeight;
      const row = new Uint8Array(w * 4);
      let luma = 0, n = 0;
      for (const f of [0.55]) {
        gl.readPixels(0, Math.floor(h * f), w, 1, gl.RGBA, gl.UNSIGNED_BYTE, row);
        for (let x = 0; x < w; x += 8) { luma += 0.3 * row[4 * x] + 0.59 * row[4 * x + 1] + 0.11 * row[4 * x + 2]; ++n; }
      }
      let ready = false;
      try {
        const s = JSON.parse(Module.ccall('pippath_game_state', 'string', [], []));
        ready = s.stage === 'GameStart' && s.pool.length > 0;
      } catch (e) { /* not up yet */ }
      window.pippathFrames.push([now, luma / n, ready]);
    });
  });
}

// Of the frames watchFrames kept: the time of the first that shows the level ready for a tap at
// nearly its full brightness (at least 80 % of what it settles at), or undefined.
export function visibleLevelMs(frames) {
  if (!frames.length) return undefined;
  const settled = frames[frames.length - 1][1];
  const visible = frames.find(([, luma, ready]) => ready && luma >= 0.8 * settled);
  return visible ? visible[0] : undefined;
}

// Collects console errors and page errors; any of them fails the test that checks.
export function watchConsole(page) {
  const problems = [];
  page.on('console', (message) => { if (message.type() === 'error') problems.push(`console.error: ${message.text()}`); });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  // Everything a page asks of the outside world must be our server.
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.hostname !== '127.0.0.1' && url.protocol !== 'data:' && url.protocol !== 'blob:') problems.push(`request off the test server: ${request.url()}`);
  });
  return problems;
}

export async function readJsonFile(file) {
  return JSON.parse(await readFile(file, 'utf8'));
}

// The game page's state (web/game/main.cpp: pippath_game_state).
export function gameState(page) {
  return page.evaluate(() => JSON.parse(Module.ccall('pippath_game_state', 'string', [], [])));
}

// Waits until the game scene shows one of `stages` (and, when given, level `level`) with tiles in
// the pool; answers its state.
export async function waitForLevel(page, { stages = ['GameStart', 'Tutorial', 'Play'], level, timeout = 60000 } = {}) {
  await page.waitForFunction(({ stages, level }) => {
    if (!window.Module || typeof Module.ccall !== 'function' || !Module.calledRun) return false;
    const s = JSON.parse(Module.ccall('pippath_game_state', 'string', [], []));
    return stages.includes(s.stage) && s.pool.length > 0 && (level === undefined || s.level === level);
  }, { stages, level }, { timeout, polling: 100 });
  return gameState(page);
}

export async function untilFrames(page, count) {
  const now = (await gameState(page)).frames;
  await page.waitForFunction((target) => JSON.parse(Module.ccall('pippath_game_state', 'string', [], [])).frames >= target,
    now + count, { timeout: 20000 });
}

// A point of the game's screen (drawable pixels from the bottom-left) in page (CSS) pixels.
export function toPage(page, point) {
  return page.evaluate(({ x, y }) => {
    const canvas = document.getElementById('canvas');
    const rect = canvas.getBoundingClientRect();
    return { x: rect.left + (x * rect.width) / canvas.width, y: rect.top + ((canvas.height - y) * rect.height) / canvas.height };
  }, point);
}
