/*
 * Tests the text helpers used when reading data and option strings. It pins how tokens are cut
 * from a string in place and which texts count as integers or floats, including hex prefixes and
 * 32-bit limits. It also covers what defaults the conversions fall back to, how replacing text
 * scans, and where ReadTextLine ends lines in a ByteStream and how long a piece it returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "text/ByteStream.h"
#include "text/GenUtils.h"

using namespace pel;

// CutToken returns the text before the first separator and removes it with the separator; when
// none is left it returns the whole rest and empties the text, and on empty text it returns "".
TEST(CutToken, EmptyFieldsAndMissingSeparator) {
  std::string text = "a,,b";
  EXPECT_EQ(CutToken(text, ","), "a");
  EXPECT_EQ(CutToken(text, ","), "");
  EXPECT_EQ(CutToken(text, ","), "b");
  EXPECT_EQ(text, "");
  EXPECT_EQ(CutToken(text, ","), "");

  std::string entry = "O1=B,4,4";
  EXPECT_EQ(CutToken(entry, "="), "O1");
  EXPECT_EQ(entry, "B,4,4");

  std::string multi = "ab::cd";
  EXPECT_EQ(CutToken(multi, "::"), "ab");
  EXPECT_EQ(multi, "cd");
}

// Blanks and control characters are trimmed from the token and the cut starts after leading ones,
// but what remains keeps its own leading blank, as " P=W" shows.
TEST(CutTokenTrim, TrimsTextAndTokenButNotTheRest) {
  std::string text = " O1=B ; P=W";
  EXPECT_EQ(CutTokenTrim(text, ";"), "O1=B");
  EXPECT_EQ(text, " P=W");

  std::string blank = "  ;x";
  EXPECT_EQ(CutTokenTrim(blank, ";"), "");
  EXPECT_EQ(blank, "x");

  std::string controls = "\t\r\nab\x01;";
  EXPECT_EQ(CutTokenTrim(controls, ";"), "ab");
}

struct IntCase {
  const char* text;
  bool ok;
  int32_t value;
};

TEST(IntegerText, Rule) {
  // Rules shown: leading blanks pass but trailing ones and a leading tab fail; $, x, X, 0x and 0X
  // start hex, which takes up to 32 bits and wraps ($FFFFFFFF is -1, nine digits fail); decimals
  // must fit int32; a sign alone or a sign before hex fails; leading zeros of any count pass.
  const IntCase cases[] = {
      {" 12", true, 12},          {"12 ", false, 0},         {"$1F", true, 31},
      {"-0", true, 0},            {"+", false, 0},           {"-", false, 0},
      {"2147483648", false, 0},   {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN}, {"-2147483649", false, 0},
      {"", false, 0},             {"   ", false, 0},         {"\t5", false, 0},
      {"x10", true, 16},          {"X1f", true, 31},         {"0x10", true, 16},
      {"0X10", true, 16},         {"$FFFFFFFF", true, -1},   {"$100000000", false, 0},
      {"$", false, 0},            {"0x", false, 0},          {"$-1", false, 0},
      {"+7", true, 7},            {"007", true, 7},          {"1a", false, 0},
      {"00000000000000000000001", true, 1},
  };
  for (const auto& c : cases) {
    // v starts at 12345 and is only checked on success, so its value after a failed parse is not
    // pinned.
    int32_t v = 12345;
    EXPECT_EQ(TryIntegerText(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok) EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    EXPECT_EQ(IntegerTextDef(c.text, -99), c.ok ? c.value : -99) << '"' << c.text << '"';
  }
}

// Only characters are checked: "-" and "+-" pass though they are no numbers, while a leading blank
// fails here even though TryIntegerText accepts " 12".
TEST(IsIntegerText, TestsCharactersOnly) {
  EXPECT_FALSE(IsIntegerText(""));
  EXPECT_FALSE(IsIntegerText("1a"));
  EXPECT_TRUE(IsIntegerText("007"));
  EXPECT_TRUE(IsIntegerText("-"));
  EXPECT_TRUE(IsIntegerText("+-"));
  EXPECT_FALSE(IsIntegerText(" 1"));
}

TEST(FloatText, ConversionAndDefault) {
  EXPECT_TRUE(IsFloatText("56.00"));
  // IsFloatText refuses an exponent, yet TextToFloatDef below still converts "1E2" to 100.
  EXPECT_FALSE(IsFloatText("5e3"));
  EXPECT_FALSE(IsFloatText(""));
  EXPECT_DOUBLE_EQ(TextToFloatDef("56.00", 0), 56.0);
  EXPECT_DOUBLE_EQ(TextToFloatDef("-6.5", 0), -6.5);
  EXPECT_DOUBLE_EQ(TextToFloatDef("1E2", 0), 100.0);
  EXPECT_DOUBLE_EQ(TextToFloatDef("1.2.3", 7), 7.0);
  EXPECT_DOUBLE_EQ(TextToFloatDef("abc", 7), 7.0);
  EXPECT_DOUBLE_EQ(TextToFloatDef("+-", 7), 7.0);
}

// Short decimals take a way of their own: it must give strtod's double to the bit.
TEST(FloatText, ShortDecimalsAsStrtod) {
  const char* const texts[] = {"0",        "-0",         "0.5",          ".5",         "5.",         "+2.25",
                               "0.1",      "0.3",        "6.5",          "-7.25",      "0.000001",   "123456789012345",
                               "1234567890123456", "0.1234567890123456", "9007199254740993", "1.7976931348623157",
                               "0.0000000000000000000001", "0.00000000000000000000001", "1E2", "1.5E-3", "00000.00100",
                               "999999999999999.9"};
  for (const char* text : texts) {
    const double want = std::strtod(text, nullptr);
    const double got = TextToFloatDef(text, 42.0);
    // memcmp compares the bit patterns, so a result of 0 for "-0" or a value one unit off in the
    // last place would fail.
    EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << text << ": " << got << " for " << want;
  }
  // Malformed texts all return the default 42.
  for (const char* text : {".", "-", "+.", "1.2.3", "--1", "1-2", "1E", "E5"})
    EXPECT_EQ(TextToFloatDef(text, 42.0), 42.0) << text;
}

TEST(HexTextToInt, DigitsAndWrap) {
  // HexTextToInt skips characters that are no hex digits ("G1" gives 1, "$" is ignored) and keeps
  // the low 32 bits ("1FFFFFFFF" gives -1); only empty text returns the default, as "zz" gives 0,
  // not 9.
  EXPECT_EQ(HexTextToInt("FFFFFFFF", 5), -1);
  EXPECT_EQ(HexTextToInt("", 5), 5);
  EXPECT_EQ(HexTextToInt("$7CD2FD", 0), 0x7CD2FD);
  EXPECT_EQ(HexTextToInt("G1", 0), 1);
  EXPECT_EQ(HexTextToInt("zz", 9), 0);
  EXPECT_EQ(HexTextToInt("1FFFFFFFF", 0), -1);
  EXPECT_EQ(HexTextToInt("b0", 0), 0xB0);
}

TEST(ReplaceAll, NonOverlappingAndReplacementNotRescanned) {
  // Matches are taken left to right without overlap ("aaa" gives "ba"), inserted text is not
  // searched again ("ab" gives "aab"), and an empty pattern leaves the text as it is.
  EXPECT_EQ(ReplaceAll("a\r\nb\r\nc", "\r\n", "\\n"), "a\\nb\\nc");
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceAll("ab", "a", "aa"), "aab");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAll("", "a", "x"), "");
}

// Reads lines until the stream ends, recording the stream position after each line when positions
// is given.
std::vector<std::string> AllLines(std::string_view bytes, std::vector<size_t>* positions = nullptr) {
  ByteStream s(bytes);
  std::vector<std::string> lines;
  while (!s.AtEnd()) {
    lines.push_back(ReadTextLine(s));
    if (positions) positions->push_back(s.Position());
  }
  return lines;
}

TEST(ReadTextLine, LineEnds) {
  using V = std::vector<std::string>;
  // CR LF, LF, CR and NUL each end a line, CR LF counting as one end; a final line end yields no
  // empty last line.
  EXPECT_EQ(AllLines("ab\r\ncd"), (V{"ab", "cd"}));
  EXPECT_EQ(AllLines("ab\n\ncd"), (V{"ab", "", "cd"}));
  EXPECT_EQ(AllLines("ab\rcd"), (V{"ab", "cd"}));
  EXPECT_EQ(AllLines(std::string_view("ab\0cd\0\0e", 9)), (V{"ab", "cd", "", "e"}));
  EXPECT_EQ(AllLines("x\n"), (V{"x"}));

  std::vector<size_t> pos;
  AllLines("ab\r\ncd", &pos);
  // Positions 4 and 6 show that the CR LF is consumed with the line before it.
  EXPECT_EQ(pos, (std::vector<size_t>{4, 6}));
}

TEST(ReadTextLine, LongLinesComeInPiecesOf2048) {
  // 5000 characters come as 2048 + 2048 + 904; the third piece ends at the CR LF, so the position
  // after it is 5000 + 2 = 5002.
  std::string text(5000, 'q');
  text += "\r\nz";
  std::vector<size_t> pos;
  auto lines = AllLines(text, &pos);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].size(), 2048u);
  EXPECT_EQ(lines[1].size(), 2048u);
  EXPECT_EQ(lines[2].size(), 904u);
  EXPECT_EQ(lines[3], "z");
  EXPECT_EQ(pos[2], 5002u);
}
