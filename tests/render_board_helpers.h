#pragma once
// A board shown in a headless window, with glyphs that draw plain boxes and
// remember every font and text asked for, so that tests can check text sizes
// without real fonts.

#include <algorithm>
#include <string>
#include <vector>

#include "board/BadukTable.h"
#include "platform/Glyphs.h"
#include "render/HeadlessWindow.h"

namespace pel::test {

constexpr TColor kBoardColor = RGB(253, 210, 124);

// Each character is a full-coverage 3 x 3 box on the baseline; ascent 4, descent 1.
class RecordingGlyphs final : public Glyphs {
 public:
  struct Call {
    GlyphFont font;
    std::string text;
  };
  std::vector<Call> calls;

  RecordingGlyphs() {
    box_.Top = 3;
    box_.Width = 3;
    box_.Height = 3;
    box_.Advance = 4;
    box_.Coverage.assign(9, 255);
  }
  GlyphLineMetrics Metrics(const GlyphFont&, std::string_view) override { return {4, 1, 4}; }
  void Layout(const GlyphFont& font, std::string_view text, GlyphRun& run) override {
    calls.push_back({font, std::string(text)});
    run = GlyphRun{};
    run.Metrics = {4, 1, 4};
    for (size_t i = 0; i < text.size(); ++i) {
      run.Glyphs.push_back({run.Width, &box_});
      run.Width += 4;
    }
  }
  // The texts laid out, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const Call& c : calls) t.push_back(c.text);
    return t;
  }
  const Call* Find(const std::string& text) const {
    for (const Call& c : calls)
      if (c.text == text) return &c;
    return nullptr;
  }

 private:
  GlyphMask box_;
};

// The editor's board (19 lines, ruler on, centred, board colour) in a window
// of the given size. Plain look (no pictures) unless told otherwise, so that
// everything not drawn is the board colour.
struct ShownBoard {
  ZBadukTable table;
  RecordingGlyphs glyphs;
  HeadlessBoard shown;

  explicit ShownBoard(int w = 341, int h = 340, bool pictures = false) : shown(table, w, h, &glyphs) {
    table.SetSoundEnabled(false);
    table.SetInputMode(modeEdit);
    table.SetAlignHorizontal(ahCenter);
    table.SetAlignVertical(avCenter);
    table.SetShowRuller(true);
    table.SetShowImageBack(false);
    table.SetShowImageTable(pictures);
    table.SetShowImageStone(pictures);
    table.SetColor(kBoardColor);
    Paint();
  }
  const Bitmap& Pixels() const { return shown.Pixels(); }
  void Paint() {
    shown.Window().Invalidate();
    glyphs.calls.clear();
    shown.Update();
  }
};

// Smallest rectangle (right and bottom exclusive) holding every pixel of the
// colour inside the area; all zero when there is none.
inline TRect InkBox(const Bitmap& b, TColor ink, const TRect& area) {
  TRect box{0, 0, 0, 0};
  bool any = false;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      if (!b.Contains(x, y) || b.Pixel(x, y) != b.Quantize(ink)) continue;
      if (!any) box = {x, y, x + 1, y + 1};
      box.Left = std::min(box.Left, x);
      box.Top = std::min(box.Top, y);
      box.Right = std::max(box.Right, x + 1);
      box.Bottom = std::max(box.Bottom, y + 1);
      any = true;
    }
  return box;
}

}  // namespace pel::test
