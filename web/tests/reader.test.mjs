// A page with the snippet of a whole game: reader mode, stepping in every
// way the reader has, the element's members and events.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import path from 'node:path';
import { ROOT, board, launch, opened, pageHtml, part, pointAt, startServer, tavolin } from './harness.mjs';

const SGF = path.join(ROOT, 'examples/hanbit.sgf');

describe('a page with the snippet of a game', () => {
  let server, browser, page, snippet;

  before(async () => {
    server = await startServer();
    browser = await launch();
    // Without a commentary, so the information page is the one shown.
    snippet = tavolin('snippet', '--text', '', SGF);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  async function open(body = snippet, head = '', controls = 1) {
    page = await browser.context.newPage();
    await page.goto(server.page(`reader${Date.now()}`, pageHtml(body, head)));
    if (controls) await opened(page, controls);
    else await page.evaluate(() => window.PelmoratWeb.ready());
    return page;
  }

  it('becomes a control in reader mode at move 1 with numbers hidden and the information page shown', async () => {
    await open();
    const root = page.locator('#Pelmorat');
    assert.equal(await root.evaluate((e) => e.tagName), 'DIV');
    const box = await root.boundingBox();
    assert.deepEqual([box.width, box.height], [474, 350]);
    const b = await board(page);
    assert.equal(b.orderNo, 1);
    assert.ok(b.orderNum > 100);
    assert.equal(b.showOrderNo, false);
    assert.equal(b.inputMode, 2);  // modeView
    assert.equal(await part(page, 'TabInfo').evaluate((e) => getComputedStyle(e).visibility), 'visible');
    assert.equal(await part(page, 'TabText').evaluate((e) => getComputedStyle(e).visibility), 'hidden');
    assert.match(await page.locator('.pel-tabs .pel-active').innerText(), /대국 정보/);
    const info = await page.evaluate(() => document.getElementById('Pelmorat').Info);
    assert.equal(await part(page, 'EditName').inputValue(), info.split(';')[1]);
    assert.equal(await part(page, 'ComboOrderNo').locator('input').inputValue(), '1');
  });

  it('steps with the navigation buttons, the board, auto-play "0" and the jump box', async () => {
    await open();
    const steps = [
      ['BtnGoNext', 2], ['BtnGoNext', 3], ['BtnGoPrev', 2], ['BtnGoLast', null], ['BtnGoFirst', 1], ['BtnGoPrev', 0],
    ];
    const total = (await board(page)).orderNum;
    for (const [name, want] of steps) {
      await part(page, name).click();
      assert.equal((await board(page)).orderNo, want ?? total, name);
    }
    // In view mode a left click on the board goes forward, a right click back.
    const p = await pointAt(page, 10, 10);
    await page.mouse.click(p.x, p.y);
    await page.mouse.click(p.x, p.y);
    assert.equal((await board(page)).orderNo, 2);
    await page.mouse.click(p.x, p.y, { button: 'right' });
    assert.equal((await board(page)).orderNo, 1);
    // "0" steps once and never ticks.
    await part(page, 'ComboAutoPlay').selectOption('0');
    assert.equal((await board(page)).orderNo, 2);
    await page.waitForTimeout(700);
    assert.equal((await board(page)).orderNo, 2);
    // The jump box goes where its text says; the list holds every move.
    const jump = part(page, 'ComboOrderNo').locator('input');
    await jump.fill('57');
    assert.equal((await board(page)).orderNo, 57);
    await part(page, 'ComboOrderNo').locator('button').click();
    assert.equal(await page.locator('.pel-list div').count(), total);
    await page.locator('.pel-list div', { hasText: /^12$/ }).click();
    assert.equal((await board(page)).orderNo, 12);
  });

  it('reports a jump text that is no number with the standard error box', async () => {
    await open();
    await part(page, 'ComboOrderNo').locator('input').fill('-');
    const box = page.locator('[role=alertdialog]');
    await box.waitFor();
    assert.equal(await box.locator('.pel-title').innerText(), '오류');
    await box.getByRole('button', { name: '확인' }).click();
    await box.waitFor({ state: 'detached' });
    assert.equal((await board(page)).orderNo, 1);
  });

  it('auto-plays at an interval until the last move', async () => {
    await open();
    await page.evaluate(() => { document.getElementById('Pelmorat').Data = 'O1=B,4,4;O2=W,16,16;O3=B,16,4;O4=W,4,16;'; });
    await part(page, 'BtnGoFirst').click();
    await part(page, 'ComboAutoPlay').selectOption('0.5');
    await page.waitForFunction(() => window.PelmoratWeb.boardInfo()[0].orderNo === 4, null, { timeout: 5000 });
    assert.equal(await part(page, 'ComboAutoPlay').inputValue(), '');
  });

  it('answers to HtmlObject exactly as tavolin snippet prints it', async () => {
    await open();
    const html = await page.evaluate(() => document.getElementById('Pelmorat').HtmlObject);
    assert.equal(html, snippet);
  });

  it('takes Data, Info and Text from script and raises its events', async () => {
    await open(snippet.replace('</OBJECT>', '</OBJECT><script for="Pelmorat" event="OnKeyPress(Key)">window.keys=(window.keys||[]).concat(Key)</script>'));
    const result = await page.evaluate(() => {
      const el = document.getElementById('Pelmorat');
      const seen = [];
      el.addEventListener('OnClick', () => seen.push('click'));
      el.Data = 'O1=B,4,4;O2=W,16,16;O3=B,3,16;';
      el.Text = '첫 줄<CR><LF>둘째 줄';
      el.Info = ';;;;;;;;;;;';
      el.click();
      return { data: el.Data, text: el.Text, info: el.Info, seen, visible: el.Visible, html: el.HtmlObject };
    });
    assert.match(result.data, /;O1=B,4,4;O2=W,16,16;O3=B,3,16;$/);
    assert.equal(result.text, '첫 줄<CR><LF>둘째 줄');
    assert.equal(result.info, ';;;;;;;3;;;;', 'the total moves come from the board');
    assert.deepEqual(result.seen, ['click']);
    assert.equal(result.visible, true);
    assert.match(result.html, /<param name="Text" value="첫 줄<CR><LF>둘째 줄">/);
    assert.equal((await board(page)).orderNum, 3);
    assert.equal(await part(page, 'MemoText').inputValue(), '첫 줄\n둘째 줄');
    await part(page, 'MemoText').click();
    await page.keyboard.type('a');
    assert.deepEqual(await page.evaluate(() => window.keys), [97]);
  });

  it('takes the size, version and font object the core knows where the page gives none', async () => {
    await open('<OBJECT classid="clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60" id="Pelmorat"></OBJECT>');
    const box = await page.locator('#Pelmorat').boundingBox();
    const [, width, height] = /width=(\d+) height=(\d+)/.exec(snippet);
    assert.deepEqual([box.width, box.height], [+width, +height]);
    const version = /#version=(\d+),(\d+),(\d+),(\d+)/.exec(snippet).slice(1).join('.');
    const r = await page.evaluate(() => {
      const el = document.getElementById('Pelmorat');
      const before = el.Font;
      el.Font = { Name: '굴림', Size: 12, Bold: true };
      return { version: window.PelmoratWeb.version, before, after: el.Font };
    });
    assert.equal(r.version, version);
    assert.deepEqual([r.before.Name, r.before.Size, r.before.Bold], ['Arial', 10, false]);
    assert.deepEqual([r.after.Name, r.after.Size, r.after.Bold], ['굴림', 12, true]);
  });

  it('loads once on a page that has the script twice', async () => {
    const cores = [];
    page = await browser.context.newPage();
    page.on('request', (r) => { if (r.url().endsWith('/pelmorat.wasm')) cores.push(r.url()); });
    await page.goto(server.page(`twice${Date.now()}`, pageHtml(snippet, '<script src="/web/pelmorat.js"></script>')));
    await opened(page);
    await part(page, 'BtnGoNext').click();
    assert.equal((await board(page)).orderNo, 2);
    assert.equal(cores.length, 1);
    assert.equal(await page.locator('.pel-root').count(), 1);
  });

  it('throws the member error of a bad put and stays usable', async () => {
    await open();
    const r = await page.evaluate(() => {
      const el = document.getElementById('Pelmorat');
      let error = null;
      try { el.Cursor = 100000; } catch (e) { error = e.hresult; }
      return { error, data: el.Data.length > 0 };
    });
    assert.equal(r.error, 0x80020005);
    assert.equal(r.data, true);
  });

  it('loads the rest of the core only when a control edits or the page calls for it', async () => {
    const asked = [];
    page = await browser.context.newPage();
    page.on('request', (r) => { if (r.url().endsWith('/pelmorat-extra.wasm')) asked.push(r.url()); });
    await page.goto(server.page(`extra${Date.now()}`, pageHtml(snippet)));
    await opened(page);
    const extra = () => page.evaluate(() => window.PelmoratWeb.stats.extra);
    // What a reader does: stepping, auto-play, the jump box and its error, a replay window.
    for (const name of ['BtnGoNext', 'BtnGoLast', 'BtnGoFirst']) await part(page, name).click();
    await part(page, 'ComboAutoPlay').selectOption('0');
    await part(page, 'ComboOrderNo').locator('input').fill('30');
    await part(page, 'ComboOrderNo').locator('input').fill('-');
    await page.locator('[role=alertdialog]').getByRole('button', { name: '확인' }).click();
    await part(page, 'BtnUserBoard').click();
    await page.locator('.pel-window [data-name="BtnGoNext"]').click();
    assert.equal(await extra(), undefined);
    assert.deepEqual(asked, []);
    // An editor added later has it loaded at once; its moves work.
    await page.evaluate(() => document.body.insertAdjacentHTML('beforeend',
      '<object classid="clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60" id="later" width="474" height="350"></object>'));
    await opened(page, 2);
    await page.waitForFunction(() => window.PelmoratWeb.stats.extra > 0);
    assert.equal(asked.length, 1);
    const p = await pointAt(page, 4, 4, '#later');
    await page.mouse.click(p.x, p.y);
    assert.equal((await board(page, '#later')).orderNum, 1);
  });

  it('shows the help picture, which comes with the rest of the core', async () => {
    await open();
    assert.equal(await page.evaluate(() => window.PelmoratWeb.stats.extra), undefined);
    await part(page, 'ToolButton1').click();
    const picture = part(page, 'PanelHelp').locator('canvas').first();
    await picture.waitFor();
    const seen = await picture.evaluate((c) => {
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      const colours = new Set();
      for (let i = 0; i < data.length; i += 4) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return { w: c.width, h: c.height, colours: colours.size };
    });
    assert.deepEqual([seen.w, seen.h], [528, 257]);
    assert.ok(seen.colours > 4, `${seen.colours} colours`);
    assert.ok(await page.evaluate(() => window.PelmoratWeb.stats.extra > 0));
  });

  it('loads the rest of the core at once when a member needs it from a script', async () => {
    await open();
    // Cursor is no member a reader's page uses: its put is not in pelmorat.wasm.
    const r = await page.evaluate(() => {
      const el = document.getElementById('Pelmorat');
      const before = window.PelmoratWeb.stats.extra;
      el.Cursor = 3;
      return { before, after: window.PelmoratWeb.stats.extra > 0, cursor: el.Cursor };
    });
    assert.deepEqual(r, { before: undefined, after: true, cursor: 3 });
    await part(page, 'BtnGoNext').click();
    assert.equal((await board(page)).orderNo, 2);
  });

  it('upgrades objects added later and every spelling of the class id', async () => {
    await open('<div id="here"></div>', '', 0);
    await page.evaluate(() => {
      document.getElementById('here').innerHTML =
        '<object CLASSID="CLSID: {7a41c2e5-3d5b-4e8f-9c16-b2f05d8a4e60}" id="late" width="300" height="200">' +
        '<PARAM NAME="data" VALUE="O1=B,4,4;"></object>';
    });
    await page.waitForSelector('#late.pel-root');
    const box = await page.locator('#late').boundingBox();
    assert.deepEqual([box.width, box.height], [300, 200]);
    assert.match(await page.evaluate(() => document.getElementById('late').Data), /;O1=B,4,4;$/);
  });
});
