// Params, property values and record files come from anyone: their texts
// reach the page as text, never as markup or script.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { launch, opened, pageHtml, part, startServer, tavolin } from './harness.mjs';

const ATTACKS = [
  '<img src=x onerror="window.pwned=1">',
  '"><svg onload="window.pwned=2">',
  '<script>window.pwned=3</script>',
  '<iframe src="javascript:window.pwned=4"></iframe>',
  "'><b onmouseover=window.pwned=5>x</b>",
];
const INFO = `${ATTACKS[0]};${ATTACKS[1]};${ATTACKS[2]};${ATTACKS[3]};;${ATTACKS[4]};;;2024/01/01;${ATTACKS[0]};${ATTACKS[1]};`;
const TEXT = `${ATTACKS[2]}<CR><LF>${ATTACKS[0]} & "quoted"`;
const DATA = `S1=3,3,3,0,${ATTACKS[0]};O1=B,4,4;${ATTACKS[1]};O2=W,16,16;`;

async function inert(page) {
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => window.pwned), undefined);
  const injected = await page.evaluate(() =>
    document.querySelectorAll('.pel-root img, .pel-root svg, .pel-root script, .pel-root iframe, .pel-root b, ' +
      '.pel-window img, .pel-dialog img, .pel-list img').length);
  assert.equal(injected, 0);
}

describe('hostile texts', () => {
  let server, browser, page;

  before(async () => {
    server = await startServer();
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  it('in the params stay text in the fields, the memo and the snippet', async () => {
    const snippet = tavolin('snippet', '--info', INFO, '--text', TEXT, '--data', DATA);
    page = await browser.context.newPage();
    await page.goto(server.page('hostile-params', pageHtml(snippet)));
    await opened(page);
    await inert(page);
    assert.equal(await part(page, 'EditNum').inputValue(), ATTACKS[0]);
    assert.equal(await part(page, 'EditName').inputValue(), ATTACKS[1]);
    assert.equal(await part(page, 'MemoText').inputValue(), `${ATTACKS[2]}\n${ATTACKS[0]} & "quoted"`);
    const el = await page.evaluate(() => {
      const c = document.getElementById('Pelmorat');
      return { info: c.Info, text: c.Text, html: c.HtmlObject };
    });
    assert.equal(el.text, TEXT);
    assert.equal(el.html, tavolin('snippet', '--info', INFO, '--text', TEXT, '--data', DATA));
    assert.ok(!/value="[^"]*"[^>]*onload/.test(el.html.split('\r\n')[4]), 'the Info attribute stays whole');
    // The page made from that snippet holds the same texts again.
    const again = await browser.context.newPage();
    await again.goto(server.page('hostile-again', pageHtml(el.html)));
    await opened(again);
    await inert(again);
    assert.equal(await again.evaluate(() => document.getElementById('Pelmorat').Text), TEXT);
  });

  it('put from script and read from a record file stay text', async () => {
    page = await browser.context.newPage();
    await page.goto(server.page('hostile-put', pageHtml('<object classid="clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60" id="P"></object>')));
    await opened(page);
    await page.evaluate(([info, text]) => {
      const c = document.getElementById('P');
      c.Info = info;
      c.Text = text;
      c.Caption = '<img src=x onerror="window.pwned=9">';
    }, [INFO, TEXT]);
    await inert(page);
    const sgf = `(;GM[1]FF[4]SZ[19]EV[${ATTACKS[0]}]PB[${ATTACKS[2]}]PW[${ATTACKS[1]}]C[${ATTACKS[3]}];B[dd];W[pp]\n)`;
    for (const name of ['game.sgf', `${ATTACKS[0]}.xyz`]) {
      const chooser = page.waitForEvent('filechooser');
      await part(page, 'BtnFileOpen').click();
      await (await chooser).setFiles({ name, mimeType: 'application/octet-stream', buffer: Buffer.from(sgf) });
      if (name.endsWith('.xyz')) {
        const box = page.locator('[role=alertdialog]');
        await box.waitFor();
        await inert(page);
        await box.getByRole('button').first().click();
      } else {
        await page.waitForFunction(() => window.PelmoratWeb.boardInfo()[0].orderNum > 0);
        assert.equal(await part(page, 'EditName').inputValue(), ATTACKS[0]);
      }
    }
    await part(page, 'BtnUserBoard').click();
    await page.locator('.pel-window').waitFor();
    await inert(page);
  });

  // Markup a page lets in (ids included) must not become the control's code:
  // elements named like the core's bytes or the Asyncify build's text block.
  it('elements named like the control\'s own scripts are not run as code', async () => {
    const lure = '<div id="pelmorat-async">window.pwned=10</div><p id="PelmoratWasm">AGFzbQ==</p>' +
      '<p id="PelmoratAsync">x</p>';
    for (const jspi of [true, false]) {
      page = await browser.context.newPage();
      if (!jspi) await page.addInitScript(() => { delete WebAssembly.Suspending; });
      await page.goto(server.page(`hostile-ids-${jspi}`, pageHtml(lure +
        '<object classid="clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60" id="P"><param name="Data" value="O1=B,4,4;"></object>')));
      await opened(page);
      assert.equal(await page.evaluate(() => window.PelmoratWeb.waiting), jspi ? 'jspi' : 'asyncify');
      assert.equal(await page.evaluate(() => window.PelmoratWeb.boardInfo()[0].orderNum), 1);
      await inert(page);
      await page.close();
    }
  });
});
