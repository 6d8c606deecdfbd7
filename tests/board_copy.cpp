// Copying a game to another board, and turning a numbered diagram into moves.

#include <gtest/gtest.h>

#include "board_helpers.h"
#include "platform/UiServices.h"

namespace pel {
namespace {


// Formats each move record as "kind colour x,y #stone m move", for example "0 black 4,4 #1 m1", so
// that whole move lists compare in one assertion.
std::vector<std::string> Records(const ZBadukTable& t) {
  std::vector<std::string> out;
  for (const ZMoveRecord& r : t.MoveList()) {
    out.push_back(std::to_string(r.Kind) + " " + test::TypeName(r.StoneType) + " " + std::to_string(r.X) + "," +
                  std::to_string(r.Y) + " #" + std::to_string(r.StoneNo) + " m" + std::to_string(r.MoveNo));
  }
  return out;
}

TEST(BoardCopyGame, WholeGameShowsTheSameMove) {
  ZBadukTable source;
  source.SetBoardSize(9);
  source.SetShowRuller(true);
  source.SetShowOrderNo(false);
  // A setup stone plus a long game with more than 20 captures checks that setup stones, captures
  // and dead counts all carry over.
  source.SetPoint(5, 5, stWhite, shNone, "", true);
  test::PlayLongGame(source, 120);
  ASSERT_GT(source.DeadBlack() + source.DeadWhite(), 20);
  source.SetOrderNo(30);
  // The copy is made while viewing move 30 inside a view rectangle; the target must show the same,
  // and the source must stay as it was.
  source.SetViewRect(2, 3, 7, 8);
  const std::string shownAt30 = PrintBoard(source, 9);

  ZBadukTable target;
  // false copies the whole game; the later tests pass true for the shown position only.
  target.CopyGameFrom(source, false);
  EXPECT_EQ(source.OrderNo(), 30);
  EXPECT_EQ(target.OrderNo(), 30);
  EXPECT_EQ(target.OrderNum(), source.OrderNum());
  EXPECT_EQ(Records(target), Records(source));
  EXPECT_EQ(PrintBoard(target, 9), shownAt30);
  EXPECT_EQ(PrintBoard(source, 9), shownAt30);
  EXPECT_EQ(target.DeadBlack(), source.DeadBlack());
  EXPECT_EQ(target.DeadWhite(), source.DeadWhite());
  EXPECT_EQ(target.BoardSize(), 9);
  EXPECT_TRUE(target.ShowRuller());
  EXPECT_FALSE(target.ShowOrderNo());
  EXPECT_EQ(target.OptionString(), source.OptionString());
  EXPECT_EQ(target.ViewRect(), (TRect{2, 3, 7, 8}));
  EXPECT_TRUE(target.ShowStone());
  EXPECT_TRUE(source.ShowStone());
  // Both go on independently.
  target.SetOrderNo(target.OrderNum());
  EXPECT_EQ(source.OrderNo(), 30);
}

TEST(BoardCopyGame, PositionOnlyBecomesTheStartPosition) {
  ZBadukTable source;
  source.SetPoint(10, 10, stBlack, shNone, "7", true);   // a numbered setup stone
  source.SetPoint(11, 11, stChar, shNone, "A", true);    // a label: not copied
  source.SetPoint(12, 12, stInfo, shCross, "", true);    // a mark: not copied
  source.SetStartStoneType(stWhite);
  // Because the start colour is white, the moves alternate white, black, white, black, and the
  // corner white stone at 1,1 is captured.
  test::Play(source, {{2, 1}, {1, 1}, {3, 3}, {1, 2}});  // white 1, black 2, white 3, black 4
  ZBadukTable target;
  // The target's own start number 9 is replaced by 1 on copy.
  target.SetStartOrderNo(9);
  target.CopyGameFrom(source, true);

  // Every point of the 19x19 board is checked: only black and white stones are copied, each as a
  // preset stone, while labels and marks leave the point empty.
  for (int x = 1; x <= 19; ++x) {
    for (int y = 1; y <= 19; ++y) {
      const ZBadukStone& from = *source.Stone(x, y);
      const ZBadukStone& to = *target.Stone(x, y);
      const bool stone = from.StoneType() == stBlack || from.StoneType() == stWhite;
      ASSERT_EQ(to.StoneType(), stone ? from.StoneType() : stNone) << x << "," << y;
      EXPECT_EQ(to.Preset(), stone) << x << "," << y;
    }
  }
  EXPECT_EQ(target.Stone(10, 10)->StoneChar(), "7") << "setup stones keep their text";
  EXPECT_EQ(target.Stone(1, 2)->StoneOrderNo(), 0) << "stones of moves lose their numbers";
  EXPECT_EQ(target.OrderNum(), 0);
  EXPECT_EQ(target.StartOrderNo(), 1);
  // Move 4 was black, so white plays first on the copy.
  EXPECT_EQ(source.FindMoveStone(4)->StoneType(), stBlack);
  EXPECT_EQ(target.StartStoneType(), stWhite);
  // The first move played on the copy takes the start colour.
  EXPECT_EQ(target.PlayMove(15, 15, 0, true)->StoneType, stWhite);
}

TEST(BoardCopyGame, PositionOnlyAtAnEarlierMoveAndAtThePass) {
  ZBadukTable source;
  // {0, 0} is played as move 4, the pass.
  test::Play(source, {{4, 4}, {5, 5}, {6, 6}, {0, 0}});
  // At move 2, which was white, the position is copied with black to play next.
  source.SetOrderNo(2);
  ZBadukTable target;
  target.CopyGameFrom(source, true);
  EXPECT_EQ(PrintBoard(target), PrintBoard(source));
  EXPECT_EQ(target.StartStoneType(), stBlack) << "move 2 was white";
  source.SetOrderNo(4);
  target.CopyGameFrom(source, true);
  EXPECT_EQ(target.StartStoneType(), stBlack) << "a pass shows no stone: black starts";
}

TEST(BoardCopyGame, FromItselfChangesNothing) {
  ZBadukTable t;
  test::Play(t, {{4, 4}, {5, 5}});
  // Copying a table onto itself must keep its moves rather than clear them first.
  t.CopyGameFrom(t, false);
  EXPECT_EQ(t.OrderNum(), 2);
  EXPECT_EQ(t.Stone(5, 5)->StoneType(), stWhite);
}

// Answers the question for a missing move from a list, and notes what the
// temporary board showed when it was asked.
struct FakeUi : IUiServices {
  ZBadukTable temp;
  std::vector<TPoint> answers;
  std::vector<std::string> asked;
  ZBadukTable* TempRecordTable() override { return &temp; }
  // Each question is recorded as "n after the temporary board's move count"; when the answers run
  // out, {0, 0} is returned, which the rebuild takes as cancel.
  TPoint AskMovePoint(int16_t n) override {
    asked.push_back(std::to_string(n) + " after " + std::to_string(temp.OrderNum()));
    if (answers.empty()) return {0, 0};
    const TPoint p = answers.front();
    answers.erase(answers.begin());
    return p;
  }
};

class BoardRebuild : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SetUiServices(&ui);
    // The rebuild does nothing unless this switch is on, as NothingWithoutTheSwitch shows.
    t.SetMakeEvtOnLoad(true);
  }
  void Numbered(int x, int y, stType colour, int n) {
    // Places a setup stone and then gives it a diagram number.
    t.SetPoint(x, y, colour, shNone, "", true);
    t.Stone(x, y)->SetStoneOrderNo(n);
  }
  ZBadukTable t;
  FakeUi ui;
};

TEST_F(BoardRebuild, AsksForTheMissingMove) {
  Numbered(4, 4, stBlack, 1);
  Numbered(5, 5, stBlack, 3);
  ui.answers = {{6, 6}};
  // Numbers 1 and 3 exist but 2 does not, so one question is asked, and the answer 6,6 is played
  // as white move 2.
  t.RebuildMovesFromNumbers(1, 3);
  EXPECT_EQ(ui.asked, (std::vector<std::string>{"2 after 1"}));
  EXPECT_EQ(ui.temp.Stone(4, 4)->StoneType(), stBlack) << "the temporary board shows the moves so far";
  EXPECT_EQ(t.OrderNum(), 3);
  EXPECT_EQ(Records(t), (std::vector<std::string>{"0 black 4,4 #1 m1", "0 white 6,6 #2 m2", "0 black 5,5 #3 m3"}));
  // A stone that becomes a move is no longer a setup stone.
  EXPECT_FALSE(t.Stone(5, 5)->Preset());
}

TEST_F(BoardRebuild, CancelKeepsTheRestAsSetup) {
  Numbered(4, 4, stBlack, 1);
  Numbered(5, 5, stBlack, 3);
  // No answers are queued, so the question for move 2 cancels: stone 1 becomes a move and stone 3
  // stays a numbered setup stone.
  t.RebuildMovesFromNumbers(1, 3);
  EXPECT_EQ(ui.asked, (std::vector<std::string>{"2 after 1"}));
  EXPECT_EQ(t.OrderNum(), 1);
  EXPECT_EQ(t.Stone(4, 4)->StoneOrderNo(), 1);
  EXPECT_FALSE(t.Stone(4, 4)->Preset());
  EXPECT_EQ(t.Stone(5, 5)->StoneType(), stBlack);
  EXPECT_EQ(t.Stone(5, 5)->StoneOrderNo(), 3);
  EXPECT_TRUE(t.Stone(5, 5)->Preset());
}

TEST_F(BoardRebuild, FirstStoneFoundGivesStartNumberAndColour) {
  Numbered(9, 2, stWhite, 5);
  Numbered(3, 3, stBlack, 6);
  Numbered(2, 3, stWhite, 6);  // same number later in the row scan: stays
  // In the range 4 to 6, number 4 is missing before any stone is found, so the question comes at
  // move count 0, and cancelling plays nothing.
  t.RebuildMovesFromNumbers(4, 6);
  EXPECT_EQ(ui.asked, (std::vector<std::string>{"4 after 0"}));
  // Cancelled at 4, before any stone was found: nothing is played.
  EXPECT_EQ(t.OrderNum(), 0);

  ui.asked.clear();
  // In the range 5 to 6, stone 5 sets the start number and colour, and of the two stones numbered
  // 6 the one found first in the scan becomes the move, while the other keeps its number.
  t.RebuildMovesFromNumbers(5, 6);
  EXPECT_TRUE(ui.asked.empty());
  EXPECT_EQ(t.StartOrderNo(), 5);
  EXPECT_EQ(t.StartStoneType(), stWhite);
  EXPECT_EQ(Records(t), (std::vector<std::string>{"0 white 9,2 #5 m5", "0 black 2,3 #6 m6"}))
      << "rows outer, columns inner: (2, 3) comes before (3, 3)";
  EXPECT_EQ(t.Stone(3, 3)->StoneOrderNo(), 6);
}

TEST_F(BoardRebuild, CapturesAreAppliedWhenThePlaysAreReplayed) {
  Numbered(2, 1, stBlack, 1);
  Numbered(1, 1, stWhite, 2);
  Numbered(1, 2, stBlack, 3);
  // Replaying the three moves captures the white stone at 1,1 and counts it as dead.
  t.RebuildMovesFromNumbers(1, 3);
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stNone);
  EXPECT_EQ(t.DeadWhite(), 1);
}

TEST_F(BoardRebuild, NothingWithoutTheSwitch) {
  t.SetMakeEvtOnLoad(false);
  Numbered(4, 4, stBlack, 1);
  // With the switch off, the rebuild asks nothing, keeps the numbers and records no moves.
  t.RebuildMovesFromNumbers(1, 5);
  EXPECT_TRUE(ui.asked.empty());
  EXPECT_EQ(t.Stone(4, 4)->StoneOrderNo(), 1);
  EXPECT_TRUE(t.MoveList().empty());
}

}  // namespace
}  // namespace pel
