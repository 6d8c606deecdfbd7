// Fonts for the core's painting: metrics and glyph coverage from a canvas.

import { FACES } from './faces.js';
import { M } from './memory.js';

let glyphCanvas = null, glyphContext = null, glyphFont = '';

function glyphCtx() {
  if (!glyphContext) {
    glyphCanvas = document.createElement('canvas');
    glyphCanvas.width = glyphCanvas.height = 64;
    glyphContext = glyphCanvas.getContext('2d', { willReadFrequently: true });
  }
  return glyphContext;
}

// korean: the core's choice of face for the font and its text.
export function fontMetrics(korean, height, width, out) {
  const face = korean ? FACES.korean : FACES.arial, h = M.HEAP32, at = out >> 2;
  h[at] = Math.round(face.ascent * height);
  h[at + 1] = Math.round(face.descent * height);
  h[at + 2] = width > 0 ? width : Math.round(face.avg * height);
}

// Characters drawn black on a clear canvas, side by side in one pass: the
// alpha of each one's box is its coverage. info takes five numbers a
// character (left, top, width, height, advance); the coverage of those
// with ink follows one after another when it all fits `capacity`. The
// bytes it takes are returned either way.
const GLYPH_ROW = 4096;

export function glyphs(korean, height, width, codes, count, info, coverage, capacity) {
  const face = korean ? FACES.korean : FACES.arial, ctx = glyphCtx(), font = height + 'px ' + face.css;
  const scale = width > 0 ? width / (face.avg * height) : 1;
  const out = M.HEAP32, boxes = [];
  let total = 0;
  if (glyphFont !== font) ctx.font = glyphFont = font;
  for (let i = 0; i < count; i++) {
    const code = out[(codes >> 2) + i], at = (info >> 2) + 5 * i;
    out[at] = out[at + 1] = out[at + 2] = out[at + 3] = out[at + 4] = 0;
    if (code < 32 || code === 0x7f || code > 0x10ffff) continue;
    const ch = String.fromCodePoint(code), m = ctx.measureText(ch);
    out[at + 4] = Math.round(m.width * scale);
    const left = Math.floor(-m.actualBoundingBoxLeft * scale) - 1;
    const right = Math.ceil(m.actualBoundingBoxRight * scale) + 1;
    const top = Math.ceil(m.actualBoundingBoxAscent) + 1;
    const w = right - left, h = top + Math.ceil(m.actualBoundingBoxDescent) + 1;
    if (w <= 2 || h <= 2 || !isFinite(w) || !isFinite(h)) continue;
    out[at] = left;
    out[at + 1] = top;
    out[at + 2] = w;
    out[at + 3] = h;
    boxes.push({ ch, left, top, w, h, offset: total });
    total += w * h;
  }
  if (total > capacity) return total;
  // Rows of boxes no wider than a canvas likes, each read back once.
  for (let first = 0; first < boxes.length;) {
    let last = first, rowW = 0, rowH = 0;
    while (last < boxes.length && (last === first || rowW + boxes[last].w <= GLYPH_ROW)) {
      rowW += boxes[last].w;
      rowH = Math.max(rowH, boxes[last].h);
      last++;
    }
    if (glyphCanvas.width < rowW || glyphCanvas.height < rowH) {
      glyphCanvas.width = Math.max(glyphCanvas.width, rowW);
      glyphCanvas.height = Math.max(glyphCanvas.height, rowH);
      ctx.font = glyphFont = font;
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, rowW, rowH);
    ctx.fillStyle = '#000';
    ctx.textBaseline = 'alphabetic';
    for (let b = first, x = 0; b < last; x += boxes[b].w, b++) {
      ctx.setTransform(scale, 0, 0, 1, x - boxes[b].left, boxes[b].top);
      ctx.fillText(boxes[b].ch, 0, 0);
    }
    const data = ctx.getImageData(0, 0, rowW, rowH).data, heap = M.HEAPU8;
    for (let g = first, gx = 0; g < last; gx += boxes[g].w, g++) {
      const box = boxes[g];
      let to = coverage + box.offset;
      for (let y = 0; y < box.h; y++) {
        for (let from = (y * rowW + gx) * 4 + 3, e = from + box.w * 4; from < e; from += 4) heap[to++] = data[from];
      }
    }
    first = last;
  }
  return total;
}
