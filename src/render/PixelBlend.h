#pragma once
// Blending a colour over a pixel by a coverage of 0..255, rounded to the
// nearest integer: (dst * (255 - cover) + src * cover + 127) / 255 a channel.

#include <bit>
#include <cstdint>

namespace pel {

inline uint8_t BlendChannel(unsigned dst, unsigned src, unsigned cover) {
  return static_cast<uint8_t>((dst * (255u - cover) + src * cover + 127u) / 255u);
}

// The same on a 32-bit pixel as it lies in memory (blue, green, red, spare
// byte; read as a little-endian word), two channels at a time in 16-bit
// lanes: a lane's sum stays below 65,153, and for every x below 65,535
// (x + 1 + (x >> 8)) >> 8 equals x / 255. The spare byte comes out 0, as a
// pixel written to a 32-bit bitmap has it.
static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");
inline uint32_t BlendPixel32(uint32_t dst, uint32_t src, uint32_t cover) {
  const uint32_t keep = 255u - cover;
  uint32_t rb = (dst & 0x00FF00FFu) * keep + (src & 0x00FF00FFu) * cover + 0x007F007Fu;
  uint32_t g = ((dst >> 8) & 0xFFu) * keep + ((src >> 8) & 0xFFu) * cover + 0x7Fu;
  rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  g = ((g + 1u + (g >> 8)) >> 8) & 0xFFu;
  return rb | (g << 8);
}

}  // namespace pel
