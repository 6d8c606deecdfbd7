// The game information in the words of SGF and of the editor's own files:
// results, dates, ranks behind names, events with their edition.

#include <gtest/gtest.h>

#include "text/Cp949.h"
#include "formats/GameInfo.h"

namespace pel {
namespace {

// The functions take and return CP949 text, so the UTF-8 cases are converted in, and the results
// converted back before comparing.
std::string K(std::string_view utf8) { return Utf8ToCp949(utf8); }
std::string U(std::string_view cp949) { return Cp949ToUtf8(cp949); }

TEST(GameInfoTest, KoreanResultsBecomeSgfResults) {
  const struct {
    const char* korean;
    const char* sgf;
  } cases[] = {
      {"흑 불계승", "B+R"},       {"백 불계승", "W+R"},     {"흑불계승", "B+R"},
      {"백 3집반승", "W+3.5"},    {"흑 3집 반 승", "B+3.5"}, {"흑 반집승", "B+0.5"},
      {"백 12집승", "W+12"},      {"흑 2.5집승", "B+2.5"},   {"흑 시간승", "B+T"},
      {"백 기권승", "W+F"},       {"흑 반칙승", "B+F"},      {"백 불계패", "B+R"},
      {"흑 3집반패", "W+3.5"},    {"흑 승", "B+"},           {"무승부", "0"},
      {"무효", "Void"},
      // Anything else stays whole.
      {"흑 중반 우세", "흑 중반 우세"}, {"B+R", "B+R"},     {"흑 3집반반승", "흑 3집반반승"},
      {"흑 .5집승", "흑 .5집승"},       {"백", "백"},       {"", ""},
  };
  // A loss (패) swaps the colour, and 반 adds .5 whether or not it is spaced apart. Text matching no
  // pattern, an SGF result included, comes back unchanged.
  for (const auto& c : cases) EXPECT_EQ(U(SgfResultText(K(c.korean))), c.sgf) << c.korean;
}

TEST(GameInfoTest, DatesReadWithAFourDigitYearFirst) {
  const struct {
    const char* text;
    const char* sgf;
    const char* editor;
  } cases[] = {
      {"2026/03/14", "2026-03-14", "2026/03/14"},
      {"2026-3-4", "2026-03-04", "2026/03/04"},
      {"2026.03.14", "2026-03-14", "2026/03/14"},
      {"2026년 3월 14일", "2026-03-14", "2026/03/14"},
      {" 2024/2/29 ", "2024-02-29", "2024/02/29"},
      {"2026/03", "2026-03", "2026/03"},  // the editor's form needs the day
      {"2026", "2026", "2026"},
      // Not dates: kept whole.
      {"2023/2/29", "2023/2/29", "2023/2/29"},
      {"26/03/14", "26/03/14", "26/03/14"},
      {"2026/13/01", "2026/13/01", "2026/13/01"},
      {"2026/03/14/01", "2026/03/14/01", "2026/03/14/01"},
      {"2026-03-14,15", "2026-03-14,15", "2026-03-14,15"},
      {"2026/", "2026/", "2026/"},
      {"봄", "봄", "봄"},
      {"", "", ""},
  };
  // 2024/2/29 passes but 2023/2/29 does not, so the day is checked against the month and leap
  // year. Two-digit years, month 13 and extra parts keep the text whole. Both forms pad month and
  // day to two digits.
  for (const auto& c : cases) {
    EXPECT_EQ(U(SgfDateText(K(c.text))), c.sgf) << c.text;
    EXPECT_EQ(U(EditorDateText(K(c.text))), c.editor) << c.text;
  }
}

TEST(GameInfoTest, TheRankIsTheTextBehindTheLastBlank) {
  const struct {
    const char* field;
    const char* name;
    const char* rank;
  } cases[] = {
      {"박서진 9단", "박서진", "9단"},
      {"Lee Sedol 9p", "Lee Sedol", "9p"},
      {"박서진 ", "박서진", ""},  // the editor's blank before an empty rank
      {"Lee Sedol ", "Lee Sedol", ""},
      {" 3d", "", "3d"},
      {" ", "", ""},
      {"이창호", "이창호", ""},
      {"", "", ""},
  };
  // The split is at the last blank, so a trailing blank gives an empty rank and a leading one an
  // empty name.
  for (const auto& c : cases) {
    const TPlayerName p = SplitPlayerRank(K(c.field));
    EXPECT_EQ(U(p.Name), c.name) << c.field;
    EXPECT_EQ(U(p.Rank), c.rank) << c.field;
  }
}

TEST(GameInfoTest, TheEventCarriesItsEditionOnce) {
  const struct {
    const char* edition;
    const char* name;
    const char* event;
  } cases[] = {
      {"5", "국수전", "제5기 국수전"},
      {"12", "제12회 한빛배 바둑왕전", "제12회 한빛배 바둑왕전"},
      {"", "명인전", "명인전"},
      {" ", "명인전", "명인전"},
      {"7", "", "제7기"},
      {"제3기", "명인전", "제3기 명인전"},
      {"결승", "", "결승"},
  };
  // A numeric edition is written as 제N기 before the name unless the name already holds it. An
  // edition already starting with 제 is used as is, and a non-numeric edition with no name stands
  // alone.
  for (const auto& c : cases) EXPECT_EQ(U(SgfEventText(K(c.edition), K(c.name))), c.event) << c.edition;

  // EditionOfEvent takes digits only from a leading 제; a later position or a spelled-out number
  // gives empty.
  EXPECT_EQ(EditionOfEvent(K("제12회 한빛배")), "12");
  EXPECT_EQ(EditionOfEvent(K("제5기 국수전")), "5");
  EXPECT_EQ(EditionOfEvent(K("국수전 제5기")), "");
  EXPECT_EQ(EditionOfEvent(K("제오기")), "");
}

TEST(GameInfoTest, TheInfoStringIsCutIntoElevenFields) {
  // Fields follow semicolons: ifNum is the first, ifWTime the seventh and ifResult the eleventh.
  // The twelfth, extra, is dropped.
  const TInfoFields f = SplitInfoString("5;T;F;B;1:0:0;W;0:59:3;211;1999/01/05;P;R;extra;");
  EXPECT_EQ(f[ifNum], "5");
  EXPECT_EQ(f[ifWTime], "0:59:3");
  EXPECT_EQ(f[ifResult], "R");
  // Missing fields stay empty, and the second field lands in ifName.
  const TInfoFields g = SplitInfoString("a;b");
  EXPECT_EQ(g[ifName], "b");
  EXPECT_EQ(g[ifResult], "");
}

}  // namespace
}  // namespace pel
