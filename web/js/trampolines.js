// The placeholders of the functions in pelmorat-extra.wasm, as a small
// module made at start: each asks whether its call may wait (the user's
// input, where the engine suspends) and then either waits for the module,
// fetched meanwhile, or has it at once. Only a call that can suspend may
// reach a suspending import, so the choice is made inside WebAssembly.
//
// SIGS lists the placeholders' signatures ("ii>i": parameters > results,
// i i32, j i64, f f32, d f64); SLOTS has a character for each index of the
// core's function table: "." where no placeholder is, else its signature.

import { SIGS, SLOTS } from 'pelmorat:split';

const ALPHABET = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
const VALUE = { i: 0x7f, j: 0x7e, f: 0x7d, d: 0x7c };

function uleb(n, out) {
  do {
    let b = n & 0x7f;
    n >>>= 7;
    if (n) b |= 0x80;
    out.push(b);
  } while (n);
}

function sleb(n, out) {
  for (;;) {
    const b = n & 0x7f;
    n >>= 7;
    if ((n === 0 && !(b & 0x40)) || (n === -1 && b & 0x40)) { out.push(b); return; }
    out.push(b | 0x80);
  }
}

function name(s, out) {
  uleb(s.length, out);
  for (let i = 0; i < s.length; i++) out.push(s.charCodeAt(i));
}

function section(id, body, out) {
  out.push(id);
  uleb(body.length, out);
  for (let i = 0; i < body.length; i++) out.push(body[i]);
}

function funcType(params, results, out) {
  out.push(0x60);
  uleb(params.length, out);
  out.push(...params);
  uleb(results.length, out);
  out.push(...results);
}

// The module's bytes: imports c.c () -> i32 (may this call wait), and for
// signature s: n.s and w.s, its parameters and the function's table index
// (at once, and waiting); an export for each placeholder, named by its index.
function bytes() {
  const sigs = SIGS.split(',').map((s) => s.split('>').map((p) => [...p].map((c) => VALUE[c])));
  const count = sigs.length, slots = [];
  for (let k = 0; k < SLOTS.length; k++) if (SLOTS[k] !== '.') slots.push([k, ALPHABET.indexOf(SLOTS[k])]);
  const types = [], imports = [], funcs = [], exports = [], code = [];
  uleb(2 * count + 1, types);
  sigs.forEach(([p, r]) => { funcType(p, r, types); });
  sigs.forEach(([p, r]) => { funcType(p.concat([0x7f]), r, types); });
  funcType([], [0x7f], types);
  uleb(1 + 2 * count, imports);
  name('c', imports); name('c', imports); imports.push(0); uleb(2 * count, imports);
  ['n', 'w'].forEach((m) => {
    for (let s = 0; s < count; s++) { name(m, imports); name(String(s), imports); imports.push(0); uleb(count + s, imports); }
  });
  uleb(slots.length, funcs);
  uleb(slots.length, exports);
  uleb(slots.length, code);
  slots.forEach(([k, s], i) => {
    uleb(s, funcs);
    name(String(k), exports);
    exports.push(0);
    uleb(1 + 2 * count + i, exports);
    const [p, r] = sigs[s], body = [0, 0x10, 0, 0x04, r.length ? r[0] : 0x40];
    [1 + count + s, 1 + s].forEach((callee, branch) => {
      if (branch) body.push(0x05);
      for (let j = 0; j < p.length; j++) { body.push(0x20); uleb(j, body); }
      body.push(0x41);
      sleb(k, body);
      body.push(0x10);
      uleb(callee, body);
    });
    body.push(0x0b, 0x0b);
    uleb(body.length, code);
    for (let j = 0; j < body.length; j++) code.push(body[j]);
  });
  const out = [0, 0x61, 0x73, 0x6d, 1, 0, 0, 0];
  section(1, types, out);
  section(2, imports, out);
  section(3, funcs, out);
  section(7, exports, out);
  section(10, code, out);
  return new Uint8Array(out);
}

// The placeholders as the core imports them (a promise, made while the
// core's bytes are on their way). canWait(): whether this call may wait;
// now(index, args) and later(index, args) give the function's result at once
// or as a promise.
export function trampolines(canWait, now, later) {
  const last = (f) => (...args) => { const index = args.pop(); return f(index, args); };
  const imports = { c: { c: () => (canWait() ? 1 : 0) }, n: {}, w: {} };
  SIGS.split(',').forEach((s, i) => {
    imports.n[i] = last(now);
    imports.w[i] = new WebAssembly.Suspending(last(later));
  });
  return WebAssembly.instantiate(bytes(), imports).then((r) => r.instance.exports);
}
