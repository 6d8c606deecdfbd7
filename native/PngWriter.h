#pragma once
// PNG files of bitmaps: 8-bit RGB, no alpha.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace pel {

// Encodes the bitmap; an empty bitmap gives an empty result.
std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
// Writes the bitmap to a file whole or not at all; throws std::runtime_error
// naming the file and the reason when it cannot.
void WritePng(const Bitmap& bitmap, const std::string& path);

// Decodes a PNG of any colour type into a 32-bit bitmap (alpha dropped);
// false for data that is not a readable PNG.
bool DecodePng(const std::vector<uint8_t>& data, Bitmap& bitmap);

}  // namespace pel
