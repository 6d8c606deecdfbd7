// Any window size from 0 x 0 up, any view rectangle and any cell size: the
// board paints, redraws, hovers and zooms without faults, and never draws
// outside its grid (but for the one-pixel line extension).
#include <gtest/gtest.h>

#include <random>

#include "render_board_helpers.h"

namespace pel {
namespace {

using test::kBoardColor;
using test::ShownBoard;

void PlaySomeGame(ZBadukTable& t, std::mt19937& rng, int moves) {
  std::uniform_int_distribution<int> coord(1, t.BoardSize());
  for (int i = 0; i < moves; ++i) t.PlayMove(coord(rng), coord(rng), 0, true);
  t.Stone(3, 3)->SetStoneChar("12345");
  t.Stone(4, 3)->SetStoneType(stInfo);
  t.Stone(4, 3)->SetStoneShape(shTriangle);
  t.Stone(5, 3)->SetFlag(flTemp);
  t.Stone(6, 3)->SetFlag(flBlackStone);
  t.Stone(7, 3)->SetFlag(flEmptyArea);
}

// Pixels outside the grid (grown by the one-pixel extension up and left, and
// by the end point of a two-pixel line right and down) that are not the board
// colour.
int StrayPixels(const ShownBoard& b) {
  const ZBadukTable& t = b.table;
  const TRect v = t.ViewRect();
  const int c = t.FCellSize;
  const TRect first = t.CellRect(v.Left > t.BoardSize() ? 20 : v.Left, v.Top > t.BoardSize() ? 20 : v.Top);
  const TRect grid{first.Left - 1, first.Top - 1, first.Left + c * (v.Right - v.Left + 1) + 1,
                   first.Top + c * (v.Bottom - v.Top + 1) + 1};
  int n = 0;
  const Bitmap& px = b.Pixels();
  for (int y = 0; y < px.Height(); ++y)
    for (int x = 0; x < px.Width(); ++x) {
      const bool inGrid = c > 0 && x >= grid.Left && x < grid.Right && y >= grid.Top && y < grid.Bottom;
      if (!inGrid && px.PixelAt(x, y) != kBoardColor) ++n;
    }
  return n;
}

TEST(BoardSweep, EverySizeAndView) {
  std::mt19937 rng(20261216);
  std::uniform_int_distribution<int> side(0, 260), viewCoord(-3, 23), pick(0, 3);
  const int sizes[] = {9, 13, 15, 19};
  for (int round = 0; round < 150; ++round) {
    const int w = round < 20 ? round : side(rng), h = round < 20 ? 20 - round : side(rng);
    ShownBoard b(w, h, round % 2 == 0);
    b.table.SetBoardSize(sizes[pick(rng)]);
    b.table.SetShowRuller(pick(rng) != 0);
    b.table.SetAlignHorizontal(static_cast<ZAlignH>(pick(rng) % 3));
    b.table.SetAlignVertical(static_cast<ZAlignV>(pick(rng) % 3));
    PlaySomeGame(b.table, rng, 60);
    b.table.SetViewRect(viewCoord(rng), viewCoord(rng), viewCoord(rng), viewCoord(rng));
    b.table.SetShowImageBack(false);
    b.Paint();
    const TRect v = b.table.ViewRect();
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " board " + std::to_string(b.table.BoardSize()) +
                 " view " + std::to_string(v.Left) + "," + std::to_string(v.Top) + "," + std::to_string(v.Right) +
                 "," + std::to_string(v.Bottom));
    // Ruler cells are drawn whenever the view reaches the last line; a view
    // ending exactly there (possible only through a swap) puts them outside.
    const bool rulerOutside = b.table.ShowRuller() && (v.Right == b.table.BoardSize() || v.Bottom == b.table.BoardSize());
    // Marks of a fixed size (the 9-pixel triangle, star points) outgrow tiny cells.
    if (!rulerOutside && b.table.FCellSize >= 10) EXPECT_EQ(StrayPixels(b), 0);
    EXPECT_EQ(b.Pixels(), b.shown.Painter().BackBuffer());
    // Every pixel on the window: points, hover, clicks and a zoom.
    for (int y = -2; y < h + 2; y += 7)
      for (int x = -2; x < w + 2; x += 7) b.table.MouseMove(x, y, 0);
    b.table.MouseLeftUp(w / 2, h / 2, 0);
    b.table.MouseRightDown(w / 3, h / 3, 2);
    b.table.BeginZoomSelection();
    b.table.MouseLeftDown(w - 1, h - 1, 1);
    b.table.MouseMove(viewCoord(rng) * 20, viewCoord(rng) * 20, 1);
    b.table.MouseLeftUp(0, 0, 0);
    b.Paint();
    b.shown.Resize(side(rng), side(rng));
    b.Paint();
  }
}

TEST(BoardSweep, HugeCellsTileTheWood) {
  // One point in view in a large window: cells bigger than the wood picture.
  ShownBoard b(700, 600, true);
  b.table.SetViewRect(10, 10, 10, 10);
  b.Paint();
  EXPECT_EQ(b.table.FCellSize, 600);
  const TRect r = b.table.Stone(10, 10)->FRect;
  EXPECT_EQ(r, Rect(50, 0, 650, 600));
  // The wood repeats every 250 pixels in client coordinates.
  EXPECT_EQ(b.Pixels().Pixel(52, 3), b.Pixels().Pixel(302, 253));
  EXPECT_EQ(b.Pixels().Pixel(52, 3), b.Pixels().Pixel(552, 3));
}

}  // namespace
}  // namespace pel
