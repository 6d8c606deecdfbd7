// What buttons and menu items show comes resolved from the core (their
// action's state where they run one); here only their accessible names.

import { cfDropDown, cfNoHint } from 'pelmorat:constants';
import { partOf } from './registry.js';

export function tipOf(part) { return part.d.flags & cfNoHint ? '' : part.d.hint || ''; }

export function nameOf(part) {
  if (part.d.hint) return part.d.hint;
  // A drop-down button without a hint is named by what its menu holds.
  const menu = part.d.flags & cfDropDown ? partOf(part.d.menu) : null;
  if (!menu) return '';
  return menu.view.childrenOf(menu.h).map((it) => it.s.caption || '').filter(Boolean).join(', ');
}

// A menu item as a row of its list: the check shows where it has one.
export function menuRow(item) { return { text: item.s.caption || '', check: item.s.checked }; }
