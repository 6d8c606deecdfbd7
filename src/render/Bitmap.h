#pragma once
// A bitmap of 16 (5-5-5), 24 or 32 bits per pixel. Pixels are read and written
// as TColor; writing quantises to the format, reading expands 5-bit channels by
// repeating their top bits (31 -> 255).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/Color.h"

namespace pel {

enum class PixelFormat : uint8_t { pf16bit, pf24bit, pf32bit };

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, PixelFormat format = PixelFormat::pf32bit);

  // Resizing keeps nothing of the old pixels; new pixels are black.
  void SetSize(int width, int height);
  void SetPixelFormat(PixelFormat format);

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelFormat Format() const { return format_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Out-of-range reads give 0 and writes do nothing.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);
  // Unchecked fast paths for callers that clip themselves.
  TColor PixelAt(int x, int y) const;
  void SetPixelAt(int x, int y, TColor color);

  // The colour as it would be stored and read back in this bitmap's format.
  TColor Quantize(TColor color) const;

  void Fill(TColor color);

  bool Transparent = false;
  TColor TransparentColor = 0;

  int BytesPerPixel() const { return format_ == PixelFormat::pf16bit ? 2 : format_ == PixelFormat::pf24bit ? 3 : 4; }
  int Stride() const { return width_ * BytesPerPixel(); }
  uint8_t* Row(int y) { return data_.data() + static_cast<size_t>(y) * static_cast<size_t>(Stride()); }
  const uint8_t* Row(int y) const { return data_.data() + static_cast<size_t>(y) * static_cast<size_t>(Stride()); }

  bool operator==(const Bitmap& other) const = default;

 private:
  void Allocate();

  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::pf32bit;
  std::vector<uint8_t> data_;
};

}  // namespace pel
