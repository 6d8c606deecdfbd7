// The rubber-band zoom selection: one selection per arming, primary button
// only, no board action, the outline erased without a trace.
#include <gtest/gtest.h>

#include <vector>

#include "render_board_helpers.h"
#include "render_canvas_helpers.h"

namespace pel {
namespace {

using test::ShownBoard;

class Zoom : public ::testing::Test {
 protected:
  ShownBoard b;  // 341 x 340, 17-pixel cells from (0, 0)
  std::vector<std::string> clicks;

  Zoom() {
    b.table.OnClickStone = [this](ZBadukTable*, int x, int y, int, stType) {
      clicks.push_back(std::to_string(x) + "," + std::to_string(y));
    };
  }
  static int Px(int x) { return (x - 1) * 17 + 8; }
  // Window pixels in [x1, x2) x [y1, y2) that differ from the picture before.
  int Changed(const Bitmap& before, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) n += b.Pixels().Pixel(x, y) != before.Pixel(x, y);
    return n;
  }
};

TEST_F(Zoom, ClickWithoutMovingZoomsToOnePoint) {
  b.table.BeginZoomSelection();
  EXPECT_EQ(b.shown.Window().Cursor(), crCross);
  b.table.MouseLeftDown(Px(3), Px(4), 1);
  b.table.MouseLeftUp(Px(3), Px(4), 0);
  EXPECT_EQ(b.table.ViewRect(), Rect(3, 4, 3, 4));
  EXPECT_EQ(b.table.FCellSize, 340);
  EXPECT_EQ(b.shown.Window().Cursor(), crDefault);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(b.table.OrderNum(), 0);  // no move was played by the press or release
  EXPECT_FALSE(b.table.ZoomArmed());
}

TEST_F(Zoom, DragsInAnyDirection) {
  struct Case {
    TPoint from, to;
    TRect view;
  } cases[] = {
      {{4, 5}, {10, 12}, Rect(4, 5, 10, 12)},
      {{10, 12}, {4, 5}, Rect(4, 5, 10, 12)},
      {{10, 2}, {3, 9}, Rect(3, 2, 10, 9)},
      {{2, 2}, {19, 19}, Rect(2, 2, 20, 20)},  // the last line takes the ruler in
  };
  for (const Case& c : cases) {
    b.table.SetViewRect(0, 0, 0, 0);
    b.Paint();
    b.table.BeginZoomSelection();
    b.table.MouseLeftDown(Px(c.from.X), Px(c.from.Y), 1);
    b.table.MouseMove(Px(c.from.X) + 3, Px(c.from.Y) + 3, 1);
    b.table.MouseMove(Px(c.to.X), Px(c.to.Y), 1);
    b.table.MouseLeftUp(Px(c.to.X) + 100, Px(c.to.Y) + 100, 0);  // the release point is not used
    EXPECT_EQ(b.table.ViewRect(), c.view);
  }
}

TEST_F(Zoom, RubberBandIsDrawnOnTheWindowAndErased) {
  const Bitmap before = b.Pixels();
  const Bitmap backBefore = b.shown.Painter().BackBuffer();
  b.table.BeginZoomSelection();
  b.table.MouseLeftDown(50, 60, 1);
  EXPECT_EQ(b.Pixels(), before);  // no outline yet
  b.table.MouseMove(120, 100, 1);
  // A dotted outline from (50, 60) to (120, 100), right and bottom excluded.
  EXPECT_GT(Changed(before, 50, 60, 120, 61), 20);   // top edge
  EXPECT_GT(Changed(before, 119, 60, 120, 100), 10); // right edge
  EXPECT_GT(Changed(before, 50, 99, 120, 100), 20);  // bottom edge
  EXPECT_EQ(Changed(before, 120, 55, 121, 105), 0);
  EXPECT_EQ(Changed(before, 50, 100, 120, 101), 0);
  EXPECT_EQ(Changed(before, 51, 61, 119, 99), 0);    // inside stays
  b.table.MouseMove(-5, 80, 1);  // leaving keeps the outline
  EXPECT_GT(Changed(before, 50, 60, 120, 61), 20);
  b.table.MouseMove(200, 150, 1);
  EXPECT_EQ(Changed(before, 119, 61, 120, 100), 0);  // the old right edge is gone
  EXPECT_GT(Changed(before, 199, 60, 200, 150), 20);
  // The back buffer never sees the outline.
  EXPECT_EQ(b.shown.Painter().BackBuffer(), backBefore);
  // Releasing erases the last outline before the new layout asks for a paint.
  b.table.MouseLeftUp(200, 150, 0);
  EXPECT_EQ(b.Pixels(), before);
  EXPECT_TRUE(b.shown.Window().Dirty());
}

TEST_F(Zoom, OneSelectionPerArmingAndOnlyThePrimaryButton) {
  b.table.SetInputMode(modeEdit);
  b.table.BeginZoomSelection();
  b.table.BeginZoomSelection();  // a second arming changes nothing
  // The right button keeps its board action while armed.
  b.table.MouseRightDown(Px(2), Px(2), 2);
  EXPECT_EQ(clicks, std::vector<std::string>{"2,2"});
  EXPECT_TRUE(b.table.ZoomArmed());
  EXPECT_FALSE(b.table.ZoomSelecting());
  b.table.MouseLeftDown(Px(5), Px(5), 1);
  EXPECT_TRUE(b.table.ZoomSelecting());
  b.table.MouseRightDown(Px(6), Px(6), 3);  // ignored during the selection
  b.table.MouseLeftUp(Px(8), Px(8), 0);
  EXPECT_EQ(b.table.ViewRect(), Rect(5, 5, 5, 5));
  EXPECT_EQ(clicks, std::vector<std::string>{"2,2"});
  // The next press and release act on the board again.
  b.Paint();
  b.table.MouseLeftDown(10, 10, 1);
  b.table.MouseLeftUp(10, 10, 0);
  EXPECT_EQ(clicks, (std::vector<std::string>{"2,2", "5,5"}));
  EXPECT_EQ(b.table.Stone(5, 5)->StoneType(), stBlack);
}

TEST_F(Zoom, ViewModePressDoesNotStep) {
  b.table.PlayMove(3, 3, 0, true);
  b.table.PlayMove(4, 4, 0, true);
  b.table.SetOrderNo(0);
  b.table.SetInputMode(modeView);
  b.table.BeginZoomSelection();
  b.table.MouseLeftDown(Px(1), Px(1), 1);
  b.table.MouseLeftUp(Px(9), Px(9), 0);
  EXPECT_EQ(b.table.OrderNo(), 0);
  EXPECT_EQ(b.table.ViewRect(), Rect(1, 1, 1, 1));
}

TEST_F(Zoom, SelectionInAZoomedViewUsesBoardCoordinates) {
  b.table.SetViewRect(11, 11, 20, 20);  // 10 x 10 cells of 34 pixels
  b.Paint();
  b.table.BeginZoomSelection();
  b.table.MouseLeftDown(34 * 2 + 5, 34 * 3 + 5, 1);
  b.table.MouseMove(34 * 5 + 5, 34 * 6 + 5, 1);
  b.table.MouseLeftUp(0, 0, 0);
  EXPECT_EQ(b.table.ViewRect(), Rect(13, 14, 16, 17));
}

TEST_F(Zoom, PressAtTheTopLeftPixel) {
  // A press at (0, 0) leaves the anchor all zero; the outline still starts there.
  b.table.BeginZoomSelection();
  b.table.MouseLeftDown(0, 0, 1);
  b.table.MouseMove(40, 40, 1);
  b.table.MouseLeftUp(40, 40, 0);
  EXPECT_EQ(b.table.ViewRect(), Rect(1, 1, 3, 3));
}

}  // namespace
}  // namespace pel
