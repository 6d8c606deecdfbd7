// The board's canvas: the core's pixels on it at the canvas's own ratio,
// its paints, its cursor, and the pointer and touch input on it.

import {
  crCross, crDefault, crHandPoint, peMove, pePress, peRelease, sePaint, teLongPress, teSwipe,
} from 'pelmorat:constants';
import { call, inCall, question } from './calls.js';
import { shiftOf } from './keys.js';
import { M } from './memory.js';
import { controls, parts } from './registry.js';
import { stats } from './stats.js';

// A board's pixels per CSS pixel of the page, in hundredths: the device's
// ratio times the scale of the control it is in.
function boardRatio(p) {
  const box = p.e && p.e.closest ? p.e.closest('.pel-root,.pel-window') : null, c = box && box.pelmoratControl;
  const scale = c && c.fitting ? c.fitting.scale : box && box.pelScale ? box.pelScale : 1;
  const r = Math.round((window.devicePixelRatio || 1) * scale * 100);
  return Math.max(50, Math.min(400, r));
}

function wantedPixels(p, r) { return [Math.floor((p.s.width * r + 50) / 100), Math.floor((p.s.height * r + 50) / 100)]; }

export function resizeCanvas(p) {
  const ratio = boardRatio(p) / 100;
  const w = Math.round(p.s.width * ratio), h = Math.round(p.s.height * ratio);
  if (p.e.width !== w || p.e.height !== h) {
    p.e.width = w;
    p.e.height = h;
  }
}

const ratioQueue = {};

// Not inside the call that sent the pixels: the core is asked after it.
function queueRatio(p) {
  if (ratioQueue[p.h]) return;
  ratioQueue[p.h] = true;
  queueMicrotask(() => {
    delete ratioQueue[p.h];
    applyRatio(p);
  });
}

function applyRatio(p) {
  if (parts[p.h] !== p || !p.e) return;
  const r = boardRatio(p), want = wantedPixels(p, r);
  if (p.pw === want[0] && p.ph === want[1]) return;
  call(M._pel_board_ratio, p.h, r);
}

// Each board matching `which` takes the ratio its control's scale wants.
export function followScale(which) {
  Object.keys(parts).forEach((k) => {
    const p = parts[k];
    if (p.ctx && which(p)) inCall() ? queueRatio(p) : applyRatio(p);
  });
}

// The page's zoom changed: every board follows once the call is over.
export function followPageRatio() {
  Object.keys(parts).forEach((k) => { if (parts[k].ctx) queueRatio(parts[k]); });
}

const paintsQueued = {};

// A board asked for a paint: soon, not inside the call that asked.
export function invalidate(h) {
  if (paintsQueued[h]) return;
  paintsQueued[h] = true;
  queueMicrotask(() => {
    delete paintsQueued[h];
    call(M._pel_board_paint, h);
    if (!stats.firstPaint) stats.firstPaint = performance.now();
    // The editor's board is what the surface paints: OnPaint for the page.
    const p = parts[h], control = p && controls[p.view.parentForm];
    if (control) call(M._pel_surface, control.h, sePaint, 0);
  });
}

export function pixels(h, ptr, width, height, x, y, w, hgt) {
  const p = parts[h];
  if (!p || !p.ctx) return;
  const canvas = p.e;
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  const image = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, ptr, width * height * 4), width, height);
  p.ctx.putImageData(image, 0, 0, x, y, w, hgt);
  p.pw = width;
  p.ph = height;
  // The core sized the board by the page's ratio: a scaled board wants its own.
  const want = wantedPixels(p, boardRatio(p));
  if (p.s.width > 0 && (want[0] !== width || want[1] !== height)) queueRatio(p);
  if (!stats.firstPixels) stats.firstPixels = performance.now();
}

const CURSORS = { [crDefault]: 'default', [crHandPoint]: 'pointer', [crCross]: 'crosshair' };

export function cursor(h, shape) {
  const p = parts[h];
  if (p) p.shape = shape;
  if (p && p.e) p.e.style.cursor = CURSORS[shape] || 'default';
}

// A finger: a tap is a click of the left button, a press held still this
// long is the right button, a sideways swipe steps. While the board waits
// for a zoom selection (its cross cursor) a drag is a drag of the left
// button; otherwise other slides do nothing.
const LONG_PRESS_MS = 500, TOUCH_SLOP = 10, SWIPE_MIN = 40;

export function wireBoard(p, canvas) {
  function at(ev) {
    const r = canvas.getBoundingClientRect();
    const sx = r.width ? canvas.width / r.width : 1, sy = r.height ? canvas.height / r.height : 1;
    return [Math.floor((ev.clientX - r.left) * sx), Math.floor((ev.clientY - r.top) * sy)];
  }
  function button(ev) { return ev.button === 2 ? 2 : ev.button === 1 ? 1 : 0; }
  let touch = null;
  function endTouch() {
    if (touch) clearTimeout(touch.timer);
    touch = null;
  }
  function touchDown(ev) {
    if (touch) return;  // a second finger changes nothing
    const start = at(ev);
    touch = { id: ev.pointerId, x: ev.clientX, y: ev.clientY, at: start, moved: false, swipe: false, drag: false };
    touch.timer = setTimeout(() => {
      if (!touch || touch.moved || question) return;
      touch.long = true;
      call(M._pel_touch, p.h, teLongPress, start[0], start[1]);
    }, LONG_PRESS_MS);
  }
  function touchMove(ev) {
    if (!touch || ev.pointerId !== touch.id || touch.long) return;
    const dx = ev.clientX - touch.x, dy = ev.clientY - touch.y;
    if (!touch.moved && Math.abs(dx) <= TOUCH_SLOP && Math.abs(dy) <= TOUCH_SLOP) return;
    if (!touch.moved) {
      touch.moved = true;
      clearTimeout(touch.timer);
      touch.drag = p.shape === crCross;
      touch.swipe = !touch.drag && Math.abs(dx) > Math.abs(dy);
      if (touch.drag) call(M._pel_mouse, p.h, pePress, 0, touch.at[0], touch.at[1], 0);
    }
    if (touch.drag) {
      const xy = at(ev);
      call(M._pel_mouse, p.h, peMove, 0, xy[0], xy[1], 0);
    }
  }
  function touchUp(ev) {
    if (!touch || ev.pointerId !== touch.id) return;
    const t = touch, dx = ev.clientX - t.x, dy = ev.clientY - t.y;
    endTouch();
    if (t.long || question) return;
    if (t.drag) {
      const xy = at(ev);
      call(M._pel_mouse, p.h, peRelease, 0, xy[0], xy[1], 0);
    } else if (t.swipe) {
      // The finger pulls the game along: to the left is the next move.
      if (Math.abs(dx) >= SWIPE_MIN && Math.abs(dx) > Math.abs(dy) * 1.5) {
        call(M._pel_touch, p.h, teSwipe, dx < 0 ? 1 : -1, 0);
      }
    } else if (!t.moved) {
      call(M._pel_mouse, p.h, pePress, 0, t.at[0], t.at[1], 0);
      call(M._pel_mouse, p.h, peRelease, 0, t.at[0], t.at[1], 0);
    }
  }
  canvas.addEventListener('pointerdown', (ev) => {
    if (question) return;
    canvas.focus({ preventScroll: true });
    ev.preventDefault();
    if (ev.pointerType === 'touch') { touchDown(ev); return; }
    try { canvas.setPointerCapture(ev.pointerId); } catch (e) { /* no capture */ }
    const xy = at(ev);
    call(M._pel_mouse, p.h, pePress, button(ev), xy[0], xy[1], shiftOf(ev));
  });
  canvas.addEventListener('pointerup', (ev) => {
    if (ev.pointerType === 'touch') { touchUp(ev); return; }
    if (question) return;
    const xy = at(ev);
    call(M._pel_mouse, p.h, peRelease, button(ev), xy[0], xy[1], shiftOf(ev));
  });
  canvas.addEventListener('pointermove', (ev) => {
    if (ev.pointerType === 'touch') { touchMove(ev); return; }
    if (question) return;
    const xy = at(ev);
    call(M._pel_mouse, p.h, peMove, 0, xy[0], xy[1], shiftOf(ev));
  });
  canvas.addEventListener('pointercancel', (ev) => { if (touch && ev.pointerId === touch.id) endTouch(); });
  canvas.addEventListener('contextmenu', (ev) => { ev.preventDefault(); });
}
