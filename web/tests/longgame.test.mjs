// The jump list of a very long game: only the rows in view are elements,
// and every move can still be reached through it.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { board, opened, pageHtml, part, servedBrowser } from './harness.mjs';

const CLSID = 'clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60';
const MOVES = 100000;
// Move numbers end there: the board refuses the moves after it.
const LAST = 32767;

// Four stones, then passes to the end.
function longGame() {
  const entries = [];
  for (let i = 1; i <= MOVES; i++) {
    const colour = i % 2 ? 'B' : 'W';
    entries.push(i <= 4 ? `O${i}=${colour},${[4, 16, 16, 4][i - 1]},${[4, 16, 4, 16][i - 1]};` : `O${i}=${colour},0,0;`);
  }
  return entries.join('');
}

describe(`a game of ${MOVES} moves`, () => {
  const env = servedBrowser();

  it('opens its jump list with the rows in view only, and reaches its first, middle and last moves', async () => {
    const page = await env.browser.context.newPage();
    await page.goto(env.server.page('long', pageHtml(`<OBJECT classid="${CLSID}" id="P" width=474 height=350>` +
      `<param name="Data" value="${longGame()}"><param name="Info" value=";긴 대국;;흑;;백;;;;;;"></OBJECT>`)));
    await opened(page);
    assert.equal((await board(page)).orderNum, LAST);
    const list = page.locator('.pel-list');
    const openList = () => part(page, 'ComboOrderNo').locator('button').click();
    const shown = () => list.evaluate((l) => [...l.children].filter((e) => e.tagName === 'DIV' &&
      e.style.visibility !== 'hidden').map((e) => e.textContent));

    await openList();
    const first = await shown();
    assert.ok(first.length > 0 && first.length < 60, `${first.length} rows made`);
    assert.equal(first[0], '1');
    assert.ok(await list.evaluate((l, n) => l.scrollHeight >= n * 16, LAST), 'the list scrolls over every move');
    // Scrolled to its end, the last moves are there; one picks the last.
    await list.evaluate((l) => { l.scrollTop = l.scrollHeight; });
    await page.waitForFunction((n) => [...document.querySelectorAll('.pel-list > div')].some((e) =>
      e.textContent === String(n) && e.style.visibility !== 'hidden'), LAST);
    assert.ok((await shown()).length < 60);
    await list.locator('div', { hasText: new RegExp(`^${LAST}$`) }).filter({ visible: true }).click();
    assert.equal((await board(page)).orderNo, LAST);

    // Scrolled to the middle, a move there is picked; opened again, the list shows it chosen.
    await openList();
    await list.evaluate((l) => { l.scrollTop = 12340 * 16; });
    const middle = list.locator('div', { hasText: /^12345$/ }).filter({ visible: true });
    await middle.waitFor();
    await middle.click();
    assert.equal((await board(page)).orderNo, 12345);
    await openList();
    assert.equal(await list.locator('.pel-sel').innerText(), '12345');
    assert.ok(await list.locator('.pel-sel').isVisible());
    assert.ok((await shown()).length < 60);
    await page.close();
  });
});
