// Fitting the page: a control takes the size the page gives its element,
// or its snippet's size scaled down to the room there is; boards follow the
// scale and the page's zoom.

import { followPageRatio, followScale } from './board.js';
import { call } from './calls.js';
import { M } from './memory.js';
import { controls } from './registry.js';
import { fitWindow } from './windows.js';

let resizeObserver = null, refitQueued = false, pageRatio = 0;

function contentBox(e) {
  const cs = getComputedStyle(e);
  return {
    w: Math.max(0, e.clientWidth - (parseFloat(cs.paddingLeft) || 0) - (parseFloat(cs.paddingRight) || 0)),
    h: Math.max(0, e.clientHeight - (parseFloat(cs.paddingTop) || 0) - (parseFloat(cs.paddingBottom) || 0)),
  };
}

// The size a page gave the element itself (0 where it gave none).
export function ownSize(e) { return contentBox(e); }

// The block the element's line lies in: inline parents have no width of their own.
function blockParent(e) {
  let p = e.parentElement;
  while (p && p !== document.body && /^(inline|contents)/.test(getComputedStyle(p).display)) p = p.parentElement;
  return p;
}

export function roomFor(e) {
  const viewport = document.documentElement.clientWidth || window.innerWidth, p = blockParent(e);
  const inner = p ? contentBox(p).w : 0;
  return inner > 0 ? Math.min(inner, viewport) : viewport;
}

// The device's pixels per CSS pixel, in hundredths, as the core starts with it.
export function startRatio() {
  pageRatio = Math.round((window.devicePixelRatio || 1) * 100);
  return pageRatio;
}

// The snippet's surface scaled down to the room there is, never up past
// its size; a page's own size laid out as it is. Boards follow the scale.
export function fit(control) {
  const f = control.fitting, root = control.element;
  if (!f || !document.contains(root)) return;
  let scale = 1, w = f.w, h = f.h;
  if (f.ownW || f.ownH) {
    const box = contentBox(root);
    if (f.ownW && box.w >= 1) w = Math.round(box.w);
    if (f.ownH && box.h >= 1) h = Math.round(box.h);
  } else {
    const room = f.room || roomFor(root);
    f.room = 0;
    if (room > 0 && room < f.w) scale = room / f.w;
    root.style.width = f.w * scale + 'px';
    root.style.height = f.h * scale + 'px';
  }
  control.stage.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
  if (w !== f.cw || h !== f.ch) {
    f.cw = w;
    f.ch = h;
    control.stage.style.width = w + 'px';
    control.stage.style.height = h + 'px';
    call(M._pel_control_resize, control.h, w, h);
  }
  if (scale !== f.scale) {
    f.scale = scale;
    // Before the first paint when the control is new.
    followScale((p) => root.contains(p.e));
  }
}

function refitSoon() {
  if (refitQueued) return;
  refitQueued = true;
  requestAnimationFrame(() => {
    refitQueued = false;
    if (!M) return;
    // A page zoomed in the browser changes the device pixel ratio.
    const ratio = Math.round((window.devicePixelRatio || 1) * 100);
    if (ratio !== pageRatio) {
      pageRatio = ratio;
      M._pel_set_ratio(ratio);
      followPageRatio();
    }
    Object.keys(controls).forEach((h) => { fit(controls[h]); });
    const windows = document.querySelectorAll('.pel-window');
    for (let i = 0; i < windows.length; i++) fitWindow(windows[i]);
  });
}

export function watchSize(control) {
  if (!resizeObserver && window.ResizeObserver) resizeObserver = new ResizeObserver(refitSoon);
  if (!resizeObserver) return;
  resizeObserver.observe(control.element);
  const p = blockParent(control.element);
  if (p) resizeObserver.observe(p);
}

export function listenForResize() {
  window.addEventListener('resize', refitSoon);
  window.addEventListener('orientationchange', refitSoon);
}
