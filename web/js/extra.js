// The rest of the core. pelmorat.wasm holds what showing and reading a game
// runs; the rest (record files, dialogs, settings) is in pelmorat-extra.wasm.
// Until the core first calls one of its functions, the module's table holds
// a placeholder for each; the extra module, once instantiated, puts the
// functions themselves there.

import { canWait, gateInput, inHost, nested, resume, whenSettled } from './calls.js';
import { base, base64Bytes } from './fetch.js';
import { M } from './memory.js';
import { stats } from './stats.js';
import { trampolines } from './trampolines.js';

let split = false;
let primary = null;   // the core's exports, which the extra module imports
let instance = null;
let loading = null;
let waiting = null;   // while a call waits for the module and runs on: what the user's input waits for first

// The core's function table (the twins of the input functions come from it too).
export let table = null;

export function setPrimary(exports) {
  primary = exports;
  Object.keys(exports).forEach((k) => { if (exports[k] instanceof WebAssembly.Table) table = exports[k]; });
}

// A call of a function that is not in yet. Where the call can wait (the
// user's input) the module is fetched and the call goes on once it has
// come, the input after it waiting meanwhile; elsewhere the module comes at
// once. A question in this first call has its default answer, as in a
// nested call. Controls that edit load the module as soon as they are made,
// so this is left to what reading a game rarely does.
const mayWait = () => !instance && canWait() && !inHost();

function now(index, args) {
  loadExtraNow();
  return nested(table.get(index), args);
}

function later(index, args) {
  let done = null;
  waiting = new Promise((r) => { done = r; });
  loadExtra();
  return new Promise((resolve, reject) => {
    const goOn = (failure) => {
      whenSettled(() => { waiting = null; done(); });
      resume(() => {
        if (failure) { reject(failure); return; }
        try {
          resolve(nested(table.get(index), args));
        } catch (e) {
          reject(e);
        }
      });
    };
    loading.then(() => { goOn(null); }, goOn);
  });
}

// Whether a call waits for the module now (what it does then comes later).
export function callWaits() { return waiting !== null; }

// fn() once the module is in (fetched now if it is not); in a frame after
// the module's own when it had to come.
export function withExtra(fn) {
  if (instance || !split) { fn(); return; }
  loadExtra();
  const again = () => { requestAnimationFrame(() => { setTimeout(() => { withExtra(fn); }, 0); }); };
  if (loading) loading.then(again, () => {});
}

// The placeholders of the split core, made ahead (JSPI only: the Asyncify build is whole).
export function makePlaceholders() { return trampolines(mayWait, now, later); }

// `made`: what makePlaceholders() made.
export function placeholders(module, made) {
  const names = WebAssembly.Module.imports(module).filter((item) => item.module === 'p').map((item) => item.name);
  // The Asyncify build is whole: it has no placeholders and takes no extra module.
  split = names.length > 0;
  if (!split) return {};
  const out = {};
  names.forEach((n) => { out[n] = made[n] || ((...args) => now(+n, args)); });
  return out;
}

// The module brings the pictures only the editor shows too (a custom
// section), for the core's place of them.
function loaded(inst, module) {
  if (instance) return;
  instance = inst;
  stats.extra = performance.now();
  const pictures = WebAssembly.Module.customSections(module, 'pelmorat-pictures')[0];
  if (!pictures) return;
  const size = M._malloc(4);
  try {
    const at = M._pel_apart_pictures(size);
    M.HEAPU8.set(new Uint8Array(pictures, 0, Math.min(pictures.byteLength, M.HEAP32[size >> 2])), at);
  } finally { M._free(size); }
}

function loadedAsync(result) { loaded(result.instance, result.module); }

// Pages opened from disk have the module's bytes beside the core's.
export function loadExtra() {
  if (!split) return;
  gateInput(() => waiting || (loading && !instance ? loading : null));
  if (!loading) {
    const imports = { m: primary };
    loading = typeof window.PelmoratWasmExtra === 'string'
      ? WebAssembly.instantiate(base64Bytes(window.PelmoratWasmExtra), imports).then(loadedAsync)
      : fetch(base + 'pelmorat-extra.wasm').then((r) => {
        if (!r.ok) throw new Error('pelmorat-extra.wasm: ' + r.status);
        return /^application\/wasm/.test(r.headers.get('Content-Type') || '')
          ? WebAssembly.instantiateStreaming(r, imports)
          : r.arrayBuffer().then((b) => WebAssembly.instantiate(b, imports));
      }).then(loadedAsync);
    // Failed, the module is asked for again where it is needed.
    loading.catch((e) => {
      loading = null;
      if (window.console) console.error('pelmorat: ' + e);
    });
  }
}

// The module at once, for a call that cannot wait: from the text beside the
// core, else by a synchronous request (the user's input never needs it).
function loadExtraNow() {
  if (instance) return;
  let bytes;
  if (typeof window.PelmoratWasmExtra === 'string') {
    bytes = base64Bytes(window.PelmoratWasmExtra);
  } else {
    const xhr = new XMLHttpRequest();
    xhr.open('GET', base + 'pelmorat-extra.wasm', false);
    xhr.overrideMimeType('text/plain; charset=x-user-defined');
    xhr.send();
    if (xhr.status !== 200) throw new Error('pelmorat-extra.wasm: ' + xhr.status);
    const text = xhr.responseText;
    bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xFF;
  }
  const module = new WebAssembly.Module(bytes);
  loaded(new WebAssembly.Instance(module, { m: primary }), module);
}
