// The keys and the wheel that read through a game on the main form, and the
// controls that keep those keys to themselves.
#include <gtest/gtest.h>

#include "board/BadukTable.h"
#include "forms/BoardControl.h"
#include "forms/ReadingKeys.h"
#include "forms/TavolinMain.h"
#include "forms_helpers.h"
#include "line_moves.h"
#include "widgets/FormControls.h"

namespace pel::test {
namespace {

TEST(ReadingKeyMap, StepsOfChords) {
  struct Case {
    TShortCut chord;
    TReadingStep step;
  };
  const Case cases[] = {
      {kcLeft, rsBack},          {kcRight, rsForward},        {kcHome, rsFirst},       {kcEnd, rsLast},
      {kcPrior, rsBackTen},      {kcNext, rsForwardTen},      {'P', rsReadStones},     {kcUp, rsNone},
      {kcDown, rsNone},          {kcDelete, rsNone},          {'A', rsNone},           {'p', rsNone},
      {scCtrl | kcLeft, rsNone}, {scShift | kcRight, rsNone}, {scAlt | kcHome, rsNone}, {scShift | 'P', rsNone},
      {0, rsNone},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadingStepOf(c.chord), c.step) << std::hex << c.chord;
  // Every entry of the map is found by its own chord, and no chord twice.
  for (const TReadingKey& k : ReadingKeys()) EXPECT_EQ(ReadingStepOf(k.Chord), k.Step);
}

TEST(ReadingKeyMap, WheelNotchesKeepTheRest) {
  struct Turn {
    int32_t delta, notches, pending;
  };
  // Positive is away from the user; a turn the other way drops the rest.
  const Turn turns[] = {
      {120, 1, 0},  {240, 2, 0},  {-120, -1, 0}, {40, 0, 40},  {40, 0, 80},  {40, 1, 0},
      {100, 0, 100}, {-30, 0, -30}, {-100, -1, -10}, {130, 1, 10}, {0, 0, 10},
  };
  int32_t pending = 0;
  for (const Turn& t : turns) {
    EXPECT_EQ(WheelNotches(t.delta, pending), t.notches) << t.delta;
    EXPECT_EQ(pending, t.pending) << t.delta;
  }
}

class MainFormReading : public ::testing::Test {
 protected:
  TFakeHost host;
  TFrmTavolinMain form{&host};
  ZBadukTable& table = form.Table();

  void SetUp() override {
    table.SetDataString(fixtures::LineMoves(25));
    table.SetOrderNo(12);
  }
};

TEST_F(MainFormReading, OnTheControlItself) {
  struct Step {
    TShortCut chord;
    TReadingStep taken;
    int32_t orderNo;
  };
  // From move 12 of 25; ten moves stop at the ends as one move does.
  const Step steps[] = {
      {kcNext, rsForwardTen, 22}, {kcNext, rsForwardTen, 25}, {kcRight, rsForward, 25}, {kcPrior, rsBackTen, 15},
      {kcPrior, rsBackTen, 5},    {kcPrior, rsBackTen, 0},    {kcPrior, rsBackTen, 0},  {kcRight, rsForward, 1},
      {kcEnd, rsLast, 25},        {kcLeft, rsBack, 24},       {kcHome, rsFirst, 1},     {'P', rsReadStones, 1},
      {kcUp, rsNone, 1},          {'A', rsNone, 1},           {scCtrl | kcDown, rsNone, 1},
      {scShift | kcEnd, rsNone, 1},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(form.ReadingKey(s.chord), s.taken) << std::hex << s.chord;
    EXPECT_EQ(table.OrderNo(), s.orderNo) << std::hex << s.chord;
  }
  EXPECT_EQ(table.OrderNum(), 25);
}

TEST_F(MainFormReading, AMoveActionThatIsOffTakesTheKeyAndDoesNothing) {
  form.Part<TAction>("GoNext").SetEnabled(false);
  EXPECT_EQ(form.ReadingKey(kcRight), rsForward);
  EXPECT_EQ(form.ReadingKey(kcNext), rsForwardTen);
  EXPECT_EQ(table.OrderNo(), 12);
  EXPECT_EQ(form.ReadingKey(kcPrior), rsBackTen);
  EXPECT_EQ(table.OrderNo(), 2);
}

TEST_F(MainFormReading, ThroughTheFormOnlyWhereTheFocusLetsThem) {
  struct Focus {
    std::string_view part;
    bool steps;
  };
  // Fields and lists use the arrows and Home/End themselves.
  const Focus focus[] = {
      {"Table", true},       {"BtnGoNext", true},      {"BtnFileOpen", true}, {"MemoText", false},
      {"EditBlack", false},  {"ComboOrderNo", false},  {"ComboAutoPlay", false},
  };
  for (const Focus& f : focus) {
    table.SetOrderNo(12);
    form.SetActiveControl(&form.Part<TControl>(f.part));
    EXPECT_EQ(form.HandleKey(kcRight), f.steps) << f.part;
    EXPECT_EQ(form.HandleKey(kcNext), f.steps) << f.part;
    EXPECT_EQ(table.OrderNo(), f.steps ? 23 : 12) << f.part;
    // The stones in words are the host's: the form leaves P to it.
    EXPECT_FALSE(form.HandleKey('P')) << f.part;
    // The form's shortcuts run wherever the focus is.
    EXPECT_TRUE(form.HandleKey(scCtrl | kcUp)) << f.part;
    EXPECT_EQ(table.OrderNo(), 1) << f.part;
  }
  form.SetActiveControl(nullptr);
  EXPECT_TRUE(form.HandleKey(kcEnd));
  EXPECT_EQ(table.OrderNo(), 25);
  // A disabled form takes no keys.
  form.SetEnabled(false);
  EXPECT_FALSE(form.HandleKey(kcHome));
  EXPECT_EQ(table.OrderNo(), 25);
}

TEST_F(MainFormReading, TheWheelOverTheBoardStepsOneMoveANotch) {
  TBoardControl& board = form.TableControl();
  struct Turn {
    int32_t delta;
    bool taken;
    int32_t orderNo;
  };
  const Turn turns[] = {
      {120, true, 11}, {-360, true, 14}, {60, true, 14}, {60, true, 13}, {-60, true, 13}, {0, false, 13},
  };
  for (const Turn& t : turns) {
    EXPECT_EQ(board.MouseWheel(t.delta), t.taken) << t.delta;
    EXPECT_EQ(table.OrderNo(), t.orderNo) << t.delta;
  }
  board.SetEnabled(false);
  EXPECT_FALSE(board.MouseWheel(-120));
  EXPECT_EQ(table.OrderNo(), 13);
}

}  // namespace
}  // namespace pel::test
