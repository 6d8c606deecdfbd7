// The core's module once it is loaded, and texts in and out of its memory.

export let M = null;

export function setCore(core) { M = core; }

const utf8Decoder = new TextDecoder('utf-8');
export const utf8Encoder = new TextEncoder();

export function utf8(ptr, len) { return utf8Decoder.decode(M.HEAPU8.subarray(ptr, ptr + len)); }

export function cString(ptr) {
  let end = ptr;
  while (M.HEAPU8[end]) end++;
  return utf8(ptr, end - ptr);
}

// fn(ptr, len) with the text as UTF-8 in the core's memory (and a zero after it).
export function withUtf8(text, fn) {
  const bytes = utf8Encoder.encode(text);
  const p = M._malloc(bytes.length + 1);
  M.HEAPU8.set(bytes, p);
  M.HEAPU8[p + bytes.length] = 0;
  try { return fn(p, bytes.length); } finally { M._free(p); }
}

export function withUtf16(text, fn) {
  const p = M._malloc(text.length * 2 + 2), heap = M.HEAPU16, at = p >> 1;
  for (let i = 0; i < text.length; i++) heap[at + i] = text.charCodeAt(i);
  try { return fn(p, text.length); } finally { M._free(p); }
}

export function utf16(ptr, len) {
  const heap = M.HEAPU16, at = ptr >> 1;
  let out = '';
  for (let i = 0; i < len; i += 4096) out += String.fromCharCode.apply(null, heap.subarray(at + i, at + Math.min(len, i + 4096)));
  return out;
}

// Bytes copied into the core's memory for fn(ptr), freed after it.
export function withBytes(bytes, fn) {
  const p = M._malloc(bytes.length);
  M.HEAPU8.set(bytes, p);
  try { return fn(p); } finally { M._free(p); }
}
