// The replay window: its copy of the game, navigation, toggles, "놓아보기"
// and a window that outlives its editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "board/BadukTable.h"
#include "board_helpers.h"
#include "forms/BoardControl.h"
#include "forms/TavolinMain.h"
#include "forms/UserBoard.h"
#include "forms_helpers.h"
#include "widgets/FormControls.h"

namespace pel::test {
namespace {

// Each test starts from an editor holding a 120-move game; the fake host collects each window that
// is opened.
class ReplayWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The assertion stops the test unless all 120 moves were played, since the later move numbers
    // depend on them.
    PlayLongGame(editor->Table(), 120);
    ASSERT_EQ(editor->Table().OrderNum(), 120);
  }

  TFrmUserBoard& Open() {
    editor->Part<TAction>("FileUserBoard").Execute();
    // The window just opened is the host's last one; dynamic_cast on a reference throws
    // std::bad_cast if it is not a TFrmUserBoard.
    return dynamic_cast<TFrmUserBoard&>(*host.Windows.back());
  }
  static void Press(TFrmUserBoard& w, std::string_view name) { w.Part<TButtonControl>(name).Click(); }

  // host is declared before editor, so the editor is destroyed first. Keeping the editor in a
  // unique_ptr lets a test destroy it while the host still holds the windows.
  TFakeHost host;
  std::unique_ptr<TFrmTavolinMain> editor = std::make_unique<TFrmTavolinMain>(&host);
};

// The window copies the whole game and the move the editor shows, then opens in view mode.
TEST_F(ReplayWindow, CopiesTheWholeGameAtTheShownMove) {
  editor->Table().SetOrderNo(30);
  TFrmUserBoard& w = Open();
  // The caption is stored as CP949 and is converted to UTF-8 for the comparison.
  EXPECT_EQ(Cp949ToUtf8(w.Caption()), "사용자 기보");
  EXPECT_EQ(w.Table().OrderNum(), 120);
  EXPECT_EQ(w.Table().OrderNo(), 30);
  EXPECT_EQ(w.Table().InputMode(), modeView);
  EXPECT_EQ(PrintBoard(w.Table()), PrintBoard(editor->Table()));
  // The move combo lists one item for each of the 120 moves.
  EXPECT_EQ(w.Part<TComboBox>("ComboOrderNo").ItemCount(), 120);
}

TEST_F(ReplayWindow, NavigatesItsOwnBoardOnly) {
  TFrmUserBoard& w = Open();
  const int32_t editorAt = editor->Table().OrderNo();
  struct Step {
    std::string_view button;
    int32_t no, num;
  };
  // From move 1, the first BtnGoBack jumps to the last move, 120, and removes nothing. The second
  // press, made at the last move, removes that move and leaves 119 of 119, so BtnGoLast then stays
  // at 119.
  const Step steps[] = {{"BtnGoFirst", 1, 120}, {"BtnGoNext", 2, 120}, {"BtnGoPrev", 1, 120},
                        {"BtnGoBack", 120, 120}, {"BtnGoBack", 119, 119}, {"BtnGoLast", 119, 119}};
  for (const Step& s : steps) {
    Press(w, s.button);
    EXPECT_EQ(w.Table().OrderNo(), s.no) << s.button;
    EXPECT_EQ(w.Table().OrderNum(), s.num) << s.button;
    // The combo's text follows the move shown after every step.
    EXPECT_EQ(w.Part<TComboBox>("ComboOrderNo").Text(), std::to_string(s.no)) << s.button;
  }
  EXPECT_EQ(w.Part<TComboBox>("ComboOrderNo").ItemCount(), 119);
  // Typing "40" into the combo moves the window's board to move 40.
  w.Part<TComboBox>("ComboOrderNo").UserText("40");
  EXPECT_EQ(w.Table().OrderNo(), 40);
  // Neither the editor's move number nor its 120 moves change.
  EXPECT_EQ(editor->Table().OrderNo(), editorAt);
  EXPECT_EQ(editor->Table().OrderNum(), 120);
}

// Deleting more moves than the game holds leaves it before its first move,
// with its start: the next move is that first move again.
TEST_F(ReplayWindow, GoBackPastTheFirstMoveChangesNothing) {
  editor->PutDataString("P=W,50;O50=W,4,4;");
  TFrmUserBoard& w = Open();
  // The game holds one move, and three presses remove more than it has.
  for (int i = 0; i < 3; ++i) Press(w, "BtnGoBack");
  EXPECT_EQ(w.Table().OrderNo(), 49);
  EXPECT_EQ(w.Table().OrderNum(), 49);
  // After the presses the number and the count read 49, one below the first move's number, and the
  // combo lists nothing.
  EXPECT_EQ(w.Part<TComboBox>("ComboOrderNo").ItemCount(), 0);
  // PlayMove returns null when it does not take the move, so the assertion ends the test before
  // Stone is read.
  ASSERT_NE(w.Table().PlayMove(9, 9, 0, true), nullptr);
  EXPECT_EQ(w.Table().OrderNum(), 50);
  // The next move is counted 50 and is white, so the game's start number and first colour outlive
  // the deletions.
  EXPECT_EQ(w.Table().Stone(9, 9)->StoneType(), stWhite);
}

TEST_F(ReplayWindow, AutoPlayOnItsOwnTimer) {
  TFrmUserBoard& w = Open();
  w.Table().SetOrderNo(10);
  // Item 0 plays one move at once (10 to 11) and leaves the timer's interval at 0.
  w.Part<TComboBox>("ComboAutoPlay").UserSelect(0);
  EXPECT_EQ(w.Table().OrderNo(), 11);
  EXPECT_EQ(w.Part<TTimerControl>("TimerAutoPlay").Interval(), 0);
  // Item 2 sets a 1000 ms interval and also plays one move at once, 11 to 12.
  w.Part<TComboBox>("ComboAutoPlay").UserSelect(2);
  EXPECT_EQ(w.Part<TTimerControl>("TimerAutoPlay").Interval(), 1000);
  EXPECT_EQ(w.Table().OrderNo(), 12);
  // The window runs its own timer; the editor's timer stays off.
  EXPECT_FALSE(editor->Part<TTimerControl>("TimerAutoPlay").Enabled());
}

// Both toggles start down. Each press changes only its own setting on the window's table, never
// the editor's, and the third press turns the numbers back on.
TEST_F(ReplayWindow, TogglesAreIndependent) {
  TFrmUserBoard& w = Open();
  EXPECT_TRUE(w.Part<TButtonControl>("BtnShowNum").Down());
  EXPECT_TRUE(w.Part<TButtonControl>("BtnSound").Down());
  Press(w, "BtnShowNum");
  EXPECT_FALSE(w.Table().ShowOrderNo());
  EXPECT_TRUE(w.Table().SoundEnabled());
  EXPECT_TRUE(editor->Table().ShowOrderNo());
  Press(w, "BtnSound");
  EXPECT_FALSE(w.Table().SoundEnabled());
  EXPECT_TRUE(editor->Table().SoundEnabled());
  Press(w, "BtnShowNum");
  EXPECT_TRUE(w.Table().ShowOrderNo());
}

TEST_F(ReplayWindow, TryingOutTakesTheEditorsPositionAtTheWindowsMove) {
  ZBadukTable expected;
  // The expected board is the editor's game at move 12, the position the trial must start from.
  expected.CopyGameFrom(editor->Table(), false);
  expected.SetOrderNo(12);
  const std::string at12 = PrintBoard(expected);

  editor->Table().SetOrderNo(50);
  TFrmUserBoard& w = Open();
  w.Table().SetOrderNo(12);
  // The position is taken at the window's move 12, not at the editor's move 50. The window
  // switches to edit mode with no moves of its own, OrderNum 0, while the editor's number, move
  // count and stone display stay as they were.
  Press(w, "BtnUserBoard");
  EXPECT_EQ(w.Table().InputMode(), modeEdit);
  EXPECT_EQ(PrintBoard(w.Table()), at12);
  EXPECT_EQ(w.Table().OrderNum(), 0);
  EXPECT_EQ(editor->Table().OrderNo(), 50);
  EXPECT_EQ(editor->Table().OrderNum(), 120);
  EXPECT_TRUE(editor->Table().ShowStone());

  // Three moves tried; the next "놓아보기" uses the window's own number, 3.
  const TPoint empty[] = {{1, 1}, {19, 1}, {1, 19}, {19, 19}, {10, 1}, {1, 10}};
  // The points are tried in order, skipping taken points and moves PlayMove refuses, until three
  // are played.
  int played = 0;
  for (const TPoint& p : empty) {
    if (played == 3) break;
    if (w.Table().Stone(p.X, p.Y)->StoneType() == stNone && w.Table().PlayMove(p.X, p.Y, 0, true)) ++played;
  }
  ASSERT_EQ(w.Table().OrderNo(), 3);
  // The second press reads from the editor's game at 3, not from the moves just tried, so the
  // expected board is moved to 3.
  expected.SetOrderNo(3);
  Press(w, "BtnUserBoard");
  EXPECT_EQ(PrintBoard(w.Table()), PrintBoard(expected));
  EXPECT_EQ(editor->Table().OrderNo(), 50);
}

// Each Open makes a new window. Once the editor is destroyed, each window loses its source and its
// BtnUserBoard is disabled, while its own copy keeps working.
TEST_F(ReplayWindow, SeveralWindowsAndTheEditorGone) {
  TFrmUserBoard& first = Open();
  TFrmUserBoard& second = Open();
  EXPECT_NE(&first, &second);
  EXPECT_EQ(host.Windows.size(), 2u);
  EXPECT_TRUE(first.Part<TButtonControl>("BtnUserBoard").Enabled());

  // reset destroys the editor while the host keeps both windows.
  editor.reset();
  for (TFrmUserBoard* w : {&first, &second}) {
    EXPECT_EQ(w->SourceTable(), nullptr);
    EXPECT_FALSE(w->Part<TButtonControl>("BtnUserBoard").Enabled());
    // The copy still works on its own; the dead button does nothing.
    Press(*w, "BtnUserBoard");
    Press(*w, "BtnGoFirst");
    EXPECT_EQ(w->Table().OrderNo(), 1);
    // The disabled button did not switch the window out of view mode.
    EXPECT_EQ(w->Table().InputMode(), modeView);
  }
  // A window closed first leaves the editor's board alone.
  host.Windows.pop_back();
  // Removing the second window from the host leaves the first window's 120 moves.
  EXPECT_EQ(first.Table().OrderNum(), 120);
}

TEST_F(ReplayWindow, ClosingStopsItsTimer) {
  TFrmUserBoard& w = Open();
  w.Table().SetOrderNo(1);
  // Item 3 starts the timer; the assertion checks that before Close is tested.
  w.Part<TComboBox>("ComboAutoPlay").UserSelect(3);
  ASSERT_TRUE(w.Part<TTimerControl>("TimerAutoPlay").Enabled());
  w.Close();
  EXPECT_FALSE(w.Part<TTimerControl>("TimerAutoPlay").Enabled());
}

// SetBounds raises each asked dimension to the minimum of 92 by 73, even when it is zero or
// negative. The board takes the form's width and its height less 29: 300 gives 271, 200 gives 171
// and 73 gives 44.
TEST_F(ReplayWindow, KeepsToItsSmallestSize) {
  TFrmUserBoard& w = Open();
  EXPECT_EQ(w.MinWidth(), 92);
  EXPECT_EQ(w.MinHeight(), 73);
  struct Case {
    int32_t width, height;  // asked for
    int32_t boardWidth, boardHeight;
  } const cases[] = {
      {400, 300, 400, 271},
      {92, 73, 92, 44},
      {10, 10, 92, 44},
      {0, 200, 92, 171},
      {-5, -5, 92, 44},
  };
  for (const Case& c : cases) {
    w.SetBounds(0, 0, c.width, c.height);
    EXPECT_EQ(w.Width(), std::max(c.width, 92)) << c.width << "x" << c.height;
    EXPECT_EQ(w.Height(), std::max(c.height, 73)) << c.width << "x" << c.height;
    // The board below the tool panel follows the size the form took.
    EXPECT_EQ(w.TableControl().Width(), c.boardWidth) << c.width << "x" << c.height;
    EXPECT_EQ(w.TableControl().Height(), c.boardHeight) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace pel::test
