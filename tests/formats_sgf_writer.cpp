// The SGF writer on small games: the text it writes, property by property.

#include <gtest/gtest.h>

#include <string>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "formats/RecordWriter.h"

namespace pel {
namespace {

std::string K(std::string_view utf8) { return Utf8ToCp949(utf8); }

// A game of a Data string on a board of the given size with the ruler shown.
std::unique_ptr<ZBadukTable> Game(std::string_view data, int size = 9) {
  auto t = std::make_unique<ZBadukTable>();
  t->SetSoundEnabled(false);
  t->SetOptionString("BoardSize=" + std::to_string(size) + ";ShowRuller=1;");
  t->SetDataString(K(data));
  return t;
}

std::string Sgf(const ZBadukTable& t, std::string_view info = {}, std::string_view text = {}) {
  return WriteSgf(t, {K(info), K(text)});
}

TEST(SgfWriterTest, InformationAndCommentaryGoToTheRoot) {
  auto t = Game("O1=B,3,3;O2=W,7,7;");
  const std::string sgf =
      Sgf(*t, "5;국수전;결승 3번기;박서진 9단;2시간 41분;Lee Sedol ;0:59:3;2;2026/3/14;서울 ]한국기원;흑 3집반승;",
          "첫 줄\r\na\\b]c<LF>");
  EXPECT_EQ(sgf,
            "(;FF[4]GM[1]CA[UTF-8]AP[Pelmorat:0.1]SZ[9]\n"
            "EV[제5기 국수전]RO[결승 3번기]PB[박서진]BR[9단]PW[Lee Sedol]DT[2026-03-14]PC[서울 \\]한국기원]"
            "RE[B+3.5]GC[흑 소비시간: 2시간 41분\r\n백 소비시간: 0:59:3]C[첫 줄\r\na\\\\b\\]c<LF>]\n"
            ";B[cc];W[gg]\n"
            ")\n");
}

TEST(SgfWriterTest, EmptyFieldsWriteNothing) {
  auto t = Game("O1=B,3,3;");
  EXPECT_EQ(Sgf(*t, ";;; ;;;;;;;;"), "(;FF[4]GM[1]CA[UTF-8]AP[Pelmorat:0.1]SZ[9]\n;B[cc]\n)\n");
}

TEST(SgfWriterTest, EveryKindOfStartPointHasItsProperty) {
  auto t = Game(
      "S=1,1,1,0,12;"     // black stone with a number
      "S=2,1,2,2,;"       // white stone with a triangle
      "S=3,1,3,0,A:B];"   // a label that needs escapes
      "S=4,1,4,3,;"       // the information cross
      "S=5,1,4,1,;"       // a circle on an empty point
      "S=6,1,4,4,;"       // a plus on an empty point
      "S=7,1,1,4,;"       // a plus on a stone
      "S=8,1,2,5,;"       // a square on a stone
      "S=9,1,1,3,;"       // a cross on a stone
      "S=1,8,1,0,;S=2,9,1,0,;S=1,9,5,0,;"  // a territory point Black encloses
      "S=9,8,2,0,;S=8,9,2,0,;S=9,9,5,0,;"  // one White encloses
      "S=5,5,5,0,;");                       // one both colours border
  EXPECT_EQ(Sgf(*t),
            "(;FF[4]GM[1]CA[UTF-8]AP[Pelmorat:0.1]SZ[9]\n"
            "AB[aa][ga][ia][ah][bi]AW[ba][ha][ih][hi]LB[aa:12][ca:A\\:B\\]][fa:+][ga:+]"
            "CR[ea]TR[ba]SQ[ha]MA[da][ia]TB[ai]TW[ii]\n"
            ")\n");
}

TEST(SgfWriterTest, MovesKeepTheirNumbersAndColours) {
  // White starts with move 5; a pass; move 8 lands on a label and is lost;
  // move 9 is played on White's stone 5 and noted.
  auto t = Game("P=W,5;S1=5,5,3,0,X;O1=B,1,1;O2=B,0,0;O3=B,2,2;O4=B,5,5;O5=B,1,1;O6=B,3,3;");
  ASSERT_EQ(t->OrderNum(), 10);
  ASSERT_EQ(t->ReplaceList(), K("○9-○5, "));
  EXPECT_EQ(Sgf(*t),
            "(;FF[4]GM[1]CA[UTF-8]AP[Pelmorat:0.1]SZ[9]\n"
            "C[이미 돌이 있는 자리에 둔 수: ○9-○5]\n"
            "PL[W]LB[ee:X]\n"
            ";W[aa]MN[5];B[];W[bb];B[];W[aa];B[cc]\n"
            ")\n");
}

TEST(SgfWriterTest, TheReplaceNoteFollowsTheCommentary) {
  auto t = Game("O1=B,1,1;O2=W,1,1;");
  EXPECT_EQ(Sgf(*t, "", "Good."),
            "(;FF[4]GM[1]CA[UTF-8]AP[Pelmorat:0.1]SZ[9]\n"
            "C[Good.\r\n\r\n이미 돌이 있는 자리에 둔 수: ○2-●1]\n"
            ";B[aa];W[aa]\n"
            ")\n");
}

TEST(SgfWriterTest, AStartNumberFarFromTheMovesFillsNoGap) {
  // A start number written after the moves leaves them where they were;
  // there is no run of passes to fill up to it.
  auto t = Game("O1=B,3,3;O2=W,4,4;");
  t->SetStartOrderNo(-100000);
  EXPECT_EQ(Sgf(*t), "(;FF[4]GM[1]CA[UTF-8]AP[Pelmorat:0.1]SZ[9]\n;B[cc];W[dd]\n)\n");
}

TEST(SgfWriterTest, MovesRunTenToALine) {
  std::string data;
  for (int i = 1; i <= 11; ++i) data += "O" + std::to_string(i) + "=B," + std::to_string(i % 9 + 1) + "," +
                                        std::to_string(i / 9 + 1) + ";";
  auto t = Game(data);
  EXPECT_EQ(Sgf(*t),
            "(;FF[4]GM[1]CA[UTF-8]AP[Pelmorat:0.1]SZ[9]\n"
            ";B[ba];W[ca];B[da];W[ea];B[fa];W[ga];B[ha];W[ia];B[ab];W[bb]\n"
            ";B[cb]\n"
            ")\n");
}

TEST(SgfWriterTest, ACapturedSetupStoneStaysInTheRootWhateverMoveIsShown) {
  auto t = Game("S1=1,1,2,0,;O1=B,2,1;O2=W,5,5;O3=B,1,2;D3=W,1,1;");
  const std::string expected =
      "(;FF[4]GM[1]CA[UTF-8]AP[Pelmorat:0.1]SZ[9]\n"
      "AW[aa]\n"
      ";B[ba];W[ee];B[ab]\n"
      ")\n";
  for (int shown : {3, 0, 2}) {
    t->SetOrderNo(shown);
    EXPECT_EQ(Sgf(*t), expected) << "shown at move " << shown;
    EXPECT_EQ(t->OrderNo(), shown);
  }
}

TEST(SgfWriterTest, APartOfTheBoardInViewIsWritten) {
  const struct {
    const char* options;
    const char* data;
    const char* view;  // the VW property, empty for none
  } cases[] = {
      {"BoardSize=19;ShowRuller=1;", "V=1,1,10,10;", "VW[aa:jj]"},
      {"BoardSize=19;ShowRuller=1;", "V=5,3,20,20;", "VW[ec:ss]"},
      {"BoardSize=19;ShowRuller=1;", "V=1,1,20,20;", ""},
      {"BoardSize=19;ShowRuller=0;", "V=1,1,19,19;", ""},
      {"BoardSize=9;ShowRuller=1;", "V=1,1,10,10;", ""},
  };
  for (const auto& c : cases) {
    ZBadukTable t;
    t.SetOptionString(c.options);
    t.SetDataString(std::string(c.data) + "O1=B,1,1;");
    const std::string sgf = WriteSgf(t, {});
    const size_t at = sgf.find("VW[");
    EXPECT_EQ(at == std::string::npos ? "" : sgf.substr(at, sgf.find(']', at) - at + 1), c.view) << c.data;
  }
}

TEST(SgfWriterTest, EucKrKeepsTheCodePageBytes) {
  auto t = Game("O1=B,3,3;");
  const std::string info = ";" + K("한빛배") + ";;" + K("박서진 9단") + ";;;;;;;;";
  const std::string euc = WriteSgf(*t, {info, {}}, TSgfCharset::csEucKr);
  EXPECT_EQ(euc,
            "(;FF[4]GM[1]CA[EUC-KR]AP[Pelmorat:0.1]SZ[9]\n"
            "EV[" + K("한빛배") + "]PB[" + K("박서진") + "]BR[9" + K("단") + "]\n"
            ";B[cc]\n"
            ")\n");
  EXPECT_NE(WriteSgf(*t, {info, {}}).find("EV[한빛배]PB[박서진]BR[9단]"), std::string::npos);
}

TEST(SgfWriterTest, ZeroBytesAreLeftOutAndBadBytesBecomeQuestionMarks) {
  auto t = Game("O1=B,3,3;");
  const std::string info = std::string(";a\0b\x80", 5) + "c;";
  for (TSgfCharset cs : {TSgfCharset::csUtf8, TSgfCharset::csEucKr})
    EXPECT_NE(WriteSgf(*t, {info, {}}, cs).find("EV[ab?c]"), std::string::npos);
}

TEST(SgfWriterTest, AnEmptyBoardIsAnEmptyGame) {
  ZBadukTable t;
  EXPECT_EQ(WriteSgf(t, {}), "(;FF[4]GM[1]CA[UTF-8]AP[Pelmorat:0.1]SZ[19]\n)\n");
  t.SetStartStoneType(stWhite);
  EXPECT_EQ(WriteSgf(t, {}), "(;FF[4]GM[1]CA[UTF-8]AP[Pelmorat:0.1]SZ[19]\nPL[W]\n)\n");
}

}  // namespace
}  // namespace pel
