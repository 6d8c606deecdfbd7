#pragma once
// The editor's pictures decoded, for the forms and for hosts that build
// widgets from them. The ids and the stored files are resources/Pictures.h.

#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"
#include "resources/Pictures.h"

namespace pel {

// Decodes into a 32-bit bitmap. Pictures with a key colour come with
// Transparent = true and TransparentColor = kPictureKeyColor. False, with `out`
// emptied, for an unused or unknown picture.
bool LoadPicture(TPictureId id, Bitmap& out);
bool LoadToolImage(int index, Bitmap& out);

// For hosts: straight (not premultiplied) red, green, blue, alpha bytes, rows
// top-down; alpha 0 where the key colour is, 255 elsewhere. Empty (0 x 0)
// for an unused or unknown picture.
struct RgbaPicture {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Rgba;
};
RgbaPicture PictureRgba(TPictureId id);
RgbaPicture ToolImageRgba(int index);

}  // namespace pel
