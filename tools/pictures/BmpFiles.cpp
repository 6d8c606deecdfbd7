/*
 * Writes bitmap files into byte vectors: Headers lays out the 14-byte file header and the 40-byte
 * info header in little-endian order, and Bmp24 or Bmp4 append an optional palette and the pixel
 * rows. Input rows are top-down while the file stores them bottom-up, so both writers walk y from
 * the last row to the first. Every row is padded with zeros to a multiple of 4 bytes, and a wrong
 * pixel count, palette size or index throws std::invalid_argument.
 */
#include "BmpFiles.h"

#include <stdexcept>

namespace art {

namespace {

// Little-endian: the low byte goes first.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// File header and info header; 2835 pixels per metre is 72 dpi.
std::vector<uint8_t> Headers(int width, int height, uint16_t bits, uint32_t paletteSize, uint32_t imageSize) {
  std::vector<uint8_t> b;
  // Pixel data starts after both headers and the palette at 4 bytes per entry; with no palette
  // that is byte 54.
  const uint32_t offBits = 14 + 40 + 4 * paletteSize;
  b.push_back('B');
  b.push_back('M');
  // The file size counts the headers, the palette and the pixel data.
  Put32(b, offBits + imageSize);
  Put32(b, 0);
  Put32(b, offBits);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(width));
  Put32(b, static_cast<uint32_t>(height));
  Put16(b, 1);
  Put16(b, bits);
  Put32(b, 0);  // uncompressed
  Put32(b, imageSize);
  Put32(b, 2835);
  Put32(b, 2835);
  // The colours-used and important-colours fields both get the palette size, which is 0 for 24-bit
  // files.
  Put32(b, paletteSize);
  Put32(b, paletteSize);
  return b;
}

}  // namespace

std::vector<uint8_t> Bmp24(int width, int height, const std::vector<pel::TColor>& rgb) {
  if (rgb.size() != static_cast<size_t>(width * height)) throw std::invalid_argument("Bmp24: pixel count");
  // Rows are rounded up to 4 bytes: width 5 needs 15 bytes and gets 16.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  std::vector<uint8_t> b = Headers(width, height, 24, 0, static_cast<uint32_t>(stride * static_cast<size_t>(height)));
  for (int y = height - 1; y >= 0; --y) {
    size_t n = 0;
    for (int x = 0; x < width; ++x, n += 3) {
      const pel::TColor c = rgb[static_cast<size_t>(y * width + x)];
      // Each pixel is stored blue, green, red.
      b.push_back(pel::GetB(c));
      b.push_back(pel::GetG(c));
      b.push_back(pel::GetR(c));
    }
    for (; n < stride; ++n) b.push_back(0);
  }
  return b;
}

std::vector<uint8_t> Bmp4(int width, int height, const std::vector<pel::TColor>& palette,
                          const std::vector<uint8_t>& indices) {
  if (palette.empty() || palette.size() > 16) throw std::invalid_argument("Bmp4: palette size");
  if (indices.size() != static_cast<size_t>(width * height)) throw std::invalid_argument("Bmp4: pixel count");
  // Two pixels per byte, rounded up, then padded to 4 bytes: width 9 needs 5 bytes and gets 8.
  const size_t stride = ((static_cast<size_t>(width) + 1) / 2 + 3) & ~size_t{3};
  std::vector<uint8_t> b = Headers(width, height, 4, static_cast<uint32_t>(palette.size()),
                                   static_cast<uint32_t>(stride * static_cast<size_t>(height)));
  for (pel::TColor c : palette) {
    b.push_back(pel::GetB(c));
    b.push_back(pel::GetG(c));
    b.push_back(pel::GetR(c));
    // Palette entries are blue, green, red and a zero reserved byte.
    b.push_back(0);
  }
  for (int y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < width; ++x) {
      const uint8_t v = indices[static_cast<size_t>(y * width + x)];
      if (v >= palette.size()) throw std::invalid_argument("Bmp4: index past the palette");
      // Even columns take the high nibble and odd columns the low one: x = 3 with index 5 sets the
      // low nibble of byte 1.
      row[static_cast<size_t>(x / 2)] |= static_cast<uint8_t>((x & 1) ? v : v << 4);
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

}  // namespace art
