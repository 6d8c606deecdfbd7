#pragma once
// Unscaled rectangle copies and fills on bitmaps, clipped on both sides and
// done row by row, for the board's wood pieces, ornament tiles and the copy
// of its off-screen picture to the window.

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Rect.h"

namespace pel {

// Copies the w x h block at (sx, sy) of source to (dx, dy) of dest. Pixels
// whose source or destination lies outside its bitmap are skipped. source and
// dest must be different bitmaps.
void CopyPixels(Bitmap& dest, int dx, int dy, const Bitmap& source, int sx, int sy, int w, int h);

// Fills r (right and bottom exclusive), clipped to the bitmap.
void FillPixels(Bitmap& dest, const TRect& r, TColor color);

}  // namespace pel
