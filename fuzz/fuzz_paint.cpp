// Paints a game read from arbitrary bytes at an arbitrary window size, view
// and look, then drives the pointer over it: clicks in every mode, hover and
// a zoom selection, with a repaint after each step.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/BadukTable.h"
#include "platform/Glyphs.h"
#include "render/HeadlessWindow.h"

namespace {

// Every character a box as tall as the font, so that text reaches the cell's clip.
class BoxGlyphs final : public pel::Glyphs {
 public:
  // Height is kept in 0..4095: negative gives 0, larger wraps, so 5000 gives 904 and a descent of
  // 226.
  pel::GlyphLineMetrics Metrics(const pel::GlyphFont& f, std::string_view) override {
    const int h = f.Height < 0 ? 0 : f.Height % 4096;
    return {h, h / 4, f.Width};
  }
  // Each byte of text, not each character, becomes a glyph pointing at the one shared mask_, which
  // every call rewrites. Example: Height 20, Width 0 gives a 10 by 20 box, advance 11, so "ab" is
  // 22 wide.
  void Layout(const pel::GlyphFont& f, std::string_view text, pel::GlyphRun& run) override {
    run = pel::GlyphRun{};
    run.Metrics = Metrics(f, text);
    const int h = run.Metrics.Ascent, w = f.Width > 0 ? f.Width % 4096 : h / 2;
    mask_.Width = w;
    mask_.Height = h;
    mask_.Top = h;
    mask_.Advance = w + 1;
    mask_.Coverage.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 200);
    for (size_t i = 0; i < text.size(); ++i) {
      run.Glyphs.push_back({run.Width, &mask_});
      run.Width += mask_.Advance;
    }
  }

 private:
  pel::GlyphMask mask_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Bytes 0 to 15 set the window, look, view and pointer; the game data starts at byte 16.
  if (size < 16) return 0;
  auto next = [&](size_t i) { return static_cast<int>(data[i]); };
  // Each side is 0..767, for example bytes 10 and 7 give 33.
  const int w = next(0) * 3 + (next(1) & 3), h = next(2) * 3 + (next(3) & 3);
  const int flags = next(4);
  static const int kSizes[] = {9, 13, 15, 19};
  BoxGlyphs glyphs;
  pel::ZBadukTable table;
  table.SetSoundEnabled(false);
  // Flag bits 0 and 1 pick the board size; bits 2 to 7 switch the options below.
  table.SetBoardSize(kSizes[flags & 3]);
  table.SetShowRuller(flags & 4);
  table.SetShowImageTable(flags & 8);
  table.SetShowImageStone(flags & 16);
  table.SetShowImageBack(flags & 32);
  table.SetBorderStyle(flags & 64 ? pel::bsSingle : pel::bsNone);
  table.SetShowOrderNo(flags & 128);
  table.SetAlignHorizontal(static_cast<pel::ZAlignH>(next(5) % 3));
  table.SetAlignVertical(static_cast<pel::ZAlignV>(next(6) % 3));
  table.SetDataString(std::string_view(reinterpret_cast<const char*>(data) + 16, size - 16));
  // Each corner coordinate is in -128..127.
  table.SetViewRect(next(7) - 128, next(8) - 128, next(9) - 128, next(10) - 128);
  pel::HeadlessBoard shown(table, w, h, &glyphs);
  shown.Update();
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 20; ++y) table.Stone(x, y)->SetFlag(static_cast<pel::flFlag>((x * y + next(11)) % 10));
  // Byte 12 becomes the top byte over fixed low 24 bits.
  table.SetColor(static_cast<pel::TColor>(next(12)) << 24 | 0x7CD2FDu);
  shown.Update();
  // Each coordinate is -100..920, so it can fall outside the window.
  const int px = next(13) * 4 - 100, py = next(14) * 4 - 100;
  for (int m = 0; m < 5; ++m) {
    table.SetInputMode(static_cast<pel::ZInputmode>(m));
    table.MouseMove(px, py, 0);
    // Modifier bits come from byte 15; the release drops bit 0 and swaps the coordinates.
    table.MouseLeftDown(px, py, next(15) & 31);
    table.MouseLeftUp(py, px, next(15) & 30);
    table.MouseRightDown(px / 2, py / 2, 2);
    shown.Update();
  }
  // Drags from the pointer across swapped and negated points and releases at the origin.
  table.BeginZoomSelection();
  table.MouseLeftDown(px, py, 1);
  table.MouseMove(py, px, 1);
  table.MouseMove(-px, w + 5, 1);
  table.MouseLeftUp(0, 0, 0);
  shown.Update();
  // Width and height swapped, then painted again.
  shown.Resize(h, w);
  shown.Update();
  return 0;
}
