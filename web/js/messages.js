// Message boxes: the core's question with its caption, icon and buttons;
// the core waits for the answer.

import {
  idCancel, idNo, idOK, idYes, mbButtonsMask, mbIconError, mbIconInformation, mbIconMask, mbIconQuestion,
  mbIconWarning, mbOK, mbOKCancel, mbYesNo, mbYesNoCancel,
} from 'pelmorat:constants';
import { answered, ask, mustAnswerAtOnce, question, resume } from './calls.js';
import { el, remove, restoreFocus, text } from './dom.js';
import { utf8 } from './memory.js';
import { centre, dragBy } from './windows.js';

const STANDARD_CAPTIONS = { [mbIconError]: '\uc624\ub958', [mbIconQuestion]: '\ud655\uc778',
  [mbIconWarning]: '\uacbd\uace0', [mbIconInformation]: '\uc815\ubcf4' };
const ICONS = { [mbIconError]: ['\u00d7', '#c00'], [mbIconQuestion]: ['?', '#2050c0'], [mbIconWarning]: ['!', '#d09000'],
  [mbIconInformation]: ['i', '#2050c0'] };
const OK = '\ud655\uc778', CANCEL = '\ucde8\uc18c', YES = '\uc608', NO = '\uc544\ub2c8\uc694';
const BUTTONS = {
  [mbOK]: [[idOK, OK]],
  [mbOKCancel]: [[idOK, OK], [idCancel, CANCEL]],
  [mbYesNoCancel]: [[idYes, YES], [idNo, NO], [idCancel, CANCEL]],
  [mbYesNo]: [[idYes, YES], [idNo, NO]],
};

// now: answer at once with the default (the core cannot wait here).
export function messageBox(textPtr, textLen, captionPtr, captionLen, flags, wakeUp, now) {
  const buttons = BUTTONS[flags & mbButtonsMask] || BUTTONS[mbOK];
  // Escape answers the box's cancel button, or its only one.
  const cancel = buttons.length === 1 ? buttons[0][0] : buttons.some((b) => b[0] === idCancel) ? idCancel : 0;
  if (now || mustAnswerAtOnce()) { wakeUp(cancel || idCancel); return; }
  const icon = flags & mbIconMask, caption = utf8(captionPtr, captionLen) || STANDARD_CAPTIONS[icon] || '';
  const overlay = el('div', 'pel-overlay'), box = el('div', 'pel-dialog', overlay);
  box.setAttribute('role', 'alertdialog');
  const bar = el('div', 'pel-title', box);
  text(el('span', '', bar), caption);
  const body = el('div', 'pel-box', box);
  if (ICONS[icon]) {
    const i = el('div', 'pel-icon', body);
    text(i, ICONS[icon][0]);
    i.style.background = ICONS[icon][1];
  }
  text(el('div', 'pel-message', body), utf8(textPtr, textLen));
  const row = el('div', 'pel-buttons', box);
  ask({ wakeUp, focus: document.activeElement });
  function answer(result) {
    if (!question || question.wakeUp !== wakeUp) return;
    const q = answered();
    remove(overlay);
    resume(wakeUp, result);
    restoreFocus(q.focus);
  }
  let first = null;
  buttons.forEach((b) => {
    const button = el('button', 'pel-btn', row);
    button.type = 'button';
    text(button, b[1]);
    button.addEventListener('click', () => { answer(b[0]); });
    first = first || button;
  });
  box.addEventListener('keydown', (ev) => {
    if (ev.key === 'Escape' && cancel) { ev.preventDefault(); answer(cancel); }
  });
  dragBy(bar, box);
  document.body.appendChild(overlay);
  centre(box);
  first.focus();
}
