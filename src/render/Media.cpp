/*
 * Decodes the embedded media into the shared board pictures and keeps one set for the whole
 * program, built on first access. Every path reaches that set through Shared(). Each writable
 * access and each reload raises a version counter, which drawing code compares to decide when to
 * convert again.
 */
#include "render/Media.h"

#include "platform/ImageDecoder.h"
#include "render/BmpDecoder.h"
#include "resources/EmbeddedMedia.h"

namespace pel {

bool LoadJpegResource(Bitmap& bitmap, std::string_view name) {
  // Emptied first, so every failing path leaves an empty bitmap.
  bitmap = Bitmap();
  const std::span<const uint8_t> bytes = FindResource(name);
  if (bytes.empty()) return false;
  if (IJpegDecoder* decoder = DefaultJpegDecoder()) return decoder->Decode(bytes, bitmap);
  if (name != "JPG_BLANK") return false;
  const DecodedPicture pic = BlankPictureDecoded();
  // The pixel buffer must hold exactly three bytes per pixel before the loop reads it.
  if (pic.Width <= 0 || pic.Height <= 0 ||
      pic.Rgb.size() != static_cast<size_t>(pic.Width) * static_cast<size_t>(pic.Height) * 3)
    return false;
  bitmap = Bitmap(pic.Width, pic.Height, PixelFormat::pf24bit);
  const uint8_t* src = pic.Rgb.data();
  for (int y = 0; y < pic.Height; ++y)
    for (int x = 0; x < pic.Width; ++x, src += 3) bitmap.SetPixelAt(x, y, RGB(src[0], src[1], src[2]));
  return true;
}

bool LoadBmpResource(Bitmap& bitmap, std::string_view name) { return DecodeBmp(FindResource(name), bitmap); }

void LoadSharedPictures(SharedPictures& pictures) {
  // Reset first, so a picture that fails to decode ends up empty instead of keeping its earlier
  // contents.
  pictures = SharedPictures();
  LoadJpegResource(pictures.BackImage, "JPG_BLANK");
  LoadBmpResource(pictures.WoodImage, "BMP_TABLEWOOD");
  LoadBmpResource(pictures.BlackStoneSource, "BMP_STONEBLACK_OPAQ");
  LoadBmpResource(pictures.WhiteStoneSource, "BMP_STONEWHITE_OPAQ");
}

namespace {

uint64_t gPicturesVersion = 0;

SharedPictures& Shared() {
  // A function-local static: the lambda runs once, on the first call.
  static SharedPictures pictures = [] {
    SharedPictures p;
    LoadSharedPictures(p);
    return p;
  }();
  return pictures;
}

}  // namespace

SharedPictures& Pictures() {
  ++gPicturesVersion;
  return Shared();
}

const SharedPictures& PicturesToDraw() { return Shared(); }

uint64_t SharedPicturesVersion() { return gPicturesVersion; }

void ReloadSharedPictures() {
  // Reloads into the same object, so references handed out earlier stay valid.
  LoadSharedPictures(Shared());
  ++gPicturesVersion;
}


}  // namespace pel
