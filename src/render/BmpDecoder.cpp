#include "render/BmpDecoder.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace pel {

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr size_t kFileHeaderSize = 14;

uint16_t U16(std::span<const uint8_t> d, size_t at) {
  return static_cast<uint16_t>(d[at] | (d[at + 1] << 8));
}

uint32_t U32(std::span<const uint8_t> d, size_t at) {
  return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
         (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

int32_t I32(std::span<const uint8_t> d, size_t at) { return static_cast<int32_t>(U32(d, at)); }

struct Bgr {
  uint8_t b = 0, g = 0, r = 0;
};

inline void Put(uint8_t* row, int x, Bgr c) {
  uint8_t* p = row + static_cast<size_t>(x) * 3;
  p[0] = c.b;
  p[1] = c.g;
  p[2] = c.r;
}

// Runs until the stream ends, is malformed or leaves the picture; every step
// consumes input, so it always terminates. Stream rows count from the bottom.
void DecodeRle8(std::span<const uint8_t> s, const std::array<Bgr, 256>& pal, Bitmap& bmp) {
  const int w = bmp.Width();
  const int h = bmp.Height();
  size_t pos = 0;
  int x = 0;
  int y = 0;  // counted from the bottom row
  while (y < h && pos + 2 <= s.size()) {
    const uint8_t first = s[pos];
    const uint8_t second = s[pos + 1];
    pos += 2;
    uint8_t* row = bmp.Row(h - 1 - y);
    if (first > 0) {
      // Encoded run; what passes the row's end is dropped.
      const int n = std::min<int>(first, w - x);
      for (int k = 0; k < n; ++k) Put(row, x + k, pal[second]);
      x = std::min(w, x + first);
      continue;
    }
    switch (second) {
      case 0:  // end of line
        x = 0;
        ++y;
        break;
      case 1:  // end of bitmap
        return;
      case 2: {  // delta: move right and up
        if (pos + 2 > s.size()) return;
        x = std::min(w, x + s[pos]);
        y += s[pos + 1];
        pos += 2;
        break;
      }
      default: {  // absolute run, padded to a 16-bit boundary
        const size_t n = second;
        const size_t avail = std::min(n, s.size() - pos);
        for (size_t k = 0; k < avail; ++k) {
          if (x < w) Put(row, x, pal[s[pos + k]]);
          x = std::min(w, x + 1);
        }
        if (avail < n) return;
        pos += n + (n & 1);
        break;
      }
    }
  }
}

}  // namespace

bool DecodeBmp(std::span<const uint8_t> file, Bitmap& out, const BmpLimits& limits) {
  out = Bitmap();
  if (file.size() < kFileHeaderSize + 4 || file[0] != 'B' || file[1] != 'M') return false;
  const uint32_t offBits = U32(file, 10);
  const uint32_t infoSize = U32(file, kFileHeaderSize);
  // The info header and its later extensions; the old core header is not used for our files.
  if (infoSize < 40 || infoSize > 1024 || file.size() < kFileHeaderSize + infoSize) return false;

  const int32_t width = I32(file, 18);
  const int32_t rawHeight = I32(file, 22);
  const uint16_t bitCount = U16(file, 28);
  const uint32_t compression = U32(file, 30);
  const uint32_t sizeImage = U32(file, 34);
  const uint32_t clrUsed = U32(file, 46);

  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return false;
  const bool topDown = rawHeight < 0;
  const int32_t height = topDown ? -rawHeight : rawHeight;
  if (static_cast<int64_t>(width) * height > limits.MaxPixels) return false;
  if (offBits > file.size()) return false;

  const bool rle8 = bitCount == 8 && compression == kBiRle8;
  const bool paletted = bitCount == 4 || bitCount == 8;
  if (bitCount == 4) {
    if (compression != kBiRgb) return false;
  } else if (bitCount == 8) {
    if (compression != kBiRgb && compression != kBiRle8) return false;
    if (rle8 && topDown) return false;  // compressed bitmaps are always bottom-up
  } else if (bitCount == 24) {
    if (compression != kBiRgb) return false;
  } else {
    return false;
  }

  std::array<Bgr, 256> pal{};
  if (paletted) {
    const size_t maxCount = size_t{1} << bitCount;
    const size_t count = clrUsed == 0 ? maxCount : std::min<size_t>(clrUsed, maxCount);
    const size_t palAt = kFileHeaderSize + infoSize;
    if (palAt > file.size() || (file.size() - palAt) / 4 < count) return false;
    for (size_t i = 0; i < count; ++i) pal[i] = {file[palAt + 4 * i], file[palAt + 4 * i + 1], file[palAt + 4 * i + 2]};
  }

  Bitmap bmp(width, height, PixelFormat::pf24bit);
  const std::span<const uint8_t> bits = file.subspan(offBits);

  if (rle8) {
    std::span<const uint8_t> stream = bits;
    if (sizeImage != 0 && sizeImage < stream.size()) stream = stream.first(sizeImage);
    // Pixels the stream skips keep the first palette colour.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) Put(bmp.Row(y), x, pal[0]);
    DecodeRle8(stream, pal, bmp);
    out = std::move(bmp);
    return true;
  }

  const uint64_t rowBytes = (static_cast<uint64_t>(width) * bitCount + 7) / 8;
  const uint64_t stride = (rowBytes + 3) & ~uint64_t{3};
  if (stride * static_cast<uint64_t>(height - 1) + rowBytes > bits.size()) return false;
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* src = bits.data() + stride * static_cast<uint64_t>(y);
    uint8_t* dst = bmp.Row(topDown ? y : height - 1 - y);
    if (bitCount == 24) {
      std::copy(src, src + rowBytes, dst);  // both are blue, green, red
    } else if (bitCount == 4) {
      // Two pixels a byte, the left one in the high nibble.
      for (int32_t x = 0; x < width; ++x) Put(dst, x, pal[(src[x / 2] >> ((x & 1) ? 0 : 4)) & 0x0F]);
    } else {
      for (int32_t x = 0; x < width; ++x) Put(dst, x, pal[src[x]]);
    }
  }
  out = std::move(bmp);
  return true;
}

}  // namespace pel
