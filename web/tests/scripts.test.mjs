// Old pages' scripts: the names they reach the control by once it is
// live, and the members they set before it is (in body onload, right after
// adding an OBJECT by script, before the control's script even ran).
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { board, opened, pageHtml, part, servedBrowser } from './harness.mjs';

const CLSID = 'clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60';
const DATA_A = 'O1=B,4,4;O2=W,16,16;O3=B,16,4;';
const DATA_B = 'O1=B,10,10;O2=W,11,11;O3=B,3,3;O4=W,17,17;O5=B,4,16;';
const INFO = ';제1회 시험배;;김흑 9단;;이백 8단;;;;;;';
const snippet = (attrs, data = DATA_A) => `<OBJECT classid="${CLSID}" ${attrs} width=474 height=350>` +
  `<param name="Data" value="${data}"></OBJECT>`;

describe('old page scripts', () => {
  const env = servedBrowser();

  // A page whose pelmorat.wasm is held back until release(): its own
  // scripts run while the control is not made yet.
  async function held(name, html) {
    const page = await env.browser.context.newPage();
    let release;
    const gate = new Promise((r) => { release = r; });
    await page.route('**/web/pelmorat.wasm', async (route) => { await gate; await route.continue(); });
    await page.goto(env.server.page(`${name}${Date.now()}`, html));
    await page.waitForFunction(() => window.scriptDone === true);
    assert.equal(await page.locator('.pel-root').count(), 0, `${name}: the control is made after the page's script`);
    release();
    await opened(page);
    return page;
  }

  it('reach the control by every name the OBJECT had, and through an OBJECT kept from before', async () => {
    const page = await held('names', pageHtml(`<form name="f">${snippet('id="kibo1" name="kibo"')}</form>` +
      snippet('name="solo"') + '<script>window.early = document.kibo; window.scriptDone = true;</script>'));
    await opened(page, 2);
    // [how a script reaches it, which control it means]
    const ways = [['document.kibo', 0], ['document.kibo1', 0], ['document.forms[0].kibo', 0], ['document.f.kibo', 0],
      ['document.forms.f.kibo1', 0], ['document.forms.f.elements.kibo', 0], ['window.kibo1', 0], ['window.kibo', 0],
      ['document.all.kibo', 0], ['document.all.kibo1', 0], ['document.all["kibo"]', 0],
      ['document.getElementById("kibo1")', 0], ['document.getElementsByName("kibo")[0]', 0],
      ['document.solo', 1], ['window.solo', 1], ['document.all.solo', 1], ['document.getElementsByName("solo")[0]', 1]];
    const reached = await page.evaluate((list) => {
      const roots = document.querySelectorAll('.pel-root');
      // eslint-disable-next-line no-eval
      return list.filter(([w, i]) => (0, eval)(w) !== roots[i]).map(([w]) => w);
    }, ways);
    assert.deepEqual(reached, [], 'ways that miss the control');
    assert.equal(await page.evaluate(() => document.getElementsByName('kibo').length), 1);
    // The OBJECT a script kept answers for the control.
    await page.evaluate((d) => { window.early.Data = d; window.early.Text = '나중에'; }, DATA_B);
    assert.equal((await board(page)).orderNum, 5);
    assert.equal(await part(page, 'MemoText').inputValue(), '나중에');
    assert.equal(await page.evaluate(() => window.early.Text), '나중에');
    await page.close();
  });

  // Each way a page sets members before the control is live: what it set is
  // there once it is, and reading back meanwhile gives what was set.
  const EARLY = [
    ['in body onload', pageHtml(snippet('id="P" name="Pelmorat"') +
      `<script>window.onload = function () { document.Pelmorat.Data = '${DATA_B}'; document.Pelmorat.Info = '${INFO}';` +
      ' window.readBack = document.Pelmorat.Data; window.scriptDone = true;' +
      ' document.Pelmorat.addEventListener("OnClick", function () { window.clicks = (window.clicks || 0) + 1; }); };</script>')],
    ['right after adding the OBJECT by script', pageHtml('<div id="here"></div><script>' +
      `var o = document.createElement('object'); o.setAttribute('classid', '${CLSID}'); o.id = 'P';` +
      `document.getElementById('here').appendChild(o); o.Data = '${DATA_B}'; o.Info = '${INFO}';` +
      'window.readBack = o.Data; window.scriptDone = true;</script>')],
    ['before the control\'s script ran', '<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>' +
      snippet('id="P"') + `<script>var o = document.getElementById('P'); o.Data = '${DATA_B}'; o.Info = '${INFO}';` +
      'window.readBack = o.Data; window.scriptDone = true;</script><script src="/web/pelmorat.js"></script></body></html>'],
  ];
  for (const [how, html] of EARLY) {
    it(`keep members set ${how}`, async () => {
      const page = await held(how.replace(/\W+/g, '-'), html);
      assert.equal(await page.evaluate(() => window.readBack), DATA_B);
      const b = await board(page, '#P');
      assert.equal(b.orderNum, 5);
      // The Info came after the Data: the game opens for reading at its first move.
      assert.deepEqual([b.orderNo, b.inputMode], [1, 2]);
      assert.equal(await part(page, 'EditBlack', '#P').inputValue(), '김흑 9단');
      if (how === 'in body onload') {
        // A listener added to the OBJECT then hears the control's events.
        await part(page, 'BtnGoNext', '#P').click();
        assert.equal(await page.evaluate(() => window.clicks), 1);
      }
      await page.close();
    });
  }

  it('put members set early in the order they were set, as on a live control', async () => {
    const sequences = [
      [['Info', INFO], ['Data', DATA_A], ['Text', '하나'], ['Data', DATA_B]],
      [['Data', DATA_B], ['Text', '하나'], ['Info', INFO], ['Text', '둘']],
    ];
    const put = (seq) => `var o = document.getElementById('P'); ${seq.map(([k, v]) => `o.${k} = '${v}';`).join(' ')}`;
    const state = async (page) => {
      const b = await board(page, '#P');
      return [b.orderNo, b.orderNum, b.inputMode, b.showOrderNo, await part(page, 'MemoText', '#P').inputValue()];
    };
    const results = [];
    for (const seq of sequences) {
      const early = await held('order', pageHtml(snippet('id="P"') + `<script>${put(seq)} window.scriptDone = true;</script>`));
      const live = await env.browser.context.newPage();
      await live.goto(env.server.page(`order-live${Date.now()}`, pageHtml(snippet('id="P"'))));
      await opened(live);
      await live.evaluate(put(seq));
      const want = await state(live);
      assert.deepEqual(await state(early), want, JSON.stringify(seq));
      results.push(want);
      await early.close();
      await live.close();
    }
    // The two orders end in different states, so the order is what was compared.
    assert.notDeepEqual(results[0], results[1]);
  });
});
