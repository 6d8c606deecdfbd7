// The shortcuts of the board's paint give the pixels of the plain way: words
// blended on 32-bit pixels, kept glyph runs, labels kept on stones, wood and
// stone in one pass, background left out under cells.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "FreeTypeGlyphs.h"
#include "board/BadukTable.h"
#include "platform/Glyphs.h"
#include "render/HeadlessWindow.h"
#include "render/Media.h"
#include "render/PixelBlend.h"

namespace pel {
namespace {

TEST(PixelBlend, WordsGiveTheChannelFormulaForEveryInput) {
  // Every destination, source and coverage value, in each channel position.
  int wrong = 0;
  for (unsigned s = 0; s < 256; ++s)
    for (unsigned c = 0; c < 256; ++c)
      for (unsigned d = 0; d < 256; ++d) {
        const unsigned db = d, dg = 255 - d, dr = d ^ 0x5A;
        const unsigned sb = s, sg = s ^ 0xFF, sr = (s * 7) & 0xFF;
        const uint32_t out = BlendPixel32(db | dg << 8 | dr << 16 | 0xEEu << 24, sb | sg << 8 | sr << 16, c);
        wrong += (out & 0xFF) != BlendChannel(db, sb, c) || ((out >> 8) & 0xFF) != BlendChannel(dg, sg, c) ||
                 ((out >> 16) & 0xFF) != BlendChannel(dr, sr, c) || (out >> 24) != 0;
      }
  EXPECT_EQ(wrong, 0);
}

TEST(GlyphRunCache, KeepsRunsByFontAndText) {
  GlyphRunCache cache;
  const uint64_t first = cache.Version();
  EXPECT_NE(first, 0u);
  EXPECT_NE(GlyphRunCache().Version(), first) << "versions are unique in the process";
  // Keys that would run together if simply joined stay apart.
  const GlyphFont fonts[] = {{"ab", 10, 0}, {"a", 10, 0}, {"ab", 11, 0}, {"ab", 10, 3}};
  const char* texts[] = {"c", "bc", "c", "c"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(cache.Find(fonts[i], texts[i]), nullptr) << i;
    GlyphRun run;
    run.Width = i + 1;
    cache.Keep(std::move(run));
  }
  for (int i = 0; i < 4; ++i) {
    const GlyphRun* kept = cache.Find(fonts[i], texts[i]);
    ASSERT_NE(kept, nullptr) << i;
    EXPECT_EQ(kept->Width, i + 1);
  }
  // Many more than the first table holds.
  for (int i = 0; i < 1000; ++i) {
    const GlyphFont font{"Arial", 12, 0};
    if (cache.Find(font, std::to_string(i))) continue;
    GlyphRun run;
    run.Width = 100 + i;
    cache.Keep(std::move(run));
  }
  for (int i = 0; i < 1000; i += 37) EXPECT_EQ(cache.Find({"Arial", 12, 0}, std::to_string(i))->Width, 100 + i);
  EXPECT_EQ(cache.Version(), first);
  cache.Clear();
  EXPECT_NE(cache.Version(), first);
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.Find(fonts[0], texts[0]), nullptr);
}

// A game with labels, marks and shapes on the board, as a viewer sees it.
void SetUpBoard(ZBadukTable& t, int moves, uint32_t seed) {
  t.SetSoundEnabled(false);
  t.SetInputMode(modeEdit);
  t.SetAlignHorizontal(ahCenter);
  t.SetAlignVertical(avCenter);
  t.SetShowRuller(true);
  t.SetShowImageBack(false);
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> coord(1, 19);
  for (int i = 0; i < moves; ++i) {
    t.PlayMove(coord(rng), coord(rng), 0, true);
    t.SetError(erNone);
  }
  for (int k = 0; k < 24; ++k) {
    const int x = coord(rng), y = coord(rng);
    ZBadukStone& p = *t.Stone(x, y);
    switch (k % 6) {
      case 0: p.SetFlag(static_cast<flFlag>(rng() % 9)); break;
      case 1: if (p.StoneType() == stNone) t.SetPoint(x, y, stChar, shNone, "K", true); break;
      case 2: p.SetStoneShape(static_cast<shShape>(1 + rng() % 5)); break;
      case 3: if (p.StoneType() == stNone) t.SetPoint(x, y, stBlack, shNone, "12345", true); break;
      case 4: if (p.StoneType() == stNone) t.SetPoint(x, y, stHousing, shNone, "", true); break;
      default: p.SetStoneMark(true); break;
    }
  }
}

// Every pixel's colour, whatever the format stores.
void ExpectSameColours(const Bitmap& a, const Bitmap& b) {
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  int differ = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) differ += a.Pixel(x, y) != b.Pixel(x, y);
  EXPECT_EQ(differ, 0);
}

class FastPaint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts = std::make_unique<FreeTypeGlyphs>(); }
  static void TearDownTestSuite() { fonts.reset(); }
  static std::unique_ptr<FreeTypeGlyphs> fonts;
};
std::unique_ptr<FreeTypeGlyphs> FastPaint::fonts;

// 24-bit windows take none of the 32-bit shortcuts, and both formats hold a
// colour exactly: the two pictures must agree pixel for pixel.
TEST_F(FastPaint, ThirtyTwoBitPicturesHaveTheColoursOfTwentyFourBitOnes) {
  struct Case {
    const char* what;
    int w, h, moves;
    const char* options;
  } cases[] = {
      {"editor board", 341, 340, 250, "BoardColor=WoodColor;"},
      {"large board", 1000, 1000, 250, "BoardColor=WoodColor;"},
      {"small cells", 130, 95, 120, "BoardColor=WoodColor;"},
      {"plain look", 341, 340, 250, "BoardColor=$7CD2FD;"},
      {"nine board", 300, 300, 40, "BoardColor=WoodColor;BoardSize=9;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZBadukTable t32, t24;
    HeadlessBoard b32(t32, c.w, c.h, fonts.get(), PixelFormat::pf32bit);
    HeadlessBoard b24(t24, c.w, c.h, fonts.get(), PixelFormat::pf24bit);
    for (ZBadukTable* t : {&t32, &t24}) {
      t->SetOptionString(c.options);
      SetUpBoard(*t, c.moves, 7);
    }
    b32.Painter().Paint();
    b24.Painter().Paint();
    ExpectSameColours(b32.Pixels(), b24.Pixels());
    // Points drawn singly between paints: a step back and forward, a hover.
    for (ZBadukTable* t : {&t32, &t24}) {
      t->SetOrderNo(t->OrderNum() - 2);
      t->SetOrderNo(t->OrderNum());
      t->SetHoverPoint(10, 10);
    }
    ExpectSameColours(b32.Pixels(), b24.Pixels());
  }
}

// Boxes of graded coverage, so that blending shows; the promise of stable runs
// is switched on and off.
class GradedGlyphs final : public Glyphs {
 public:
  uint64_t version = 0;
  GradedGlyphs() {
    for (int i = 0; i < 3; ++i) {
      GlyphMask& m = masks_[i];
      m.Left = i;
      m.Top = 8;
      m.Width = 5 + i;
      m.Height = 9;
      m.Advance = 5;
      for (int p = 0; p < m.Width * m.Height; ++p) m.Coverage.push_back(static_cast<uint8_t>((p * 53 + i * 90) % 256));
    }
  }
  GlyphLineMetrics Metrics(const GlyphFont&, std::string_view) override { return {9, 2, 5}; }
  void Layout(const GlyphFont&, std::string_view text, GlyphRun& run) override {
    run = GlyphRun{};
    run.Metrics = {9, 2, 5};
    for (char ch : text) {
      run.Glyphs.push_back({run.Width, &masks_[static_cast<uint8_t>(ch) % 3]});
      run.Width += 5;
    }
  }
  uint64_t RunsVersion() const override { return version; }

 private:
  GlyphMask masks_[3];
};

TEST(StoneLabelsKept, DrawTheLabelsBlendedInPlace) {
  GradedGlyphs keeping, plain;
  keeping.version = 41;
  ZBadukTable tk, tp;
  HeadlessBoard kept(tk, 500, 480, &keeping, PixelFormat::pf32bit);
  HeadlessBoard blended(tp, 500, 480, &plain, PixelFormat::pf32bit);
  auto both = [&](auto&& f) {
    f(tk);
    f(tp);
  };
  both([](ZBadukTable& t) {
    t.SetOptionString("BoardColor=WoodColor;");
    SetUpBoard(t, 200, 11);
    // A label too wide for its stone reaches the wood beside it.
    t.SetPoint(2, 18, stNone, shNone, "", false);
    t.SetPoint(2, 18, stWhite, shNone, "1234567", true);
  });
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    kept.Painter().Paint();
    blended.Painter().Paint();
    ASSERT_EQ(kept.Pixels(), blended.Pixels());
    // Other numbers on the same points, and a rasteriser that renews its glyphs.
    both([&](ZBadukTable& t) {
      t.SetOrderNo(t.OrderNum() - 5 * (round + 1));
      t.SetShowOrderNo(round % 2 == 0);
    });
    ASSERT_EQ(kept.Pixels(), blended.Pixels());
    both([](ZBadukTable& t) { t.SetOrderNo(t.OrderNum()); });
    ASSERT_EQ(kept.Pixels(), blended.Pixels());
    if (round == 2) keeping.version = 42;
  }
}

TEST_F(FastPaint, BackgroundShowsInCellsThatDrawNothing) {
  ZBadukTable t;
  HeadlessBoard shown(t, 341, 340, fonts.get(), PixelFormat::pf32bit);
  t.SetOptionString("BoardColor=WoodColor;");
  SetUpBoard(t, 60, 3);
  t.SetShowImageBack(true);
  t.SetPoint(6, 9, stHousing, shNone, "", true);  // a territory mark draws nothing
  shown.Painter().Paint();
  const Bitmap& back = BackImage();
  ASSERT_FALSE(back.Empty());
  const TRect r = t.Stone(6, 9)->FRect;
  int differ = 0;
  // The cells after it reach one pixel back into it with their grid lines.
  for (int y = r.Top; y < r.Bottom - 1; ++y)
    for (int x = r.Left; x < r.Right - 1; ++x) differ += shown.Pixels().Pixel(x, y) != back.Pixel(x % back.Width(), y % back.Height());
  EXPECT_EQ(differ, 0);
}

TEST_F(FastPaint, AReplacedWoodShowsAtTheNextPaint) {
  ZBadukTable t;
  HeadlessBoard shown(t, 341, 340, fonts.get(), PixelFormat::pf32bit);
  t.SetOptionString("BoardColor=WoodColor;");
  SetUpBoard(t, 0, 5);
  shown.Painter().Paint();
  const TRect r = t.Stone(7, 8)->FRect;
  const TColor grain = shown.Pixels().Pixel(r.Left + 2, r.Top + 2);
  Bitmap green(250, 250, PixelFormat::pf24bit);
  green.Fill(RGB(10, 200, 30));
  WoodImage() = green;
  shown.Painter().Paint();
  EXPECT_EQ(shown.Pixels().Pixel(r.Left + 2, r.Top + 2), RGB(10, 200, 30));
  ReloadSharedPictures();
  shown.Painter().Paint();
  EXPECT_EQ(shown.Pixels().Pixel(r.Left + 2, r.Top + 2), grain);
}

}  // namespace
}  // namespace pel
