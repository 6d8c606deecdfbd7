// The browser's file picker for the core's open dialog; the core waits
// for the file and then takes its bytes and name.

import { answered, ask, mustAnswerAtOnce, resume } from './calls.js';
import { el, remove, restoreFocus } from './dom.js';
import { M, utf8Encoder } from './memory.js';

let picked = null;   // the file the picker gave

export function openFile(filterPtr, len, wakeUp) {
  if (mustAnswerAtOnce()) { wakeUp(-1); return; }
  const input = el('input');
  input.type = 'file';
  input.style.display = 'none';
  document.body.appendChild(input);
  let done = false;
  ask({ wakeUp, focus: document.activeElement });
  function finish(size) {
    if (done) return;
    done = true;
    window.removeEventListener('focus', onFocus);
    remove(input);
    const q = answered();
    resume(wakeUp, size);
    if (q) restoreFocus(q.focus);
  }
  // Browsers without the cancel event: the page gets the focus back with no file.
  function onFocus() {
    setTimeout(() => { if (!input.files || !input.files.length) finish(-1); }, 1000);
  }
  input.addEventListener('cancel', () => { finish(-1); });
  input.addEventListener('change', () => {
    const file = input.files && input.files[0];
    if (!file) { finish(-1); return; }
    file.arrayBuffer().then((buf) => {
      picked = { bytes: new Uint8Array(buf), name: file.name };
      finish(picked.bytes.length);
    }, () => { finish(-1); });
  });
  window.addEventListener('focus', onFocus);
  input.click();
}

export function takeFile(bytesPtr, namePtr, capacity) {
  if (!picked) return 0;
  M.HEAPU8.set(picked.bytes, bytesPtr);
  const name = utf8Encoder.encode(picked.name);
  let n = Math.min(name.length, capacity - 1);
  while (n > 0 && (name[n] & 0xC0) === 0x80) n--;
  M.HEAPU8.set(name.subarray(0, n), namePtr);
  M.HEAPU8[namePtr + n] = 0;
  picked = null;
  return 1;
}
