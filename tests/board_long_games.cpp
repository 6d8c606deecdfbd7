// Games past the reach of the records' 16-bit numbers, and move numbers and
// times at the ends of their range.

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "board_helpers.h"

namespace pel {
namespace {

using test::Picture;

struct TShown {
  std::string picture;
  int32_t deadBlack, deadWhite;
  stType colour;
  TPoint point;  // where the move shown was played; 0, 0 for a pass
};

// A game of 9 x 9 random play with captures and passes that runs past move
// 32,767, where the records' MoveNo and StoneNo wrap to negative numbers.
class BoardPastTheWrap : public ::testing::Test {
 protected:
  static constexpr int kMoves = 33500;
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
        (*shown_)[n] = {Picture(fresh, 9), fresh.DeadBlack(), fresh.DeadWhite(), fresh.CurrStoneType(),
                        n > 0 ? (*moves_)[size_t(n - 1)] : TPoint{0, 0}};
    }
  }
  static void TearDownTestSuite() {
    delete game_;
    delete moves_;
    delete shown_;
  }
  static bool IsCheckpoint(int n) {
    for (int c : {0, 1, 2, 20000, 32766, 32767, 32768, 32769, 33000, 33001, kMoves - 1, kMoves})
      if (n == c) return true;
    return false;
  }
  static void ExpectShows(ZBadukTable& t, int n) {
    const TShown& s = shown_->at(n);
    ASSERT_EQ(t.OrderNo(), n);
    ASSERT_EQ(Picture(t, 9), s.picture) << "at move " << n;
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

ZBadukTable* BoardPastTheWrap::game_ = nullptr;
std::vector<TPoint>* BoardPastTheWrap::moves_ = nullptr;
std::map<int, TShown>* BoardPastTheWrap::shown_ = nullptr;

TEST_F(BoardPastTheWrap, TheGameWrapsTheRecordNumbers) {
  ZBadukTable& t = *game_;
  ASSERT_EQ(t.OrderNum(), kMoves);
  ASSERT_GT(t.DeadBlack() + t.DeadWhite(), 1000) << "the game must capture a lot";
  EXPECT_LT(t.MoveList().back().MoveNo, 0) << "the 16-bit field has wrapped";
  ExpectShows(t, kMoves);
}

TEST_F(BoardPastTheWrap, JumpsAndStepsShowTheRightPosition) {
  ZBadukTable& t = *game_;
  for (int n : {32767, 32768, 0, kMoves, 1, 32769, 20000, 33001, 33000, 2, 32766, kMoves - 1, kMoves}) {
    t.SetOrderNo(n);
    ExpectShows(t, n);
  }
}

TEST_F(BoardPastTheWrap, CuttingAndPlayingOnKeepCounting) {
  ZBadukTable t;
  t.SetSoundEnabled(false);
  t.SetBoardSize(9);
  t.SetDataString(game_->GetDataString());
  ASSERT_EQ(t.OrderNum(), kMoves);
  t.SetOrderNum(33000);
  EXPECT_EQ(t.OrderNum(), 33000);
  ExpectShows(t, 33000);
  const TPoint next = (*moves_)[33000];
  ZMoveRecord* r = t.PlayMove(next.X, next.Y, 0, true);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(t.OrderNum(), 33001);
  EXPECT_EQ(r->MoveNo, static_cast<int16_t>(33001));
  ExpectShows(t, 33001);
  t.SetOrderNo(32768);
  ExpectShows(t, 32768);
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

// Numbers at the ends of their range go on without overflowing (the sanitizer
// build stops at any signed overflow).
TEST(BoardExtremeNumbers, MoveNumbersStopAtTheTopAndStartAtTheBottom) {
  // Three moves, black, white, black at (4, 4), (5, 5), (6, 6).
  struct Case {
    const char* data;
    int32_t first, last;
    int moves;  // moves that got a number
  } cases[] = {
      // Start numbers are held one step inside the range, and no number is
      // left for a move after the last one: it is refused.
      {"P=B,2147483647;O1=B,4,4;O2=W,5,5;O3=B,6,6;", INT32_MAX - 1, INT32_MAX - 1, 1},
      {"P=B,2147483645;O1=B,4,4;O2=W,5,5;O3=B,6,6;", INT32_MAX - 2, INT32_MAX - 1, 2},
      {"P=B,-2147483648;O1=B,4,4;O2=W,5,5;O3=B,6,6;", INT32_MIN + 2, INT32_MIN + 4, 3},
      // A game numbered through 0 counts on past it.
      {"P=B,-1;O1=B,4,4;O2=W,5,5;O3=B,6,6;", -1, 1, 3},
      {"P=B,0;O1=B,4,4;O2=W,5,5;O3=B,6,6;", 0, 2, 3},
  };
  const TPoint points[] = {{4, 4}, {5, 5}, {6, 6}};
  for (const Case& c : cases) {
    ZBadukTable t;
    t.SetDataString(c.data);
    EXPECT_EQ(t.StartOrderNo(), c.first) << c.data;
    EXPECT_EQ(t.OrderNum(), c.last) << c.data;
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
    // The last-move mark is for move numbers above 0 only.
    EXPECT_EQ(t.Stone(last.X, last.Y)->StoneMark(), c.last > 0) << c.data;
    t.MouseLeftDown(150, 150, 0);
    t.SetOrderNo(t.OrderNo() + 1);
    EXPECT_EQ(t.OrderNo(), c.last) << c.data;
  }
  ZBadukTable t;
  t.SetStartOrderNo(INT32_MIN);
  EXPECT_EQ(t.StartOrderNo(), ZBadukTable::kFirstStartOrderNo);
  t.SetStartOrderNo(INT32_MAX);
  EXPECT_EQ(t.StartOrderNo(), ZBadukTable::kLastOrderNo);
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
