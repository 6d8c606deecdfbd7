#pragma once
// Placeholder until the pictures land: the ids the form descriptions name.
#include <cstdint>
namespace pel {
enum class TPictureId : uint8_t {
  None,
  UserBoardPlay, ReplayGoFirst, ReplayGoPrev, ReplayGoBack, ReplayGoBackGrey, ReplayGoNext, ReplayGoLast,
  ReplayShowNum, ReplaySound,
  ShapeCircle, ShapeTriangle, ShapeCross, ShapePlus, ShapeRect, ShapeInfoCross,
  Prohibition, Help, Toolbox,
};
inline constexpr int kToolImageCount = 40;
}  // namespace pel
