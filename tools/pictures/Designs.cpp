/*
 * Draws the 16 x 16 image-list pictures and the button pictures from pixel maps and Sketch shapes,
 * on clear backgrounds unless a design fills with the board colour. ToolImage maps image-list
 * indices and ButtonPicture maps picture ids onto the design functions; an index or id without a
 * case gets an empty Image. Some designs are shared: the navigation arrows serve both the image
 * list and the replay buttons, and Next and Last are mirror images of Prev and First. Sketch
 * shapes are resolved onto the image before pixel-map details are painted over them.
 */
#include "Designs.h"

#include <cmath>

namespace art {

using pel::RGB;
using pel::TPictureId;

namespace {

// The board background of the designs that show a piece of board.
const uint32_t kWood = PaletteColor('e');

Image Cross() {
  Image img(16, 16);
  Paint(img, 0, 0,
        {"................",
         "................",
         "..kk........kk..",
         "..kkk......kkk..",
         "...kkk....kkk...",
         "....kkk..kkk....",
         ".....kkkkkk.....",
         "......kkkk......",
         "......kkkk......",
         ".....kkkkkk.....",
         "....kkk..kkk....",
         "...kkk....kkk...",
         "..kkk......kkk..",
         "..kk........kk..",
         "................",
         "................"});
  return img;
}

Image OpenFolder() {
  Image img(16, 16);
  Paint(img, 0, 0,
        {"................",
         "................",
         ".oooo...........",
         "ojjjjo..........",
         "ojjjjjooooooo...",
         "ojjjjjjjjjjjjo..",
         "ojjjjjjjjjjjjo..",
         "ojjooooooooooooo",
         "ojjovvvvvvvvvvvo",
         "ojjoyyyyyyyyyyo.",
         "ojoyyyyyyyyyyyo.",
         "ojoyyyyyyyyyyo..",
         "ooyyyyyyyyyyyo..",
         "ooyyyyyyyyyyo...",
         "ooooooooooooo...",
         "................"});
  return img;
}

// A sheet of paper with its top right corner folded.
Image Page() {
  Image img(16, 16);
  Paint(img, 0, 0,
        {"..ddddddddd.....",
         "..dwwwwwwwsd....",
         "..dwwwwwwwssd...",
         "..dwwwwwwwdddd..",
         "..dwwwwwwwwwwd..",
         "..dwwwwwwwwwwd..",
         "..dwwwwwwwwwwd..",
         "..dwwwwwwwwwwd..",
         "..dwwwwwwwwwwd..",
         "..dwwwwwwwwwwd..",
         "..dwwwwwwwwwwd..",
         "..dwwwwwwwwwwd..",
         "..dwwwwwwwwwwd..",
         "..dwwwwwwwwwwd..",
         "..dddddddddddd..",
         "................"});
  return img;
}

Image ListPage() {
  Image img = Page();
  // Three list rows at y = 5, 8 and 11: a blue bullet, a gap and a grey line, with '.' keeping the
  // page beneath.
  for (int y : {5, 8, 11}) Paint(img, 4, y, {"bb.ggggg"});
  return img;
}

Image HashPage() {
  Image img = Page();
  // Only the 'k' pixels are painted, so the page shows through the hash sign.
  Paint(img, 4, 4,
        {"..k..k..",
         "..k..k..",
         "kkkkkkkk",
         ".k..k...",
         ".k..k...",
         "kkkkkkkk",
         "k..k....",
         "k..k...."});
  return img;
}

// A lens with a handle; the sign goes into the glass.
Image Magnifier(bool plus) {
  Image img(16, 16);
  Sketch s(16, 16);
  // The handle goes first so the dark rim disc covers its inner end.
  s.Stroke(10.3, 10.3, 14.2, 14.2, 3.2, RGB(96, 64, 32));
  s.Disc(6.5, 6.5, 6.0, RGB(48, 48, 48));
  // The glass shades from near white at the upper left to bluer at the lower right: t runs from 0
  // where x + y = 4 to 1 where x + y = 14.
  s.Disc(6.5, 6.5, 4.6, [](double x, double y) {
    const double t = std::clamp((x + y - 4.0) / 10.0, 0.0, 1.0);
    return RGB(static_cast<uint8_t>(250 - 50 * t), static_cast<uint8_t>(252 - 30 * t), 255);
  });
  s.ResolveOnto(img);
  // A two-row bar across rows 6 and 7 is the minus; plus adds two-column blocks in columns 6 and 7
  // above (rows 4 and 5) and below (rows 8 and 9).
  Paint(img, 4, 6, {"rrrrrr", "rrrrrr"});
  if (plus) {
    Paint(img, 6, 4, {"rr", "rr"});
    Paint(img, 6, 8, {"rr", "rr"});
  }
  return img;
}

// Navigation arrows: solid triangles, 12 rows high for a single one.
void LeftTriangle(Image& img, int tip, int cols, uint32_t c) {
  // Column i from the tip covers rows 7 - i to 8 + i, one more row on each side per column; with 6
  // columns the last spans rows 2 to 13.
  for (int i = 0; i < cols; ++i)
    for (int y = 7 - i; y <= 8 + i; ++y) img.Set(tip + i, y, c);
}

enum class Nav { First, Prev, Back, Next, Last };

Image Navigation(Nav kind, uint32_t c = PaletteColor('k')) {
  Image img(16, 16);
  switch (kind) {
    case Nav::First:
    case Nav::Last:
      // First and Last get a bar two pixels wide in columns 4 and 5, as tall as a six-column
      // triangle.
      for (int y = 2; y <= 13; ++y) {
        img.Set(4, y, c);
        img.Set(5, y, c);
      }
      LeftTriangle(img, 7, 6, c);
      break;
    case Nav::Prev:
    case Nav::Next:
      LeftTriangle(img, 5, 6, c);
      break;
    case Nav::Back:
      // Back is two five-column triangles with tips at 3 and 8, each spanning rows 3 to 12; the
      // first ends in column 7, just before the second starts.
      LeftTriangle(img, 3, 5, c);
      LeftTriangle(img, 8, 5, c);
      break;
  }
  // Next and Last are the left-pointing Prev and First turned around.
  return kind == Nav::Next || kind == Nav::Last ? Mirrored(img) : img;
}

// The disabled look of a button glyph: grey, with a white copy one pixel down
// and to the right.
Image Greyed(const Image& glyph) {
  Image img(glyph.Width, glyph.Height);
  // The white shadow is drawn first, so the grey glyph painted after it covers the shadow wherever
  // the two overlap.
  for (int y = 0; y < glyph.Height; ++y)
    for (int x = 0; x < glyph.Width; ++x)
      if (glyph.At(x, y) != kClear) img.Set(x + 1, y + 1, PaletteColor('w'));
  for (int y = 0; y < glyph.Height; ++y)
    for (int x = 0; x < glyph.Width; ++x)
      if (glyph.At(x, y) != kClear) img.Set(x, y, PaletteColor('g'));
  return img;
}

Image NumberedStoneOnBoard() {
  Image img(16, 16, kWood);
  // Grid lines at 1, 7 and 13 both ways; each step sets one pixel of a horizontal line and one of
  // a vertical line.
  for (int k = 0; k < 16; ++k)
    for (int line : {1, 7, 13}) {
      img.Set(k, line, PaletteColor('k'));
      img.Set(line, k, PaletteColor('k'));
    }
  Sketch s(16, 16);
  // A grey disc under a smaller white one leaves a rim about 0.9 pixel wide; the shader gets the
  // outer radius 5.4.
  s.Disc(7.5, 7.5, 5.4, RGB(90, 90, 90));
  s.Disc(7.5, 7.5, 4.5, WhiteStoneShade(7.5, 7.5, 5.4));
  s.ResolveOnto(img);
  // A black figure 1 on the stone.
  Paint(img, 6, 5, {".k.", "kk.", ".k.", ".k.", ".k.", "kkk"});
  return img;
}

Image Loudspeaker() {
  Image img(16, 16);
  Paint(img, 0, 0,
        {"................",
         "................",
         "........k.......",
         ".......kk...b...",
         "......ksk....b..",
         ".kkkkkssk.b..b..",
         ".kgggksgk..b..b.",
         ".kgggksgk..b..b.",
         ".kgggksgk..b..b.",
         ".kgggksgk..b..b.",
         ".kkkkkssk.b..b..",
         "......ksk....b..",
         ".......kk...b...",
         "........k.......",
         "................",
         "................"});
  return img;
}

// The bottom right corner of a board with the ruler: "19" beside the last
// row, "S" below the last column.
Image RulerCorner() {
  Image img(16, 16, kWood);
  // The lines at 2 and 8 stop at column and row 8, leaving the lower right for the navy ruler
  // labels.
  for (int k = 0; k <= 8; ++k) {
    img.Set(k, 2, PaletteColor('k'));
    img.Set(k, 8, PaletteColor('k'));
    img.Set(2, k, PaletteColor('k'));
    img.Set(8, k, PaletteColor('k'));
  }
  Paint(img, 10, 6, {".n.nnn", "nn.n.n", ".n.nnn", ".n...n", ".n.nnn"});
  Paint(img, 7, 11, {".nnn", "n...", ".nn.", "...n", "nnn."});
  return img;
}

Image Monitor() {
  Image img(16, 16);
  Paint(img, 0, 0,
        {"................",
         ".dddddddddddddd.",
         ".dssssssssssssd.",
         ".dsbbbbbbbbbbsd.",
         ".dsbclbbbbbbbsd.",
         ".dsclbbbbbbbbsd.",
         ".dslbbbbbbbbbsd.",
         ".dsbbbbbbbbbbsd.",
         ".dsbbbbbbbbbbsd.",
         ".dsbbbbbbbbbbsd.",
         ".dssssssssssssd.",
         ".dddddddddddddd.",
         "......dssd......",
         "....dddddddd....",
         "...dsssssssssd..",
         "...ddddddddddd.."});
  return img;
}

Image QuestionMark() {
  Image img(16, 16);
  Paint(img, 0, 0,
        {"................",
         "......yyyy......",
         "....yyyyyyyy....",
         "...yyyy..yyyy...",
         "...yyy....yyy...",
         "..........yyy...",
         ".........yyyy...",
         "........yyyy....",
         ".......yyyy.....",
         ".......yyy......",
         ".......yyy......",
         "................",
         ".......yyy......",
         ".......yyy......",
         "................",
         "................"});
  // The yellow mark gets an edge in palette 'o' on every clear pixel touching it, diagonals
  // included.
  OutlineAround(img, PaletteColor('y'), PaletteColor('o'));
  return img;
}

// Trying a move: the pointer on an empty point beside stones already played.
Image TryingMove() {
  Image img(16, 16, kWood);
  for (int k = 0; k < 16; ++k)
    for (int line : {2, 8, 14}) {
      img.Set(k, line, PaletteColor('k'));
      img.Set(line, k, PaletteColor('k'));
    }
  Sketch s(16, 16);
  // The stone centres lie on the grid lines at 2, 8 and 14; with radius 3.1 the stones run off the
  // picture, where Fill clamps them.
  s.Disc(2.5, 2.5, 3.1, BlackStoneShade(2.5, 2.5, 3.1));
  s.Disc(8.5, 2.5, 3.1, RGB(90, 90, 90));
  s.Disc(8.5, 2.5, 2.3, WhiteStoneShade(8.5, 2.5, 3.1));
  s.Disc(2.5, 8.5, 3.1, BlackStoneShade(2.5, 8.5, 3.1));
  s.Disc(14.5, 2.5, 3.1, BlackStoneShade(14.5, 2.5, 3.1));
  s.ResolveOnto(img);
  // The pointer's tip is at (8, 8), the empty crossing of the two middle lines.
  Paint(img, 8, 8,
        {"k.......",
         "kk......",
         "kwk.....",
         "kwwk....",
         "kwwwk...",
         "kwwwwk..",
         "kwwwwwk.",
         "kwwkkkk.",
        });
  return img;
}

Image TwoNumberedStones() {
  Image img(16, 16);
  Sketch s(16, 16);
  s.Disc(5.5, 5.5, 5.4, BlackStoneShade(5.5, 5.5, 5.4));
  s.Disc(10.5, 10.5, 5.4, RGB(90, 90, 90));
  s.Disc(10.5, 10.5, 4.5, WhiteStoneShade(10.5, 10.5, 5.4));
  s.ResolveOnto(img);
  // A white 1 on the black stone and a black 2 on the white one.
  Paint(img, 4, 3, {".w.", "ww.", ".w.", ".w.", "www"});
  Paint(img, 9, 8, {"kkk", "..k", "kkk", "k..", "kkk"});
  return img;
}

// Stone dialog shapes: a black stone with the white figure the button sets.
Image StoneWithShape(TPictureId id) {
  // 20 x 20, and only the resolved sketch is returned, so everything outside the stone stays
  // clear.
  Sketch s(20, 20);
  s.Disc(10, 10, 9.7, BlackStoneShade(10, 10, 9.7));
  const TColor w = RGB(255, 255, 255);
  // t is the line width of every figure.
  const double t = 1.7;
  switch (id) {
    case TPictureId::ShapeCircle:
      s.Ring(10, 10, 5.4, 5.4 - t, w);
      break;
    case TPictureId::ShapeTriangle:
      s.PolygonOutline({{10, 4.6}, {15.2, 13.6}, {4.8, 13.6}}, t, w);
      break;
    case TPictureId::ShapeCross:
      s.Stroke(6, 6, 14, 14, t, w);
      s.Stroke(6, 14, 14, 6, t, w);
      break;
    case TPictureId::ShapePlus:
      s.Stroke(10, 4.8, 10, 15.2, t, w);
      s.Stroke(4.8, 10, 15.2, 10, t, w);
      break;
    case TPictureId::ShapeRect:
      s.PolygonOutline({{5.6, 5.6}, {14.4, 5.6}, {14.4, 14.4}, {5.6, 14.4}}, t, w);
      break;
    // Any other id leaves a plain black stone.
    default:
      break;
  }
  return s.Resolve();
}

// The information cross: a black X on a point without a stone.
Image InfoCross() {
  Image img(20, 20);
  // An 18 x 18 square of board from 1 to 18 with its edge in palette 'f'; rows and columns 0 and
  // 19 stay clear.
  for (int y = 1; y < 19; ++y)
    for (int x = 1; x < 19; ++x) img.Set(x, y, (x == 1 || y == 1 || x == 18 || y == 18) ? PaletteColor('f') : kWood);
  Sketch s(20, 20);
  s.Stroke(5.5, 5.5, 14.5, 14.5, 2.2, RGB(0, 0, 0));
  s.Stroke(5.5, 14.5, 14.5, 5.5, 2.2, RGB(0, 0, 0));
  s.ResolveOnto(img);
  return img;
}

Image ProhibitionSign() {
  Sketch s(16, 16);
  const TColor red = RGB(214, 0, 0);
  s.Disc(8, 8, 7.7, red);
  s.Disc(8, 8, 5.6, RGB(255, 255, 255));
  // The bar is clipped to radius 5.8, just past the white disc's 5.6, so it meets the red ring and
  // runs no further.
  s.Stroke(3, 3, 13, 13, 2.6, red, 5.8, 8, 8);
  return s.Resolve();
}

}  // namespace

// Indices without a design here, such as 6 or 21, give an empty Image of zero size.
Image ToolImage(int index) {
  switch (index) {
    case 5: return Cross();
    case 7: return OpenFolder();
    case 10: return ListPage();
    case 18: return HashPage();
    case 19: return Magnifier(true);
    case 20: return Magnifier(false);
    case 22: return Navigation(Nav::First);
    case 23: return Navigation(Nav::Prev);
    case 24: return Navigation(Nav::Back);
    case 25: return Navigation(Nav::Next);
    case 26: return Navigation(Nav::Last);
    case 27: return NumberedStoneOnBoard();
    case 28: return Loudspeaker();
    case 32: return RulerCorner();
    case 38: return Monitor();
    case 39: return QuestionMark();
    default: return Image();
  }
}

Image ButtonPicture(TPictureId id) {
  switch (id) {
    case TPictureId::UserBoardPlay: return TryingMove();
    case TPictureId::ReplayGoFirst: return Navigation(Nav::First);
    case TPictureId::ReplayGoPrev: return Navigation(Nav::Prev);
    case TPictureId::ReplayGoBack: return Navigation(Nav::Back);
    // The Back arrow in the disabled look is the only greyed picture.
    case TPictureId::ReplayGoBackGrey: return Greyed(Navigation(Nav::Back));
    case TPictureId::ReplayGoNext: return Navigation(Nav::Next);
    case TPictureId::ReplayGoLast: return Navigation(Nav::Last);
    case TPictureId::ReplayShowNum: return TwoNumberedStones();
    case TPictureId::ReplaySound: return Loudspeaker();
    case TPictureId::ShapeCircle:
    case TPictureId::ShapeTriangle:
    case TPictureId::ShapeCross:
    case TPictureId::ShapePlus:
    case TPictureId::ShapeRect: return StoneWithShape(id);
    case TPictureId::ShapeInfoCross: return InfoCross();
    case TPictureId::Prohibition: return ProhibitionSign();
    // Ids without a case here get an empty Image.
    default: return Image();
  }
}

}  // namespace art
