// The game as an installable web app in headless Chromium: its manifest and icons, offline play
// through the service worker after the first visit, a new build replacing the old cache, the
// safe areas of a notched phone, and the canvas's pixel ratio cap (with the frame times at the
// capped and the full ratio, recorded in webapp-frame-times.json beside the screenshots).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdtemp, mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import {
  serve, launchBrowser, phoneContext, watchConsole, webBuild, screenshots as shots,
  gameState, waitForLevel, untilFrames, toPage,
} from './support.mjs';

let server, browser;
before(async () => {
  server = await serve();
  browser = await launchBrowser();
  await mkdir(shots, { recursive: true });
});
after(async () => { await browser?.close(); await server?.close(); });

// The files the service worker keeps, read from the build's sw.js.
async function workerFiles(root = webBuild) {
  const text = await readFile(path.join(root, 'sw.js'), 'utf8');
  const build = /const BUILD = '([0-9a-f]{16})';/.exec(text);
  assert.ok(build, 'sw.js names its build');
  const list = /const FILES = \[([^\]]*)\];/.exec(text);
  assert.ok(list, 'sw.js lists its files');
  return { build: build[1], files: [...list[1].matchAll(/'([^']+)'/g)].map((m) => m[1]) };
}

// Polls `check` (run in the page, may be async) until it answers true.
async function until(page, check, argument, what, timeout = 60000) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(check, argument))) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// Waits until the worker controls the page and its cache holds every file of this build.
async function untilCached(page, build, count) {
  await until(page, async ({ name, count }) => {
    if (!navigator.serviceWorker.controller) return false;
    if (!(await caches.has(name))) return false;
    return (await (await caches.open(name)).keys()).length >= count;
  }, { name: `pippath-${build}`, count }, `the cache pippath-${build}`);
}

async function tapFittingTile(page) {
  const state = await gameState(page);
  const tile = state.pool.find((t) => t.fits);
  assert.ok(tile, `a fitting tile is on offer (${JSON.stringify(state.pool)})`);
  const at = await toPage(page, tile);
  await page.touchscreen.tap(at.x, at.y);
  await untilFrames(page, 30);
  const after = await gameState(page);
  assert.ok(after.lastPosition > state.lastPosition, `the gap after ${state.lastPosition} is filled (${after.lastPosition})`);
}

test('the manifest names the game, opens it full screen in portrait, and its icons load at their sizes', async () => {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const problems = watchConsole(page);
  try {
    await page.goto(`${server.origin}/index.html`);
    const href = await page.locator('link[rel="manifest"]').getAttribute('href');
    const response = await page.request.get(new URL(href, `${server.origin}/index.html`).href);
    assert.equal(response.status(), 200);
    assert.match(response.headers()['content-type'], /manifest\+json/);
    const manifest = await response.json();
    assert.equal(manifest.name, 'Pip Path');
    assert.ok(manifest.short_name && manifest.short_name.length <= 12, 'a short name fits under a home-screen icon');
    assert.ok(['fullscreen', 'standalone'].includes(manifest.display), manifest.display);
    assert.equal(manifest.orientation, 'portrait');
    for (const colour of [manifest.theme_color, manifest.background_color]) assert.match(colour, /^#[0-9a-f]{6}$/i);
    const start = await page.request.get(new URL(manifest.start_url, response.url()).href);
    assert.equal(start.status(), 200, 'the start address is the game page');

    const icons = manifest.icons.map((icon) => ({ ...icon, purpose: icon.purpose || 'any' }));
    for (const [size, purpose] of [[192, 'any'], [512, 'any'], [192, 'maskable'], [512, 'maskable']])
      assert.ok(icons.some((i) => i.sizes === `${size}x${size}` && i.purpose.split(' ').includes(purpose)), `${purpose} ${size}`);
    const loaded = await page.evaluate(async (list) => Promise.all(list.map((icon) => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve({ src: icon.src, size: `${image.naturalWidth}x${image.naturalHeight}` });
      image.onerror = () => resolve({ src: icon.src, size: 'failed' });
      image.src = new URL(icon.src, document.baseURI).href;
    }))), icons);
    for (let i = 0; i < icons.length; ++i) assert.equal(loaded[i].size, icons[i].sizes, icons[i].src);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('after the first visit the game starts and plays a tile with the network gone', async () => {
  const context = await phoneContext(browser, { serviceWorkers: 'allow' });
  const page = await context.newPage();
  const problems = watchConsole(page);
  try {
    const { build, files } = await workerFiles();
    await page.goto(`${server.origin}/index.html`);
    await untilCached(page, build, files.length);

    server.down = true;
    await context.setOffline(true);
    const answered = server.requests;
    await page.reload();
    await waitForLevel(page);
    await untilFrames(page, 20);
    await tapFittingTile(page);
    assert.equal(server.requests, answered, 'nothing reached the server');
    await page.screenshot({ path: path.join(shots, 'web-game-offline.png') });
    assert.deepEqual(problems, []);
  } finally {
    server.down = false;
    await context.close();
  }
});

test('a new build waits while the old one plays, and replaces its cache when the game next starts', async () => {
  const root = await mkdtemp(path.join(os.tmpdir(), 'pippath-web-'));
  const copy = await serve(root);
  const context = await phoneContext(browser, { serviceWorkers: 'allow' });
  try {
    const { build, files } = await workerFiles();
    for (const file of [...files, 'sw.js']) await cp(path.join(webBuild, file), path.join(root, file), { recursive: true });
    const page = await context.newPage();
    const problems = watchConsole(page);
    await page.goto(`${copy.origin}/index.html`);
    await untilCached(page, build, files.length);
    await waitForLevel(page);

    // The next build: another page (so another id) and so another worker.
    const next = 'feedfacefeedface';
    const html = await readFile(path.join(root, 'index.html'), 'utf8');
    await writeFile(path.join(root, 'index.html'), html.replace('<title>', '<!-- next build -->\n<title>'));
    const worker = await readFile(path.join(root, 'sw.js'), 'utf8');
    await writeFile(path.join(root, 'sw.js'), worker.replace(`const BUILD = '${build}'`, `const BUILD = '${next}'`));

    // A visit fetches it; it waits while the old build plays.
    await page.reload();
    await waitForLevel(page);
    await until(page, async () => !!(await navigator.serviceWorker.getRegistration())?.waiting, null, 'the new worker');
    assert.ok(await page.evaluate(() => caches.has('pippath-feedfacefeedface')), 'the new build is cached beside the old');
    assert.equal(await page.evaluate(() => document.documentElement.innerHTML.includes('next build')), false, 'the old page still runs');
    await page.close();

    // The game's next start runs the new build, and the old cache is gone.
    const again = await context.newPage();
    const laterProblems = watchConsole(again);
    await again.goto(`${copy.origin}/index.html`);
    await waitForLevel(again);
    assert.equal(await again.evaluate(() => document.documentElement.innerHTML.includes('next build')), true, 'the new page runs');
    await until(again, async (name) => JSON.stringify(await caches.keys()) === JSON.stringify([name]), `pippath-${next}`,
      'only the new cache');
    assert.deepEqual(laterProblems, []);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    await copy.close();
    await rm(root, { recursive: true, force: true });
  }
});

// An iPhone-sized screen: 390 x 844 CSS pixels at 3 device pixels each.
const notched = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 };

test('with a notch and a home indicator, nothing of the HUD or the pool lies in their bands', async () => {
  const context = await phoneContext(browser, notched);
  const page = await context.newPage();
  const problems = watchConsole(page);
  try {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
    await page.goto(`${server.origin}/index.html`);
    await waitForLevel(page);
    await untilFrames(page, 20);
    const s = await gameState(page);
    const scale = s.height / 844;
    assert.ok(Math.abs(s.safeArea.top - 47 * scale) < 1 && Math.abs(s.safeArea.bottom - 34 * scale) < 1,
      `the page's insets reach the game (${JSON.stringify(s.safeArea)})`);
    const top = s.height - s.safeArea.top, bottom = s.safeArea.bottom;
    assert.ok(s.hud.length >= 3, `the HUD shows (${s.hud.length} parts)`);
    assert.ok(s.poolBounds, 'the pool is on screen');
    for (const part of [...s.hud.map((h) => ({ name: h.name, ...h.rect })), { name: 'pool', ...s.poolBounds }]) {
      assert.ok(part.y1 <= top + 0.5 && part.y0 >= bottom - 0.5, `${part.name} ${JSON.stringify(part)} inside ${bottom}..${top}`);
    }
    await page.screenshot({ path: path.join(shots, 'web-game-safe-area.png') });
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('the canvas draws at most two pixels per CSS pixel unless ?dpr=full asks for the device ratio', async () => {
  const times = {};
  for (const [query, ratio] of [['', 2], ['?dpr=full', 3]]) {
    const context = await phoneContext(browser, notched);
    const page = await context.newPage();
    const problems = watchConsole(page);
    try {
      await page.goto(`${server.origin}/index.html${query}`);
      const s = await waitForLevel(page);
      assert.deepEqual([s.width, s.height], [390 * ratio, 844 * ratio], query || 'default');
      // Frame times over 60 frames of the level's start screen: the main thread's work and
      // the intervals between animation frames.
      const sample = await page.evaluate(() => new Promise((resolve) => {
        const work = [], gaps = [];
        let last = 0;
        const step = (t) => {
          if (last) gaps.push(t - last);
          last = t;
          work.push(JSON.parse(Module.ccall('pippath_game_state', 'string', [], [])).workMs);
          if (gaps.length < 60) requestAnimationFrame(step); else resolve({ work, gaps });
        };
        requestAnimationFrame(step);
      }));
      const median = (list) => [...list].sort((a, b) => a - b)[list.length >> 1];
      times[query || 'default'] = { pixelRatio: ratio, drawable: `${s.width}x${s.height}`,
        workMedianMs: median(sample.work), frameIntervalMedianMs: median(sample.gaps) };
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  }
  await writeFile(path.join(shots, 'webapp-frame-times.json'), JSON.stringify(times, null, 2) + '\n');
  console.log(`frame times: ${JSON.stringify(times)}`);
});
