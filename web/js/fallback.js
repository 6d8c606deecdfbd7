// Where the control cannot run (no WebAssembly, a content policy that
// forbids it, an error), the reader still gets the game's information and
// commentary from the params as text, with a short note why the board is
// missing.

import { DEFAULT_HEIGHT, DEFAULT_WIDTH } from 'pelmorat:constants';
import { el, paramsOf, text } from './dom.js';
import { installStyle } from './style.js';

// The information fields in the order of the Info string, labelled as the page labels them.
const LABELS = ['\uae30\uc218', '\uae30\uc804\uba85', '\ub2e8\uacc4', '\ud751 \u25cf', '\uc2dc\uac04', '\ubc31 \u25cb',
  '\uc2dc\uac04', '\ucd1d\uc218', '\ub300\uad6d\uc77c\uc790', '\ub300\uad6d\uc7a5\uc18c', '\ub300\uad6d\uacb0\uacfc'];
const NO_BOARD = '\ubc14\ub451\ud310\uc744 \ubcf4\uc5ec \uc904 \uc218 \uc5c6\uc2b5\ub2c8\ub2e4: ';  // 바둑판을 보여 줄 수 없습니다:
const WHY = {
  // 이 브라우저에서는 WebAssembly를 쓸 수 없습니다.
  wasm: '\uc774 \ube0c\ub77c\uc6b0\uc800\uc5d0\uc11c\ub294 WebAssembly\ub97c \uc4f8 \uc218 \uc5c6\uc2b5\ub2c8\ub2e4.',
  // 이 페이지의 보안 정책이 WebAssembly를 막고 있습니다.
  policy: '\uc774 \ud398\uc774\uc9c0\uc758 \ubcf4\uc548 \uc815\ucc45\uc774 WebAssembly\ub97c \ub9c9\uace0 \uc788\uc2b5\ub2c8\ub2e4.',
  // 바둑판을 여는 중에 오류가 났습니다.
  error: '\ubc14\ub451\ud310\uc744 \uc5ec\ub294 \uc911\uc5d0 \uc624\ub958\uac00 \ub0ac\uc2b5\ub2c8\ub2e4.',
};

function why(error) {
  if (typeof WebAssembly !== 'object') return WHY.wasm;
  return /Content.Security|unsafe-eval/i.test(String(error && error.message)) ? WHY.policy : WHY.error;
}

// `node` (the OBJECT, or what was made of it) becomes the text of `obj`'s params.
export function showWithoutBoard(obj, node, error) {
  if (!node.parentNode) return;
  const params = paramsOf(obj);
  installStyle();
  const box = el('div', 'pel-fallback');
  if (obj.id) box.id = obj.id;
  const w = parseInt(obj.getAttribute('width'), 10), h = parseInt(obj.getAttribute('height'), 10);
  box.style.width = (w > 0 ? w : DEFAULT_WIDTH) + 'px';
  box.style.minHeight = (h > 0 ? h : DEFAULT_HEIGHT) + 'px';
  const note = el('p', 'pel-note', box);
  note.setAttribute('role', 'note');
  text(note, NO_BOARD + why(error));
  const fields = (params.info || '').split(';');
  LABELS.forEach((label, i) => {
    const value = (fields[i] || '').trim();
    if (value) text(el('div', '', box), label + ': ' + value);
  });
  const comment = (params.text || '').split('<CR>').join('\r').split('<LF>').join('\n').replace(/\r\n?/g, '\n');
  if (comment.trim()) text(el('p', 'pel-comment', box), comment);
  node.parentNode.replaceChild(box, node);
  if (window.console) console.error('pelmorat: ' + (error && error.message ? error.message : error));
}
