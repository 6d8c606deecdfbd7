// The demo page and the pages tavolin writes, served and opened from disk.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { ROOT, board, launch, opened, startServer, tavolin } from './harness.mjs';

const SGF = path.join(ROOT, 'examples/hanbit.sgf');

describe('pages', () => {
  let server, browser, dir;

  before(async () => {
    server = await startServer();
    browser = await launch();
    dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmorat-pages-'));
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  for (const [how, url] of [['served', () => `${server.base}/repo/web/demo/index.html`],
    ['opened from disk', () => `file://${path.join(ROOT, 'web/demo/index.html')}`]]) {
    it(`the demo page ${how} shows a game in reader mode, a diagram and an empty editor`, async () => {
      const page = await browser.context.newPage();
      await page.goto(url());
      await opened(page, 3);
      const [game, diagram, editor] = await Promise.all(['#game', '#diagram', '#editor'].map((s) => board(page, s)));
      assert.deepEqual([game.orderNo, game.inputMode, game.showOrderNo], [1, 2, false]);
      assert.ok(game.orderNum > 100);
      assert.equal(diagram.orderNum, 0);
      assert.equal(diagram.textCells.length, 2 * 19 + 2, 'the ruler and the labels A and B');
      assert.deepEqual([editor.orderNum, editor.inputMode], [0, 1]);
      await page.close();
    });
  }

  it('tavolin page writes a page that opens from disk and from a server, beside its files or inline', async () => {
    const snippet = tavolin('snippet', '--text', '첫 줄<CR><LF>둘째 줄', SGF);
    tavolin('page', '--text', '첫 줄<CR><LF>둘째 줄', SGF, '-o', path.join(dir, 'game.html'));
    tavolin('page', '--inline', '--text', '첫 줄<CR><LF>둘째 줄', SGF, '-o', path.join(dir, 'inline.html'));
    for (const name of ['pelmorat.js', 'pelmorat.wasm', 'pelmorat-wasm.js', 'pelmorat-async.js', 'pelmorat-extra.wasm'])
      assert.ok(fs.existsSync(path.join(dir, name)), name);
    assert.equal(fs.readdirSync(dir).length, 7);
    const html = fs.readFileSync(path.join(dir, 'game.html'), 'utf8');
    assert.ok(html.includes(snippet), 'the page holds the snippet as tavolin snippet prints it');
    // Engines without JSPI take the Asyncify build: beside the page, or from the inline page's text block.
    for (const file of ['game.html', 'inline.html']) {
      for (const waiting of ['jspi', 'asyncify']) {
        const page = await browser.context.newPage();
        if (waiting === 'asyncify') await page.addInitScript(() => { delete WebAssembly.Suspending; });
        await page.goto(`file://${path.join(dir, file)}`);
        await opened(page);
        assert.equal(await page.evaluate(() => window.PelmoratWeb.waiting), waiting, file);
        assert.equal(await page.evaluate(() => document.getElementById('Pelmorat').HtmlObject), snippet, file);
        await page.close();
      }
    }
  });
});
