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
  // The background only where no cell will hide it.
  const TRect c = CoveredByCells();
  if (c.Left >= c.Right || c.Top >= c.Bottom) {
    PaintBackground(Rect(0, 0, w, h));
  } else {
    PaintBackground(Rect(0, 0, w, c.Top));
    PaintBackground(Rect(0, c.Bottom, w, h));
    PaintBackground(Rect(0, c.Top, c.Left, c.Bottom));
    PaintBackground(Rect(c.Right, c.Top, w, c.Bottom));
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

void BoardPainter::PaintBackground(const TRect& area) {
  const TRect a = Rect(std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, FBackBuffer.Width()),
                       std::min(area.Bottom, FBackBuffer.Height()));
  if (a.Left >= a.Right || a.Top >= a.Bottom) return;
  const Bitmap& back = FBackPixels.In(PicturesToDraw().BackImage, FBackBuffer.Format(), SharedPicturesVersion());
  if (!FTable.ShowImageBack() || back.Empty()) {
    FillPixels(FBackBuffer, a, DrawColor(FTable.Color()));
    return;
  }
  // The tiles start at the top-left corner of the control, whatever the area.
  const int bw = back.Width(), bh = back.Height();
  for (int y = a.Top - a.Top % bh; y < a.Bottom; y += bh) {
    const int y0 = std::max(y, a.Top), y1 = std::min(y + bh, a.Bottom);
    for (int x = a.Left - a.Left % bw; x < a.Right; x += bw) {
      const int x0 = std::max(x, a.Left), x1 = std::min(x + bw, a.Right);
      CopyPixels(FBackBuffer, x0, y0, back, x0 - x, y0 - y, x1 - x0, y1 - y0);
    }
  }
}

// The points DrawPoints draws, in its order.
template <class Visit>
static void ForEachDrawnPoint(ZBadukTable& t, Visit&& visit) {
  const TRect v = t.ViewRect();
  const int32_t size = t.BoardSize();
  const int32_t right = std::min(v.Right, size), bottom = std::min(v.Bottom, size);
  // Columns left to right, each top to bottom: a grid line's extension
  // reaches back into the cell drawn just before.
  for (int32_t x = v.Left; x <= right; ++x)
    for (int32_t y = v.Top; y <= bottom; ++y) visit(*t.Stone(x, y));
  if (!t.ShowRuller()) return;
  const int32_t ruler = ZBadukTable::kGridSize;
  if (v.Bottom >= size)
    for (int32_t x = v.Left; x <= right; ++x) visit(*t.Stone(x, ruler));
  if (v.Right >= size)
    for (int32_t y = v.Top; y <= bottom; ++y) visit(*t.Stone(ruler, y));
  if (v.Bottom >= size && v.Right >= size) visit(*t.Stone(ruler, ruler));
}

bool BoardPainter::CoversCell(const ZBadukStone& s) const {
  switch (s.StoneType()) {
    case stNone:
    case stChar:
    case stInfo:
      return true;
    case stBlack:
    case stWhite:
      return !FTable.ShowImageStone() ||
             (!PicturesToDraw().WoodImage.Empty() &&
              !(s.StoneType() == stBlack ? FBlackStoneImage : FWhiteStoneImage).Empty());
    default:
      return false;
  }
}

TRect BoardPainter::CoveredByCells() {
  FTable.NormalizeViewRect();
  const int32_t c = FTable.FCellSize;
  if (!FTable.ShowStone() || c <= 0) return {};
  bool all = true;
  int64_t cells = 0;
  TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  ForEachDrawnPoint(FTable, [&](const ZBadukStone& s) {
    all = all && CoversCell(s);
    ++cells;
    box.Left = std::min(box.Left, s.FRect.Left);
    box.Top = std::min(box.Top, s.FRect.Top);
    box.Right = std::max(box.Right, s.FRect.Right);
    box.Bottom = std::max(box.Bottom, s.FRect.Bottom);
  });
  // The cells lie on one grid without overlapping: as many as fit in their
  // bounding box fill it.
  if (!all || cells == 0 ||
      cells * c * c != (int64_t{box.Right} - box.Left) * (int64_t{box.Bottom} - box.Top))
    return {};
  return box;
}

void BoardPainter::DrawPoints(Canvas& canvas) {
  FTable.NormalizeViewRect();
  if (FTable.FCellSize <= 0) return;
  ForEachDrawnPoint(FTable, [&](const ZBadukStone& s) { DrawPoint(canvas, s, false); });
}

void BoardPainter::BuildStoneImages(int32_t c) {
  const Bitmap& black = PicturesToDraw().BlackStoneSource;
  const Bitmap& white = PicturesToDraw().WhiteStoneSource;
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
