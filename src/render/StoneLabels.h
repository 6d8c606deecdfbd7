#pragma once
// Numbers and labels on image stones, kept blended. A label that lies wholly
// on a stone's ink is blended over the stone's own pixels, which are the same
// in every cell of that stone; so are the blended pixels, which are blended
// once and copied at every paint after. One label is kept per point, found
// without a search, while the rasteriser promises the same glyphs.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/BadukTable.h"
#include "platform/Bitmap.h"
#include "platform/Rect.h"
#include "render/Canvas.h"

namespace pel {

class StoneLabels {
 public:
  // The stone under a label: its pixels (c x c, the target's format) and, per
  // pixel, all ones where it has ink.
  struct Stone {
    int Which = 0;  // tells the stones apart
    const Bitmap* Pixels = nullptr;
    const std::vector<uint32_t>* Ink = nullptr;
  };

  // Draws text centred in the cell of point (x, y) as cv.TextRect would, in
  // cv.Font, over the stone: the cell lies wholly inside cv's 32-bit bitmap
  // and its ink pixels are the stone's. False when nothing was drawn: the
  // rasteriser makes no promise, or the text leaves the ink and must be
  // blended in place.
  bool Draw(Canvas& cv, int32_t x, int32_t y, const TRect& cell, const Stone& stone, std::string_view text);
  // The stones changed: forget every label.
  void Clear();

 private:
  struct Label {
    // What it was drawn from.
    uint64_t Version = 0;  // 0: nothing kept
    const Glyphs* Source = nullptr;
    int Which = 0, Size = 0;
    TFont Font;
    std::string Text;
    // What it is.
    bool Kept = false;  // false: blended in place
    TRect Box;          // the pixels the text writes, within the cell
    Bitmap Pixels;      // the box, blended
  };
  static constexpr size_t kSide = ZBadukTable::kGridSize + 1;
  std::array<Label, kSide * kSide> labels_;
};

}  // namespace pel
