// Where the control's files are, and their bytes.

// Beside this script (read while it runs: currentScript is gone after).
const script = document.currentScript;
export const base = script && script.src ? script.src.replace(/[^/?#]*([?#].*)?$/, '') : '';

export function loadScript(src) {
  return new Promise((resolve, reject) => {
    const s = document.createElement('script');
    s.src = src;
    s.onload = resolve;
    s.onerror = reject;
    document.head.appendChild(s);
  });
}

// The engine's own decoder where there is one: a few milliseconds for the
// core, where a loop over atob takes ten times as long and a data: URL
// goes through the browser's network service.
export function base64Bytes(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const bin = atob(text), out = new Uint8Array(bin.length);
  for (let i = 0; i < bin.length; i++) out[i] = bin.charCodeAt(i);
  return out;
}
