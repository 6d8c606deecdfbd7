#pragma once
// Unscaled rectangle copies and fills on bitmaps, clipped on both sides and
// done row by row, for the board's wood pieces, ornament tiles and the copy
// of its off-screen picture to the window.

#include <cstdint>
#include <cstring>

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Rect.h"

namespace pel {

// Copies the w x h block at (sx, sy) of source to (dx, dy) of dest. Pixels
// whose source or destination lies outside its bitmap are skipped. source and
// dest must be different bitmaps.
void CopyPixels(Bitmap& dest, int dx, int dy, const Bitmap& source, int sx, int sy, int w, int h);

// Fills r (right and bottom exclusive), clipped to the bitmap.
void FillPixels(Bitmap& dest, const TRect& r, TColor color);

// Rows of 32-bit pixels as words, inline: cells copy thousands of rows of a
// few dozen bytes a paint, where a call costs more than the copy.
inline void CopyRow32(uint8_t* to, const uint8_t* from, size_t n) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4) std::memcpy(to + i * 4, from + i * 4, 16);
  for (; i < n; ++i) std::memcpy(to + i * 4, from + i * 4, 4);
}

// to[i] = over[i] where mask[i] is all ones, else under[i] (mask words are
// all ones or 0).
inline void SelectRow32(uint8_t* to, const uint32_t* over, const uint32_t* mask, const uint8_t* under, size_t n) {
  size_t i = 0;
#if defined(__GNUC__)
  typedef uint32_t Words __attribute__((vector_size(16)));
  for (; i + 4 <= n; i += 4) {
    Words o, m, u;
    std::memcpy(&o, over + i, 16);
    std::memcpy(&m, mask + i, 16);
    std::memcpy(&u, under + i * 4, 16);
    const Words out = (o & m) | (u & ~m);
    std::memcpy(to + i * 4, &out, 16);
  }
#endif
  for (; i < n; ++i) {
    uint32_t u;
    std::memcpy(&u, under + i * 4, 4);
    const uint32_t out = (over[i] & mask[i]) | (u & ~mask[i]);
    std::memcpy(to + i * 4, &out, 4);
  }
}

// A picture kept converted to one pixel format, so that copying it is a plain
// copy of bytes. Made again when the format, the picture's pixels or the
// version its owner gives for it change.
class ConvertedPicture {
 public:
  // The picture in the format: source itself when it has that format already
  // or is empty, else the converted copy (the pixels CopyPixels would write).
  const Bitmap& In(const Bitmap& source, PixelFormat format, uint64_t version);

 private:
  const uint8_t* source_ = nullptr;
  int width_ = -1, height_ = -1;
  PixelFormat from_ = PixelFormat::pf24bit;
  uint64_t version_ = 0;
  Bitmap pixels_;
};

}  // namespace pel
