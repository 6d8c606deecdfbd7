// Forms in windows of their own: a title bar to drag them by, the replay
// window floating in the page and scaled down to a narrow screen.

import { followScale } from './board.js';
import { call } from './calls.js';
import { el, text } from './dom.js';
import { M } from './memory.js';

let windowCount = 0;
let topZ = 1000;

// A window with a title bar: the replay window floats in the page, a
// dialog sits over a layer that keeps the rest of the page from input.
// Its close button closes the form in the core.
export function frame(view, cls) {
  const box = el('div', cls);
  const bar = el('div', 'pel-title', box);
  view.title = el('span', '', bar);
  text(view.title, view.form.d.s.caption);
  const close = el('button', '', bar);
  close.type = 'button';
  close.title = '\ub2eb\uae30';
  text(close, '\u2715');
  close.addEventListener('click', () => { call(M._pel_close, view.h); });
  const client = el('div', 'pel-client', box);
  client.style.width = view.form.d.s.width + 'px';
  client.style.height = view.form.d.s.height + 'px';
  view.frame = box;
  return { box, bar, client };
}

export function dragBy(bar, box) {
  bar.addEventListener('pointerdown', (ev) => {
    if (ev.target.tagName === 'BUTTON') return;
    const x0 = ev.clientX - box.offsetLeft, y0 = ev.clientY - box.offsetTop;
    bar.setPointerCapture(ev.pointerId);
    function move(e) {
      box.style.left = Math.max(0, e.clientX - x0) + 'px';
      box.style.top = Math.max(0, e.clientY - y0) + 'px';
    }
    function up() {
      bar.removeEventListener('pointermove', move);
      bar.removeEventListener('pointerup', up);
    }
    bar.addEventListener('pointermove', move);
    bar.addEventListener('pointerup', up);
  });
}

export function centre(box) {
  box.style.left = Math.max(0, (window.innerWidth - box.offsetWidth) / 2) + 'px';
  box.style.top = Math.max(0, (window.innerHeight - box.offsetHeight) / 2) + 'px';
}

export function openWindow(view) {
  const f = frame(view, 'pel-window');
  view.build(f.client);
  document.body.appendChild(f.box);
  const n = windowCount++ % 8;
  const left = window.pageXOffset + Math.max(0, (window.innerWidth - f.box.offsetWidth) / 2) + n * 24;
  const top = window.pageYOffset + Math.max(0, (window.innerHeight - f.box.offsetHeight) / 2) + n * 24;
  f.box.style.left = left + 'px';
  f.box.style.top = top + 'px';
  fitWindow(f.box);
  f.box.style.zIndex = ++topZ;
  f.box.addEventListener('pointerdown', () => { f.box.style.zIndex = ++topZ; }, true);
  dragBy(f.bar, f.box);
}

// A replay window wider than the screen is scaled down to it, like a control.
export function fitWindow(box) {
  const room = (document.documentElement.clientWidth || window.innerWidth) - 8, w = box.offsetWidth;
  const scale = w > room && room > 0 ? room / w : 1;
  if (scale === (box.pelScale || 1)) return;
  box.pelScale = scale;
  box.style.transformOrigin = '0 0';
  box.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
  if (scale < 1) box.style.left = (window.pageXOffset + 4) + 'px';
  followScale((p) => box.contains(p.e));
}
