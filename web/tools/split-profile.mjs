// Writes web/reader-functions.txt: the core's functions that showing and
// reading a game run, which the build keeps in pelmorat.wasm (the rest goes
// to pelmorat-extra.wasm). Rerun after changing the core or the page's
// script, once `bash scripts/build-web.sh` has built build/web:
//
//     node web/tools/split-profile.mjs
//
// The core is instrumented with wasm-split and driven through what a reader
// does on the demo page (and on a phone) (a control that edits loads the
// rest at once, so the editor needs no place here);
// the functions that ran are named from Emscripten's symbol map.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const BUILD = path.join(ROOT, 'build/web');
const CORE = path.join(BUILD, 'web/pelmorat-core.wasm');
const SYMBOLS = path.join(BUILD, 'web/pelmorat-core.js.symbols');
const OUT = path.join(ROOT, 'web/reader-functions.txt');
const FEATURES = ['--enable-mutable-globals', '--enable-sign-ext', '--enable-exception-handling'];

// The instrumented core beside the build's scripts, whole (no placeholders).
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmorat-split-'));
for (const name of ['pelmorat.js', 'pelmorat-async.js']) fs.copyFileSync(path.join(BUILD, name), path.join(dir, name));
execFileSync('wasm-split', ['--instrument', ...FEATURES, CORE, '-o', path.join(dir, 'pelmorat.wasm')]);
process.env.PELMORAT_WEB_DIR = dir;
const { launch, opened, part, pointAt, startServer } = await import('../tests/harness.mjs');

// The instance the page makes, for its profile.
function keepInstance() {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function (...args) {
    return instantiate.apply(this, args).then((r) => {
      const instance = r.instance || r;
      if (instance.exports.__write_profile) window.profiled = instance;
      return r;
    });
  };
}

async function profile(page) {
  return Buffer.from(await page.evaluate(() => {
    const x = window.profiled.exports, memory = Object.values(x).find((v) => v instanceof WebAssembly.Memory);
    // The last thing the page does, so the memory's top may be overwritten.
    const where = memory.buffer.byteLength - (1 << 16);
    const size = x.__write_profile(where, 1 << 16);
    return Array.from(new Uint8Array(memory.buffer, where, size));
  }));
}

const demo = fs.readFileSync(path.join(ROOT, 'web/demo/index.html'), 'utf8')
  .replace('../../build/web/pelmorat.js', '/web/pelmorat.js');

// The demo page in a browser of its own, with its instance kept for the profile.
async function openDemo(server, name, options) {
  const browser = await launch(options);
  const page = await browser.context.newPage();
  await page.addInitScript(keepInstance);
  await page.goto(server.page(name, demo));
  await opened(page, 3);
  return { browser, page };
}

async function desk(server) {
  const { browser, page } = await openDemo(server, 'demo');
  const g = '#game';
  for (const n of ['BtnGoNext', 'BtnGoNext', 'BtnGoPrev', 'BtnGoLast', 'BtnGoFirst', 'BtnGoNext']) await part(page, n, g).click();
  const p = await pointAt(page, 10, 10, g);
  await page.mouse.click(p.x, p.y);
  await page.mouse.click(p.x, p.y, { button: 'right' });
  await part(page, 'ComboAutoPlay', g).selectOption('0');
  await part(page, 'ComboAutoPlay', g).selectOption('0.5');
  await page.waitForTimeout(1200);
  await part(page, 'ComboAutoPlay', g).selectOption('');
  await part(page, 'ComboOrderNo', g).locator('input').fill('57');
  await part(page, 'ComboOrderNo', g).locator('button').click();
  await page.locator('.pel-list div', { hasText: /^12$/ }).click();
  // A jump text that is no number: the error box.
  await part(page, 'ComboOrderNo', g).locator('input').fill('-');
  const box = page.locator('[role=alertdialog]');
  await box.getByRole('button', { name: '확인' }).click();
  await box.waitFor({ state: 'detached' });
  await page.locator(g).focus();
  for (const k of ['ArrowRight', 'ArrowLeft', 'End', 'Home', 'PageUp', 'PageDown', 'KeyP']) await page.keyboard.press(k);
  for (const tab of await page.locator(`${g} .pel-tabs > *`).all()) await tab.click();
  // Replay windows: stepping, 놓아보기 and a move there.
  await part(page, 'BtnUserBoard', g).click();
  const w = page.locator('.pel-window').last();
  await w.waitFor();
  for (const n of ['BtnGoNext', 'BtnGoLast', 'BtnGoFirst', 'BtnGoNext', 'BtnUserBoard']) await w.locator(`[data-name="${n}"]`).click();
  const b = await page.evaluate(() => window.PelmoratWeb.boardInfo([...document.querySelectorAll('.pel-window')].pop())[0]);
  const c = await w.locator('[data-name="Table"]').boundingBox();
  await page.mouse.click(c.x + b.p11[0] + 9.5 * b.cell, c.y + b.p11[1] + 9.5 * b.cell);
  await w.locator('.pel-title button').click();
  // A page's script reads and sets the params.
  await page.evaluate(() => {
    const el = document.getElementById('game');
    const [data, info, text] = [el.Data, el.Info, el.Text];
    el.Data = data;
    el.Info = info;
    el.Text = text;
    return el.HtmlObject;
  });
  await page.setViewportSize({ width: 560, height: 700 });
  await page.waitForTimeout(300);
  const out = await profile(page);
  await browser.close();
  return out;
}

async function phone(server) {
  const { browser, page } = await openDemo(server, 'phone',
    { dpr: 2, viewport: { width: 390, height: 800 }, hasTouch: true, isMobile: true });
  const g = '#game';
  const p = await pointAt(page, 10, 10, g);
  await page.touchscreen.tap(p.x, p.y);
  await part(page, 'BtnGoNext', g).tap();
  const box = await part(page, 'Table', g).boundingBox();
  await page.evaluate(({ x, y, w }) => {
    const el = document.querySelector('#game [data-name="Table"]');
    const touch = (type, dx) => el.dispatchEvent(new PointerEvent(type, { pointerType: 'touch', clientX: x + dx, clientY: y, bubbles: true, pointerId: 7, isPrimary: true }));
    touch('pointerdown', 0); touch('pointermove', -w / 6); touch('pointermove', -w / 3); touch('pointerup', -w / 3);
  }, { x: box.x + box.width * 0.7, y: box.y + box.height / 2, w: box.width });
  await page.waitForTimeout(200);
  const out = await profile(page);
  await browser.close();
  return out;
}

const server = await startServer();
const profiles = [];
try {
  for (const run of [desk, phone]) {
    const file = path.join(dir, `${run.name}.prof`);
    fs.writeFileSync(file, await run(server));
    profiles.push(file);
  }
} finally {
  await server.close();
}
const merged = path.join(dir, 'merged.prof');
execFileSync('wasm-split', ['--merge-profiles', ...profiles, '-o', merged]);
const log = execFileSync('wasm-split', [...FEATURES, CORE, `--profile=${merged}`, '-o1', path.join(dir, 'p.wasm'),
  '-o2', path.join(dir, 's.wasm'), '-v'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 64 << 20 });
const line = log.split('\n').find((l) => l.startsWith('Keeping functions: '));
const kept = new Set(line.slice('Keeping functions: '.length).split(',').map((s) => Number(s.trim())));
// Symbol map indices count the imported functions first; Binaryen's names do not.
const symbols = fs.readFileSync(SYMBOLS, 'utf8').split('\n').filter(Boolean).map((l) => {
  const at = l.indexOf(':');
  return [Number(l.slice(0, at)), l.slice(at + 1)];
});
const imported = WebAssembly.Module.imports(new WebAssembly.Module(fs.readFileSync(CORE)))
  .filter((i) => i.kind === 'function').length;
const names = symbols.filter(([i]) => i >= imported && kept.has(i - imported)).map(([, n]) => n).sort();
fs.writeFileSync(OUT, '# Written by web/tools/split-profile.mjs: the core\'s functions kept in pelmorat.wasm.\n' +
  names.join('\n') + '\n');
fs.rmSync(dir, { recursive: true, force: true });
console.log(`${OUT}: ${names.length} of ${symbols.length - imported} functions`);
