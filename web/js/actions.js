// What buttons and menu items take from the action they run: hint, name,
// picture, enabled, checked.

import { cfAutoCheck, cfDropDown, cfNoHint, cfToggle } from 'pelmorat:constants';
import { partOf } from './registry.js';

export function actionOf(part) { return partOf(part.s.act); }

export function hintOf(part) {
  if (part.d.flags & cfNoHint) return '';
  if (part.d.hint) return part.d.hint;
  const a = actionOf(part);
  return a && a.d.hint ? a.d.hint : '';
}

export function nameOf(part) {
  const a = actionOf(part);
  if (part.d.hint || (a && a.d.hint)) return part.d.hint || a.d.hint;
  // A drop-down button without a hint is named by what its menu holds.
  const menu = part.d.flags & cfDropDown ? partOf(part.d.menu) : null;
  if (!menu) return '';
  return menu.view.childrenOf(menu.h).map((it) => {
    const ia = actionOf(it);
    return ia ? ia.s.cap || ia.d.hint || '' : '';
  }).filter(Boolean).join(', ');
}

export function imageIndexOf(part) {
  if (part.d.img !== undefined) return part.d.img;
  const a = actionOf(part);
  return a && a.d.img !== undefined ? a.d.img : -1;
}

export function enabledOf(part) {
  const a = actionOf(part);
  return part.s.e !== false && (!a || a.s.en !== false);
}

export function isDown(part) {
  const a = actionOf(part);
  return !!(part.s.dn || (a && a.s.chk && (part.d.flags & cfToggle)));
}

// A menu item as a row of its list: the check shows where its action has one.
export function menuRow(item) {
  const a = actionOf(item);
  return { text: a ? a.s.cap : '', check: a && (a.d.flags & cfAutoCheck) ? !!a.s.chk : undefined };
}
