// The control on a phone: it fits the width and keeps its board sharp,
// fingers tap, hold and swipe, the keys step with the focus on it, and a
// live region tells each move in words.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { board, launch, opened, pageHtml, part, pointAt, startServer } from './harness.mjs';

const PHONE = { dpr: 3, viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true };
const VIEWPORT = '<meta name="viewport" content="width=device-width, initial-scale=1">';
const CLSID = 'clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60';
const INFO = ';제12회 한빛배 바둑왕전;;박서진 9단;;이도현 7단;;5;2026-03-14;;;';
// Black's third move takes White's corner stone; White's fourth is a pass.
const DATA = 'P=B,1;V=1,1,20,20;O1=B,2,1;O2=W,1,1;O3=B,1,2;D3=W,1,1;O4=W,0,0;O5=B,16,4;';
const SAID = ['첫 수 전', '흑 1 B1', '백 2 A1', '흑 3 A2, 1점 따냄', '백 4 통과', '흑 5 P4'];

function reader(id = 'game') {
  return `<OBJECT classid="${CLSID}" id="${id}" width=474 height=350>` +
    `<param name="Data" value="${DATA}"><param name="Info" value="${INFO}"></OBJECT>`;
}
const EDITOR = `<OBJECT classid="${CLSID}" id="editor" width=474 height=350></OBJECT>`;

// The box of an element as the page shows it, and its canvas's pixels.
function boxes(page, selector) {
  return page.evaluate((s) => {
    const root = document.querySelector(s), canvas = root.querySelector('[data-name="Table"]');
    const r = root.getBoundingClientRect(), c = canvas.getBoundingClientRect();
    return { w: r.width, h: r.height, right: r.right, cw: c.width, ch: c.height, pw: canvas.width, ph: canvas.height };
  }, selector);
}

function assertSharp(b, what) {
  assert.ok(Math.abs(b.pw - 3 * b.cw) <= 2 && Math.abs(b.ph - 3 * b.ch) <= 2,
    `${what}: canvas ${b.pw} x ${b.ph} for ${b.cw} x ${b.ch} CSS pixels at ratio 3`);
}

const live = (page, s = '#game') => page.locator(`${s} [role=status]`).textContent();

describe('the control on a phone', () => {
  let server, browser;

  before(async () => {
    server = await startServer();
    browser = await launch(PHONE);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  async function open(name, body, count = 1) {
    const page = await browser.context.newPage();
    await page.goto(server.page(`${name}${Date.now()}`, pageHtml(body, VIEWPORT)));
    await opened(page, count);
    return page;
  }

  // A finger on the touch screen: down at the first point, through the
  // others, held for `hold` milliseconds before it lifts.
  async function finger(page, points, hold = 0) {
    const cdp = await page.context().newCDPSession(page);
    const [first, ...rest] = points;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first] });
    for (const p of rest) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [p] });
    if (hold) await page.waitForTimeout(hold);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
  }

  it('fits the width of the demo page, keeps its aspect and a sharp board, and refits when turned', async () => {
    const page = await browser.context.newPage();
    await page.goto(`${server.base}/repo/web/demo/index.html`);
    await opened(page, 3);
    const width = () => page.evaluate(() => document.documentElement.clientWidth);
    for (const [viewport, scaled] of [[{ width: 360, height: 740 }, true], [{ width: 740, height: 360 }, false],
      [{ width: 360, height: 740 }, true]]) {
      await page.setViewportSize(viewport);
      await page.waitForFunction((w) => {
        const r = document.querySelector('#game').getBoundingClientRect();
        return w ? r.width < 474 : Math.abs(r.width - 474) < 0.5;
      }, scaled);
      const page_ = await width();
      for (const id of ['#game', '#diagram', '#editor']) {
        const b = await boxes(page, id);
        const what = `${id} at ${viewport.width} x ${viewport.height}`;
        assert.ok(b.right <= page_ + 0.5, `${what} ends at ${b.right}, past the page's ${page_}`);
        assert.ok(Math.abs(b.w / b.h - 474 / 350) < 0.01, `${what}: ${b.w} x ${b.h} keeps the snippet's aspect`);
        if (!scaled) assert.equal(b.w, 474, `${what}: never larger than the snippet`);
        else assert.ok(b.w > 250, `${what}: ${b.w} wide uses the room there is`);
        // The board is painted for the pixels it covers, whatever the scale.
        await page.waitForFunction((s) => {
          const c = document.querySelector(`${s} [data-name="Table"]`);
          return Math.abs(c.width - 3 * c.getBoundingClientRect().width) <= 2;
        }, id);
        assertSharp(await boxes(page, id), what);
      }
    }
    // What the page reads back still has the snippet's size.
    assert.deepEqual(await page.evaluate(() => [document.querySelector('#game').style.width !== '',
      document.documentElement.scrollWidth <= document.documentElement.clientWidth]), [true, true]);
    await page.close();
  });

  it('gives a page that sizes the element itself that size, laid out and not scaled', async () => {
    const page = await open('own', `<style>#own{width:320px;height:300px}</style>${reader('own')}`);
    const b = await boxes(page, '#own');
    assert.deepEqual([b.w, b.h], [320, 300]);
    // The editor is laid out at the new size: its board fills the height under the tool bar.
    const info = await board(page, '#own');
    assert.equal(info.height, Math.floor((b.ch * 300 + 50) / 100));
    assert.ok(b.cw < 320 && b.ch > 250, `board ${b.cw} x ${b.ch}`);
    assertSharp(b, 'own size');
    assert.equal(await page.evaluate(() => document.querySelector('#own .pel-stage').style.transform), '');
    await page.close();
  });

  it('steps with taps on the buttons and swipes on the board, and tells each move', async () => {
    const page = await open('taps', reader());
    assert.equal((await board(page, '#game')).inputMode, 2, 'a record opens for reading');
    assert.equal(await live(page), '', 'the move the page opens on is not told');
    const steps = [
      ['BtnGoNext', 2], ['BtnGoNext', 3], ['BtnGoPrev', 2], ['BtnGoLast', 5], ['BtnGoFirst', 1],
    ];
    for (const [button, orderNo] of steps) {
      await part(page, button, '#game').tap();
      assert.equal((await board(page, '#game')).orderNo, orderNo, button);
      await page.waitForFunction(([t]) => document.querySelector('#game [role=status]').textContent === t,
        [SAID[orderNo]]);
    }
    const canvas = await part(page, 'Table', '#game').boundingBox();
    const y = canvas.y + canvas.height / 2;
    const swipe = (from, to) => finger(page, [0, 0.25, 0.5, 0.75, 1].map((f) => ({ x: from + (to - from) * f, y })));
    const left = canvas.x + canvas.width * 0.2, right = canvas.x + canvas.width * 0.8;
    for (const [from, to, orderNo] of [[right, left, 2], [right, left, 3], [left, right, 2], [right, left, 3]]) {
      await swipe(from, to);
      assert.equal((await board(page, '#game')).orderNo, orderNo, `swipe from ${from} to ${to}`);
      assert.equal(await live(page), SAID[orderNo]);
    }
    // A short slide is no swipe, and a drag up the board neither.
    await finger(page, [{ x: right, y }, { x: right - 20, y }]);
    await finger(page, [{ x: right, y: y - 60 }, { x: right - 10, y: y + 60 }]);
    assert.equal((await board(page, '#game')).orderNo, 3);
    // A tap on the board is a left click: the next move; holding goes back.
    await page.touchscreen.tap(right, y);
    assert.equal((await board(page, '#game')).orderNo, 4);
    await finger(page, [{ x: right, y }], 800);
    assert.equal((await board(page, '#game')).orderNo, 3);
    await page.close();
  });

  it('plays with taps and puts White\'s stone with a long press in the editor', async () => {
    const page = await open('edit', EDITOR);
    for (const [x, y] of [[4, 4], [16, 16]]) {
      const p = await pointAt(page, x, y, '#editor');
      await page.touchscreen.tap(p.x, p.y);
    }
    assert.equal((await board(page, '#editor')).orderNum, 2);
    await page.waitForFunction(() => document.querySelector('#editor [role=status]').textContent === '백 2 P16');
    const p = await pointAt(page, 5, 5, '#editor');
    await finger(page, [p], 800);
    const dialog = page.locator('.pel-dialog');
    await dialog.waitFor();
    assert.equal(await dialog.locator('.pel-title span').innerText(), '바둑돌 수정');
    await dialog.locator('[data-name="BtnOk"]').tap();
    await dialog.waitFor({ state: 'detached' });
    const data = await page.evaluate(() => document.getElementById('editor').Data);
    assert.match(data, /S1=5,5,2,/, 'a white setup stone');
    assert.equal((await board(page, '#editor')).orderNum, 2, 'and no move');
    await page.close();
  });

  it('scales a replay window down to the screen, its board sharp', async () => {
    const page = await open('replay', reader());
    await part(page, 'BtnUserBoard', '#game').tap();
    const w = page.locator('.pel-window');
    await w.waitFor();
    await page.waitForFunction(() => {
      const c = document.querySelector('.pel-window [data-name="Table"]');
      return Math.abs(c.width - 3 * c.getBoundingClientRect().width) <= 2;
    });
    const box = await w.boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= 360, `window from ${box.x} to ${box.x + box.width}`);
    assert.ok(box.width > 300, `${box.width} wide`);
    await w.locator('[data-name="BtnGoNext"]').tap();
    const inWindow = await page.evaluate(() => window.PelmoratWeb.boardInfo(document.querySelector('.pel-window'))[0]);
    assert.equal(inWindow.orderNo, 2);
    await page.close();
  });

  it('is a tab stop that steps with the keys, then its parts, reads the stones and names its buttons', async () => {
    const page = await open('keys', `<button id="before">앞</button>${reader()}<button id="after">뒤</button>`);
    await page.locator('#before').focus();
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'game');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-name')), 'BtnFileOpen',
      'the first part in the tab order comes next');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'game');
    for (const [key, orderNo] of [['ArrowRight', 2], ['ArrowRight', 3], ['ArrowLeft', 2], ['End', 5], ['Home', 1],
      ['ArrowLeft', 0], ['PageDown', 5], ['PageUp', 0], ['ArrowRight', 1]]) {
      await page.keyboard.press(key);
      assert.equal((await board(page, '#game')).orderNo, orderNo, key);
      await page.waitForFunction(([t]) => document.querySelector('#game [role=status]').textContent === t,
        [SAID[orderNo]]);
    }
    // The form's own shortcuts still work on the control itself (the first
    // one a reader uses waits for the rest of the core).
    await page.keyboard.press('Control+ArrowDown');
    await page.waitForFunction(() => window.PelmoratWeb.boardInfo(document.querySelector('#game'))[0].orderNo === 5);
    await page.keyboard.press('p');
    assert.equal(await live(page), '흑 3점: B1, A2, P4.');
    assert.match(await part(page, 'Table', '#game').getAttribute('aria-label'), /^바둑판, 흑 5 P4$/);
    // Every button is named by its hint, pictures or not.
    for (const name of ['다음 수로 이동', '이전 수로 이동', '첫 수로 이동', '마지막 수로 이동', '기보파일 열기', '돌 위치 읽기']) {
      assert.ok(await page.locator('#game').getByRole('button', { name, exact: true, includeHidden: true }).count() >= 1, name);
    }
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('#game button')]
      .filter((b) => !(b.getAttribute('aria-label') || b.textContent).trim()).map((b) => b.outerHTML)), [], 'unnamed buttons');
    await page.locator('#game').getByRole('button', { name: '돌 위치 읽기', includeHidden: true }).evaluate((b) => b.click());
    await page.keyboard.press('ArrowLeft');
    assert.equal(await live(page), SAID[4]);
    await page.close();
  });
  it('taps from tab to tab without an error, each tap showing its page', async () => {
    const page = await open('tabs', reader().replace('</OBJECT>', '<param name="Text" value="첫 줄"></OBJECT>'));
    // An error inside the core's call is reported on the console.
    const errors = [];
    page.on('pageerror', (e) => { errors.push(String(e)); });
    page.on('console', (m) => { if (m.type() === 'error' && !/^Failed to load resource/.test(m.text())) errors.push(m.text()); });
    const tabs = page.locator('#game .pel-tabs > span');
    const names = await tabs.allInnerTexts();
    assert.ok(names.length >= 2, `tabs ${names}`);
    for (const name of [...names, ...names]) {
      await tabs.filter({ hasText: name }).tap();
      await page.waitForFunction((n) => document.querySelector('#game .pel-tabs .pel-active')?.textContent === n, name);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
});
