/*
 * Tests how ZBadukTable writes its game as a semicolon-separated data string and reads one back,
 * and how it applies and writes its option string. Most tests use a fixture whose option string
 * sets up 19 lines with the ruler shown, so the view written by default is V=1,1,20,20. The
 * expected strings show the entries used: P for the starting colour and number, V for the view, S
 * for setup points, O for moves with optional seconds, and D for captured stones. Reading is
 * checked for entries it skips or defaults, for whether any entry was taken and for text cut off
 * inside an entry. Writing is checked through round trips of GetDataString and SetDataString.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/BadukTable.h"

using namespace pel;

namespace {

// The board as the editor sets it up: 19 lines with the ruler.
struct EditorBoard : ::testing::Test {
  ZBadukTable t;
  // ShowRuller=1 makes the view one line wider than the board (the test at 340 sees 1,1,19,19
  // without it and 1,1,20,20 with it), hence the V entry in every expected string.
  EditorBoard() { t.SetOptionString("BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=0;"); }
  // Coordinates are 1-based: entries at x 0 or y 20 are treated as off this 19-line board.
  stType At(int x, int y) { return t.Stone(x, y)->StoneType(); }
};

}  // namespace

// Black at 2,1 and 1,2 surrounds the white corner stone at 1,1, so move 3 captures it and is
// followed by D3=W,1,1.
TEST_F(EditorBoard, WritesTheDocumentedExample) {
  t.PlayMove(2, 1, 0, true);
  t.PlayMove(1, 1, 0, true);
  t.PlayMove(1, 2, 0, true);
  EXPECT_EQ(t.GetDataString(), "P=B,1;V=1,1,20,20;O1=B,2,1;O2=W,1,1;O3=B,1,2;D3=W,1,1;");

  t.ClearGame(false);
  // A setup point becomes an S entry written before the moves: 4,4, type 1 for black, shape 0 and
  // an empty label after the last comma.
  t.SetPoint(4, 4, stBlack, shNone, "", true);
  t.PlayMove(2, 1, 0, true);
  EXPECT_EQ(t.GetDataString(), "P=B,1;V=1,1,20,20;S1=4,4,1,0,;O1=B,2,1;");
}

// Seconds are written only when both clocks ran: the first string gives Black 5 and White 0, so
// the ",5" is dropped on writing; the second keeps 5 and 7.
TEST_F(EditorBoard, LongFormOnlyWhenBothClocksRan) {
  t.SetDataString("O1=B,2,1,5;O2=W,3,3;");
  EXPECT_EQ(t.TimeBlack(), 5);
  EXPECT_EQ(t.TimeWhite(), 0);
  EXPECT_EQ(t.GetDataString(), "P=B,1;V=1,1,20,20;O1=B,2,1;O2=W,3,3;");
  t.SetDataString("O1=B,2,1,5;O2=W,3,3,7;");
  EXPECT_EQ(t.GetDataString(), "P=B,1;V=1,1,20,20;O1=B,2,1,5;O2=W,3,3,7;");
}

// After SetOrderNo(1) only move 1 is shown; GetDataString steps to move 3, fires OnChangeOrderNo
// once and leaves the stone of move 3 on the board.
TEST_F(EditorBoard, GetDataStringGoesToTheLastMove) {
  t.SetDataString("O1=B,4,4;O2=W,5,5;O3=B,6,6;");
  t.SetOrderNo(1);
  int changes = 0;
  t.OnChangeOrderNo = [&](ZBadukTable*) { ++changes; };
  t.GetDataString();
  EXPECT_EQ(t.OrderNo(), 3);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(At(6, 6), stBlack);
}

// Unused slots of points are zero-initialised, and the check at 210 skips any slot whose x is 0.
struct ReadCase {
  const char* name;
  const char* data;
  int orderNum;
  // points expected: x, y, type (up to three)
  struct P {
    int x, y;
    stType t;
  } points[3];
};

TEST_F(EditorBoard, ReadingSkipsAndDefaults) {
  const ReadCase cases[] = {
      {"empty", "", 0, {{4, 4, stNone}}},
      {"stops at an empty entry", "P=W,1;;O1=B,4,4;", 0, {{4, 4, stNone}}},
      {"lower-case key skipped", "o1=B,4,4;", 0, {{4, 4, stNone}}},
      {"colour letter not read", "P=B,1;O1=W,4,4;", 1, {{4, 4, stBlack}}},
      {"start number", "P=B,10;O1=B,4,4;", 10, {{4, 4, stBlack}}},
      {"off-board skipped, numbers kept", "O1=B,0,4;O2=W,5,5;", 1, {{5, 5, stBlack}}},
      {"no closing semicolon", "P=B,1;V=1,1,20,20;O1=B,4,4", 1, {{4, 4, stBlack}}},
      {"blanks and line breaks", "P=W,1;\r\n  O1=B,4,4;\n", 1, {{4, 4, stWhite}}},
      {"setup stone", "S1=4,4,1;", 0, {{4, 4, stBlack}}},
      {"type out of range skipped", "S1=4,4,7,0,;S2=5,5,1,6,;S3=6,6,-1,0,;", 0,
       {{4, 4, stNone}, {5, 5, stNone}, {6, 6, stNone}}},
      {"label makes stChar", "S1=4,4,1,0,A;", 0, {{4, 4, stChar}}},
      {"entry without =", "O;O1=B,4,4;", 1, {{4, 4, stBlack}}},
      {"missing point is no pass", "O1=B;O2=B,,;O3=B,4,4;", 1, {{4, 4, stBlack}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one table: right after the setup-stone case puts black on 4,4, the next case
    // expects 4,4 empty, so each SetDataString replaces the previous game.
    t.SetDataString(c.data);
    // OrderNum is the number of the last move, not a count: P=B,10 with one move gives 10.
    EXPECT_EQ(t.OrderNum(), c.orderNum);
    for (const auto& p : c.points)
      if (p.x) EXPECT_EQ(At(p.x, p.y), p.t) << p.x << "," << p.y;
  }
}

// SetDataString returns whether any entry was taken: an unknown entry such as "junk" is skipped
// and reading goes on, while an empty entry stops it, so ";P=B,1;" takes nothing. "V;" alone and a
// pass "O1=X,0,0" each count as taken.
TEST_F(EditorBoard, TellsWhetherAnyEntryWasTaken) {
  // A text with no entry the reader could use is no game (a BDW file of garbage).
  const std::pair<const char*, bool> cases[] = {
      {"", false},
      {"\x89PNG\r\n\x1a\n;;garbage", false},
      {"hello=world;x;", false},
      {"o1=B,4,4;", false},
      {"O1=B,0,4;O2=B,4,20;", false},
      {"S1=4,4,9,0,;D1=B,0,0;", false},
      {";P=B,1;", false},  // nothing behind an empty entry is read
      {"V;", true},
      {"P=B,1;", true},
      {"O1=X,0,0;", true},
      {"D1=B,4,4;", true},
      {"S1=4,4,1;", true},
      {"junk;O1=B,4,4;", true},
  };
  for (const auto& [data, taken] : cases) EXPECT_EQ(t.SetDataString(data), taken) << data;
}

TEST_F(EditorBoard, PassesAreRestoredFromTheirEntry) {
  // A pass is written "X,0,0"; later moves keep their number and colour.
  t.SetDataString("O1=B,4,4;O2=X,0,0;O3=B,5,5;");
  EXPECT_EQ(t.OrderNum(), 3);
  EXPECT_EQ(At(5, 5), stBlack);
  ASSERT_EQ(t.MoveList().size(), 3u);
  EXPECT_EQ(t.MoveList()[1].StoneType, stPass);
  EXPECT_EQ(t.GetDataString(), "P=B,1;V=1,1,20,20;O1=B,4,4;O2=X,0,0;O3=B,5,5;");
  // Other off-board points are still skipped.
  t.SetDataString("O1=B,0,4;O2=B,4,20;O3=B,4,4;");
  EXPECT_EQ(t.OrderNum(), 1);
  EXPECT_EQ(At(4, 4), stBlack);
}

TEST_F(EditorBoard, SecondsAreTheWholeRestAsOneNumber) {
  // The field after the point is read as one integer: "abc" and "5,6" give 0, a leading blank is
  // accepted (" 9" gives 9), and since move 1 is black its seconds also become TimeBlack.
  const std::pair<const char*, int> cases[] = {
      {"O1=B,4,4,abc;", 0}, {"O1=B,4,4,5,6;", 0}, {"O1=B,4,4,5;", 5}, {"O1=B,4,4,;", 0}, {"O1=B,4,4, 9;", 9}};
  for (const auto& [data, seconds] : cases) {
    t.SetDataString(data);
    ASSERT_EQ(t.MoveList().size(), 1u) << data;
    EXPECT_EQ(t.MoveList()[0].Seconds, seconds) << data;
    EXPECT_EQ(t.TimeBlack(), seconds) << data;
  }
}

TEST_F(EditorBoard, DeadEntriesCountTheirColour) {
  // The X letter does not stop this D entry: it clears 4,4 and raises DeadWhite to 1.
  t.SetDataString("O1=B,4,4;D1=X,4,4;");
  EXPECT_EQ(t.DeadWhite(), 1);
  EXPECT_EQ(t.DeadBlack(), 0);
  EXPECT_EQ(At(4, 4), stNone);
  // Trailing fields after the point in a D entry are ignored, and the off-board D1=B,0,4 adds
  // nothing to DeadBlack.
  t.SetDataString("O1=B,4,4;D1=B,4,4,9,9;D1=B,0,4;");
  EXPECT_EQ(t.DeadBlack(), 1);
  EXPECT_EQ(t.MoveList().size(), 2u);
}

TEST_F(EditorBoard, ViewEntryDefaultsAndNormalises) {
  t.SetDataString("V;");
  EXPECT_EQ(t.ViewRect(), (TRect{1, 1, 20, 20}));
  // Corners given in reverse order are swapped: 10,10,3,3 becomes 3,3,10,10.
  t.SetDataString("V=10,10,3,3;");
  EXPECT_EQ(t.ViewRect(), (TRect{3, 3, 10, 10}));
}

TEST_F(EditorBoard, LabelsWithSeparatorsCannotBreakTheString) {
  // On writing, ';' and ',' are dropped from labels while '=' is kept, so "x;O1=B" becomes "xO1=B"
  // and cannot be read back as a move entry; a label point is written with type 3.
  t.SetPoint(4, 4, stChar, shNone, "x;O1=B", true);
  t.SetPoint(5, 5, stChar, shNone, "a,b", true);
  const std::string data = t.GetDataString();
  EXPECT_EQ(data, "P=B,1;V=1,1,20,20;S1=4,4,3,0,xO1=B;S2=5,5,3,0,ab;");
  t.SetDataString(data);
  EXPECT_EQ(t.OrderNum(), 0);
  EXPECT_EQ(t.Stone(4, 4)->StoneChar(), "xO1=B");
  EXPECT_EQ(t.Stone(5, 5)->StoneChar(), "ab");
  EXPECT_TRUE(t.Stone(5, 5)->Preset());
}

TEST_F(EditorBoard, NumberedSetupStoneKeepsItsNumberAsLabel) {
  // A setup stone's move number is written in the label field (white is type 2): 12 gives
  // S1=4,4,2,0,12, which reads back as the label "12" and is then written the same way.
  t.SetPoint(4, 4, stWhite, shNone, "", true);
  t.Stone(4, 4)->SetStoneOrderNo(12);
  const std::string data = t.GetDataString();
  EXPECT_EQ(data, "P=B,1;V=1,1,20,20;S1=4,4,2,0,12;");
  t.SetDataString(data);
  EXPECT_EQ(At(4, 4), stWhite);
  EXPECT_EQ(t.Stone(4, 4)->StoneChar(), "12");
  EXPECT_EQ(t.GetDataString(), data);
}

TEST_F(EditorBoard, RoundTripOfAGameWithCapturesMarksAndPasses) {
  const char* data =
      "P=W,5;V=1,1,20,20;S1=3,1,4,2,;S2=10,10,1,0,;S3=12,12,3,0,A;"
      "O5=W,2,1;O6=B,1,1;O7=W,1,2;D7=B,1,1;O8=X,0,0;O9=W,16,16;";
  // The string begins with P=W,5, so the first move is white and numbered 5, and D7=B,1,1 is
  // counted in DeadBlack.
  t.SetDataString(data);
  EXPECT_EQ(t.GetDataString(), data);
  EXPECT_EQ(t.DeadBlack(), 1);
  EXPECT_EQ(t.StartOrderNo(), 5);
}

TEST(OptionString, DefaultsAndEntries) {
  ZBadukTable t;
  // A fresh table with no ShowRuller entry in the earlier strings; here every option is set
  // explicitly.
  t.SetOptionString("BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;");
  EXPECT_EQ(t.OptionString(), "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;");

  struct Case {
    const char* apply;
    const char* expected;
  } cases[] = {
      {"", "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardSize=12;", "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardSize=15;", "BoardSize=15;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardSize=;", "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardColor=$FF0000;", "BoardSize=19;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardColor=;", "BoardSize=19;BoardColor=$FFFFFF;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardColor=$7CD2FD;", "BoardSize=19;BoardColor=$7CD2FD;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"ShowOrderNo=true;", "BoardSize=19;BoardColor=$7CD2FD;ShowOrderNo=0;ShowRuller=1;SoundEnabled=1;"},
      {"showruller=0; ShowRuller=0;ShowRuller =0;", "BoardSize=19;BoardColor=$7CD2FD;ShowOrderNo=0;ShowRuller=1;SoundEnabled=1;"},
      {"SoundEnabled=0;;BoardSize=9", "BoardSize=9;BoardColor=$7CD2FD;ShowOrderNo=0;ShowRuller=1;SoundEnabled=0;"},
      {"BoardSize=13;BoardSize=15;ShowRuller", "BoardSize=15;BoardColor=$7CD2FD;ShowOrderNo=0;ShowRuller=0;SoundEnabled=0;"},
      {"BoardColor=WoodColor;", "BoardSize=15;BoardColor=WoodColor;ShowOrderNo=0;ShowRuller=0;SoundEnabled=0;"},
  };
  for (const auto& c : cases) {
    t.SetOptionString(c.apply);
    EXPECT_EQ(t.OptionString(), c.expected) << c.apply;
  }
  EXPECT_TRUE(t.ShowImageStone());
  EXPECT_EQ(t.Color(), 0x7CD2FDu) << "WoodColor leaves the colour as it was";
}

TEST(OptionString, SystemColourGetsEightDigitsAndRulerFollowsTheView) {
  ZBadukTable t;
  // A colour with its high bit set is written with all eight hex digits, and the view follows the
  // ruler and board size: 19 without the ruler, 20 with it, and 10 for a 9-line board with the
  // ruler.
  t.SetOptionString("BoardColor=$80000005;ShowRuller=0;");
  EXPECT_NE(t.OptionString().find("BoardColor=$80000005;"), std::string::npos);
  EXPECT_EQ(t.ViewRect(), (TRect{1, 1, 19, 19}));
  t.SetOptionString("ShowRuller=1;");
  EXPECT_EQ(t.ViewRect(), (TRect{1, 1, 20, 20}));
  t.SetOptionString("BoardSize=9;");
  EXPECT_EQ(t.ViewRect(), (TRect{1, 1, 10, 10}));
}

// A setup stone taken by a move keeps its whole point: the capture gives it
// back with its mark or label when undone, and the string still holds it.
TEST_F(EditorBoard, CapturedSetupStoneSurvives) {
  struct Case {
    const char* name;
    shShape shape;
    const char* label;
    int32_t number;
    const char* entry;
  };
  const Case cases[] = {
      {"plain", shNone, "", 0, "S1=1,1,1,0,;"},
      {"triangle", shTriangle, "", 0, "S1=1,1,1,2,;"},
      {"number label", shNone, "7", 0, "S1=1,1,1,0,7;"},
      {"move number", shNone, "", 12, "S1=1,1,1,0,12;"},
  };
  for (const Case& c : cases) {
    t.ClearGame(false);
    // A black setup stone on the corner is captured by white's moves at 2,1 and 1,2, with black's
    // 10,10 between them, giving D3=B,1,1.
    t.SetPoint(1, 1, stBlack, c.shape, c.label, true);
    if (c.number) t.Stone(1, 1)->SetStoneOrderNo(c.number);
    // Makes white move first, which is why the string starts with P=W,1.
    t.SetStartStoneType(stWhite);
    t.PlayMove(2, 1, 0, true);
    t.PlayMove(10, 10, 0, true);
    t.PlayMove(1, 2, 0, true);
    ASSERT_EQ(At(1, 1), stNone) << c.name;

    const std::string data = t.GetDataString();
    EXPECT_EQ(data, std::string("P=W,1;V=1,1,20,20;") + c.entry + "O1=W,2,1;O2=B,10,10;O3=W,1,2;D3=B,1,1;")
        << c.name;
    for (int pass = 0; pass < 2; ++pass) {
      // The board it was played on, then a board that read the string.
      if (pass == 1) t.SetDataString(data);
      EXPECT_EQ(At(1, 1), stNone) << c.name;
      // Move 0 is the position before any move, so the captured setup stone is back on 1,1.
      t.SetOrderNo(0);
      const ZBadukStone& p = *t.Stone(1, 1);
      EXPECT_EQ(p.StoneType(), stBlack) << c.name;
      EXPECT_EQ(p.StoneShape(), c.shape) << c.name;
      // A move number travels as the label of its S entry.
      const bool numberAsLabel = pass == 1 && c.number != 0;
      EXPECT_EQ(p.StoneChar(), numberAsLabel ? std::to_string(c.number) : c.label) << c.name;
      EXPECT_EQ(p.StoneOrderNo(), numberAsLabel ? 0 : c.number) << c.name;
      EXPECT_TRUE(p.Preset()) << c.name;
    }
    EXPECT_EQ(t.GetDataString(), data) << c.name;
    // Cutting the capture gives the point back too.
    t.SetOrderNum(2);
    EXPECT_EQ(t.Stone(1, 1)->StoneShape(), c.shape) << c.name;
    EXPECT_EQ(t.Stone(1, 1)->StoneChar(), c.number ? std::to_string(c.number) : c.label) << c.name;
  }
}

// Strings written before the captured setup stone was kept read as they did.
TEST_F(EditorBoard, OlderStringWithoutTheCapturedSetupStone) {
  // The string has no S entry, yet move 3 still records D3=B,1,1 on the then empty corner.
  const char* data = "P=W,1;V=1,1,20,20;O1=W,2,1;O2=B,10,10;O3=W,1,2;D3=B,1,1;";
  t.SetDataString(data);
  EXPECT_EQ(At(1, 1), stNone);
  EXPECT_EQ(t.DeadBlack(), 1);
  t.SetOrderNo(0);
  EXPECT_EQ(At(1, 1), stBlack);  // a D entry on an empty point restores a plain stone
  EXPECT_FALSE(t.Stone(1, 1)->Preset());
}

// A move played on an occupied point has no record but uses up its number. It
// is written again in its place, so the string reads back as the same game:
// every later move keeps its number and colour, and the replace notes return.
TEST_F(EditorBoard, MovesOnOccupiedPointsReadBackTheSame) {
  const struct {
    const char* data;
    const char* written;
  } cases[] = {
      {"O1=B,4,4;O2=W,4,4;O3=B,5,5;O4=W,6,6;", "P=B,1;V=1,1,20,20;O1=B,4,4;O2=W,4,4;O3=B,5,5;O4=W,6,6;"},
      // Onto a setup stone and onto a label, and two in a row at the end.
      {"S1=3,3,2,0,;S2=7,7,3,0,A;O1=B,3,3;O2=W,7,7;O3=B,5,5;O4=W,5,5;O5=B,5,5;",
       "P=B,1;V=1,1,20,20;S1=3,3,2,0,;S2=7,7,3,0,A;O1=B,3,3;O2=W,7,7;O3=B,5,5;O4=W,5,5;O5=B,5,5;"},
      // With the clock's seconds, which the used-up moves add to the times as well.
      {"P=W,10;O10=W,4,4,3;O11=B,4,4,5;O12=W,6,6,7;", "P=W,10;V=1,1,20,20;O10=W,4,4,3;O11=B,4,4,5;O12=W,6,6,7;"},
  };
  for (const auto& c : cases) {
    t.SetDataString(c.data);
    const std::string notes = t.ReplaceList();
    const int32_t black = t.TimeBlack(), white = t.TimeWhite();
    const std::string written = t.GetDataString();
    EXPECT_EQ(written, c.written);
    // A fresh table with only the ruler turned on writes the same V entry, since 19 lines is the
    // default size seen in the test at 340.
    ZBadukTable back;
    back.SetOptionString("ShowRuller=1;");
    back.SetDataString(written);
    EXPECT_EQ(back.GetDataString(), written);
    EXPECT_EQ(back.ReplaceList(), notes) << c.data;
    EXPECT_EQ(back.TimeBlack(), black) << c.data;
    EXPECT_EQ(back.TimeWhite(), white) << c.data;
  }
}

// The text ends inside an entry that cannot be read: the reader says so.
TEST_F(EditorBoard, ATextCutOffInsideAnEntryIsTold) {
  const struct {
    const char* data;
    bool cutOff;
  } cases[] = {
      {"O1=B,4,4;O2=W,16", true},       {"O1=B,4,4;O2=W,16,", true},  {"O1=B,4,4;S1=3", true},
      {"O1=B,4,4;O2=W,16,16", false},   {"O1=B,4,4;", false},         {"O1=B,4,4;O2=W,0,4;", false},
      {"O1=B,4,4;\r\n[INFORMATION]\r\n기수=5", false},
  };
  for (const auto& c : cases) {
    TDataReport report;
    // The report is filled through the pointer passed as the second argument.
    t.SetDataString(c.data, &report);
    EXPECT_EQ(report.CutOff, c.cutOff) << c.data;
  }
}
