// One component of a form: its description, its state and its element,
// built once by its kind and updated from each state the core sends.

import { cfDropDown, cfFlat, cfHotTrack, cfLowered, cfReadOnly, roleEmbedded } from 'pelmorat:constants';
import { nameOf, tipOf } from './actions.js';
import { resizeCanvas, wireBoard } from './board.js';
import { call } from './calls.js';
import { el, text, whenShown } from './dom.js';
import { withExtra } from './extra.js';
import { applyFont, cssColor } from './faces.js';
import { openList, openMenu } from './lists.js';
import { M, withUtf8 } from './memory.js';
import { picture } from './pictures.js';
import { partOf } from './registry.js';
import { BOARD_NAME } from './speech.js';

const LIST_NAME = '\ubaa9\ub85d';                           // 목록

function textInput(cls, parent) {
  const input = el('input', cls, parent);
  input.type = 'text';
  input.spellcheck = false;
  input.autocomplete = 'off';
  return input;
}

function buildButton(p, extra) {
  const e = el('button', 'pel-p pel-btn' + extra);
  e.type = 'button';
  // The picture comes with the first state: a tool button shows its action's.
  p.picture = el('span', '', e);
  p.picture.style.display = 'contents';
  p.caption = el('span', '', e);
  if (p.d.flags & cfDropDown) text(el('span', 'pel-arrow', e), '\u25bc');
  e.addEventListener('click', (ev) => {
    if (p.d.flags & cfDropDown) {
      const menu = p.view.byHandle(p.d.menu);
      if (menu) openMenu(e, menu);
      return;
    }
    call(M._pel_click, p.h);
    ev.preventDefault();
  });
  return e;
}

function coloured(p, cls) {
  const e = el('div', cls);
  const c = cssColor(p.d.color);
  if (c) e.style.background = c;
  return e;
}

const BUILD = {
  form: (p) => coloured(p, 'pel-p pel-form'),
  panel(p) {
    const e = el('div', 'pel-p pel-panel' + (p.d.flags & cfLowered ? ' pel-lowered' : ''));
    p.caption = el('span', 'pel-caption', e);
    return e;
  },
  label: () => el('span', 'pel-p pel-label'),
  group(p) {
    const e = el('div', 'pel-p pel-group');
    el('div', 'pel-frame', e);
    p.caption = el('span', 'pel-legend', e);
    return e;
  },
  edit(p) {
    const e = textInput('pel-p pel-edit');
    if (p.d.flags & cfReadOnly) e.tabIndex = -1;
    e.addEventListener('input', () => { p.send(M._pel_text, e.value); });
    return e;
  },
  memo(p) {
    const e = el('textarea', 'pel-p pel-memo');
    e.spellcheck = false;
    e.addEventListener('input', () => { p.send(M._pel_text, e.value); });
    return e;
  },
  combo(p) {
    const e = el('div', 'pel-p pel-combo');
    const input = textInput('', e);
    const button = el('button', '', e);
    button.type = 'button';
    button.tabIndex = -1;
    button.setAttribute('aria-label', LIST_NAME);
    text(button, '\u25bc');
    input.addEventListener('input', () => { p.send(M._pel_text, input.value); });
    button.addEventListener('mousedown', (ev) => { ev.preventDefault(); });
    button.addEventListener('click', () => {
      openList(e, (p.s.items || []).map((t) => ({ text: t })), p.s.itemIndex, p.d.rows || 8,
        (i) => { input.focus(); call(M._pel_select, p.h, i); });
    });
    p.input = input;
    return e;
  },
  combolist(p) {
    const e = el('select', 'pel-p pel-combolist');
    e.addEventListener('change', () => { call(M._pel_select, p.h, e.selectedIndex - 1); });
    return e;
  },
  button: (p) => buildButton(p, ''),
  bitbtn: (p) => buildButton(p, ''),
  speed: (p) => buildButton(p, p.d.flags & cfFlat ? ' pel-flat' : ''),
  tool: (p) => buildButton(p, ' pel-flat'),
  separator: () => el('div', 'pel-p pel-sep'),
  coolbar: (p) => coloured(p, 'pel-p pel-coolbar'),
  toolbar: () => el('div', 'pel-p pel-toolbar'),
  pages(p) {
    const e = el('div', 'pel-p pel-pages');
    el('div', 'pel-frame', e);
    p.tabs = el('div', 'pel-tabs' + (p.d.flags & cfHotTrack ? ' pel-hot' : ''), e);
    return e;
  },
  // A scrolling sheet would be a tab stop of its own in some browsers.
  tab() { const e = el('div', 'pel-p pel-sheet'); e.tabIndex = -1; return e; },
  image(p) {
    const e = el('div', 'pel-p pel-image');
    // Decoded when first shown: the help picture is large and comes with
    // the rest of the core, which is fetched then if it is not in.
    if (p.d.pic) {
      whenShown(e, () => {
        withExtra(() => {
          const c = picture(0, p.d.pic);
          if (c) e.appendChild(c);
        });
      });
    }
    return e;
  },
  spin(p) {
    const e = el('div', 'pel-p pel-spin');
    const input = el('input', '', e);
    input.type = 'text';
    input.inputMode = 'numeric';
    input.addEventListener('change', () => { p.send(M._pel_text, input.value); });
    [1, -1].forEach((delta) => {
      const b = el('button', '', e);
      b.type = 'button';
      b.tabIndex = -1;
      text(b, delta > 0 ? '\u25b2' : '\u25bc');
      b.addEventListener('click', () => { call(M._pel_select, p.h, (p.s.value | 0) + delta); });
    });
    p.input = input;
    return e;
  },
  radio(p) {
    const e = el('div', 'pel-p pel-group pel-radio');
    el('div', 'pel-frame', e);
    p.caption = el('span', 'pel-legend', e);
    p.radios = [];
    p.radioName = 'pel-radio-' + p.h;
    return e;
  },
  board(p) {
    const e = el('canvas', 'pel-p pel-board');
    e.tabIndex = 0;
    e.setAttribute('role', 'img');
    e.setAttribute('aria-label', BOARD_NAME);
    p.ctx = e.getContext('2d', { alpha: false });
    wireBoard(p, e);
    return e;
  },
};

export class Part {
  constructor(view, d) {
    this.view = view;
    this.d = d;
    this.h = d.hd;
    this.s = {};
    this.e = null;       // the positioned element
    this.inner = null;   // where children go
  }

  send(fn, value) {
    const h = this.h;
    withUtf8(value, (ptr, len) => { call(fn, h, ptr, len); });
  }

  build() {
    const b = BUILD[this.d.kind];
    if (!b) return undefined;
    const e = b(this);
    this.e = e;
    this.inner = e;
    // Inside the control nothing is a tab stop of its own: the control is one.
    if (this.view.inControl()) {
      if (e.tabIndex >= 0) e.tabIndex = -1;
      const inner = e.querySelectorAll('button,input,textarea,select');
      for (let i = 0; i < inner.length; i++) inner[i].tabIndex = -1;
    }
    e.setAttribute('data-name', this.d.name);
    applyFont(e, this.d.font);
    if (this.d.color !== undefined && this.d.kind !== 'form' && this.d.kind !== 'coolbar') {
      const c = cssColor(this.d.color);
      if (c && this.d.kind !== 'board') e.style.background = c;
    }
    e.addEventListener('focusin', (ev) => {
      if (ev.target === e || (this.input && ev.target === this.input)) call(M._pel_focus, this.h);
    });
    return e;
  }

  update(s) {
    const old = this.s;
    // Item lists come as what changed: how many of the items held stay
    // (itemsKept) and the items after them. The list is kept in place, so a
    // move added to a long jump list costs one item.
    if (s.itemsKept !== undefined) {
      const items = old.items || [], added = s.items;
      s.kept = Math.min(s.itemsKept, items.length);
      s.changed = s.kept < items.length || added.length > 0;
      items.length = s.kept;
      for (const item of added) items.push(item);
      s.added = added;
      s.items = items;
      delete s.itemsKept;  // merged: the same state shown again changes nothing
    }
    this.s = s;
    const e = this.e;
    if (!e) return;
    const kind = this.d.kind;
    if (s.left !== old.left || s.top !== old.top || s.width !== old.width || s.height !== old.height) {
      if (kind !== 'form' || this.view.role === roleEmbedded) {
        e.style.left = s.left + 'px';
        e.style.top = s.top + 'px';
      }
      e.style.width = s.width + 'px';
      e.style.height = s.height + 'px';
      if (kind === 'board') resizeCanvas(this);
    }
    if (s.visible !== old.visible) e.style.display = s.visible ? '' : 'none';
    if ('disabled' in e) e.disabled = !s.enabled;
    if (this.input) this.input.disabled = !s.enabled;
    const tip = tipOf(this);
    if (tip) e.title = tip;
    // A button of pictures is named by its hint, also where no bubble shows it.
    const name = nameOf(this);
    if (name && /^(BUTTON|INPUT|TEXTAREA|SELECT)$/.test(e.tagName)) e.setAttribute('aria-label', name);
    if (name && this.input) this.input.setAttribute('aria-label', name);
    if (kind === 'label') text(e, s.caption);
    if (this.caption && s.caption !== undefined && s.caption !== old.caption) text(this.caption, s.caption);
    if (kind === 'edit' || kind === 'memo') {
      // A memo's lines come joined by CR LF; a text area holds LF alone.
      const t = kind === 'memo' ? s.text.replace(/\r\n/g, '\n') : s.text;
      if (e.value !== t) e.value = t;
      e.readOnly = !!s.readOnly;
      if (s.maxLength > 0) e.maxLength = s.maxLength;
    } else if (kind === 'combo') {
      if (this.input.value !== s.text) this.input.value = s.text;
    } else if (kind === 'combolist') {
      this.fillSelect(s);
    } else if (kind === 'spin') {
      if (this.input.value !== String(s.value)) this.input.value = String(s.value);
    } else if (kind === 'radio') {
      this.fillRadios(s, old);
    } else if (kind === 'pages' || kind === 'tab') {
      const pages = kind === 'pages' ? this : partOf(this.d.parent);
      if (pages) pages.showTabs();
    } else if (/button|bitbtn|speed|tool/.test(kind)) {
      if (this.picture && !this.picture.firstChild) {
        const pic = this.d.pic ? picture(0, this.d.pic) : this.d.img !== undefined ? picture(1, this.d.img) : null;
        if (pic) this.picture.appendChild(pic);
      }
      // down comes where the button shows a pressed state at all.
      e.classList.toggle('pel-down', !!s.down);
      if (s.down !== undefined) e.setAttribute('aria-pressed', s.down ? 'true' : 'false');
    }
    if (kind === 'form') this.view.formChanged(s, old);
  }

  fillSelect(s) {
    const e = this.e;
    if (!e.firstChild) el('option', '', e).value = '';
    // Option 0 is the empty choice; the items follow it.
    if (s.changed) {
      while (e.options.length > s.kept + 1) e.removeChild(e.lastChild);
      s.added.forEach((t) => { text(el('option', '', e), t); });
    }
    e.selectedIndex = s.itemIndex + 1;
    if (this.d.rows) e.setAttribute('data-rows', this.d.rows);
  }

  fillRadios(s, old) {
    const items = s.items || [];
    if (s.changed || !this.radios.length || old.width !== s.width || old.height !== s.height) {
      this.radios.forEach((r) => { r.parentNode.removeChild(r); });
      this.radios = [];
      const cols = Math.max(1, this.d.cols || 1), rows = Math.ceil(items.length / cols) || 1;
      const cw = (s.width - 16) / cols, rh = (s.height - 20) / rows;
      items.forEach((t, i) => {
        const label = el('label', '', this.e);
        label.style.left = (8 + Math.floor(i / rows) * cw) + 'px';
        label.style.top = (16 + (i % rows) * rh) + 'px';
        label.style.height = rh + 'px';
        const input = el('input', '', label);
        input.type = 'radio';
        input.name = this.radioName;
        if (this.view.inControl()) input.tabIndex = -1;
        input.addEventListener('change', () => { if (input.checked) call(M._pel_select, this.h, i); });
        input.addEventListener('focus', () => { call(M._pel_focus, this.h); });
        text(el('span', '', label), t);
        this.radios.push(label);
      });
    }
    this.radios.forEach((label, i) => { label.firstChild.checked = i === s.itemIndex; });
  }

  // Taking out a tab that has the focus blurs it, and the core may show the
  // tabs again from that blur: such a call only asks for one more round.
  showTabs() {
    if (this.showingTabs) { this.tabsAgain = true; return; }
    this.showingTabs = true;
    try {
      do {
        this.tabsAgain = false;
        this.buildTabs();
      } while (this.tabsAgain);
    } finally {
      this.showingTabs = false;
    }
  }

  buildTabs() {
    const view = this.view, bar = this.tabs;
    // The focus stays on the tab it was on when the bar is made again.
    const focused = bar.contains(document.activeElement) ? document.activeElement.textContent : null;
    while (bar.firstChild) bar.removeChild(bar.firstChild);
    view.childrenOf(this.h).forEach((sheet) => {
      if (sheet.d.kind !== 'tab') return;
      const active = sheet.h === this.s.activePage;
      if (sheet.e) sheet.e.style.visibility = active ? '' : 'hidden';
      if (!sheet.s.tabVisible) return;
      const tab = el('span', active ? 'pel-active' : '', bar);
      tab.style.width = (this.d.tabw || 80) + 'px';
      tab.tabIndex = active && !view.inControl() ? 0 : -1;
      tab.setAttribute('role', 'tab');
      tab.setAttribute('aria-selected', active ? 'true' : 'false');
      text(tab, sheet.s.caption);
      // A mouse picks a tab as it presses; a finger when it lifts, so a
      // scroll that starts on a tab picks nothing.
      tab.addEventListener('pointerdown', (ev) => { if (ev.pointerType === 'mouse') call(M._pel_click, sheet.h); });
      tab.addEventListener('click', () => { if (this.s.activePage !== sheet.h) call(M._pel_click, sheet.h); });
      tab.addEventListener('keydown', (ev) => {
        if (ev.key !== 'Enter' && ev.key !== ' ') return;
        call(M._pel_click, sheet.h);
        ev.preventDefault();
      });
      if (focused === sheet.s.caption) tab.focus();
    });
  }
}
