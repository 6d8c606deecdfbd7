// Cell size, alignment, cell rectangles and the pixel-to-point mapping.

#include <gtest/gtest.h>

#include <cstdint>

#include "board_helpers.h"

namespace pel {
namespace {

// With the ruler on, the grid is 20 cells a side: 19 points plus the ruler. A cell starts at
// (index - 1) * 17, so index 19 starts at 306 and the ruler corner at 323.
TEST(BoardGeometry, EditorBoardCoversItsCells) {
  ZBadukTable t;
  t.SetShowRuller(true);
  t.SetAlignHorizontal(ahCenter);
  t.SetAlignVertical(avCenter);
  // 341 / 20 and 340 / 20 both give 17. 20 * 17 = 340 leaves one spare pixel of width, which
  // centring halves to 0, so the origin stays at 0.
  t.SetClientSize(341, 340);
  EXPECT_EQ(t.FCellSize, 17);
  EXPECT_EQ(t.Stone(1, 1)->FRect, (TRect{0, 0, 17, 17}));
  EXPECT_EQ(t.Stone(19, 1)->FRect, (TRect{306, 0, 323, 17}));
  EXPECT_EQ(t.Stone(20, 20)->FRect, (TRect{323, 323, 340, 340}));
  EXPECT_EQ(t.CellRect(3, 20), (TRect{34, 323, 51, 340}));
}

TEST(BoardGeometry, SmallBoardPutsTheRulerNextToIt) {
  ZBadukTable t;
  t.SetBoardSize(9);
  t.SetShowRuller(true);
  t.SetAlignHorizontal(ahCenter);
  // A 9 board with the ruler takes ten cells. The height limits the cell to 200 / 10 = 20, and
  // under ahCenter the 100 spare pixels of width split, giving 50 on the left.
  t.SetClientSize(300, 200);
  EXPECT_EQ(t.FCellSize, 20);
  EXPECT_EQ(t.FOriginX, 50);
  // 50 + (10 - 1) * 20 = 230.
  EXPECT_EQ(t.CellRect(20, 1), (TRect{230, 0, 250, 20})) << "index 20 stands at column 10";
  EXPECT_EQ(t.CellRect(12, 1).Left, 10) << "points beyond the board lie left of the grid";
  t.SetAlignHorizontal(ahRight);
  EXPECT_EQ(t.FOriginX, 100);
  t.SetAlignHorizontal(ahLeft);
  t.SetClientSize(200, 300);
  t.SetAlignVertical(avBottom);
  EXPECT_EQ(t.FOriginY, 100);
}

TEST(BoardGeometry, PointAtPixel) {
  ZBadukTable t;
  t.SetShowRuller(true);
  t.SetClientSize(340, 340);  // cell 17, origin 0
  struct Case {
    int px, py;
    TPoint point;
    bool inside;
  };
  // Pixel p maps to point p / 17 + 1: pixel 17 is point 2, and pixel 340 is point 21, past the
  // ruler and so not inside.
  for (const Case& c : {Case{0, 0, {1, 1}, true}, Case{16, 16, {1, 1}, true}, Case{17, 16, {2, 1}, true},
                        Case{339, 339, {20, 20}, true}, Case{340, 5, {21, 1}, false},
                        // Truncation toward zero: less than a cell before the grid is still 1.
                        Case{-5, -16, {1, 1}, true}, Case{-17, 3, {0, 1}, false}}) {
    // Seeding the flag with the opposite of the expected answer makes a call that never sets it
    // fail.
    bool inside = !c.inside;
    EXPECT_EQ(t.PointAtPixel(c.px, c.py, inside), c.point) << c.px << "," << c.py;
    EXPECT_EQ(inside, c.inside) << c.px << "," << c.py;
  }
  t.SetViewRect(5, 5, 12, 10);  // 8 x 6 cells
  t.SetClientSize(160, 120);
  EXPECT_EQ(t.FCellSize, 20);
  // 160 / 8 = 120 / 6 = 20. The grid shifts left by (5 - 1) * 20 so that column 5 lands on pixel
  // 0.
  EXPECT_EQ(t.FOriginX, -80);
  bool inside = false;
  EXPECT_EQ(t.PointAtPixel(0, 0, inside), (TPoint{5, 5}));
  EXPECT_TRUE(inside);
  EXPECT_EQ(t.PointAtPixel(159, 119, inside), (TPoint{12, 10}));
  EXPECT_TRUE(inside);
  // (-30 + 80) / 20 + 1 = 3 is a board point, but it lies left of the view rectangle, so inside is
  // false: inside means within the view.
  EXPECT_EQ(t.PointAtPixel(-30, 0, inside), (TPoint{3, 5}));
  EXPECT_FALSE(inside);
}

TEST(BoardGeometry, PixelsFarOffTheWindowDoNotOverflow) {
  // One-pixel cells and an origin off the window: the widest reach of a pixel.
  ZBadukTable t;
  t.SetViewRect(5, 5, 12, 10);
  t.SetClientSize(8, 6);
  ASSERT_EQ(t.FCellSize, 1);
  ASSERT_EQ(t.FOriginX, -4);
  bool inside = true;
  EXPECT_EQ(t.PointAtPixel(INT32_MIN, INT32_MIN, inside), (TPoint{INT32_MIN + 5, INT32_MIN + 5}));
  EXPECT_FALSE(inside);
  // INT32_MAX + 4 + 1 does not fit in an int32, and the result is held at INT32_MAX.
  EXPECT_EQ(t.PointAtPixel(INT32_MAX, INT32_MAX, inside), (TPoint{INT32_MAX, INT32_MAX}));
  EXPECT_FALSE(inside);
}

TEST(BoardGeometry, TooSmallForACell) {
  ZBadukTable t;
  t.SetClientSize(10, 10);
  // With the ruler off, a 19 board needs 19 cells, and 10 / 19 = 0.
  EXPECT_EQ(t.FCellSize, 0);
  bool inside = true;
  t.PointAtPixel(5, 5, inside);
  EXPECT_FALSE(inside);
  test::RecordingView view;
  t.SetView(&view);
  t.Stone(3, 3)->SetStoneType(stBlack);
  EXPECT_TRUE(view.calls.empty()) << "nothing to redraw without cells";
  t.SetView(nullptr);
}

TEST(BoardGeometry, ResizeTellsTheViewAndTheHost) {
  ZBadukTable t;
  test::RecordingView view;
  t.SetView(&view);
  int resized = 0;
  t.OnResize = [&resized](ZBadukTable*) { ++resized; };
  t.SetClientSize(200, 100);
  t.SetBoardSize(13);
  // SetClientSize and SetBoardSize each raise OnResize and LayoutChanged once.
  EXPECT_EQ(resized, 2);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"layout", "layout"}));
  t.SetView(nullptr);
}

}  // namespace
}  // namespace pel
