/*
 * Stores pixels in one flat byte vector of width × height × bytes per pixel, with rows packed and
 * no padding, and converts TColor to and from each format. Resizing or changing the format
 * reallocates and zeroes every byte, so no contents survive either. The checked Pixel and SetPixel
 * wrap the unchecked PixelAt and SetPixelAt, which Fill and other callers use after clipping.
 */
#include "render/Bitmap.h"

#include <cstring>

namespace pel {

namespace {

// Keeps the top five bits of each channel, with red highest: for example, red 200 (11001000)
// becomes 25.
inline uint16_t Pack555(TColor c) {
  return static_cast<uint16_t>(((GetR(c) >> 3) << 10) | ((GetG(c) >> 3) << 5) | (GetB(c) >> 3));
}

// Copies the top bits into the low ones so that 0 maps to 0 and 31 to 255; 25 becomes 200 | 6 =
// 206.
inline uint8_t Expand5(unsigned v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); }

inline TColor Unpack555(uint16_t v) {
  return RGB(Expand5((v >> 10) & 31u), Expand5((v >> 5) & 31u), Expand5(v & 31u));
}

}  // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format) : format_(format) { SetSize(width, height); }

void Bitmap::Allocate() {
  data_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(BytesPerPixel()), 0);
}

void Bitmap::SetSize(int width, int height) {
  // Negative sizes clamp to 0, which gives an empty bitmap with no storage.
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  Allocate();
}

void Bitmap::SetPixelFormat(PixelFormat format) {
  // The same format keeps the pixels, while any change discards them.
  if (format == format_) return;
  format_ = format;
  Allocate();
}

TColor Bitmap::PixelAt(int x, int y) const {
  const uint8_t* p = Row(y) + static_cast<size_t>(x) * static_cast<size_t>(BytesPerPixel());
  switch (format_) {
    case PixelFormat::pf16bit: {
      uint16_t v;
      std::memcpy(&v, p, 2);
      return Unpack555(v);
    }
    case PixelFormat::pf24bit:
    case PixelFormat::pf32bit:
      // Stored blue, green, red like a device-independent bitmap.
      return RGB(p[2], p[1], p[0]);
  }
  // Reached only for a format value outside the enum.
  return 0;
}

void Bitmap::SetPixelAt(int x, int y, TColor color) {
  uint8_t* p = Row(y) + static_cast<size_t>(x) * static_cast<size_t>(BytesPerPixel());
  switch (format_) {
    case PixelFormat::pf16bit: {
      uint16_t v = Pack555(color);
      std::memcpy(p, &v, 2);
      break;
    }
    case PixelFormat::pf24bit:
      p[0] = GetB(color);
      p[1] = GetG(color);
      p[2] = GetR(color);
      break;
    case PixelFormat::pf32bit:
      p[0] = GetB(color);
      p[1] = GetG(color);
      p[2] = GetR(color);
      // The spare fourth byte is always written as 0.
      p[3] = 0;
      break;
  }
}

TColor Bitmap::Pixel(int x, int y) const { return Contains(x, y) ? PixelAt(x, y) : 0; }

void Bitmap::SetPixel(int x, int y, TColor color) {
  if (Contains(x, y)) SetPixelAt(x, y, color);
}

TColor Bitmap::Quantize(TColor color) const {
  // The top byte is dropped. In 16-bit the colour makes a round trip through 5-5-5, so red 200
  // comes back as 206.
  color &= 0xFFFFFF;
  return format_ == PixelFormat::pf16bit ? Unpack555(Pack555(color)) : color;
}

void Bitmap::Fill(TColor color) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixelAt(x, y, color);
}

}  // namespace pel
