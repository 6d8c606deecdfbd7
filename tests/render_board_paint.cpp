// The whole-board paint and single cells, pixel by pixel, on the editor's
// board (341 x 340, 19 lines, ruler on, 17-pixel cells).
#include <gtest/gtest.h>

#include <functional>

#include "render/BoardPainter.h"
#include "render/Media.h"
#include "render_board_helpers.h"
#include "render_canvas_helpers.h"

namespace pel {
namespace {

using test::Ascii;
using test::InkBox;
using test::kBoardColor;
using test::ShownBoard;

// One cell drawn alone onto a clean board-coloured bitmap of the window's size.
class CellDrawing : public ::testing::Test {
 protected:
  ShownBoard b;
  Bitmap bmp{341, 340, PixelFormat::pf24bit};

  ZBadukStone& P(int x, int y) { return *b.table.Stone(x, y); }
  const Bitmap& Draw(int x, int y, bool highlight = false) {
    bmp.Fill(kBoardColor);
    Canvas cv(bmp, &b.glyphs);
    b.glyphs.calls.clear();
    b.shown.Painter().DrawPoint(cv, P(x, y), highlight);
    return bmp;
  }
  // The picture of a cell with one pixel of its neighbours around it.
  std::string Around(int x, int y, TColor ink) {
    const TRect r = P(x, y).FRect;
    return Ascii(bmp, ink, r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1);
  }
};

TEST_F(CellDrawing, EditorBoardLayout) {
  EXPECT_EQ(b.table.FCellSize, 17);
  EXPECT_EQ(P(1, 1).FRect, Rect(0, 0, 17, 17));
  EXPECT_EQ(P(19, 19).FRect, Rect(306, 306, 323, 323));
  EXPECT_EQ(P(20, 1).FRect, Rect(323, 0, 340, 17));
  EXPECT_EQ(P(20, 20).FRect, Rect(323, 323, 340, 340));
}

TEST_F(CellDrawing, InnerGridPieceReachesOnePixelBack) {
  Draw(2, 2);  // cell (17, 17, 34, 34), centre (25, 25)
  EXPECT_EQ(Around(2, 2, clBlack),
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            "##################.\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            ".........#.........\n"
            "...................\n");
}

TEST_F(CellDrawing, CornerAndEdgeLinesStopAtTheCentreTwoPixelsWide) {
  Draw(1, 1);
  // Horizontal from cx - 1 = 7 to R, rows 7 and 8; vertical from cy - 1 down,
  // columns 7 and 8. A two-pixel pen covers the end point too (the neighbour's
  // first column and row, which the neighbour's own line covers as well).
  EXPECT_EQ(InkBox(bmp, clBlack, Rect(0, 0, 40, 40)), Rect(7, 7, 18, 18));
  for (int x = 9; x < 17; ++x) {
    EXPECT_EQ(bmp.Pixel(x, 7), clBlack) << x;
    EXPECT_EQ(bmp.Pixel(x, 8), clBlack) << x;
    EXPECT_NE(bmp.Pixel(x, 9), clBlack) << x;
  }
  for (int y = 9; y < 17; ++y) {
    EXPECT_EQ(bmp.Pixel(7, y), clBlack) << y;
    EXPECT_EQ(bmp.Pixel(8, y), clBlack) << y;
    EXPECT_NE(bmp.Pixel(9, y), clBlack) << y;
  }
  Draw(19, 10);  // right edge: horizontal stops at cx, vertical is two wide
  const TRect r = P(19, 10).FRect;
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  EXPECT_EQ(bmp.Pixel(cx + 1, cy), kBoardColor);
  EXPECT_EQ(bmp.Pixel(r.Left - 1, cy), clBlack);
  EXPECT_EQ(bmp.Pixel(cx - 1, r.Top + 2), clBlack);
  EXPECT_EQ(bmp.Pixel(cx, r.Top + 2), clBlack);
}

TEST_F(CellDrawing, StarPoints) {
  Draw(4, 4);  // cell at 51, centre (59, 59): disk box (56, 56, 63, 63)
  // Each quarter off the lines holds a quarter of the disk.
  EXPECT_EQ(InkBox(bmp, clBlack, Rect(40, 40, 59, 59)), Rect(56, 56, 59, 59));
  EXPECT_EQ(InkBox(bmp, clBlack, Rect(60, 60, 80, 80)), Rect(60, 60, 63, 63));
  struct Star {
    int size, x, y;
    bool star;
  } stars[] = {{9, 5, 5, true},  {9, 3, 3, false}, {13, 7, 7, true}, {13, 4, 10, true},
               {13, 4, 7, false}, {15, 8, 8, true}, {15, 4, 4, false}, {19, 16, 10, true}};
  for (const Star& s : stars) {
    b.table.SetBoardSize(s.size);
    Draw(s.x, s.y);
    const TRect r = P(s.x, s.y).FRect;
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    // Two pixels off both lines: only a star point inks it.
    EXPECT_EQ(bmp.Pixel(cx - 2, cy - 2) == clBlack, s.star) << s.size << ": " << s.x << "," << s.y;
  }
}

TEST_F(CellDrawing, DrawnStones) {
  P(1, 1).PlaceStone(stBlack, 0);
  Draw(1, 1);
  EXPECT_EQ(InkBox(bmp, clBlack, Rect(0, 0, 40, 40)), Rect(1, 1, 16, 16));
  EXPECT_EQ(bmp.Pixel(8, 8), clBlack);
  EXPECT_EQ(bmp.Pixel(0, 0), kBoardColor);
  P(1, 1).PlaceStone(stWhite, 0);
  Draw(1, 1);
  EXPECT_EQ(InkBox(bmp, clBlack, Rect(0, 0, 40, 40)), Rect(1, 1, 16, 16));
  EXPECT_EQ(bmp.Pixel(8, 8), clWhite);
  EXPECT_EQ(bmp.Pixel(1, 1), kBoardColor);
}

TEST_F(CellDrawing, NumbersAndLabelsAskForTheirSizes) {
  struct TextCase {
    const char* what;
    int x, y;
    std::function<void(ZBadukStone&)> set;
    bool showOrderNo;
    const char* text;
    int height, width;
    TColor colour;
  } cases[] = {
      {"move 123 on black", 3, 3, [](ZBadukStone& p) { p.PlaceStone(stBlack, 123); }, true, "123", 14, 4, clWhite},
      {"move 7 on white", 3, 3, [](ZBadukStone& p) { p.PlaceStone(stWhite, 7); }, true, "7", 14, 6, clBlack},
      {"label 5 on white", 3, 3,
       [](ZBadukStone& p) {
         p.PlaceStone(stWhite, 0);
         p.SetStoneChar("5");
       },
       true, "5", 14, 6, clBlack},
      {"numbers hidden show the label", 3, 3,
       [](ZBadukStone& p) {
         p.PlaceStone(stBlack, 0);
         p.SetStoneChar("12");
         p.SetStoneOrderNo(40);
       },
       false, "12", 14, 4, clWhite},
      {"letter on an empty point", 3, 3, [](ZBadukStone& p) { p.SetStoneChar("A"); }, true, "A", 15, 0, clBlack},
      {"number label on an empty point", 3, 3, [](ZBadukStone& p) { p.SetStoneChar("12"); }, true, "12", 15, 5,
       clBlack},
      {"ruler number", 20, 12, [](ZBadukStone&) {}, true, "12", 10, 5, clBlack},
      {"ruler letter", 9, 20, [](ZBadukStone&) {}, true, "I", 10, 0, clBlack},
      {"working mark", 3, 3, [](ZBadukStone& p) { p.SetFlag(flTemp); }, true, "\xA1\xE1", 8, 0, clYellow},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    ZBadukStone& p = P(c.x, c.y);
    if (c.y < 20 && c.x < 20) p.SetStoneType(stNone);
    c.set(p);
    b.table.SetShowOrderNo(c.showOrderNo);
    Draw(c.x, c.y);
    ASSERT_EQ(b.glyphs.calls.size(), 1u);
    EXPECT_EQ(b.glyphs.calls[0].text, c.text);
    EXPECT_EQ(b.glyphs.calls[0].font.Name, "Arial");
    EXPECT_EQ(b.glyphs.calls[0].font.Height, c.height);
    EXPECT_EQ(b.glyphs.calls[0].font.Width, c.width);
    // The boxes of the fake glyphs are painted in the text colour, centred in the cell.
    const TRect r = p.FRect;
    EXPECT_EQ(bmp.Pixel(r.Left + 8, r.Top + 8), c.colour);
  }
}

TEST_F(CellDrawing, LabelsStandOnACleanBackground) {
  P(5, 5).SetStoneChar("A");
  Draw(5, 5);
  const TRect r = P(5, 5).FRect;
  // No grid line: the only ink is the text.
  EXPECT_EQ(InkBox(bmp, clBlack, Rect(r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 2)),
            Rect(r.Left + 6, r.Top + 7, r.Left + 9, r.Top + 10));
  P(5, 5).SetStoneChar("");  // empties the text, keeps the type: nothing but background
  Draw(5, 5);
  EXPECT_EQ(b.glyphs.calls.size(), 0u);
  EXPECT_EQ(test::CountInk(bmp, clBlack), 0);
}

TEST_F(CellDrawing, ShapesOnA17PixelCell) {
  struct ShapeCase {
    shShape shape;
    TRect box;  // relative to the cell's corner
  } cases[] = {
      {shCircle, Rect(3, 3, 13, 13)},   {shRect, Rect(3, 3, 13, 13)},  {shCross, Rect(3, 3, 13, 14)},
      {shPlus, Rect(3, 3, 13, 13)},     {shTriangle, Rect(1, 2, 16, 12)},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(int(c.shape));
    ZBadukStone& p = P(1, 1);
    p.SetStoneType(stInfo);
    p.SetStoneShape(c.shape);
    Draw(1, 1);
    EXPECT_EQ(InkBox(bmp, clBlack, Rect(0, 0, 40, 40)), c.box);
    // On a black stone the figure is white.
    p.PlaceStone(stBlack, 0);
    p.SetStoneShape(c.shape);
    Draw(1, 1);
    EXPECT_EQ(InkBox(bmp, clWhite, Rect(0, 0, 40, 40)), c.box);
  }
}

TEST_F(CellDrawing, LastMoveTriangleOnlyWhenShown) {
  P(2, 2).PlaceStone(stBlack, 1);
  P(2, 2).SetStoneMark(true);
  Draw(2, 2);
  // Corners (17, 17), (26, 17), (17, 26): nine pixels whatever the cell size.
  EXPECT_EQ(InkBox(bmp, clRed, Rect(0, 0, 60, 60)), Rect(17, 17, 27, 27));
  EXPECT_EQ(bmp.Pixel(17, 17), clRed);
  EXPECT_EQ(bmp.Pixel(25, 17), clRed);
  EXPECT_NE(bmp.Pixel(25, 25), clRed);
  b.table.SetShowMarkingNo(false);
  Draw(2, 2);
  EXPECT_EQ(test::CountInk(bmp, clRed), 0);
}

TEST_F(CellDrawing, FlagMarks) {
  struct FlagCase {
    flFlag flag;
    TColor ink;
    TRect box;  // relative to the cell (17 x 17)
  } cases[] = {
      {flEmptyArea, clSilver, Rect(4, 4, 14, 14)},
      {flEmptyUser, clRed, Rect(4, 4, 14, 14)},
      {flWhiteArea, clWhite, Rect(4, 4, 14, 14)},
      // d = 5: lines (5, 5) -> (12, 12) and (12, 5) -> (5, 12), two pixels wide,
      // end points included
      {flBlackStone, clRed, Rect(5, 4, 13, 14)},
      {flWhiteStone, clRed, Rect(5, 4, 13, 14)},
      {flBlackDead, clRed, Rect(0, 0, 0, 0)},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(int(c.flag));
    ZBadukStone& p = P(2, 2);
    p.SetStoneType(stNone);
    p.SetFlag(c.flag);
    Draw(2, 2);
    TRect box = InkBox(bmp, c.ink, Rect(0, 0, 60, 60));
    if (box.Right > 0) box = Rect(box.Left - 17, box.Top - 17, box.Right - 17, box.Bottom - 17);
    EXPECT_EQ(box, c.box);
  }
}

TEST_F(CellDrawing, HighlightIsTheCellsOutermostPixels) {
  Draw(3, 3, true);
  const TRect r = P(3, 3).FRect;
  EXPECT_EQ(InkBox(bmp, clRed, Rect(0, 0, 100, 100)), r);
  EXPECT_EQ(bmp.Pixel(r.Left + 1, r.Top + 1), kBoardColor);
  EXPECT_EQ(bmp.Pixel(r.Right - 1, r.Bottom - 1), clRed);
  // stHousing draws nothing but still takes the outline.
  P(3, 3).SetStoneType(stHousing);
  Draw(3, 3, true);
  EXPECT_EQ(test::CountInk(bmp, clBlack), 0);
  EXPECT_EQ(InkBox(bmp, clRed, Rect(0, 0, 100, 100)), r);
}

TEST_F(CellDrawing, ShowStoneOffDrawsNothingAtAll) {
  P(3, 3).PlaceStone(stBlack, 5);
  b.table.SetShowStone(false);
  Draw(3, 3, true);
  EXPECT_EQ(test::CountInk(bmp, kBoardColor), 341 * 340);
}

TEST_F(CellDrawing, ImageStonesKeepWoodAndGridInTheCorners) {
  b.table.SetShowImageTable(true);
  b.table.SetShowImageStone(true);
  P(10, 10).PlaceStone(stBlack, 0);
  Draw(10, 10);
  const TRect r = P(10, 10).FRect;  // (153, 153, 170, 170)
  const Bitmap& wood = WoodImage();
  // Corner pixel: wood from (L mod 233, T mod 233); centre: dark stone.
  EXPECT_EQ(bmp.Pixel(r.Left, r.Top), wood.Pixel(r.Left % 233, r.Top % 233));
  EXPECT_LT(GetR(bmp.Pixel(r.Left + 8, r.Top + 8)), 100);
  // The grid piece comes with the stone: its extension into the cell before.
  EXPECT_EQ(bmp.Pixel(r.Left - 1, (r.Top + r.Bottom) / 2), clBlack);
  // An empty stone picture leaves the body out; the number is still drawn.
  Bitmap saved = BlackStoneSource();
  BlackStoneSource() = Bitmap();
  b.shown.Painter().BuildStoneImages(16);
  b.shown.Painter().BuildStoneImages(17);
  P(10, 10).PlaceStone(stBlack, 9);
  Draw(10, 10);
  BlackStoneSource() = saved;
  b.shown.Painter().BuildStoneImages(17);
  EXPECT_TRUE(b.shown.Painter().BlackStoneImage().Transparent);
  EXPECT_EQ(bmp.Pixel(r.Left + 2, r.Top + 12), kBoardColor);  // not even the wood
  ASSERT_EQ(b.glyphs.calls.size(), 1u);
  EXPECT_EQ(b.glyphs.calls[0].text, "9");
}

TEST(StoneImages, ScaledToTheCellWithTheBackgroundAsKey) {
  ZBadukTable t;
  HeadlessBoard shown(t, 341, 340);
  for (int c : {5, 17, 49, 50, 51, 99, 120}) {
    shown.Painter().BuildStoneImages(c);
    const Bitmap& black = shown.Painter().BlackStoneImage();
    ASSERT_EQ(black.Width(), c);
    ASSERT_EQ(black.Height(), c);
    EXPECT_EQ(black.Format(), PixelFormat::pf16bit);
    EXPECT_TRUE(black.Transparent);
    EXPECT_EQ(black.TransparentColor, black.Quantize(RGB(255, 208, 128))) << c;
    EXPECT_EQ(shown.Painter().WhiteStoneImage().TransparentColor, black.TransparentColor) << c;
    // The centre is stone, not key.
    EXPECT_NE(black.Pixel(c / 2, c / 2), black.TransparentColor) << c;
  }
  shown.Painter().BuildStoneImages(0);
  EXPECT_TRUE(shown.Painter().BlackStoneImage().Empty());
}

// --- the whole board ---------------------------------------------------------

TEST(BoardPaint, EditorBoardColumnBesideTheRulerShowsTheColour) {
  ShownBoard b;
  const Bitmap& px = b.Pixels();
  for (int y = 0; y < 340; ++y) ASSERT_EQ(px.Pixel(340, y), kBoardColor) << y;
  // Labels: A..S below the board, 1..19 to its right; nothing for the corner.
  std::vector<std::string> expected;
  for (int x = 1; x <= 19; ++x) expected.push_back(std::string(1, char('A' + x - 1)));
  for (int y = 1; y <= 19; ++y) expected.push_back(std::to_string(y));
  EXPECT_EQ(b.glyphs.Texts(), expected);
  // The corner cell is plain background.
  EXPECT_EQ(InkBox(px, clBlack, Rect(323, 323, 340, 340)), Rect(0, 0, 0, 0));
}

TEST(BoardPaint, WoodCornerAndOrnamentColumn) {
  ShownBoard b(341, 340, true);
  const Bitmap& px = b.Pixels();
  const Bitmap& wood = WoodImage();
  ASSERT_FALSE(wood.Empty());
  for (int y = 323; y < 340; ++y)
    for (int x = 323; x < 340; ++x) ASSERT_EQ(px.Pixel(x, y), wood.Pixel(x % 233, y % 233)) << x << "," << y;
  EXPECT_EQ(px.Pixel(340, 5), kBoardColor);
  b.table.SetShowImageBack(true);
  b.Paint();
  const Bitmap& back = BackImage();
  ASSERT_FALSE(back.Empty());
  for (int y = 0; y < 340; ++y) ASSERT_EQ(px.Pixel(340, y), back.Pixel(40, y % 80)) << y;
}

TEST(BoardPaint, FrameAndBackgroundOnly) {
  struct Case {
    const char* what;
    int w, h;
    bool showStone;
  } cases[] = {{"cells of 0 pixels", 19, 300, true}, {"stones hidden", 341, 340, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShownBoard b(c.w, c.h);
    b.table.Stone(4, 4)->PlaceStone(stBlack, 1);
    b.table.SetShowStone(c.showStone);
    b.table.SetBorderStyle(bsSingle);
    b.Paint();
    const int frame = 2 * (c.w + c.h) - 4;
    EXPECT_EQ(test::CountInk(b.Pixels(), clBlack), frame);
    EXPECT_EQ(test::CountInk(b.Pixels(), kBoardColor), c.w * c.h - frame);
    EXPECT_EQ(b.Pixels().Pixel(0, 0), clBlack);
    EXPECT_EQ(b.Pixels().Pixel(c.w - 1, c.h - 1), clBlack);
    EXPECT_TRUE(b.glyphs.calls.empty());
  }
}

TEST(BoardPaint, FrameIsCoveredByCellsAtTheEdge) {
  ShownBoard b;
  b.table.SetBorderStyle(bsSingle);
  b.Paint();
  // Cells start at (0, 0): the wood-less cell background covers the frame there,
  // the free column at x = 340 keeps it.
  EXPECT_EQ(b.Pixels().Pixel(3, 0), kBoardColor);
  EXPECT_EQ(b.Pixels().Pixel(340, 100), clBlack);
}

TEST(BoardPaint, RulerCellsByView) {
  struct Case {
    const char* what;
    int size, w, h;
    TRect view;
    std::vector<std::string> texts;
  };
  std::vector<std::string> nineLabels;
  for (char ch = 'A'; ch <= 'I'; ++ch) nineLabels.push_back(std::string(1, ch));
  for (int y = 1; y <= 9; ++y) nineLabels.push_back(std::to_string(y));
  std::vector<std::string> zoomed;
  for (char ch = 'J'; ch <= 'S'; ++ch) zoomed.push_back(std::string(1, ch));
  for (int y = 10; y <= 19; ++y) zoomed.push_back(std::to_string(y));
  const Case cases[] = {
      {"9 board in a wide control", 9, 600, 300, Rect(0, 0, 0, 0), nineLabels},
      {"zoom without the ruler", 19, 500, 500, Rect(5, 5, 12, 10), {}},
      {"zoom on the lower right", 19, 500, 500, Rect(10, 10, 20, 20), zoomed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShownBoard b(c.w, c.h);
    b.table.SetBoardSize(c.size);
    b.table.SetViewRect(c.view.Left, c.view.Top, c.view.Right, c.view.Bottom);
    b.Paint();
    EXPECT_EQ(b.glyphs.Texts(), c.texts);
  }
}

TEST(BoardPaint, NineBoardInAWideControlLeavesTheSidesEmpty) {
  ShownBoard b(600, 300);
  b.table.SetBoardSize(9);
  b.Paint();
  // 10 columns of 30 pixels, centred: the grid spans x = 150..449.
  EXPECT_EQ(b.table.FCellSize, 30);
  EXPECT_EQ(InkBox(b.Pixels(), clBlack, Rect(0, 0, 149, 300)), Rect(0, 0, 0, 0));
  EXPECT_EQ(InkBox(b.Pixels(), clBlack, Rect(450, 0, 600, 300)), Rect(0, 0, 0, 0));
  EXPECT_EQ(b.table.Stone(1, 1)->FRect, Rect(150, 0, 180, 30));
  EXPECT_EQ(b.Pixels().Pixel(164, 16), clBlack);  // the top-left corner's lines meet at (165, 15)
}

TEST(BoardPaint, ZoomedViewScalesTheCells) {
  ShownBoard b(500, 500);
  b.table.SetViewRect(5, 5, 12, 10);
  b.table.Stone(5, 5)->PlaceStone(stBlack, 0);
  b.Paint();
  EXPECT_EQ(b.table.FCellSize, 62);
  EXPECT_EQ(b.table.Stone(5, 5)->FRect, Rect(2, 64, 64, 126));
  // The drawn stone fills its 62-pixel cell; above and left of the grid is plain colour.
  EXPECT_EQ(InkBox(b.Pixels(), clBlack, Rect(0, 0, 63, 125)), Rect(3, 65, 63, 125));
  EXPECT_EQ(b.Pixels().Pixel(33, 95), clBlack);
  EXPECT_EQ(InkBox(b.Pixels(), clBlack, Rect(0, 0, 500, 63)), Rect(0, 0, 0, 0));
}

TEST(BoardPaint, SingleChangesDrawOnTheWindowOnly) {
  ShownBoard b;
  ASSERT_FALSE(b.shown.Window().Dirty());
  b.table.Stone(2, 2)->PlaceStone(stBlack, 1);
  // Drawn at once, without a repaint and without touching the back buffer.
  EXPECT_FALSE(b.shown.Window().Dirty());
  EXPECT_EQ(b.Pixels().Pixel(22, 22), clBlack);
  EXPECT_EQ(b.shown.Painter().BackBuffer().Pixel(22, 22), kBoardColor);
  // Display switches and layouts ask for a full repaint instead.
  struct Switch {
    const char* what;
    std::function<void(ZBadukTable&)> change;
    bool repaint;
  } switches[] = {
      {"ShowOrderNo", [](ZBadukTable& t) { t.SetShowOrderNo(false); }, true},
      {"ShowStone", [](ZBadukTable& t) { t.SetShowStone(false); }, true},
      {"Color", [](ZBadukTable& t) { t.SetColor(clWhite); }, true},
      {"InputMode", [](ZBadukTable& t) { t.SetInputMode(modeView); }, true},
      {"view", [](ZBadukTable& t) { t.SetViewRect(1, 1, 5, 5); }, true},
      {"ShowRuller", [](ZBadukTable& t) { t.SetShowRuller(false); }, true},
      {"ShowImageTable", [](ZBadukTable& t) { t.SetShowImageTable(true); }, false},
      {"ShowImageStone", [](ZBadukTable& t) { t.SetShowImageStone(true); }, false},
      {"ShowImageBack", [](ZBadukTable& t) { t.SetShowImageBack(true); }, false},
      {"ShowMarkingNo", [](ZBadukTable& t) { t.SetShowMarkingNo(false); }, false},
  };
  for (const Switch& s : switches) {
    ShownBoard fresh;
    s.change(fresh.table);
    EXPECT_EQ(fresh.shown.Window().Dirty(), s.repaint) << s.what;
  }
}

TEST(BoardPaint, RedrawOnlyWhenThePointCanBeSeen) {
  ShownBoard b(500, 500);
  b.table.SetViewRect(5, 5, 12, 10);
  b.Paint();
  const Bitmap before = b.Pixels();
  b.table.Stone(3, 3)->PlaceStone(stBlack, 1);    // outside the view
  b.table.Stone(20, 3)->SetStoneOrderNo(1);       // ruler not in view
  EXPECT_EQ(b.Pixels(), before);
  b.table.Stone(6, 6)->PlaceStone(stBlack, 2);
  EXPECT_NE(b.Pixels(), before);
  // On a 9 board the points beyond it are never drawn.
  ShownBoard nine;
  nine.table.SetBoardSize(9);
  nine.Paint();
  const Bitmap nineBefore = nine.Pixels();
  nine.table.Stone(12, 3)->PlaceStone(stBlack, 1);
  EXPECT_EQ(nine.Pixels(), nineBefore);
}

// A window that can say a whole paint is on its way, and counts what the
// board reports drawn.
class PendingWindow final : public IBoardWindow {
 public:
  PendingWindow(int w, int h) : pixels_(w, h, PixelFormat::pf24bit) {}
  int ClientWidth() const override { return pixels_.Width(); }
  int ClientHeight() const override { return pixels_.Height(); }
  Bitmap& Pixels() override { return pixels_; }
  void PixelsChanged(const TRect&) override { ++changes; }
  void Invalidate() override { pending = true; }
  bool PaintPending() const override { return pending; }
  bool pending = false;
  int changes = 0;

 private:
  Bitmap pixels_;
};

TEST(BoardPaint, PointsWaitForAPendingPaint) {
  // Two boards, each painted once: on the first a whole paint is asked for
  // before three moves, on the second not.
  struct Shown {
    ZBadukTable table;
    PendingWindow window{341, 340};
    BoardPainter painter{table, window, nullptr};
    Shown() {
      table.SetSoundEnabled(false);
      table.SetColor(kBoardColor);
      table.SetClientSize(341, 340);
      painter.Paint();
      window.pending = false;
      window.changes = 0;
    }
    void Play() {
      table.PlayMove(4, 4, 0, false);
      table.PlayMove(16, 16, 0, false);
      table.PlayMove(10, 10, 0, false);
    }
  };
  Shown waiting, direct;
  const Bitmap clean = waiting.window.Pixels();

  waiting.table.Repaint();
  ASSERT_TRUE(waiting.window.pending);
  waiting.Play();
  EXPECT_EQ(waiting.window.Pixels(), clean);
  EXPECT_EQ(waiting.window.changes, 0);

  direct.Play();
  EXPECT_FALSE(direct.window.pending);
  EXPECT_GE(direct.window.changes, 3);
  EXPECT_NE(direct.window.Pixels(), clean);

  // The paint then shows the whole board with the moves.
  waiting.painter.Paint();
  direct.painter.Paint();
  EXPECT_EQ(waiting.window.Pixels(), direct.window.Pixels());
}

}  // namespace
}  // namespace pel

namespace pel {
namespace {

// The grid piece and the keyed stone are drawn without the canvas's general
// line and blit routines; they must give exactly the canvas's pixels.
TEST(BoardPaint, FastGridAndStonesMatchTheCanvas) {
  for (int side : {12, 40, 95, 200, 341, 530}) {
    SCOPED_TRACE(side);
    ShownBoard b(side, side - 1, true);
    const int c = b.table.FCellSize;
    BoardPainter& painter = b.shown.Painter();
    for (int size : {9, 19}) {
      b.table.SetBoardSize(size);
      for (TPoint p : {TPoint{1, 1}, TPoint{size, size}, TPoint{1, 5}, TPoint{5, size}, TPoint{4, 4}, TPoint{3, 5}}) {
        SCOPED_TRACE(std::to_string(size) + ": " + std::to_string(p.X) + "," + std::to_string(p.Y));
        ZBadukStone& s = *b.table.Stone(p.X, p.Y);
        const TRect r = s.FRect;
        const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
        // The empty point as drawn.
        s.SetStoneType(stNone);
        Bitmap fast(side, side, PixelFormat::pf24bit);
        {
          Canvas cv(fast);
          painter.DrawPoint(cv, s, false);
        }
        // The reference: the background alone, then the lines through the canvas.
        Bitmap bg(side, side, PixelFormat::pf24bit);
        {
          s.SetStoneType(stInfo);  // background only (no figure)
          Canvas cv(bg);
          painter.DrawPoint(cv, s, false);
          s.SetStoneType(stNone);
          Canvas ref(bg);
          ref.Pen = TPen{clBlack, 1, TPenStyle::psSolid, TPenMode::pmCopy};
          ref.Brush = TBrush{clBlack, TBrushStyle::bsSolid};
          ref.Pen.Width = (p.Y == 1 || p.Y == size) ? 2 : 1;
          ref.Line((p.X == 1 ? cx : r.Left) - 1, cy, p.X == size ? cx : r.Right, cy);
          ref.Pen.Width = (p.X == 1 || p.X == size) ? 2 : 1;
          ref.Line(cx, (p.Y == 1 ? cy : r.Top) - 1, cx, p.Y == size ? cy : r.Bottom);
          ref.Pen.Width = 1;
          if (size == 19 && p.X == 4 && p.Y == 4) ref.Ellipse(cx - 3, cy - 3, cx + 4, cy + 4);
        }
        ASSERT_EQ(fast, bg) << "cell " << c;
        // A stone: the same cell with the keyed picture drawn by the canvas on top.
        s.PlaceStone(p.X % 2 ? stBlack : stWhite, 0);
        {
          Canvas cv(fast);
          painter.DrawPoint(cv, s, false);
          Canvas ref(bg);
          ref.Draw(r.Left, r.Top, p.X % 2 ? painter.BlackStoneImage() : painter.WhiteStoneImage());
        }
        ASSERT_EQ(fast, bg) << "cell " << c;
        s.SetStoneType(stNone);
      }
    }
  }
}

}  // namespace
}  // namespace pel
