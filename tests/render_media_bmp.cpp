// The bitmap reader on small hand-made files and on damaged copies of the wood.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "render/BmpDecoder.h"
#include "resources/EmbeddedMedia.h"

namespace pel {
namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// Palette entry i is RGB(i, 255 - i, i / 2), easy to tell apart.
TColor PalColor(int i) { return RGB(static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2)); }

Bytes MakeBmp(int32_t width, int32_t height, uint16_t bits, uint32_t compression, const Bytes& pixels,
              uint32_t paletteSize = 0) {
  const size_t palBytes = 4 * static_cast<size_t>(paletteSize);
  const size_t header = 14 + 40 + palBytes;
  Bytes b(header + pixels.size());
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, static_cast<uint32_t>(header));
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(width));
  Put32(b, 22, static_cast<uint32_t>(height));
  Put16(b, 26, 1);
  Put16(b, 28, bits);
  Put32(b, 30, compression);
  Put32(b, 34, static_cast<uint32_t>(pixels.size()));
  Put32(b, 46, paletteSize);
  for (uint32_t i = 0; i < paletteSize; ++i) {
    const TColor c = PalColor(static_cast<int>(i));
    b[54 + 4 * i] = GetB(c);
    b[55 + 4 * i] = GetG(c);
    b[56 + 4 * i] = GetR(c);
  }
  for (size_t i = 0; i < pixels.size(); ++i) b[header + i] = pixels[i];
  return b;
}

Bytes Patched(Bytes b, size_t at, uint32_t v, int width = 4) {
  if (width == 2)
    Put16(b, at, static_cast<uint16_t>(v));
  else
    Put32(b, at, v);
  return b;
}

std::vector<std::vector<int>> PaletteIndices(const Bitmap& bmp) {
  std::vector<std::vector<int>> rows;
  for (int y = 0; y < bmp.Height(); ++y) {
    std::vector<int> row;
    for (int x = 0; x < bmp.Width(); ++x) {
      const TColor c = bmp.Pixel(x, y);
      row.push_back(c == PalColor(GetR(c)) ? GetR(c) : -1);
    }
    rows.push_back(row);
  }
  return rows;
}

struct RleCase {
  const char* name;
  int width, height;
  Bytes stream;
  std::vector<std::vector<int>> expected;  // palette indices, top row first
};

class BmpRle8 : public testing::TestWithParam<RleCase> {};

TEST_P(BmpRle8, DecodesStream) {
  const RleCase& c = GetParam();
  Bitmap bmp;
  ASSERT_TRUE(DecodeBmp(MakeBmp(c.width, c.height, 8, 1, c.stream, 256), bmp));
  EXPECT_EQ(bmp.Format(), PixelFormat::pf24bit);
  ASSERT_EQ(bmp.Width(), c.width);
  ASSERT_EQ(bmp.Height(), c.height);
  EXPECT_EQ(PaletteIndices(bmp), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, BmpRle8,
    testing::Values(
        // Rows are stored bottom first.
        RleCase{"RunsLinesAndEnd", 4, 2, {2, 7, 2, 8, 0, 0, 4, 9, 0, 1}, {{9, 9, 9, 9}, {7, 7, 8, 8}}},
        // An odd absolute run is padded to a word; the byte after the pad is a run again.
        RleCase{"AbsoluteOddPadded", 5, 1, {0, 3, 10, 11, 12, 0xEE, 2, 13, 0, 1}, {{10, 11, 12, 13, 13}}},
        RleCase{"AbsoluteEven", 4, 1, {0, 4, 20, 21, 22, 23, 0, 1}, {{20, 21, 22, 23}}},
        // Delta moves right and up; the skipped pixels keep palette entry 0.
        RleCase{"Delta", 4, 3, {1, 5, 0, 2, 2, 1, 1, 6, 0, 0, 2, 7, 0, 1},
                {{7, 7, 0, 0}, {0, 0, 0, 6}, {5, 0, 0, 0}}},
        // A run past the row's end is cut there and does not spill into the next row.
        RleCase{"RunOverrunsRow", 3, 2, {5, 4, 0, 0, 1, 3, 0, 1}, {{3, 0, 0}, {4, 4, 4}}},
        RleCase{"AbsoluteOverrunsRow", 2, 1, {0, 3, 1, 2, 3, 0, 0, 1}, {{1, 2}}},
        // A stream without its end marker, or that stops mid-run, keeps what it had.
        RleCase{"NoEndMarker", 3, 2, {3, 1}, {{0, 0, 0}, {1, 1, 1}}},
        RleCase{"TruncatedAbsolute", 4, 1, {0, 4, 30, 31}, {{30, 31, 0, 0}}},
        RleCase{"TruncatedDelta", 2, 1, {1, 9, 0, 2, 1}, {{9, 0}}},
        RleCase{"OddTrailingByte", 2, 1, {2, 3, 0}, {{3, 3}}},
        // Lines beyond the top and a delta out of the picture end the decoding.
        RleCase{"LinesPastTop", 1, 1, {1, 4, 0, 0, 0, 0, 1, 5, 0, 1}, {{4}}},
        RleCase{"DeltaPastTop", 2, 2, {1, 4, 0, 2, 0, 9, 1, 5}, {{0, 0}, {4, 0}}}),
    [](const testing::TestParamInfo<RleCase>& info) { return info.param.name; });

TEST(BmpUncompressed, Palette8BitRowsArePaddedBottomUpOrTopDown) {
  // 3 pixels wide: each row takes 4 bytes.
  const Bytes rows = {1, 2, 3, 0xAA, 4, 5, 6, 0xBB};
  Bitmap bmp;
  ASSERT_TRUE(DecodeBmp(MakeBmp(3, 2, 8, 0, rows, 7), bmp));
  EXPECT_EQ(PaletteIndices(bmp), (std::vector<std::vector<int>>{{4, 5, 6}, {1, 2, 3}}));
  ASSERT_TRUE(DecodeBmp(MakeBmp(3, -2, 8, 0, rows, 7), bmp));
  EXPECT_EQ(PaletteIndices(bmp), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}}));
  // An index past a short palette reads as black.
  ASSERT_TRUE(DecodeBmp(MakeBmp(3, 2, 8, 0, rows, 5), bmp));
  EXPECT_EQ(bmp.Pixel(0, 0), PalColor(4));
  EXPECT_EQ(bmp.Pixel(1, 0), clBlack);
  EXPECT_EQ(bmp.Pixel(2, 0), clBlack);
}

TEST(BmpUncompressed, Palette4BitPixelsTakeHighNibbleFirstInPaddedRows) {
  // 3 pixels wide: two bytes of pixels and two of padding per row; the odd
  // pixel's low nibble is unused.
  const Bytes rows = {0x12, 0x3F, 0xAA, 0xAA, 0x45, 0x6F, 0xBB, 0xBB};
  Bitmap bmp;
  ASSERT_TRUE(DecodeBmp(MakeBmp(3, 2, 4, 0, rows, 16), bmp));
  EXPECT_EQ(bmp.Format(), PixelFormat::pf24bit);
  EXPECT_EQ(PaletteIndices(bmp), (std::vector<std::vector<int>>{{4, 5, 6}, {1, 2, 3}}));
  ASSERT_TRUE(DecodeBmp(MakeBmp(3, -2, 4, 0, rows, 16), bmp));
  EXPECT_EQ(PaletteIndices(bmp), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}}));
  // A palette of 0 entries means all 16; a shorter one leaves the rest black.
  ASSERT_TRUE(DecodeBmp(Patched(MakeBmp(3, 2, 4, 0, rows, 16), 46, 0), bmp));
  EXPECT_EQ(bmp.Pixel(2, 0), PalColor(6));
  ASSERT_TRUE(DecodeBmp(MakeBmp(3, 2, 4, 0, rows, 5), bmp));
  EXPECT_EQ(bmp.Pixel(0, 0), PalColor(4));
  EXPECT_EQ(bmp.Pixel(1, 0), clBlack);
  // A 16-colour picture with a larger palette count reads only its 16 entries.
  ASSERT_TRUE(DecodeBmp(MakeBmp(3, 2, 4, 0, rows, 20), bmp));
  EXPECT_EQ(bmp.Pixel(2, 0), PalColor(6));
}

TEST(BmpUncompressed, TrueColourRowsArePaddedBottomUpOrTopDown) {
  // 3 pixels of blue, green, red bytes and 3 bytes of padding per row.
  const Bytes rows = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0xEE, 0xEE, 0xEE,
                      0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0xEE, 0xEE, 0xEE};
  Bitmap bmp;
  ASSERT_TRUE(DecodeBmp(MakeBmp(3, 2, 24, 0, rows), bmp));
  EXPECT_EQ(bmp.Format(), PixelFormat::pf24bit);
  EXPECT_EQ(bmp.Pixel(0, 1), RGB(0x03, 0x02, 0x01));
  EXPECT_EQ(bmp.Pixel(2, 1), RGB(0x09, 0x08, 0x07));
  EXPECT_EQ(bmp.Pixel(0, 0), RGB(0x13, 0x12, 0x11));
  ASSERT_TRUE(DecodeBmp(MakeBmp(3, -2, 24, 0, rows), bmp));
  EXPECT_EQ(bmp.Pixel(0, 0), RGB(0x03, 0x02, 0x01));
  EXPECT_EQ(bmp.Pixel(2, 1), RGB(0x19, 0x18, 0x17));
}

struct RefusedCase {
  const char* name;
  Bytes file;
};

Bytes Truncated(Bytes b, size_t by) {
  b.resize(b.size() - by);
  return b;
}

const Bytes kTrue2x2 = MakeBmp(2, 2, 24, 0, Bytes(16, 0x40));
const Bytes kPal2x2 = MakeBmp(2, 2, 8, 0, Bytes(8, 1), 256);
const Bytes kRle2x2 = MakeBmp(2, 2, 8, 1, {2, 1, 0, 0, 2, 1, 0, 1}, 256);
const Bytes kNibble2x2 = MakeBmp(2, 2, 4, 0, Bytes(8, 0x12), 16);

class BmpRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(BmpRefused, LeavesBitmapEmpty) {
  Bitmap bmp(3, 3);
  EXPECT_FALSE(DecodeBmp(GetParam().file, bmp));
  EXPECT_TRUE(bmp.Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BmpRefused,
    testing::Values(RefusedCase{"Empty", {}}, RefusedCase{"NotBM", Patched(kTrue2x2, 0, 'X', 2)},
                    RefusedCase{"HeaderCut", Bytes(kTrue2x2.begin(), kTrue2x2.begin() + 40)},
                    RefusedCase{"CoreHeader", Patched(kTrue2x2, 14, 12)},
                    RefusedCase{"ZeroWidth", Patched(kTrue2x2, 18, 0)},
                    RefusedCase{"NegativeWidth", Patched(kTrue2x2, 18, 0xFFFFFFFE)},
                    RefusedCase{"ZeroHeight", Patched(kTrue2x2, 22, 0)},
                    RefusedCase{"MinimalHeight", Patched(kTrue2x2, 22, 0x80000000)},
                    RefusedCase{"TwoBits", Patched(kPal2x2, 28, 2, 2)},
                    RefusedCase{"Rle4", Patched(kNibble2x2, 30, 2)},
                    RefusedCase{"FourBitsAsRle8", Patched(kNibble2x2, 30, 1)},
                    RefusedCase{"FourBitsDataCut", Truncated(kNibble2x2, 4)},
                    RefusedCase{"FourBitsPaletteCut", Bytes(kNibble2x2.begin(), kNibble2x2.begin() + 54 + 60)},
                    RefusedCase{"ThirtyTwoBits", Patched(kTrue2x2, 28, 32, 2)},
                    RefusedCase{"EightBitsAsRle4", Patched(kPal2x2, 30, 2)},
                    RefusedCase{"TrueColourRle", Patched(kTrue2x2, 30, 1)},
                    RefusedCase{"RleTopDown", Patched(kRle2x2, 22, 0xFFFFFFFE)},
                    RefusedCase{"TrueColourDataCut", Truncated(kTrue2x2, 3)},
                    RefusedCase{"PaletteDataCut", Truncated(kPal2x2, 3)},
                    RefusedCase{"PaletteCut", Bytes(kPal2x2.begin(), kPal2x2.begin() + 54 + 1020)},
                    RefusedCase{"DataOffsetPastEnd", Patched(kTrue2x2, 10, 100000)},
                    RefusedCase{"HugeRlePicture", Patched(Patched(kRle2x2, 18, 100000), 22, 100000)}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(BmpLimitsTest, PictureOverTheLimitIsRefused) {
  Bitmap bmp;
  EXPECT_TRUE(DecodeBmp(kRle2x2, bmp, BmpLimits{4}));
  EXPECT_FALSE(DecodeBmp(kRle2x2, bmp, BmpLimits{3}));
}

// Every prefix of the wood and of a stone either decodes to the full picture
// size or is refused; damaged bytes never take the reader out of bounds.
TEST(BmpDamaged, PrefixesAndCorruptedCopiesOfTheMedia) {
  for (const char* name : {"BMP_TABLEWOOD", "BMP_STONEWHITE_OPAQ"}) {
    const auto full = FindResource(name);
    ASSERT_FALSE(full.empty()) << name;
    Bitmap whole;
    ASSERT_TRUE(DecodeBmp(full, whole));
    const bool rle = full[30] == 1;
    for (size_t len = 0; len < full.size(); len += (len < 1200 ? 1 : 97)) {
      Bitmap bmp;
      const bool ok = DecodeBmp(full.first(len), bmp);
      if (ok) {
        // Only a compressed stream may end early; the last row's padding is not needed.
        EXPECT_TRUE(rle || len + 3 >= full.size()) << name << " cut at " << len;
        EXPECT_EQ(bmp.Width(), whole.Width());
        EXPECT_EQ(bmp.Height(), whole.Height());
      } else {
        EXPECT_TRUE(bmp.Empty());
      }
    }
    std::mt19937 rng(1234);
    for (int round = 0; round < 200; ++round) {
      std::vector<uint8_t> bytes(full.begin(), full.end());
      for (int k = 0; k < 8; ++k) bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
      Bitmap bmp;
      if (DecodeBmp(bytes, bmp)) {
        EXPECT_GT(bmp.Width(), 0);
        EXPECT_GT(bmp.Height(), 0);
      }
    }
  }
}

}  // namespace
}  // namespace pel
