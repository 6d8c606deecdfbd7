/*
 * Tests for the EPS diagram reader. Each stone is a filled circle line written after the prolog,
 * and its centre picks the board point. Label lines and smaller circles that follow change the
 * point of the last stone. Tests build the text from a fixed header plus Circle and Label pieces,
 * load it through LoadEps, and compare the board as type/shape/label/number/preset strings.
 */
#include <gtest/gtest.h>

#include "board/BadukTable.h"
#include "formats/RecordFile.h"
#include "formats_helpers.h"
#include "platform/Errors.h"

namespace pel {
namespace {

using test::Bytes;
using test::PointText;

// The doubled percent sign, the exact creator line and the end of the prolog are each required:
// WhatIsNotReadAsADiagram shows that changing any of them leaves the board empty.
const std::string kHead = "%%!PS-Adobe-2.0\r\n%%Creator: VARNIK Convert\r\n/fo {0 360 arc} def\r\n%%EndProlog\r\n";

// A radius of 7.00 puts a stone, and 6.50 on the same centre turns that stone white. The radius is
// matched as written, so 7.0 places nothing.
std::string Circle(const char* x, const char* y, const char* r) {
  return std::string("n k ") + x + " " + y + " " + r + " fo fill\r\n";
}
// The label's own position is fixed and never chooses the point. The label goes to the point of
// the last stone circle, whether that is 4,3 or 5,3.
std::string Label(const std::string& text) { return "52.50 38.50 m " + text + " show\r\n"; }

// Returns true when the text is recognised as a diagram, even if no stone lands on the board.
bool LoadEps(ZBadukTable& table, const std::string& text) {
  const auto bytes = Bytes(text);
  return ReadEpsData(table, bytes);
}

TEST(EpsReaderTest, CircleCentreGivesThePoint) {
  struct Case {
    const char* x;
    const char* y;
    int col, row;  // 0: off the board, nothing placed
  } cases[] = {
      {"56.00", "42.00", 4, 3}, {"51.00", "42.00", 3, 3}, {"52.00", "42.00", 4, 3}, {"65.00", "42.00", 4, 3},
      {"66.00", "42.00", 5, 3}, {"50.50", "42.00", 3, 3},  // a half goes to the even neighbour
      {"51.50", "42.00", 4, 3}, {"266.00", "266.00", 19, 19}, {"275.4", "14", 19, 1},
      {"276.00", "14.00", 0, 0}, {"9.00", "14.00", 0, 0}, {"-20", "14", 0, 0}, {"1E300", "14", 0, 0},
      {"abc", "14", 0, 0},
  };
  // Column boundaries fall between 51 and 52 and between 65 and 66, 14 units apart. Halves round
  // to even first, so 50.50 stays in column 3 and 51.50 moves to 4. A centre of 266 is still
  // column and row 19; 276, 9, negative, huge or non-numeric centres place nothing.
  for (const Case& c : cases) {
    ZBadukTable table;
    ASSERT_TRUE(LoadEps(table, kHead + Circle(c.x, c.y, "7.00") + Label("(7)")));
    const std::string board = test::BoardText(table);
    if (c.col == 0) {
      EXPECT_EQ(board, "") << c.x << " " << c.y;
    } else {
      // A numeric label gives both the label and the move number, so (7) becomes 1/0/7/7/p.
      EXPECT_EQ(board, std::to_string(c.col) + "," + std::to_string(c.row) + "=1/0/7/7/p;") << c.x << " " << c.y;
    }
  }
}

TEST(EpsReaderTest, LabelsAndSymbolsOnTheCurrentPoint) {
  struct Case {
    std::string label;
    const char* point;  // of 4,3 after a black circle there
  } cases[] = {
      {"(12)", "1/0/12/12/p"},          {"(a)", "1/1//0/p"},         {"(b)", "1/2//0/p"},
      {"(c)", "1/3//0/p"},              {"(d)", "1/4//0/p"},         {"(exyz)", "1/5//0/p"},
      {"(f)", "4/3//0/p"},              {"(A)", "3/0/A/0/p"},        {"(Kim)", "3/0/Kim/0/p"},
      {"<B0A1>", "3/0/\xB0\xA1/0/p"},   {"<0031>", "1/0/1/0/p"},     {"<41>", "3/0/A/0/p"},
      {"<zz00>", "1/0//0/p"},           {"()", "1/0//0/p"},          {"(12", "1/0//0/p"},
      {"[x]", "1/0//0/p"},              {"", "1/0//0/p"},
  };
  // Letters a to e set shapes 1 to 5, and (exyz) counts as e. f gives type 4 with shape 3, and
  // other text makes a type 3 point with that label. Hex strings are decoded to bytes; <0031>
  // gives label 1 but number 0. Empty, unclosed or bracketed labels change nothing.
  for (const Case& c : cases) {
    ZBadukTable table;
    LoadEps(table, kHead + Circle("56.00", "42.00", "7.00") + Label(c.label));
    EXPECT_EQ(PointText(table, 4, 3), c.point) << c.label;
  }
}

// Asks for every missing move and cancels, keeping the numbers asked.
class TAskingUi : public test::TRecordingUi {
 public:
  TPoint AskMovePoint(int16_t n) override {
    Asked.push_back(n);
    return {0, 0};
  }
  std::vector<int> Asked;
};

TEST(EpsReaderTest, WhiteStonesAndTheRangeOfNumbers) {
  ZBadukTable table;
  TAskingUi ui;
  table.SetUiServices(&ui);
  table.SetMakeEvtOnLoad(true);
  const std::string eps = kHead + Circle("56.00", "42.00", "7.00") + Circle("56.00", "42.00", "6.50") +
                          Label("(13)") + Circle("70.00", "42.00", "7.00") + Label("(12)") +
                          Circle("14.00", "14.00", "7.00") + Label("(a)");
  // The 6.50 circle turns 4,3 white, so 12 and 13 run unbroken from a black 12 and no move is
  // asked for. The lettered point at 1,1 stays a preset mark, not a move.
  ASSERT_TRUE(LoadEps(table, eps));
  // The numbers on the stones are their moves: 12 and 13 are played again.
  EXPECT_TRUE(ui.Asked.empty());
  EXPECT_EQ(table.StartOrderNo(), 12);
  EXPECT_EQ(table.StartStoneType(), stBlack);
  EXPECT_EQ(table.OrderNum(), 13);
  EXPECT_EQ(table.Stone(5, 3)->StoneType(), stBlack);
  EXPECT_EQ(table.Stone(5, 3)->StoneOrderNo(), 12);
  EXPECT_EQ(table.Stone(4, 3)->StoneType(), stWhite);
  EXPECT_EQ(table.Stone(4, 3)->StoneOrderNo(), 13);
  EXPECT_EQ(PointText(table, 1, 1), "1/1//0/p");
}

TEST(EpsReaderTest, WhatIsNotReadAsADiagram) {
  const std::string stone = "4,3=1/0//0/p;";
  struct Case {
    const char* name;
    std::string text;
    bool recognised;
    std::string board;
  } cases[] = {
      {"creator differs by one character",
       "%%!PS-Adobe-2.0\r\n%%Creator: VARNIK Convers\r\n%%EndProlog\r\n" + Circle("56", "42", "7.00"), false, ""},
      {"first line of plain PostScript", "%!PS-Adobe-2.0\r\n%%Creator: VARNIK Convert\r\n%%EndProlog\r\n", false, ""},
      {"empty file", "", false, ""},
      {"prolog never ends", "%%!PS-Adobe-2.0\n%%Creator: VARNIK Convert\n" + Circle("56", "42", "7.00"), true, ""},
      {"circles and labels in the prolog",
       "%%!PS-Adobe-2.0\n%%Creator: VARNIK Convert\n" + Circle("56", "42", "7.00") + Label("(A)") + "%%EndProlog\n",
       true, ""},
      {"label and white circle before any stone", kHead + Label("(A)") + Circle("56", "42", "6.50"), true, ""},
      {"show inside a word, no label piece", kHead + Circle("56", "42", "7.00") + "showpage\r\n", true, stone},
      {"no blanks around fo", kHead + "n k 56.00 42.00 7.00 fo\r\n", true, ""},
      {"other radius", kHead + Circle("56", "42", "7.0"), true, ""},
      {"stone off the board takes its labels along",
       kHead + Circle("56", "42", "7.00") + Circle("300", "42", "7.00") + Label("(A)") +
           Circle("300", "42", "6.50"),
       true, stone},
  };
  // In the recognised-but-empty cases, nothing before the end of the prolog is placed. Labels and
  // white circles with no stone before them are dropped. Pieces after an off-board stone follow it
  // rather than 4,3.
  for (const Case& c : cases) {
    ZBadukTable table;
    EXPECT_EQ(LoadEps(table, c.text), c.recognised) << c.name;
    EXPECT_EQ(test::BoardText(table), c.board) << c.name;
  }
}

TEST(EpsReaderTest, NumberThatIsNoIntegerStopsWithAConversionError) {
  test::TTempDir dir;
  const std::string path = dir.Write("game.bdt.eps", kHead + Circle("56.00", "42.00", "7.00") + Label("(+-)") +
                                                         Circle("70.00", "42.00", "7.00"));
  ZBadukTable table;
  std::string info;
  // The .eps name selects the reader. The label +- cannot become a move number, and that stops the
  // load.
  EXPECT_THROW(LoadRecordFile(table, path, info), ConversionError);
  // What was read stays, the text included; the rest is not read.
  EXPECT_EQ(test::BoardText(table), "4,3=1/0/+-/0/p;");
  EXPECT_TRUE(table.ShowStone());
  EXPECT_TRUE(table.SoundEnabled());
  EXPECT_THROW(LoadRecordFile(table, dir.Path("missing.eps"), info), FileError);
}

TEST(EpsReaderTest, LongLinesAndZeroBytesAreStillReadToTheEnd) {
  ZBadukTable table;
  // The zero bytes are built with the two-argument constructor, because a plain literal would end
  // at them.
  std::string text = kHead + std::string(5000, 'x') + "\r\n" + std::string("\0\0", 2) + Circle("56", "42", "7.00");
  ASSERT_TRUE(LoadEps(table, text));
  EXPECT_EQ(test::BoardText(table), "4,3=1/0//0/p;");
}

}  // namespace
}  // namespace pel
