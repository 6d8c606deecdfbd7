// Shared by the browser tests: Debian's chromium through playwright-core,
// a small static server on the loopback address, pages with snippets, and
// the tavolin command line for what the core says natively.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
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
      const html = pages.get(url.pathname.slice(6));
      if (html !== undefined) {
        res.writeHead(200, { 'Content-Type': TYPES['.html'], 'Cache-Control': 'no-store' });
        res.end(html);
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
        page(name, html) { pages.set(name, html); return `${base}/page/${name}`; },
        close: () => new Promise((r) => server.close(r)),
      });
    });
  });
}

// A fresh profile each time; never a browser of its own.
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
