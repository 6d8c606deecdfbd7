#pragma once
// Device-independent bitmap files as the core's reader takes them: 24 bits per
// pixel, or 4 bits per pixel with a palette of up to 16 colours; uncompressed,
// bottom-up.

#include <cstdint>
#include <vector>

#include "platform/Color.h"

namespace art {

// rgb: TColor values, rows top-down.
std::vector<uint8_t> Bmp24(int width, int height, const std::vector<pel::TColor>& rgb);
// indices: palette indices (0..palette.size() - 1), rows top-down.
std::vector<uint8_t> Bmp4(int width, int height, const std::vector<pel::TColor>& palette,
                          const std::vector<uint8_t>& indices);

}  // namespace art
