// Message boxes as the core lays them out: caption, icon, text, buttons and
// the Escape answer all come with the question; the core waits for the answer.

import { mbIconError, mbIconInformation, mbIconQuestion, mbIconWarning } from 'pelmorat:constants';
import { answered, ask, mustAnswerAtOnce, question, resume } from './calls.js';
import { el, remove, restoreFocus, text } from './dom.js';
import { utf8 } from './memory.js';
import { centre, dragBy } from './windows.js';

const ICONS = { [mbIconError]: ['\u00d7', '#c00'], [mbIconQuestion]: ['?', '#2050c0'], [mbIconWarning]: ['!', '#d09000'],
  [mbIconInformation]: ['i', '#2050c0'] };

export function messageBox(json, len, wakeUp) {
  const box = JSON.parse(utf8(json, len));
  if (mustAnswerAtOnce()) { wakeUp(box.unanswered); return; }
  const overlay = el('div', 'pel-overlay'), dialog = el('div', 'pel-dialog', overlay);
  dialog.setAttribute('role', 'alertdialog');
  const bar = el('div', 'pel-title', dialog);
  text(el('span', '', bar), box.caption);
  const body = el('div', 'pel-box', dialog);
  if (ICONS[box.icon]) {
    const i = el('div', 'pel-icon', body);
    text(i, ICONS[box.icon][0]);
    i.style.background = ICONS[box.icon][1];
  }
  text(el('div', 'pel-message', body), box.text);
  const row = el('div', 'pel-buttons', dialog);
  ask({ wakeUp, focus: document.activeElement });
  function answer(result) {
    if (!question || question.wakeUp !== wakeUp) return;
    const q = answered();
    remove(overlay);
    resume(wakeUp, result);
    restoreFocus(q.focus);
  }
  let first = null;
  box.buttons.forEach((b) => {
    const button = el('button', 'pel-btn', row);
    button.type = 'button';
    text(button, b.caption);
    button.addEventListener('click', () => { answer(b.result); });
    first = first || button;
  });
  dialog.addEventListener('keydown', (ev) => {
    if (ev.key === 'Escape' && box.escape) { ev.preventDefault(); answer(box.escape); }
  });
  dragBy(bar, dialog);
  document.body.appendChild(overlay);
  centre(dialog);
  first.focus();
}
