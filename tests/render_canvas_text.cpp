// Centred, clipped text on the canvas: the layout rule with a fake rasteriser
// whose glyphs are plain boxes, then the FreeType rasteriser's sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "FreeTypeGlyphs.h"
#include "text/Cp949.h"
#include "platform/Glyphs.h"
#include "render/Canvas.h"
#include "render_canvas_helpers.h"

namespace pel {
namespace {

using test::Ascii;
using test::CountInk;

// Every character is a 5 x 7 box standing on the baseline one pixel right of
// the pen, advancing 7; ascent 8, descent 2. A '~' is a box at half coverage.
class BoxGlyphs final : public Glyphs {
 public:
  // The full box starts one pixel right of the pen and reaches 7 rows above the baseline. The half
  // copy differs only in its 128 coverage, which blends at about half strength.
  BoxGlyphs() {
    box_.Left = 1;
    box_.Top = 7;
    box_.Width = 5;
    box_.Height = 7;
    box_.Advance = 7;
    box_.Coverage.assign(35, 255);
    half_ = box_;
    half_.Coverage.assign(35, 128);
  }
  // Ascent 8 and descent 2 give the cell height of 10 that the centring tests rely on.
  GlyphLineMetrics Metrics(const GlyphFont&, std::string_view) override { return {8, 2, 7}; }
  // Each glyph is placed at the running width, so "ab" puts boxes at pen offsets 0 and 7 and the
  // run ends 14 wide. The run is reset first so that a reused run carries nothing over.
  void Layout(const GlyphFont& font, std::string_view text, GlyphRun& run) override {
    run = GlyphRun{};
    run.Metrics = Metrics(font, text);
    for (char ch : text) {
      run.Glyphs.push_back({run.Width, ch == '~' ? &half_ : &box_});
      run.Width += 7;
    }
  }

 private:
  GlyphMask box_, half_;
};

// glyphs and bmp are declared before c, so both exist when the canvas is built from them.
class CanvasText : public ::testing::Test {
 protected:
  CanvasText() : bmp(30, 20, PixelFormat::pf24bit), c(bmp, &glyphs) { bmp.Fill(clWhite); }
  BoxGlyphs glyphs;
  Bitmap bmp;
  Canvas c;
};

TEST_F(CanvasText, CentresAdvanceWidthAndCellHeight) {
  // With pen x = 8, the boxes cover columns 9..13 and 16..20: each starts one right of its pen and
  // is 5 wide. With baseline 13 and a top 7 above it, they cover rows 6..12.
  c.TextRect(Rect(0, 0, 30, 20), "ab");
  // x = (30 - 14) / 2 = 8, cell top (20 - 10) / 2 = 5, baseline 13.
  std::string expected;
  for (int y = 0; y < 20; ++y) {
    std::string row(30, '.');
    if (y >= 6 && y <= 12)
      for (int x = 0; x < 30; ++x) row[static_cast<size_t>(x)] = (x >= 9 && x <= 13) || (x >= 16 && x <= 20) ? '#' : '.';
    expected += row + "\n";
  }
  EXPECT_EQ(Ascii(bmp, clBlack), expected);
}

// Clipping to columns 10..14 keeps columns 10..11 of the first box and 14 of the second. The
// picture, which starts at column 8, shows them at 2, 3 and 6.
TEST_F(CanvasText, OverflowIsTruncatedTowardZeroAndClipped) {
  // Leftover 5 - 14 = -9 halves to -4, not -5: x = 6, boxes at 7..11 and 14..18.
  c.TextRect(Rect(10, 2, 15, 9), "ab");
  // Cell 10 in a height of 7: top = 2 + (7 - 10) / 2 = 1, baseline 9, boxes 2..8 clipped to 2..8.
  EXPECT_EQ(Ascii(bmp, clBlack, 8, 0, 17, 11),
            ".........\n"
            ".........\n"
            "..##..#..\n"
            "..##..#..\n"
            "..##..#..\n"
            "..##..#..\n"
            "..##..#..\n"
            "..##..#..\n"
            "..##..#..\n"
            ".........\n"
            ".........\n");
}

// For "~", pen x = (30 - 7) / 2 = 11, so the box covers columns 12..16 and rows 6..12, and (13,
// 10) lies inside. Half-coverage navy over yellow gives about 127 red and green and 64 blue, and
// only those 35 pixels stop being yellow.
TEST_F(CanvasText, BackgroundStaysAndCoverageBlends) {
  bmp.Fill(clYellow);
  c.Font.Color = clNavy;
  c.TextRect(Rect(0, 0, 30, 20), "~");
  const TColor mid = bmp.Pixel(13, 10);
  EXPECT_NEAR(GetR(mid), 127, 1);
  EXPECT_NEAR(GetG(mid), 127, 1);
  EXPECT_NEAR(GetB(mid), 64, 1);
  EXPECT_EQ(bmp.Pixel(5, 5), clYellow);
  EXPECT_EQ(CountInk(bmp, clYellow), 30 * 20 - 35);
}

// Empty text, a zero-width rectangle and a rectangle with left past right each leave all 600
// pixels white.
TEST_F(CanvasText, EmptyTextAndEmptyRectDrawNothing) {
  c.TextRect(Rect(0, 0, 30, 20), "");
  c.TextRect(Rect(10, 10, 10, 20), "abc");
  c.TextRect(Rect(20, 10, 10, 20), "abc");
  EXPECT_EQ(CountInk(bmp, clWhite), 600);
}

// NullGlyphs yields no glyphs, so text draws nothing and measures zero wide.
TEST(CanvasTextDefault, NullRasteriserDrawsNothing) {
  Bitmap b(10, 10, PixelFormat::pf24bit);
  b.Fill(clWhite);
  NullGlyphs none;
  Canvas c(b, &none);
  c.TextRect(Rect(0, 0, 10, 10), "123");
  EXPECT_EQ(CountInk(b, clWhite), 100);
  EXPECT_EQ(c.TextWidth("123"), 0);
}

// The FreeType rasteriser with the fonts the setup script installs.
class FreeTypeText : public ::testing::Test {
 protected:
  // One rasteriser is shared by the whole suite and released after it.
  static void SetUpTestSuite() { glyphs = std::make_unique<FreeTypeGlyphs>(); }
  static void TearDownTestSuite() { glyphs.reset(); }
  // Each test is skipped when no face resolves for Arial, so the tests below can assume one.
  void SetUp() override {
    if (glyphs->FacePath("Arial").empty()) GTEST_SKIP() << "no Latin face installed";
  }

  // Rows and columns with any ink, drawn black on white.
  struct Ink {
    // The start values lose to any real pixel, so a drawing with no ink leaves Width and Height
    // negative.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
  };
  // Draws the text black on white and returns the box around every non-white pixel, so
  // anti-aliased grey edges count as ink.
  static Ink Draw(const TFont& font, std::string_view text, Bitmap& b, TRect r) {
    b.Fill(clWhite);
    Canvas c(b, glyphs.get());
    c.Font = font;
    c.TextRect(r, text);
    Ink ink;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        if (b.Pixel(x, y) != clWhite) {
          ink.left = std::min(ink.left, x);
          ink.right = std::max(ink.right, x);
          ink.top = std::min(ink.top, y);
          ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
  }
  // Width 0 keeps the natural width; a smaller width narrows the glyphs, as the average-width test
  // shows.
  static TFont Arial(int height, int width = 0) {
    TFont f;
    f.Name = "Arial";
    f.Height = height;
    f.Width = width;
    return f;
  }

  static std::unique_ptr<FreeTypeGlyphs> glyphs;
};

// The out-of-class definition of the suite's shared rasteriser.
std::unique_ptr<FreeTypeGlyphs> FreeTypeText::glyphs;

// Arial must resolve to a Liberation Sans file. The Korean name must convert to four CP949 bytes
// before being looked up with the flag the Korean-text test also passes.
TEST_F(FreeTypeText, FacesResolveToInstalledFamilies) {
  EXPECT_NE(glyphs->FacePath("Arial").find("LiberationSans-Regular"), std::string::npos) << glyphs->FacePath("Arial");
  const std::string gulim = Utf8ToCp949("\xEA\xB5\xB4\xEB\xA6\xBC");  // the Korean gothic face name
  ASSERT_EQ(gulim.size(), 4u);
  const std::string korean = glyphs->FacePath(gulim, true);
  if (korean.empty()) GTEST_SKIP() << "no Korean face installed";
  EXPECT_NE(korean.find("Nanum"), std::string::npos) << korean;
}

// For 14-pixel Arial the cell is ascent 13 plus descent 3; a 10-pixel font gives 11.
TEST_F(FreeTypeText, CellHeightIsWindowsAscentPlusDescent) {
  const GlyphLineMetrics m = glyphs->Metrics(GlyphFont{"Arial", 14, 0});
  EXPECT_EQ(m.Ascent, 13);
  EXPECT_EQ(m.Descent, 3);
  EXPECT_EQ(m.CellHeight(), 16);
  EXPECT_EQ(m.AveCharWidth, 8);
  EXPECT_EQ(glyphs->Metrics(GlyphFont{"Arial", 10, 0}).CellHeight(), 11);
}

// A digit comes out about 10 pixels tall at 14 and about 20 at 28, so its height follows the em
// size rather than the cell height.
TEST_F(FreeTypeText, CharacterHeightIsTheEmHeight) {
  Bitmap b(40, 40, PixelFormat::pf24bit);
  // Digits are about 0.72 em tall in this face.
  const Ink ink14 = Draw(Arial(14), "1", b, Rect(0, 0, 40, 40));
  EXPECT_GE(ink14.Height(), 9);
  EXPECT_LE(ink14.Height(), 11);
  const Ink ink28 = Draw(Arial(28), "1", b, Rect(0, 0, 40, 40));
  EXPECT_GE(ink28.Height(), 19);
  EXPECT_LE(ink28.Height(), 21);
}

// Width 4 should bring the advance of "123" near 3 x 4 = 12. The ink should fall between a third
// and two thirds of the natural width, at the same height.
TEST_F(FreeTypeText, AverageWidthNarrowsTheGlyphs) {
  Bitmap b(60, 30, PixelFormat::pf24bit);
  const Ink natural = Draw(Arial(14), "123", b, Rect(0, 0, 60, 30));
  const Ink narrow = Draw(Arial(14, 4), "123", b, Rect(0, 0, 60, 30));
  EXPECT_LT(narrow.Width(), natural.Width() * 2 / 3);
  EXPECT_GT(narrow.Width(), natural.Width() / 3);
  EXPECT_EQ(narrow.Height(), natural.Height());  // only the width changes
  Canvas c(b, glyphs.get());
  c.Font = Arial(14, 4);
  const int w4 = c.TextWidth("123");
  c.Font = Arial(14);
  EXPECT_LT(w4, c.TextWidth("123"));
  EXPECT_NEAR(w4, 12, 2);
}

// In a 17-pixel cell the centre is 8, so left + right and top + bottom should both be near 16:
// within a pixel across and a pixel and a half down.
TEST_F(FreeTypeText, NumberIsCentredInItsCell) {
  Bitmap b(17, 17, PixelFormat::pf24bit);
  const Ink ink = Draw(Arial(14, 4), "123", b, Rect(0, 0, 17, 17));
  EXPECT_LE(std::abs((ink.left + ink.right) - 16), 2);
  EXPECT_LE(std::abs((ink.top + ink.bottom) - 16), 3);
}

// The rectangle's right and bottom are exclusive, so ink must stay within columns 10..21 and rows
// 8..17. The ASSERT first makes sure something was drawn.
TEST_F(FreeTypeText, TextIsClippedToItsRectangle) {
  Bitmap b(40, 30, PixelFormat::pf24bit);
  const Ink ink = Draw(Arial(20), "WWWW", b, Rect(10, 8, 22, 18));
  ASSERT_GE(ink.right, ink.left);
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 21);
  EXPECT_GE(ink.top, 8);
  EXPECT_LE(ink.bottom, 17);
}

// Checks that the bytes decode to one code point, then that drawing them with an Arial request
// still yields ink at least 8 pixels each way.
TEST_F(FreeTypeText, KoreanTextUsesTheKoreanFace) {
  if (glyphs->FacePath("", true).empty()) GTEST_SKIP() << "no Korean face installed";
  Bitmap b(40, 30, PixelFormat::pf24bit);
  const std::string ga = "\xB0\xA1";  // a Hangul syllable in CP949
  ASSERT_EQ(Cp949ToUtf32(ga), std::u32string(1, U'\uAC00'));
  const Ink ink = Draw(Arial(16), ga, b, Rect(0, 0, 40, 30));
  EXPECT_GE(ink.Height(), 8);
  EXPECT_GE(ink.Width(), 8);
  // The filled square of the temporary flag comes out as ink too.
  const Ink square = Draw(Arial(16), "\xA1\xE1", b, Rect(0, 0, 40, 30));
  EXPECT_GE(square.Width(), 5);
}

// The second layout uses the same three digits in another order, so it must add nothing to the
// cache. The mask for '1', first in one run and last in the other, is the same cached object.
TEST_F(FreeTypeText, RepeatedTextComesFromTheCache) {
  GlyphRun run;
  glyphs->Layout(GlyphFont{"Arial", 14, 4}, "123", run);
  const size_t cached = glyphs->CachedGlyphs();
  GlyphRun again;
  glyphs->Layout(GlyphFont{"Arial", 14, 4}, "321", again);
  EXPECT_EQ(glyphs->CachedGlyphs(), cached);
  EXPECT_EQ(again.Width, run.Width);
  ASSERT_EQ(run.Glyphs.size(), 3u);
  EXPECT_EQ(run.Glyphs[0].Mask, again.Glyphs[2].Mask);
}

// Negative, zero, tiny and huge heights and widths with stray high bytes only have to lay out
// without failing. An unknown face name must still give a non-zero width.
TEST_F(FreeTypeText, OddSizesAndBytesDoNotFail) {
  GlyphRun run;
  for (int h : {-5, 0, 1, 3, 100000})
    for (int w : {-1, 0, 1, 100000}) glyphs->Layout(GlyphFont{"Arial", h, w}, "1\x80\xFF\xB0", run);
  glyphs->Layout(GlyphFont{"No Such Face At All", 12, 0}, "abc", run);
  EXPECT_GT(run.Width, 0);  // fontconfig substitutes some face
}

}  // namespace
}  // namespace pel
