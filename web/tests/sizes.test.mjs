// Sizes as pages write them: pixels, percent of the container, CSS sizes,
// or none at all; the control is laid out at the size it gets.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { board, opened, pageHtml, servedBrowser } from './harness.mjs';

const CLSID = 'clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60';
const object = (attrs) => `<OBJECT classid="${CLSID}" id="P" ${attrs}><param name="Data" value="O1=B,4,4;"></OBJECT>`;

// The element's box and the size the control's surface is laid out at (unscaled).
function sizes(page) {
  return page.evaluate(() => {
    const root = document.getElementById('P'), stage = root.querySelector('.pel-stage');
    const r = root.getBoundingClientRect();
    return { box: [Math.round(r.width), Math.round(r.height)],
      stage: [parseFloat(stage.style.width), parseFloat(stage.style.height)], scaled: stage.style.transform !== '' };
  });
}

describe('sizes as pages write them', () => {
  const env = servedBrowser();

  // [attributes of the OBJECT, the container's style, the size it gets]
  const CASES = [
    ['width="100%" height=400', 'width:600px', [600, 400]],
    ['width="50%" height="300"', 'width:600px', [300, 300]],
    ['width="80%"', 'width:500px', [400, 350]],
    ['width="100%" height="100%"', 'width:600px;height:500px', [600, 500]],
    ['width="100%" height="100%"', 'width:600px', [600, 350]],
    ['width="400px" height="300px"', 'width:900px', [400, 300]],
    ['width="50vw" height="40vh"', 'width:900px', [500, 320]],
    ['', 'width:900px', [474, 350]],
    ['width=474 height=350 style="width:320px;height:240px"', 'width:900px', [320, 240]],
    ['width="0" height="-5"', 'width:900px', [474, 350]],
  ];
  for (const [attrs, container, want] of CASES) {
    it(`<OBJECT ${attrs || 'without a size'}> in a box of ${container}: ${want.join(' x ')}`, async () => {
      const page = await env.browser.context.newPage();
      await page.goto(env.server.page(`size${Date.now()}`, pageHtml(`<div id="box" style="${container}">${object(attrs)}</div>`)));
      await opened(page);
      const s = await sizes(page);
      assert.deepEqual(s.box, want);
      assert.deepEqual(s.stage, want, 'laid out at its size');
      assert.equal(s.scaled, false);
      assert.ok((await board(page, '#P')).paints > 0);
      await page.close();
    });
  }

  it('follows its container when a percent width changes', async () => {
    const page = await env.browser.context.newPage();
    await page.goto(env.server.page(`size-follow${Date.now()}`,
      pageHtml(`<div id="box" style="width:700px">${object('width="100%" height=380')}</div>`)));
    await opened(page);
    assert.deepEqual((await sizes(page)).box, [700, 380]);
    await page.evaluate(() => { document.getElementById('box').style.width = '420px'; });
    await page.waitForFunction(() => parseFloat(document.querySelector('#P .pel-stage').style.width) === 420);
    assert.deepEqual(await sizes(page), { box: [420, 380], stage: [420, 380], scaled: false });
    await page.close();
  });
});
