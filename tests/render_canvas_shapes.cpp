// The canvas primitives pixel by pixel: box conventions, line ends, pen widths,
// dotted not-xor pens, fills, copies, keyed blits and clipping.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "render/Blit.h"
#include "render/Canvas.h"
#include "render/GraphicLibrary.h"
#include "render_canvas_helpers.h"

namespace pel {
namespace {

using test::Ascii;
using test::CountInk;
using test::FillPattern;

// Fixture for most shape tests: a white 24-bit bitmap and a canvas drawing into it with the
// default pen, which the line tests show as one pixel wide and black.
class CanvasShapes : public ::testing::Test {
 protected:
  // The defaulted sizes let TEST_F build a 10 x 10 fixture with no arguments, while CanvasStone
  // passes 17 x 17.
  explicit CanvasShapes(int w = 10, int h = 10) : bmp(w, h, PixelFormat::pf24bit), c(bmp) { bmp.Fill(clWhite); }
  // bmp must stay declared before c. Members are built in declaration order and c is bound to bmp
  // in the initialiser list, so swapping them would hand the canvas an unconstructed bitmap.
  Bitmap bmp;
  Canvas c;
};

// Box (2,2)-(6,5) covers columns 2..5 and rows 2..4. The one-pixel outline takes the ring, leaving
// only (3,3) and (4,3) for the brush, hence exactly two red pixels.
TEST_F(CanvasShapes, RectangleLeavesRightAndBottomEdgeOut) {
  c.Brush.Color = clRed;
  c.Rectangle(2, 2, 6, 5);
  EXPECT_EQ(Ascii(bmp, clBlack, 0, 0, 8, 7),
            "........\n"
            "........\n"
            "..####..\n"
            "..#..#..\n"
            "..####..\n"
            "........\n"
            "........\n");
  EXPECT_EQ(bmp.Pixel(3, 3), clRed);
  EXPECT_EQ(bmp.Pixel(4, 3), clRed);
  EXPECT_EQ(CountInk(bmp, clRed), 2);
}

// Both canvases use their default pen and brush, so equality of the whole bitmaps shows that
// reversed corners give the same box.
TEST_F(CanvasShapes, RectangleCornersInAnyOrder) {
  c.Rectangle(6, 5, 2, 2);
  Bitmap other(10, 10, PixelFormat::pf24bit);
  other.Fill(clWhite);
  Canvas(other).Rectangle(2, 2, 6, 5);
  EXPECT_EQ(bmp, other);
}

// With no outline the brush covers the whole half-open box: (4 - 1) x (3 - 1) = 6 pixels.
TEST_F(CanvasShapes, RectangleWithClearPenIsAllBrush) {
  c.Pen.Style = TPenStyle::psClear;
  c.Brush.Color = clRed;
  c.Rectangle(1, 1, 4, 3);
  EXPECT_EQ(CountInk(bmp, clRed), 6);
  EXPECT_EQ(CountInk(bmp, clBlack), 0);
}

// A zero-width rectangle and a zero-height ellipse leave all 100 pixels white.
TEST_F(CanvasShapes, EmptyBoxesDrawNothing) {
  c.Rectangle(3, 3, 3, 8);
  c.Ellipse(2, 2, 9, 2);
  EXPECT_EQ(CountInk(bmp, clWhite), 100);
}

// Each LineTo stops one pixel short of its target and moves the pen there. So the corner (5, 1) is
// painted once, by the second segment, and the final target (5, 4) stays white.
TEST_F(CanvasShapes, LineToLeavesEndPointOut) {
  c.MoveTo(1, 1);
  c.LineTo(5, 1);
  c.LineTo(5, 4);
  EXPECT_EQ(Ascii(bmp, clBlack, 0, 0, 7, 6),
            ".......\n"
            ".#####.\n"  // (5, 1) painted by the second line, not the first
            ".....#.\n"
            ".....#.\n"
            ".......\n"
            ".......\n");
  // The pen position ends on the last target even though that pixel was never drawn.
  EXPECT_EQ(c.PenPos(), (TPoint{5, 4}));
}

// (4, 4) and (6, 3) are the excluded end points of the two lines, one drawn rightward and one
// leftward.
TEST_F(CanvasShapes, LineDirectionsAndDiagonals) {
  c.Line(0, 0, 4, 4);
  c.Line(9, 0, 6, 3);
  EXPECT_EQ(Ascii(bmp, clBlack, 0, 0, 10, 5),
            "#........#\n"
            ".#......#.\n"
            "..#....#..\n"
            "...#......\n"
            "..........\n");
}

// Polyline draws from its first point, not from the pen position set by MoveTo, and leaves that
// position as it was.
TEST_F(CanvasShapes, PolylineLeavesFinalPointOutAndKeepsPenPosition) {
  c.MoveTo(9, 9);
  const TPoint pts[] = {{1, 1}, {4, 1}, {4, 3}, {1, 3}};
  c.Polyline(pts);
  EXPECT_EQ(Ascii(bmp, clBlack, 0, 0, 6, 5),
            "......\n"
            ".####.\n"
            "....#.\n"
            "..###.\n"  // (1, 3) is the final point
            "......\n");
  EXPECT_EQ(c.PenPos(), (TPoint{9, 9}));
}

// The last point repeats the first, so (1, 1) starts the first segment and is the excluded end of
// the last one. Each corner is thus written by exactly one segment, and a second write would have
// turned it white again.
TEST_F(CanvasShapes, ClosedPolylinePaintsEveryCornerOnce) {
  c.Pen.Mode = TPenMode::pmNotXor;
  c.Pen.Color = clBlack;  // not-xor with black inverts
  const TPoint pts[] = {{1, 1}, {5, 1}, {3, 4}, {1, 1}};
  c.Polyline(pts);
  // Inverting white with not-xor black gives black; a pixel hit twice would be white again.
  EXPECT_EQ(bmp.Pixel(1, 1), clBlack);
  EXPECT_EQ(bmp.Pixel(5, 1), clBlack);
}

// One pen-width case: the width, a line from (x1, y1) to (x2, y2), and the expected ink.
struct WidthCase {
  int width;
  int x1, y1, x2, y2;
  const char* picture;  // 8 x 8 from the top-left corner
};

class CanvasPenWidth : public ::testing::TestWithParam<WidthCase> {};

// This test uses a 32-bit bitmap, unlike the 24-bit fixture, so the width rules are checked in
// that format too.
TEST_P(CanvasPenWidth, LinesOfEachWidth) {
  const WidthCase& t = GetParam();
  Bitmap bmp(8, 8, PixelFormat::pf32bit);
  bmp.Fill(clWhite);
  Canvas c(bmp);
  c.Pen.Width = t.width;
  c.Line(t.x1, t.y1, t.x2, t.y2);
  EXPECT_EQ(Ascii(bmp, clBlack), t.picture);
}

// The last case draws the width-2 horizontal line right to left and expects the same picture, so
// wide lines do not depend on direction.
INSTANTIATE_TEST_SUITE_P(
    Widths, CanvasPenWidth,
    ::testing::Values(
        // Width 0 and 1 are the same one-pixel line.
        WidthCase{0, 1, 4, 6, 4, "........\n........\n........\n........\n.#####..\n........\n........\n........\n"},
        WidthCase{1, 1, 4, 6, 4, "........\n........\n........\n........\n.#####..\n........\n........\n........\n"},
        // Even widths put the extra row above, the extra column left; wide
        // lines cover their end point.
        WidthCase{2, 1, 4, 6, 4, "........\n........\n........\n.######.\n.######.\n........\n........\n........\n"},
        WidthCase{2, 4, 1, 4, 5, "........\n...##...\n...##...\n...##...\n...##...\n...##...\n........\n........\n"},
        WidthCase{3, 1, 4, 6, 4, "........\n........\n........\n.######.\n.######.\n.######.\n........\n........\n"},
        WidthCase{2, 6, 4, 1, 4, "........\n........\n........\n.######.\n.######.\n........\n........\n........\n"}));

// Each width-2 line covers its end point, so the two strokes overlap in the 2 x 2 block at columns
// 3..4, rows 3..4, and the corner is filled. Nothing reaches column 5 or row 5.
TEST(CanvasPenWidthCorner, WideLinesMeetWithoutANotch) {
  // The bottom-right corner of the board: a horizontal line ending at the
  // centre and a vertical one ending there.
  Bitmap bmp(8, 8, PixelFormat::pf24bit);
  bmp.Fill(clWhite);
  Canvas c(bmp);
  c.Pen.Width = 2;
  c.Line(0, 4, 4, 4);
  c.Line(4, 0, 4, 4);
  EXPECT_EQ(Ascii(bmp, clBlack, 0, 0, 6, 6),
            "...##.\n"
            "...##.\n"
            "...##.\n"
            "#####.\n"
            "#####.\n"
            "......\n");
}

// Box (2,2)-(8,7) has its last column at 7 and its last row at 6. The width-2 pen straddles each
// edge, so the left side covers columns 1..2 and the right side 6..7, leaving a 3 x 2 red
// interior.
TEST_F(CanvasShapes, WideRectangleOutlineIsCentredOnTheEdge) {
  c.Pen.Width = 2;
  c.Brush.Color = clRed;
  c.Rectangle(2, 2, 8, 7);
  EXPECT_EQ(Ascii(bmp, clBlack, 0, 0, 9, 8),
            ".........\n"
            ".#######.\n"
            ".#######.\n"
            ".##...##.\n"
            ".##...##.\n"
            ".#######.\n"
            ".#######.\n"
            ".........\n");
  EXPECT_EQ(CountInk(bmp, clRed), 6);
}

// Pen and brush are both black, so the 7 x 7 box (1,1)-(8,8) comes out as a solid disc. Its rows
// are 3, 5, 7, 7, 7, 5, 3 wide, mirrored about (4, 4).
TEST_F(CanvasShapes, StarPointIsARoundSymmetricDot) {
  c.Brush.Color = clBlack;
  const int cx = 4, cy = 4;
  c.Ellipse(cx - 3, cy - 3, cx + 4, cy + 4);
  EXPECT_EQ(Ascii(bmp, clBlack, 0, 0, 9, 9),
            ".........\n"
            "...###...\n"
            "..#####..\n"
            ".#######.\n"
            ".#######.\n"
            ".#######.\n"
            "..#####..\n"
            "...###...\n"
            ".........\n");
}

// A clear brush leaves the interior white, so only the one-pixel outline shows.
TEST_F(CanvasShapes, EllipseOutlineWithHollowBrush) {
  c.Brush.Style = TBrushStyle::bsClear;
  c.Ellipse(1, 1, 8, 8);
  EXPECT_EQ(Ascii(bmp, clBlack, 0, 0, 9, 9),
            ".........\n"
            "...###...\n"
            "..#...#..\n"
            ".#.....#.\n"
            ".#.....#.\n"
            ".#.....#.\n"
            "..#...#..\n"
            "...###...\n"
            ".........\n");
}

// The box (0,0)-(4,4) is 4 pixels wide, so its centre falls at 1.5 and the picture maps column x
// onto 3 - x.
TEST_F(CanvasShapes, EvenEllipseIsSymmetricAroundAHalfPixel) {
  c.Ellipse(0, 0, 4, 4);
  EXPECT_EQ(Ascii(bmp, clBlack, 0, 0, 5, 5),
            ".##..\n"
            "#..#.\n"
            "#..#.\n"
            ".##..\n"
            ".....\n");
}

// The same fixture on a 17 x 17 bitmap, the cell size of the stone test.
class CanvasStone : public CanvasShapes {
 protected:
  CanvasStone() : CanvasShapes(17, 17) {}
};

// The ellipse box (1,1)-(16,16) is 15 pixels wide and centred on (8, 8). Refilling with yellow
// makes every drawn pixel, whether outline or brush, differ from the background.
TEST_F(CanvasStone, DrawnStoneInSeventeenPixelCellIsRound) {
  c.Brush.Color = clWhite;
  c.Pen.Color = clBlack;
  bmp.Fill(clYellow);
  c.Ellipse(1, 1, 16, 16);
  // Row widths of the 15 x 15 disk, outline included.
  const int expected[15] = {5, 9, 11, 13, 13, 15, 15, 15, 15, 15, 13, 13, 11, 9, 5};
  for (int y = 0; y < 17; ++y) {
    int n = 0;
    for (int x = 0; x < 17; ++x) n += bmp.Pixel(x, y) != clYellow;
    EXPECT_EQ(n, y >= 1 && y <= 15 ? expected[y - 1] : 0) << "row " << y;
  }
  // Mirror and diagonal symmetry, and the interior is brush.
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x) {
      // These checks are the mirror about column 8, the mirror about row 8, and transposition for
      // the diagonal. Pen and brush colours differ, so the outline itself must be symmetric, not
      // just the covered area.
      EXPECT_EQ(bmp.Pixel(x, y), bmp.Pixel(16 - x, y));
      EXPECT_EQ(bmp.Pixel(x, y), bmp.Pixel(x, 16 - y));
      EXPECT_EQ(bmp.Pixel(x, y), bmp.Pixel(y, x));
    }
  // The centre is brush, the top and left extremes are outline, and column 16 lies outside the
  // half-open box.
  EXPECT_EQ(bmp.Pixel(8, 8), clWhite);
  EXPECT_EQ(bmp.Pixel(8, 1), clBlack);
  EXPECT_EQ(bmp.Pixel(1, 8), clBlack);
  EXPECT_EQ(bmp.Pixel(16, 8), clYellow);
}

// The triangle x + y <= 9 holds 10 + 9 + ... + 1 = 55 pixels.
TEST_F(CanvasShapes, PolygonFillsAndOutlinesEachPixelOnce) {
  c.Pen.Color = clRed;
  c.Brush.Color = clRed;
  const TPoint tri[] = {{0, 0}, {9, 0}, {0, 9}};
  c.Polygon(tri);
  // The red last-move mark: the whole triangle x + y <= 9, nothing beyond.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(bmp.Pixel(x, y) == clRed, x + y <= 9) << x << "," << y;

  // Not-xor touches every pixel once: one draw changes all of them, a second restores.
  Bitmap pattern(12, 12, PixelFormat::pf24bit);
  // The 12 x 12 patterned bitmap leaves room beyond the triangle, so a write outside it would also
  // show as a changed pixel.
  FillPattern(pattern);
  const Bitmap before = pattern;
  Canvas p(pattern);
  p.Pen.Mode = TPenMode::pmNotXor;
  p.Pen.Color = clNavy;
  p.Brush.Color = clRed;
  p.Polygon(tri);
  int changed = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) changed += pattern.Pixel(x, y) != before.Pixel(x, y);
  // 55 changed pixels equals the solid triangle count. So outline and fill together change each
  // triangle pixel once and nothing beyond, and the second identical draw returns the original
  // picture.
  EXPECT_EQ(changed, 55);
  p.Polygon(tri);
  EXPECT_EQ(pattern, before);
}

// Corners (2,2) to (6,5) fill columns 2..5 and rows 2..4, the same half-open rule as Rectangle.
TEST_F(CanvasShapes, PolygonFillLeavesRightAndBottomEdgesToThePen) {
  c.Pen.Style = TPenStyle::psClear;
  c.Brush.Color = clRed;
  const TPoint sq[] = {{2, 2}, {6, 2}, {6, 5}, {2, 5}};
  c.Polygon(sq);
  EXPECT_EQ(Ascii(bmp, clRed, 0, 0, 8, 7),
            "........\n"
            "........\n"
            "..####..\n"
            "..####..\n"
            "..####..\n"
            "........\n"
            "........\n");
}

// FillRect writes the brush colour directly, so the not-xor pen mode does not toggle it: the
// second fill still leaves 6 red. A clear brush fills nothing, even over the whole bitmap.
TEST_F(CanvasShapes, FillRectIgnoresPenAndHollowBrush) {
  c.Pen.Mode = TPenMode::pmNotXor;
  c.Brush.Color = clRed;
  c.FillRect(Rect(1, 1, 4, 3));
  EXPECT_EQ(CountInk(bmp, clRed), 6);
  c.FillRect(Rect(1, 1, 4, 3));
  EXPECT_EQ(CountInk(bmp, clRed), 6);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Brush.Color = clBlack;
  c.FillRect(Rect(0, 0, 10, 10));
  EXPECT_EQ(CountInk(bmp, clBlack), 0);
}

// Not-xor stores the complement of screen xor pen in each channel. Red gives 255 - (10 ^ 0) = 245,
// green 255 - (20 ^ 0) = 235, and blue the complement of 30 ^ 128. Only row 1 is touched.
TEST(CanvasNotXor, PixelBecomesInverseOfScreenXorPen) {
  Bitmap bmp(3, 3, PixelFormat::pf24bit);
  bmp.Fill(RGB(10, 20, 30));
  Canvas c(bmp);
  c.Pen.Mode = TPenMode::pmNotXor;
  c.Pen.Color = clNavy;
  c.Line(0, 1, 3, 1);
  EXPECT_EQ(bmp.Pixel(1, 1), RGB(245, 235, static_cast<uint8_t>(~(30 ^ 128))));
  EXPECT_EQ(bmp.Pixel(1, 0), RGB(10, 20, 30));
}

// Runs across the 16-, 24- and 32-bit formats, so the not-xor round trip must hold whatever bits
// each format stores.
class CanvasRubberBand : public ::testing::TestWithParam<PixelFormat> {};

TEST_P(CanvasRubberBand, DottedOutlineTwiceRestoresThePicture) {
  Bitmap bmp(20, 16, GetParam());
  FillPattern(bmp);
  const Bitmap before = bmp;
  Canvas c(bmp);
  c.Pen.Color = clNavy;
  c.Pen.Mode = TPenMode::pmNotXor;
  c.Pen.Style = TPenStyle::psDot;
  c.Brush.Style = TBrushStyle::bsClear;
  c.Rectangle(2, 3, 15, 12);
  // Every other pixel along the outline, starting at the corner; inside untouched.
  for (int x = 2; x < 15; ++x) EXPECT_EQ(bmp.Pixel(x, 3) != before.Pixel(x, 3), (x - 2) % 2 == 0) << x;
  for (int y = 4; y < 11; ++y)
    for (int x = 3; x < 14; ++x) EXPECT_EQ(bmp.Pixel(x, y), before.Pixel(x, y));
  // Column 15 is the exclusive right edge of the box, so the outline never reaches it.
  EXPECT_EQ(bmp.Pixel(15, 3), before.Pixel(15, 3));
  c.Rectangle(2, 3, 15, 12);
  // Drawing the same dotted outline again toggles the same dots back, so the dots land on the same
  // pixels both times.
  EXPECT_EQ(bmp, before);
  // A drag the other way round and partly outside the window also cancels out.
  c.Rectangle(17, 14, -4, 5);
  // The reversed, partly off-bitmap box still changes pixels, and a second identical draw undoes
  // them. Clipping therefore leaves the dot positions the same on both draws.
  EXPECT_NE(bmp, before);
  c.Rectangle(17, 14, -4, 5);
  EXPECT_EQ(bmp, before);
}

// A solid not-xor outline must write each corner once; a corner drawn twice would be unchanged
// after the first draw.
TEST_P(CanvasRubberBand, SolidNotXorOutlineInvertsCornersOnce) {
  Bitmap bmp(8, 8, GetParam());
  FillPattern(bmp);
  const Bitmap before = bmp;
  Canvas c(bmp);
  c.Pen.Mode = TPenMode::pmNotXor;
  c.Pen.Color = clNavy;
  c.Brush.Style = TBrushStyle::bsClear;
  c.Rectangle(1, 1, 6, 6);
  // (1,1), (5,1), (5,5) and (1,5) are the four corners of the half-open box (1,1)-(6,6).
  for (TPoint p : {TPoint{1, 1}, TPoint{5, 1}, TPoint{5, 5}, TPoint{1, 5}}) EXPECT_NE(bmp.Pixel(p.X, p.Y), before.Pixel(p.X, p.Y));
  c.Rectangle(1, 1, 6, 6);
  EXPECT_EQ(bmp, before);
}

INSTANTIATE_TEST_SUITE_P(Formats, CanvasRubberBand,
                         ::testing::Values(PixelFormat::pf16bit, PixelFormat::pf24bit, PixelFormat::pf32bit));

// The dots start painted at x = 0, and x = 9 is the excluded end point.
TEST_F(CanvasShapes, DottedLineSkipsEveryOtherPixel) {
  c.Pen.Style = TPenStyle::psDot;
  c.Line(0, 1, 9, 1);
  EXPECT_EQ(Ascii(bmp, clBlack, 0, 1, 10, 2), "#.#.#.#.#.\n");
}

// Loops over 16- and 24-bit stone bitmaps to check keying in both stored formats.
TEST(CanvasDraw, KeyColourIsLeftOut) {
  for (PixelFormat f : {PixelFormat::pf16bit, PixelFormat::pf24bit}) {
    Bitmap stone(3, 3, f);
    stone.Fill(clBlack);
    const TColor key = RGB(255, 208, 128);
    stone.SetPixel(0, 0, key);
    stone.SetPixel(2, 2, key);
    // With the stone made transparent, Draw skips key-coloured pixels: stone (0,0) and (2,2) land
    // on board (1,1) and (3,3), which stay white.
    MakeTransparent(stone);

    Bitmap board(5, 5, PixelFormat::pf32bit);
    board.Fill(clWhite);
    Canvas c(board);
    c.Draw(1, 1, stone);
    EXPECT_EQ(board.Pixel(1, 1), clWhite);
    EXPECT_EQ(board.Pixel(3, 3), clWhite);
    EXPECT_EQ(board.Pixel(2, 2), clBlack);
    EXPECT_EQ(board.Pixel(2, 1), clBlack);
    // (4, 4) lies outside the 3 x 3 stamp placed at (1, 1).
    EXPECT_EQ(board.Pixel(4, 4), clWhite);

    stone.Transparent = false;
    c.Draw(1, 1, stone);
    // With keying off, the key pixel is copied. Quantize gives the key as the stone's format
    // stores it, and in 16 bits that need not be the exact RGB.
    EXPECT_EQ(board.Pixel(1, 1), stone.Quantize(key));
  }
}

// Source row 0 carries red 0, 10, 20, 30 and row 1 the same values in green, so each copied pixel
// identifies its source column and row.
TEST(CanvasCopyRect, CopiesClipsAndStretches) {
  Bitmap src(4, 2, PixelFormat::pf24bit);
  for (int x = 0; x < 4; ++x) {
    src.SetPixel(x, 0, RGB(static_cast<uint8_t>(10 * x), 0, 0));
    src.SetPixel(x, 1, RGB(0, static_cast<uint8_t>(10 * x), 0));
  }
  // The 16-bit destination stores fewer bits, so expected values go through dst.Quantize.
  Bitmap dst(6, 4, PixelFormat::pf16bit);
  dst.Fill(clWhite);
  Canvas c(dst);
  // Destination partly off the bitmap: the visible part shows the right source pixels.
  c.CopyRect(Rect(-1, -1, 3, 1), src, Rect(0, 0, 4, 2));
  // Destination (-1,-1)-(3,1) is the same 4 x 2 size as the source, so dst (x, y) takes src (x +
  // 1, y + 1). (3, 0) and row 1 lie outside the destination rectangle.
  EXPECT_EQ(dst.Pixel(0, 0), dst.Quantize(src.Pixel(1, 1)));
  EXPECT_EQ(dst.Pixel(2, 0), dst.Quantize(src.Pixel(3, 1)));
  EXPECT_EQ(dst.Pixel(3, 0), clWhite);
  EXPECT_EQ(dst.Pixel(0, 1), clWhite);
  // Twice as wide: each source pixel twice.
  c.CopyRect(Rect(0, 2, 8, 3), src, Rect(0, 0, 4, 1));
  // The destination is 8 wide from a source 4 wide, so dst x takes src x / 2. Columns 0 and 1 both
  // take source 0, 2 takes 1, and 5 takes 2; columns 6 and 7 fall off the 6-pixel bitmap.
  EXPECT_EQ(dst.Pixel(0, 2), dst.Pixel(1, 2));
  EXPECT_EQ(dst.Pixel(2, 2), dst.Quantize(src.Pixel(1, 0)));
  EXPECT_EQ(dst.Pixel(5, 2), dst.Quantize(src.Pixel(2, 0)));
  // Source rectangle beyond the source bitmap: those pixels stay as they were.
  c.CopyRect(Rect(0, 3, 6, 4), src, Rect(2, 0, 8, 1));
  // Source (2,0)-(8,1) has the same width as the destination, so dst x takes src x + 2. Dst 1 gets
  // src 3, while dst 2 would need src 4, past the 4-pixel source.
  EXPECT_EQ(dst.Pixel(1, 3), dst.Quantize(src.Pixel(3, 0)));
  EXPECT_EQ(dst.Pixel(2, 3), clWhite);
}

// A block copied between any two formats, partly off both bitmaps, holds each
// source pixel as the destination stores it, and nothing else changes; the
// spare byte of 32-bit pixels stays zero.
TEST(CanvasCopyRect, BlockCopyBetweenFormatsKeepsEachPixel) {
  const PixelFormat formats[] = {PixelFormat::pf16bit, PixelFormat::pf24bit, PixelFormat::pf32bit};
  for (const PixelFormat from : formats) {
    for (const PixelFormat to : formats) {
      // The trace label from * 10 + to identifies the format pair.
      SCOPED_TRACE(static_cast<int>(from) * 10 + static_cast<int>(to));
      Bitmap src(7, 5, from);
      for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
          src.SetPixel(x, y, RGB(static_cast<uint8_t>(37 * x + 3), static_cast<uint8_t>(59 * y + 1),
                                 static_cast<uint8_t>(x * y * 11)));
        }
      }
      Bitmap dst(6, 6, to);
      dst.Fill(clWhite);
      // Destination origin (-1, 2), source origin (1, 0), 9 x 9 block: dst (x, y) takes src (x +
      // 2, y - 2). Only columns 0..4 and rows 2..5 of the destination receive pixels; the rest of
      // the block falls off one bitmap or the other.
      CopyPixels(dst, -1, 2, src, 1, 0, 9, 9);
      for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
          const bool copied = y >= 2 && x + 2 < 7 && y - 2 < 5;
          EXPECT_EQ(dst.Pixel(x, y), copied ? dst.Quantize(src.Pixel(x + 2, y - 2)) : clWhite) << x << "," << y;
          // Byte 3 of each 4-byte pixel is the spare byte.
          if (to == PixelFormat::pf32bit) EXPECT_EQ(dst.Row(y)[4 * x + 3], 0);
        }
      }
    }
  }
}

// The copy shifts one pixel right within the same bitmap, so each pixel must receive what its
// source held before the copy began. A left-to-right copy that read already-written pixels would
// smear pixel 0 along the row.
TEST(CanvasCopyRect, OverlappingCopyWithinOneBitmap) {
  Bitmap b(10, 1, PixelFormat::pf32bit);
  for (int x = 0; x < 10; ++x) b.SetPixel(x, 0, RGB(static_cast<uint8_t>(x), 0, 0));
  Canvas c(b);
  c.CopyRect(Rect(1, 0, 10, 1), c, Rect(0, 0, 9, 1));
  for (int x = 1; x < 10; ++x) EXPECT_EQ(GetR(b.Pixel(x, 0)), x - 1);
}

// Writes at (-1, 0) and (2, 1) are off the 2 x 2 bitmap and dropped, leaving one red pixel; an
// off-bitmap read returns 0.
TEST(CanvasPixel, OutOfRangeReadsZeroAndIgnoresWrites) {
  Bitmap b(2, 2, PixelFormat::pf24bit);
  b.Fill(clWhite);
  Canvas c(b);
  c.SetPixel(-1, 0, clRed);
  c.SetPixel(2, 1, clRed);
  c.SetPixel(1, 1, clRed);
  EXPECT_EQ(c.Pixel(5, 5), 0u);
  EXPECT_EQ(c.Pixel(1, 1), clRed);
  EXPECT_EQ(CountInk(b, clRed), 1);
}

TEST(CanvasClipping, ExtremeCoordinatesStayInsideTheBitmap) {
  Bitmap b(16, 12, PixelFormat::pf16bit);
  Canvas c(b);
  c.Brush.Color = clRed;

  b.Fill(clWhite);
  // A horizontal line from INT_MIN to INT_MAX, once clipped, fills the whole row of 16 pixels.
  c.Line(INT_MIN, 3, INT_MAX, 3);
  EXPECT_EQ(Ascii(b, clBlack, 0, 3, 16, 4), "################\n");

  b.Fill(clWhite);
  // Equal spans on both axes keep the slope exactly 1, so clipping to the 16 x 12 bitmap leaves
  // exactly the 12 pixels (i, i).
  c.Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(b.Pixel(i, i), clBlack) << i;
  EXPECT_EQ(CountInk(b, clBlack), 12);

  b.Fill(clWhite);
  // The ellipse box spans the whole coordinate range, so all 192 pixels lie inside it and take the
  // brush.
  c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(CountInk(b, b.Quantize(clRed)), 16 * 12);

  b.Fill(clWhite);
  // Only the bottom edge, at row 2 (bottom 3 is exclusive), is on the bitmap. The top and left
  // edges sit at -5 and the right far beyond, so rows 0..1 are brush, not ink.
  c.Rectangle(-5, -5, 1000000000, 3);
  EXPECT_EQ(Ascii(b, clBlack, 0, 0, 4, 4), "....\n....\n####\n....\n");

  b.Fill(clWhite);
  const TPoint tri[] = {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {INT_MIN, INT_MAX}};
  // A triangle far larger than the bitmap still fills (5, 5) with the brush.
  c.Polygon(tri);
  EXPECT_EQ(b.Pixel(5, 5), b.Quantize(clRed));

  // Nothing to check beyond not crashing and not writing outside.
  c.Pen.Width = INT_MAX;
  // The lines below run with the pen width at INT_MAX and then INT_MIN.
  c.Line(0, 0, 5, 5);
  c.Pen.Width = INT_MIN;
  c.Line(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
  c.Pen.Style = TPenStyle::psDot;
  c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  c.Ellipse(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  const TPoint line[] = {{INT_MAX, INT_MAX}, {INT_MIN, 3}, {7, INT_MIN}};
  c.Polyline(line);
  c.Polygon(line);
  c.FillRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  // The canvas copies from its own bitmap with reversed and extreme source and destination
  // rectangles.
  c.CopyRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), b, Rect(INT_MAX, 0, INT_MIN, 5));
  c.CopyRect(Rect(-3, -3, 40, 40), b, Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  c.Draw(INT_MIN, INT_MAX, b);
  c.Draw(INT_MAX, INT_MIN, b);
  c.Draw(-8, -6, b);
  c.TextRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), "123");

  // A default-constructed bitmap is empty. Drawing onto it and drawing it elsewhere both do
  // nothing, and it stays empty.
  Bitmap empty;
  Canvas e(empty);
  e.Rectangle(0, 0, 5, 5);
  e.Ellipse(0, 0, 5, 5);
  e.Line(0, 0, 5, 5);
  e.Draw(0, 0, b);
  c.Draw(0, 0, empty);
  EXPECT_TRUE(empty.Empty());
}

}  // namespace
}  // namespace pel
