// The page's script: the host the core calls (its imports reach these
// functions through library_pelmorat.js) and window.PelmoratWeb for the
// page. A second copy of the script on a page does nothing.

import { VERSION, kCp949Pairs } from 'pelmorat:constants';
import { cursor, invalidate, pixels } from './board.js';
import { call, canWait, wait, whenIdle } from './calls.js';
import { modal } from './dialogs.js';
import { event, isControlObject, readMembers, upgrade, watch } from './element.js';
import { openFile, takeFile } from './files.js';
import { listenForResize, startRatio } from './fit.js';
import { formClose, formOpen, model } from './forms.js';
import { fontMetrics, glyphs } from './glyphs.js';
import { listenForOutsidePress } from './lists.js';
import { JSPI, loadCore, start } from './loader.js';
import { M, cString } from './memory.js';
import { messageBox } from './messages.js';
import { catchEarlyMembers } from './reach.js';
import { parts } from './registry.js';
import { listenForGesture, sound } from './sound.js';
import { announceMoves } from './speech.js';
import { stats } from './stats.js';

const timers = {};

function timer(id, interval, enabled) {
  if (timers[id]) clearInterval(timers[id]);
  delete timers[id];
  // An interval of 0 never ticks.
  if (enabled && interval > 0) timers[id] = setInterval(() => { call(M._pel_timer, id); }, interval);
}

const host = {
  formOpen, formClose, model, pixels, invalidate, cursor, messageBox, modal, openFile, takeFile, event, sound,
  timer, fontMetrics, glyphs, canWait, wait,
};

let readyPromise = null;

function ready() {
  if (!readyPromise) {
    readyPromise = loadCore(host).then(() => {
      M._pel_init(startRatio());
      readMembers();
      return api;
    });
  }
  return readyPromise;
}

const api = {
  version: VERSION,
  ready,
  upgrade: (obj) => ready().then(() => upgrade(obj)),
  // For tests and measurements.
  stats,
  // How a question waits: 'jspi' (the engine) or 'asyncify' (pelmorat-async.js).
  waiting: JSPI ? 'jspi' : 'asyncify',
  // The code page table as the page filled it.
  codePageTable() {
    const at = M._pel_cp949_table() >> 1;
    return Array.prototype.slice.call(M.HEAPU16.subarray(at, at + kCp949Pairs));
  },
  boardInfo(element) {
    const out = [];
    Object.keys(parts).forEach((h) => {
      const p = parts[h];
      if (p.ctx && (!element || element.contains(p.e))) out.push(JSON.parse(cString(M._pel_board_info(p.h))));
    });
    return out;
  },
};

if (!window.PelmoratWeb) {
  window.PelmoratWeb = api;
  catchEarlyMembers(isControlObject);
  whenIdle(announceMoves);
  listenForGesture();
  listenForOutsidePress();
  listenForResize();
  start();
  const found = () => { watch(ready); };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', found);
  else found();
}
