#pragma once
// The window a host gives a board: its client size, its pixels, repaint
// requests and the pointer shape. The board draws single points, the hover
// outline and the zoom outline straight onto the pixels between paints; a
// paint copies the whole off-screen picture there.

#include "platform/Bitmap.h"
#include "platform/Cursor.h"
#include "platform/Rect.h"

namespace pel {

class IBoardWindow {
 public:
  virtual ~IBoardWindow() = default;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // What the window shows, ClientWidth x ClientHeight; the board keeps no reference
  // across calls, so the host may reallocate it when the size changes.
  virtual Bitmap& Pixels() = 0;
  // The board drew onto Pixels() inside r (clipped by the host): show it.
  virtual void PixelsChanged(const TRect& r) { (void)r; }
  // Ask for a paint soon: the host calls the board's Paint later, never from
  // inside this call.
  virtual void Invalidate() = 0;
  // True while an asked-for paint has not run yet: the board then leaves single
  // points to that paint (a game loads without drawing each move on its own).
  virtual bool PaintPending() const { return false; }
  virtual void SetCursorShape(TCursorShape shape) { (void)shape; }
};

}  // namespace pel
