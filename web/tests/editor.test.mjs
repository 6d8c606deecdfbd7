// The editor in a page: moves with captures, the dialogs and message boxes
// as in-page modal dialogs, the replay window, the file picker.
import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import { ROOT, board, launch, opened, pageHtml, part, pointAt, startServer } from './harness.mjs';

const EMPTY = '<OBJECT classid="clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60" id="Pelmorat" width=474 height=350></OBJECT>';

// Engines with JSPI wait for the user in the engine; the others load the
// Asyncify build: the page hides JSPI to go that way.
for (const waiting of ['jspi', 'asyncify']) describe(`the editor in a page (questions wait by ${waiting})`, () => {
  let server, browser, page;

  before(async () => {
    server = await startServer();
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
  beforeEach(async () => {
    page = await browser.context.newPage();
    const extra = [];
    page.on('request', (r) => { if (r.url().endsWith('/pelmorat-extra.wasm')) extra.push(r.url()); });
    if (waiting === 'asyncify') await page.addInitScript(() => { delete WebAssembly.Suspending; });
    await page.goto(server.page(`editor${Date.now()}`, pageHtml(EMPTY)));
    await opened(page);
    assert.equal(await page.evaluate(() => window.PelmoratWeb.waiting), waiting);
    // An editor loads the rest of the split core at once; the Asyncify build is whole.
    if (waiting === 'jspi') await page.waitForFunction(() => window.PelmoratWeb.stats.extra > 0);
    assert.equal(extra.length, waiting === 'jspi' ? 1 : 0);
  });

  async function play(points, selector) {
    for (const [x, y] of points) {
      const p = await pointAt(page, x, y, selector);
      await page.mouse.click(p.x, p.y);
    }
  }

  it('plays moves with captures', async () => {
    const cases = [
      { moves: [[2, 1], [1, 1], [1, 2]], deadWhite: 1, deadBlack: 0 },
      { moves: [[2, 1], [1, 1], [2, 2], [1, 2], [1, 3]], deadWhite: 2, deadBlack: 0 },
      { moves: [[1, 1], [2, 1], [10, 10], [1, 2]], deadWhite: 0, deadBlack: 1 },
    ];
    for (const c of cases) {
      await page.evaluate(() => { document.getElementById('Pelmorat').Data = ''; });
      await play(c.moves);
      const b = await board(page);
      assert.deepEqual([b.orderNum, b.deadWhite, b.deadBlack], [c.moves.length, c.deadWhite, c.deadBlack],
        JSON.stringify(c.moves));
    }
  });

  it('keeps the jump list to the game as moves come and go', async () => {
    // The page is sent only what changed (how many items stay, the items
    // after them); each step reads the whole list the page holds.
    const jumpList = async () => {
      await part(page, 'ComboOrderNo').locator('button').click();
      return page.locator('.pel-list > div').allInnerTexts();
    };
    const numbers = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => String(from + i));
    const setData = (data) => page.evaluate((d) => { document.getElementById('Pelmorat').Data = d; }, data);
    await play([[4, 4], [16, 16], [4, 16], [16, 4]]);
    assert.deepEqual(await jumpList(), numbers(1, 4));
    await part(page, 'BtnDel').click();
    await part(page, 'BtnDel').click();
    assert.deepEqual(await jumpList(), numbers(1, 2));
    await play([[10, 10], [3, 3], [17, 17]]);
    assert.deepEqual(await jumpList(), numbers(1, 5));
    // Another game with other numbers, then none, then a first move again.
    await setData('P=B,10;O10=B,4,4;O11=W,5,5;');
    assert.deepEqual(await jumpList(), numbers(10, 11));
    await setData('');
    assert.deepEqual(await jumpList(), []);
    await play([[4, 4]]);
    assert.deepEqual(await jumpList(), ['1']);
  });

  it('captures a stone and shows the count', async () => {
    await play([[1, 2], [1, 1], [2, 1]]);
    const b = await board(page);
    assert.equal(b.deadWhite, 1);
    assert.equal(await part(page, 'EditBCap').inputValue(), '1');
    await part(page, 'BtnDel').click();  // 한 수 삭제: the capture is undone
    assert.equal((await board(page)).deadWhite, 0);
  });

  it('asks before deleting all moves and obeys the answer', async () => {
    await play([[4, 4], [16, 16]]);
    for (const [answer, left] of [['아니요', 2], ['예', 0]]) {
      await part(page, 'BtnEditCutEvent').click();
      const box = page.locator('[role=alertdialog]');
      await box.waitFor();
      assert.equal(await box.locator('.pel-title').innerText(), '수순 삭제');
      assert.equal(await box.locator('.pel-message').innerText(), '모든 착수 수순을 삭제하시겠습까 ? ');
      await box.getByRole('button', { name: answer }).click();
      await box.waitFor({ state: 'detached' });
      assert.equal((await board(page)).orderNum, left);
    }
  });

  it('sets the start order in its modal dialog, and refuses it once moves exist', async () => {
    await page.locator('#Pelmorat [data-name="Table"]').focus();
    await page.keyboard.press('Control+n');
    const dialog = page.locator('.pel-dialog');
    await dialog.waitFor();
    assert.equal(await dialog.locator('.pel-title span').innerText(), '착수 시작 순서');
    await dialog.getByText('백선').click();
    await dialog.locator('[data-name="SpinOrderNo"] input').fill('50');
    await dialog.locator('[data-name="SpinOrderNo"] input').press('Tab');
    await dialog.locator('[data-name="BitBtn1"]').click();
    await dialog.waitFor({ state: 'detached' });
    await play([[4, 4]]);
    const data = await page.evaluate(() => document.getElementById('Pelmorat').Data);
    assert.match(data, /O50=W,4,4;/);
    await part(page, 'BtnEditStartOrder').click();
    const box = page.locator('[role=alertdialog]');
    await box.waitFor();
    assert.equal(await box.locator('.pel-title').innerText(), '정보');
    assert.equal(await box.locator('.pel-message').innerText(), '시작 수순 설정은 수순이 없을 때 가능합니다.');
    await page.keyboard.press('Enter');
    await box.waitFor({ state: 'detached' });
  });

  it('puts a setup stone with Ctrl and a click and edits it in the stone dialog', async () => {
    const p = await pointAt(page, 4, 4);
    await page.keyboard.down('Control');
    await page.mouse.click(p.x, p.y);
    await page.keyboard.up('Control');
    const dialog = page.locator('.pel-dialog');
    await dialog.waitFor();
    assert.equal(await dialog.locator('.pel-title span').innerText(), '바둑돌 수정');
    await dialog.locator('[data-name="Btn1"]').click();
    await dialog.locator('[data-name="Btn2"]').click();
    assert.equal(await dialog.locator('[data-name="EditNum"]').inputValue(), '12');
    await dialog.locator('[data-name="BtnOk"]').click();
    await dialog.waitFor({ state: 'detached' });
    const data = await page.evaluate(() => document.getElementById('Pelmorat').Data);
    assert.match(data, /S1=4,4,1,0,12;/);
  });

  it('opens replay windows that play on their own and try moves with "놓아보기"', async () => {
    await play([[4, 4], [16, 16], [16, 4], [4, 16], [10, 10]]);
    await part(page, 'BtnGoFirst').click();
    await part(page, 'BtnGoNext').click();
    await part(page, 'BtnUserBoard').click();
    await part(page, 'BtnUserBoard').click();
    const windows = page.locator('.pel-window');
    await windows.nth(1).waitFor();
    assert.equal(await windows.count(), 2);
    const w = windows.last();
    assert.equal(await w.locator('.pel-title span').innerText(), '사용자 기보');
    const inWindow = () => page.evaluate(() => window.PelmoratWeb.boardInfo([...document.querySelectorAll('.pel-window')].pop())[0]);
    let b = await inWindow();
    assert.deepEqual([b.orderNo, b.orderNum, b.inputMode], [2, 5, 2], 'the whole game at the editor\'s move');
    await w.locator('[data-name="BtnGoNext"]').click();
    await w.locator('[data-name="BtnUserBoard"]').click();  // 놓아보기 at move 3
    b = await inWindow();
    assert.equal(b.inputMode, 1, 'an editable board');
    assert.equal((await board(page)).orderNo, 2, 'the editor stays where it was');
    const before = b.orderNum;
    const canvas = await w.locator('[data-name="Table"]').boundingBox();
    await page.mouse.click(canvas.x + b.p11[0] + 9.5 * b.cell, canvas.y + b.p11[1] + 9.5 * b.cell);
    b = await inWindow();
    assert.equal(b.orderNum, before + 1);
    // Moved by its title bar, closed by its button; the other stays.
    const title = await w.locator('.pel-title').boundingBox();
    await page.mouse.move(title.x + 50, title.y + 5);
    await page.mouse.down();
    await page.mouse.move(title.x + 10, title.y + 40);
    await page.mouse.up();
    const moved = await w.locator('.pel-title').boundingBox();
    assert.ok(Math.abs(moved.y - title.y - 35) < 2);
    await w.locator('.pel-title button').click();
    await page.waitForFunction(() => document.querySelectorAll('.pel-window').length === 1);
  });

  it('plays the samples the core decoded: one buffer made once, started for every stone', async () => {
    const listening = await browser.context.newPage();
    if (waiting === 'asyncify') await listening.addInitScript(() => { delete WebAssembly.Suspending; });
    await listening.addInitScript(() => {
      window.heard = { buffers: [], starts: 0 };
      window.AudioContext = class {
        constructor() { this.state = 'running'; this.destination = {}; }
        resume() {}
        createBuffer(channels, frames, rate) {
          const data = Array.from({ length: channels }, () => new Float32Array(frames));
          window.heard.buffers.push({ channels, frames, rate, data });
          return { getChannelData: (c) => data[c] };
        }
        createBufferSource() { return { connect() {}, stop() {}, start() { window.heard.starts++; } }; }
      };
    });
    await listening.goto(server.page(`sound${Date.now()}`, pageHtml(EMPTY)));
    await opened(listening);
    for (const [x, y] of [[4, 4], [16, 16]]) {
      const p = await pointAt(listening, x, y);
      await listening.mouse.click(p.x, p.y);
    }
    await listening.waitForFunction(() => window.heard.starts === 2);
    const heard = await listening.evaluate(() => window.heard.buffers.map((b) =>
      ({ channels: b.channels, frames: b.frames, rate: b.rate, first: Array.from(b.data[0].slice(0, 300)) })));
    // The stone's WAVE: 8-bit mono, its samples around 128.
    const wave = fs.readFileSync(path.join(ROOT, 'src/resources/media/WAV_SETSTONE.wav'));
    const data = wave.indexOf('data') + 8;
    assert.equal(heard.length, 1);
    assert.deepEqual([heard[0].channels, heard[0].frames, heard[0].rate], [1, 1710, 11025]);
    assert.deepEqual(heard[0].first, Array.from(wave.subarray(data, data + 300), (b) => (b - 128) / 128));
    await listening.close();
  });

  it('opens a record file from the browser\'s file picker', async () => {
    for (const [file, check] of [
      ['hanbit.sgf', async () => assert.equal((await board(page)).inputMode, 2)],
      ['hanbit.bdl', async () => assert.notEqual(await part(page, 'EditBlack').inputValue(), '')],
    ]) {
      const chooser = page.waitForEvent('filechooser');
      await part(page, 'BtnFileOpen').click();
      await (await chooser).setFiles(path.join(ROOT, 'examples', file));
      await page.waitForFunction(() => window.PelmoratWeb.boardInfo()[0].orderNum > 0);
      await check();
    }
    // A name without an extension: the core reads the bytes by what they hold.
    const named = page.waitForEvent('filechooser');
    await part(page, 'BtnFileOpen').click();
    await (await named).setFiles({ name: 'kifu', mimeType: 'application/octet-stream',
      buffer: Buffer.from('(;SZ[19];B[pd];W[dd];B[pp])') });
    await page.waitForFunction(() => window.PelmoratWeb.boardInfo()[0].orderNum === 3);
    // Cancelling leaves the game alone and the control usable.
    const chooser = page.waitForEvent('filechooser');
    await part(page, 'BtnFileOpen').click();
    await (await chooser).setFiles([]);
    await part(page, 'BtnGoFirst').click();
    assert.equal((await board(page)).orderNo, 1);
  });

  it('reads a record file in the charset it names through the browser\'s decoder, UTF-8 without one', async () => {
    for (const [bytes, black] of [
      [Buffer.from('(;SZ[19]PB[커제 9단];B[pd])'), '커제 9단 '],
      [Buffer.from('(;CA[Shift_JIS]SZ[19]PB[\x93\xfa\x96\x7b];B[pd])', 'latin1'), '日本 '],
      [Buffer.from('(;CA[Big5]SZ[19]PB[\xa5\xbb\xa4\xe9];B[dd])', 'latin1'), '本日 '],
      [Buffer.from('(;CA[GB2312]SZ[19]PB[\xba\xc3];B[pd])', 'latin1'), '好 '],
    ]) {  // the field shows the name and the rank (none here) after a blank
      const chooser = page.waitForEvent('filechooser');
      await part(page, 'BtnFileOpen').click();
      await (await chooser).setFiles({ name: 'game.sgf', mimeType: 'application/octet-stream', buffer: bytes });
      const edit = part(page, 'EditBlack');
      for (let i = 0; i < 100 && (await edit.inputValue()) !== black; i++) await page.waitForTimeout(50);
      assert.equal(await edit.inputValue(), black);
    }
  });
});
