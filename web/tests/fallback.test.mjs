// Where the control cannot run, the reader still gets the game's
// information and commentary as text, and a short note why there is no board.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { pageHtml, servedBrowser } from './harness.mjs';

const CLSID = 'clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60';
const INFO = ';제12회 한빛배 바둑왕전;결승;박서진 9단;;이도현 7단;;178;2026/03/14;서울;흑 불계승;';
const TEXT = '초반 포석<CR><LF>흑이 우세';
const SNIPPET = `<p>앞</p><OBJECT classid="${CLSID}" id="Pelmorat" width=474 height=350>` +
  `<param name="Data" value="O1=B,4,4;O2=W,16,16;"><param name="Info" value="${INFO}">` +
  `<param name="Text" value="${TEXT}"></OBJECT><p>뒤</p>`;

describe('a page where the control cannot run', () => {
  const env = servedBrowser();

  // [why, the page's headers, what runs before the page, the note's reason]
  const CASES = [
    ['a content policy forbids WebAssembly', { 'Content-Security-Policy': "script-src 'self'" }, null, /보안 정책/],
    ['the browser has no WebAssembly', {}, () => { delete window.WebAssembly; }, /WebAssembly를 쓸 수 없습니다/],
    ['the control fails while it is made', {}, () => {
      HTMLCanvasElement.prototype.getContext = () => { throw new Error('no canvas here'); };
    }, /오류가 났습니다/],
  ];
  for (const [why, headers, init, reason] of CASES) {
    it(`shows the game as text when ${why}`, async () => {
      const page = await env.browser.context.newPage();
      if (init) await page.addInitScript(init);
      await page.goto(env.server.page(`fallback${Date.now()}`, pageHtml(SNIPPET), headers));
      const box = page.locator('#Pelmorat');
      await page.waitForFunction(() => document.getElementById('Pelmorat')?.classList.contains('pel-fallback'));
      const note = await box.locator('[role=note]').innerText();
      assert.match(note, /^바둑판을 보여 줄 수 없습니다: /);
      assert.match(note, reason);
      const shown = await box.innerText();
      for (const line of ['기전명: 제12회 한빛배 바둑왕전', '단계: 결승', '흑 ●: 박서진 9단', '백 ○: 이도현 7단',
        '대국일자: 2026/03/14', '대국장소: 서울', '대국결과: 흑 불계승', '초반 포석\n흑이 우세']) {
        assert.ok(shown.includes(line), `"${line}" in:\n${shown}`);
      }
      // Empty fields are left out; the page around stays as it was.
      assert.ok(!/기수|시간/.test(shown), shown);
      assert.deepEqual(await page.locator('p').allInnerTexts(), ['앞', note, '초반 포석\n흑이 우세', '뒤']);
      assert.equal(await page.locator('object, canvas').count(), 0);
      const b = await box.boundingBox();
      assert.equal(b.width, 474);
      assert.ok(b.height >= 350);
      await page.close();
    });
  }
});
