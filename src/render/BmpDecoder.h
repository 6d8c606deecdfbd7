#pragma once
// Reads device-independent bitmap files: 4 bits per pixel with a palette,
// uncompressed; 8 bits per pixel with a palette, uncompressed or RLE-8; and 24
// bits per pixel uncompressed; stored bottom-up or top-down. Everything else,
// and anything malformed, is refused.

#include <cstdint>
#include <span>

#include "platform/Bitmap.h"

namespace pel {

struct BmpLimits {
  // A small RLE file may claim a huge picture; refuse those rather than allocate.
  int64_t MaxPixels = int64_t{1} << 24;
};

// Decodes `file` (starting with "BM") into a 24-bit bitmap. On failure returns
// false and leaves `out` empty. An RLE-8 stream that ends early, lacks its end
// marker or overruns a row is decoded as far as it goes: pixels it never sets
// take palette entry 0, pixels beyond a row's end are dropped.
bool DecodeBmp(std::span<const uint8_t> file, Bitmap& out, const BmpLimits& limits = {});

}  // namespace pel
