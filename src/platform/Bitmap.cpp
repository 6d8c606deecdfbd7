/*
 * Sizes and reformats the pixel store, and adds bounds-checked pixel access and quantising on top
 * of the header's unchecked paths. Each change of size or format reallocates zeroed bytes.
 */
#include "platform/Bitmap.h"

#include <cstring>

namespace pel {

using detail::Pack555;
using detail::Unpack555;

Bitmap::Bitmap(int width, int height, PixelFormat format) : format_(format) { SetSize(width, height); }

void Bitmap::Allocate() {
  const size_t pixels = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  data_ = detail::PixelBytes(pixels * static_cast<size_t>(BytesPerPixel()));
}

void Bitmap::SetSize(int width, int height) {
  // Negative sizes clamp to 0, which leaves an empty store whose Contains rejects every pixel.
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  Allocate();
}

void Bitmap::SetPixelFormat(PixelFormat format) {
  if (format == format_) return;
  format_ = format;
  Allocate();
}

TColor Bitmap::Pixel(int x, int y) const { return Contains(x, y) ? PixelAt(x, y) : 0; }

void Bitmap::SetPixel(int x, int y, TColor color) {
  if (Contains(x, y)) SetPixelAt(x, y, color);
}

TColor Bitmap::Quantize(TColor color) const {
  color &= 0xFFFFFF;
  // In 16-bit, a channel of 200 packs to 25 and reads back as 206.
  return format_ == PixelFormat::pf16bit ? Unpack555(Pack555(color)) : color;
}

void Bitmap::Fill(TColor color) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixelAt(x, y, color);
}

}  // namespace pel
