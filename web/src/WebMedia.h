#pragma once
// The ornament around the board (JPG_BLANK) comes from the page: its script
// carries the JPEG and the browser decodes it, so the download holds the
// picture once and small. Given before the first board is drawn.

#include <cstdint>
#include <span>

namespace pel {

// The JPEG's bytes and its pixels as RGB triples, rows top-down.
void SetBlankPicture(std::span<const uint8_t> jpeg, std::span<const uint8_t> rgb, int width, int height);

}  // namespace pel
