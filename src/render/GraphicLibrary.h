#pragma once
// Pixel routines for rescaling the stone pictures: colour splitting, area
// average and bilinear resampling, and the transparent key. Factors and
// weights are single precision and every rounding goes half to even, so the
// scaled stones come out the same on every host.

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Rect.h"

namespace pel {

class Canvas;

void SplitColor(TColor color, int& red, int& green, int& blue);
TColor MakeColor(int red, int green, int blue);  // no clamping

// Both walk the destination rectangle with its right and bottom edges
// included, skipping pixels outside the destination bitmap; samples beyond
// the source picture repeat its edge pixel.
void ShrinkAverage(const Bitmap& source, Bitmap& dest, const TRect& sourceRect, const TRect& destRect);
void StretchBilinear(const Bitmap& source, Bitmap& dest, const TRect& sourceRect, const TRect& destRect);
// Area average when the destination is smaller both ways, else bilinear.
void ResampleRect(const Bitmap& source, Bitmap& dest, const TRect& sourceRect, const TRect& destRect);

void ShrinkAverage(const Canvas& source, Canvas& dest, const TRect& sourceRect, const TRect& destRect);
void StretchBilinear(const Canvas& source, Canvas& dest, const TRect& sourceRect, const TRect& destRect);
void ResampleRect(const Canvas& source, Canvas& dest, const TRect& sourceRect, const TRect& destRect);

// Marks the bitmap transparent with the colour of its pixel (0, 0) as key.
void MakeTransparent(Bitmap& bitmap);

}  // namespace pel
