#pragma once
// Pictures of small bitmaps as text, so that shape tests read like the shapes.

#include <string>

#include "platform/Bitmap.h"

namespace pel::test {

// Rows of '#' (pixel equals ink) and '.' (anything else), each row ending in '\n'.
inline std::string Ascii(const Bitmap& b, TColor ink, int left = 0, int top = 0, int right = -1, int bottom = -1) {
  if (right < 0) right = b.Width();
  if (bottom < 0) bottom = b.Height();
  std::string s;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) s += b.Pixel(x, y) == b.Quantize(ink) ? '#' : '.';
    s += '\n';
  }
  return s;
}

inline int CountInk(const Bitmap& b, TColor ink) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.Pixel(x, y) == b.Quantize(ink);
  return n;
}

// Every pixel a different colour, so that a missed or doubled write shows.
inline void FillPattern(Bitmap& b) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      b.SetPixel(x, y, RGB(static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(x * 5 + y * 71), static_cast<uint8_t>(x * y + 3)));
}

}  // namespace pel::test
