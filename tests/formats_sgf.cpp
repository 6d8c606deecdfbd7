/*
 * Tests the SGF reader end to end: each case feeds bytes through LoadRecordData, ReadSgfData,
 * ParseSgf or LoadRecordFile into a fresh ZBadukTable and compares what comes out. LoadSgf gathers
 * the observable results of one load in a TLoaded: the semicolon-separated info string, a compact
 * move list, the commentary and every message box the table raised. Expectations are written as
 * UTF-8 source and passed through Cp, because the reader hands text on in code page 949. The cases
 * cover syntax tolerance, charsets, setup and marks, board sizes, the rules of play, limits, and
 * how skipped parts are reported.
 */
#include <gtest/gtest.h>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "formats/RecordFile.h"
#include "formats/SgfReader.h"
#include "formats_helpers.h"
#include "IconvTextDecoder.h"
#include "platform/Errors.h"
#include "platform/TextDecoder.h"

namespace pel {
namespace {

using test::Bytes;

// Info string of a file that names nothing. As the cases show, field 1 is the event, 2 the round,
// 3 black's name and rank, 5 white's, 8 the date, 9 the place and 10 the result. The two player
// fields hold "name rank", so with both parts empty each keeps a lone space.
constexpr const char* kNoInfo = ";;; ;; ;;;;;;";

// What one load produced, gathered so each case compares strings instead of walking the table
// itself.
struct TLoaded {
  std::string Info;
  std::string Moves;  // "B4,16 W16,4 P ..." in play order, P for a pass, captures left out
  std::string Comment;
  // Kept apart from Comment: an SGF load sets it even when Comment comes out empty, while a .bdw
  // load leaves it false.
  bool HasComment = false;
  // Every message box shown during the load, in order; an empty vector means the load was silent.
  std::vector<test::TShownBox> Boxes;
};

// The recording UI is attached only for the load and detached before returning, so the table never
// keeps a pointer to this local. The name is passed to LoadRecordData as the file name.
TLoaded LoadSgf(ZBadukTable& table, std::string_view text, const char* name = "game.sgf") {
  TLoaded out;
  test::TRecordingUi ui;
  table.SetUiServices(&ui);
  TRecordLoad load;
  LoadRecordData(table, name, Bytes(text), load);
  table.SetUiServices(nullptr);
  out.Info = load.Info;
  out.Comment = load.Comment;
  out.HasComment = load.HasComment;
  out.Boxes = ui.Boxes;
  for (const ZMoveRecord& r : table.MoveList()) {
    // Only records of Kind 0 are listed. Coordinates are 1-based, column then row, so B[pd] shows
    // as B16,4 and B[ss] as B19,19.
    if (r.Kind != 0) continue;
    if (!out.Moves.empty()) out.Moves += ' ';
    if (r.StoneType == stPass) out.Moves += 'P';
    else out.Moves += (r.StoneType == stBlack ? "B" : "W") + std::to_string(r.X) + "," + std::to_string(r.Y);
  }
  return out;
}

// Shorthand for expectations: converts UTF-8 source text to code page 949, the encoding the reader
// produces.
std::string Cp(const char* utf8) { return Utf8ToCp949(utf8); }

// Each way real files lost or corrupted their games in the old reader, and
// the syntax around them: identifiers, escapes, variations, broken trees.
TEST(SgfReaderTest, MainLineAsFilesWriteIt) {
  // The text field is a std::string so a case can hold an embedded 0 byte, built with an explicit
  // length as in the "0 byte" case.
  struct Case {
    const char* name;
    std::string text;
    std::string info;
    const char* moves;
  } cases[] = {
      {"information and two moves", "(;EV[Cup]PB[Kim]BR[3d]PW[Lee]WR[5d]DT[2000-01-01];B[pd];W[dp];)",
       ";Cup;;Kim 3d;;Lee 5d;;;2000-01-01;;;", "B16,4 W4,16"},
      {"last move glued to the closing bracket", "(;GM[1];B[pd];W[dp])", kNoInfo, "B16,4 W4,16"},
      {"stage, place and result", "(;EV[Cup]RO[Final]PC[Seoul]RE[B+R]PB[Kim]PW[Lee])",
       ";Cup;Final;Kim ;;Lee ;;;;Seoul;B+R;", ""},
      {"moves carrying comments, times and marks",
       "(;GM[1];B[pd]C[good]BL[299.5]OB[3];W[dp]WL[280]CR[dp]LB[dp:A];B[pp]TR[pp]MN[3])", kNoInfo,
       "B16,4 W4,16 B16,16"},
      {"passes both ways keep the colours", "(;GM[1];B[pd];W[];B[tt];W[dp])", kNoInfo, "B16,4 P P W4,16"},
      {"a property on a new line of the root", "(;GM[1]\r\nPB[Kim]\nPW[Lee];B[ss])", ";;;Kim ;;Lee ;;;;;;", "B19,19"},
      {"blanks and line breaks between every token", "(\n ;\n PB \n [Kim] \r\n [x] ;\n B\n[aa]\n)", ";;;Kim ;; ;;;;;;",
       "B1,1"},
      {"later value wins", "(;PB[A]PB[B])", ";;;B ;; ;;;;;;", ""},
      {"no ; before the root", "(GM[1]PB[Kim];B[aa];W[bb])", ";;;Kim ;; ;;;;;;", "B1,1 W2,2"},
      {"moves in the root", "(B[aa]W[bb])", kNoInfo, "B1,1 W2,2"},
      {"text before the first bracket", "junk ; PB[No] ) [x] (;PB[Kim];B[aa])", ";;;Kim ;; ;;;;;;", "B1,1"},
      {"old long identifiers", "(;GaMe[1]PlayerBlack[Kim]BlackRank[2d];Black[aa];White[bb])", ";;;Kim 2d;; ;;;;;;",
       "B1,1 W2,2"},
      {"lower-case identifiers name nothing", "(;pb[Kim];b[cc];B[aa])", kNoInfo, "B1,1"},
      {"escapes resolved", "(;EV[a\\]b\\\\c\\d];B[aa])", ";a]b\\cd;; ;; ;;;;;;", "B1,1"},
      {"soft and hard line breaks in a name", "(;PB[Kim\\\r\nSoo]PW[Lee\r\nHo])", ";;;KimSoo ;;Lee Ho ;;;;;;", ""},
      {"a semicolon in a field cannot shift the others", "(;RE[B+R; time]PC[a;b])", ";;; ;; ;;;;a,b;B+R, time;", ""},
      {"first variation at every branch",
       "(;GM[1];B[aa](;W[bb](;B[cc];W[dd])(;B[ee]))(;W[ff];B[gg]);B[hh])", kNoInfo, "B1,1 W2,2 B3,3 W4,4"},
      {"variations from the root", "(;PB[Kim](;B[aa];W[bb])(;B[cc]))", ";;;Kim ;; ;;;;;;", "B1,1 W2,2"},
      {"brackets inside values are text", "(;C[(;B[zz\\])];B[aa]C[)(];W[bb])", kNoInfo, "B1,1 W2,2"},
      {"a node with both colours", "(;;B[aa]W[bb])", kNoInfo, "B1,1 W2,2"},
      {"colour not due: the other side passes", "(;;B[aa];B[bb];W[cc];W[dd])", kNoInfo, "B1,1 P B2,2 W3,3 P W4,4"},
      {"white first", "(;;W[aa];B[bb])", kNoInfo, "W1,1 B2,2"},
      {"a 0 byte ends the text", std::string("(;EV[A];B[aa];\0W[bb];)", 22), ";A;; ;; ;;;;;;", "B1,1"},
      // Broken trees keep what was read.
      {"missing final bracket", "(;B[aa];W[bb]", kNoInfo, "B1,1 W2,2"},
      {"value without its bracket runs to the end", "(;B[aa];W[bb", kNoInfo, "B1,1 W2,2"},
      {"a comment without its bracket swallows the rest", "(;B[aa]C[x;W[bb])", kNoInfo, "B1,1"},
      {"backslash at the very end", "(;B[aa];C[\\", kNoInfo, "B1,1"},
      {"too many closing brackets", "(;B[aa]))));W[bb]", kNoInfo, "B1,1"},
      {"stray values and junk between properties", "(;[x] ?? PB [Kim] !;B[aa]{W[bb]})", ";;;Kim ;; ;;;;;;",
       "B1,1 W2,2"},
      {"empty nodes", "(;;;;B[aa];;;W[bb];;)", kNoInfo, "B1,1 W2,2"},
  };
  // A fresh table per case, so no size, start colour or moves carry over from an earlier case.
  for (const Case& c : cases) {
    ZBadukTable table;
    const TLoaded got = LoadSgf(table, c.text);
    EXPECT_EQ(got.Info, c.info) << c.name;
    EXPECT_EQ(got.Moves, c.moves) << c.name;
  }
}

// Korean exports name the event and the date with TE and RD.
TEST(SgfReaderTest, TeAndRdStandInForEvAndDt) {
  // TE and RD fill the event and date only where EV and DT are absent, in whatever order the
  // properties come. In the third case RD still gives the date because there is no DT.
  const struct {
    const char* text;
    const char* info;
  } cases[] = {
      {"(;TE[Cup]RD[2005-01-01])", ";Cup;; ;; ;;;2005-01-01;;;"},
      {"(;EV[Event]TE[Cup]DT[2006-02-02]RD[2005-01-01])", ";Event;; ;; ;;;2006-02-02;;;"},
      {"(;RD[2005-01-01]EV[Event])", ";Event;; ;; ;;;2005-01-01;;;"},
  };
  for (const auto& c : cases) {
    ZBadukTable table;
    EXPECT_EQ(LoadSgf(table, c.text).Info, c.info) << c.text;
  }
}

// A name line in the root, outside any value, replaces PB or PW. Per the cases it is recognised
// right after the root's ";" or behind a property on the same line, and also in a UTF-8 file, but
// not inside a value or in a later node. The padded white name in the first case comes out
// trimmed.
TEST(SgfReaderTest, KoreanNameLinesOverrideTheNames) {
  struct Case {
    const char* name;
    std::string text;
    std::string info;
  } cases[] = {
      {"CR LF lines", Cp("(;PB[Kim]PW[Lee]\r\n흑:박\r\n백: 이 \r\n;B[aa])"), Cp(";;;박 ;;이 ;;;;;;")},
      {"LF lines", Cp("(;PB[Kim]\n흑:박\n;B[aa])"), Cp(";;;박 ;; ;;;;;;")},
      {"right behind the root's ;", Cp("(;흑:박\r\nPB[Kim])"), Cp(";;;박 ;; ;;;;;;")},
      {"behind a property on the same line", Cp("(;GM[1]PB[Kim]흑:박\n)"), Cp(";;;박 ;; ;;;;;;")},
      {"with a missing root ;", Cp("(GM[1]\n흑:박\n;B[aa])"), Cp(";;;박 ;; ;;;;;;")},
      {"inside a value it is text", Cp("(;PB[Kim]C[\n흑:박\n])"), Cp(";;;Kim ;; ;;;;;;")},
      {"in a later node it is nothing", Cp("(;PB[Kim];B[aa]\n흑:박\n)"), Cp(";;;Kim ;; ;;;;;;")},
      {"in a UTF-8 file", "(;CA[UTF-8]PB[Kim]\n흑:박\n)", Cp(";;;박 ;; ;;;;;;")},
  };
  for (const Case& c : cases) {
    ZBadukTable table;
    EXPECT_EQ(LoadSgf(table, c.text).Info, c.info) << c.name;
  }
}

TEST(SgfReaderTest, CharsetsBecomeCodePage949) {
  // Builds UTF-16 input: each code unit becomes two bytes in the chosen order, led by FE FF or FF
  // FE when mark is set. A character beyond the BMP arrives as two surrogate units, which is how
  // the last case yields one ? for the pair and one for the lone unit.
  auto utf16 = [](std::u16string_view text, bool big, bool mark) {
    std::string out;
    if (mark) out += big ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : text) {
      const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
      out += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
  };
  // The info string for a black name alone; most cases must land on it whatever their encoding.
  const std::string park = Cp(";;;박 ;; ;;;;;;");
  struct Case {
    const char* name;
    // The bytes as they lie in the file, before any charset handling.
    std::string bytes;
    std::string info;
  } cases[] = {
      {"CA UTF-8", "(;CA[UTF-8]PB[박];B[aa])", park},
      {"CA utf8, any case", "(;CA[utf8]PB[박])", park},
      {"CA behind the name", "(;PB[박]CA[UTF-8])", park},
      {"UTF-8 mark without CA", "\xEF\xBB\xBF(;PB[박])", park},
      {"UTF-8 mark wins over CA", "\xEF\xBB\xBF(;CA[EUC-KR]PB[박])", park},
      {"no character in 949 becomes ?", "(;CA[UTF-8]PB[\xE0\xB8\x81x\xF0\x9F\x98\x80])", ";;;?x? ;; ;;;;;;"},
      {"no CA is 949", Cp("(;PB[박])"), park},
      // A server's export: no CA, but valid UTF-8 beyond ASCII ("커제 9단").
      {"no CA, valid UTF-8", "(;PB[\xEC\xBB\xA4\xEC\xA0\x9C 9\xEB\x8B\xA8];B[aa])", Cp(";;;커제 9단 ;; ;;;;;;")},
      {"no CA, ASCII and 949", Cp("(;PB[Lee 박])"), Cp(";;;Lee 박 ;; ;;;;;;")},
      {"an empty CA looks at the bytes", "(;CA[]PB[\xEB\xB0\x95])", park},
      {"CA EUC-KR", Cp("(;CA[EUC-KR]PB[박])"), park},
      {"CA KS_C_5601-1987", Cp("(;CA[KS_C_5601-1987]PB[박])"), park},
      {"CA CP949", Cp("(;CA[cp949]PB[박])"), park},
      {"ISO-8859-1 without the platform", "(;CA[ISO-8859-1]PB[Jos\xE9 \xC6r\xF8])", Cp(";;;Jos? Ærø ;; ;;;;;;")},
      {"a charset nothing decodes keeps its bytes", "(;CA[Shift_JIS]PB[\x95\x5C]PW[\x83\x5C\x83\x5C])",
       ";;;\x95\x5C ;;\x83\x5C\x83\x5C ;;;;;;"},
      {"UTF-16 little-endian", utf16(u"(;PB[박];B[aa])", false, true), park},
      {"UTF-16 big-endian", utf16(u"(;PB[박];B[aa])", true, true), park},
      {"UTF-16 without its mark", utf16(u"(;PB[박];B[aa])", false, false), park},
      {"UTF-16 whatever CA says", utf16(u"(;CA[ISO-8859-1]PB[박])", true, true), park},
      {"UTF-16 surrogate pair and a lone one", utf16(u"(;PB[\U0001F600\xD800x])", false, true), ";;;??x ;; ;;;;;;"},
  };
  for (const Case& c : cases) {
    ZBadukTable table;
    EXPECT_EQ(LoadSgf(table, c.bytes).Info, c.info) << c.name;
  }
  // Comments and labels are converted as well.
  ZBadukTable table;
  // With a UTF-8 mark at the start, the root comment, the move comment and the label on aa all
  // come out in code page 949. The root comment stands bare, and the move comment gets its move
  // number.
  const TLoaded got = LoadSgf(table, "\xEF\xBB\xBF(;C[첫째]LB[aa:가];B[bb]C[둘째])");
  EXPECT_EQ(got.Comment, Cp("첫째\r\n[1] 둘째"));
  EXPECT_EQ(table.Stone(1, 1)->StoneChar(), Cp("가"));
}

TEST(SgfReaderTest, SetupStonesMarksAndLabels) {
  ZBadukTable table;
  LoadSgf(table,
          "(;GM[1]AB[aa:bc][dd]AW[ee]AE[ab]TR[dd]CR[ff]SQ[gg]MA[hh]LB[ii:A][ee:7][dd:B]"
          ";AB[jj]PL[W];W[kk])");
  // aa:bc is the rectangle of columns a..b and rows a..c, less ab.
  for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {2, 2}, {1, 3}, {2, 3}})
    EXPECT_EQ(test::PointText(table, x, y), "1/0//0/p") << x << "," << y;
  // The rectangle aa:bc covers columns 1..2 and rows 1..3, six points. AE[ab] empties (1,2),
  // leaving the five checked above.
  EXPECT_EQ(table.Stone(1, 2)->StoneType(), stNone);
  EXPECT_EQ(test::PointText(table, 4, 4), "1/2//0/p");   // a triangle on the stone; the letter stays off it
  EXPECT_EQ(test::PointText(table, 5, 5), "2/0/7/0/p");  // a number on a stone
  EXPECT_EQ(test::PointText(table, 6, 6), "4/1//0/p");   // marks of their own on empty points
  EXPECT_EQ(test::PointText(table, 7, 7), "4/5//0/p");
  EXPECT_EQ(test::PointText(table, 8, 8), "4/3//0/p");
  EXPECT_EQ(test::PointText(table, 9, 9), "3/0/A/0/p");
  EXPECT_EQ(test::PointText(table, 10, 10), "1/0//0/p");  // setup in a node before the first move
  // PL[W] in the second node, before any move, makes White the starting colour, and W[kk] is then
  // the first move.
  EXPECT_EQ(table.StartStoneType(), stWhite);
  EXPECT_EQ(test::PointText(table, 11, 11), "2/0//1/-");
}

TEST(SgfReaderTest, StartColourAndNumber) {
  struct Case {
    const char* name;
    const char* text;
    stType start;
    // First move number. Per the cases, MN counts only on the first move and only within range;
    // otherwise numbering starts at 1.
    int32_t startNo;
    const char* moves;
  } cases[] = {
      {"black by default", "(;GM[1];B[aa])", stBlack, 1, "B1,1"},
      {"the first move's colour", "(;HA[2]AB[dd][pp];W[pd];B[dp])", stWhite, 1, "W16,4 B4,16"},
      {"PL decides, the other side passes", "(;AB[dd][pp]PL[W];B[pd];W[dp])", stWhite, 1, "P B16,4 W4,16"},
      {"PL without moves", "(;AB[dd]PL[W])", stWhite, 1, ""},
      {"PL behind the first move is nothing", "(;;B[aa];W[bb]PL[B])", stBlack, 1, "B1,1 W2,2"},
      {"MN on the first move", "(;;B[aa]MN[50];W[bb]MN[90])", stBlack, 50, "B1,1 W2,2"},
      {"MN before the first move counts for nothing", "(;MN[30];B[aa])", stBlack, 1, "B1,1"},
      {"MN out of range", "(;;B[aa]MN[0])", stBlack, 1, "B1,1"},
  };
  for (const Case& c : cases) {
    ZBadukTable table;
    const TLoaded got = LoadSgf(table, c.text);
    EXPECT_EQ(table.StartStoneType(), c.start) << c.name;
    EXPECT_EQ(table.StartOrderNo(), c.startNo) << c.name;
    EXPECT_EQ(got.Moves, c.moves) << c.name;
  }
  // After MN[50] on the first move, the second move is number 51. OrderNum is the start number
  // plus the moves minus one.
  ZBadukTable table;
  LoadSgf(table, "(;;B[aa]MN[50];W[bb])");
  EXPECT_EQ(table.OrderNum(), 51);
}

TEST(SgfReaderTest, MovesFollowTheRules) {
  ZBadukTable table;
  // Corner capture, then a refused suicide and an occupied point: black's
  // move after the suicide is preceded by white's pass, so colours hold.
  const TLoaded got = LoadSgf(table, "(;GM[1];B[ba];W[aa];B[ab];W[aa];B[ab];B[cc];)", "GAME.MGT");
  EXPECT_EQ(got.Moves, "B2,1 W1,1 B1,2 P B3,3");
  EXPECT_EQ(table.DeadWhite(), 1);
  EXPECT_EQ(table.Stone(1, 1)->StoneType(), stNone);
  EXPECT_EQ(table.OrderNum(), 5);
  ASSERT_EQ(got.Boxes.size(), 1u);
  EXPECT_NE(got.Boxes[0].Text.find(Cp("규칙상 둘 수 없는 수 2개")), std::string::npos);

  // A mark of the start position gives way to a stone played on it.
  ZBadukTable marked;
  // TR and LB sit on aa and bb in the start position; the stones played there take their place.
  EXPECT_EQ(LoadSgf(marked, "(;TR[aa]LB[bb:A];B[aa];W[bb])").Moves, "B1,1 W2,2");
  EXPECT_EQ(test::PointText(marked, 1, 1), "1/0//1/-");
}

TEST(SgfReaderTest, BoardSizes) {
  struct Case {
    const char* text;
    int32_t size;
    const char* moves;
    // The count expected in the box; 0 means the box must not mention off-board moves.
    int offBoard;  // moves and stones reported off the board
  } cases[] = {
      {"(;SZ[9];B[ii];W[tt];B[jj];W[aa])", 9, "B9,9 P P W1,1", 1},
      {"(;SZ[13]AB[mm:nn];B[aa])", 13, "B1,1", 3},
      {"(;SZ[15];B[oo])", 15, "B15,15", 0},
      {"(;SZ[ 19:19 ];B[ss])", 19, "B19,19", 0},
      {"(;GM[1];B[ss];W[zz];B[Aa])", 19, "B19,19", 2},
      {"(;;SZ[9];B[ss])", 19, "B19,19", 0},  // SZ counts in the root only
  };
  // In the first case, tt reads as a pass while jj lies past a 9 board and is the one reported. In
  // the second, AB[mm:nn] covers 13..14 both ways: of those four points only mm fits, so three are
  // reported.
  for (const Case& c : cases) {
    ZBadukTable table;
    // Every case starts on a 13 board, so the result shows whether SZ, or the default of 19 when
    // SZ is missing, replaced it.
    table.SetBoardSize(13);
    const TLoaded got = LoadSgf(table, c.text);
    EXPECT_EQ(table.BoardSize(), c.size) << c.text;
    EXPECT_GE(table.ViewRect().Right, c.size) << c.text;  // the whole board in view
    EXPECT_GE(table.ViewRect().Bottom, c.size) << c.text;
    EXPECT_EQ(got.Moves, c.moves) << c.text;
    // The box must contain the count followed by its counter word; with no box, reported is false.
    const bool reported =
        !got.Boxes.empty() && got.Boxes[0].Text.find(Cp("판 밖의 수와 돌 ") + std::to_string(c.offBoard) + Cp("개")) !=
                                  std::string::npos;
    EXPECT_EQ(reported, c.offBoard > 0) << c.text;
  }
}

TEST(SgfReaderTest, OtherBoardSizesAreRefused) {
  for (const char* text : {"(;SZ[7];B[aa])", "(;SZ[21];B[aa])", "(;SZ[19:13];B[aa])", "(;SZ[big];B[aa])",
                           "(;SZ[];B[aa])", "(;AB[aa]SZ[25]PB[Kim]C[x];B[bb])"}) {
    // Each refusal must leave the table as it was: size 13, no moves, an empty board, no info and
    // no commentary, even when setup, names and a comment stand around SZ.
    ZBadukTable table;
    table.SetBoardSize(13);
    const TLoaded got = LoadSgf(table, text);
    ASSERT_EQ(got.Boxes.size(), 1u) << text;
    EXPECT_EQ(got.Boxes[0].Flags, mbOK | mbIconWarning) << text;
    // rfind at position 0 checks that the warning begins the text.
    EXPECT_EQ(got.Boxes[0].Text.rfind(Cp("지원되지 않는 바둑판 크기입니다"), 0), 0u) << text;
    EXPECT_EQ(table.BoardSize(), 13) << text;
    EXPECT_EQ(table.OrderNum(), 0) << text;
    EXPECT_EQ(test::BoardText(table), "") << text;
    EXPECT_EQ(got.Info, "") << text;
    EXPECT_FALSE(got.HasComment) << text;
  }
  ZBadukTable table;
  // The warning names the property as read, SZ[7] in parentheses.
  EXPECT_NE(LoadSgf(table, "(;SZ[7])").Boxes.at(0).Text.find("(SZ[7])"), std::string::npos);
}

// Root, GC and setup-node comments stand without a number. A move's comment gets "[n] " with its
// move number, and a node after the last move takes the last move's number. In the second case
// MN[10] numbers the first move 10, the pass 11 and cc 12.
TEST(SgfReaderTest, CommentsBecomeTheCommentary) {
  struct Case {
    const char* name;
    std::string text;
    std::string comment;
  } cases[] = {
      {"root, moves and a node behind the last move",
       "(;GC[about\nthe game]C[root];B[aa]C[first];W[bb];B[cc]C[third \\] one\\\\];C[after])",
       "about\r\nthe game\r\nroot\r\n[1] first\r\n[3] third ] one\\\r\n[3] after"},
      {"numbers from MN and with passes", "(;;B[aa]MN[10]C[a];W[];B[cc]C[b])", "[10] a\r\n[12] b"},
      {"setup nodes count with the root", "(;C[r];AB[aa]C[s];W[bb]C[t])", "r\r\ns\r\n[1] t"},
      {"every line break becomes CR LF, blank ends trimmed", "(;;B[aa]C[\n a\rb\n\rc\r\n\r\n])", "[1] a\r\nb\r\nc"},
      {"empty comments leave no line", "(;C[ ];B[aa]C[];W[bb]C[x])", "[2] x"},
      {"variations' comments stay out", "(;;B[aa](;W[bb]C[main])(;W[cc]C[side]))", "[2] main"},
      {"no comment at all", "(;;B[aa])", ""},
  };
  for (const Case& c : cases) {
    ZBadukTable table;
    const TLoaded got = LoadSgf(table, c.text);
    // Every SGF load here sets HasComment, even the case with no comment at all.
    EXPECT_TRUE(got.HasComment) << c.name;
    EXPECT_EQ(got.Comment, c.comment) << c.name;
  }
  // The other kinds leave the commentary alone.
  ZBadukTable table;
  TRecordLoad load;
  // A .bdw record goes through another reader and leaves HasComment false.
  LoadRecordData(table, "game.bdw", Bytes("O1=B,4,4;"), load);
  EXPECT_FALSE(load.HasComment);
}

// Charsets the core has no table for, through the platform's decoder (iconv
// here, the browser's TextDecoder in a page), then into code page 949.
class SgfOtherCharsets : public ::testing::Test {
 protected:
  // Installs the iconv-backed decoder for these tests only. TearDown clears it again, so the other
  // tests see the core alone.
  void SetUp() override { SetDefaultTextDecoder(&NativeTextDecoder()); }
  void TearDown() override { SetDefaultTextDecoder(nullptr); }
};

TEST_F(SgfOtherCharsets, DecodedByThePlatformThenCodePage949) {
  struct Case {
    const char* charset;
    std::string name;  // PB in that charset
    std::string info;
    // 0 means the load must show no box.
    int64_t replaced;  // characters code page 949 has not got
  } const cases[] = {
      {"ISO-8859-1", "M\xFCller", Cp(";;;M?ller ;; ;;;;;;"), 1},
      {"GB2312", "\xD6\xD0\xB9\xFA\xC6\xE5\xD4\xBA", Cp(";;;中?棋院 ;; ;;;;;;"), 1},
      {"GBK", "\xBF\xC2\xBD\xE0", Cp(";;;柯? ;; ;;;;;;"), 1},
      {"GB18030", "\xBF\xC2\xBD\xE0", Cp(";;;柯? ;; ;;;;;;"), 1},
      {"Shift_JIS", "\x88\xE4\x8E" "R\x97" "T\x91\xBE", Cp(";;;井山裕太 ;; ;;;;;;"), 0},
      {"Big5", "\xC2\xBF\xBD\xC3\xA5\xAD", Cp(";;;?衛平 ;; ;;;;;;"), 1},
      // A second byte "\\" is part of the character, not an escape.
      {"SJIS", "\x95\x5C", Cp(";;;表 ;; ;;;;;;"), 0},
  };
  for (const Case& c : cases) {
    ZBadukTable table;
    const TLoaded got = LoadSgf(table, "(;CA[" + std::string(c.charset) + "]PB[" + c.name + "];B[aa])");
    EXPECT_EQ(got.Info, c.info) << c.charset;
    EXPECT_EQ(got.Moves, "B1,1") << c.charset;
    if (c.replaced == 0) {
      EXPECT_TRUE(got.Boxes.empty()) << c.charset;
      continue;
    }
    ASSERT_EQ(got.Boxes.size(), 1u) << c.charset;
    // The box gives the exact number of replaced characters, built into the expected message.
    EXPECT_EQ(got.Boxes[0].Text, Cp(("코드 페이지 949에 없는 글자 " + std::to_string(c.replaced) +
                                     "개를 \"?\"로 바꿨습니다.").c_str()))
        << c.charset;
  }
  // A charset the platform has never heard of is named, and read as it is.
  ZBadukTable table;
  // An unknown charset name is reported once, and the bytes are read unconverted, so an ASCII name
  // still comes through.
  const TLoaded got = LoadSgf(table, "(;CA[X-NO-SUCH]PB[Kim];B[aa])");
  EXPECT_EQ(got.Info, ";;;Kim ;; ;;;;;;");
  ASSERT_EQ(got.Boxes.size(), 1u);
  EXPECT_EQ(got.Boxes[0].Text, Cp("기보의 일부를 읽지 않았습니다: 문자 집합 X-NO-SUCH(그대로 읽었습니다)."));
}

TEST(SgfReaderTest, WhatWasSkippedIsToldOnce) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // empty: no box
  } cases[] = {
      {"clean file", "(;GM[1]AB[aa];B[bb];W[cc])", ""},
      {"setup behind the first move", "(;;B[aa];AB[cc][dd:de];AE[aa]W[bb])",
       Cp("기보의 일부를 읽지 않았습니다: 첫 수 다음의 배치 4곳.")},
      {"a second game", "(;B[aa])\n(;B[bb])(;W[cc])", Cp("기보의 일부를 읽지 않았습니다: 파일 안의 다른 대국 2개.")},
      {"all at once", "(;;B[aa];W[zz];AW[bb];B[aa])(;)",
       Cp("기보의 일부를 읽지 않았습니다: 첫 수 다음의 배치 1곳, 판 밖의 수와 돌 1개, 규칙상 둘 수 없는 수 1개, "
          "파일 안의 다른 대국 1개.")},
      {"brackets after the game are no game", "(;B[aa]) (x) [ (;] ()", ""},
      // What the board has no place for.
      {"variations", "(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))",
       Cp("기보의 일부를 읽지 않았습니다: 본 줄기 밖의 변화도 2개.")},
      {"komi and handicap", "(;HA[2]KM[0.5]AB[dd][pp];W[qd])",
       Cp("기보의 일부를 읽지 않았습니다: 덤(KM[0.5]), 접바둑 치석 수(HA[2]).")},
      {"a first number beyond the range", "(;MN[40000]B[aa];W[bb])",
       Cp("기보의 일부를 읽지 않았습니다: 범위 밖의 시작 수순(MN[40000]).")},
      // A file cut off says so, and blames no move for it.
      {"cut inside a move", "(;B[aa];W[bb];B[c", Cp("파일이 중간에 끊겼습니다.")},
      {"cut inside an empty move", "(;B[aa];W[", Cp("파일이 중간에 끊겼습니다.")},
      {"cut before the last bracket", "(;B[aa];W[bb]", Cp("파일이 중간에 끊겼습니다.")},
      {"cut inside a variation", "(;B[aa](;W[bb])(;W[cc]", Cp("파일이 중간에 끊겼습니다. 기보의 일부를 읽지 않았습니다: 본 줄기 밖의 변화도 1개.")},
  };
  // Everything skipped in one load goes into a single information box, in the order the "all at
  // once" case lists. In the setup case, AB[cc][dd:de] gives 1 + 2 points and AE[aa] one more,
  // hence 4.
  for (const Case& c : cases) {
    ZBadukTable table;
    const TLoaded got = LoadSgf(table, c.text);
    // In a file cut off mid-move, the unfinished move must not become a pass; "(;B[aa];W[" would
    // otherwise end with an empty W[].
    if (std::string_view(c.name).starts_with("cut")) EXPECT_EQ(got.Moves.find('P'), std::string::npos) << c.name;
    if (c.message.empty()) {
      EXPECT_TRUE(got.Boxes.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(got.Boxes.size(), 1u) << c.name;
    EXPECT_EQ(got.Boxes[0].Text, c.message) << c.name;
    EXPECT_EQ(got.Boxes[0].Flags, mbOK | mbIconInformation) << c.name;
  }
}

// ReadSgfData returns whether any game was found: "(;)" and "(B[aa])" count, "()" does not. A
// leading 0 byte ends the text before the first bracket. Info is the empty layout either way, and
// HasComment follows the result.
TEST(SgfReaderTest, TellsWhetherThereWasAGame) {
  struct Case {
    std::string text;
    bool game;
  } cases[] = {
      {"", false},          {"hello", false},     {"()", false},   {"((((", false},
      {"(;)", true},        {"(B[aa])", true},    {std::string("\0(;B[aa])", 9), false},
  };
  for (const Case& c : cases) {
    ZBadukTable table;
    TRecordLoad load;
    EXPECT_EQ(ReadSgfData(table, Bytes(c.text), load), c.game) << c.text;
    EXPECT_EQ(load.Info, kNoInfo) << c.text;
    EXPECT_EQ(load.HasComment, c.game) << c.text;
  }
}

// A reader that spent one call frame per bracket would run out of stack at 200000 levels.
TEST(SgfReaderTest, DeepNestingAndLongFilesStayLinear) {
  // Variations nested far deeper than any stack would take.
  std::string deep(200000, '(');
  deep += ";B[aa];W[bb]" + std::string(200000, ')') + "(;B[cc])";
  ZBadukTable table;
  const TLoaded got = LoadSgf(table, deep);
  EXPECT_EQ(got.Moves, "B1,1 W2,2");
  // The only box is for the trailing "(;B[cc])", a second game.
  ASSERT_EQ(got.Boxes.size(), 1u);  // the second game

  // A side variation nested as deep is skipped as deep.
  std::string side = "(;B[aa](;W[bb])";
  for (int i = 0; i < 100000; ++i) side += "(;W[cc]";
  ZBadukTable table2;
  // The side variation's 100000 nested levels are skipped, and the main line keeps B1,1 W2,2.
  EXPECT_EQ(LoadSgf(table2, side + std::string(100000, ')') + ")").Moves, "B1,1 W2,2");

  // More moves than move records can number: the rest is told, not played.
  std::string many = "(;";
  // 40000 alternating passes. Numbering stops at 32767, and the remaining 40000 − 32767 = 7233 are
  // counted in the box.
  for (int i = 0; i < 40000; ++i) many += i % 2 == 0 ? ";B[]" : ";W[]";
  ZBadukTable table3;
  const TLoaded passes = LoadSgf(table3, many + ")");
  EXPECT_EQ(table3.OrderNum(), 32767);
  ASSERT_EQ(passes.Boxes.size(), 1u);
  EXPECT_NE(passes.Boxes[0].Text.find(Cp("32767번째 수 다음의 수 7233개")), std::string::npos);
}

// ParseSgf yields a TSgfGame without any table. W bb and the pass B[] are the two moves, the pass
// with X 0. jj lies off a 9 board, so it is counted in OffBoard and left out of Moves. The comment
// follows one move.
TEST(SgfReaderTest, ParsesWithoutABoard) {
  const TSgfGame game = ParseSgf(std::string_view("(;SZ[9]PB[Kim]AB[aa]PL[W];W[bb]C[x];B[];W[jj])"));
  EXPECT_TRUE(game.Found);
  EXPECT_EQ(game.BoardSize, 9);
  EXPECT_EQ(game.Black, "Kim");
  EXPECT_EQ(game.SetupAt(1, 1).Stone, stBlack);
  EXPECT_EQ(game.FirstPlayer, stWhite);
  ASSERT_EQ(game.Moves.size(), 2u);
  EXPECT_EQ(game.Moves[1].X, 0);
  EXPECT_EQ(game.OffBoard, 1);
  ASSERT_EQ(game.Comments.size(), 1u);
  EXPECT_EQ(game.Comments[0].AfterMoves, 1u);
}

// A missing file throws FileError. By then the info string has been cleared, and the table still
// shows stones with sound on.
TEST(SgfReaderTest, UnreadableFileIsAPlatformError) {
  ZBadukTable table;
  std::string info = "old";
  EXPECT_THROW(LoadRecordFile(table, "/nonexistent/folder/game.sgf", info), FileError);
  EXPECT_EQ(info, "");
  EXPECT_TRUE(table.ShowStone());
  EXPECT_TRUE(table.SoundEnabled());
}

TEST(SgfReaderTest, ReadsFromDisk) {
  test::TTempDir dir;
  // With no CA the code page 949 bytes of EV pass through unchanged, and the CR LF after the game
  // is ignored.
  const std::string path = dir.Write("k.sgf", "(;EV[\xB1\xB9\xBC\xF6\xC0\xFC]C[hi];B[dd];W[pp];B[dp])\r\n");
  ZBadukTable table;
  TRecordLoad load;
  LoadRecordFile(table, path, load);
  EXPECT_EQ(load.Info, ";\xB1\xB9\xBC\xF6\xC0\xFC;; ;; ;;;;;;");
  EXPECT_EQ(load.Comment, "hi");
  EXPECT_EQ(table.OrderNum(), 3);
}

// RecordText turns CR LF, LF and a lone CR into CR LF, drops a trailing break and stops at a 0
// byte. In "a\n\0b" the break before the 0 is trimmed as well.
TEST(SgfReaderTest, RecordTextJoinsLinesWithCrLf) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a\r\nb", "a\r\nb"}, {"a\nb", "a\r\nb"}, {"a\rb", "a\r\nb"},   {"a\n\nb", "a\r\n\r\nb"},
      {"a\r\n", "a"},       {"", ""},           {std::string("a\0\nb", 4), "a"}, {std::string("a\n\0b", 4), "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordText(Bytes(c.in)), c.out) << c.in;
}

}  // namespace
}  // namespace pel
