// The board's view: layout follow-up, the whole-board paint and the outlines
// drawn straight onto the window.
#include "render/BoardPainter.h"

#include <algorithm>

#include "board/BadukTable.h"
#include "platform/BoardWindow.h"
#include "render/Blit.h"
#include "render/GraphicLibrary.h"
#include "render/Media.h"

namespace pel {

TColor DrawColor(TColor c) {
  // System colours (top byte set) stand for the host's window colour.
  return (c & 0xFF000000u) ? clWhite : c;
}

BoardPainter::BoardPainter(ZBadukTable& table, IBoardWindow& window, Glyphs* glyphs)
    : FTable(table), FWindow(window), FGlyphs(glyphs) {
  FBlackStoneImage.SetPixelFormat(PixelFormat::pf16bit);
  FWhiteStoneImage.SetPixelFormat(PixelFormat::pf16bit);
  FTable.SetView(this);
  FTable.SetClientSize(window.ClientWidth(), window.ClientHeight());
}

BoardPainter::~BoardPainter() {
  if (FTable.View() == this) FTable.SetView(nullptr);
}

void BoardPainter::SyncBackBuffer() {
  // The off-screen picture has the window's format, so the final copy is a
  // plain row copy.
  const PixelFormat f = FWindow.Pixels().Format();
  if (FBackBuffer.Format() != f) FBackBuffer.SetPixelFormat(f);
  if (FBackBuffer.Width() != FTable.Width() || FBackBuffer.Height() != FTable.Height())
    FBackBuffer.SetSize(FTable.Width(), FTable.Height());
}

void BoardPainter::Paint() {
  SyncBackBuffer();
  const int w = FBackBuffer.Width(), h = FBackBuffer.Height();
  const Bitmap& back = BackImage();
  if (FTable.ShowImageBack() && !back.Empty()) {
    for (int y = 0; y < h; y += back.Height())
      for (int x = 0; x < w; x += back.Width()) CopyPixels(FBackBuffer, x, y, back, 0, 0, back.Width(), back.Height());
  } else {
    FillPixels(FBackBuffer, Rect(0, 0, w, h), DrawColor(FTable.Color()));
  }
  Canvas cv(FBackBuffer, FGlyphs);
  if (FTable.BorderStyle() == bsSingle) {
    cv.Pen = TPen{clBlack, 1, TPenStyle::psSolid, TPenMode::pmCopy};
    cv.Brush.Style = TBrushStyle::bsClear;
    cv.Rectangle(0, 0, w, h);
  }
  DrawPoints(cv);
  CopyPixels(FWindow.Pixels(), 0, 0, FBackBuffer, 0, 0, w, h);
  FWindow.PixelsChanged(Rect(0, 0, w, h));
}

void BoardPainter::DrawPoints(Canvas& canvas) {
  FTable.NormalizeViewRect();
  if (FTable.FCellSize <= 0) return;
  const TRect v = FTable.ViewRect();
  const int32_t size = FTable.BoardSize();
  const int32_t right = std::min(v.Right, size), bottom = std::min(v.Bottom, size);
  // Columns left to right, each top to bottom: a grid line's extension
  // reaches back into the cell drawn just before.
  for (int32_t x = v.Left; x <= right; ++x)
    for (int32_t y = v.Top; y <= bottom; ++y) DrawPoint(canvas, *FTable.Stone(x, y), false);
  if (!FTable.ShowRuller()) return;
  const int32_t ruler = ZBadukTable::kGridSize;
  if (v.Bottom >= size)
    for (int32_t x = v.Left; x <= right; ++x) DrawPoint(canvas, *FTable.Stone(x, ruler), false);
  if (v.Right >= size)
    for (int32_t y = v.Top; y <= bottom; ++y) DrawPoint(canvas, *FTable.Stone(ruler, y), false);
  if (v.Bottom >= size && v.Right >= size) DrawPoint(canvas, *FTable.Stone(ruler, ruler), false);
}

void BoardPainter::BuildStoneImages(int32_t c) {
  const Bitmap& black = BlackStoneSource();
  const Bitmap& white = WhiteStoneSource();
  if (c == FStoneCellSize && black.Width() == FBlackSourceW && black.Height() == FBlackSourceH &&
      white.Width() == FWhiteSourceW && white.Height() == FWhiteSourceH)
    return;
  FStoneCellSize = c;
  FBlackSourceW = black.Width();
  FBlackSourceH = black.Height();
  FWhiteSourceW = white.Width();
  FWhiteSourceH = white.Height();
  // Both stones take the black picture's extent, two pixels wider when shrinking.
  const Bitmap& extent = black.Empty() ? white : black;
  const int e = c < extent.Width() ? 2 : 0;
  const TRect s = Rect(0, 0, extent.Width() + e, extent.Height() + e);
  const TRect d = Rect(0, 0, c, c);
  auto build = [&](const Bitmap& source, Bitmap& image) {
    image = Bitmap(0, 0, PixelFormat::pf16bit);
    // A missing picture leaves the image empty, which leaves the stone body out.
    if (source.Empty() || c <= 0) return;
    image.SetSize(c, c);
    ResampleRect(source, image, s, d);
    MakeTransparent(image);
  };
  build(black, FBlackStoneImage);
  build(white, FWhiteStoneImage);
  FStoneBlits[0].valid = FStoneBlits[1].valid = false;
}

void BoardPainter::RedrawPoint(const ZBadukStone& stone, bool highlight) {
  if (FWindow.PaintPending()) return;
  Canvas cv(FWindow.Pixels(), FGlyphs);
  DrawPoint(cv, stone, highlight);
  FWindow.PixelsChanged(stone.FRect);
}

void BoardPainter::Repaint() { FWindow.Invalidate(); }

void BoardPainter::LayoutChanged() {
  BuildStoneImages(FTable.FCellSize);
  FWindow.Invalidate();
}

void BoardPainter::Resized(int32_t width, int32_t height) {
  (void)width, (void)height;
  SyncBackBuffer();
}

void BoardPainter::SetCursorShape(TCursorShape shape) { FWindow.SetCursorShape(shape); }

void BoardPainter::DrawZoomOutline(const TRect& r) {
  Canvas cv(FWindow.Pixels(), FGlyphs);
  cv.Pen = TPen{clNavy, 1, TPenStyle::psDot, TPenMode::pmNotXor};
  cv.Brush.Style = TBrushStyle::bsClear;
  cv.Rectangle(r);
  FWindow.PixelsChanged(Rect(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                             std::max(r.Top, r.Bottom)));
}

}  // namespace pel
