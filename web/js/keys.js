// The keyboard: key codes and chords as the core reads them, to the forms
// and to the control itself.

import {
  kcBack, kcDelete, kcDown, kcEnd, kcEscape, kcF1, kcHome, kcInsert, kcLeft, kcNext, kcPrior, kcReturn, kcRight,
  kcSpace, kcTab, kcUp, rsReadStones, scAlt, scCtrl, scShift, ssAlt, ssCtrl, ssShift,
} from 'pelmorat:constants';
import { call, question } from './calls.js';
import { callWaits } from './extra.js';
import { M } from './memory.js';
import { readPosition } from './speech.js';

const KEYS = { Backspace: kcBack, Tab: kcTab, Enter: kcReturn, Escape: kcEscape, ' ': kcSpace, PageUp: kcPrior,
  PageDown: kcNext, End: kcEnd, Home: kcHome, ArrowLeft: kcLeft, ArrowUp: kcUp, ArrowRight: kcRight, ArrowDown: kcDown,
  Insert: kcInsert, Delete: kcDelete };

function keyCode(ev) {
  if (KEYS[ev.key]) return KEYS[ev.key];
  if (/^F([1-9]|1[0-2])$/.test(ev.key)) return kcF1 - 1 + parseInt(ev.key.slice(1), 10);
  if (/^Key[A-Z]$/.test(ev.code)) return ev.code.charCodeAt(3);
  if (/^Digit[0-9]$/.test(ev.code)) return ev.code.charCodeAt(5);
  return 0;
}

function chordOf(ev, code) {
  return code | (ev.shiftKey ? scShift : 0) | (ev.ctrlKey || ev.metaKey ? scCtrl : 0) | (ev.altKey ? scAlt : 0);
}

// The shift state of a pointer's event.
export function shiftOf(ev) {
  return (ev.shiftKey ? ssShift : 0) | (ev.ctrlKey || ev.metaKey ? ssCtrl : 0) | (ev.altKey ? ssAlt : 0);
}

// A key on the control outside its fields: the form's shortcuts where a
// modifier is held, else the core's reading keys (a step through the game,
// or P to read the stones).
export function controlKey(control, ev) {
  if (ev.defaultPrevented || ev.isComposing || question) return;
  const target = ev.target;
  if (/^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName)) return;
  // On the control itself the form's shortcuts come first, as on its parts;
  // plain keys there are the control's own.
  if (target === control.element && control.editor && (ev.ctrlKey || ev.altKey || ev.metaKey)) {
    formKey(control.editor, ev);
    if (ev.defaultPrevented) return;
  }
  const code = keyCode(ev);
  const step = code ? call(M._pel_nav_key, control.h, chordOf(ev, code)) : 0;
  if (step === rsReadStones) readPosition(control);
  if (step) ev.preventDefault();
}

// Key chords to a form: the form's shortcuts, then its focused control, then
// Enter and Escape for the default and cancel buttons. Plain typing stays
// with the element that has the focus.
export function formKey(view, ev) {
  if (ev.defaultPrevented || ev.isComposing) return;
  const code = keyCode(ev);
  if (!code) return;
  const target = ev.target, typing = /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName);
  const mods = ev.ctrlKey || ev.altKey || ev.metaKey;
  if (typing && !mods && code !== kcReturn && code !== kcEscape) return;
  if (!mods && !typing && code >= 0x30 && code <= 0x5A) return;
  if (target.tagName === 'TEXTAREA' && code === kcReturn && !mods) return;
  const before = question;
  call(M._pel_key, view.h, chordOf(ev, code));
  // A key whose call waits for the rest of the core counts as taken.
  if (M._pel_key_taken() || question !== before || callWaits()) {
    ev.preventDefault();
    ev.stopPropagation();
  }
}
