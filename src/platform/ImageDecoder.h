#pragma once
// Decoding the JPEG picture the board carries. The core has no JPEG decoder of
// its own; native hosts install one on libjpeg, the web build goes without.

#include <cstdint>
#include <span>

#include "platform/Bitmap.h"

namespace pel {

class IJpegDecoder {
 public:
  virtual ~IJpegDecoder() = default;
  // Decodes a JPEG file into a 24-bit bitmap of the picture's size; on failure
  // returns false and leaves `out` empty.
  virtual bool Decode(std::span<const uint8_t> bytes, Bitmap& out) = 0;
};

// Decodes nothing.
class NullJpegDecoder final : public IJpegDecoder {
 public:
  bool Decode(std::span<const uint8_t>, Bitmap& out) override {
    out = Bitmap();
    return false;
  }
};

// The host's decoder, or null when none is installed. Not owned.
IJpegDecoder* DefaultJpegDecoder();
void SetDefaultJpegDecoder(IJpegDecoder* decoder);

}  // namespace pel
