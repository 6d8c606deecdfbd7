/*
 * Copies and fills rectangles of pixels between Bitmaps, clipped on both sides, and picks a path
 * by format. Equal formats get raw row copies, 24-bit to 32-bit gets a byte shuffle, and any other
 * pair is converted pixel by pixel. ConvertedPicture caches one bitmap converted to a target
 * format, so repeated copies of it take the equal-format path.
 */
#include "render/Blit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace pel {

namespace {

using i64 = int64_t;

}  // namespace

void CopyPixels(Bitmap& dest, int dx, int dy, const Bitmap& source, int sx, int sy, int w, int h) {
  // Copying within one bitmap is refused outright, so overlapping source and destination never
  // occur.
  if (&dest == &source || w <= 0 || h <= 0 || dest.Empty() || source.Empty()) return;
  // Clip the block against both bitmaps, in 64 bits so that far-off values cannot overflow.
  i64 x0 = 0, y0 = 0, x1 = w, y1 = h;  // offsets into the block, x1/y1 exclusive
  // x0 skips the columns where dx or sx is negative: with dx = -3 and sx = 1, the first three
  // columns are skipped.
  x0 = std::max<i64>({x0, -i64{dx}, -i64{sx}});
  y0 = std::max<i64>({y0, -i64{dy}, -i64{sy}});
  // x1 stops before either row runs past its bitmap: with w = 10, dest width 8 and dx = 2, x1 = 6.
  x1 = std::min<i64>({x1, i64{dest.Width()} - dx, i64{source.Width()} - sx});
  y1 = std::min<i64>({y1, i64{dest.Height()} - dy, i64{source.Height()} - sy});
  if (x0 >= x1 || y0 >= y1) return;
  // The clipped width fits in an int because x1 is at most w.
  const int n = static_cast<int>(x1 - x0);
  if (dest.Format() == source.Format()) {
    const size_t bpp = static_cast<size_t>(dest.BytesPerPixel());
    // Short 32-bit rows go through the inline word copier; longer rows and other widths use
    // memcpy.
    if (bpp == 4 && n <= 64) {
      for (i64 j = y0; j < y1; ++j)
        CopyRow32(dest.Row(static_cast<int>(dy + j)) + static_cast<size_t>(dx + x0) * 4,
                       source.Row(static_cast<int>(sy + j)) + static_cast<size_t>(sx + x0) * 4, static_cast<size_t>(n));
      return;
    }
    for (i64 j = y0; j < y1; ++j) {
      std::memcpy(dest.Row(static_cast<int>(dy + j)) + static_cast<size_t>(dx + x0) * bpp,
                  source.Row(static_cast<int>(sy + j)) + static_cast<size_t>(sx + x0) * bpp,
                  static_cast<size_t>(n) * bpp);
    }
    return;
  }
  // Both formats store blue, green, red first, so the bytes copy straight across with the fourth
  // set to 0, matching what SetPixelAt writes.
  if (dest.Format() == PixelFormat::pf32bit && source.Format() == PixelFormat::pf24bit) {
    // The wood and the stones onto the board: blue, green, red and a spare
    // byte, without a call a pixel.
    for (i64 j = y0; j < y1; ++j) {
      const uint8_t* from = source.Row(static_cast<int>(sy + j)) + static_cast<size_t>(sx + x0) * 3;
      uint8_t* to = dest.Row(static_cast<int>(dy + j)) + static_cast<size_t>(dx + x0) * 4;
      for (int i = 0; i < n; ++i, from += 3, to += 4) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
        to[3] = 0;
      }
    }
    return;
  }
  // Any other pair, such as one involving 16-bit, converts through TColor and is quantised on
  // write.
  for (i64 j = y0; j < y1; ++j) {
    const int ty = static_cast<int>(dy + j), fy = static_cast<int>(sy + j);
    for (int i = 0; i < n; ++i) {
      dest.SetPixelAt(static_cast<int>(dx + x0) + i, ty, source.PixelAt(static_cast<int>(sx + x0) + i, fy));
    }
  }
}

void FillPixels(Bitmap& dest, const TRect& r, TColor color) {
  const int x0 = std::max(r.Left, 0), x1 = std::min(r.Right, dest.Width());
  const int y0 = std::max(r.Top, 0), y1 = std::min(r.Bottom, dest.Height());
  if (x0 >= x1 || y0 >= y1) return;
  // The colour's bytes as the bitmap stores them, then stored pixel by pixel:
  // most fills are a grid line or a cell, a few pixels a row.
  dest.SetPixelAt(x0, y0, color);
  // The pixel just written by SetPixelAt supplies the already encoded bytes that are copied into
  // every other pixel.
  const uint8_t* first = dest.Row(y0) + static_cast<size_t>(x0) * static_cast<size_t>(dest.BytesPerPixel());
  const size_t n = static_cast<size_t>(x1 - x0);
  auto fill = [&](auto width) {
    // The byte width is a compile-time constant, so each size gets its own fixed-length memcpy.
    constexpr size_t bpp = decltype(width)::value;
    uint8_t px[bpp];
    std::memcpy(px, first, bpp);
    for (int y = y0; y < y1; ++y) {
      uint8_t* p = dest.Row(y) + static_cast<size_t>(x0) * bpp;
      for (size_t i = 0; i < n; ++i, p += bpp) std::memcpy(p, px, bpp);
    }
  };
  switch (dest.BytesPerPixel()) {
    case 2: fill(std::integral_constant<size_t, 2>{}); break;
    case 3: fill(std::integral_constant<size_t, 3>{}); break;
    // BytesPerPixel returns only 2, 3 or 4, so this case is the 32-bit one.
    default: fill(std::integral_constant<size_t, 4>{}); break;
  }
}

const Bitmap& ConvertedPicture::In(const Bitmap& source, PixelFormat format, uint64_t version) {
  // An empty picture, or one already in the format, is returned as is without touching the cache.
  if (source.Empty() || source.Format() == format) return source;
  // The cache is keyed by the source's first-row address, size and format plus the caller's
  // version, so pixels changed in place at the same address are noticed only through the version.
  if (pixels_.Empty() || pixels_.Format() != format || source_ != source.Row(0) || width_ != source.Width() ||
      height_ != source.Height() || from_ != source.Format() || version_ != version) {
    // Rebuilt as a fresh bitmap in the target format, then filled by CopyPixels through its
    // conversion paths.
    pixels_ = Bitmap(source.Width(), source.Height(), format);
    CopyPixels(pixels_, 0, 0, source, 0, 0, source.Width(), source.Height());
    source_ = source.Row(0);
    width_ = source.Width();
    height_ = source.Height();
    from_ = source.Format();
    version_ = version;
  }
  // The returned reference stays valid until a later call rebuilds the cache or this object is
  // destroyed.
  return pixels_;
}

}  // namespace pel
