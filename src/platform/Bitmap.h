#pragma once
// A bitmap of 16 (5-5-5), 24 or 32 bits per pixel. Pixels are read and written
// as TColor; writing quantises to the format, reading expands 5-bit channels by
// repeating their top bits (31 -> 255).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/Color.h"

namespace pel {

enum class PixelFormat : uint8_t { pf16bit, pf24bit, pf32bit };

namespace detail {

// A bitmap's bytes, allocated and zeroed in one go: a vector sets them one by
// one where the optimiser keeps each element's construction out of line (the
// web build), which made the pictures' allocation a large part of the start.
class PixelBytes {
 public:
  PixelBytes() = default;
  explicit PixelBytes(size_t size) : bytes_(size > 0 ? new uint8_t[size]() : nullptr), size_(size) {}
  PixelBytes(const PixelBytes& other) : PixelBytes(other.size_) {
    if (size_ > 0) std::memcpy(bytes_.get(), other.bytes_.get(), size_);
  }
  PixelBytes(PixelBytes&& other) noexcept : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)) {}
  PixelBytes& operator=(PixelBytes other) noexcept {
    std::swap(bytes_, other.bytes_);
    std::swap(size_, other.size_);
    return *this;
  }
  uint8_t* data() { return bytes_.get(); }
  const uint8_t* data() const { return bytes_.get(); }
  bool operator==(const PixelBytes& other) const {
    return size_ == other.size_ && (size_ == 0 || std::memcmp(bytes_.get(), other.bytes_.get(), size_) == 0);
  }

 private:
  std::unique_ptr<uint8_t[]> bytes_;
  size_t size_ = 0;
};

}  // namespace detail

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
  inline TColor PixelAt(int x, int y) const;
  inline void SetPixelAt(int x, int y, TColor color);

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
  detail::PixelBytes data_;
};

namespace detail {

inline uint16_t Pack555(TColor c) {
  return static_cast<uint16_t>(((GetR(c) >> 3) << 10) | ((GetG(c) >> 3) << 5) | (GetB(c) >> 3));
}

inline uint8_t Expand5(unsigned v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); }

inline TColor Unpack555(uint16_t v) {
  return RGB(Expand5((v >> 10) & 31u), Expand5((v >> 5) & 31u), Expand5(v & 31u));
}

}  // namespace detail

// Inline: text blending and resampling call these once per pixel.
inline TColor Bitmap::PixelAt(int x, int y) const {
  const uint8_t* p = Row(y) + static_cast<size_t>(x) * static_cast<size_t>(BytesPerPixel());
  if (format_ == PixelFormat::pf16bit) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return detail::Unpack555(v);
  }
  // Stored blue, green, red like a device-independent bitmap.
  return RGB(p[2], p[1], p[0]);
}

inline void Bitmap::SetPixelAt(int x, int y, TColor color) {
  uint8_t* p = Row(y) + static_cast<size_t>(x) * static_cast<size_t>(BytesPerPixel());
  switch (format_) {
    case PixelFormat::pf16bit: {
      const uint16_t v = detail::Pack555(color);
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
      p[3] = 0;
      break;
  }
}

}  // namespace pel
