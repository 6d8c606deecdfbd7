#pragma once
// What the board model asks of whoever shows it. A board without a view
// still plays by the rules; every request below then does nothing.

#include "board/Types.h"

namespace pel {

class ZBadukStone;

class IBoardView {
 public:
  virtual ~IBoardView() = default;
  // Draw one point straight onto the window, with or without the hover outline.
  virtual void RedrawPoint(const ZBadukStone& stone, bool highlight) = 0;
  // Invalidate the whole control; the next paint rebuilds every pixel.
  virtual void Repaint() = 0;
  // The table has recomputed its cell size, origin and cell rectangles.
  virtual void LayoutChanged() = 0;
  // The control's client size changed (back buffer follows it).
  virtual void Resized(int32_t width, int32_t height) { (void)width, (void)height; }
  virtual void SetCursorShape(TCursorShape shape) { (void)shape; }
  // The zoom selection's outline, drawn straight onto the window so that
  // drawing the same rectangle again erases it.
  virtual void DrawZoomOutline(const TRect& r) { (void)r; }
};

}  // namespace pel
