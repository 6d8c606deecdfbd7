// The game in words: the move on show and the stones listed, by the ruler's names.
#include <gtest/gtest.h>

#include "board/MoveSpeech.h"
#include "board_helpers.h"
#include "text/Cp949.h"

namespace pel {
namespace {

// Black's third move takes the white stone in the corner; White passes;
// Black's eleventh move takes two white stones at once on the top edge.
class MoveSpeechGame : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Play(t, {{2, 1}, {1, 1}, {1, 2}, {0, 0}, {10, 1}, {11, 1}, {11, 2}, {12, 1}, {12, 2}, {16, 16},
                   {13, 1}});
  }
  std::string Said() { return Cp949ToUtf8(MoveAnnouncement(t)); }
  ZBadukTable t;
};

TEST_F(MoveSpeechGame, EveryMoveAsItIsShown) {
  const char* expected[] = {
      "첫 수 전", "흑 1 B1", "백 2 A1", "흑 3 A2, 1점 따냄", "백 4 통과", "흑 5 J1", "백 6 K1",
      "흑 7 K2", "백 8 L1", "흑 9 L2", "백 10 P16", "흑 11 M1, 2점 따냄",
  };
  ASSERT_EQ(t.OrderNum(), 11);
  // Backwards from the end, then forwards again: a capture is told whichever
  // way the board came to the move.
  for (int32_t n = 11; n >= 0; --n) {
    t.SetOrderNo(n);
    EXPECT_EQ(Said(), expected[n]) << "back to " << n;
  }
  for (int32_t n = 1; n <= 11; ++n) {
    t.SetOrderNo(n);
    EXPECT_EQ(Said(), expected[n]) << "forward to " << n;
  }
}

TEST_F(MoveSpeechGame, CutGameTellsTheMoveThatIsLeft) {
  t.SetOrderNum(3);
  EXPECT_EQ(Said(), "흑 3 A2, 1점 따냄");
  t.SetOrderNum(2);
  EXPECT_EQ(Said(), "백 2 A1");
}

TEST(MoveSpeech, StartNumberColourAndBoardSize) {
  ZBadukTable t;
  t.SetBoardSize(9);
  t.SetStartStoneType(stWhite);
  t.SetStartOrderNo(50);
  test::Play(t, {{5, 5}, {0, 0}, {0, 0}});
  const char* expected[] = {"백 50 E5", "흑 51 통과", "백 52 통과"};
  for (int32_t i = 0; i < 3; ++i) {
    t.SetOrderNo(50 + i);
    EXPECT_EQ(Cp949ToUtf8(MoveAnnouncement(t)), expected[i]);
  }
  t.SetOrderNo(49);
  EXPECT_EQ(Cp949ToUtf8(MoveAnnouncement(t)), "첫 수 전");
}

TEST(MoveSpeech, EmptyGame) {
  ZBadukTable t;
  EXPECT_EQ(Cp949ToUtf8(MoveAnnouncement(t)), "첫 수 전");
  EXPECT_EQ(Cp949ToUtf8(PositionText(t)), "빈 바둑판");
}

TEST(MoveSpeech, PositionListsTheStonesOnTheBoardInReadingOrder) {
  ZBadukTable t;
  // The white corner stone is taken; a setup stone and a label count as
  // what they are: only stones are listed.
  test::Play(t, {{2, 1}, {1, 1}, {1, 2}, {16, 16}});
  t.SetPoint(4, 4, stBlack, shNone, "", true);
  t.SetPoint(10, 10, stChar, shNone, "A", true);
  EXPECT_EQ(Cp949ToUtf8(PositionText(t)), "흑 3점: B1, A2, D4. 백 1점: P16.");
  t.SetOrderNo(2);
  EXPECT_EQ(Cp949ToUtf8(PositionText(t)), "흑 2점: B1, D4. 백 1점: A1.");
}

}  // namespace
}  // namespace pel
