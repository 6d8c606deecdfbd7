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

// A press anywhere else closes the open list, and so does Escape.
export function listenForOutsidePress() {
  document.addEventListener('pointerdown', (ev) => {
    if (openListEl && !openListEl.contains(ev.target)) closeList();
  }, true);
  document.addEventListener('keydown', (ev) => {
    if (!openListEl || ev.key !== 'Escape') return;
    closeList();
    ev.preventDefault();
    ev.stopPropagation();
  }, true);
}

const ROW = 16;      // a row's height in CSS pixels (the stylesheet's line height)
const ALL_ROWS = 500;  // longer lists have only the rows in view as elements

// A drop-down list under `anchor`; choose(i) gets the chosen row.
export function openList(anchor, rows, selected, visibleRows, choose) {
  closeList();
  if (!rows.length) return;
  const list = el('div', 'pel-list', document.body), r = anchor.getBoundingClientRect();
  list.style.left = (r.left + window.pageXOffset) + 'px';
  list.style.top = (r.bottom + window.pageYOffset) + 'px';
  list.style.minWidth = r.width + 'px';
  list.style.maxHeight = (Math.min(rows.length, visibleRows) * ROW + 2) + 'px';
  const item = (i) => {
    const row = rows[i], e = el('div', i === selected ? 'pel-sel' : '', list);
    if (row.check !== undefined) text(el('span', 'pel-check', e), row.check ? '\u2713' : '');
    e.appendChild(document.createTextNode(row.text));
    e.addEventListener('mousedown', (ev) => { ev.preventDefault(); });
    e.addEventListener('click', () => { closeList(); choose(i); });
    return e;
  };
  openListEl = list;
  if (rows.length <= ALL_ROWS) {
    rows.forEach((row, i) => { item(i); });
    const sel = list.querySelector('.pel-sel');
    if (sel) list.scrollTop = sel.offsetTop;
    return;
  }
  // A long list (the jump list of a long game): a block of the whole
  // height, and the rows in view (and a few around them) laid over it.
  const whole = el('span', '', list), shown = [];
  whole.style.cssText = 'display:block;height:' + rows.length * ROW + 'px';
  // The widest row sets the list's width, as when every row is there.
  const widest = item(rows.length - 1);
  widest.style.cssText = 'visibility:hidden;height:0';
  const fill = () => {
    const first = Math.max(0, Math.floor(list.scrollTop / ROW) - 8);
    const last = Math.min(rows.length, first + visibleRows + 16);
    shown.forEach(remove);
    shown.length = 0;
    for (let i = first; i < last; i++) {
      const e = item(i);
      e.style.cssText = 'position:absolute;left:0;right:0;top:' + i * ROW + 'px';
      shown.push(e);
    }
  };
  list.addEventListener('scroll', fill);
  list.scrollTop = selected > 0 ? selected * ROW : 0;
  fill();
}

export function openMenu(anchor, menu) {
  const items = menu.view.childrenOf(menu.h).filter((it) => it.d.kind === 'menuitem' && it.s.visible);
  openList(anchor, items.map(menuRow), -1, 20, (i) => { call(M._pel_click, items[i].h); });
}
