// How old pages' scripts reach a control: by the names its OBJECT had
// (document.NAME, a form's NAME, window.NAME, document.all, by name), and
// through its members before it is live: what they set then is put, in
// order, once it is, and an OBJECT kept from before forwards to it.

import { MEMBERS } from 'pelmorat:constants';
import { paramsOf } from './dom.js';

const NAMES = MEMBERS.split(',');
const live = new WeakMap();     // OBJECT -> its control's element, once made
const pending = new WeakMap();  // OBJECT -> [[member, value], ...] set before

// The members on every OBJECT: those of the control's snippets keep what is
// set until the control is made; other OBJECTs take values as before.
export function catchEarlyMembers(isControl) {
  const proto = window.HTMLObjectElement && HTMLObjectElement.prototype;
  if (!proto) return;
  NAMES.forEach((name) => {
    if (name in proto) return;
    Object.defineProperty(proto, name, {
      configurable: true,
      get() {
        const root = live.get(this);
        if (root) return root[name];
        const list = pending.get(this) || [];
        for (let i = list.length - 1; i >= 0; i--) if (list[i][0] === name) return list[i][1];
        return isControl(this) ? paramsOf(this)[name.toLowerCase()] : undefined;
      },
      set(value) {
        const root = live.get(this);
        if (root) {
          root[name] = value;
        } else if (isControl(this)) {
          if (!pending.has(this)) pending.set(this, []);
          pending.get(this).push([name, value]);
        } else {
          Object.defineProperty(this, name, { value, writable: true, configurable: true, enumerable: true });
        }
      },
    });
  });
}

// The members set on `obj` before `root` was made from it, put in order:
// those set before this script ran first (they are the OBJECT's own).
export function putEarlyMembers(obj, root) {
  const early = [];
  Object.keys(obj).forEach((k) => {
    if (NAMES.indexOf(k) < 0) return;
    early.push([k, obj[k]]);
    delete obj[k];
  });
  early.push(...(pending.get(obj) || []));
  pending.delete(obj);
  live.set(obj, root);
  early.forEach((m) => {
    try {
      root[m[0]] = m[1];
    } catch (e) {
      if (window.console) console.warn('pelmorat: ' + m[0] + ': ' + e.message);
    }
  });
}

// (No test of `place` against null: document.all equals null.)
function alias(place, name, root) {
  try {
    // A name the page uses for something else stays the page's.
    if (!(name in place)) Object.defineProperty(place, name, { value: root, writable: true, configurable: true });
  } catch (e) { /* no place, or one that takes no names of its own */ }
}

// The names `obj` was reached by, now for `root` (which has its id), and
// its form (the OBJECT's, found before it was replaced).
export function keepNames(obj, root, form) {
  const name = obj.getAttribute('name'), id = obj.id;
  if (name) root.setAttribute('name', name);
  // A name alone is an id too (as old browsers took it): window.NAME and
  // document.all.NAME then find the control without a name of their own.
  if (name && !id && !document.getElementById(name)) root.id = name;
  const places = [document, document.all];
  if (form) places.push(form, form.elements);
  [name, id].forEach((n, i) => {
    if (!n || (i && n === name)) return;
    places.forEach((p) => { alias(p, n, root); });
  });
  if (name) alias(window, name, root);
}
