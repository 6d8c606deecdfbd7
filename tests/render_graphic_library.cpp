// Colour splitting and the two resampling routines at the stone sizes the
// board uses.
#include <gtest/gtest.h>

#include <climits>

#include "platform/Bitmap.h"
#include "render/GraphicLibrary.h"

namespace pel {
namespace {

TEST(GraphicLibrary, SplitAndMakeColor) {
  int r = 0, g = 0, b = 0;
  SplitColor(0x7CD2FD, r, g, b);
  EXPECT_EQ(r, 253);
  EXPECT_EQ(g, 210);
  EXPECT_EQ(b, 124);
  EXPECT_EQ(MakeColor(253, 210, 124), 0x7CD2FDu);
  EXPECT_EQ(MakeColor(256, 0, 0), 0x100u);  // no clamping: carries into green
}

// Red tells the source column (5 per column), green the row.
Bitmap Ramp(int w, int h) {
  Bitmap b(w, h, PixelFormat::pf24bit);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, RGB(static_cast<uint8_t>(5 * x), static_cast<uint8_t>(5 * y), 7));
  return b;
}

TEST(GraphicLibrary, ShrinkToSeventeenAveragesTheSpecifiedColumns) {
  const Bitmap src = Ramp(50, 50);
  Bitmap dst(17, 17, PixelFormat::pf24bit);
  ResampleRect(src, dst, Rect(0, 0, 52, 52), Rect(0, 0, 17, 17));
  // fx = 18 / 52: pixel 0 averages columns 0..1, pixel 16 columns 46..48.
  EXPECT_EQ(GetR(dst.Pixel(0, 0)), 2);   // (0 + 5) / 2 = 2.5, half to even
  EXPECT_EQ(GetR(dst.Pixel(16, 0)), 235);  // (230 + 235 + 240) / 3
  EXPECT_EQ(GetG(dst.Pixel(0, 16)), 235);
  EXPECT_EQ(GetB(dst.Pixel(8, 8)), 7);
}

TEST(GraphicLibrary, InclusiveLoopWritesOnePixelBeyondTheRectangle) {
  const Bitmap src = Ramp(50, 50);
  Bitmap dst(20, 20, PixelFormat::pf24bit);
  dst.Fill(clWhite);
  ShrinkAverage(src, dst, Rect(0, 0, 52, 52), Rect(0, 0, 17, 17));
  EXPECT_NE(dst.Pixel(17, 3), clWhite);
  EXPECT_NE(dst.Pixel(3, 17), clWhite);
  EXPECT_EQ(dst.Pixel(18, 3), clWhite);
  // Column 17 starts at source column 49; columns past it repeat column 49.
  EXPECT_EQ(GetR(dst.Pixel(17, 0)), 245);
}

TEST(GraphicLibrary, FiftyPixelsStretchBilinearly) {
  const Bitmap src = Ramp(50, 50);
  Bitmap dst(51, 51, PixelFormat::pf24bit);
  ResampleRect(src, dst, Rect(0, 0, 50, 50), Rect(0, 0, 50, 50));
  // fx = 51 / 50: x maps to x / 1.02.
  EXPECT_EQ(GetR(dst.Pixel(0, 0)), 0);
  EXPECT_EQ(GetR(dst.Pixel(1, 0)), 5);     // 4.90
  EXPECT_EQ(GetR(dst.Pixel(25, 0)), 123);  // 122.55
  EXPECT_EQ(GetR(dst.Pixel(49, 0)), 240);  // 240.20
  EXPECT_EQ(GetR(dst.Pixel(50, 0)), 245);  // 49.02: column 50 repeats column 49
  EXPECT_EQ(GetG(dst.Pixel(0, 25)), 123);
}

TEST(GraphicLibrary, ResampleChoosesByBothDirections) {
  const Bitmap src = Ramp(50, 50);
  struct Case {
    TRect s, d;
    bool shrink;
  };
  const Case cases[] = {
      {Rect(0, 0, 52, 52), Rect(0, 0, 49, 49), true},    // 49 still shrinks
      {Rect(0, 0, 50, 50), Rect(0, 0, 50, 50), false},   // equal size stretches
      {Rect(0, 0, 50, 50), Rect(0, 0, 30, 60), false},   // smaller one way only
      {Rect(0, 0, 50, 50), Rect(0, 0, 17, 17), true},
  };
  for (const Case& t : cases) {
    Bitmap viaResample(64, 64, PixelFormat::pf24bit), viaShrink(64, 64, PixelFormat::pf24bit),
        viaStretch(64, 64, PixelFormat::pf24bit);
    ResampleRect(src, viaResample, t.s, t.d);
    ShrinkAverage(src, viaShrink, t.s, t.d);
    StretchBilinear(src, viaStretch, t.s, t.d);
    if (t.shrink) {
      EXPECT_EQ(viaResample, viaShrink);
      EXPECT_NE(viaResample, viaStretch);
    } else {
      EXPECT_EQ(viaResample, viaStretch);
      EXPECT_NE(viaResample, viaShrink);
    }
  }
}

// A stone picture: flat key background with a dark disk in the middle.
Bitmap StoneSource() {
  Bitmap b(50, 50, PixelFormat::pf24bit);
  b.Fill(RGB(255, 208, 128));
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x)
      if ((x - 25) * (x - 25) + (y - 25) * (y - 25) < 23 * 23) b.SetPixel(x, y, RGB(static_cast<uint8_t>(x), 20, static_cast<uint8_t>(y)));
  return b;
}

TEST(GraphicLibrary, ScaledStonesKeepTheKeyColourFromFivePixelsUp) {
  const Bitmap src = StoneSource();
  for (int c = 1; c <= 120; ++c) {
    Bitmap stone(c, c, PixelFormat::pf16bit);
    const int e = c < src.Width() ? 2 : 0;
    ResampleRect(src, stone, Rect(0, 0, src.Width() + e, src.Height() + e), Rect(0, 0, c, c));
    MakeTransparent(stone);
    EXPECT_TRUE(stone.Transparent);
    EXPECT_EQ(stone.TransparentColor, stone.Pixel(0, 0));
    if (c >= 5) EXPECT_EQ(stone.TransparentColor, stone.Quantize(RGB(255, 208, 128))) << "cell " << c;
  }
}

TEST(GraphicLibrary, DegenerateRectanglesDoNothingHarmful) {
  const Bitmap src = Ramp(8, 8);
  Bitmap dst(8, 8, PixelFormat::pf16bit);
  dst.Fill(clWhite);
  ShrinkAverage(src, dst, Rect(3, 3, 3, 9), Rect(0, 0, 4, 4));  // no source width
  StretchBilinear(src, dst, Rect(3, 3, 9, 3), Rect(0, 0, 4, 4));
  EXPECT_EQ(dst.Pixel(0, 0), clWhite);
  // Enlarging through the area average takes one pixel per empty block.
  ShrinkAverage(src, dst, Rect(0, 0, 2, 2), Rect(0, 0, 7, 7));
  EXPECT_EQ(dst.Pixel(7, 7), dst.Quantize(RGB(5, 5, 7)));
  // Far-off rectangles read only clamped pixels and write only the bitmap.
  ShrinkAverage(src, dst, Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Rect(-2, -2, 5, 5));
  StretchBilinear(src, dst, Rect(INT_MIN, 0, INT_MAX, 8), Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  ResampleRect(src, dst, Rect(0, 0, 8, 8), Rect(INT_MAX, INT_MAX, INT_MIN, INT_MIN));
  Bitmap empty;
  ResampleRect(empty, dst, Rect(0, 0, 8, 8), Rect(0, 0, 8, 8));
  ResampleRect(src, empty, Rect(0, 0, 8, 8), Rect(0, 0, 8, 8));
  MakeTransparent(empty);
  EXPECT_EQ(empty.TransparentColor, 0u);
}

}  // namespace
}  // namespace pel
