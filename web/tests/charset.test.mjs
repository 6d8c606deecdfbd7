// Pages in the charset of old Korean sites: the script is pure ASCII, so
// the control's own texts come right whatever the page decodes it in.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import { WEB, eucKr, opened, part, servedBrowser } from './harness.mjs';

const CLSID = 'clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60';
const INFO = ';제12회 한빛배 바둑왕전;;박서진 9단;;이도현 7단;;3;2026-03-14;;;';
const TEXT = '흑이 먼저 둔다<CR><LF>좋은 수';

function oldPage() {
  return eucKr('<html><head><meta charset="euc-kr"><title>기보</title><script src="/web/pelmorat.js"></script></head>' +
    `<body><p>한빛배 결승</p><OBJECT classid="${CLSID}" id="Pelmorat" width=474 height=350>` +
    '<param name="Data" value="O1=B,4,4;O2=W,16,16;O3=B,16,4;">' +
    `<param name="Info" value="${INFO}"><param name="Text" value="${TEXT}"></OBJECT></body></html>`);
}

describe('the scripts a page loads', () => {
  it('are pure ASCII', () => {
    for (const name of ['pelmorat.js', 'pelmorat-async.js', 'pelmorat-wasm.js']) {
      const bytes = fs.readFileSync(path.join(WEB, name));
      const at = bytes.findIndex((b) => b > 0x7F);
      assert.equal(at, -1, `${name}: byte 0x${bytes[at]?.toString(16)} at ${at}: ` +
        bytes.subarray(Math.max(0, at - 40), at + 20).toString('latin1'));
    }
  });
});

describe('a page in EUC-KR', () => {
  const env = servedBrowser();

  // Served with its charset in the header, or with none (the meta names it).
  for (const type of ['text/html; charset=euc-kr', 'text/html']) {
    it(`served as "${type}" shows the control's own texts and the game's right`, async () => {
      const page = await env.browser.context.newPage();
      await page.goto(env.server.page(`euc-kr-${type.length}`, oldPage(), { 'Content-Type': type }));
      await opened(page);
      assert.equal(await page.evaluate(() => document.characterSet), 'EUC-KR');
      assert.equal(await page.locator('p').innerText(), '한빛배 결승');
      // The game's texts, from the params.
      assert.equal(await part(page, 'EditBlack').inputValue(), '박서진 9단');
      assert.equal(await part(page, 'MemoText').inputValue(), '흑이 먼저 둔다\n좋은 수');
      // The control's own: accessible names, glyphs, a message box, a window's close button.
      const root = page.locator('#Pelmorat');
      assert.equal(await root.getAttribute('aria-roledescription'), '바둑 기보');
      assert.equal(await part(page, 'Table').getAttribute('aria-label'), '바둑판, 흑 1 D4');
      const arrow = part(page, 'ComboOrderNo').locator('button');
      assert.deepEqual([await arrow.innerText(), await arrow.getAttribute('aria-label')], ['▼', '목록']);
      await part(page, 'ComboOrderNo').locator('input').fill('-');
      const box = page.locator('[role=alertdialog]');
      await box.waitFor();
      assert.equal(await box.locator('.pel-title').innerText(), '오류');
      await box.getByRole('button', { name: '확인' }).click();
      await box.waitFor({ state: 'detached' });
      await part(page, 'BtnUserBoard').click();
      const close = page.locator('.pel-window .pel-title button');
      assert.deepEqual([await close.innerText(), await close.getAttribute('title')], ['✕', '닫기']);
      await page.close();
    });
  }
});
