/*
 * Renders the help sheet as a 528 x 257 picture of indices into a fixed 16-colour palette, and the
 * toolbox picture with a palette built from its own colours. Page owns the index buffer and draws
 * into it: text laid out by the Glyphs it is given, number badges, filled rules, and image-list
 * pictures mapped to the nearest palette entry. HelpPicture splits each note into lines at '|' and
 * words at spaces, checks that every line fits, spreads the notes evenly down the sheet and draws
 * each with a numbered badge. Text leaving the picture, a line too wide or notes too tall throw
 * instead of producing a picture.
 */
#include "HelpPicture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Art.h"
#include "Designs.h"
#include "text/Cp949.h"

namespace art {

using pel::RGB;
using pel::TColor;

namespace {

constexpr int kWidth = 528;
constexpr int kHeight = 257;

// The palette: a cream page, black text with its anti-aliasing steps, number
// badges with white digits, navy for the title and key names, and two greys
// for the pictures of the buttons the notes name.
enum : uint8_t {
  kPage, kInk, kInk20, kInk40, kInk60, kInk80,
  kBadge, kBadgeEdge, kWhite, kBadgeWhite33, kBadgeWhite67,
  kNavy, kNavy33, kNavy67, kGrey, kSilver,
};

// Entries follow the order of the enum above, so each enum value is its palette index.
const std::vector<TColor> kPalette = {
    RGB(255, 252, 238), RGB(20, 20, 20),    RGB(208, 206, 195), RGB(161, 160, 152), RGB(114, 113, 108),
    RGB(67, 67, 64),    RGB(150, 104, 10),  RGB(203, 178, 124), RGB(255, 255, 255), RGB(185, 154, 92),
    RGB(220, 205, 174), RGB(0, 0, 128),     RGB(170, 168, 201), RGB(85, 84, 165),   RGB(128, 128, 128),
    RGB(192, 192, 192),
};

using Ramp = std::vector<uint8_t>;  // from no ink to full ink
// A ramp's index is the coverage level: the ink ramp has 5 steps above the page, navy and digits 3
// each.
const Ramp kInkRamp = {kPage, kInk20, kInk40, kInk60, kInk80, kInk};
const Ramp kNavyRamp = {kPage, kNavy33, kNavy67, kNavy};
const Ramp kDigitRamp = {kBadge, kBadgeWhite33, kBadgeWhite67, kWhite};

class Page {
 public:
  // The page starts as kPage, palette index 0, everywhere.
  explicit Page(pel::Glyphs& glyphs) : glyphs_(glyphs), pic_{kWidth, kHeight, kPalette, std::vector<uint8_t>(kWidth * kHeight, kPage)} {}

  IndexedPicture& Picture() { return pic_; }

  void Set(int x, int y, uint8_t v) {
    // Writes outside the picture are dropped.
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) pic_.Indices[static_cast<size_t>(y * kWidth + x)] = v;
  }
  uint8_t At(int x, int y) const { return pic_.Indices[static_cast<size_t>(y * kWidth + x)]; }

  void Fill(int x0, int y0, int x1, int y1, uint8_t v) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Set(x, y, v);
  }

  int Width(const pel::GlyphFont& font, std::string_view text, bool bold = false) {
    pel::GlyphRun run;
    glyphs_.Layout(font, text, run);
    // Bold adds one pixel because Text doubles every glyph one pixel to the right.
    return run.Width + (bold ? 1 : 0);
  }

  pel::GlyphLineMetrics Metrics(const pel::GlyphFont& font) { return glyphs_.Metrics(font, "\xB0\xA1"); }

  // Text with its pen at (x, baseline); coverage is quantised onto `ramp`,
  // whose first entry is the colour under the text. Bold doubles each glyph
  // one pixel to the right.
  void Text(const pel::GlyphFont& font, int x, int baseline, std::string_view text, const Ramp& ramp,
            bool bold = false) {
    pel::GlyphRun run;
    glyphs_.Layout(font, text, run);
    // Coverage is gathered per pixel first, keeping the maximum where masks or the bold copy
    // overlap, so overlaps never add up.
    std::map<std::pair<int, int>, int> cover;
    for (const auto& item : run.Glyphs) {
      const pel::GlyphMask* m = item.Mask;
      if (!m) continue;
      for (int j = 0; j < m->Height; ++j)
        for (int i = 0; i < m->Width; ++i) {
          const int c = m->Coverage[static_cast<size_t>(j * m->Width + i)];
          if (c == 0) continue;
          // The mask sits at the pen plus the glyph's offset and left bearing; Top counts upward
          // from the baseline.
          const int px = x + item.X + m->Left + i, py = baseline - m->Top + j;
          for (int b = 0; b <= (bold ? 1 : 0); ++b) {
            int& v = cover[{px + b, py}];
            v = std::max(v, c);
          }
        }
    }
    const int levels = static_cast<int>(ramp.size()) - 1;
    for (const auto& [pos, c] : cover) {
      // Coverage 0..255 is rounded to a ramp level: on the 5-step ink ramp, coverage 128 gives
      // (640 + 127) / 255 = 3.
      const int level = (c * levels + 127) / 255;
      if (level == 0) continue;
      const auto [px, py] = pos;
      // Any inked pixel off the page throws instead of being clipped.
      if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) throw std::runtime_error("help text leaves the picture");
      // Keep the stronger ink where two glyphs touch.
      const auto here = std::find(ramp.begin(), ramp.end(), At(px, py));
      // A colour not on this ramp, such as a badge or another ramp's ink, is overwritten.
      if (here != ramp.end() && here - ramp.begin() >= level) continue;
      Set(px, py, ramp[static_cast<size_t>(level)]);
    }
  }

  // A disc with one blended step at its rim.
  void Badge(double cx, double cy, double r) {
    constexpr int s = 8;
    // Scans the disc's bounding box with a one-pixel margin, counting how many of 64 sample points
    // fall inside.
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
      for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
        int n = 0;
        for (int j = 0; j < s; ++j)
          for (int i = 0; i < s; ++i) {
            const double dx = x + (i + 0.5) / s - cx, dy = y + (j + 0.5) / s - cy;
            n += dx * dx + dy * dy < r * r;
          }
        // More than 48 of 64 samples inside gives the badge colour, more than 16 the rim colour;
        // other pixels keep what they have.
        if (n > s * s * 3 / 4)
          Set(x, y, kBadge);
        else if (n > s * s / 4)
          Set(x, y, kBadgeEdge);
      }
  }

  // A picture of the image list, each colour taken to the nearest of the palette.
  void Icon(const Image& img, int x0, int y0) {
    for (int y = 0; y < img.Height; ++y)
      for (int x = 0; x < img.Width; ++x) {
        const uint32_t c = img.At(x, y);
        if (c == kClear) continue;
        int best = 0;
        long bestD = -1;
        // Nearest by squared RGB distance; only a strictly smaller distance replaces the best, so
        // ties keep the lower index.
        for (size_t k = 0; k < kPalette.size(); ++k) {
          const long dr = pel::GetR(c) - pel::GetR(kPalette[k]), dg = pel::GetG(c) - pel::GetG(kPalette[k]),
                     db = pel::GetB(c) - pel::GetB(kPalette[k]);
          const long d = dr * dr + dg * dg + db * db;
          if (bestD < 0 || d < bestD) {
            bestD = d;
            best = static_cast<int>(k);
          }
        }
        Set(x0 + x, y0 + y, static_cast<uint8_t>(best));
      }
  }

 private:
  pel::Glyphs& glyphs_;
  IndexedPicture pic_;
};

// A note's words. "[n]" stands for picture n of the image list; text in
// braces is a key name, set off in navy.
struct Word {
  // -1 marks a word of text; otherwise the image-list index given by "[n]".
  int Icon = -1;
  std::vector<std::pair<std::string, bool>> Parts;  // CP949 text, key name?
};

std::vector<Word> Words(std::string_view utf8) {
  std::vector<Word> words;
  size_t pos = 0;
  while (pos < utf8.size()) {
    // Words are split at single spaces; several spaces in a row give empty words, which are
    // skipped.
    size_t end = utf8.find(' ', pos);
    if (end == std::string_view::npos) end = utf8.size();
    const std::string_view w = utf8.substr(pos, end - pos);
    pos = end + 1;
    if (w.empty()) continue;
    Word word;
    // Only a word that is exactly "[n]" becomes a picture; brackets elsewhere stay text.
    if (w.front() == '[' && w.back() == ']') {
      word.Icon = std::stoi(std::string(w.substr(1, w.size() - 2)));
    } else {
      size_t i = 0;
      while (i < w.size()) {
        if (w[i] == '{') {
          const size_t close = w.find('}', i);
          if (close == std::string_view::npos) throw std::logic_error("unclosed key name in a help note");
          // The braces are dropped and the key name becomes a part of its own.
          word.Parts.emplace_back(pel::Utf8ToCp949(w.substr(i + 1, close - i - 1)), true);
          i = close + 1;
        } else {
          // Plain text runs up to the next brace or the end of the word.
          const size_t open = std::min(w.find('{', i), w.size());
          word.Parts.emplace_back(pel::Utf8ToCp949(w.substr(i, open - i)), false);
          i = open;
        }
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

// The usage notes, numbered from 2 as in the editor's help; "|" breaks a line.
const char* const kNotes[] = {
    "바둑판의 빈 곳을 누르면 다음 수가 수순 번호와 함께 놓입니다.",
    "백 1수로 시작하려면 [18] 단추(시작 수순 설정)를 눌러 “백선”을 고르세요.",
    "[24] 단추(한 수 삭제)를 누르면 입력한 수를 마지막 수부터 하나씩 지웁니다.",
    "{Ctrl+Shift}를 누른 채 마우스 왼쪽/오른쪽 버튼을 누르면|번호 없는 흑돌/백돌이 놓입니다.",
    "번호 없는 돌 위에서 {Ctrl}을 누른 채 마우스 버튼을 누르면|숫자나 표시(삼각형, 사각형)를 넣는 창이 열립니다.",
    "빈 곳에서 {Ctrl}을 누른 채 마우스 버튼을 누르면|A, B, C나 가, 나, 다 같은 글자를 넣을 수 있습니다.",
    "{Shift}를 누른 채 마우스 왼쪽 버튼을 누르면 번호 없는 돌이나 글자를 지웁니다.",
};
// The first note gets badge number 2.
constexpr int kFirstNumber = 2;

}  // namespace

IndexedPicture HelpPicture(pel::Glyphs& glyphs) {
  Page page(glyphs);
  const pel::GlyphFont text{pel::Utf8ToCp949("굴림"), 13, 0};
  const pel::GlyphFont title{pel::Utf8ToCp949("굴림"), 16, 0};
  const pel::GlyphFont digits{"Arial", 12, 0};

  constexpr int kMargin = 10;
  constexpr int kTextLeft = 36;
  constexpr int kTextRight = kWidth - kMargin;
  constexpr int kLineHeight = 17;
  constexpr int kIconWidth = 16;

  // Title, centred, over a rule in the badge colour.
  const std::string heading = pel::Utf8ToCp949("기보 입력 도움말");
  const int tw = page.Width(title, heading, true);
  // The title's baseline is at 20, and the one-pixel rule at y = 28 lies below it.
  page.Text(title, (kWidth - tw) / 2, 20, heading, kNavyRamp, true);
  page.Fill(kMargin, 28, kWidth - kMargin, 29, kBadge);

  // Lines of each note, broken where the note says; each must fit.
  const int space = page.Width(text, " ");
  const auto wordWidth = [&](const Word& w) {
    // Each picture takes 16 pixels, the width of an image-list entry.
    if (w.Icon >= 0) return kIconWidth;
    int n = 0;
    for (const auto& [s, key] : w.Parts) n += page.Width(text, s);
    return n;
  };
  std::vector<std::vector<std::vector<Word>>> notes;
  for (const char* note : kNotes) {
    std::vector<std::vector<Word>> lines;
    std::string_view rest = note;
    while (!rest.empty()) {
      // A note without '|' is a single line; cut + 1 is capped so the last piece empties rest.
      const size_t cut = std::min(rest.find('|'), rest.size());
      lines.push_back(Words(rest.substr(0, cut)));
      rest.remove_prefix(std::min(cut + 1, rest.size()));
      // Starting at -space cancels the space before the first word: words of widths 100 and 50
      // measure 100 + space + 50.
      int x = -space;
      for (const Word& w : lines.back()) x += space + wordWidth(w);
      // Each line must fit the 482 pixels from kTextLeft to kTextRight.
      if (x > kTextRight - kTextLeft) throw std::runtime_error(std::string("too wide for the help picture: ") + note);
    }
    notes.push_back(std::move(lines));
  }

  // Spread the notes over the space below the rule.
  constexpr int kTop = 32, kBottom = kHeight - 4;
  int lineCount = 0;
  for (const auto& n : notes) lineCount += static_cast<int>(n.size());
  const int n = static_cast<int>(notes.size());
  // The height left after all lines is shared equally as one gap per note: half a gap goes above
  // the first note and a whole gap between notes.
  const int gap = (kBottom - kTop - lineCount * kLineHeight) / n;
  // Less than 2 pixels between notes throws.
  if (gap < 2) throw std::runtime_error("the help notes do not fit");
  const pel::GlyphLineMetrics m = page.Metrics(text);
  const pel::GlyphLineMetrics dm = page.Metrics(digits);
  int y = kTop + gap / 2;
  for (int k = 0; k < n; ++k) {
    // The number badge beside the first line.
    const int cy = y + kLineHeight / 2;
    page.Badge(kMargin + 10, cy, 9.0);
    const std::string number = std::to_string(kFirstNumber + k);
    const int dw = page.Width(digits, number, true);
    // The number is centred on the badge at x = 20, with its baseline placed (ascent - descent) /
    // 2 below the badge centre.
    page.Text(digits, kMargin + 10 - dw / 2, cy + (dm.Ascent - dm.Descent) / 2, number, kDigitRamp, true);
    for (const auto& line : notes[static_cast<size_t>(k)]) {
      // The text cell is centred in the 17-pixel line: baseline = line top + half the spare height
      // + ascent.
      const int baseline = y + (kLineHeight - m.CellHeight()) / 2 + m.Ascent;
      int x = kTextLeft;
      for (const Word& w : line) {
        if (w.Icon >= 0) {
          // Pictures are centred in the line as well; with 17 and 16 the offset is 0 by integer
          // division.
          page.Icon(ToolImage(w.Icon), x, y + (kLineHeight - kIconWidth) / 2);
          x += kIconWidth;
        } else {
          for (const auto& [s, key] : w.Parts) {
            page.Text(text, x, baseline, s, key ? kNavyRamp : kInkRamp);
            x += page.Width(text, s);
          }
        }
        // Every word is followed by a space, pictures included, just as in the width check.
        x += space;
      }
      y += kLineHeight;
    }
    y += gap;
  }
  return page.Picture();
}

IndexedPicture ToolboxPicture() {
  // A 16 x 15 piece of board: light top and left edges, dark bottom and right, grid lines at 3, 7
  // and 11, and five 5 x 5 stones on crossings.
  Image img(16, 15, PaletteColor('e'));
  for (int x = 0; x < 16; ++x) {
    img.Set(x, 0, PaletteColor('f'));
    img.Set(x, 14, PaletteColor('u'));
  }
  for (int y = 0; y < 15; ++y) {
    img.Set(0, y, PaletteColor('f'));
    img.Set(15, y, PaletteColor('u'));
  }
  for (int k : {3, 7, 11}) {
    for (int x = 1; x < 15; ++x) img.Set(x, k, PaletteColor('k'));
    for (int y = 1; y < 14; ++y) img.Set(k, y, PaletteColor('k'));
  }
  // Black stones carry a dark-grey spot at the upper left; white ones a grey rim and a silver spot
  // at the lower right.
  const auto black = [&](int cx, int cy) { Paint(img, cx - 2, cy - 2, {".kkk.", "kdkkk", "kkkkk", "kkkkk", ".kkk."}); };
  const auto white = [&](int cx, int cy) { Paint(img, cx - 2, cy - 2, {".ggg.", "gwwwg", "gwwwg", "gwwsg", ".ggg."}); };
  black(3, 3);
  white(7, 7);
  black(11, 3);
  white(11, 11);
  black(3, 11);

  IndexedPicture pic{img.Width, img.Height, {}, {}};
  // Colours get palette indices in the order they first appear, scanning rows from the top.
  for (uint32_t c : img.Px) {
    auto it = std::find(pic.Palette.begin(), pic.Palette.end(), c);
    if (it == pic.Palette.end()) {
      pic.Palette.push_back(c);
      it = pic.Palette.end() - 1;
    }
    pic.Indices.push_back(static_cast<uint8_t>(it - pic.Palette.begin()));
  }
  // Checked only after all indices are written; more than 16 distinct colours throws.
  if (pic.Palette.size() > 16) throw std::logic_error("the toolbox picture has more than 16 colours");
  return pic;
}

}  // namespace art
