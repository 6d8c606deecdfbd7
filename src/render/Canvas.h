#pragma once
// A raster canvas on a Bitmap with a pen, a brush and a font, drawing with the
// classic device-context conventions:
// - a shape's bounding box (X1, Y1, X2, Y2) covers X1..X2-1 and Y1..Y2-1;
// - LineTo and Polyline do not paint their final point;
// - pen width 0 or 1 draws one-pixel lines;
// - pen mode not-xor turns a pixel into NOT(pixel XOR pen), so the same figure
//   drawn twice restores the picture;
// - everything is clipped to the bitmap, whatever the coordinates.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Rect.h"

namespace pel {

class Glyphs;
struct GlyphRun;

enum class TPenStyle : uint8_t { psSolid, psDot, psClear };
enum class TPenMode : uint8_t { pmCopy, pmNotXor };
enum class TBrushStyle : uint8_t { bsSolid, bsClear };

// psDot paints every other pixel along a line, the pattern running on through
// the segments of one polyline, rectangle or polygon; wider pens and ellipse
// outlines ignore it and draw solid.
struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
  TPenMode Mode = TPenMode::pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TFont {
  std::string Name = "Arial";  // CP949 bytes
  int Height = 12;             // character height (em height) in pixels
  int Width = 0;               // average character width; 0 = the face's own
  TColor Color = clBlack;
};

class Canvas {
 public:
  // The canvas draws into target, which must outlive it. glyphs == nullptr
  // uses DefaultGlyphs() at the time of drawing.
  explicit Canvas(Bitmap& target, Glyphs* glyphs = nullptr);

  Bitmap& Target() { return *target_; }
  const Bitmap& Target() const { return *target_; }
  void SetGlyphs(Glyphs* glyphs) { glyphs_ = glyphs; }
  Glyphs& GlyphSource() const;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Lines with the pen. LineTo paints from the pen position up to, not
  // including, (x, y) (included for pens wider than one pixel) and moves the
  // pen there.
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  TPoint PenPos() const { return penPos_; }
  // MoveTo(x1, y1); LineTo(x2, y2).
  void Line(int x1, int y1, int x2, int y2);
  // Joined segments; the final point is not painted. The pen position stays.
  void Polyline(std::span<const TPoint> points);

  // Closed figures: interior with the brush, outline with the pen. Corners
  // may come in any order. A clear pen leaves the whole figure to the brush.
  // Pens wider than one pixel: lines and rectangle outlines get a band of
  // that width centred on the one-pixel line, the extra pixel of an even width
  // going up or left (a width-2 line along row y covers rows y-1 and y); a
  // wide line covers its end point too, as a geometric pen's cap does;
  // ellipse outlines grow inwards and stay inside the box.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  // Alternate fill; the outline closes back to the first point.
  void Polygon(std::span<const TPoint> points);

  // The rectangle with the brush only (nothing for a hollow brush). Always
  // copies, whatever the pen mode.
  void FillRect(const TRect& r);

  // Copies source's sourceRect onto dest of this canvas, stretched (nearest
  // pixel) when the sizes differ; reversed corners are put in order, not
  // mirrored. Pixels outside the source stay as they were. source may be this
  // canvas's own bitmap.
  void CopyRect(const TRect& dest, const Bitmap& source, const TRect& sourceRect);
  void CopyRect(const TRect& dest, const Canvas& source, const TRect& sourceRect) {
    CopyRect(dest, source.Target(), sourceRect);
  }
  // The whole bitmap at (x, y); when its Transparent flag is set, pixels equal
  // to its TransparentColor (as stored in its format) are left out.
  void Draw(int x, int y, const Bitmap& bitmap);

  TColor Pixel(int x, int y) const { return target_->Pixel(x, y); }
  void SetPixel(int x, int y, TColor color) { target_->SetPixel(x, y, color); }

  // One line of text in the font's colour, centred horizontally and
  // vertically in r, clipped to r, background left as it is.
  void TextRect(const TRect& r, std::string_view text);
  // The same with the text laid out already (GlyphSource().Run).
  void TextRun(const TRect& r, const GlyphRun& run);
  // Calls ink(x, y) for every pixel TextRun(r, run) writes, glyph after glyph.
  void TextPixels(const TRect& r, const GlyphRun& run, const std::function<void(int, int)>& ink) const;
  int TextWidth(std::string_view text) const;
  // The font's cell height (ascent + descent).
  int TextHeight(std::string_view text) const;

 private:
  Bitmap* target_;
  Glyphs* glyphs_;
  TPoint penPos_;
};

}  // namespace pel
