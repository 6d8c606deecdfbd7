#pragma once
// The pictures every board shares, made from the media the core
// carries (resources/EmbeddedMedia.h).

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/Bitmap.h"

namespace pel {

struct SharedPictures {
  Bitmap WoodImage;         // BMP_TABLEWOOD, 250 x 250
  Bitmap BackImage;         // JPG_BLANK, 100 x 80, tiled around the board
  Bitmap BlackStoneSource;  // BMP_STONEBLACK_OPAQ, 50 x 50 on the key colour
  Bitmap WhiteStoneSource;  // BMP_STONEWHITE_OPAQ
};

// The one set for all boards, loaded on first use. The references stay valid
// for the program's life; a picture may be replaced or emptied (an empty picture
// makes the board fall back to plain colours). Each call counts as a change,
// since the caller may write through the reference: boards that keep a picture
// converted to their pixels convert it again.
SharedPictures& Pictures();
// The same set for drawing, read only: no change is counted.
const SharedPictures& PicturesToDraw();
// Goes up with every call of Pictures() (and so of the accessors below) and
// every load.
uint64_t SharedPicturesVersion();
inline Bitmap& WoodImage() { return Pictures().WoodImage; }
inline Bitmap& BackImage() { return Pictures().BackImage; }
inline Bitmap& BlackStoneSource() { return Pictures().BlackStoneSource; }
inline Bitmap& WhiteStoneSource() { return Pictures().WhiteStoneSource; }

// Loads the shared set again from the media, e.g. after a host installed its
// JPEG decoder or a test emptied a picture.
void ReloadSharedPictures();

// Fills `pictures` from the media: BackImage first, then the wood and the black
// and white stones. A picture that cannot be decoded stays empty.
void LoadSharedPictures(SharedPictures& pictures);

// Decodes the named JPEG resource with the installed JPEG decoder; without one,
// JPG_BLANK comes from its pixels decoded when the media were made.
bool LoadJpegResource(Bitmap& bitmap, std::string_view name);
// Decodes the named bitmap resource.
bool LoadBmpResource(Bitmap& bitmap, std::string_view name);

}  // namespace pel
