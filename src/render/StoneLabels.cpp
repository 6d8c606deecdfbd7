/*
 * Keeps, for each board point, a label's text already blended over a stone's pixels, so later
 * paints copy a block instead of drawing the text again. Draw compares the slot's key with the
 * current call: the glyph source and its runs version, the stone, the cell size, the font and the
 * text. On a mismatch it lays out the text and blends it into a copy of the stone's pixels. It
 * keeps the result only when every written pixel lies on the stone's ink. Clear empties every
 * slot, so the next Draw for each point rebuilds its label.
 */
#include "render/StoneLabels.h"

#include <algorithm>
#include <climits>

#include "platform/Glyphs.h"
#include "render/Blit.h"

namespace pel {

void StoneLabels::Clear() {
  for (Label& label : labels_) label = Label{};
}

bool StoneLabels::Draw(Canvas& cv, int32_t x, int32_t y, const TRect& cell, const Stone& stone, std::string_view text) {
  // Points run from 0 to kSide - 1 on each axis, so the index computed below stays inside labels_.
  if (x < 0 || y < 0 || static_cast<size_t>(x) >= kSide || static_cast<size_t>(y) >= kSide) return false;
  Glyphs& glyphs = cv.GlyphSource();
  const uint64_t version = glyphs.RunsVersion();
  // A zero version means no promise, and it also marks an empty slot, so nothing is cached against
  // it.
  if (version == 0) return false;
  Bitmap& target = cv.Target();
  // The copy below moves 4 bytes per pixel, so it needs a 32-bit target.
  if (target.Format() != PixelFormat::pf32bit) return false;
  const int c = cell.Width();
  // Slots go column by column: point (x, y) is slot x * kSide + y.
  Label& label = labels_[static_cast<size_t>(x) * kSide + static_cast<size_t>(y)];
  const TFont& f = cv.Font;
  // A difference in any one field makes the stored pixels stale, and the label is rebuilt.
  if (label.Version != version || label.Source != &glyphs || label.Which != stone.Which || label.Size != c ||
      label.Font.Color != f.Color || label.Font.Height != f.Height || label.Font.Width != f.Width ||
      label.Font.Name != f.Name || label.Text != text) {
    const GlyphRun& run = glyphs.Run(GlyphFont{f.Name, f.Height, f.Width}, text);
    label = Label{};
    // Laying out may have renewed the rasteriser's promise.
    label.Version = glyphs.RunsVersion();
    label.Source = &glyphs;
    label.Which = stone.Which;
    label.Size = c;
    label.Font = f;
    label.Text.assign(text);
    // The pixels the text writes over the stone alone; kept only when they
    // form a box wholly on the ink, which can then be copied as a block.
    Bitmap scratch = *stone.Pixels;
    Canvas sc(scratch);
    sc.Font = f;
    const TRect local = Rect(0, 0, c, c);
    // The box starts inverted, so the first pixel sets all four edges. One pixel at (5, 7) gives
    // Left 5, Top 7, Right 6, Bottom 8.
    TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    sc.TextPixels(local, run, [&](int px, int py) {
      box.Left = std::min(box.Left, px);
      box.Top = std::min(box.Top, py);
      box.Right = std::max(box.Right, px + 1);
      box.Bottom = std::max(box.Bottom, py + 1);
    });
    // When no pixel was reported, Left is still INT_MAX, so the box becomes empty.
    if (box.Left >= box.Right) box = Rect(0, 0, 0, 0);
    bool onInk = true;
    // Ink is indexed row by row with stride c. A single zero entry ends both loops.
    for (int py = box.Top; py < box.Bottom && onInk; ++py)
      for (int px = box.Left; px < box.Right && onInk; ++px)
        onInk = (*stone.Ink)[static_cast<size_t>(py) * static_cast<size_t>(c) + static_cast<size_t>(px)] != 0;
    label.Kept = onInk;
    if (onInk && box.Left < box.Right) {
      // TextPixels only reported positions; this call writes the blended text into scratch.
      sc.TextRun(local, run);
      label.Box = box;
      label.Pixels = Bitmap(box.Width(), box.Height(), scratch.Format());
      CopyPixels(label.Pixels, 0, 0, scratch, box.Left, box.Top, box.Width(), box.Height());
    }
  }
  // The caller must then blend the text in place itself.
  if (!label.Kept) return false;
  // Each row of the box goes to the cell origin plus the box origin, at 4 bytes per pixel.
  for (int j = 0; j < label.Box.Height(); ++j)
    CopyRow32(target.Row(cell.Top + label.Box.Top + j) + static_cast<size_t>(cell.Left + label.Box.Left) * 4,
              label.Pixels.Row(j), static_cast<size_t>(label.Box.Width()));
  return true;
}

}  // namespace pel
