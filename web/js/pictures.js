// The core's pictures (tool images, button glyphs) on canvases.

import { M } from './memory.js';

const cache = {};

// A picture of the core (kind 0: by id, 1: image-list entry) on a canvas of its size.
export function picture(kind, id) {
  const key = kind + ':' + id;
  if (!(key in cache)) {
    const size = M._malloc(8);
    let img = null;
    try {
      const ptr = M._pel_picture(kind, id, size), w = M.HEAP32[size >> 2], h = M.HEAP32[(size >> 2) + 1];
      if (ptr && w > 0 && h > 0) img = new ImageData(new Uint8ClampedArray(M.HEAPU8.slice(ptr, ptr + w * h * 4).buffer), w, h);
    } finally { M._free(size); }
    cache[key] = img;
  }
  const data = cache[key];
  if (!data) return null;
  const c = document.createElement('canvas');
  c.width = data.width;
  c.height = data.height;
  c.getContext('2d').putImageData(data, 0, 0);
  c.style.flex = 'none';
  return c;
}
