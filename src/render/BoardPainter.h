#pragma once
// The board's view: draws points and the whole board of a ZBadukTable into a
// host's window. Owns the off-screen picture and the board's scaled stones.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "board/BoardView.h"
#include "platform/Bitmap.h"
#include "render/Blit.h"
#include "render/Canvas.h"
#include "render/StoneLabels.h"
#include "platform/Rect.h"

namespace pel {

class Glyphs;
class IBoardWindow;
class ZBadukTable;

// Sizes of drawn text from a floating factor, rounded as the board's fonts
// always were: 0.7 and 0.9 take halves down, the width factors 0.4, 0.3, 0.2
// and 0.1 take them up, 0.5 and 0.25 go to the even neighbour.
int32_t RoundTimes07(int32_t n);
int32_t RoundTimes08(int32_t n);
int32_t RoundTimes09(int32_t n);
int32_t RoundHalf(int32_t n);
// Average glyph width of a number label of `chars` characters at `size`; 0
// (the face's own width) for six characters or more.
int32_t NumberGlyphWidth(size_t chars, int32_t size);

// A system colour (such as clWindow) as drawn on the board.
TColor DrawColor(TColor c);

class BoardPainter final : public IBoardView {
 public:
  // Attaches itself to the table and takes the window's client size.
  // glyphs == nullptr uses the default rasteriser at the time of drawing.
  BoardPainter(ZBadukTable& table, IBoardWindow& window, Glyphs* glyphs = nullptr);
  ~BoardPainter() override;
  BoardPainter(const BoardPainter&) = delete;
  BoardPainter& operator=(const BoardPainter&) = delete;

  // The repaint handler: builds the whole picture off-screen, then copies it
  // to the window in one step.
  void Paint();
  // Every point in view and the ruler cells onto the canvas.
  void DrawPoints(Canvas& canvas);
  // One whole cell, with or without the red hover outline.
  void DrawPoint(Canvas& canvas, const ZBadukStone& stone, bool highlight);
  // Rescales the two stone pictures to c x c (kept while c stays the same).
  void BuildStoneImages(int32_t c);

  const Bitmap& BackBuffer() const { return FBackBuffer; }
  const Bitmap& BlackStoneImage() const { return FBlackStoneImage; }
  const Bitmap& WhiteStoneImage() const { return FWhiteStoneImage; }

  // IBoardView
  void RedrawPoint(const ZBadukStone& stone, bool highlight) override;
  void Repaint() override;
  void LayoutChanged() override;
  void Resized(int32_t width, int32_t height) override;
  void SetCursorShape(TCursorShape shape) override;
  void DrawZoomOutline(const TRect& r) override;

 private:
  ZBadukTable& FTable;
  IBoardWindow& FWindow;
  Glyphs* FGlyphs;
  Bitmap FBackBuffer;
  Bitmap FBlackStoneImage;
  Bitmap FWhiteStoneImage;
  // What the stone images were last built from.
  int32_t FStoneCellSize = -1;
  int FBlackSourceW = -1, FBlackSourceH = -1, FWhiteSourceW = -1, FWhiteSourceH = -1;
  // The stone images ready to copy into the window's format.
  struct StoneBlit {
    bool valid = false;
    Bitmap pixels;
    std::vector<std::vector<std::pair<int, int>>> runs;  // per row: [from, to) not the key
    std::vector<uint32_t> ink;  // per pixel, row by row: all ones where not the key
    // What covers the wood in a 32-bit cell of each kind (first, middle or
    // last column, then row): the stone's ink over the grid piece, and a
    // mask of those pixels; made on first use.
    struct Cover {
      std::vector<uint32_t> pixels, mask;
    };
    std::array<Cover, 9> covers;
  };
  StoneBlit FStoneBlits[2];
  // The wood and the ornament in the pixels of the picture being drawn.
  ConvertedPicture FWoodPixels;
  ConvertedPicture FBackPixels;
  StoneLabels FLabels;

  void SyncBackBuffer();
  // The part of the client area that the cells of a repaint cover, each
  // starting with a piece that hides whatever lay there; empty when some
  // cell leaves its background showing.
  TRect CoveredByCells();
  bool CoversCell(const ZBadukStone& s) const;
  // The background of the control (colour or ornament) within area.
  void PaintBackground(const TRect& area);
  const Bitmap& Wood(PixelFormat format);
  void Background(Canvas& cv, const ZBadukStone& s);
  // An image stone's cell with its wood and grid on 32-bit pixels in one
  // pass; false when it takes the steps one by one.
  bool StoneOverWood(Canvas& cv, const ZBadukStone& s, StoneBlit& blit);
  StoneBlit& PrepareStoneBlit(int which, PixelFormat format);
  void GridPiece(Canvas& cv, const ZBadukStone& s);
  // The stone's body; the image stone drawn, when it was one.
  const StoneBlit* StoneBody(Canvas& cv, const ZBadukStone& s);
  void DrawStoneImage(Canvas& cv, int which, int x, int y);
  // under: the image stone the text lies on, if any.
  void CellText(Canvas& cv, const ZBadukStone& s, std::string_view text, int32_t size, TColor colour,
                const StoneBlit* under = nullptr);
  void Shape(Canvas& cv, const ZBadukStone& s);
  void Marks(Canvas& cv, const ZBadukStone& s);
};

}  // namespace pel
