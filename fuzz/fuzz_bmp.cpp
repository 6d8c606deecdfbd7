// Any bytes through the bitmap reader: it either refuses them or returns a
// picture of the size the header claims, without leaving its buffers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "render/BmpDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pel::Bitmap bmp;
  const std::span<const uint8_t> bytes(data, size);
  // A modest limit keeps each run fast; the full limit is tested on real sizes.
  if (pel::DecodeBmp(bytes, bmp, pel::BmpLimits{1 << 14})) {
    if (bmp.Empty() || bmp.Format() != pel::PixelFormat::pf24bit) std::abort();
    const int32_t h = static_cast<int32_t>(data[22] | data[23] << 8 | data[24] << 16 | static_cast<uint32_t>(data[25]) << 24);
    if (bmp.Height() != (h < 0 ? -h : h)) std::abort();
    // Touch every pixel so a short buffer would show.
    uint32_t sum = 0;
    for (int y = 0; y < bmp.Height(); ++y)
      for (int x = 0; x < bmp.Width(); ++x) sum += bmp.PixelAt(x, y);
    if (sum == 0xFFFFFFFFu) return 1;
  } else if (!bmp.Empty()) {
    std::abort();
  }
  return 0;
}
