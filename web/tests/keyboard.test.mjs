// The keyboard alone: Escape closes the open list, menu and the help
// panel; a modal dialog keeps the focus while Tab goes round it.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { ROOT, launch, opened, pageHtml, part, startServer, tavolin } from './harness.mjs';

const CLSID = 'clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60';

describe('the keyboard alone', () => {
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

  async function reader() {
    const page = await browser.context.newPage();
    await page.goto(server.page(`keys${Date.now()}`, pageHtml(snippet)));
    await opened(page);
    return page;
  }

  // [what opens, how it opens, what shows it is open]
  const OPEN = [
    ['the jump list', (page) => part(page, 'ComboOrderNo').locator('button').click(), '.pel-list'],
    ['the view menu', (page) => part(page, 'ToolButton2').click(), '.pel-list'],
    ['the help panel', (page) => part(page, 'ToolButton1').click(), '#Pelmorat [data-name="PanelHelp"]'],
  ];
  for (const [what, open, shown] of OPEN) {
    it(`closes ${what} with Escape`, async () => {
      const page = await reader();
      await open(page);
      await page.locator(shown).waitFor();
      const before = (await page.evaluate(() => window.PelmoratWeb.boardInfo()[0])).orderNo;
      await page.keyboard.press('Escape');
      await page.locator(shown).waitFor({ state: 'hidden' });
      // Nothing else happened: the game is where it was, and no list opened instead.
      assert.equal((await page.evaluate(() => window.PelmoratWeb.boardInfo()[0])).orderNo, before);
      assert.equal(await page.locator('.pel-list').count(), 0);
      await page.close();
    });
  }

  it('keeps the focus in a modal dialog while Tab and Shift+Tab go round it', async () => {
    const page = await browser.context.newPage();
    await page.goto(server.page(`dialog${Date.now()}`, pageHtml('<button id="before">앞</button>' +
      `<OBJECT classid="${CLSID}" id="Pelmorat" width=474 height=350></OBJECT><button id="after">뒤</button>`)));
    await opened(page);
    await page.locator('#Pelmorat [data-name="Table"]').focus();
    await page.keyboard.press('Control+n');
    const dialog = page.locator('.pel-dialog');
    await dialog.waitFor();
    const seen = new Set();
    for (const key of [...Array(12).fill('Tab'), ...Array(12).fill('Shift+Tab')]) {
      await page.keyboard.press(key);
      const where = await page.evaluate(() => {
        const e = document.activeElement;
        return e.closest('.pel-dialog') ? (e.closest('[data-name]') || e).getAttribute('data-name') || e.tagName : `outside: ${e.id || e.tagName}`;
      });
      assert.ok(!where.startsWith('outside'), `${key}: ${where}`);
      seen.add(where);
    }
    assert.ok(seen.size >= 3, `the focus went round ${[...seen]}`);
    await page.close();
  });
});
