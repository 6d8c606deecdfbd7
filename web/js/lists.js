// Drop-down lists (of combo boxes) and the menus of drop-down buttons.

import { menuRow } from './actions.js';
import { call } from './calls.js';
import { el, remove, text } from './dom.js';
import { M } from './memory.js';

let openListEl = null;

function closeList() {
  remove(openListEl);
  openListEl = null;
}

// A press anywhere else closes the open list.
export function listenForOutsidePress() {
  document.addEventListener('pointerdown', (ev) => {
    if (openListEl && !openListEl.contains(ev.target)) closeList();
  }, true);
}

// A drop-down list under `anchor`; choose(i) gets the chosen row.
export function openList(anchor, rows, selected, visibleRows, choose) {
  closeList();
  if (!rows.length) return;
  const list = el('div', 'pel-list', document.body), r = anchor.getBoundingClientRect();
  list.style.left = (r.left + window.pageXOffset) + 'px';
  list.style.top = (r.bottom + window.pageYOffset) + 'px';
  list.style.minWidth = r.width + 'px';
  list.style.maxHeight = (Math.min(rows.length, visibleRows) * 16 + 2) + 'px';
  rows.forEach((row, i) => {
    const item = el('div', i === selected ? 'pel-sel' : '', list);
    if (row.check !== undefined) text(el('span', 'pel-check', item), row.check ? '\u2713' : '');
    item.appendChild(document.createTextNode(row.text));
    item.addEventListener('mousedown', (ev) => { ev.preventDefault(); });
    item.addEventListener('click', () => { closeList(); choose(i); });
  });
  openListEl = list;
  const sel = list.querySelector('.pel-sel');
  if (sel) list.scrollTop = sel.offsetTop;
}

export function openMenu(anchor, menu) {
  const items = menu.view.childrenOf(menu.h).filter((it) => it.d.kind === 'menuitem');
  openList(anchor, items.map(menuRow), -1, 20, (i) => { call(M._pel_click, items[i].h); });
}
