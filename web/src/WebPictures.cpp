// The editor's pictures for the page: straight RGBA pixels of a picture or
// of an entry of the tool image list.

#include <emscripten.h>

#include <cstdint>

#include "render/Pictures.h"

extern "C" {

// kind 0: a picture by its id; 1: an image-list entry. size gets width and
// height (0 x 0 for none); the pixels stay valid until the next call.
EMSCRIPTEN_KEEPALIVE const uint8_t* pel_picture(int32_t kind, int32_t id, int32_t* size) {
  static pel::RgbaPicture picture;
  picture = kind == 0 ? pel::PictureRgba(static_cast<pel::TPictureId>(id)) : pel::ToolImageRgba(id);
  size[0] = picture.Width;
  size[1] = picture.Height;
  return picture.Rgba.data();
}
}
