// Loading the core: its module compiled as soon as the script runs, the
// page's share of its start (the ornament's pixels, the code page, the
// split core's placeholders) done meanwhile, then the module instantiated
// with the page's host.

import PelmoratCore from 'pelmorat:core';
import BLANK_JPEG from 'pelmorat:blank';
import { kCp949LeadFirst, kCp949LeadLast, kCp949Pairs, kCp949TrailFirst, kCp949TrailLast } from 'pelmorat:constants';
import { hosted, setTwins } from './calls.js';
import { makePlaceholders, placeholders, setPrimary, table } from './extra.js';
import { base, base64Bytes, loadScript } from './fetch.js';
import { M, setCore, utf8Encoder, withBytes } from './memory.js';
import { stats } from './stats.js';

// Suspending imports and promising exports (JSPI) let a question wait
// without Asyncify; engines without them load the Asyncify build.
export const WASM = typeof WebAssembly === 'object';
export const JSPI = WASM && typeof WebAssembly.Suspending === 'function' && typeof WebAssembly.promising === 'function';

// The core's functions the user's input enters through, in the order of pel_input_functions.
const INPUT_EXPORTS = ['pel_text', 'pel_select', 'pel_click', 'pel_focus', 'pel_touch', 'pel_mouse',
  'pel_key', 'pel_close', 'pel_surface', 'pel_timer'];

let preload = null;
let loading = null;

// Served pages fetch pelmorat.wasm (compiled as it arrives); pages opened
// from disk, where a browser fetches nothing, take pelmorat-wasm.js (or
// have it inline). The answer is a response to stream or the bytes.
function loadWasm() {
  const fromText = (text) => Promise.resolve(base64Bytes(text));
  // A string, not an element of that id that the page's own markup made.
  if (typeof window.PelmoratWasm === 'string') return fromText(window.PelmoratWasm);
  const fromScript = () => loadScript(base + 'pelmorat-wasm.js').then(() => fromText(window.PelmoratWasm));
  if (location.protocol === 'file:') return fromScript();
  return fetch(base + 'pelmorat.wasm').then((r) => {
    if (!r.ok) throw new Error('pelmorat.wasm: ' + r.status);
    return /^application\/wasm/.test(r.headers.get('Content-Type') || '') ? r : r.arrayBuffer();
  }).catch(fromScript);
}

// Engines without JSPI: the Asyncify build (its loader and its bytes in
// one script, or in the page's text block of that name). Only a script
// element is taken as that block: any other element of that id, which
// markup a page lets in could make, is no code.
function loadAsyncBuild() {
  const inline = document.getElementById('pelmorat-async');
  const src = inline && inline.tagName === 'SCRIPT' && inline.type === 'text/plain'
    ? URL.createObjectURL(new Blob([inline.textContent], { type: 'text/javascript' }))
    : base + 'pelmorat-async.js';
  const loaded = window.PelmoratAsync && typeof window.PelmoratAsync.core === 'function';
  return (loaded ? Promise.resolve() : loadScript(src)).then(() =>
    ({ factory: window.PelmoratAsync.core, module: WebAssembly.compile(base64Bytes(window.PelmoratAsync.wasm)) }));
}

// The core is compiled as soon as the script runs (as its bytes arrive,
// for a served page), before the page's controls are found.
function compile(source) {
  return source.then((src) => {
    stats.wasmBytes = performance.now();
    return src instanceof Response ? WebAssembly.compileStreaming(src) : WebAssembly.compile(src);
  });
}

export function start() {
  if (preload) return preload;
  // The split core's placeholders are made meanwhile (engines without JSPI take the whole core).
  const build = JSPI ? { factory: PelmoratCore, module: compile(loadWasm()), placeholders: makePlaceholders() } : null;
  // The code page decoded in a task of its own, once the core's compilation is under way.
  const codePage = new Promise((resolve) => {
    setTimeout(() => {
      // Without the decoder the control still works; only code page 949 text stays undecoded.
      try { resolve(codePageText()); } catch (e) { resolve(null); }
    }, 0);
  });
  preload = { build, blank: decodeBlank(), codePage };
  return preload;
}

// The imports that wait (marked by the module) become suspending ones.
function suspendingImports(imports) {
  Object.keys(imports).forEach((m) => {
    Object.keys(imports[m]).forEach((n) => {
      const f = imports[m][n];
      if (typeof f === 'function' && f.waits) imports[m][n] = new WebAssembly.Suspending(f);
    });
  });
}

// The input functions get their promising twins, found through the
// module's function table; the page calls these functions directly, so
// each keeps one identity.
function makeTwins() {
  const out = M._malloc(4 * INPUT_EXPORTS.length), twins = new Map();
  M._pel_input_functions(out);
  INPUT_EXPORTS.forEach((name, i) => {
    const f = table.get(M.HEAP32[(out >> 2) + i]);
    M['_' + name] = f;
    twins.set(f, WebAssembly.promising(f));
  });
  M._free(out);
  setTwins(twins);
}

// The browser's decoder knows code page 949 as "euc-kr": it decodes every
// lead and trail pair in order while the core is still on its way, and the
// core reads its table of double-byte characters out of the text (given as
// UTF-8: the page's loops are slow before the engine has warmed to them).
function codePageText() {
  const bytes = new Uint8Array(kCp949Pairs * 2);
  let k = 0;
  for (let lead = kCp949LeadFirst; lead <= kCp949LeadLast; lead++) {
    for (let trail = kCp949TrailFirst; trail <= kCp949TrailLast; trail++) {
      bytes[k++] = lead;
      bytes[k++] = trail;
    }
  }
  return utf8Encoder.encode(new TextDecoder('euc-kr').decode(bytes));
}

function fillCodePage(text) {
  if (text) withBytes(text, (p) => M._pel_cp949_decoded(p, text.length));
}

// The ornament around the board: the browser's JPEG decoder gives its
// pixels while the core loads.
function decodeBlank() {
  const jpeg = base64Bytes(BLANK_JPEG);
  return createImageBitmap(new Blob([jpeg], { type: 'image/jpeg' }),
    { colorSpaceConversion: 'none', premultiplyAlpha: 'none' }).then((bitmap) => {
    const c = document.createElement('canvas');
    c.width = bitmap.width;
    c.height = bitmap.height;
    const ctx = c.getContext('2d', { willReadFrequently: true });
    ctx.drawImage(bitmap, 0, 0);
    return { jpeg, rgba: ctx.getImageData(0, 0, c.width, c.height).data, width: c.width, height: c.height };
  }).catch(() => null);
}

function setBlank(blank) {
  if (!blank) return;
  withBytes(blank.jpeg, (p) => withBytes(blank.rgba, (q) => M._pel_set_blank(p, blank.jpeg.length, q, blank.width,
    blank.height)));
}

// The core, loaded once with the page's host (what its imports call).
export function loadCore(host) {
  if (loading) return loading;
  if (!WASM) {
    loading = Promise.reject(new Error('no WebAssembly'));
    return loading;
  }
  const first = start();
  const build = first.build ? Promise.resolve(first.build) : loadAsyncBuild();
  let failed = null;
  const failure = new Promise((resolve, reject) => { failed = reject; });
  loading = build.then((b) => Promise.race([failure, b.factory({
    host: hosted(host),
    print() {},
    printErr(t) { if (window.console) console.warn('pelmorat: ' + t); },
    instantiateWasm(imports, done) {
      Promise.all([b.module, b.placeholders]).then(([module, made]) => {
        imports.p = placeholders(module, made);
        if (JSPI) suspendingImports(imports);
        return WebAssembly.instantiate(module, imports).then((instance) => {
          setPrimary(instance.exports);
          done(instance, module);
        });
      }).catch(failed);
      return {};
    },
  })])).then((core) => {
    setCore(core);
    if (JSPI) makeTwins();
    stats.instantiated = performance.now();
    return Promise.all([first.blank, first.codePage]);
  }).then((b) => {
    setBlank(b[0]);
    fillCodePage(b[1]);
    stats.codePage = performance.now();
  });
  return loading;
}
