// The rubber-band selection with which the user zooms into part of the board:
// idle -> armed (zoom action) -> selecting (primary press) -> idle (release,
// new view rectangle). Only the primary button takes part.
#include "board/BadukTable.h"
#include "board/BoardView.h"

namespace pel {

void ZBadukTable::BeginZoomSelection() {
  if (FZoomState != 0) return;
  FZoomState = 1;
  if (FView) FView->SetCursorShape(crCross);
}

bool ZBadukTable::ZoomPress(int32_t px, int32_t py) {
  if (FZoomState != 1) return false;
  FZoomState = 2;
  FZoomDragRect = {0, 0, 0, 0};
  FZoomOverBoard = false;
  // The drag reports the press point as its first position.
  ZoomMove(px, py);
  return true;
}

bool ZBadukTable::ZoomMove(int32_t px, int32_t py) {
  if (FZoomState != 2) return false;
  const bool over = px >= 0 && py >= 0 && px < FWidth && py < FHeight;
  if (!over) {
    // Leaving the board keeps the outline until the pointer is back.
    FZoomOverBoard = false;
    return true;
  }
  TRect& r = FZoomDragRect;
  if (!FZoomOverBoard) {
    FZoomOverBoard = true;
    if (r.Left == 0 && r.Top == 0 && r.Right == 0 && r.Bottom == 0) r = {px, py, px, py};
  }
  if (FView) FView->DrawZoomOutline(r);  // erases the outline drawn last
  r.Right = px;
  r.Bottom = py;
  if (FView) FView->DrawZoomOutline(r);
  return true;
}

bool ZBadukTable::ZoomRelease() {
  if (FZoomState != 2) return false;
  if (FView) {
    FView->DrawZoomOutline(FZoomDragRect);
    FView->SetCursorShape(crDefault);
  }
  FZoomState = 0;
  FZoomOverBoard = false;
  bool inside = false;
  const TPoint a = PointAtPixel(FZoomDragRect.Left, FZoomDragRect.Top, inside);
  const TPoint b = PointAtPixel(FZoomDragRect.Right, FZoomDragRect.Bottom, inside);
  SetViewRect(a.X, a.Y, b.X, b.Y);
  return true;
}

}  // namespace pel
