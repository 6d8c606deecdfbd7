// The main editor form: navigation, the jump box and its list, auto-play, the
// tool strip's actions, options and the help panel.
#include <gtest/gtest.h>

#include "board/BadukTable.h"
#include "forms/BoardControl.h"
#include "forms/TavolinMain.h"
#include "forms_helpers.h"
#include "line_moves.h"
#include "widgets/FormControls.h"
#include "board_helpers.h"

namespace pel::test {
namespace {

class MainForm : public ::testing::Test {
 protected:
  TFakeHost host;
  TFrmTavolinMain form{&host};
  ZBadukTable& table = form.Table();
  TComboBox& jump = form.Part<TComboBox>("ComboOrderNo");
  TComboBox& autoPlay = form.Part<TComboBox>("ComboAutoPlay");
  TTimerControl& timer = form.Part<TTimerControl>("TimerAutoPlay");

  void Run(std::string_view action) { form.Part<TAction>(action).Execute(); }
  std::string Field(std::string_view name) { return form.Part<TEdit>(name).Text(); }
};

TEST_F(MainForm, NavigationAndGoBack) {
  struct Step {
    std::string_view action;
    int32_t orderNo, orderNum;
  };
  // Shown at move 4 of 10.
  const Step steps[] = {
      {"GoNext", 5, 10}, {"GoPrev", 4, 10},  {"GoBack", 10, 10}, {"GoBack", 9, 9},  {"GoFirst", 1, 9},
      {"GoPrev", 0, 9},  {"GoPrev", 0, 9},   {"GoLast", 9, 9},   {"GoNext", 9, 9},  {"GoBack", 8, 8},
  };
  table.SetDataString(fixtures::LineMoves(10));
  table.SetOrderNo(4);
  for (const Step& s : steps) {
    Run(s.action);
    EXPECT_EQ(table.OrderNo(), s.orderNo) << s.action;
    EXPECT_EQ(table.OrderNum(), s.orderNum) << s.action;
  }
  // A disabled board deletes nothing.
  form.TableControl().SetEnabled(false);
  Run("GoBack");
  EXPECT_EQ(table.OrderNum(), 8);
}

TEST_F(MainForm, ShortcutsRunTheActionsWhateverHasTheFocus) {
  table.SetDataString(fixtures::LineMoves(10));
  form.SetActiveControl(&form.Part<TMemo>("MemoText"));
  EXPECT_TRUE(form.HandleKey(scCtrl | kcUp));
  EXPECT_EQ(table.OrderNo(), 1);
  EXPECT_TRUE(form.HandleKey(scCtrl | kcRight));
  EXPECT_EQ(table.OrderNo(), 2);
  EXPECT_TRUE(form.HandleKey(scCtrl | kcDown));
  EXPECT_EQ(table.OrderNo(), 10);
  EXPECT_FALSE(form.HandleKey(kcRight));
}

TEST_F(MainForm, TouchLongPressAndSwipe) {
  TBoardControl& board = form.TableControl();
  const TRect p = table.CellRect(5, 5);
  // Editing: a long press puts White's setup stone and opens its dialog
  // (cancelled here, which keeps the stone); a swipe is no step.
  board.LongPress(p.Left + 2, p.Top + 2);
  EXPECT_EQ(table.Stone(5, 5)->StoneType(), stWhite);
  EXPECT_TRUE(table.Stone(5, 5)->Preset());
  EXPECT_EQ(host.Dialogs, (std::vector<std::string>{"FrmStoneEdit"}));
  EXPECT_EQ(table.OrderNum(), 0);
  table.SetDataString(fixtures::LineMoves(10));
  table.SetOrderNo(4);
  board.Swipe(1);
  EXPECT_EQ(table.OrderNo(), 4);

  // Viewing: a swipe steps one move either way, a long press goes back.
  table.SetInputMode(modeView);
  struct Step {
    int32_t swipe;  // 0: a long press
    int32_t orderNo;
  };
  const Step steps[] = {{1, 5}, {5, 6}, {-1, 5}, {-7, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {0, 0}, {-1, 0}};
  for (const Step& s : steps) {
    if (s.swipe) board.Swipe(s.swipe);
    else board.LongPress(p.Left + 2, p.Top + 2);
    EXPECT_EQ(table.OrderNo(), s.orderNo) << s.swipe;
  }
  table.SetOrderNo(10);
  board.Swipe(1);
  EXPECT_EQ(table.OrderNo(), 10);
  // A disabled board takes neither.
  board.SetEnabled(false);
  board.Swipe(-1);
  board.LongPress(p.Left + 2, p.Top + 2);
  EXPECT_EQ(table.OrderNo(), 10);
  EXPECT_EQ(host.Dialogs.size(), 1u);
}

TEST_F(MainForm, MoveFieldsFollowTheBoard) {
  // White's stone at 2,1 is taken by Black's fifth move.
  Play(table, {{1, 1}, {2, 1}, {3, 1}, {10, 10}, {2, 2}});
  EXPECT_EQ(Field("EditOrderNo"), "5");
  EXPECT_EQ(jump.Text(), "5");
  EXPECT_EQ(Field("EditTNum"), "5");
  EXPECT_EQ(Field("EditBCap"), "1");  // white stones taken by Black
  EXPECT_EQ(Field("EditWCap"), "0");
  Run("GoFirst");
  EXPECT_EQ(Field("EditOrderNo"), "1");
  EXPECT_EQ(Field("EditBCap"), "0");
}

TEST_F(MainForm, JumpBoxTexts) {
  struct Case {
    std::string text;
    int32_t expected;
    bool error;
  };
  const Case cases[] = {
      {"7", 7, false}, {"12", 3, false},  // beyond the game: nothing
      {"abc", 3, false}, {"", 3, false},   {" 7", 3, false}, {"+6", 6, false},
      {"-", 3, true},  {"1-2", 3, true},  {"0", 0, false},
  };
  table.SetDataString(fixtures::LineMoves(10));
  for (const Case& c : cases) {
    table.SetOrderNo(3);
    host.Errors.clear();
    jump.UserText(c.text);
    EXPECT_EQ(table.OrderNo(), c.expected) << "'" << c.text << "'";
    ASSERT_EQ(host.Errors.size(), c.error ? 1u : 0u) << "'" << c.text << "'";
    if (c.error) {
      EXPECT_EQ(host.Errors[0], "'" + c.text + "'은(는) 올바른 정수가 아닙니다.");
    }
  }
}

TEST_F(MainForm, JumpListHoldsEveryMoveNumberOfTheGame) {
  auto items = [&] {
    std::string s;
    for (const auto& i : jump.Items()) s += i + ",";
    return s;
  };
  table.SetDataString("O1=B,4,4;O2=W,16,16;O3=B,16,4;");
  EXPECT_EQ(items(), "1,2,3,");
  // A refused suicide adds no move and keeps the list.
  table.SetDataString("O1=B,2,1;O2=W,5,5;O3=B,1,2;");
  table.PlayMove(1, 1, 0, true);
  EXPECT_EQ(table.OrderNum(), 3);
  EXPECT_EQ(items(), "1,2,3,");
  // Deleting moves drops their numbers; a second game replaces the list.
  Run("GoBack");
  EXPECT_EQ(items(), "1,2,");
  table.SetDataString("P=W,5;O5=W,4,4;O6=B,5,5;O7=W,6,6;O8=B,7,7;");
  EXPECT_EQ(items(), "5,6,7,8,");
  host.Answers = {idYes};
  Run("EditCutEvent");
  EXPECT_EQ(items(), "");
}

TEST_F(MainForm, AutoPlay) {
  table.SetDataString(fixtures::LineMoves(10));
  table.SetOrderNo(2);
  // "0" steps once and never ticks.
  autoPlay.UserSelect(0);
  EXPECT_EQ(table.OrderNo(), 3);
  timer.Fire();
  EXPECT_EQ(table.OrderNo(), 3);
  // "0.5" steps at once and every 500 ms; the end clears the box and stops.
  autoPlay.UserSelect(1);
  EXPECT_EQ(timer.Interval(), 500);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(table.OrderNo(), 4);
  for (int i = 0; i < 10; ++i) timer.Fire();
  EXPECT_EQ(table.OrderNo(), 10);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(autoPlay.ItemIndex(), -1);
  EXPECT_EQ(autoPlay.Text(), "");
  // At the last move any interval clears the box at once.
  autoPlay.UserSelect(7);
  EXPECT_EQ(timer.Interval(), 10000);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(autoPlay.Text(), "");
  // An empty selection stops a running timer.
  table.SetOrderNo(1);
  autoPlay.UserSelect(2);
  EXPECT_TRUE(timer.Enabled());
  autoPlay.UserSelect(-1);
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(MainForm, StartOrderIsRefusedWhileMovesExist) {
  table.SetDataString("O1=B,4,4;");
  Run("EditStartOrder");
  ASSERT_EQ(host.Boxes.size(), 1u);
  EXPECT_EQ(host.Boxes[0].Text, "시작 수순 설정은 수순이 없을 때 가능합니다.");
  EXPECT_EQ(host.Boxes[0].Flags, mbOK | mbIconInformation);
  EXPECT_TRUE(host.Dialogs.empty());
}

TEST_F(MainForm, StartOrderDialogSetsColourAndNumber) {
  struct Case {
    int colour;
    std::string number;
    bool ok;
    stType type;
    int32_t start;
  };
  const Case cases[] = {
      {1, "50", true, stWhite, 50},   {0, "7", true, stBlack, 7},     {1, "2000", true, stWhite, 999},
      {1, "abc", true, stWhite, 1},   {1, "50", false, stBlack, 1},
  };
  for (const Case& c : cases) {
    table.SetStartStoneType(stBlack);
    table.SetStartOrderNo(1);
    host.Modal.push_back([&](TForm& f) {
      auto& dialog = dynamic_cast<TDescribedForm&>(f);
      // It always opens on Black first and move 1.
      EXPECT_EQ(dialog.Part<TRadioGroup>("RadioType").ItemIndex(), 0);
      EXPECT_EQ(dialog.Part<TSpinEdit>("SpinOrderNo").Value(), 1);
      dialog.Part<TRadioGroup>("RadioType").SetItemIndex(c.colour);
      dialog.Part<TSpinEdit>("SpinOrderNo").UserText(c.number);
      dialog.Part<TButtonControl>(c.ok ? "BitBtn1" : "BitBtn2").Click();
    });
    Run("EditStartOrder");
    EXPECT_EQ(table.StartStoneType(), c.type) << c.number;
    EXPECT_EQ(table.StartOrderNo(), c.start) << c.number;
  }
  EXPECT_EQ(host.Dialogs.size(), std::size(cases));
  EXPECT_EQ(host.Dialogs[0], "FrmStartOrder");
}

TEST_F(MainForm, DeleteAllAsksFirst) {
  table.SetDataString("S1=1,1,1,0,;O1=B,4,4;O2=W,5,5;");
  host.Answers = {idNo};
  Run("EditCutEvent");
  ASSERT_EQ(host.Boxes.size(), 1u);
  EXPECT_EQ(host.Boxes[0].Caption, "수순 삭제");
  EXPECT_EQ(host.Boxes[0].Text, "모든 착수 수순을 삭제하시겠습까 ? ");
  EXPECT_EQ(host.Boxes[0].Flags, mbYesNo | mbIconQuestion);
  EXPECT_EQ(table.OrderNum(), 2);
  host.Answers = {idYes};
  Run("EditCutEvent");
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_EQ(table.Stone(1, 1)->StoneType(), stBlack);  // the setup stays
}

TEST_F(MainForm, DeleteAllKeepsTheWholeStartPosition) {
  struct Case {
    const char* data;
    const char* after;  // the Data string once every move is gone
  } const cases[] = {
      // A setup stone that a move captured comes back, with its number.
      {"S1=1,1,2,0,;O1=B,2,1;O2=W,10,10;O3=B,1,2;D3=W,1,1;", "P=B,1;V=1,1,20,20;S1=1,1,2,0,;"},
      {"S1=1,1,2,0,7;O1=B,2,1;O2=W,10,10;O3=B,1,2;D3=W,1,1;", "P=B,1;V=1,1,20,20;S1=1,1,2,0,7;"},
      // Shown at an earlier move, and with a later start: the same start position.
      {"P=W,50;S1=1,1,2,0,;S2=9,9,1,2,;O50=W,3,3;O51=B,2,1;O52=W,10,10;O53=B,1,2;D53=W,1,1;",
       "P=W,50;V=1,1,20,20;S1=1,1,2,0,;S2=9,9,1,2,;"},
  };
  for (const Case& c : cases) {
    table.SetDataString(c.data);
    table.SetOrderNo(table.StartOrderNo() + 1);
    host.Answers = {idYes};
    Run("EditCutEvent");
    EXPECT_EQ(table.GetDataString(), c.after) << c.data;
    // The move fields and the jump list show a game without moves.
    EXPECT_EQ(Field("EditTNum"), "0") << c.data;
    EXPECT_EQ(Field("EditOrderNo"), "0") << c.data;
    EXPECT_EQ(Field("EditBCap"), "0") << c.data;
    EXPECT_EQ(form.GetInfoString(), ";;;;;;;0;;;;") << c.data;
    EXPECT_TRUE(jump.Items().empty()) << c.data;
    // The next move is the game's first again.
    form.TableControl().Click(TMouseButton::mbLeft, table.CellRect(9, 10).Left + 2, table.CellRect(9, 10).Top + 2, 0);
    EXPECT_EQ(table.OrderNum(), table.StartOrderNo()) << c.data;
    EXPECT_EQ(table.Stone(9, 10)->StoneType(), table.StartStoneType()) << c.data;
  }
}

// "한 수 삭제" more often than there are moves: the game stands before its
// first move and keeps its start; the next move is that first move again.
TEST_F(MainForm, GoBackPastTheFirstMoveChangesNothing) {
  table.SetDataString("P=B,50;O50=B,4,4;");
  for (int i = 0; i < 3; ++i) Run("GoBack");
  EXPECT_EQ(table.OrderNo(), 49);
  EXPECT_EQ(table.OrderNum(), 49);
  EXPECT_EQ(table.StartOrderNo(), 50);
  EXPECT_FALSE(table.HasMoves());
  EXPECT_TRUE(jump.Items().empty());
  form.TableControl().Click(TMouseButton::mbLeft, table.CellRect(9, 9).Left + 2, table.CellRect(9, 9).Top + 2, 0);
  EXPECT_EQ(table.GetDataString(), "P=B,50;V=1,1,20,20;O50=B,9,9;");
  ASSERT_EQ(jump.Items().size(), 1u);
  EXPECT_EQ(jump.Items()[0], "50");
  Run("GoFirst");
  EXPECT_EQ(table.OrderNo(), 50);
  // With every move deleted, the start may be set again.
  Run("GoBack");
  host.Modal.push_back([](TForm& f) {
    auto& dialog = dynamic_cast<TDescribedForm&>(f);
    dialog.Part<TSpinEdit>("SpinOrderNo").UserText("7");
    dialog.Part<TButtonControl>("BitBtn1").Click();
  });
  Run("EditStartOrder");
  EXPECT_TRUE(host.Boxes.empty());
  EXPECT_EQ(table.StartOrderNo(), 7);
  table.PlayMove(3, 3, 0, true);
  EXPECT_EQ(table.OrderNum(), 7);
}

// A start number far from the moves, as a Data string may say: the list holds
// the game's numbers and no more.
TEST_F(MainForm, JumpListNeverOutgrowsTheGame) {
  struct Case {
    const char* data;
    size_t items;
  } const cases[] = {
      {"P=B,1;O1=B,4,4;P=B,-2000000000;", 1},
      {"P=B,-16000000;O1=B,4,4;", 1},
      {"P=B,32767;O1=B,4,4;O2=W,5,5;", 1},
      {"P=W,32000;", 0},
  };
  for (const Case& c : cases) {
    form.PutDataString(c.data);
    EXPECT_EQ(jump.Items().size(), c.items) << c.data;
  }
}

TEST_F(MainForm, ZoomInSelectsAndZoomOutShowsAll) {
  TBoardControl& board = form.TableControl();
  Run("EditZoomIn");
  EXPECT_TRUE(table.ZoomArmed());
  const TRect a = table.CellRect(2, 2), b = table.CellRect(6, 5);
  board.MouseDown(TMouseButton::mbLeft, a.Left + 1, a.Top + 1, 0);
  board.MouseMove(b.Left + 1, b.Top + 1, 0);
  board.MouseUp(TMouseButton::mbLeft, b.Left + 1, b.Top + 1, 0);
  EXPECT_FALSE(table.ZoomArmed());
  EXPECT_EQ(table.ViewRect(), Rect(2, 2, 6, 5));
  EXPECT_EQ(table.OrderNum(), 0);  // the drag played no move
  Run("EditZoomOut");
  EXPECT_EQ(table.ViewRect(), Rect(1, 1, 20, 20));
}

TEST_F(MainForm, OptionsFlipTheBoardAndTheirChecks) {
  struct Case {
    std::string_view action;
    bool (ZBadukTable::*flag)() const;
  };
  const Case cases[] = {{"ShowRuller", &ZBadukTable::ShowRuller},
                        {"ShowOrderNo", &ZBadukTable::ShowOrderNo},
                        {"SoundEnabled", &ZBadukTable::SoundEnabled}};
  for (const Case& c : cases) {
    auto& action = form.Part<TAction>(c.action);
    EXPECT_TRUE(action.Checked()) << c.action;
    EXPECT_TRUE((table.*c.flag)()) << c.action;
    // Through the pop-up menu and through the action alike.
    for (int i = 0; i < form.ComponentCount(); ++i) {
      auto* item = dynamic_cast<TMenuItem*>(form.Components(i));
      if (item && item->Action() == &action) item->Click();
    }
    EXPECT_FALSE(action.Checked()) << c.action;
    EXPECT_FALSE((table.*c.flag)()) << c.action;
    action.Execute();
    EXPECT_TRUE(action.Checked()) << c.action;
    EXPECT_TRUE((table.*c.flag)()) << c.action;
  }
}

TEST_F(MainForm, HelpPanelIsCentredOnTheFormAndCloses) {
  auto& panel = form.Part<TPanel>("PanelHelp");
  EXPECT_FALSE(panel.Visible());
  // The panel is 550 x 317, centred whatever the form's size: on a smaller
  // form its left (and top) are negative, the halves rounding toward zero.
  struct Case {
    int32_t width, height;
    int32_t left, top;
  } const cases[] = {
      {700, 500, 75, 91},  // room on both sides
      {551, 318, 0, 0},    // one pixel to spare: the half rounds to nothing
      {542, 367, -4, 25},  // the form's design size
      {474, 350, -38, 16}, // the control's start size
      {300, 200, -125, -58},
  };
  for (const Case& c : cases) {
    form.SetBounds(0, 0, c.width, c.height);
    form.Part<TButtonControl>("ToolButton1").Click();
    EXPECT_TRUE(panel.Visible());
    EXPECT_EQ(panel.Left(), c.left) << c.width << "x" << c.height;
    EXPECT_EQ(panel.Top(), c.top) << c.width << "x" << c.height;
    EXPECT_EQ(panel.Width(), 550);
    EXPECT_EQ(panel.Height(), 317);
    form.Part<TButtonControl>("BtnCloseHelp").Click();
    EXPECT_FALSE(panel.Visible());
  }
}

TEST_F(MainForm, LayoutFollowsTheSize) {
  form.SetBounds(0, 0, 474, 350);
  const TControl& board = form.TableControl();
  const auto& pages = form.Part<TPageControl>("PageInfo");
  EXPECT_EQ(Rect(board.Left(), board.Top(), board.Width(), board.Height()), Rect(0, 27, 273, 323));
  EXPECT_EQ(Rect(pages.Left(), pages.Top(), pages.Width(), pages.Height()), Rect(273, 27, 201, 323));
  EXPECT_EQ(table.Width(), 273);
  EXPECT_EQ(table.Height(), 323);
  // At design size the board has its designed place.
  form.SetBounds(0, 0, 542, 367);
  EXPECT_EQ(Rect(board.Left(), board.Top(), board.Width(), board.Height()), Rect(0, 27, 341, 340));
}

TEST_F(MainForm, StartsOnTheCommentaryPage) {
  auto& pages = form.Part<TPageControl>("PageInfo");
  EXPECT_EQ(pages.ActivePage(), &form.Part<TTabSheet>("TabText"));
  EXPECT_TRUE(form.Part<TAction>("ShowOrderNo").Checked());
  EXPECT_EQ(table.InputMode(), modeEdit);
}

TEST_F(MainForm, OpenDialogOffersTheRecordKinds) {
  host.OpenAnswer.clear();
  Run("FileOpen");
  ASSERT_EQ(host.Filters.size(), 1u);
  EXPECT_TRUE(host.Filters[0].starts_with("모든 기보 파일 (*.bdl;*.bdt;*.bdx;*.bdw;*.bdt.eps;*.mgt;*.sgf)|*.b??;"));
  EXPECT_NE(host.Filters[0].find("|IGS 바둑 파일 (*.mgt;*.sgf)|*.mgt;*.sgf"), std::string::npos);
  EXPECT_EQ(form.Caption(), "");  // cancelled: nothing opened
}

}  // namespace
}  // namespace pel::test
