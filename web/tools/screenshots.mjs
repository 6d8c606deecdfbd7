// Pictures of the demo page for docs/: the three controls, the information
// page scrolled to its end, a dialog, and a replay window after "놓아보기";
// then the demo on a phone and on a tablet.
// Needs the web build and playwright-core (bash scripts/setup.sh).
import path from 'node:path';
import { board, launch, opened, part, pointAt, startServer, ROOT } from '../tests/harness.mjs';

const DOCS = path.join(ROOT, 'docs');
const server = await startServer();
const browser = await launch({ dpr: 1, viewport: { width: 1060, height: 1500 } });
try {
  const page = await browser.context.newPage();
  await page.goto(`${server.base}/repo/web/demo/index.html`);
  await opened(page, 3);
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(DOCS, 'web-demo.png'), fullPage: true });

  const reader = '#game';
  await part(page, 'TabInfo', reader).evaluate((e) => { e.scrollTop = e.scrollHeight; });
  await page.locator(reader).screenshot({ path: path.join(DOCS, 'web-info.png') });

  const editor = '#editor';
  for (const [x, y] of [[4, 4], [16, 16], [16, 4], [4, 16], [10, 10]]) {
    const p = await pointAt(page, x, y, editor);
    await page.mouse.click(p.x, p.y);
  }
  await part(page, 'BtnEditStartOrder', editor).click();
  await page.locator('[role=alertdialog]').waitFor();
  await page.screenshot({ path: path.join(DOCS, 'web-message.png'), clip: await clipAround(page, '[role=alertdialog]') });
  await page.keyboard.press('Enter');
  const p = await pointAt(page, 3, 3, editor);
  await page.keyboard.down('Control');
  await page.mouse.click(p.x, p.y);
  await page.keyboard.up('Control');
  await page.locator('.pel-dialog').waitFor();
  await page.screenshot({ path: path.join(DOCS, 'web-stone-dialog.png'), clip: await clipAround(page, '.pel-dialog') });
  await page.locator('.pel-dialog [data-name="BitBtn2"]').click();

  await part(page, 'BtnUserBoard', reader).click();
  const w = page.locator('.pel-window').first();
  await w.waitFor();
  await w.locator('[data-name="BtnGoLast"]').click();
  await w.locator('[data-name="BtnUserBoard"]').click();
  await w.screenshot({ path: path.join(DOCS, 'web-replay.png') });
  console.log('board', JSON.stringify((await board(page, reader)).orderNo));
} finally {
  await browser.close();
  await server.close();
}

// The demo as a phone (portrait) and a tablet show it, each scrolled to the
// reader with its heading, after a few moves.
for (const [file, profile] of [
  ['web-phone.png', { dpr: 2, viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true }],
  ['web-tablet.png', { dpr: 1, viewport: { width: 768, height: 1024 }, hasTouch: true, isMobile: true }],
]) {
  const server2 = await startServer();
  const device = await launch(profile);
  try {
    const page = await device.context.newPage();
    await page.goto(`${server2.base}/repo/web/demo/index.html`);
    await opened(page, 3);
    for (let i = 0; i < 16; i++) await part(page, 'BtnGoNext', '#game').tap();
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(DOCS, file) });
  } finally {
    await device.close();
    await server2.close();
  }
}

async function clipAround(page, selector) {
  const b = await page.locator(selector).boundingBox();
  return { x: Math.max(0, b.x - 12), y: Math.max(0, b.y - 12), width: b.width + 24, height: b.height + 24 };
}
