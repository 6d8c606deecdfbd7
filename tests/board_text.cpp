// The board as text: printed by kind of point, and setup stones placed from rows.
#include <gtest/gtest.h>

#include "board/BadukTable.h"
#include "board/BoardText.h"

namespace pel {
namespace {

TEST(BoardText, PrintsEveryKindOfPoint) {
  ZBadukTable t;
  t.SetBoardSize(9);
  t.SetPoint(1, 1, stBlack, shNone, "", true);
  t.SetPoint(2, 1, stWhite, shNone, "", true);
  t.SetPoint(3, 2, stChar, shNone, "A", true);
  t.SetPoint(9, 9, stBlack, shNone, "", true);
  t.Stone(4, 2)->SetStoneType(stInfo);
  t.Stone(5, 2)->SetStoneType(stHousing);
  const std::string whole = PrintBoard(t);
  EXPECT_EQ(whole,
            "XO.......\n"
            "..#+H....\n"
            ".........\n.........\n.........\n.........\n.........\n.........\n"
            "........X\n");
  EXPECT_EQ(PrintBoard(t, 3), "XO.\n..#\n...\n");
  // A side beyond the board prints the board.
  EXPECT_EQ(PrintBoard(t, 19), whole);
}

TEST(BoardText, PlacedStonesPrintAsTheyWereWritten) {
  ZBadukTable t;
  t.SetBoardSize(9);
  const std::string rows = "X.O\n.XO\n\n..X";
  ASSERT_TRUE(PlaceBoard(t, rows));
  EXPECT_EQ(PrintBoard(t, 4), "X.O.\n.XO.\n....\n..X.\n");
  EXPECT_TRUE(t.Stone(3, 1)->Preset());
  EXPECT_EQ(t.OrderNum(), 0);
  // '.' leaves what is there.
  ASSERT_TRUE(PlaceBoard(t, "..."));
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stBlack);
}

TEST(BoardText, RefusedRowsPlaceNothing) {
  const char* refused[] = {
      "XO?",           // no kind of stone
      "X\n.#",         // a label is no setup stone
      "..........X",   // column 10 of a 9 board
      "X\n\n\n\n\n\n\n\n\nO",  // row 10
  };
  for (const char* rows : refused) {
    ZBadukTable t;
    t.SetBoardSize(9);
    EXPECT_FALSE(PlaceBoard(t, rows)) << rows;
    EXPECT_EQ(PrintBoard(t), PrintBoard(ZBadukTable{}, 9)) << rows;
  }
}

}  // namespace
}  // namespace pel
