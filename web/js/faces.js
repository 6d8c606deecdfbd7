// The faces the core's fonts name, and the colours its forms use, as the page draws them.

import { clBtnFace, clDefaultColor, clWindow, clWindowText } from 'pelmorat:constants';

// With the metrics a canvas cannot read (ascent, descent and average width
// per em, from the installed faces).
export const FACES = {
  arial: { css: '"Liberation Sans", Arial, Helvetica, sans-serif', ascent: 0.9053, descent: 0.2119, avg: 0.5898 },
  korean: { css: '"NanumGothic", "Nanum Gothic", Gulim, "Malgun Gothic", "Apple SD Gothic Neo", sans-serif',
    ascent: 0.92, descent: 0.23, avg: 0.463 },
};

const SYSTEM_COLORS = { [clBtnFace]: '#f0f0f0', [clWindow]: '#ffffff', [clWindowText]: '#000000' };

// 0x00BBGGRR, a system colour (top bit set), or the parent's ('').
export function cssColor(c) {
  if (c === undefined || c === null || c === clDefaultColor) return '';
  if (c >= 0x80000000) return SYSTEM_COLORS[c] || '';
  return 'rgb(' + (c & 255) + ',' + ((c >> 8) & 255) + ',' + ((c >> 16) & 255) + ')';
}

export function applyFont(e, font) {
  if (!font) return;
  // k: the core found the font's face Korean.
  e.style.fontFamily = (font.k ? FACES.korean : FACES.arial).css;
  e.style.fontSize = font.h + 'px';
  if (font.b) e.style.fontWeight = 'bold';
  const c = cssColor(font.c);
  if (c) e.style.color = c;
}
