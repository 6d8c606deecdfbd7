// Measures the web control against its budgets and prints the figures:
//  - the bytes a page loads for the control (pelmorat.js and pelmorat.wasm),
//    gzipped, by part, against the budget of 120 KB (--check: fail when over);
//  - the Asyncify build that engines without JSPI load instead of the core;
//  - the time from the script's bytes being available to the first painted
//    board of a 300-move game in headless chromium (median of several loads),
//    for a served page and for one opened from disk, with the machine's load,
//    beside the floor of the same browser fetching and compiling the wasm alone
//    and the board's first paint alone; and for a reader's second page of a
//    site, which takes the script and the core from the browser's cache.
// --bytes-only skips the browser.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const WEB = process.env.PELMORAT_WEB_DIR || path.join(ROOT, 'build/web');
const BUDGET = 120 * 1024;
const AIM = 64 * 1024;
const SETTLE_MS = 1000;

const gz = (bytes) => zlib.gzipSync(bytes, { level: 9 }).length;
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;

function sections(wasm) {
  const out = {};
  let i = 8;
  const leb = () => {
    let r = 0, s = 0, b;
    do { b = wasm[i++]; r |= (b & 0x7f) << s; s += 7; } while (b & 0x80);
    return r >>> 0;
  };
  while (i < wasm.length) {
    const id = wasm[i++];
    const size = leb();
    const name = { 10: 'code', 11: 'data' }[id] || 'other';
    out[name] = Buffer.concat([out[name] || Buffer.alloc(0), wasm.subarray(i, i + size)]);
    i += size;
  }
  return out;
}

// The bytes of the arrays the web build generates from the asset files, to be gzipped alone.
function storedArrays(file) {
  const text = fs.readFileSync(path.join(WEB, 'generated', file), 'utf8');
  const arrays = [...text.matchAll(/const uint8_t \w+\[\d+\] = \{([^}]*)\}/g)];
  return Buffer.from(arrays.flatMap((m) => m[1].split(',').filter((v) => v.trim()).map(Number)));
}

const media = () => storedArrays('MediaData.inc');
// Those only the editor shows come with pelmorat-extra.wasm, not in these arrays.
const pictures = () => storedArrays('PictureData.inc');

async function bytes() {
  const js = fs.readFileSync(path.join(WEB, 'pelmorat.js'));
  const wasm = fs.readFileSync(path.join(WEB, 'pelmorat.wasm'));
  // The page's own part, bundled and minified as pelmorat.js is (without the core's factory and the ornament's JPEG).
  const { pageScript } = await import('./bundle.mjs');
  const constants = fs.readFileSync(path.join(WEB, 'web/pelmorat-constants.js'), 'utf8');
  const split = fs.readFileSync(path.join(WEB, 'web/pelmorat-split.js'), 'utf8');
  const host = Buffer.from(await pageScript({ constants, split, core: 'var PelmoratCore;', blank: '' }));
  const blank = fs.readFileSync(path.join(ROOT, 'src/resources/media/JPG_BLANK.jpg'));
  const blank64 = Buffer.from(blank.toString('base64'));
  const s = sections(wasm);
  const total = gz(js) + gz(wasm);
  const rows = [
    ['pelmorat.js', js.length, gz(js)],
    ['  page script (web/js, minified)', host.length, gz(host)],
    ['  ornament JPEG (base64)', blank64.length, gz(blank64)],
    ['  core loader (emscripten, minified)', js.length - host.length - blank64.length, gz(js) - gz(host) - gz(blank64)],
    ['pelmorat.wasm', wasm.length, gz(wasm)],
    ['  code', s.code.length, gz(s.code)],
    ['  data', s.data.length, gz(s.data)],
    ['    media (wood, stones, sound)', media().length, gz(media())],
    ['    pictures (tool images, buttons)', pictures().length, gz(pictures())],
  ];
  console.log('bytes a page loads for the control:');
  for (const [name, raw, packed] of rows) console.log(`  ${name.padEnd(50)} ${kb(raw).padStart(10)} raw ${kb(packed).padStart(9)} gzipped`);
  console.log(`  ${'total'.padEnd(50)} ${''.padStart(14)} ${kb(total).padStart(9)} gzipped (budget ${kb(BUDGET)}, aim ${kb(AIM)})`);
  // Loaded where a control edits or the page needs more than reading a game.
  const extra = path.join(WEB, 'pelmorat-extra.wasm');
  if (fs.existsSync(extra)) {
    const e = fs.readFileSync(extra);
    console.log(`  ${'pelmorat-extra.wasm (on first use, not by a reader)'.padEnd(50)} ${kb(e.length).padStart(10)} raw ${kb(gz(e)).padStart(9)} gzipped`);
  }
  // Engines without JSPI load the Asyncify build instead of pelmorat.wasm.
  const fallback = path.join(WEB, 'pelmorat-async.js');
  if (fs.existsSync(fallback)) {
    const f = fs.readFileSync(fallback);
    console.log(`  ${'pelmorat-async.js (instead of pelmorat.wasm, without JSPI)'.padEnd(50)} ${kb(f.length).padStart(10)} raw ${kb(gz(f)).padStart(9)} gzipped`);
  }
  return total;
}

// A headless chromium of its own on `url`, with nothing attached, until
// `figures` settles (or a minute passes); then the whole group is killed, as
// the browser's helpers would otherwise still write into its profile.
async function browse(url, profile, figures) {
  const browser = spawn('/usr/bin/chromium', ['--headless', '--no-sandbox', '--disable-gpu',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    `--user-data-dir=${profile}`, url], { stdio: 'ignore', detached: true });
  let timer = null;
  const timeout = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${url}: no figures in 60 s`)), 60000);
  });
  try {
    return await Promise.race([figures, timeout]);
  } finally {
    clearTimeout(timer);
    const exited = new Promise((resolve) => (browser.exitCode !== null ? resolve() : browser.once('exit', resolve)));
    try { process.kill(-browser.pid, 'SIGKILL'); } catch { browser.kill('SIGKILL'); }
    await exited;
  }
}

// A local server for the measured pages. The figures a page posts to
// /report (also from a page opened from disk) settle what `next(count)`
// returned once `count` of them are in; other requests go to `serve`.
async function figuresServer(serve) {
  let waiting = null;
  const server = http.createServer((req, res) => {
    const pathname = new URL(req.url, 'http://localhost').pathname;
    if (pathname !== '/report') {
      serve(pathname, res);
      return;
    }
    let body = '';
    req.on('data', (d) => { body += d; });
    req.on('end', () => {
      res.writeHead(204, { 'Access-Control-Allow-Origin': '*' });
      res.end();
      if (waiting) waiting(JSON.parse(body));
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    next: (count) => new Promise((resolve) => {
      const got = [];
      waiting = (r) => { got.push(r); if (got.length === count) resolve(got); };
    }),
    close: () => server.close(),
  };
}

// The first 300 moves of a long game, and the snippet of them (with `info`).
function snippetOf300(tmp, info = []) {
  const tavolin = process.env.PELMORAT_TAVOLIN || path.join(ROOT, 'build/release/tavolin');
  const sgf = fs.readFileSync(path.join(ROOT, 'tests/data/games/random-21.sgf'), 'utf8');
  const cut = sgf.split(/(?=;[BW]\[)/).slice(0, 301).join('') + ')';
  fs.writeFileSync(path.join(tmp, 'game.sgf'), cut);
  return execFileSync(tavolin, ['snippet', ...info, path.join(tmp, 'game.sgf')], { encoding: 'utf8' });
}

// A page opened from disk carries the wasm as base64 (pelmorat-wasm.js); a
// served page fetches pelmorat.wasm. Both pages hold the control's script
// inline. Each load is in a chromium of its own, as a reader's first visit,
// with nothing attached to it: a DevTools client (as a test driver is) makes
// the browser record a script stack for every request and so reparse the
// control's script at its first fetch. The page reports its figures to a
// local server.
// "painted" is when the core's pixels are in the board's canvas; "on screen"
// is after the frame that shows them (the page's layout included).
// The floor is a page that only fetches and compiles pelmorat.wasm: what the
// browser and this machine take before any of the control's own work.
async function firstBoard(runs, served, reader = false) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmorat-measure-'));
  // As a reader's page: the tournament and both players named, so it opens at move 1, numbers hidden.
  const snippet = snippetOf300(tmp, reader ? ['--info', ';Measure Cup;;Black ;;White ;;300;;;;'] : []);
  const wasm64 = served ? '' : `<script>${fs.readFileSync(path.join(WEB, 'pelmorat-wasm.js'), 'utf8')}</script>`;
  const js = fs.readFileSync(path.join(WEB, 'pelmorat.js'), 'utf8');
  const report = (values) => `var r = new XMLHttpRequest(); r.open('POST', REPORT); r.send(JSON.stringify(${values}));`;
  const onScreen = '(function f() { requestAnimationFrame(function () { var w = window.PelmoratWeb;' +
    ' if (w && w.stats.firstPaint) setTimeout(function () { var s = w.stats, t0 = window.t0, b = w.boardInfo()[0],' +
    ' at = function (t) { return Math.round((t - t0) * 10) / 10; };' +
    report('{ painted: s.firstPaint - t0, shown: performance.now() - t0, moves: b.orderNum, at: b.orderNo,' +
      ' steps: { script: at(s.scriptStart), bytes: at(s.wasmBytes), instantiated: at(s.instantiated),' +
      ' codePage: at(s.codePage), created: at(s.created), restored: at(s.restored), painted: at(s.firstPaint),' +
      ' shown: at(performance.now()) } }') + ' }, 0); else f(); }); })();';
  // An error on the page is told at once, not after a minute without figures.
  const onError = `window.addEventListener('error', function (e) { ${report('{ error: String(e.message) }')} });`;
  const html = `<!DOCTYPE html><meta charset="utf-8">${wasm64}` +
    `<script>window.t0 = performance.now();${onError}${onScreen}</script><script>${js.replace(/<\/script/g, '<\\/script')}</script>` +
    `<body>${snippet}`;
  // From disk the bytes come as the page's own do: base64 in a script before the timing starts.
  const floor = '<!DOCTYPE html>' + (served ? '<script>window.t0 = performance.now();' +
    "WebAssembly.compileStreaming(fetch('pelmorat.wasm'))"
    : `<script>window.W = "${fs.readFileSync(path.join(WEB, 'pelmorat.wasm')).toString('base64')}";</script>` +
      '<script>window.t0 = performance.now();WebAssembly.compile(Uint8Array.fromBase64(window.W))') +
    `.then(function () { ${report('performance.now() - window.t0')} });</script>`;
  // The pages this tool wrote, and the core.
  const figures = await figuresServer((pathname, res) => {
    const name = pathname.slice(1);
    // The rest of the core comes in the background as on a reader's page.
    const file = /^pelmorat(-extra)?\.wasm$/.test(name) ? path.join(WEB, name)
      : /^(launch-)?(page|floor)\.html$/.test(name) ? path.join(tmp, name) : null;
    if (!file || !served) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': name.endsWith('.wasm') ? 'application/wasm' : 'text/html; charset=utf-8',
      'Cache-Control': 'no-store' });
    res.end(fs.readFileSync(file));
  });
  const origin = figures.origin;
  const withReport = (text) => text.replace(/REPORT/g, JSON.stringify(origin + '/report'));
  fs.writeFileSync(path.join(tmp, 'page.html'), withReport(html));
  fs.writeFileSync(path.join(tmp, 'floor.html'), withReport(floor));
  const base = served ? origin + '/' : 'file://' + tmp + '/';
  // The browser settles on a page of another site first, as a reader's is
  // running before the page is opened; the page then gets a process of its own.
  for (const file of ['page.html', 'floor.html']) {
    fs.writeFileSync(path.join(tmp, `launch-${file}`),
      `<script>setTimeout(function () { location.href = ${JSON.stringify(base + file)}; }, ${SETTLE_MS});</script>`);
  }
  const launch = (file) => (served ? origin.replace('127.0.0.1', 'localhost') + '/' : base) + `launch-${file}`;
  const load = async (file) => {
    const r = (await browse(launch(file), fs.mkdtempSync(path.join(tmp, 'profile-')), figures.next(1)))[0];
    if (r && r.error) throw new Error(`${file}: ${r.error}`);
    return r;
  };
  const painted = [], shown = [], floors = [], paints = [], starts = [];
  let moves = 0, at = 0;
  for (let i = 0; i < runs; i++) {
    const r = await load('page.html');
    if (process.argv.includes('--steps')) console.log(JSON.stringify(r.steps));
    painted.push(r.painted);
    shown.push(r.shown);
    paints.push(r.steps.painted - r.steps.restored);
    starts.push(r.steps.script);
    moves = r.moves;
    at = r.at;
    // The floor does not depend on the game: once, beside the editor's pages.
    if (!reader) floors.push(await load('floor.html'));
  }
  figures.close();
  fs.rmSync(tmp, { recursive: true, force: true, maxRetries: 5 });
  console.log(`first board of a ${moves}-move game${reader ? ' in reading mode' : ''} (shown at move ${at}), ` +
    `${served ? 'served page' : 'page opened from disk'}, ${runs} loads ` +
    `(load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores):`);
  console.log(`  painted    ${range(painted)}`);
  console.log(`  on screen  ${range(shown)}`);
  console.log(`  script     ${range(starts)}: until the control's script starts to run`);
  console.log(`  the paint  ${range(paints)}: the board's first paint alone, after the game is restored`);
  if (floors.length) console.log(`  floor      ${range(floors)}: ${served ? 'fetching and compiling' : 'decoding and compiling'} pelmorat.wasm alone`);
}

// A reader's second page of a site: pelmorat.js and pelmorat.wasm served as
// files the browser may keep, a first page with the game, and a few seconds
// later a second one in the same browser, which takes both from its cache
// (the script's compiled code with them, and the core's where the engine
// kept it). The time counts from the end of the script's response.
async function repeatVisit(runs) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmorat-measure-'));
  const snippet = snippetOf300(tmp);
  const reporting = (next) => '<script>(function f() { requestAnimationFrame(function () { var w = window.PelmoratWeb;' +
    ' if (!w || !w.stats.firstPaint) return f(); setTimeout(function () {' +
    " var e = performance.getEntriesByName(new URL('pelmorat.js', location.href).href)[0];" +
    " var r = new XMLHttpRequest(); r.open('POST', '/report', false);" +
    ' r.send(JSON.stringify({ painted: w.stats.firstPaint - e.responseEnd, cached: e.transferSize === 0 }));' +
    ` ${next} }, 0); }); })();</script>`;
  const page = (next) => `<!DOCTYPE html><meta charset="utf-8">${reporting(next)}<script src="pelmorat.js"></script><body>${snippet}`;
  const pages = { '/first.html': page("setTimeout(function () { location.href = 'second.html'; }, 3000);"),
    '/second.html': page(''), '/launch.html': '' };
  const figures = await figuresServer((pathname, res) => {
    const core = /^\/pelmorat(-extra)?\.(js|wasm)$/.test(pathname) ? path.join(WEB, pathname.slice(1)) : null;
    if (pages[pathname]) {
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' });
      res.end(pages[pathname]);
    } else if (core) {
      res.writeHead(200, { 'Content-Type': core.endsWith('.wasm') ? 'application/wasm' : 'text/javascript',
        'Cache-Control': 'max-age=3600' });
      res.end(fs.readFileSync(core));
    } else {
      res.writeHead(404);
      res.end();
    }
  });
  // The browser settles on a page of another site first, as for the other figures.
  const origin = figures.origin;
  pages['/launch.html'] = `<script>setTimeout(function () { location.href = '${origin}/first.html'; }, ${SETTLE_MS});</script>`;
  const first = [], second = [];
  for (let i = 0; i < runs; i++) {
    const [a, b] = await browse(origin.replace('127.0.0.1', 'localhost') + '/launch.html',
      fs.mkdtempSync(path.join(tmp, 'profile-')), figures.next(2));
    if (!b.cached) throw new Error('the second page fetched pelmorat.js again');
    first.push(a.painted);
    second.push(b.painted);
  }
  figures.close();
  fs.rmSync(tmp, { recursive: true, force: true, maxRetries: 5 });
  console.log(`first board of a 300-move game, pelmorat.js as a file, ${runs} loads ` +
    `(load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores):`);
  console.log(`  first page of a site   ${range(first)}`);
  console.log(`  second page, cached    ${range(second)}`);
}

const median = (a) => a.sort((x, y) => x - y)[a.length >> 1];
const range = (a) => `median ${median(a).toFixed(1)} ms (best ${a[0].toFixed(1)}, worst ${a[a.length - 1].toFixed(1)})`;

const total = await bytes();
if (!process.argv.includes('--bytes-only')) {
  await firstBoard(process.argv.includes("--steps") ? 3 : 9, true);
  await firstBoard(process.argv.includes("--steps") ? 3 : 9, false);
  await firstBoard(process.argv.includes("--steps") ? 3 : 9, true, true);
  await repeatVisit(process.argv.includes("--steps") ? 3 : 9);
}
if (total > BUDGET) {
  console.error(`the web control loads ${kb(total)} gzipped, over its budget of ${kb(BUDGET)}`);
  if (process.argv.includes('--check')) process.exit(1);
}
