// One cell of the board: background, grid, stone, label, figure and marks.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "board/BadukTable.h"
#include "render/Blit.h"
#include "render/BoardPainter.h"
#include "render/Media.h"

namespace pel {

namespace {

using i64 = int64_t;

enum class Tie { Down, Up, Even };

// Nearest integer to n * num / den (den > 0), a half going as tie says.
int32_t RoundRatio(int32_t n, i64 num, i64 den, Tie tie) {
  const i64 a = i64{n} * num;
  i64 q = a / den;
  i64 r = a % den;
  if (r < 0) {
    --q;
    r += den;
  }
  const i64 twice = 2 * r;
  if (twice > den || (twice == den && (tie == Tie::Up || (tie == Tie::Even && (q & 1))))) ++q;
  return static_cast<int32_t>(q);
}

constexpr int32_t kRuler = ZBadukTable::kGridSize;

// The filled square of a working mark, in CP949.
constexpr const char* kTempMark = "\xA1\xE1";

bool StarPoint(int32_t size, int32_t x, int32_t y) {
  auto any = [](int32_t v, std::initializer_list<int32_t> set) {
    for (int32_t s : set)
      if (v == s) return true;
    return false;
  };
  switch (size) {
    case 9: return x == 5 && y == 5;
    case 13: return (x == 7 && y == 7) || (any(x, {4, 10}) && any(y, {4, 10}));
    case 15: return x == 8 && y == 8;
    case 19: return any(x, {4, 10, 16}) && any(y, {4, 10, 16});
    default: return false;
  }
}

int PosMod(int v, int m) {
  const int r = v % m;
  return r < 0 ? r + m : r;
}

}  // namespace

// 0.7 and 0.9 were held a hair below their value, the width factors a hair
// above; exact factors round halves to even.
int32_t RoundTimes07(int32_t n) { return RoundRatio(n, 7, 10, Tie::Down); }
int32_t RoundTimes08(int32_t n) { return RoundRatio(n, 8, 10, Tie::Even); }
int32_t RoundTimes09(int32_t n) { return RoundRatio(n, 9, 10, Tie::Down); }
int32_t RoundHalf(int32_t n) { return RoundRatio(n, 1, 2, Tie::Even); }

int32_t NumberGlyphWidth(size_t chars, int32_t size) {
  switch (chars) {
    case 1: return RoundRatio(size, 4, 10, Tie::Up);
    case 2: return RoundRatio(size, 3, 10, Tie::Up);
    case 3: return RoundRatio(size, 1, 4, Tie::Even);
    case 4: return RoundRatio(size, 2, 10, Tie::Up);
    case 5: return RoundRatio(size, 1, 10, Tie::Up);
    default: return 0;
  }
}

void BoardPainter::DrawPoint(Canvas& cv, const ZBadukStone& s, bool highlight) {
  if (!FTable.ShowStone()) return;
  const int32_t c = FTable.FCellSize;
  switch (s.StoneType()) {
    case stNone:
      Background(cv, s);
      if (s.FPosX < kRuler && s.FPosY < kRuler) GridPiece(cv, s);
      Marks(cv, s);
      break;
    case stBlack:
    case stWhite: {
      const StoneBlit* under = StoneBody(cv, s);
      std::string text;
      if (FTable.ShowOrderNo() && s.StoneOrderNo() > 0) text = std::to_string(s.StoneOrderNo());
      else text = s.StoneChar();
      CellText(cv, s, text, RoundTimes08(c), s.StoneType() == stBlack ? clWhite : clBlack, under);
      Shape(cv, s);
      Marks(cv, s);
      break;
    }
    case stChar:
      Background(cv, s);
      CellText(cv, s, s.StoneChar(), RoundTimes09(c), clBlack);
      break;
    case stInfo:
      Background(cv, s);
      Shape(cv, s);
      break;
    default:
      break;
  }
  if (highlight) {
    cv.Brush.Style = TBrushStyle::bsClear;
    cv.Pen = TPen{clRed, 1, TPenStyle::psSolid, TPenMode::pmCopy};
    cv.Rectangle(s.FRect);
  }
}

const Bitmap& BoardPainter::Wood(PixelFormat format) {
  return FWoodPixels.In(PicturesToDraw().WoodImage, format, SharedPicturesVersion());
}

void BoardPainter::Background(Canvas& cv, const ZBadukStone& s) {
  const TRect& r = s.FRect;
  const Bitmap& wood = Wood(cv.Target().Format());
  if (!FTable.ShowImageTable() || wood.Empty()) {
    FillPixels(cv.Target(), r, DrawColor(FTable.Color()));
    return;
  }
  const int c = r.Width();
  const int ww = wood.Width(), wh = wood.Height();
  if (c < ww && c < wh) {
    // The grain continues from cell to cell and repeats every (250 - c) pixels.
    Bitmap& target = cv.Target();
    if (target.Format() == PixelFormat::pf32bit && wood.Format() == target.Format() && r.Left >= 0 && r.Top >= 0 &&
        r.Right <= target.Width() && r.Bottom <= target.Height() && r.Height() == c) {
      // Wholly in view: row by row without clipping.
      const size_t stride = static_cast<size_t>(target.Stride()), grainStride = static_cast<size_t>(wood.Stride());
      uint8_t* to = target.Row(r.Top) + static_cast<size_t>(r.Left) * 4;
      const uint8_t* grain = wood.Row(r.Top % (wh - c)) + static_cast<size_t>(r.Left % (ww - c)) * 4;
      for (int j = 0; j < c; ++j, to += stride, grain += grainStride) CopyRow32(to, grain, static_cast<size_t>(c));
      return;
    }
    CopyPixels(target, r.Left, r.Top, wood, r.Left % (ww - c), r.Top % (wh - c), c, c);
    return;
  }
  // A cell as large as the picture: tile it, in client coordinates.
  for (int y = r.Top; y < r.Bottom;) {
    const int wy = PosMod(y, wh);
    const int rows = std::min(wh - wy, r.Bottom - y);
    for (int x = r.Left; x < r.Right;) {
      const int wx = PosMod(x, ww);
      const int cols = std::min(ww - wx, r.Right - x);
      CopyPixels(cv.Target(), x, y, wood, wx, wy, cols, rows);
      x += cols;
    }
    y += rows;
  }
}

namespace {

// The grid piece of a cell: a horizontal and a vertical line of one or two
// pixels as rectangles, the pixels a pen of that width paints (the extra
// pixel of a two-pixel line going up or left; the end point left out by a
// one-pixel pen and covered by a wider one). Lines stop at the centre of
// edge cells; the extra pixel at the start closes the gap to the neighbour
// drawn before.
std::array<TRect, 2> GridLines(const ZBadukStone& s, int32_t size) {
  const TRect& r = s.FRect;
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  const int hw = (s.FPosY == 1 || s.FPosY == size) ? 2 : 1;
  const int hx0 = (s.FPosX == 1 ? cx : r.Left) - 1, hx1 = (s.FPosX == size ? cx : r.Right) + (hw > 1 ? 1 : 0);
  const int vw = (s.FPosX == 1 || s.FPosX == size) ? 2 : 1;
  const int vy0 = (s.FPosY == 1 ? cy : r.Top) - 1, vy1 = (s.FPosY == size ? cy : r.Bottom) + (vw > 1 ? 1 : 0);
  return {Rect(hx0, cy - hw / 2, hx1, cy - hw / 2 + hw), Rect(cx - vw / 2, vy0, cx - vw / 2 + vw, vy1)};
}

}  // namespace

void BoardPainter::GridPiece(Canvas& cv, const ZBadukStone& s) {
  const int32_t size = FTable.BoardSize();
  for (const TRect& line : GridLines(s, size)) FillPixels(cv.Target(), line, clBlack);
  if (StarPoint(size, s.FPosX, s.FPosY)) {
    const TRect& r = s.FRect;
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    cv.Brush = TBrush{clBlack, TBrushStyle::bsSolid};
    cv.Pen = TPen{clBlack, 1, TPenStyle::psSolid, TPenMode::pmCopy};
    cv.Ellipse(cx - 3, cy - 3, cx + 4, cy + 4);
  }
}

bool BoardPainter::StoneOverWood(Canvas& cv, const ZBadukStone& s, StoneBlit& blit) {
  Bitmap& target = cv.Target();
  const TRect& r = s.FRect;
  const int c = r.Width();
  const int32_t size = FTable.BoardSize();
  // Cells wholly inside 32-bit pixels, without a star point.
  // (From two pixels on, the lines cross the cell within its rows and columns.)
  if (target.Format() != PixelFormat::pf32bit || !FTable.ShowImageTable() || c < 2 || blit.pixels.Width() != c ||
      blit.pixels.Height() != c || r.Height() != c || r.Left < 0 || r.Top < 0 || r.Right > target.Width() ||
      r.Bottom > target.Height() || StarPoint(size, s.FPosX, s.FPosY))
    return false;
  const Bitmap& wood = Wood(target.Format());
  if (wood.Format() != target.Format() || c >= wood.Width() || c >= wood.Height()) return false;
  // What covers the wood in a cell of this kind: the grid piece's pixels
  // inside the cell (black, all bytes 0), and over them the stone's ink.
  const int kind = (s.FPosX == 1 ? 0 : s.FPosX == size ? 2 : 1) + 3 * (s.FPosY == 1 ? 0 : s.FPosY == size ? 2 : 1);
  StoneBlit::Cover& cover = blit.covers[static_cast<size_t>(kind)];
  const size_t area = static_cast<size_t>(c) * static_cast<size_t>(c);
  const std::array<TRect, 2> lines = GridLines(s, size);
  if (cover.mask.size() != area) {
    cover.pixels.assign(area, 0);
    cover.mask.assign(area, 0);
    for (const TRect& line : lines) {
      const TRect in = Rect(std::max(line.Left, r.Left), std::max(line.Top, r.Top), std::min(line.Right, r.Right),
                            std::min(line.Bottom, r.Bottom));
      for (int y = in.Top; y < in.Bottom; ++y)
        for (int x = in.Left; x < in.Right; ++x)
          cover.mask[static_cast<size_t>(y - r.Top) * static_cast<size_t>(c) + static_cast<size_t>(x - r.Left)] = ~0u;
    }
    for (int j = 0; j < c; ++j)
      for (int i = 0; i < c; ++i) {
        const size_t k = static_cast<size_t>(j) * static_cast<size_t>(c) + static_cast<size_t>(i);
        if (!blit.ink[k]) continue;
        std::memcpy(&cover.pixels[k], blit.pixels.Row(j) + static_cast<size_t>(i) * 4, 4);
        cover.mask[k] = ~0u;
      }
  }
  // Wood, grid and stone in one pass: the same pixels as the cell's piece of
  // wood, its grid piece and the keyed stone drawn in turn.
  const int sx = r.Left % (wood.Width() - c), sy = r.Top % (wood.Height() - c);
  const size_t n = static_cast<size_t>(c);
  const size_t stride = static_cast<size_t>(target.Stride()), grainStride = static_cast<size_t>(wood.Stride());
  uint8_t* to = target.Row(r.Top) + static_cast<size_t>(r.Left) * 4;
  const uint8_t* grain = wood.Row(sy) + static_cast<size_t>(sx) * 4;
  for (size_t j = 0; j < n; ++j, to += stride, grain += grainStride)
    SelectRow32(to, cover.pixels.data() + j * n, cover.mask.data() + j * n, grain, n);
  // The grid piece's pixels outside the cell, drawn as they are: beside it
  // for the horizontal line, above and below it for the vertical one.
  FillPixels(target, Rect(lines[0].Left, lines[0].Top, r.Left, lines[0].Bottom), clBlack);
  FillPixels(target, Rect(r.Right, lines[0].Top, lines[0].Right, lines[0].Bottom), clBlack);
  FillPixels(target, Rect(lines[1].Left, lines[1].Top, lines[1].Right, r.Top), clBlack);
  FillPixels(target, Rect(lines[1].Left, r.Bottom, lines[1].Right, lines[1].Bottom), clBlack);
  return true;
}

const BoardPainter::StoneBlit* BoardPainter::StoneBody(Canvas& cv, const ZBadukStone& s) {
  const TRect& r = s.FRect;
  if (FTable.ShowImageStone()) {
    const Bitmap& image = s.StoneType() == stBlack ? FBlackStoneImage : FWhiteStoneImage;
    if (PicturesToDraw().WoodImage.Empty() || image.Empty()) return nullptr;
    const int which = s.StoneType() == stBlack ? 0 : 1;
    StoneBlit& blit = PrepareStoneBlit(which, cv.Target().Format());
    if (!StoneOverWood(cv, s, blit)) {
      Background(cv, s);
      GridPiece(cv, s);
      DrawStoneImage(cv, which, r.Left, r.Top);
    }
    // The stone's ink pixels are its own now.
    return &blit;
  }
  FillPixels(cv.Target(), r, DrawColor(FTable.Color()));
  cv.Pen = TPen{clBlack, 1, TPenStyle::psSolid, TPenMode::pmCopy};
  cv.Brush = TBrush{s.StoneType() == stBlack ? clBlack : clWhite, TBrushStyle::bsSolid};
  cv.Ellipse(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  return nullptr;
}

void BoardPainter::CellText(Canvas& cv, const ZBadukStone& s, std::string_view text, int32_t size, TColor colour,
                            const StoneBlit* under) {
  if (text.empty()) return;
  const bool ruler = s.FPosX > 19 || s.FPosY > 19;
  cv.Font.Name = "Arial";
  cv.Font.Height = ruler ? RoundTimes07(size) : size;
  // Narrow digits keep two- and three-digit numbers inside a stone.
  cv.Font.Width = IsNumericLabel(text) ? NumberGlyphWidth(text.size(), size) : 0;
  cv.Font.Color = colour;
  const TRect& r = s.FRect;
  Bitmap& target = cv.Target();
  // On an image stone wholly in view the label's blended pixels are kept.
  if (under && under->pixels.Width() == r.Width() && r.Height() == r.Width() && r.Left >= 0 && r.Top >= 0 &&
      r.Right <= target.Width() && r.Bottom <= target.Height() && target.Format() == PixelFormat::pf32bit) {
    const StoneLabels::Stone stone{under == &FStoneBlits[0] ? 0 : 1, &under->pixels, &under->ink};
    if (FLabels.Draw(cv, s.FPosX, s.FPosY, r, stone, text)) return;
  }
  cv.TextRect(r, text);
}

void BoardPainter::Shape(Canvas& cv, const ZBadukStone& s) {
  const shShape shape = s.StoneShape();
  if (shape == shNone || shape > shRect) return;
  const TRect& r = s.FRect;
  const int l = r.Left - 1, t = r.Top - 1, R = r.Right, B = r.Bottom;
  const int w = R - l;
  const int h2 = w / 2, h3 = w / 3, q = w / 4, s7 = w / 7;
  cv.Pen = TPen{s.StoneType() == stBlack ? clWhite : clBlack, 1, TPenStyle::psSolid, TPenMode::pmCopy};
  cv.Brush.Style = TBrushStyle::bsClear;
  switch (shape) {
    case shCircle: cv.Ellipse(l + q, t + q, R - q, B - q); break;
    case shTriangle: {
      const std::array<TPoint, 4> pts{{{l + h2, t + 3}, {l + s7, B - h3}, {R - s7, B - h3}, {l + h2, t + 3}}};
      cv.Polyline(pts);
      break;
    }
    case shCross:
      cv.Line(l + q, t + q, R - q, B - q);
      cv.Line(l + q, B - q, R - q, t + q);
      break;
    case shPlus:
      cv.Line(l + h2, t + q, l + h2, B - q);
      cv.Line(l + q, t + h2, R - q, t + h2);
      break;
    case shRect: cv.Rectangle(l + q, t + q, R - q, B - q); break;
    default: break;
  }
}

void BoardPainter::Marks(Canvas& cv, const ZBadukStone& s) {
  const TRect& r = s.FRect;
  if (FTable.ShowMarkingNo() && s.StoneMark()) {
    // A fixed 9 pixels in the top-left corner, whatever the cell size.
    cv.Pen = TPen{clRed, 1, TPenStyle::psSolid, TPenMode::pmCopy};
    cv.Brush = TBrush{clRed, TBrushStyle::bsSolid};
    const std::array<TPoint, 3> pts{{{r.Left, r.Top}, {r.Left + 9, r.Top}, {r.Left, r.Top + 9}}};
    cv.Polygon(pts);
  }
  TColor disk = clBlack;
  switch (s.Flag()) {
    case flTemp: CellText(cv, s, kTempMark, RoundHalf(FTable.FCellSize), clYellow); return;
    case flBlackStone:
    case flWhiteStone: {
      const int d = (r.Right - r.Left) / 4 + 1;
      cv.Pen = TPen{clRed, 2, TPenStyle::psSolid, TPenMode::pmCopy};
      cv.Line(r.Left + d, r.Top + d, r.Right - d, r.Bottom - d);
      cv.Line(r.Right - d, r.Top + d, r.Left + d, r.Bottom - d);
      return;
    }
    case flBlackArea: disk = clBlack; break;
    case flWhiteArea: disk = clWhite; break;
    case flEmptyArea: disk = clSilver; break;
    case flEmptyUser: disk = clRed; break;
    default: return;  // none, and the dead-stone flags have no mark
  }
  const int cx = (r.Left + r.Right) / 2 + 1, cy = (r.Top + r.Bottom) / 2 + 1, rad = (r.Right - r.Left) / 4 + 1;
  cv.Pen.Style = TPenStyle::psClear;
  cv.Brush = TBrush{disk, TBrushStyle::bsSolid};
  cv.Ellipse(cx - rad, cy - rad, cx + rad, cy + rad);
}

BoardPainter::StoneBlit& BoardPainter::PrepareStoneBlit(int which, PixelFormat format) {
  const Bitmap& image = which == 0 ? FBlackStoneImage : FWhiteStoneImage;
  StoneBlit& blit = FStoneBlits[which];
  // The keyed picture converted once to the target's format, with the runs of
  // pixels that are not the key: the same pixels a keyed draw would write.
  if (!blit.valid || blit.pixels.Format() != format) {
    blit.pixels = Bitmap(image.Width(), image.Height(), format);
    blit.runs.assign(static_cast<size_t>(image.Height()), {});
    blit.ink.assign(static_cast<size_t>(image.Width()) * static_cast<size_t>(image.Height()), 0);
    for (int j = 0; j < image.Height(); ++j) {
      int start = -1;
      for (int i = 0; i <= image.Width(); ++i) {
        const bool ink = i < image.Width() && !(image.Transparent && image.PixelAt(i, j) == image.Quantize(image.TransparentColor));
        if (i < image.Width()) {
          blit.pixels.SetPixelAt(i, j, image.PixelAt(i, j));
          if (ink) blit.ink[static_cast<size_t>(j) * static_cast<size_t>(image.Width()) + static_cast<size_t>(i)] = ~0u;
        }
        if (ink && start < 0) start = i;
        if (!ink && start >= 0) {
          blit.runs[static_cast<size_t>(j)].push_back({start, i});
          start = -1;
        }
      }
    }
    blit.covers = {};
    blit.valid = true;
    FLabels.Clear();
  }
  return blit;
}

void BoardPainter::DrawStoneImage(Canvas& cv, int which, int x, int y) {
  const Bitmap& image = which == 0 ? FBlackStoneImage : FWhiteStoneImage;
  Bitmap& target = cv.Target();
  const StoneBlit& blit = PrepareStoneBlit(which, target.Format());
  // Clip once, then copy each run's visible part as bytes.
  const int j0 = std::max(0, -y), j1 = std::min(image.Height(), target.Height() - y);
  const int i0 = std::max(0, -x), i1 = std::min(image.Width(), target.Width() - x);
  if (j0 >= j1 || i0 >= i1) return;
  const size_t bpp = static_cast<size_t>(target.BytesPerPixel());
  for (int j = j0; j < j1; ++j) {
    uint8_t* drow = target.Row(y + j);
    const uint8_t* srow = blit.pixels.Row(j);
    for (const auto& run : blit.runs[static_cast<size_t>(j)]) {
      const int a = std::max(run.first, i0), e = std::min(run.second, i1);
      if (a < e)
        std::memcpy(drow + static_cast<size_t>(x + a) * bpp, srow + static_cast<size_t>(a) * bpp,
                    static_cast<size_t>(e - a) * bpp);
    }
  }
}

}  // namespace pel
