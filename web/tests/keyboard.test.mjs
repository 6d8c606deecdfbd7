// The keyboard alone: Tab walks the control's parts in the forms' tab
// order; Escape closes the open list, menu and the help panel; a modal
// dialog keeps the focus while Tab goes round it.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { ROOT, board, launch, opened, pageHtml, part, startServer, tavolin } from './harness.mjs';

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

  // Where the focus is: the page's element by id, or the control's part by
  // name (a tab of the pages by its caption).
  const focused = (page) => page.evaluate(() => {
    const e = document.activeElement;
    if (e.id) return e.id;
    const name = e.closest('[data-name]')?.getAttribute('data-name');
    return e.getAttribute('role') === 'tab' ? `${name}/${e.textContent}` : name;
  });

  async function readerWithText(text) {
    const body = tavolin('snippet', '--text', text, path.join(ROOT, 'examples/hanbit.sgf'));
    const page = await browser.context.newPage();
    await page.goto(server.page(`tabs${Date.now()}`, pageHtml(`<button id="before">앞</button>${body}<button id="after">뒤</button>`)));
    await opened(page);
    return page;
  }

  // Tab from the page's element before the control until `stop` says so.
  async function walk(page, key, stop) {
    const seen = [];
    for (let i = 0; i < 60; i++) {
      await page.keyboard.press(key);
      seen.push(await focused(page));
      if (stop(seen.at(-1))) return seen;
    }
    assert.fail(`${key} never got out: ${seen}`);
  }

  async function tabTo(page, name) {
    await page.locator('#before').focus();
    return walk(page, 'Tab', (at) => at === name || at === 'after');
  }

  it('walks every part of the surface with Tab in the forms\' order and back with Shift+Tab', async () => {
    const page = await readerWithText('첫 줄');
    await page.locator('#before').focus();
    const forward = await walk(page, 'Tab', (at) => at === 'after');
    // The control itself first: its keys step through the game.
    assert.equal(forward[0], 'Pelmorat');
    // The tool bars' buttons as they stand, the two boxes in their tab order,
    // then the pages (the tabs, the shown sheet), the board, out.
    const expected = ['BtnFileOpen', 'BtnEditStartOrder', 'BtnEditCutEvent', 'BtnZoomIn', 'BtnZoomOut', 'BtnUserBoard',
      'ToolButton2', 'BtnGoFirst', 'BtnGoPrev', 'BtnDel', 'ComboOrderNo', 'BtnGoNext', 'BtnGoLast', 'ComboAutoPlay',
      'ToolButton1', 'PageInfo/내용', 'PageInfo/대국 정보', 'MemoText', 'Table', 'after'];
    assert.deepEqual(forward.slice(1), expected);
    const backward = await walk(page, 'Shift+Tab', (at) => at === 'before');
    assert.deepEqual(backward, [...forward.slice(0, -1)].reverse().concat('before'));
    await page.close();
  });

  it('reads a game with the keyboard alone', async () => {
    const lines = Array.from({ length: 60 }, (_, i) => `해설 ${i + 1}`).join('\n');
    const page = await readerWithText(lines);
    const orderNo = async () => (await board(page, '#Pelmorat')).orderNo;
    // Input may wait for the rest of the core on its way.
    const reaches = (n) => page.waitForFunction((m) =>
      window.PelmoratWeb.boardInfo(document.querySelector('#Pelmorat'))[0].orderNo === m, n);
    // A button takes Enter and Space as a click.
    await tabTo(page, 'BtnGoNext');
    const start = await orderNo();
    await page.keyboard.press('Enter');
    await reaches(start + 1);
    await page.keyboard.press(' ');
    await reaches(start + 2);
    assert.equal(await focused(page), 'BtnGoNext', 'the focus stays on the button');
    // The jump box: its number is chosen on arrival, a new one and Enter go there.
    await tabTo(page, 'ComboOrderNo');
    await page.keyboard.type('7');
    await page.keyboard.press('Enter');
    await reaches(7);
    // The commentary scrolls under the keys.
    await tabTo(page, 'MemoText');
    await page.keyboard.press('PageDown');
    await page.waitForFunction(() => document.activeElement.scrollTop > 0);
    assert.equal(await orderNo(), 7, 'the keys scrolled the text, not the game');
    // The information tab opens with Enter and keeps the focus; Tab goes on into its fields.
    await tabTo(page, 'PageInfo/대국 정보');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#Pelmorat .pel-tabs .pel-active').textContent(), '대국 정보');
    assert.equal(await focused(page), 'PageInfo/대국 정보');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'EditNum');
    // Auto-play: a time picked from the keyboard (past the first item, 0,
    // which is none) sets the game going.
    await tabTo(page, 'ComboAutoPlay');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    assert.equal(await part(page, 'ComboAutoPlay', '#Pelmorat').evaluate((e) => e.value || e.selectedOptions[0].text), '0.5');
    await page.waitForFunction(() => window.PelmoratWeb.boardInfo(document.querySelector('#Pelmorat'))[0].orderNo > 8);
    await page.keyboard.press('ArrowUp');
    // The replay window opens from its button.
    await tabTo(page, 'BtnUserBoard');
    await page.keyboard.press('Enter');
    await page.locator('.pel-window').waitFor();
    await page.close();
  });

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
