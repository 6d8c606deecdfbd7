#pragma once
// The two 16-colour pictures: the help picture of the editor (Korean usage
// notes) and the toolbox picture of the control.

#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Glyphs.h"

namespace art {

struct IndexedPicture {
  int Width = 0;
  int Height = 0;
  std::vector<pel::TColor> Palette;  // at most 16 colours
  std::vector<uint8_t> Indices;      // rows top-down
};

// 528 x 257; the text comes from `glyphs`, which must resolve Korean text to a
// Korean gothic face.
IndexedPicture HelpPicture(pel::Glyphs& glyphs);

// 16 x 15: a small board with stones.
IndexedPicture ToolboxPicture();

}  // namespace art
