// The core's forms in the page: the control's surface and the editor in
// it, windows of their own, and modal dialogs. Each form's parts mirror
// the models the core sends.

import { roleEmbedded, roleModal, roleSurface, roleWindow } from 'pelmorat:constants';
import { finishModal, openDialog } from './dialogs.js';
import { el, remove, text } from './dom.js';
import { creating } from './element.js';
import { applyFont, cssColor } from './faces.js';
import { formKey } from './keys.js';
import { utf8 } from './memory.js';
import { Part } from './parts.js';
import { forms, partOf, parts } from './registry.js';
import { installStyle } from './style.js';
import { openWindow } from './windows.js';

class FormView {
  constructor(handle, role, parentForm, list) {
    this.h = handle;
    this.role = role;
    this.parts = [];
    this.children = {};
    list.forEach((d) => {
      const p = new Part(this, d);
      parts[p.h] = p;
      this.parts.push(p);
      (this.children[d.parent] = this.children[d.parent] || []).push(p);
    });
    this.form = this.parts[0];
    this.parentForm = parentForm;
  }

  byHandle(h) { return partOf(h); }

  // The surface and the editor inside it, as opposed to windows and dialogs.
  inControl() { return this.role === roleSurface || this.role === roleEmbedded; }

  childrenOf(h) { return this.children[h] || []; }

  // Elements for every visible kind, each inside its parent's element.
  build(root) {
    this.parts.forEach((p, i) => {
      if (i === 0) {
        p.e = root;
        p.inner = root;
        applyFont(root, p.d.font);
        const c = cssColor(p.d.color);
        if (c) root.style.background = c;
        return;
      }
      const e = p.build();
      if (!e) return;
      const parent = partOf(p.d.parent);
      (parent && parent.inner ? parent.inner : this.form.inner).appendChild(e);
    });
    this.parts.forEach((p) => { p.update(p.d.s); });
    root.addEventListener('keydown', (ev) => { formKey(this, ev); });
  }

  formChanged(s, old) {
    if (this.title && s.caption !== old.caption) text(this.title, s.caption);
    if (this.role === roleModal && s.closed && !old.closed) finishModal(this);
  }

  remove() {
    this.parts.forEach((p) => { delete parts[p.h]; });
    remove(this.frame);
    remove(this.overlay);
    if (this.role === roleEmbedded) remove(this.form.e);
  }
}

export function formOpen(handle, role, json, len) {
  const msg = JSON.parse(utf8(json, len));
  const view = new FormView(handle, role, msg.parentForm, msg.parts);
  forms[handle] = view;
  if (role === roleEmbedded) {
    const root = el('div', 'pel-p pel-form');
    view.build(root);
    forms[msg.parentForm].form.e.appendChild(root);
    return;
  }
  installStyle();
  if (role === roleSurface) view.build(creating);
  else if (role === roleWindow) openWindow(view);
  else openDialog(view);
}

export function formClose(handle) {
  const view = forms[handle];
  if (!view) return;
  delete forms[handle];
  finishModal(view);
  view.remove();
}

export function model(handle, json, len) {
  const p = parts[handle];
  if (p) p.update(JSON.parse(utf8(json, len)));
}
