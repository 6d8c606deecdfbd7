// Shared by the browser tests: Debian's chromium through playwright-core,
// a small static server on the loopback address, pages with snippets, and
// the tavolin command line for what the core says natively.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const WEB = process.env.PELMORAT_WEB_DIR || path.join(ROOT, 'build/web');
export const TAVOLIN = process.env.PELMORAT_TAVOLIN || path.join(ROOT, 'build/release/tavolin');

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.png': 'image/png', '.sgf': 'application/octet-stream' };

// /web/* from the web build, /repo/* from the source tree, /page/NAME the pages a test made.
export function startServer() {
  const pages = new Map();
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file = null;
    if (url.pathname.startsWith('/page/')) {
      const made = pages.get(url.pathname.slice(6));
      if (made !== undefined) {
        res.writeHead(200, { 'Content-Type': TYPES['.html'], 'Cache-Control': 'no-store', ...made.headers });
        res.end(made.body);
        return;
      }
    } else if (url.pathname.startsWith('/web/')) {
      file = path.join(WEB, path.basename(url.pathname));
    } else if (url.pathname.startsWith('/repo/')) {
      file = path.join(ROOT, path.normalize(decodeURIComponent(url.pathname.slice(6))).replace(/^(\.\.[/\\])+/, ''));
    }
    if (file && fs.existsSync(file) && fs.statSync(file).isFile()) {
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      fs.createReadStream(file).pipe(res);
      return;
    }
    res.writeHead(404);
    res.end();
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const base = `http://127.0.0.1:${server.address().port}`;
      resolve({
        base,
        // html: text (sent as UTF-8) or bytes; headers replace or add to the usual ones.
        page(name, html, headers = {}) { pages.set(name, { body: html, headers }); return `${base}/page/${name}`; },
        close: () => new Promise((r) => server.close(r)),
      });
    });
  });
}

// A fresh profile each time; never a browser of its own.
// A server and a browser for one suite, started before its tests and closed after.
export function servedBrowser() {
  const env = { server: null, browser: null };
  before(async () => {
    env.server = await startServer();
    env.browser = await launch();
  });
  after(async () => {
    await env.browser?.close();
    await env.server?.close();
  });
  return env;
}

export async function launch(options = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmorat-chromium-'));
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
    deviceScaleFactor: options.dpr || 1,
    viewport: options.viewport || { width: 1000, height: 800 },
    hasTouch: !!options.hasTouch,
    isMobile: !!options.isMobile,
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}

export function pageHtml(body, head = '') {
  return `<!DOCTYPE html><html lang="ko"><head><meta charset="utf-8"><script src="/web/pelmorat.js"></script>${head}</head><body>${body}</body></html>`;
}

// Waits until every control of the page has painted its board.
export async function opened(page, count = 1) {
  await page.waitForFunction((n) => window.PelmoratWeb && document.querySelectorAll('.pel-root').length >= n &&
    window.PelmoratWeb.boardInfo().filter((b) => b.paints > 0).length >= n, count);
}

// Text in EUC-KR (code page 949, as the browser decodes it), for pages in
// that charset: characters outside it become numeric references.
let eucKrTable = null;
export function eucKr(text) {
  if (!eucKrTable) {
    eucKrTable = new Map();
    const decoder = new TextDecoder('euc-kr', { fatal: true });
    for (let lead = 0x81; lead <= 0xFE; lead++) {
      for (let trail = 0x41; trail <= 0xFE; trail++) {
        try {
          const c = decoder.decode(Uint8Array.of(lead, trail));
          if (c.length === 1 && !eucKrTable.has(c)) eucKrTable.set(c, [lead, trail]);
        } catch { /* no character there */ }
      }
    }
  }
  const out = [];
  for (const c of text) {
    if (c.codePointAt(0) < 0x80) out.push(c.codePointAt(0));
    else if (eucKrTable.has(c)) out.push(...eucKrTable.get(c));
    else out.push(...Buffer.from(`&#${c.codePointAt(0)};`, 'ascii'));
  }
  return Buffer.from(out);
}

export function tavolin(...args) {
  return execFileSync(TAVOLIN, args, { encoding: 'utf8', maxBuffer: 16 << 20 });
}

// The state of the board of `selector`'s control: move numbers, paints, text cells.
export function board(page, selector = '.pel-root') {
  return page.evaluate((s) => window.PelmoratWeb.boardInfo(document.querySelector(s))[0], selector);
}

// Centre of point (x, y) of a control's main board, in page pixels.
export async function pointAt(page, x, y, selector = '.pel-root') {
  const info = await board(page, selector);
  const canvas = page.locator(`${selector} [data-name="Table"]`).first();
  const box = await canvas.boundingBox();
  const ratio = info.width / box.width;
  const [l, t] = info.p11;
  return {
    x: box.x + (l + (x - 1) * info.cell + info.cell / 2) / ratio,
    y: box.y + (t + (y - 1) * info.cell + info.cell / 2) / ratio,
  };
}

export function part(page, name, scope = '.pel-root') {
  return page.locator(`${scope} [data-name="${name}"]`).first();
}
