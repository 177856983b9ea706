// Figures of a web build in headless Chromium (not a test: nothing is asserted). Prints the
// gzipped download of a page's files, the time from navigation to the first frame, and frame
// times over a few seconds.
//   node measure.mjs [page]        (default: index.html when built, else engine-demo.html)
import { readdir, readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve, launchBrowser, phoneContext, watchFrames, visibleLevelMs, webBuild } from './support.mjs';

const page = process.argv[2] || (existsSync(path.join(webBuild, 'index.html')) ? 'index.html' : 'engine-demo.html');
const html = await readFile(path.join(webBuild, page), 'utf8');
const program = /script\.src = '([^']+)\.js'/.exec(html)[1];
let total = 0;
for (const file of [page, `${program}.js`, `${program}.wasm`, `${program}.data`]) {
  const bytes = await readFile(path.join(webBuild, file));
  const gz = gzipSync(bytes, { level: 9 }).length;
  total += gz;
  console.log(`${file.padEnd(24)} ${String(bytes.length).padStart(9)} bytes  ${String(gz).padStart(8)} gzipped`);
}
console.log(`${'download'.padEnd(24)} ${String(total).padStart(28)} gzipped (${(total / 1048576).toFixed(2)} MiB)`);

const server = await serve();
const browser = await launchBrowser();
try {
  const firsts = [];
  const levels = [];
  const visibles = [];
  for (let run = 0; run < 5; ++run) {
    const context = await phoneContext(browser);
    if (program === 'pippath') await watchFrames(context);
    const tab = await context.newPage();
    await tab.goto(`${server.origin}/${page}`);
    await tab.waitForFunction(() => window.pippathFirstFrameMs !== undefined, null, { timeout: 30000 });
    firsts.push(await tab.evaluate(() => window.pippathFirstFrameMs));
    if (program === 'pippath') {
      // The game's first frame is its splash: also the time until the first level waits for a tap.
      await tab.waitForFunction(() => {
        const s = JSON.parse(Module.ccall('pippath_game_state', 'string', [], []));
        if (s.stage !== 'GameStart' || s.pool.length === 0) return false;
        window.pippathLevelMs = window.pippathLevelMs || performance.now();
        return true;
      }, null, { timeout: 60000, polling: 20 });
      levels.push(await tab.evaluate(() => window.pippathLevelMs));
      // By its pixels: the level ready and (nearly) fully bright, past the splash and the black.
      await tab.waitForFunction(() => {
        const f = window.pippathFrames;
        const first = f.findIndex((x) => x[2]);
        return first >= 0 && f[f.length - 1][0] - f[first][0] > 1500;
      }, null, { timeout: 60000, polling: 100 });
      visibles.push(visibleLevelMs(await tab.evaluate(() => window.pippathFrames)));
    }
    if (run === 4) {
      const frames = await tab.evaluate(() => new Promise((resolve) => {
        const stamps = [];
        const step = (t) => { stamps.push(t); if (stamps.length < 181) requestAnimationFrame(step); else resolve(stamps); };
        requestAnimationFrame(step);
      }));
      const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
      console.log(`frame interval (rAF)      median ${gaps[gaps.length >> 1].toFixed(1)} ms, 95th ${gaps[Math.floor(gaps.length * 0.95)].toFixed(1)} ms`);
      const work = [];
      for (let i = 0; i < 60; ++i) {
        work.push(await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => r(
          Module.demoStats ? Module.demoStats.workMs : JSON.parse(Module.ccall('pippath_game_state', 'string', [], [])).workMs)))));
      }
      const w = work.filter(Number.isFinite).sort((a, b) => a - b);
      if (w.length) console.log(`frame work (main thread)  median ${w[w.length >> 1].toFixed(2)} ms, 95th ${w[Math.floor(w.length * 0.95)].toFixed(2)} ms`);
    }
    await context.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`navigation to first frame median ${firsts[2].toFixed(0)} ms (runs: ${firsts.map((v) => v.toFixed(0)).join(', ')})`);
  if (levels.length) {
    levels.sort((a, b) => a - b);
    console.log(`navigation to first level median ${levels[2].toFixed(0)} ms (runs: ${levels.map((v) => v.toFixed(0)).join(', ')})`);
    visibles.sort((a, b) => a - b);
    console.log(`navigation to the visible level (pixels) median ${visibles[2].toFixed(0)} ms (runs: ${visibles.map((v) => v.toFixed(0)).join(', ')})`);
  }
} finally {
  await browser.close();
  await server.close();
}
