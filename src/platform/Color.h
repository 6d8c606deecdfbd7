#pragma once
#include <cstdint>

namespace pel {

// 0x00BBGGRR: red in the lowest byte, as the board's colour values are stored.
using TColor = uint32_t;

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
constexpr uint8_t GetR(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t GetG(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t GetB(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clNavy = RGB(0, 0, 128);

}  // namespace pel
