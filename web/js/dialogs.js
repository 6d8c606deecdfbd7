// Modal forms: a dialog over a layer that keeps the rest of the page from
// input, while the core waits (its stack set aside) until the form closes.

import { answered, ask, mustAnswerAtOnce, question, resume } from './calls.js';
import { el, remove, restoreFocus } from './dom.js';
import { forms, partOf } from './registry.js';
import { centre, dragBy, frame } from './windows.js';

export function openDialog(view) {
  const overlay = el('div', 'pel-overlay');
  const f = frame(view, 'pel-dialog');
  view.overlay = overlay;
  view.build(f.client);
  overlay.appendChild(f.box);
  dragBy(f.bar, f.box);
  keepFocus(f.box);
}

// Tab and Shift+Tab go round the dialog's own controls: a modal dialog keeps the focus.
function keepFocus(box) {
  box.addEventListener('keydown', (ev) => {
    if (ev.key !== 'Tab' || ev.defaultPrevented) return;
    const stops = [...box.querySelectorAll('button,input,select,textarea,[tabindex]')].filter((e) =>
      e.tabIndex >= 0 && !e.disabled && e.getClientRects().length && (e.type !== 'radio' || e.checked));
    if (!stops.length) return;
    const at = stops.indexOf(document.activeElement), last = stops.length - 1;
    if (ev.shiftKey ? at <= 0 : at === last || at < 0) {
      stops[ev.shiftKey ? last : 0].focus();
      ev.preventDefault();
    }
  });
}

export function modal(handle, wakeUp) {
  const view = forms[handle];
  if (!view || mustAnswerAtOnce()) { wakeUp(0); return; }
  ask({ view, wakeUp, focus: document.activeElement });
  document.body.appendChild(view.overlay);
  centre(view.frame);
  const active = partOf(view.form.s.activeControl) || view.parts.filter((p) =>
    p.e && p.e.tabIndex >= 0 && /INPUT|BUTTON|SELECT|TEXTAREA/.test(p.e.tagName || (p.input && 'INPUT')))[0];
  const target = active && (active.input ||
    (active.radios && active.radios[active.s.itemIndex] && active.radios[active.s.itemIndex].firstChild) || active.e);
  if (target && target.focus) target.focus();
}

// The form closed (or went): the core takes up its stack with the form's result.
export function finishModal(view) {
  if (!question || question.view !== view) return;
  const q = answered();
  remove(view.overlay);
  // Not inside the call that closed the form: the core takes up its stack after it.
  queueMicrotask(() => {
    resume(q.wakeUp, view.form.s.modalResult | 0);
    restoreFocus(q.focus);
  });
}
