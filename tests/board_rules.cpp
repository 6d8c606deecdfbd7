// Playing moves: captures, suicide, ko, passes and moves without the rules.

#include <gtest/gtest.h>

#include "board_helpers.h"

namespace pel {
namespace {

using test::CountingSound;
using test::RecordEvents;

// One capture scenario: the setup rows for PlaceBoard (X black, O white), black's move, the number
// of white stones taken and the printed 5 x 5 corner afterwards.
struct CaptureCase {
  const char* name;
  const char* setup;
  // Column, then row, both from 1: in "West" {4, 3} is the fourth character of the third row, just
  // right of the white stone.
  TPoint move;  // black plays
  int captured;
  const char* after;  // the 5 x 5 corner afterwards
};

class BoardCapture : public ::testing::TestWithParam<CaptureCase> {};

// Each case also checks the event order: "dead" comes before "put" when anything is taken, then
// "num" and "no".
TEST_P(BoardCapture, TakesEnemyGroupsWithoutLiberty) {
  const CaptureCase& c = GetParam();
  ZBadukTable t;
  ASSERT_TRUE(PlaceBoard(t, c.setup));
  std::vector<std::string> log;
  RecordEvents(t, log);
  // The last argument true plays by the rules (capture, suicide, ko); the BoardWithoutRules tests
  // show what false changes.
  ZMoveRecord* r = t.PlayMove(c.move.X, c.move.Y, 0, true);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(PrintBoard(t, 5), c.after);
  EXPECT_EQ(t.DeadWhite(), c.captured);
  std::vector<std::string> want;
  // "Bent group" takes nothing, so its log is just put, num, no; the white group still breathes at
  // (3, 3).
  if (c.captured > 0)
    want.push_back("dead " + std::to_string(c.move.X) + "," + std::to_string(c.move.Y) + " black " +
                   std::to_string(c.captured));
  want.push_back("put " + std::to_string(c.move.X) + "," + std::to_string(c.move.Y) + " black");
  want.push_back("num");
  want.push_back("no");
  EXPECT_EQ(log, want);
  // The move's put record, then one removal record per stone taken.
  ASSERT_EQ(t.MoveList().size(), size_t(1 + c.captured));
  // Index 0 is the put record; every later record is a removal (Kind 1) stamped with the taking
  // move's number and the taken stone's colour.
  for (size_t i = 1; i < t.MoveList().size(); ++i) {
    EXPECT_EQ(t.MoveList()[i].Kind, 1);
    EXPECT_EQ(t.MoveList()[i].MoveNo, 1);
    EXPECT_EQ(t.MoveList()[i].StoneType, stWhite);
  }
  // The liberty search marks points with flags (IsEnclosed leaves flTemp, as BoardLiberty shows);
  // every point of the full 19 x 19 grid must be back to flNone after a capture.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) ASSERT_EQ(t.Stone(x, y)->Flag(), flNone) << "no flag is left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardCapture,
    ::testing::Values(
        CaptureCase{"West", ".....\n..X..\n.XO..\n..X..", {4, 3}, 1, ".....\n..X..\n.X.X.\n..X..\n.....\n"},
        CaptureCase{"East", ".....\n..X..\n..OX.\n..X..", {2, 3}, 1, ".....\n..X..\n.X.X.\n..X..\n.....\n"},
        CaptureCase{"North", ".....\n.....\n.XOX.\n..X..", {3, 2}, 1, ".....\n..X..\n.X.X.\n..X..\n.....\n"},
        CaptureCase{"South", ".....\n..X..\n.XOX.\n.....", {3, 4}, 1, ".....\n..X..\n.X.X.\n..X..\n.....\n"},
        CaptureCase{"Corner", "OX...\n.....", {1, 2}, 1, ".X...\nX....\n.....\n.....\n.....\n"},
        CaptureCase{"Edge group", "XOO..\n.XX..\n.....", {4, 1}, 2, "X..X.\n.XX..\n.....\n.....\n.....\n"},
        CaptureCase{"Two groups", ".OX..\nOX...\nX....", {1, 1}, 2, "X.X..\n.X...\nX....\n.....\n.....\n"},
        CaptureCase{"Bent group", "XOX..\nXOOX.\n.....", {2, 3}, 0, "XOX..\nXOOX.\n.X...\n.....\n.....\n"},
        CaptureCase{"Bent group taken", "XOX..\nXOOX.\nX.X..", {2, 3}, 3, "X.X..\nX..X.\nXXX..\n.....\n.....\n"},
        // Taking the group gives the new stone its liberties: no suicide.
        CaptureCase{"Saves itself", ".OX..\nOX...\n.....", {1, 1}, 1, "X.X..\nOX...\n.....\n.....\n.....\n"},
        CaptureCase{"Into the eye", ".OX..\nOOX..\nXX...", {1, 1}, 3, "X.X..\n..X..\nXX...\n.....\n.....\n"}),
    [](const auto& info) {
      // Parameter names may only hold letters, digits and underscores, so "Edge group" becomes
      // "Edge_group".
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

// Black 1 at (2, 1), white 2 at (1, 1), then black 3 at (1, 2) takes the corner stone.
TEST(BoardCaptureCorner, RecordsTheRemovalAndTheKoMemory) {
  ZBadukTable t;
  std::vector<std::string> log;
  RecordEvents(t, log);
  test::Play(t, {{2, 1}, {1, 1}});
  log.clear();
  t.PlayMove(1, 2, 0, true);
  EXPECT_EQ(log, (std::vector<std::string>{"dead 1,2 black 1", "put 1,2 black", "num", "no"}));
  ASSERT_EQ(t.MoveList().size(), 4u);
  // The fourth record is the removal: MoveNo 3 names the taking move, StoneNo 2 the number the
  // taken stone carried.
  const ZMoveRecord& d = t.MoveList()[3];
  EXPECT_EQ(d.Kind, 1);
  EXPECT_EQ(d.StoneType, stWhite);
  EXPECT_EQ(d.X, 1);
  EXPECT_EQ(d.Y, 1);
  EXPECT_EQ(d.MoveNo, 3);
  EXPECT_EQ(d.StoneNo, 2);
  EXPECT_EQ(t.DeadWhite(), 1);
  // The ko memory keeps the point just emptied and the move that emptied it.
  EXPECT_EQ(t.KoPoint(), (TPoint{1, 1}));
  EXPECT_EQ(t.KoOrderNo(), 3);
  // The last-move mark follows move 3 to (1, 2) and leaves black's earlier stone at (2, 1).
  EXPECT_EQ(t.MarkingNo(), 3);
  EXPECT_TRUE(t.Stone(1, 2)->StoneMark());
  EXPECT_FALSE(t.Stone(2, 1)->StoneMark());
}

// Black at (1, 1) takes two single white stones, to its right and below it, so the neighbours are
// probed in a fixed order and the ko memory keeps the later one.
TEST(BoardCaptureTwoSingles, KoMemoryTakesTheLaterDirection) {
  ZBadukTable t;
  ASSERT_TRUE(PlaceBoard(t, ".OX..\nOX...\nX...."));
  t.PlayMove(1, 1, 0, true);
  EXPECT_EQ(t.KoPoint(), (TPoint{1, 2})) << "probe 4 (below) comes after probe 2 (right)";
  EXPECT_EQ(t.KoOrderNo(), 1);
  // Removal records in probe order: right, then below.
  ASSERT_EQ(t.MoveList().size(), 3u);
  EXPECT_EQ((TPoint{t.MoveList()[1].X, t.MoveList()[1].Y}), (TPoint{2, 1}));
  EXPECT_EQ((TPoint{t.MoveList()[2].X, t.MoveList()[2].Y}), (TPoint{1, 2}));
}

// White at (2, 2) is boxed in by black at (2, 1), (1, 2) and (2, 3); black 1 at (3, 2) takes it
// and is left with (2, 2) as its only liberty, a ko shape.
class BoardKo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PlaceBoard(t, ".XO.\nXO.O\n.XO."));
    RecordEvents(t, log);
    t.PlayMove(3, 2, 0, true);  // black takes (2, 2)
    // Cleared so each test sees only the events of its own moves.
    log.clear();
  }
  ZBadukTable t;
  std::vector<std::string> log;
};

// White retaking at (2, 2) at once would take black 1 back; the move is tried, undone and reported
// as error 2, and everything ends as it was.
TEST_F(BoardKo, ImmediateRetakeIsRefused) {
  EXPECT_EQ(t.KoPoint(), (TPoint{2, 2}));
  EXPECT_EQ(t.KoOrderNo(), 1);
  const std::string before = PrintBoard(t);
  EXPECT_EQ(t.PlayMove(2, 2, 0, true), nullptr);
  // The undo shows as the black stone and the tried point going to the view, then "error 2".
  EXPECT_EQ(log, (std::vector<std::string>{"del 3,2 black", "del 2,2 none", "no", "num", "error 2"}));
  EXPECT_EQ(PrintBoard(t), before);
  EXPECT_EQ(t.Stone(3, 2)->StoneOrderNo(), 1) << "the taken stone comes back with its number";
  EXPECT_EQ(t.OrderNum(), 1);
  EXPECT_EQ(t.OrderNo(), 1);
  EXPECT_EQ(t.DeadBlack(), 0);
  EXPECT_EQ(t.DeadWhite(), 1);
  EXPECT_EQ(t.CurrStoneType(), stBlack) << "white is still due";
  EXPECT_EQ(t.MoveList().size(), 2u);
  EXPECT_EQ(t.LastError(), erKo);
  EXPECT_EQ(t.MarkingNo(), 1);
  EXPECT_TRUE(t.Stone(3, 2)->StoneMark());
}

// Ko memory holds move 1; two moves elsewhere (white 2, black 3) mean the retake as white 4 no
// longer follows at once, so it stands and takes black 1.
TEST_F(BoardKo, LaterRetakeIsAllowed) {
  t.PlayMove(2, 2, 0, true);  // refused
  t.SetError(erNone);         // as a click does
  test::Play(t, {{10, 10}, {11, 11}});
  log.clear();
  ZMoveRecord* r = t.PlayMove(2, 2, 0, true);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->MoveNo, 4);
  EXPECT_EQ(r->StoneType, stWhite);
  EXPECT_EQ(t.Stone(3, 2)->StoneType(), stNone);
  EXPECT_EQ(t.DeadBlack(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"dead 2,2 white 1", "put 2,2 white", "num", "no"}));
  EXPECT_EQ(t.KoPoint(), (TPoint{3, 2}));
  EXPECT_EQ(t.KoOrderNo(), 4);
}

// The ko error is left set here: the next move (white 2 at (10, 10)) still plays and counts, yet
// sends no events.
TEST_F(BoardKo, RefusalKeepsLaterMovesQuietUntilCleared) {
  t.PlayMove(2, 2, 0, true);
  log.clear();
  ZMoveRecord* r = t.PlayMove(10, 10, 0, true);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(t.OrderNum(), 2);
  EXPECT_EQ(t.Stone(10, 10)->StoneType(), stWhite);
  EXPECT_TRUE(log.empty());
}

// Each refusal leaves the sound count as it was; after the error is cleared one standing move adds
// exactly one play.
TEST(BoardRefusal, OnlyAMoveThatStandsPlaysTheStoneSound) {
  struct Case {
    const char* name;
    const char* setup;
    stType first;
    TPoint refused;
  };
  const Case cases[] = {
      {"ko", ".XO.\nXO.O\n.XO.", stBlack, {2, 2}},
      {"suicide", "..X..\n.X.X.\n..X..", stWhite, {3, 2}},
  };
  for (const Case& c : cases) {
    ZBadukTable t;
    ASSERT_TRUE(PlaceBoard(t, c.setup));
    t.SetStartStoneType(c.first);
    CountingSound sound;
    t.SetSound(&sound);
    // The ko needs Black's capture first, which sounds.
    if (c.first == stBlack) t.PlayMove(3, 2, 0, true);
    const int before = sound.plays;
    EXPECT_EQ(t.PlayMove(c.refused.X, c.refused.Y, 0, true), nullptr) << c.name;
    EXPECT_EQ(sound.plays, before) << c.name;
    // Cleared as a click does, so the next move is not kept quiet as in
    // RefusalKeepsLaterMovesQuietUntilCleared.
    t.SetError(erNone);
    ASSERT_NE(t.PlayMove(10, 10, 0, true), nullptr) << c.name;
    EXPECT_EQ(sound.plays, before + 1) << c.name;
  }
}

// White into black's one-point eye at (3, 2) takes nothing and has no liberty: refused as error 1,
// with no record and no move number used.
TEST(BoardSuicide, SingleStoneIsTakenBack) {
  ZBadukTable t;
  ASSERT_TRUE(PlaceBoard(t, "..X..\n.X.X.\n..X.."));
  t.SetStartStoneType(stWhite);
  std::vector<std::string> log;
  RecordEvents(t, log);
  EXPECT_EQ(t.PlayMove(3, 2, 0, true), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"del 3,2 none", "no", "num", "error 1"}));
  EXPECT_EQ(t.Stone(3, 2)->StoneType(), stNone);
  EXPECT_EQ(t.OrderNum(), 0);
  EXPECT_TRUE(t.MoveList().empty());
  // White is still due: the next move after the clear error is white's first.
  t.SetError(erNone);
  ZMoveRecord* r = t.PlayMove(10, 10, 0, true);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->StoneType, stWhite);
  EXPECT_EQ(r->MoveNo, 1);
}

// White at (2, 1) would join (1, 1) into a group whose every neighbour is black, so joining a
// friendly stone does not save it.
TEST(BoardSuicide, GroupWithoutLibertyIsTakenBack) {
  ZBadukTable t;
  ASSERT_TRUE(PlaceBoard(t, "O.X..\nXXX..\n....."));
  t.SetStartStoneType(stWhite);
  std::vector<std::string> log;
  RecordEvents(t, log);
  // Two moves first so that white is due again, as move 3; the refusal keeps OrderNum at 2.
  test::Play(t, {{10, 10}});  // white 1
  t.PlayMove(11, 11, 0, true);  // black 2
  log.clear();
  EXPECT_EQ(t.PlayMove(2, 1, 0, true), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"del 2,1 none", "no", "num", "error 1"}));
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stWhite);
  EXPECT_EQ(t.OrderNum(), 2);
  EXPECT_EQ(t.CurrStoneType(), stBlack);
}

// White (1, 1) has black on its right and only a label or mark at (1, 2); for each of the three
// kinds that point still counts as a liberty, so black's move elsewhere takes nothing.
TEST(BoardLiberty, LabelsAndMarksCountAsLiberties) {
  for (stType mark : {stChar, stInfo, stHousing}) {
    ZBadukTable t;
    ASSERT_TRUE(PlaceBoard(t, "OX...\nX....\n....."));
    t.Stone(1, 2)->SetStoneType(mark);
    t.PlayMove(5, 5, 0, true);
    EXPECT_EQ(t.Stone(1, 1)->StoneType(), stWhite) << int(mark);
    // And directly: kind 3 follows white.
    EXPECT_FALSE(t.IsEnclosed(1, 1, 3));
    t.Stone(1, 2)->SetStoneType(stBlack);
    EXPECT_TRUE(t.IsEnclosed(1, 1, 3));
    EXPECT_EQ(t.Stone(1, 1)->Flag(), flTemp);
    // After (1, 2) turns black, kind 3 finds white (1, 1) enclosed and leaves flTemp on it.
    EXPECT_FALSE(t.IsEnclosed(1, 1, 2)) << "kind 2 follows black only";
    EXPECT_FALSE(t.IsEnclosed(1, 1, 7)) << "unknown kinds follow nothing";
  }
}

// Any point off the 19 x 19 grid is a pass, even with just one coordinate off, e.g. (0, 5) or (19,
// 20); the record is normalised to (0, 0) with type stPass.
TEST(BoardPass, OutsideTheGridIsAPass) {
  for (TPoint p : {TPoint{0, 0}, TPoint{20, 20}, TPoint{0, 5}, TPoint{-1, -1}, TPoint{5, 25}, TPoint{19, 20}}) {
    ZBadukTable t;
    std::vector<std::string> log;
    RecordEvents(t, log);
    t.PlayMove(4, 4, 0, true);
    log.clear();
    ZMoveRecord* r = t.PlayMove(p.X, p.Y, 0, true);
    ASSERT_NE(r, nullptr) << p.X << "," << p.Y;
    EXPECT_EQ(r->Kind, 0);
    EXPECT_EQ(r->StoneType, stPass);
    EXPECT_EQ(r->X, 0);
    EXPECT_EQ(r->Y, 0);
    EXPECT_EQ(r->MoveNo, 2);
    EXPECT_EQ(t.CurrStoneType(), stWhite);
    EXPECT_EQ(t.MarkingNo(), 2);
    // MarkingNo moves to the pass's number 2 while no point keeps the mark.
    EXPECT_FALSE(t.Stone(4, 4)->StoneMark()) << "no point carries the mark after a pass";
    EXPECT_EQ(log, (std::vector<std::string>{"no"}));
    ZMoveRecord* next = t.PlayMove(5, 5, 0, true);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->StoneType, stBlack) << "the colour due changes after a pass";
  }
}

// With the rules an occupied point is refused silently; without them the move is also refused, yet
// it uses up a move number and adds a note.
TEST(BoardWithoutRules, OccupiedPointsUseANumberAndNoteTheReplace) {
  ZBadukTable t;
  std::vector<std::string> log;
  test::Play(t, {{4, 4}, {5, 5}});
  RecordEvents(t, log);
  EXPECT_EQ(t.PlayMove(5, 5, 0, true), nullptr);
  EXPECT_TRUE(log.empty()) << "with the rules an occupied point changes nothing";
  EXPECT_EQ(t.OrderNum(), 2);

  // Moves 3 and 4 land on white 2 and black 1; each note pairs the new move number with the number
  // of the stone already on the point, 3 with 2 and 4 with 1.
  EXPECT_EQ(t.PlayMove(5, 5, 0, false), nullptr);
  EXPECT_EQ(t.PlayMove(4, 4, 0, false), nullptr);
  EXPECT_EQ(t.ReplaceList(), "\xA1\xDC" "3-\xA1\xDB" "2, \xA1\xDB" "4-\xA1\xDC" "1, ");
  EXPECT_EQ(t.OrderNum(), 4);
  EXPECT_EQ(t.OrderNo(), 4);
  EXPECT_EQ(t.MarkingNo(), 2) << "the mark stays where it was";
  EXPECT_EQ(t.MoveList().size(), 2u);
  EXPECT_EQ(log, (std::vector<std::string>{"no", "no"}));
  // The used numbers count: the next real move is 5, and black because 5 is odd in this game.
  ZMoveRecord* r = t.PlayMove(6, 6, 0, false);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->MoveNo, 5);
  EXPECT_EQ(r->StoneType, stBlack);

  // A setup stone has no put record: the number goes, no note is written.
  t.SetPoint(9, 9, stWhite, shNone, "", true);
  const std::string notes = t.ReplaceList();
  t.PlayMove(9, 9, 0, false);
  EXPECT_EQ(t.ReplaceList(), notes);
  EXPECT_EQ(t.OrderNum(), 6);
}

// A label point, like a stone, takes a number without rules (move 2) but keeps its label and
// writes no note.
TEST(BoardWithoutRules, LabelPointsUseANumberOnly) {
  ZBadukTable t;
  t.SetPoint(3, 3, stChar, shNone, "A", true);
  t.PlayMove(4, 4, 0, false);
  EXPECT_EQ(t.PlayMove(3, 3, 0, false), nullptr);
  EXPECT_EQ(t.OrderNum(), 2);
  EXPECT_EQ(t.MarkingNo(), 1);
  EXPECT_EQ(t.Stone(3, 3)->StoneChar(), "A");
  EXPECT_TRUE(t.ReplaceList().empty());
  // Without the rules nothing is captured either.
  ZBadukTable u;
  // Black 1 (2, 1), white 2 (1, 1), then black 3 at (1, 2) without the rules, which would capture
  // the corner by the rules.
  test::Play(u, {{2, 1}, {1, 1}});
  u.PlayMove(1, 2, 0, false);
  EXPECT_EQ(u.Stone(1, 1)->StoneType(), stWhite);
}

// On a 9 board, (15, 3) is still inside the 19 grid, so it is no pass: a black move is recorded
// with its coordinates and the put event, but no stone shows and nothing is taken.
TEST(BoardSmallBoard, MovesBeyondTheBoardAreRecordedWithoutStone) {
  ZBadukTable t;
  t.SetBoardSize(9);
  std::vector<std::string> log;
  RecordEvents(t, log);
  ZMoveRecord* r = t.PlayMove(15, 3, 0, true);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->X, 15);
  EXPECT_EQ(r->Y, 3);
  EXPECT_EQ(r->StoneType, stBlack);
  EXPECT_EQ(t.Stone(15, 3)->StoneType(), stNone);
  EXPECT_EQ(t.CaptureAround(15, 3), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"put 15,3 black", "num", "no"}));
}

// The first move takes its number from SetStartOrderNo and its colour from SetStartStoneType; the
// second move takes the other colour.
TEST(BoardStart, FirstMoveTakesStartNumberAndColour) {
  struct Case {
    int start;
    stType colour;
  };
  for (const Case& c : {Case{1, stBlack}, Case{5, stWhite}, Case{100, stBlack}}) {
    ZBadukTable t;
    t.SetStartOrderNo(c.start);
    t.SetStartStoneType(c.colour);
    ZMoveRecord* r = t.PlayMove(4, 4, 0, true);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->MoveNo, c.start);
    EXPECT_EQ(r->StoneNo, c.start);
    EXPECT_EQ(r->StoneType, c.colour);
    EXPECT_EQ(t.Stone(4, 4)->StoneOrderNo(), c.start);
    EXPECT_EQ(t.OrderNo(), c.start);
    EXPECT_EQ(t.OrderNum(), c.start);
    EXPECT_EQ(t.PlayMove(5, 5, 0, true)->StoneType, c.colour == stBlack ? stWhite : stBlack);
  }
}

}  // namespace
}  // namespace pel

namespace pel {
namespace {

// Trace: black 1 and white 2 sound (2); black 3 passes (2); white 4 and black 5 sound while white
// 2 is taken silently (4); cutting back to move 4 removes black 5 and puts white 2 back with a
// sound (5); with sound off neither a move nor stepping back plays.
TEST(BoardSound, EveryPlacedStoneIsHeard) {
  ZBadukTable t;
  test::CountingSound sound;
  t.SetSound(&sound);
  test::Play(t, {{2, 1}, {1, 1}});
  EXPECT_EQ(sound.plays, 2);
  t.PlayMove(0, 0, 0, true);  // black 3 passes
  EXPECT_EQ(sound.plays, 2) << "a pass puts no stone";
  test::Play(t, {{9, 9}, {1, 2}});  // black 5 takes white 2
  EXPECT_EQ(sound.plays, 4) << "taking stones off is silent";
  t.SetOrderNum(4);
  EXPECT_EQ(sound.plays, 5) << "cutting gives the taken stone back with its sound";
  t.SetSoundEnabled(false);
  t.PlayMove(10, 10, 0, true);
  t.SetOrderNo(3);
  EXPECT_EQ(sound.plays, 5);
}

}  // namespace
}  // namespace pel
