// The board canvas shows the core's pixels 1:1: the same as the native paint
// of the same game except inside the cells where glyphs are drawn, at the
// doubled size for a pixel ratio of 2; a step sends only the changed points.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { ROOT, board, launch, opened, pageHtml, part, startServer, tavolin } from './harness.mjs';

const GAME = 'O1=B,4,4;O2=W,16,16;O3=B,16,4;O4=W,4,16;O5=B,10,10;O6=W,3,3;O7=B,3,4;O8=W,4,3;O9=B,5,3;' +
  'O10=W,5,4;O11=B,17,17;S1=10,3,3,0,A;S2=12,12,2,2,;S3=14,14,1,0,7;';

function snippet(data) {
  return `<OBJECT classid="clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60" id="Pelmorat" width=474 height=350>` +
    `<param name="Data" value="${data}"></OBJECT>`;
}

describe('the board canvas', () => {
  let server, dir;
  before(async () => {
    server = await startServer();
    dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmorat-pixels-'));
  });
  after(async () => {
    await server?.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  for (const dpr of [1, 2]) {
    it(`equals the core's native paint outside the glyphs at a pixel ratio of ${dpr}`, async () => {
      const browser = await launch({ dpr });
      try {
        const page = await browser.context.newPage();
        await page.goto(server.page(`pixels${dpr}`, pageHtml(snippet(GAME))));
        await opened(page);
        const info = await board(page);
        const css = await part(page, 'Table').boundingBox();
        assert.deepEqual([info.width, info.height], [Math.round(css.width * dpr), Math.round(css.height * dpr)]);
        const png = path.join(dir, `board${dpr}.png`);
        tavolin('render', '--size', `${info.width}x${info.height}`, '--data', GAME, '-o', png);
        const result = await page.evaluate(async ([url, cells]) => {
          const img = new Image();
          img.src = url;
          await img.decode();
          const ref = document.createElement('canvas');
          ref.width = img.width;
          ref.height = img.height;
          const rc = ref.getContext('2d');
          rc.drawImage(img, 0, 0);
          const want = rc.getImageData(0, 0, img.width, img.height).data;
          const canvas = document.querySelector('[data-name="Table"]');
          const got = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
          const inText = (x, y) => cells.some(([l, t, r, b]) => x >= l && x < r && y >= t && y < b);
          let compared = 0, differ = 0, differInText = 0, first = null;
          for (let y = 0; y < canvas.height; y++) {
            for (let x = 0; x < canvas.width; x++) {
              const i = (y * canvas.width + x) * 4;
              const same = got[i] === want[i] && got[i + 1] === want[i + 1] && got[i + 2] === want[i + 2];
              if (inText(x, y)) { if (!same) differInText++; continue; }
              compared++;
              if (!same) { differ++; first = first || [x, y, [...got.slice(i, i + 3)], [...want.slice(i, i + 3)]]; }
            }
          }
          return { compared, differ, differInText, first, size: [img.width, img.height] };
        }, ['data:image/png;base64,' + fs.readFileSync(png).toString('base64'), info.textCells]);
        assert.deepEqual(result.size, [info.width, info.height]);
        assert.ok(result.compared > info.width * info.height / 2, 'most of the board is compared');
        assert.ok(info.textCells.length > 30, 'ruler, numbers and the label are glyph cells');
        assert.equal(result.differ, 0, `first difference ${JSON.stringify(result.first)}`);
      } finally {
        await browser.close();
      }
    });
  }

  it('sends only the points a step redrew', async () => {
    const browser = await launch();
    try {
      const page = await browser.context.newPage();
      await page.goto(server.page('step', pageHtml(snippet(GAME))));
      await opened(page);
      await part(page, 'BtnGoFirst').click();
      for (let i = 0; i < 3; i++) {
        const before = await board(page);
        await part(page, 'BtnGoNext').click();
        const after = await board(page);
        assert.equal(after.orderNo, before.orderNo + 1);
        assert.equal(after.paints, before.paints, 'no whole paint');
        assert.ok(after.rects > before.rects, 'the changed points were sent');
        assert.ok(after.pixels - before.pixels <= 3 * after.cell * after.cell,
          `sent ${after.pixels - before.pixels} pixels for cells of ${after.cell}`);
      }
    } finally {
      await browser.close();
    }
  });

  it('decodes code page 949 with the browser exactly as the core\'s table says', async () => {
    const browser = await launch();
    try {
      const page = await browser.context.newPage();
      await page.goto(server.page('codepage', pageHtml('')));
      const table = await page.evaluate(async () => { await window.PelmoratWeb.ready(); return window.PelmoratWeb.codePageTable(); });
      // The table the build generated beside the web build it tests.
      const inc = fs.readFileSync(path.join(ROOT, 'build/web/generated/Cp949Table.inc'), 'utf8');
      const want = inc.split('\n').filter((l) => !l.startsWith('//')).join('\n').match(/0x[0-9A-F]{4}/g)
        .map((h) => parseInt(h, 16));
      assert.equal(table.length, want.length);
      const differ = table.map((v, i) => [i, v, want[i]]).filter(([, v, w]) => v !== w);
      assert.deepEqual(differ.slice(0, 5), []);
    } finally {
      await browser.close();
    }
  });

  it('comes alive without the browser\'s code page decoder, its table left empty', async () => {
    const browser = await launch();
    try {
      const page = await browser.context.newPage();
      const noDecoder = '<script>const Decoder = TextDecoder; window.TextDecoder = function (label, options) {' +
        " if (/euc-kr/i.test(label)) throw new RangeError('no such encoding'); return new Decoder(label, options); };</script>";
      await page.goto(server.page('nodecoder', pageHtml(snippet(GAME)).replace('<script src=', noDecoder + '<script src=')));
      await opened(page);
      assert.ok((await board(page)).paints > 0);
      const table = await page.evaluate(() => window.PelmoratWeb.codePageTable());
      assert.equal(table.filter((v) => v !== 0).length, 0);
    } finally {
      await browser.close();
    }
  });
});
