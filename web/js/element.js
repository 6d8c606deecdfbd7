// The control element: each OBJECT of the snippet becomes a live control
// with its id, size and params, answering to the interface's members by
// name and raising its events on the element.

import {
  CLSID, DEFAULT_HEIGHT, DEFAULT_WIDTH, maGet, maPut, maPutRef, mtFontDisp, seActivate, seClick, seDblClick, seDeactivate,
  seKeyPress, vkBool, vkFont, vkInt32, vkText,
} from 'pelmorat:constants';
import { call, question } from './calls.js';
import { el, paramsOf } from './dom.js';
import { loadExtra } from './extra.js';
import { showWithoutBoard } from './fallback.js';
import { fit, ownSize, roomFor, watchSize } from './fit.js';
import { controlKey } from './keys.js';
import { M, cString, utf16, withUtf16, withUtf8 } from './memory.js';
import { keepNames, putEarlyMembers } from './reach.js';
import { controls } from './registry.js';
import { openingWords, speech } from './speech.js';
import { stats } from './stats.js';
import { installStyle } from './style.js';
import { wireTabs } from './taborder.js';

const CLASS_ID = CLSID.toLowerCase();
const ROOT_ROLE = '\ubc14\ub451 \uae30\ubcf4';            // 바둑 기보

// The OBJECT elements made into controls. Kept apart from the elements:
// a property read on an OBJECT goes through its plugin lookup, which lays
// out the whole page first.
const upgraded = new WeakSet();
// OBJECT -> the element made for it.
const made = new WeakMap();

// The element a new control's surface goes into, while it is made.
export let creating = null;

// The interface as the core describes it: members, and events by dispatch id.
let members = null;
const eventNames = {};

export function readMembers() {
  members = JSON.parse(cString(M._pel_members()));
  members.events.forEach((e) => { eventNames[e.id] = e.name; });
}

function hresultError(hr, message) {
  const e = new Error(message || ('HRESULT 0x' + (hr >>> 0).toString(16).toUpperCase()));
  e.number = hr;
  e.hresult = hr >>> 0;
  return e;
}

function resultText() {
  const r = M._pel_result() >> 2;
  return utf16(M.HEAP32[r + 2], M.HEAP32[r + 3]);
}

class Control {
  constructor(element, handle) {
    this.element = element;
    this.h = handle;
  }

  get(member) {
    const hr = call(M._pel_invoke, this.h, member.id, 0, 0, 0, 0, 0);
    const r = M._pel_result() >> 2, type = M.HEAP32[r], value = M.HEAP32[r + 1], str = resultText();
    if (hr < 0) throw hresultError(hr, str);
    if (type === vkBool) return value !== 0;
    if (type === vkText) return str;
    if (type === vkFont) {
      const f = JSON.parse(str);
      return { Name: f.Name, Size: f.SizeCy / 10000, Bold: f.Bold, Italic: f.Italic, Underline: f.Underline,
        Strikethrough: f.Strikethrough, Charset: f.Charset };
    }
    return value;
  }

  put(member, value) {
    const h = this.h;
    let hr;
    if (member.type === mtFontDisp) {
      const f = value || {};
      hr = withUtf16(String(f.Name || ''), (p, n) => call(M._pel_put_font, h, p, n, +f.Size || 0, f.Bold ? 1 : 0,
        f.Italic ? 1 : 0, f.Underline ? 1 : 0, f.Strikethrough ? 1 : 0, f.Charset | 0));
    } else if (typeof value === 'boolean') {
      hr = call(M._pel_invoke, h, member.id, 1, vkBool, value ? 1 : 0, 0, 0);
    } else if (typeof value === 'number') {
      hr = call(M._pel_invoke, h, member.id, 1, vkInt32, value | 0, 0, 0);
    } else {
      hr = withUtf16(value == null ? '' : String(value), (p, n) => call(M._pel_invoke, h, member.id, 1, vkText, 0, p, n));
    }
    if (hr < 0) throw hresultError(hr, resultText());
  }
}

// The element answers to the interface's members by name.
function defineMembers(element, control) {
  members.members.forEach((m) => {
    const desc = { configurable: true, enumerable: true };
    if (m.access & maGet) desc.get = () => control.get(m);
    if (m.access & (maPut | maPutRef)) desc.set = (v) => { control.put(m, v); };
    Object.defineProperty(element, m.name, desc);
  });
}

// <script for="ID" event="OnClick()"> handlers of old pages.
function scriptHandlers(element) {
  if (!element.id) return;
  const scripts = document.querySelectorAll('script[for][event]');
  for (let i = 0; i < scripts.length; i++) {
    const s = scripts[i];
    if (s.getAttribute('for') !== element.id) continue;
    const lang = (s.getAttribute('language') || s.getAttribute('type') || 'javascript').toLowerCase();
    if (!/javascript|jscript|ecmascript/.test(lang)) continue;
    const m = /^\s*([A-Za-z_]\w*)\s*(?:\(([^)]*)\))?\s*$/.exec(s.getAttribute('event'));
    if (!m) continue;
    const params = (m[2] || '').split(',').map((p) => p.trim()).filter(Boolean);
    let fn;
    try {
      fn = Function.apply(null, params.concat([s.text]));
    } catch (e) {
      continue;
    }
    element.addEventListener(m[1], (ev) => {
      fn.apply(element, params.length ? [ev.detail && ev.detail.Key] : []);
    });
  }
}

// An event of a control for the page; OnKeyPress's key may come back changed.
export function event(control, dispId, keyPtr) {
  const c = controls[control];
  if (!c) return;
  const name = eventNames[dispId];
  if (!name) return;
  const detail = keyPtr ? { Key: M.HEAP32[keyPtr >> 2] } : {};
  c.element.dispatchEvent(new CustomEvent(name, { detail }));
  // Listeners an old script added to the OBJECT before it was replaced hear
  // it too (through the prototype: no lookup on the OBJECT itself).
  EventTarget.prototype.dispatchEvent.call(c.object, new CustomEvent(name, { detail }));
  if (keyPtr) M.HEAP32[keyPtr >> 2] = detail.Key | 0;
}

export function isControlObject(node) {
  if (!node || node.nodeType !== 1 || node.tagName !== 'OBJECT') return false;
  let id = (node.getAttribute('classid') || '').toLowerCase().replace(/[\s{}]/g, '');
  if (id.indexOf('clsid:') === 0) id = id.slice(6);
  return id === CLASS_ID;
}

// A size as pages write it: pixels (a number, with "px" or not), or a CSS
// size ("100%" of the container, "30em") that the element then has as its
// own; null where there is none (the control's default then).
function sizeOf(value) {
  const v = (value || '').trim();
  if (/^\d+(\.\d*)?(px)?$/i.test(v) || !window.CSS || !CSS.supports('width', v)) {
    const n = parseInt(v, 10);
    return n > 0 && n < 10000 ? n : null;
  }
  return v;
}

// An OBJECT of the snippet becomes a live control with its id, size and params.
export function upgrade(obj) {
  if (upgraded.has(obj) || !isControlObject(obj)) return null;
  upgraded.add(obj);
  const params = paramsOf(obj), form = obj.closest('form');
  const sw = sizeOf(obj.getAttribute('width')), sh = sizeOf(obj.getAttribute('height'));
  const w = typeof sw === 'number' ? sw : DEFAULT_WIDTH, h = typeof sh === 'number' ? sh : DEFAULT_HEIGHT;
  installStyle();
  const root = el('div', 'pel-root');
  made.set(obj, root);
  if (obj.id) root.id = obj.id;
  if (obj.className) root.className += ' ' + obj.className;
  const style = obj.getAttribute('style');
  if (style) root.setAttribute('style', style);
  // The style attribute wins over the attributes, as on the OBJECT.
  if (typeof sw === 'string' && !root.style.width) root.style.width = sw;
  if (typeof sh === 'string' && !root.style.height) root.style.height = sh;
  obj.parentNode.replaceChild(root, obj);
  keepNames(obj, root, form);
  // An empty element measures nothing unless the page gave it a size of
  // its own: that size wins over the snippet's, and the surface is laid out
  // at it. Otherwise the snippet's size is scaled down to fit the width.
  const own = ownSize(root), fitting = { w, h, ownW: own.w > 0, ownH: own.h > 0, scale: 1, cw: 0, ch: 0 };
  // Measured while the element is still empty: the first fit then lays
  // out nothing, and the surface is laid out once, for the first paint.
  if (!fitting.ownW && !fitting.ownH) fitting.room = roomFor(root);
  if (!fitting.ownW) root.style.width = w + 'px';
  if (!fitting.ownH) root.style.height = h + 'px';
  const cw = own.w > 0 ? own.w : w, ch = own.h > 0 ? own.h : h;
  const stage = el('div', 'pel-stage', root);
  stage.style.width = cw + 'px';
  stage.style.height = ch + 'px';
  // The page's one tab stop for the control; Tab then walks its controls.
  root.tabIndex = 0;
  root.setAttribute('role', 'application');
  root.setAttribute('aria-roledescription', ROOT_ROLE);
  root.setAttribute('aria-keyshortcuts', 'ArrowLeft ArrowRight Home End P');
  creating = stage;
  let handle;
  try {
    handle = call(M._pel_control_new, cw, ch);
  } finally {
    creating = null;
  }
  const control = new Control(root, handle);
  control.object = obj;
  controls[handle] = control;
  control.stage = stage;
  control.fitting = fitting;
  fitting.cw = cw;
  fitting.ch = ch;
  root.pelmoratControl = control;
  speech(control);
  fit(control);
  watchSize(control);
  defineMembers(root, control);
  scriptHandlers(root);
  ['data', 'info', 'text'].forEach((n) => {
    if (!(n in params)) return;
    withUtf8(n, (np) => {
      withUtf16(params[n], (vp, vn) => { M._pel_param(np, vp, vn); });
    });
  });
  stats.created = stats.created || performance.now();
  call(M._pel_control_restore, handle);
  stats.restored = stats.restored || performance.now();
  putEarlyMembers(obj, root);
  if (M._pel_control_edits(handle)) loadExtra();
  openingWords(control);
  wireSurface(control);
  wireTabs(control);
  return root;
}

// Escape closes the help panel through its close button, as a click would.
function closeHelpOnEscape(root, ev) {
  if (ev.key !== 'Escape' || ev.defaultPrevented || question) return;
  const close = root.querySelector('[data-name="BtnCloseHelp"]');
  if (!close || !close.getClientRects().length) return;
  close.click();
  ev.preventDefault();
}

// The surface's own events (activate, deactivate, clicks, key presses) and its keys.
function wireSurface(control) {
  const root = control.element, h = control.h;
  let active = false;
  root.addEventListener('keydown', (ev) => {
    closeHelpOnEscape(root, ev);
    controlKey(control, ev);
  });
  root.addEventListener('focusin', () => {
    if (!active) { active = true; call(M._pel_surface, h, seActivate, 0); }
  });
  root.addEventListener('focusout', (ev) => {
    if (active && !root.contains(ev.relatedTarget)) { active = false; call(M._pel_surface, h, seDeactivate, 0); }
  });
  root.addEventListener('click', () => { if (!question) call(M._pel_surface, h, seClick, 0); });
  root.addEventListener('dblclick', () => { if (!question) call(M._pel_surface, h, seDblClick, 0); });
  root.addEventListener('keypress', (ev) => {
    if (ev.key.length === 1 && ev.key.charCodeAt(0) < 0x10000) call(M._pel_surface, h, seKeyPress, ev.key.charCodeAt(0));
  });
}

// Every control OBJECT in or at `rootNode`, made live once the core is ready.
export function upgradeAll(rootNode, ready) {
  const list = rootNode.getElementsByTagName ? rootNode.getElementsByTagName('object') : [];
  const found = [];
  if (isControlObject(rootNode)) found.push(rootNode);
  for (let i = 0; i < list.length; i++) if (isControlObject(list[i])) found.push(list[i]);
  if (!found.length) return;
  ready().then(() => {
    found.forEach((o) => {
      if (!o.parentNode) return;
      try {
        upgrade(o);
      } catch (e) {
        const root = made.get(o);
        showWithoutBoard(o, root && document.contains(root) ? root : o, e);
      }
    });
  }, (e) => {
    found.forEach((o) => { if (!upgraded.has(o)) showWithoutBoard(o, o, e); });
  });
}

// A control taken out of the page (and not put back at once) is freed.
function released(node) {
  if (upgraded.has(node) || node.nodeType !== 1) return;
  Object.keys(controls).forEach((h) => {
    const c = controls[h];
    if (c.element !== node && !node.contains(c.element)) return;
    setTimeout(() => {
      if (document.contains(c.element) || !controls[h]) return;
      call(M._pel_control_free, c.h);
      delete controls[h];
    }, 0);
  });
}

// The page's controls now and as they come and go.
export function watch(ready) {
  upgradeAll(document, ready);
  new MutationObserver((records) => {
    records.forEach((r) => {
      // The controls' own elements change all the time; they hold no snippet.
      if (r.target.closest && r.target.closest('.pel-root,.pel-window,.pel-overlay,.pel-list')) return;
      for (let i = 0; i < r.addedNodes.length; i++) upgradeAll(r.addedNodes[i], ready);
      for (let j = 0; j < r.removedNodes.length; j++) released(r.removedNodes[j]);
    });
  }).observe(document.documentElement, { childList: true, subtree: true });
}
