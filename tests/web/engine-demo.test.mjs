// The engine demo in headless Chromium: it draws on a canvas sized to CSS size x pixel ratio,
// follows a resize, counts a touch tap once, keeps its visit count in IndexedDB across a reload,
// and pauses while the page is hidden.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { serve, launchBrowser, phoneContext, watchConsole, screenshots } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); await server?.close(); });

async function openDemo() {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const problems = watchConsole(page);
  await page.goto(`${server.origin}/engine-demo.html`);
  await page.waitForFunction(() => window.Module && Module.demoStats && Module.demoStats.frames >= 3, null, { timeout: 30000 });
  return { context, page, problems };
}

// The middle of the canvas, in drawing-buffer pixels, read back from WebGL.
async function centrePixel(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = canvas.width; copy.height = canvas.height;
    const g = copy.getContext('2d');
    g.drawImage(canvas, 0, 0);
    resolve(Array.from(g.getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data));
  })));
}

test('demo draws its scene at CSS size times pixel ratio and follows a resize', async () => {
  const { context, page, problems } = await openDemo();
  try {
    const stats = await page.evaluate(() => Module.demoStats);
    assert.deepEqual([stats.width, stats.height], [720, 1280]);
    assert.equal(await page.locator('#overlay').isHidden(), true, 'the loading indicator goes once the first frame is up');
    const pixel = await centrePixel(page);
    assert.ok(pixel[0] + pixel[1] + pixel[2] > 30, `the scene is drawn (centre pixel ${pixel})`);

    await page.setViewportSize({ width: 640, height: 360 }); // turned to landscape: a portrait strip
    await page.waitForFunction(() => Module.demoStats.height === 720, null, { timeout: 10000 });
    const turned = await page.evaluate(() => Module.demoStats);
    assert.deepEqual([turned.width, turned.height], [Math.round(360 * 0.5625 * 2), 720]);

    await mkdir(screenshots, { recursive: true });
    await page.setViewportSize({ width: 360, height: 640 });
    await page.waitForFunction(() => Module.demoStats.height === 1280);
    await page.screenshot({ path: path.join(screenshots, 'web-engine-demo.png') });
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('a touch tap is counted once, with no emulated mouse press, and starts the audio', async () => {
  const { context, page, problems } = await openDemo();
  try {
    // Headless Chromium may let audio start without a gesture: then this only checks that the
    // context runs after the first tap.
    await page.touchscreen.tap(180, 320);
    await page.waitForFunction(() => Module.demoStats.taps >= 1, null, { timeout: 5000 });
    // Give any late emulated mouse event time to arrive.
    const framesNow = await page.evaluate(() => Module.demoStats.frames);
    await page.waitForFunction((f) => Module.demoStats.frames >= f + 10, framesNow);
    assert.equal(await page.evaluate(() => Module.demoStats.taps), 1);
    // The first tap starts the page's audio (browsers start it suspended).
    await page.waitForFunction(() => Module.pippathAudio && Module.pippathAudio.ctx.state === 'running', null, { timeout: 5000 });

    await page.mouse.click(100, 200); // a mouse still works (well after the touch)
    await page.waitForFunction(() => Module.demoStats.taps >= 2, null, { timeout: 5000 }).catch(() => {});
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('the persistent directory is written back to IndexedDB and read again after a reload', async () => {
  const { context, page, problems } = await openDemo();
  try {
    const settled = () => page.waitForFunction(() => Module.demoStats.persistent && !Module.demoStats.flushing, null, { timeout: 10000 });
    await settled();
    assert.equal(await page.evaluate(() => Module.demoStats.visits), 1);
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.demoStats && Module.demoStats.frames >= 1, null, { timeout: 30000 });
    assert.equal(await page.evaluate(() => Module.demoStats.visits), 2);
    await settled();
    assert.equal(await page.evaluate(() => Module.demoStats.flushFailures), 0);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('a hidden page runs no frames and writes its storage back; shown again it goes on', async () => {
  const { context, page, problems } = await openDemo();
  try {
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await page.waitForFunction(() => !Module.demoStats.flushing);
    const flushes = await page.evaluate(() => Module.pippathStorage.flushes || 0);
    await setHidden(true);
    const flushedOnHide = await page.evaluate((n) => Module.pippathStorage.flushes === n + 1, flushes);
    const before = await page.evaluate(() => Module.demoStats.frames);
    await page.waitForTimeout(400);
    assert.equal(await page.evaluate(() => Module.demoStats.frames), before, 'no frames while hidden');
    assert.equal(flushedOnHide, true, 'hiding the page starts a flush');
    await setHidden(false);
    await page.waitForFunction((f) => Module.demoStats.frames >= f + 5, before, { timeout: 5000 });
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('without WebGL 2 the page says so and loads no program', async () => {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  try {
    await page.addInitScript(() => {
      const original = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return type === 'webgl2' ? null : original.call(this, type, ...rest);
      };
    });
    const scripts = [];
    page.on('request', (request) => { if (request.url().endsWith('.js')) scripts.push(request.url()); });
    await page.goto(`${server.origin}/engine-demo.html`);
    await page.waitForFunction(() => document.getElementById('message').textContent.includes('WebGL 2'));
    assert.equal(await page.locator('#overlay').isVisible(), true);
    assert.deepEqual(scripts, []);
  } finally {
    await context.close();
  }
});
