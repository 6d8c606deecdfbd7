// Words for screen readers: a live region says each move shown, and a
// hidden button (and the key P) lists the stones. The words come from the core.

import { bwMove, bwPosition, roleEmbedded } from 'pelmorat:constants';
import { el, text } from './dom.js';
import { M, cString } from './memory.js';
import { controls, forms, parts } from './registry.js';

export const BOARD_NAME = '\ubc14\ub451\ud310';                   // 바둑판
const READ_POSITION = '\ub3cc \uc704\uce58 \uc77d\uae30';   // 돌 위치 읽기

export function speech(control) {
  const root = control.element;
  const live = el('div', 'pel-hidden', root);
  live.setAttribute('role', 'status');
  live.setAttribute('aria-live', 'polite');
  live.setAttribute('aria-atomic', 'true');
  control.live = live;
  const button = el('button', 'pel-hidden pel-read', root);
  button.type = 'button';
  button.tabIndex = -1;
  text(button, READ_POSITION);
  button.addEventListener('click', () => { readPosition(control); });
  Object.keys(forms).forEach((k) => {
    const v = forms[k];
    if (v.role === roleEmbedded && v.parentForm === control.h) control.editor = v;
  });
  control.board = control.editor ? control.editor.parts.filter((p) => p.ctx)[0] : null;
}

// The move a page opens on is no news: taken as said once the control is restored.
export function openingWords(control) {
  control.words = words(control, bwMove);
  labelBoard(control);
}

// what: the move on show (bwMove) or the stones on the board (bwPosition).
function words(control, what) {
  const b = control.board;
  return b && parts[b.h] === b ? cString(M._pel_board_words(b.h, what)) : '';
}

function labelBoard(control) {
  if (control.board && control.board.e) control.board.e.setAttribute('aria-label', BOARD_NAME + ', ' + control.words);
}

export function readPosition(control) {
  // The same text twice is still news when asked for.
  control.live.textContent = '';
  control.live.textContent = words(control, bwPosition);
}

let queued = false;

// After the user's input (or a timer) settles, each control whose move
// changed says the new one.
export function announceMoves() {
  if (queued || !M) return;
  queued = true;
  queueMicrotask(() => {
    queued = false;
    Object.keys(controls).forEach((h) => {
      const c = controls[h];
      if (!c.live || c.words === undefined) return;
      const t = words(c, bwMove);
      if (t === c.words) return;
      c.words = t;
      c.live.textContent = t;
      labelBoard(c);
    });
  });
}
