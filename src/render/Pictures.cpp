#include "render/Pictures.h"

#include "render/BmpDecoder.h"

namespace pel {

namespace {

bool Load(std::span<const uint8_t> file, bool keyed, Bitmap& out) {
  out = Bitmap();
  Bitmap decoded;
  if (file.empty() || !DecodeBmp(file, decoded)) return false;
  Bitmap bmp(decoded.Width(), decoded.Height(), PixelFormat::pf32bit);
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x) bmp.SetPixelAt(x, y, decoded.PixelAt(x, y));
  bmp.Transparent = keyed;
  bmp.TransparentColor = keyed ? kPictureKeyColor : 0;
  out = std::move(bmp);
  return true;
}

RgbaPicture ToRgba(const Bitmap& bmp) {
  RgbaPicture pic;
  if (bmp.Empty()) return pic;
  pic.Width = bmp.Width();
  pic.Height = bmp.Height();
  // Sized once and written in place: no call per pixel that could throw
  // (in the web build each such call is a round trip through the page).
  pic.Rgba.resize(static_cast<size_t>(pic.Width) * static_cast<size_t>(pic.Height) * 4);
  uint8_t* out = pic.Rgba.data();
  for (int y = 0; y < pic.Height; ++y)
    for (int x = 0; x < pic.Width; ++x, out += 4) {
      const TColor c = bmp.PixelAt(x, y);
      const bool clear = bmp.Transparent && c == bmp.TransparentColor;
      out[0] = GetR(c);
      out[1] = GetG(c);
      out[2] = GetB(c);
      out[3] = clear ? 0 : 255;
    }
  return pic;
}

}  // namespace

bool LoadPicture(TPictureId id, Bitmap& out) { return Load(PictureFile(id), PictureHasKeyColor(id), out); }

// Every entry of the image list is drawn on the key colour.
bool LoadToolImage(int index, Bitmap& out) { return Load(ToolImageFile(index), true, out); }

RgbaPicture PictureRgba(TPictureId id) {
  Bitmap bmp;
  LoadPicture(id, bmp);
  return ToRgba(bmp);
}

RgbaPicture ToolImageRgba(int index) {
  Bitmap bmp;
  LoadToolImage(index, bmp);
  return ToRgba(bmp);
}

}  // namespace pel
