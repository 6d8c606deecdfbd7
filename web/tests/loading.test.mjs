// The rest of the core comes without ever blocking the page: on a slow
// network, the reader's actions that need it fetch it in the background
// and are applied once it has come; no request is synchronous and no frame
// takes longer than 100 ms meanwhile.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { ROOT, board, launch, opened, pageHtml, part, startServer, tavolin } from './harness.mjs';

const SLOW = { offline: false, latency: 300, downloadThroughput: 48 * 1024, uploadThroughput: 24 * 1024 };
const LONG_FRAME_MS = 100;

// Counted from the page's start: synchronous requests, and after
// window.watchFrom the frames with the time the page's scripts took in
// them (a frame that a busy machine alone made long is no fault of the page).
function watchPage() {
  window.syncRequests = [];
  const open = XMLHttpRequest.prototype.open;
  XMLHttpRequest.prototype.open = function (method, url, async) {
    if (async === false) window.syncRequests.push(String(url));
    return open.apply(this, arguments);
  };
  window.longFrames = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) {
      if (window.watchFrom !== undefined && e.startTime + e.duration >= window.watchFrom) {
        window.longFrames.push({ start: e.startTime, scripts: Math.round(e.scripts.reduce((sum, x) => sum + x.duration, 0)) });
      }
    }
  }).observe({ type: 'long-animation-frame' });
}

describe('the rest of the core on a slow network', () => {
  let server, browser, snippet;

  before(async () => {
    server = await startServer();
    browser = await launch();
    snippet = tavolin('snippet', '--text', '', path.join(ROOT, 'examples/hanbit.sgf'));
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  // [the reader's action, what comes before it (not measured), the action, what shows it was applied]
  const ACTIONS = [
    ['an option of the view menu', async (page) => {
      assert.equal((await board(page)).showOrderNo, false);
    }, async (page) => {
      await part(page, 'ToolButton2').click();
      await page.locator('.pel-list div', { hasText: '수순 보기' }).click();
    }, async (page) => { await page.waitForFunction(() => window.PelmoratWeb.boardInfo()[0].showOrderNo === true); }],
    ['help', null, async (page) => { await part(page, 'ToolButton1').click(); },
      async (page) => { await part(page, 'PanelHelp').locator('canvas').first().waitFor(); }],
    ['auto-play in the replay window', async (page) => {
      await part(page, 'BtnUserBoard').click();
      await page.locator('.pel-window').waitFor();
    }, async (page) => {
      await page.locator('.pel-window [data-name="ComboAutoPlay"]').selectOption('0.5');
    }, async (page) => {
      await page.waitForFunction(() => window.PelmoratWeb.boardInfo(document.querySelector('.pel-window'))[0].orderNo > 2,
        null, { timeout: 20000 });
    }],
  ];
  for (const [action, prepare, act, applied] of ACTIONS) {
    it(`fetches it for ${action} in the background and applies the action when it has come`, async () => {
      const page = await browser.context.newPage();
      await page.addInitScript(watchPage);
      await page.goto(server.page(`slow${Date.now()}`, pageHtml(snippet)));
      await opened(page);
      assert.equal(await page.evaluate(() => window.PelmoratWeb.stats.extra), undefined, 'a reader has not loaded it');
      const cdp = await page.context().newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', SLOW);
      // The first gesture starts the page's audio, which headless chromium takes a second for: not measured.
      await page.mouse.click(5, 5);
      if (prepare) await prepare(page);
      await page.waitForTimeout(100);
      await page.evaluate(() => { window.watchFrom = performance.now(); });
      await act(page);
      await applied(page);
      // The frames while the module is on its way and the one it comes in (the
      // action's own work, such as drawing the help picture, may follow in frames of its own).
      const seen = await page.evaluate((limit) => {
        const came = window.PelmoratWeb.stats.extra;
        return { extra: came > window.watchFrom, sync: window.syncRequests,
          long: window.longFrames.filter((f) => f.start <= came && f.scripts > limit).map((f) => f.scripts) };
      }, LONG_FRAME_MS);
      assert.deepEqual(seen, { extra: true, sync: [], long: [] }, `${action}: frames over ${LONG_FRAME_MS} ms`);
      await cdp.detach();
      await page.close();
    });
  }
});
