#include <gtest/gtest.h>

#include <string>

#include "text/Cp949.h"

using namespace pel;

namespace {

struct KnownChar {
  const char* utf8;
  const char* cp949;
  char32_t code;
};

const KnownChar kKnown[] = {
    {"\xED\x9D\x91", "\xC8\xE6", 0xD751},  // 흑
    {"\xEB\xB0\xB1", "\xB9\xE9", 0xBC31},  // 백
    {"\xE2\x97\x8F", "\xA1\xDC", 0x25CF},  // ●
    {"\xE2\x97\x8B", "\xA1\xDB", 0x25CB},  // ○
    {"\xEA\xB0\x80", "\xB0\xA1", 0xAC00},  // 가
    {"\xED\x9E\x9D", "\xC8\xFE", 0xD79D},  // 힝, last of the common Hangul block
    {"\xEA\xB0\x82", "\x81\x41", 0xAC02},  // first pair of the extended block
    {"\xE2\x82\xAC", "\xA2\xE6", 0x20AC},  // euro sign
};

}  // namespace

TEST(Cp949, KnownCharactersBothWays) {
  for (const auto& k : kKnown) {
    SCOPED_TRACE(k.cp949);
    EXPECT_EQ(Cp949ToUtf8(k.cp949), k.utf8);
    EXPECT_EQ(Cp949ToUtf32(k.cp949), std::u32string(1, k.code));
    EXPECT_EQ(Utf8ToCp949(k.utf8), k.cp949);
    EXPECT_EQ(Utf32ToCp949(std::u32string(1, k.code)), k.cp949);
  }
}

TEST(Cp949, EveryMappedPairRoundTrips) {
  int mapped = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0; trail <= 0xFF; ++trail) {
      char32_t c = Cp949PairToUnicode(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
      if (c == 0) continue;
      ++mapped;
      ASSERT_GE(c, 0x80u);
      ASSERT_EQ(UnicodeToCp949(c), lead << 8 | trail) << std::hex << lead << " " << trail;
      std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      std::string utf8 = Cp949ToUtf8(bytes);
      ASSERT_EQ(Utf8ToCp949(utf8), bytes);
    }
  }
  // KS X 1001 (8,224 incl. 2,350 Hangul) plus the 8,822 extra Hangul syllables and the euro/registered signs.
  EXPECT_EQ(mapped, 17048);
}

TEST(Cp949, AllHangulSyllablesEncode) {
  for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
    uint16_t code = UnicodeToCp949(c);
    ASSERT_NE(code, 0) << std::hex << static_cast<uint32_t>(c);
    ASSERT_EQ(Cp949PairToUnicode(static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)), c);
  }
}

TEST(Cp949, AsciiPassesThrough) {
  std::string all;
  for (int i = 0; i < 0x80; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(Cp949ToUtf8(all), all);
  EXPECT_EQ(Utf8ToCp949(all), all);
}

TEST(Cp949, BadBytesDecodeToReplacement) {
  const std::u32string R(1, kReplacementChar);
  struct Case {
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"\x80", R},
      {"\xFF", R},
      {"a\xB0", U"a" + R},                  // lead cut off at the end
      {"\xC9" "A", R + U"A"},               // lead then an ASCII byte that forms no pair
      {"\xC9\xA1x", R + U"x"},              // unmapped pair (user-defined area)
      {"\xB0\xFF" "b", R + U"b"},           // bad high trail is swallowed with its lead
      {"\xB0\xA1\xB0", U"\uAC00" + R},      // complete char, then a truncated one
      {"\x80\xB0\xA1", R + U"\uAC00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(Cp949ToUtf32(c.bytes), c.expected);
  }
  EXPECT_EQ(Cp949ToUtf8("\x80"), "\xEF\xBF\xBD");
}

TEST(Cp949, UnencodableBecomesQuestionMark) {
  struct Case {
    std::string utf8;
    std::string expected;
  } cases[] = {
      {"\xF0\x9F\x98\x80", "?"},              // emoji, outside the basic plane
      {"a\xE0\xB8\x81z", "a?z"},              // Thai
      {"\xEF\xBF\xBD", "?"},                  // the replacement character itself
      {"\xC3\x28", "?("},                     // broken UTF-8: the ASCII byte survives
      {"\xE2\x97", "??"},                     // truncated UTF-8
      {"\xC0\xAF", "??"},                     // overlong
      {"\xED\xA0\x80", "???"},                // encoded surrogate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp949(c.utf8), c.expected);
  }
  EXPECT_EQ(Utf32ToCp949(U"\U0001F600\uAC00"), "?\xB0\xA1");
  EXPECT_EQ(Utf32ToCp949(std::u32string(1, U'\0')), std::string(1, '\0'));
}

TEST(Cp949, Utf8RoundTripsAllPlanes) {
  for (char32_t c : {U'\u007F', U'\u0080', U'\u07FF', U'\u0800', U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
    std::string s;
    AppendUtf8(s, c);
    size_t pos = 0;
    EXPECT_EQ(Utf8DecodeNext(s, pos), c);
    EXPECT_EQ(pos, s.size());
  }
}
