// Games up to the last move number the records hold, and start numbers,
// move numbers and times at the ends of their range.

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "board_helpers.h"

namespace pel {
namespace {


struct TShown {
  std::string picture;
  int32_t deadBlack, deadWhite;
  stType colour;
  TPoint point;  // where the move shown was played; 0, 0 for a pass
};

// A game of 9 x 9 random play with captures and passes that runs to the last
// move number the records and the Data string can hold, and on against it.
class BoardAtTheLastNumber : public ::testing::Test {
 protected:
  static constexpr int kMoves = ZBadukTable::kLastOrderNo;
  static void SetUpTestSuite() {
    game_ = new ZBadukTable;
    game_->SetSoundEnabled(false);
    game_->SetBoardSize(9);
    moves_ = new std::vector<TPoint>(test::PlayLongGame(*game_, kMoves));
    // What each checkpoint shows, from a board that only ever plays forward.
    shown_ = new std::map<int, TShown>;
    ZBadukTable fresh;
    fresh.SetSoundEnabled(false);
    fresh.SetBoardSize(9);
    for (int n = 0; n <= kMoves; ++n) {
      if (n > 0) {
        const TPoint m = (*moves_)[size_t(n - 1)];
        fresh.PlayMove(m.X, m.Y, 0, true);
        fresh.SetError(erNone);
      }
      if (IsCheckpoint(n))
        (*shown_)[n] = {PrintBoard(fresh, 9), fresh.DeadBlack(), fresh.DeadWhite(), fresh.CurrStoneType(),
                        n > 0 ? (*moves_)[size_t(n - 1)] : TPoint{0, 0}};
    }
  }
  static void TearDownTestSuite() {
    delete game_;
    delete moves_;
    delete shown_;
  }
  static bool IsCheckpoint(int n) {
    for (int c : {0, 1, 2, 20000, 32000, 32001, kMoves - 1, kMoves})
      if (n == c) return true;
    return false;
  }
  static void ExpectShows(ZBadukTable& t, int n) {
    const TShown& s = shown_->at(n);
    ASSERT_EQ(t.OrderNo(), n);
    ASSERT_EQ(PrintBoard(t, 9), s.picture) << "at move " << n;
    EXPECT_EQ(t.DeadBlack(), s.deadBlack) << n;
    EXPECT_EQ(t.DeadWhite(), s.deadWhite) << n;
    EXPECT_EQ(t.CurrStoneType(), s.colour) << n;
    // The last-move mark stands on move n's stone, and on no other.
    int marks = 0;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) marks += t.Stone(x, y)->StoneMark();
    if (n > 0 && s.point.X > 0) {
      EXPECT_EQ(t.FindMoveStone(n), t.Stone(s.point.X, s.point.Y)) << n;
      EXPECT_TRUE(t.Stone(s.point.X, s.point.Y)->StoneMark()) << n;
      EXPECT_EQ(marks, 1) << n;
    } else {
      EXPECT_EQ(t.FindMoveStone(n), nullptr) << n;
      EXPECT_EQ(marks, 0) << n;
    }
  }
  static ZBadukTable* game_;
  static std::vector<TPoint>* moves_;
  static std::map<int, TShown>* shown_;
};

ZBadukTable* BoardAtTheLastNumber::game_ = nullptr;
std::vector<TPoint>* BoardAtTheLastNumber::moves_ = nullptr;
std::map<int, TShown>* BoardAtTheLastNumber::shown_ = nullptr;

TEST_F(BoardAtTheLastNumber, NoMoveIsNumberedPastIt) {
  ZBadukTable& t = *game_;
  ASSERT_EQ(t.OrderNum(), kMoves);
  ASSERT_GT(t.DeadBlack() + t.DeadWhite(), 1000) << "the game must capture a lot";
  EXPECT_EQ(t.MoveList().back().MoveNo, kMoves);
  EXPECT_FALSE(t.NumberLeft());
  // A stone, a pass and a move onto a stone are refused alike, and change nothing.
  const size_t records = t.MoveList().size();
  const std::string before = PrintBoard(t, 9);
  TPoint empty{0, 0};
  for (int x = 1; x <= 9 && !empty.X; ++x)
    for (int y = 1; y <= 9 && !empty.X; ++y)
      if (t.Stone(x, y)->StoneType() == stNone) empty = {x, y};
  ASSERT_GT(empty.X, 0);
  EXPECT_EQ(t.PlayMove(empty.X, empty.Y, 0, true), nullptr);
  EXPECT_EQ(t.PlayMove(0, 0, 0, true), nullptr);
  const TPoint last = moves_->back();
  if (last.X > 0) EXPECT_EQ(t.PlayMove(last.X, last.Y, 0, false), nullptr);
  EXPECT_EQ(t.OrderNum(), kMoves);
  EXPECT_EQ(t.MoveList().size(), records);
  EXPECT_EQ(PrintBoard(t, 9), before);
  ExpectShows(t, kMoves);
}

TEST_F(BoardAtTheLastNumber, JumpsAndStepsShowTheRightPosition) {
  ZBadukTable& t = *game_;
  for (int n : {32767, 0, 32000, 1, 32001, 20000, 2, 32766, 32767}) {
    t.SetOrderNo(n);
    ExpectShows(t, n);
  }
}

TEST_F(BoardAtTheLastNumber, TheDataStringHoldsItAndCuttingMakesRoom) {
  ZBadukTable t;
  t.SetSoundEnabled(false);
  t.SetBoardSize(9);
  const std::string data = game_->GetDataString();
  EXPECT_EQ(data.find("O-"), std::string::npos) << "no number is written wrapped";
  EXPECT_EQ(data.find("D-"), std::string::npos);
  TDataReport report;
  t.SetDataString(data, &report);
  EXPECT_FALSE(report.Any());
  ASSERT_EQ(t.OrderNum(), kMoves);
  EXPECT_EQ(t.GetDataString(), data);
  t.SetOrderNum(32000);
  EXPECT_EQ(t.OrderNum(), 32000);
  ExpectShows(t, 32000);
  const TPoint next = (*moves_)[32000];
  if (next.X > 0) {
    ZMoveRecord* r = t.PlayMove(next.X, next.Y, 0, true);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->MoveNo, 32001);
  } else {
    ASSERT_NE(t.PlayMove(0, 0, 0, true), nullptr);
  }
  EXPECT_EQ(t.OrderNum(), 32001);
  ExpectShows(t, 32001);
  t.SetOrderNo(2);
  ExpectShows(t, 2);
}

TEST(BoardLastPutRecord, FollowsCutsAndClears) {
  // Black 1 (2, 1), white 2 (1, 1), black 3 (1, 2) takes it, a pass, and
  // white 5 back on (1, 1): the point has had two put records.
  ZBadukTable t;
  test::Play(t, {{2, 1}, {1, 1}, {1, 2}, {0, 0}, {1, 1}});
  ASSERT_EQ(t.Stone(1, 1)->StoneOrderNo(), 5);
  EXPECT_EQ(t.FindLastPutRecord(1, 1)->MoveNo, 5);
  EXPECT_EQ(t.FindLastPutRecord(0, 0)->MoveNo, 4) << "passes are put records at 0, 0";
  t.SetOrderNum(4);
  EXPECT_EQ(t.FindLastPutRecord(1, 1)->MoveNo, 2) << "the earlier record once the later one is cut";
  t.SetOrderNum(3);
  EXPECT_EQ(t.FindLastPutRecord(0, 0), nullptr);
  t.ClearGame(false);
  EXPECT_EQ(t.FindLastPutRecord(1, 1), nullptr);
  EXPECT_EQ(t.FindLastPutRecord(2, 1), nullptr);
}

TEST(BoardLastPutRecord, ReplaceNotesBehindManyRemovalEntries) {
  // Removal entries between the move and the moves onto its point do not hide it.
  std::string data = "P=B,1;O1=B,4,4;";
  for (int i = 0; i < 500; ++i) data += "D1=W,5,5;";
  data += "O2=W,4,4;O3=B,4,4;";
  ZBadukTable t;
  t.SetDataString(data);
  EXPECT_EQ(t.ReplaceList(), MoveGlyph(stWhite) + "2-" + MoveGlyph(stBlack) + "1, " + MoveGlyph(stBlack) + "3-" +
                                 MoveGlyph(stBlack) + "1, ");
}

// Start numbers and move numbers live in one range, 1 to 32,767; the board
// refuses what lies outside it instead of wrapping or clamping it.
TEST(BoardExtremeNumbers, StartNumbersOutsideTheRangeAreRefused) {
  struct Case {
    int32_t start;
    bool taken;
  } const cases[] = {
      {1, true},          {32767, true},   {32766, true}, {0, false},        {-1, false},
      {32768, false},     {40000, false},  {INT32_MIN, false}, {INT32_MAX, false}, {2147483646, false},
  };
  for (const Case& c : cases) {
    ZBadukTable t;
    t.SetStartOrderNo(7);
    EXPECT_EQ(t.SetStartOrderNo(c.start), c.taken) << c.start;
    EXPECT_EQ(t.StartOrderNo(), c.taken ? c.start : 7) << c.start;
  }
  // While the game holds a move the start stays: the moves were counted from it.
  ZBadukTable t;
  t.SetStartOrderNo(5);
  t.PlayMove(4, 4, 0, true);
  EXPECT_FALSE(t.SetStartOrderNo(9));
  EXPECT_EQ(t.StartOrderNo(), 5);
  // Once the move is cut it may change again, and the next move takes it.
  t.SetOrderNum(4);
  EXPECT_FALSE(t.HasMoves());
  EXPECT_TRUE(t.SetStartOrderNo(9));
  ASSERT_NE(t.PlayMove(5, 5, 0, true), nullptr);
  EXPECT_EQ(t.OrderNum(), 9);
  EXPECT_EQ(t.Stone(5, 5)->StoneOrderNo(), 9);
}

TEST(BoardExtremeNumbers, MovesStopAtTheLastNumber) {
  // Three moves, black, white, black at (4, 4), (5, 5), (6, 6).
  struct Case {
    const char* data;
    int32_t first, last;
    int moves;  // moves that got a number
    int64_t pastLast, startsRefused;
  } const cases[] = {
      {"P=B,32767;O1=B,4,4;O2=W,5,5;O3=B,6,6;", 32767, 32767, 1, 2, 0},
      {"P=B,32765;O1=B,4,4;O2=W,5,5;O3=B,6,6;", 32765, 32767, 3, 0, 0},
      // A start outside the range is refused: the moves count from 1.
      {"P=B,32768;O1=B,4,4;O2=W,5,5;O3=B,6,6;", 1, 3, 3, 0, 1},
      {"P=B,-2147483648;O1=B,4,4;O2=W,5,5;O3=B,6,6;", 1, 3, 3, 0, 1},
      {"P=B,0;O1=B,4,4;O2=W,5,5;O3=B,6,6;", 1, 3, 3, 0, 1},
      // A start behind the first move would renumber nothing: refused too.
      {"P=B,1;O1=B,4,4;P=B,-2000000000;O2=W,5,5;O3=B,6,6;", 1, 3, 3, 0, 1},
      {"P=B,1;O1=B,4,4;P=W,30000;O2=W,5,5;O3=B,6,6;", 1, 3, 3, 0, 1},
  };
  const TPoint points[] = {{4, 4}, {5, 5}, {6, 6}};
  for (const Case& c : cases) {
    ZBadukTable t;
    TDataReport report;
    t.SetDataString(c.data, &report);
    EXPECT_EQ(t.StartOrderNo(), c.first) << c.data;
    EXPECT_EQ(t.StartStoneType(), stBlack) << c.data;
    EXPECT_EQ(t.OrderNum(), c.last) << c.data;
    EXPECT_EQ(report.MovesPastLast, c.pastLast) << c.data;
    EXPECT_EQ(report.StartsRefused, c.startsRefused) << c.data;
    EXPECT_EQ(t.MoveList().size(), size_t(c.moves)) << c.data;
    const TPoint last = points[c.moves - 1];
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(t.Stone(points[i].X, points[i].Y)->StoneType(), i >= c.moves ? stNone : i % 2 ? stWhite : stBlack)
          << c.data << " " << i;
    t.SetOrderNo(c.first);
    EXPECT_EQ(t.Stone(4, 4)->StoneType(), stBlack) << c.data;
    EXPECT_EQ(t.Stone(5, 5)->StoneType(), stNone) << c.data;
    // A host's steps past either end stay in range: before the first move,
    // and back from there (by pointer input too), and on from the last.
    t.SetOrderNo(t.StartOrderNo() - 1);
    EXPECT_EQ(t.OrderNo(), c.first - 1) << c.data;
    t.SetInputMode(modeView);
    t.MouseRightDown(150, 150, 0);
    EXPECT_EQ(t.OrderNo(), c.first - 1) << c.data;
    t.SetOrderNo(c.last);
    EXPECT_EQ(t.Stone(last.X, last.Y)->StoneType(), c.moves % 2 ? stBlack : stWhite) << c.data;
    EXPECT_TRUE(t.Stone(last.X, last.Y)->StoneMark()) << c.data;
    t.MouseLeftDown(150, 150, 0);
    t.SetOrderNo(t.OrderNo() + 1);
    EXPECT_EQ(t.OrderNo(), c.last) << c.data;
    // Whatever was refused, the string written reads back as the same game.
    const std::string written = t.GetDataString();
    ZBadukTable back;
    TDataReport again;
    back.SetDataString(written, &again);
    EXPECT_FALSE(again.Any()) << written;
    EXPECT_EQ(back.GetDataString(), written);
  }
}

// 40,000 passes: the moves past 32,767 are refused and counted, and nothing
// is written with a wrapped number.
TEST(BoardExtremeNumbers, ADataStringPastTheLastNumber) {
  std::string data;
  for (int i = 1; i <= 40000; ++i) data += "O" + std::to_string(i) + "=X,0,0;";
  ZBadukTable t;
  TDataReport report;
  t.SetDataString(data, &report);
  EXPECT_EQ(t.OrderNum(), 32767);
  EXPECT_EQ(report.MovesPastLast, 40000 - 32767);
  const std::string written = t.GetDataString();
  EXPECT_NE(written.find("O32767=X,0,0;"), std::string::npos);
  EXPECT_EQ(written.find("O-"), std::string::npos);
  EXPECT_EQ(written.find("O32768"), std::string::npos);
}

TEST(BoardExtremeNumbers, TimesStopAtTheEndsOfTheirRange) {
  struct Case {
    const char* data;
    int32_t black, white;
  } cases[] = {
      {"O1=B,4,4,2147483647;O2=W,5,5;O3=B,6,6,1;", INT32_MAX, 0},
      {"O1=B,4,4,-2147483648;O2=W,5,5,5;O3=B,6,6,-1;", INT32_MIN, 5},
      {"O1=B,4,4,2147483647;O2=W,5,5,-2147483648;O3=B,6,6,2147483647;O4=W,7,7,-1;", INT32_MAX, INT32_MIN},
  };
  for (const Case& c : cases) {
    ZBadukTable t;
    t.SetDataString(c.data);
    EXPECT_EQ(t.TimeBlack(), c.black) << c.data;
    EXPECT_EQ(t.TimeWhite(), c.white) << c.data;
  }
  // The clock charges the side to move and stops at the top as well.
  ZBadukTable t;
  t.SetDataString("O1=B,4,4;O2=W,5,5,2147483647;O3=B,6,6;");
  ASSERT_EQ(t.TimeWhite(), INT32_MAX);
  t.ClockTick();
  EXPECT_EQ(t.TimeWhite(), INT32_MAX);
}

}  // namespace
}  // namespace pel
