#include <algorithm>
#include <cstdint>

#include "board/BadukTable.h"
#include "board/BoardView.h"

namespace pel {

void ZBadukTable::SetClientSize(int32_t width, int32_t height) {
  FWidth = std::max(width, 0);
  FHeight = std::max(height, 0);
  UpdateLayout();
  if (FView) FView->Resized(FWidth, FHeight);
  if (OnResize) OnResize(this);
}

void ZBadukTable::UpdateLayout() {
  const int32_t cols = FViewRect.Right - FViewRect.Left + 1;
  const int32_t rows = FViewRect.Bottom - FViewRect.Top + 1;
  FCellSize = (cols > 0 && rows > 0) ? std::min(FWidth / cols, FHeight / rows) : 0;
  int32_t offX = 0;
  int32_t offY = 0;
  if (FAlignHorizontal == ahCenter) offX = (FWidth - FCellSize * cols) / 2;
  else if (FAlignHorizontal == ahRight) offX = FWidth - FCellSize * cols;
  if (FAlignVertical == avCenter) offY = (FHeight - FCellSize * rows) / 2;
  else if (FAlignVertical == avBottom) offY = FHeight - FCellSize * rows;
  FOriginX = (1 - FViewRect.Left) * FCellSize + offX;
  FOriginY = (1 - FViewRect.Top) * FCellSize + offY;
  for (int32_t x = 1; x <= kGridSize; ++x) {
    for (int32_t y = 1; y <= kGridSize; ++y) At(x, y).FRect = CellRect(x, y);
  }
  if (FView) FView->LayoutChanged();
}

TRect ZBadukTable::CellRect(int32_t x, int32_t y) const {
  // Index 20 is shown as the ruler just past the board; points beyond a small
  // board get a place left of (above) the grid and are never drawn.
  auto screen = [this](int32_t i) {
    if (i == kGridSize) return FBoardSize + 1;
    return (i >= 1 && i <= FBoardSize) ? i : -1;
  };
  TRect r;
  r.Left = FCellSize * (screen(x) - 1) + FOriginX;
  r.Top = FCellSize * (screen(y) - 1) + FOriginY;
  r.Right = r.Left + FCellSize;
  r.Bottom = r.Top + FCellSize;
  return r;
}

TPoint ZBadukTable::PointAtPixel(int32_t px, int32_t py, bool& inside) const {
  if (FCellSize <= 0) {
    inside = false;
    return {0, 0};
  }
  // Truncating division: a pixel less than a cell before the grid still maps
  // to 1. In 64 bits, so that a pixel far off the window cannot overflow.
  auto cell = [this](int32_t pixel, int32_t origin) {
    const int64_t n = (static_cast<int64_t>(pixel) - origin) / FCellSize + 1;
    return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
  };
  const TPoint p{cell(px, FOriginX), cell(py, FOriginY)};
  inside = p.X >= FViewRect.Left && p.X <= FViewRect.Right && p.Y >= FViewRect.Top && p.Y <= FViewRect.Bottom;
  return p;
}

}  // namespace pel
