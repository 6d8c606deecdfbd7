#pragma once
// The editor's own pictures: the tool image list, the replay window's and the
// stone dialog's button pictures, the help picture and the toolbox picture.
// The files are embedded in the core (resources/EmbeddedPictures.h, made by
// tools/pictures); render/Pictures.h decodes them.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Color.h"

namespace pel {

enum class TPictureId : uint8_t {
  None,
  UserBoardPlay, ReplayGoFirst, ReplayGoPrev, ReplayGoBack, ReplayGoBackGrey, ReplayGoNext, ReplayGoLast,
  ReplayShowNum, ReplaySound,
  ShapeCircle, ShapeTriangle, ShapeCross, ShapePlus, ShapeRect, ShapeInfoCross,
  Prohibition, Help, Toolbox,
};
inline constexpr int kPictureIdCount = static_cast<int>(TPictureId::Toolbox) + 1;

// Entries of the editor's image list; most of them are unused and empty.
inline constexpr int kToolImageCount = 40;

// Every button picture and every image-list entry stands on this colour where
// it is transparent; no picture uses it otherwise. It survives the reduction to
// 5-5-5 colour unchanged.
inline constexpr TColor kPictureKeyColor = RGB(255, 0, 255);

// Whether the picture has transparent parts in kPictureKeyColor: all but the
// help and toolbox pictures, which are opaque 16-colour pictures.
bool PictureHasKeyColor(TPictureId id);

// The stored file of a picture / of image-list entry `index` (empty when unused
// or out of range). The files are device-independent bitmaps.
std::span<const uint8_t> PictureFile(TPictureId id);
std::span<const uint8_t> ToolImageFile(int index);

// The names the files are stored under ("" for TPictureId::None and for an
// index out of range); the generator writes them into src/resources/pictures/.
std::string PictureFileName(TPictureId id);
std::string ToolImageFileName(int index);

}  // namespace pel
