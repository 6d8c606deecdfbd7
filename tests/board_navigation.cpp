// Moving through the game, cutting it short and the last-move mark.

#include <gtest/gtest.h>

#include "board_helpers.h"

namespace pel {
namespace {

using test::RecordEvents;

// On an empty game only order 0 is in range: SetOrderNo(1) and SetOrderNo(-1) raise nothing, while
// SetOrderNo(0) raises one "no" event even though the board does not change.
TEST(BoardNavigation, EmptyGame) {
  ZBadukTable t;
  std::vector<std::string> log;
  RecordEvents(t, log);
  t.SetOrderNo(1);
  EXPECT_TRUE(log.empty());
  t.SetOrderNo(-1);
  EXPECT_TRUE(log.empty());
  t.SetOrderNo(0);
  EXPECT_EQ(t.OrderNo(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"no"}));
}

// Black (4,4), white (5,4), black (16,16). The sound counter is reset and the log attached only
// after the three moves, so each test sees nothing but its own navigation.
class BoardThreeMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SetSound(&sound);
    test::Play(t, {{4, 4}, {5, 4}, {16, 16}});
    sound.plays = 0;
    RecordEvents(t, log);
  }
  ZBadukTable t;
  test::CountingSound sound;
  std::vector<std::string> log;
};

// Going from move 3 to move 1 takes off moves 2 and 3 and puts the last-move mark on move 1's
// stone.
TEST_F(BoardThreeMoves, JumpsAreSilentSingleStepsAreHeard) {
  t.SetOrderNo(1);
  EXPECT_EQ(t.Stone(16, 16)->StoneType(), stNone);
  EXPECT_EQ(t.Stone(5, 4)->StoneType(), stNone);
  EXPECT_EQ(t.Stone(4, 4)->StoneType(), stBlack);
  EXPECT_TRUE(t.Stone(4, 4)->StoneMark());
  EXPECT_EQ(t.MarkingNo(), 1);
  EXPECT_EQ(t.CurrStoneType(), stBlack);

  // From 1 to 3 is a jump of two moves: no sound plays, and the sound switch is still on
  // afterwards.
  t.SetOrderNo(3);
  EXPECT_EQ(t.Stone(5, 4)->StoneType(), stWhite);
  EXPECT_EQ(t.Stone(5, 4)->StoneOrderNo(), 2);
  EXPECT_EQ(t.Stone(16, 16)->StoneOrderNo(), 3);
  EXPECT_EQ(sound.plays, 0);
  EXPECT_TRUE(t.SoundEnabled()) << "the switch comes back after a jump";
  EXPECT_TRUE(t.Stone(16, 16)->StoneMark());
  EXPECT_FALSE(t.Stone(4, 4)->StoneMark());

  // Of the two calls 3→1 and 1→2, only the single step 1→2 plays a sound, so plays ends at 1; the
  // four SetOrderNo calls give four "no" events.
  t.SetOrderNo(1);
  t.SetOrderNo(2);
  EXPECT_EQ(sound.plays, 1);
  EXPECT_EQ(t.CurrStoneType(), stWhite);
  EXPECT_EQ(log, (std::vector<std::string>{"no", "no", "no", "no"}));
  EXPECT_EQ(t.OrderNum(), 3) << "navigation never changes the list";
  EXPECT_EQ(t.MoveList().size(), 3u);
}

// With three moves, order and marking accept 0 to 3. 4 and -1 are refused, SetOrderNum(3) equals
// the current count, and 7 is beyond it, so none of these calls raises an event.
TEST_F(BoardThreeMoves, OutOfRangeIsIgnored) {
  t.SetOrderNo(4);
  t.SetOrderNo(-1);
  t.SetMarkingNo(4);
  t.SetMarkingNo(-1);
  t.SetOrderNum(3);
  t.SetOrderNum(7);
  t.SetOrderNum(-1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(t.OrderNo(), 3);
  EXPECT_EQ(t.MarkingNo(), 3);
  EXPECT_EQ(t.OrderNum(), 3);
}

// Order 0 shows the same board as a default table, with no colour due and no mark.
TEST_F(BoardThreeMoves, StartPositionShowsNothing) {
  t.SetOrderNo(0);
  EXPECT_EQ(PrintBoard(t), PrintBoard(ZBadukTable{}));
  EXPECT_EQ(t.CurrStoneType(), stNone);
  EXPECT_EQ(t.MarkingNo(), 0);
}

// SetMarkingNo moves only the mark; all three stones stay, 0 clears it, and FindMoveStone past the
// last move returns null.
TEST_F(BoardThreeMoves, MarkingNoMovesTheMark) {
  t.SetMarkingNo(1);
  EXPECT_TRUE(t.Stone(4, 4)->StoneMark());
  EXPECT_FALSE(t.Stone(16, 16)->StoneMark());
  t.SetMarkingNo(0);
  EXPECT_FALSE(t.Stone(4, 4)->StoneMark());
  EXPECT_EQ(t.FindMoveStone(2), t.Stone(5, 4));
  EXPECT_EQ(t.FindMoveStone(4), nullptr);
}

// Black (2,1), white (1,1), black (1,2): move 3 takes the white corner stone.
class BoardCaptureGame : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Play(t, {{2, 1}, {1, 1}, {1, 2}});
    RecordEvents(t, log);
  }
  ZBadukTable t;
  std::vector<std::string> log;
};

// Going back restores the captured stone as a move stone with its own number 2, not a setup stone;
// replaying 0→3 applies the capture exactly once.
TEST_F(BoardCaptureGame, CaptureIsUndoneAndRedone) {
  t.SetOrderNo(2);
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stWhite);
  EXPECT_EQ(t.Stone(1, 1)->StoneOrderNo(), 2);
  EXPECT_FALSE(t.Stone(1, 1)->Preset());
  EXPECT_EQ(t.Stone(1, 2)->StoneType(), stNone);
  EXPECT_EQ(t.DeadWhite(), 0);
  EXPECT_TRUE(t.Stone(1, 1)->StoneMark());

  t.SetOrderNo(3);
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stNone);
  EXPECT_EQ(t.Stone(1, 2)->StoneType(), stBlack);
  EXPECT_EQ(t.DeadWhite(), 1);

  t.SetOrderNo(0);
  EXPECT_EQ(t.DeadWhite(), 0);
  t.SetOrderNo(3);
  EXPECT_EQ(t.DeadWhite(), 1) << "the capture is applied once";
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stNone);
}

// Asking for the move already shown leaves board and counts alone but still raises one "no" event.
TEST_F(BoardCaptureGame, SameMoveChangesNothingButReports) {
  const std::string before = PrintBoard(t);
  t.SetOrderNo(3);
  EXPECT_EQ(PrintBoard(t), before);
  EXPECT_EQ(t.DeadWhite(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"no"}));
}

// The cut reports the white stone that move 3 captured at (1,1) before move 3's own stone at
// (1,2), then order and count; move 3's number and colour become free for the next move.
TEST_F(BoardCaptureGame, CuttingUndoesRemovalFirst) {
  t.SetOrderNum(2);
  EXPECT_EQ(log, (std::vector<std::string>{"del 1,1 white", "del 1,2 none", "no", "num"}));
  EXPECT_EQ(t.OrderNum(), 2);
  EXPECT_EQ(t.OrderNo(), 2);
  EXPECT_EQ(t.CurrStoneType(), stWhite);
  EXPECT_EQ(t.DeadWhite(), 0);
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stWhite);
  EXPECT_EQ(t.Stone(1, 2)->StoneType(), stNone);
  EXPECT_EQ(t.MoveList().size(), 2u);
  EXPECT_TRUE(t.Stone(1, 1)->StoneMark());
  // The next move takes the freed number and colour.
  ZMoveRecord* r = t.PlayMove(10, 10, 0, true);
  EXPECT_EQ(r->MoveNo, 3);
  EXPECT_EQ(r->StoneType, stBlack);
}

// Black 4 at (10,10) and white 5 retaking (1,1): FindMoveStone gives the stone now standing on
// move 2's point, and FindLastPutRecord gives the latest record there, or null where no move was
// played.
TEST_F(BoardCaptureGame, CapturedMoveIsFoundWhereALaterStoneStands) {
  // White retakes the point later: move 2's point now holds move 5.
  test::Play(t, {{10, 10}, {1, 1}});
  ASSERT_EQ(t.Stone(1, 1)->StoneOrderNo(), 5);
  EXPECT_EQ(t.FindMoveStone(2), t.Stone(1, 1));
  t.SetMarkingNo(2);
  EXPECT_TRUE(t.Stone(1, 1)->StoneMark());
  EXPECT_EQ(t.FindLastPutRecord(1, 1)->MoveNo, 5);
  EXPECT_EQ(t.FindLastPutRecord(3, 3), nullptr);
}

// Cutting a pass takes no stone off but still raises a "del" event for (0,0) with no colour; the
// next colour follows black 1, so white plays.
TEST(BoardCut, PassRecordRaisesEmptyDelStone) {
  ZBadukTable t;
  std::vector<std::string> log;
  test::Play(t, {{4, 4}, {0, 0}});
  RecordEvents(t, log);
  const std::string before = PrintBoard(t);
  t.SetOrderNum(1);
  EXPECT_EQ(log, (std::vector<std::string>{"del 0,0 none", "no", "num"}));
  EXPECT_EQ(PrintBoard(t), before);
  EXPECT_EQ(t.CurrStoneType(), stBlack) << "the colour of the last move left";
  EXPECT_EQ(t.PlayMove(5, 5, 0, true)->StoneType, stWhite);
}

// Shown at move 2 of five, the cut first goes to the last move (the first "no"), then deletes
// moves 5 and 4 last-first, then shows move 3 and reports the count; the result equals a fresh
// three-move game with its capture.
TEST(BoardCut, WhileShowingAnEarlierMoveGoesToTheLastFirst) {
  ZBadukTable t;
  std::vector<std::string> log;
  test::Play(t, {{2, 1}, {1, 1}, {1, 2}, {5, 5}, {6, 6}});
  t.SetOrderNo(2);
  RecordEvents(t, log);
  t.SetOrderNum(3);
  EXPECT_EQ(log, (std::vector<std::string>{"no", "del 6,6 none", "del 5,5 none", "no", "num"}));
  ZBadukTable expected;
  test::Play(expected, {{2, 1}, {1, 1}, {1, 2}});
  EXPECT_EQ(PrintBoard(t), PrintBoard(expected));
  EXPECT_EQ(t.DeadWhite(), 1);
  EXPECT_EQ(t.OrderNo(), 3);
  EXPECT_EQ(t.OrderNum(), 3);
  // And back to the start: nothing is left over.
  t.SetOrderNum(0);
  EXPECT_EQ(PrintBoard(t), PrintBoard(ZBadukTable{}));
  EXPECT_EQ(t.DeadWhite(), 0);
  EXPECT_EQ(t.CurrStoneType(), stWhite) << "cutting a black stone leaves white as the last colour";
}

// A captured setup stone gets its Preset back whenever the capture is undone.
class BoardSetupCapture : public ::testing::Test {
 protected:
  // A white setup stone at (1,1) with number 7 set by hand; black 1 (2,1), white 2 (9,9) and black
  // 3 (1,2) capture it.
  void SetUp() override {
    t.SetPoint(1, 1, stWhite, shNone, "", true);
    t.Stone(1, 1)->SetStoneOrderNo(7);
    test::Play(t, {{2, 1}, {9, 9}, {1, 2}});  // black 3 takes the setup stone
    ASSERT_EQ(t.Stone(1, 1)->StoneType(), stNone);
    ASSERT_EQ(t.DeadWhite(), 1);
  }
  ZBadukTable t;
};

// Each undo of the capture brings back the type, number 7 and Preset, and each replay clears
// Preset again, however many times the capture is crossed.
TEST_F(BoardSetupCapture, GoingBackRestoresPreset) {
  t.SetOrderNo(2);
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stWhite);
  EXPECT_EQ(t.Stone(1, 1)->StoneOrderNo(), 7);
  EXPECT_TRUE(t.Stone(1, 1)->Preset());
  t.SetOrderNo(0);
  EXPECT_TRUE(t.Stone(1, 1)->Preset());
  t.SetOrderNo(3);
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stNone);
  EXPECT_FALSE(t.Stone(1, 1)->Preset());
  t.SetOrderNo(2);
  EXPECT_TRUE(t.Stone(1, 1)->Preset()) << "and again after a second capture";
}

// After the cut no record holds the capture any more, so Preset must already be back on the stone.
TEST_F(BoardSetupCapture, CuttingRestoresPreset) {
  t.SetOrderNum(2);
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stWhite);
  EXPECT_TRUE(t.Stone(1, 1)->Preset());
  // ClearGame(true) keeps it as a setup stone now.
  t.ClearGame(true);
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stWhite);
}

TEST(BoardSetupCaptureKo, RefusedMoveGivesSetupStonesBack) {
  // White's retake of the ko at (2, 1) first takes a setup group of three on
  // its left, then black's ko stone alone on its right: refused, and every
  // stone comes back as it was.
  ZBadukTable t;
  // Rows run from the top: X is black and O white, as the checks below confirm. Black's group
  // (1,1), (1,2), (2,2) is a setup group, and white (2,1) stands between it and empty (3,1).
  ASSERT_TRUE(PlaceBoard(t, "XO.O\nXXO.\nOO.."));
  t.PlayMove(3, 1, 0, true);  // black 1 takes white (2, 1)
  ASSERT_EQ(t.Stone(2, 1)->StoneType(), stNone);
  // The ko point is the point of the single stone just taken.
  ASSERT_EQ(t.KoPoint(), (TPoint{2, 1}));
  std::vector<std::string> log;
  RecordEvents(t, log);
  // A refused move returns null. The stones it took come back, reported first in the log, then its
  // own point is emptied, order and count are reported, and error 2 comes last.
  EXPECT_EQ(t.PlayMove(2, 1, 0, true), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"del 3,1 black", "del 2,2 black", "del 1,2 black", "del 1,1 black",
                                           "del 2,1 none", "no", "num", "error 2"}));
  for (TPoint p : {TPoint{1, 1}, TPoint{1, 2}, TPoint{2, 2}}) {
    EXPECT_EQ(t.Stone(p.X, p.Y)->StoneType(), stBlack);
    EXPECT_TRUE(t.Stone(p.X, p.Y)->Preset()) << p.X << "," << p.Y;
  }
  EXPECT_EQ(t.Stone(3, 1)->StoneType(), stBlack);
  EXPECT_EQ(t.Stone(3, 1)->StoneOrderNo(), 1);
  EXPECT_FALSE(t.Stone(3, 1)->Preset());
  EXPECT_EQ(t.DeadBlack(), 0);
  EXPECT_EQ(t.DeadWhite(), 1);
  EXPECT_EQ(t.OrderNum(), 1);
}

// Starting with white at number 10, colours alternate by move number whether a move is a pass or
// not; number 9 is before the start and has no colour.
TEST(BoardNavigationColour, CurrStoneTypeFollowsTheShownMove) {
  ZBadukTable t;
  t.SetStartStoneType(stWhite);
  t.SetStartOrderNo(10);
  // 10 W, 11 B, 12 W pass, 13 B, 14 W pass, 15 B pass
  test::Play(t, {{4, 4}, {5, 5}, {0, 0}, {6, 6}, {0, 0}, {0, 0}});
  struct Case {
    int move;
    stType colour;
  };
  for (const Case& c : {Case{9, stNone}, Case{10, stWhite}, Case{11, stBlack}, Case{12, stWhite},
                        Case{13, stBlack}, Case{14, stWhite}, Case{15, stBlack}}) {
    t.SetOrderNo(c.move);
    EXPECT_EQ(t.CurrStoneType(), c.colour) << c.move;
  }
  // A jump from 12 to 15 over two passes still ends with black due.
  t.SetOrderNo(12);
  t.SetOrderNo(15);
  EXPECT_EQ(t.CurrStoneType(), stBlack);
}

// On a 9 board move 2 at (15,3) puts no stone down, yet it still counts for order number, cut and
// colour: cutting to 1 leaves black as the last colour.
TEST(BoardNavigationSmallBoard, MovesBeyondTheBoardStillMoveOrderNo) {
  ZBadukTable t;
  t.SetBoardSize(9);
  test::Play(t, {{3, 3}, {15, 3}, {4, 4}});
  t.SetOrderNo(1);
  EXPECT_EQ(t.Stone(4, 4)->StoneType(), stNone);
  t.SetOrderNo(2);
  EXPECT_EQ(t.OrderNo(), 2);
  EXPECT_EQ(t.Stone(15, 3)->StoneType(), stNone);
  t.SetOrderNum(1);
  EXPECT_EQ(t.OrderNum(), 1);
  EXPECT_EQ(t.CurrStoneType(), stBlack);
}

TEST(BoardNavigationLong, StepsMatchAFreshReplayAtEveryMove) {
  // A game with many captures: every position reached by stepping back and
  // forth equals the position of a board that plays only up to that move.
  ZBadukTable t;
  t.SetBoardSize(9);
  // PlayLongGame returns the moves it played, so the fresh board can replay the same list.
  const std::vector<TPoint> moves = test::PlayLongGame(t, 200);
  ASSERT_GT(t.DeadBlack() + t.DeadWhite(), 30) << "the game must capture a lot";
  const int last = t.OrderNum();
  // Long and short jumps both ways, with repeats such as 100, 101, 100 and the last move.
  for (int n : {0, 1, 57, 200, 3, 99, 100, 101, 100, 12, 150, last}) {
    t.SetOrderNo(n);
    ZBadukTable fresh;
    fresh.SetBoardSize(9);
    for (int i = 0; i < n; ++i) {
      fresh.PlayMove(moves[size_t(i)].X, moves[size_t(i)].Y, 0, true);
      fresh.SetError(erNone);
    }
    ASSERT_EQ(PrintBoard(t), PrintBoard(fresh)) << "at move " << n;
    EXPECT_EQ(t.DeadBlack(), fresh.DeadBlack()) << n;
    EXPECT_EQ(t.DeadWhite(), fresh.DeadWhite()) << n;
    EXPECT_EQ(t.CurrStoneType(), fresh.CurrStoneType()) << n;
  }
}

// A number used up on an occupied point is cut like a move: the board shows
// the new last move, and the colour due follows it.
TEST(BoardCut, NumbersUsedUpWithoutARecord) {
  ZBadukTable t;
  // O2 is white on (4,4), the point black's O1 already holds, so move 2 leaves no stone of its
  // own.
  t.SetDataString("O1=B,4,4;O2=W,4,4;O3=B,5,5;");
  t.SetOrderNum(2);
  EXPECT_EQ(t.OrderNo(), 2);
  t.SetOrderNum(1);
  EXPECT_EQ(t.OrderNo(), 1);
  EXPECT_EQ(t.OrderNum(), 1);
  EXPECT_EQ(t.CurrStoneType(), stBlack);
  EXPECT_TRUE(t.Stone(4, 4)->StoneMark());
  // White, not black, follows cut move 1, and takes number 2; the saved string keeps O1, has the
  // new O2 at (9,9), and O3 is gone.
  ZMoveRecord* r = t.PlayMove(9, 9, 0, true);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->StoneType, stWhite) << "no two black moves in a row";
  EXPECT_EQ(r->MoveNo, 2);
  EXPECT_EQ(t.GetDataString(), "P=B,1;V=1,1,19,19;O1=B,4,4;O2=W,9,9;");
}

}  // namespace
}  // namespace pel
