// The game in headless Chromium on a phone-sized touch screen: the first level comes up, a pool
// tile tapped by touch is placed, the bot (?bot=1) finishes level 0, and after a reload the
// progress is still there. Any console error fails a test. The game's state is read through
// the page hook Module.ccall('pippath_game_state', 'string') (web/game/main.cpp).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import {
  serve, launchBrowser, phoneContext, watchConsole, watchFrames, visibleLevelMs, screenshots as shots,
  gameState, waitForLevel, untilFrames, toPage,
} from './support.mjs';

const PlacementLine = /^lastDomino\.SideValueB /;

let server, browser;
before(async () => {
  server = await serve();
  browser = await launchBrowser();
  await mkdir(shots, { recursive: true });
});
after(async () => { await browser?.close(); await server?.close(); });

// Console lines, in order, for the checks that look for what the game logs.
function recordConsole(page) {
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  return lines;
}

// The time from navigation to the first frame that shows the level ready for a tap at nearly
// its full brightness (at least 80 % of what it settles at): the splash and the black
// transition before it do not count.
async function navigationToVisibleLevel(browser) {
  const context = await phoneContext(browser);
  await watchFrames(context);
  const page = await context.newPage();
  try {
    await page.goto(`${server.origin}/index.html`);
    await page.waitForFunction(() => {
      const f = window.pippathFrames;
      const first = f.findIndex((x) => x[2]);
      return first >= 0 && f[f.length - 1][0] - f[first][0] > 1500;
    }, null, { timeout: 60000, polling: 100 });
    const visible = visibleLevelMs(await page.evaluate(() => window.pippathFrames));
    assert.ok(visible !== undefined, 'the level never showed');
    return visible;
  } finally {
    await context.close();
  }
}

// The level must come up by its own pixels (not only by the state hook) after the splash and the
// black transition. How long that takes is a figure, not a claim: it is printed here, and
// measure.mjs measures it over several runs against the 2 s goal.
test('after navigation the level shows at its full brightness, waiting for a tap', async () => {
  const visible = await navigationToVisibleLevel(browser);
  console.log(`navigation to the visible level: ${visible.toFixed(0)} ms, load ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`);
});

test('the first level comes up and a pool tile tapped by touch is placed on the track', async () => {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const problems = watchConsole(page);
  const lines = recordConsole(page);
  try {
    await page.goto(`${server.origin}/index.html?log=debug`);
    const start = await waitForLevel(page, { level: 0 });
    assert.deepEqual([start.width, start.height], [720, 1280]);
    assert.equal(await page.locator('#overlay').isHidden(), true, 'the loading indicator goes with the first frame');
    await untilFrames(page, 20); // let the level's tiles settle in place
    await page.screenshot({ path: path.join(shots, 'web-game-level-0.png') });

    // Tap the fitting tile on offer: the game logs the placement of that very tile, and the
    // track's filled run reaches past the gap.
    const state = await gameState(page);
    const tile = state.pool.find((t) => t.fits);
    assert.ok(tile, `a fitting tile is on offer (${JSON.stringify(state.pool)})`);
    const at = await toPage(page, tile);
    await page.touchscreen.tap(at.x, at.y);
    await untilFrames(page, 30);
    const placements = lines.filter((l) => PlacementLine.test(l));
    assert.equal(placements.length, 1, 'one tap, one placement');
    assert.match(placements[0], new RegExp(`selectedDomino\\.SideValueA ${tile.a} .*selectedDomino\\.SideValueB ${tile.b}$`));
    const after = await gameState(page);
    assert.ok(after.lastPosition > state.lastPosition, `the gap after ${state.lastPosition} is filled (${after.lastPosition})`);
    assert.ok(['Play', 'Tutorial'].includes(after.stage), `the run goes on (${after.stage})`);
    // The game sounds in the browser too: the tap started the page's audio, under the music loop.
    await page.waitForFunction(() => Module.pippathAudio && Module.pippathAudio.ctx.state === 'running', null, { timeout: 5000 });
    assert.ok(await page.evaluate(() => [...Module.pippathAudio.voices.values()].some((v) => v.loop)), 'the music loop plays');
    await page.screenshot({ path: path.join(shots, 'web-game-placed.png') });
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// Hides the page (or shows it again) as the browser does when the tab goes to the background.
function setHidden(page, hidden) {
  return page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a lost focus or a hidden tab pauses the walk, and the keys play tiles and resume', async () => {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const problems = watchConsole(page);
  try {
    await page.goto(`${server.origin}/index.html`);
    await waitForLevel(page, { level: 0 });
    await untilFrames(page, 20);
    await page.keyboard.press('1'); // the only tile on offer: the walk starts
    await page.waitForFunction(() => JSON.parse(Module.ccall('pippath_game_state', 'string', [], [])).stage === 'Play', null,
      { timeout: 20000 });
    assert.equal((await gameState(page)).paused, false);

    await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
    await untilFrames(page, 5);
    assert.equal((await gameState(page)).paused, true, 'another window took the focus');
    await page.keyboard.press('Escape');
    await untilFrames(page, 5);
    assert.equal((await gameState(page)).paused, false, 'Escape on the pause pop-up resumes');

    await setHidden(page, true);
    const hiddenAt = (await gameState(page)).frames;
    await page.waitForTimeout(300);
    assert.ok((await gameState(page)).frames <= hiddenAt + 1, 'no frames while hidden');
    await setHidden(page, false);
    await untilFrames(page, 5);
    const back = await gameState(page);
    assert.equal(back.paused, true, 'coming back shows the pause pop-up');
    assert.equal(back.stage, 'Play');
    await page.keyboard.press('p');
    await untilFrames(page, 5);
    assert.equal((await gameState(page)).paused, false);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('the bot finishes level 0 and the progress is still there after a reload', async () => {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const problems = watchConsole(page);
  const lines = recordConsole(page);
  try {
    await page.goto(`${server.origin}/index.html?bot=1&log=debug`);
    await waitForLevel(page, { level: 0 });
    await page.waitForFunction(() => JSON.parse(Module.ccall('pippath_game_state', 'string', [], [])).botLevels >= 1, null,
      { timeout: 180000, polling: 250 });
    assert.ok(lines.includes('LEVEL_COMPLETED'), 'the game logged the level as completed');
    const done = await gameState(page);
    assert.equal(done.stage, 'LevelCompleted');
    assert.equal(done.level, 1, 'the next level is level 1');
    await untilFrames(page, 30);
    await page.screenshot({ path: path.join(shots, 'web-game-level-completed.png') });
    // The save reaches IndexedDB before the page goes.
    await page.waitForFunction(() => {
      const s = JSON.parse(Module.ccall('pippath_game_state', 'string', [], []));
      return s.persistent && !s.flushing;
    }, null, { timeout: 10000 });
    assert.equal((await gameState(page)).flushFailures, 0);

    await page.goto(`${server.origin}/index.html?log=debug`);
    const again = await waitForLevel(page, { stages: ['GameStart', 'Tutorial', 'Play'] });
    assert.equal(again.level, 1, 'the game goes on at level 1');
    assert.equal(again.botLevels, 0, 'no bot without the page option');
    await untilFrames(page, 20);
    await page.screenshot({ path: path.join(shots, 'web-game-level-1.png') });
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
