// Pictures for docs/ of the control on pages as old sites write them: a
// page in EUC-KR (the control's own texts and the game's, a message box
// open), and the text a reader gets where a content policy forbids
// WebAssembly. Needs the web build and playwright-core.
import path from 'node:path';
import { ROOT, eucKr, launch, opened, part, startServer } from '../tests/harness.mjs';

const DOCS = path.join(ROOT, 'docs');
const CLSID = 'clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60';
const INFO = ';제12회 한빛배 바둑왕전;결승 3번기 제1국;박서진 9단;;이도현 7단;;5;2026/03/14;서울 한국기원;흑 불계승;';
const TEXT = '흑이 먼저 귀를 차지했다.<CR><LF>백 4는 느슨한 수.';
const SNIPPET = `<OBJECT classid="${CLSID}" id="Pelmorat" width=474 height=350>` +
  '<param name="Data" value="O1=B,16,4;O2=W,4,16;O3=B,16,16;O4=W,4,4;O5=B,10,16;">' +
  `<param name="Info" value="${INFO}"><param name="Text" value="${TEXT}"></OBJECT>`;
const page = (head) => '<html><head>' + head + '<title>바둑 기보</title><script src="/web/pelmorat.js"></script></head>' +
  '<body style="font-family:sans-serif"><h3>오늘의 기보</h3>' + SNIPPET + '</body></html>';

const server = await startServer();
const browser = await launch({ viewport: { width: 520, height: 520 } });
try {
  const p = await browser.context.newPage();
  await p.goto(server.page('euc-kr', eucKr(page('<meta charset="euc-kr">')), { 'Content-Type': 'text/html' }));
  await opened(p);
  await part(p, 'ComboOrderNo').locator('input').fill('-');
  await p.locator('[role=alertdialog]').waitFor();
  await p.waitForTimeout(200);
  await p.screenshot({ path: path.join(DOCS, 'web-euc-kr.png') });

  const f = await browser.context.newPage();
  await f.goto(server.page('fallback', page('<meta charset="utf-8">'), { 'Content-Security-Policy': "script-src 'self'" }));
  await f.locator('.pel-fallback').waitFor();
  await f.screenshot({ path: path.join(DOCS, 'web-fallback.png') });
} finally {
  await browser.close();
  await server.close();
}
