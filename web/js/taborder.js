// Tab, Enter and Space inside a control: the control itself is the first
// stop (its keys step through the game), then every control of its forms in
// the forms' tab order. Inside, nothing is in the page's own tab sequence, so the page's
// Tab enters and leaves the control as one element and this walks within.

import { cfReadOnly, roleEmbedded } from 'pelmorat:constants';
import { forms } from './registry.js';
import { tabSequence } from './tabsequence.js';

const FIELDS = /^(edit|memo|combo|combolist|spin|button|bitbtn|speed|tool|board)$/;

function shown(e) {
  return !e.disabled && e.getClientRects().length > 0 && getComputedStyle(e).visibility === 'visible';
}

function visit(view, h, out) {
  tabSequence(view.childrenOf(h)).forEach((p) => {
    const kind = p.d.kind;
    if (kind === 'pages' && p.tabs) out.push(...p.tabs.children);
    else if (kind === 'radio') p.radios.forEach((label) => { if (label.firstChild.checked) out.push(label.firstChild); });
    else if (FIELDS.test(kind) && p.e && !(p.d.flags & cfReadOnly)) out.push(p.input || p.e);
    visit(view, p.h, out);
  });
}

// The control's stops that can take the focus now, in order.
export function stopsOf(control) {
  const out = [control.element], surface = forms[control.h];
  if (surface) visit(surface, surface.form.h, out);
  Object.keys(forms).forEach((k) => {
    const v = forms[k];
    if (v.role === roleEmbedded && v.parentForm === control.h) visit(v, v.form.h, out);
  });
  return out.filter((e, i) => i === 0 || shown(e));
}

// Tab pressed on the page, and which way: a Shift+Tab that enters the
// control from after it goes to its last stop.
let backwards = false;
document.addEventListener('keydown', (ev) => { backwards = ev.key === 'Tab' && ev.shiftKey; }, true);
document.addEventListener('pointerdown', () => { backwards = false; }, true);

export function wireTabs(control) {
  const root = control.element;
  // Before the forms' own keys, which would take Tab while the rest of the
  // core is on its way.
  root.addEventListener('keydown', (ev) => {
    // Enter and Space press the button that has the focus, as a click; the
    // forms' keys (a default button) are for the focus elsewhere.
    if ((ev.key === 'Enter' || ev.key === ' ') && ev.target.tagName === 'BUTTON' && ev.target !== root &&
        !(ev.ctrlKey || ev.altKey || ev.metaKey || ev.shiftKey)) {
      ev.stopPropagation();
      return;
    }
    if (ev.key !== 'Tab' || ev.defaultPrevented || ev.ctrlKey || ev.altKey || ev.metaKey) return;
    const stops = stopsOf(control);
    let at = stops.indexOf(document.activeElement);
    if (at < 0) at = 0;
    const to = at + (ev.shiftKey ? -1 : 1);
    // Past the ends the page's own Tab goes on (nothing inside is in its
    // sequence), and the forms' keys never hold it back.
    if (to < 0 || to >= stops.length) {
      ev.stopPropagation();
      return;
    }
    const e = stops[to];
    e.focus();
    // As the browser's own Tab does, a text field comes with its text chosen.
    if (e.tagName === 'INPUT' && e.type === 'text') e.select();
    ev.preventDefault();
  }, true);
  root.addEventListener('focus', (ev) => {
    if (!backwards || !ev.relatedTarget || root.contains(ev.relatedTarget)) return;
    if (!(root.compareDocumentPosition(ev.relatedTarget) & Node.DOCUMENT_POSITION_FOLLOWING)) return;
    backwards = false;
    const stops = stopsOf(control);
    if (stops.length > 1) stops[stops.length - 1].focus();
  });
}
