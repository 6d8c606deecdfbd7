// Clicks in the five input modes: the events with their arguments in order,
// what changes on the board, the hover outline and writing InputMode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/BadukTable.h"
#include "board_helpers.h"
#include "platform/UiServices.h"

namespace pel {
namespace {

using test::RecordEvents;
using test::RecordingView;
using test::TypeName;

// Key bits as the handlers receive them, combined with OR: control-shift is 12, control with the
// right button is 10.
constexpr int kShift = 4, kControl = 8, kLeft = 1, kRight = 2;

// The stone edit dialog as a user who puts a cross on the point.
struct CrossingDialog : IUiServices {
  // Each point and colour the dialog was opened for, in order.
  std::vector<std::string> opened;
  bool EditStone(ZBadukStone& stone) override {
    opened.push_back(std::to_string(stone.PosX()) + "," + std::to_string(stone.PosY()) + " " +
                     TypeName(stone.StoneType()));
    // Returning true after these changes makes the board report the point as "put x,y info".
    stone.SetStoneType(stInfo);
    stone.SetStoneShape(shCross);
    return true;
  }
};

// The editor's board: 341 x 340 with the ruler, 17-pixel cells from (0, 0).
class Pointer : public ::testing::Test {
  public:
  ZBadukTable t;
  RecordingView view;
  CrossingDialog dialog;
  std::vector<std::string> log;

  Pointer() {
    t.SetSoundEnabled(false);
    t.SetShowRuller(true);
    t.SetAlignHorizontal(ahCenter);
    t.SetAlignVertical(avCenter);
    t.SetClientSize(341, 340);
    t.SetView(&view);
    t.SetUiServices(&dialog);
    RecordEvents(t, log);
    // The handler logs the keys and the colour it is given, so the expected events show which
    // colour a click stands for.
    t.OnClickStone = [this](ZBadukTable*, int x, int y, int keys, stType s) {
      log.push_back("click " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(keys) + " " +
                    TypeName(s));
    };
  }
  // The board is detached from the view here, because members are destroyed in reverse order: view
  // goes before t, and t would otherwise still hold it.
  ~Pointer() override { t.SetView(nullptr); }
  // Centre pixel of point (x, y).
  static int Px(int x) { return (x - 1) * 17 + 8; }
  // The press carries the left bit and the release does not. Edit-mode events show keys 0 for a
  // plain click, so they report the release's keys.
  void LeftClick(int x, int y, int keys = 0) {
    t.MouseLeftDown(Px(x), Px(y), keys | kLeft);
    t.MouseLeftUp(Px(x), Px(y), keys);
  }
  void RightClick(int x, int y, int keys = 0) { t.MouseRightDown(Px(x), Px(y), keys | kRight); }
  // Hands back the events so far and leaves the log empty for the next step.
  std::vector<std::string> Take() {
    std::vector<std::string> l;
    l.swap(log);
    return l;
  }
  using Log = std::vector<std::string>;
};

// The steps run in order on one board, each checked only against the events it raised. A plain
// click plays a move after its click event; a right click reports white without a stone; control
// with the right button places white and opens the dialog.
TEST_F(Pointer, EditModeClicks) {
  t.SetInputMode(modeEdit);
  struct Step {
    const char* what;
    std::function<void(Pointer&)> act;
    Log events;
  } steps[] = {
      {"plain left click plays the next move",
       [](Pointer& p) { p.LeftClick(4, 4); },
       {"click 4,4 0 black", "put 4,4 black", "num", "no"}},
      {"plain right click only reports", [](Pointer& p) { p.RightClick(5, 5); }, {"click 5,5 2 white"}},
      {"click on an occupied point only reports", [](Pointer& p) { p.LeftClick(4, 4); }, {"click 4,4 0 black"}},
      {"shift-click on a move stone only reports",
       [](Pointer& p) { p.LeftClick(4, 4, kShift); },
       {"click 4,4 4 black"}},
      {"control-shift-click places a setup stone without the dialog",
       [](Pointer& p) { p.LeftClick(6, 6, kControl | kShift); },
       {"click 6,6 12 black", "put 6,6 black"}},
      {"control-right-click places white and opens the dialog",
       [](Pointer& p) { p.RightClick(7, 7, kControl); },
       {"click 7,7 10 white", "put 7,7 info"}},
      {"shift-click on a setup stone removes it",
       [](Pointer& p) { p.LeftClick(6, 6, kShift); },
       {"click 6,6 4 black", "put 6,6 none"}},
      {"click on the ruler column reports column 20",
       [](Pointer& p) { p.LeftClick(20, 3); },
       {"click 20,3 0 black"}},
      {"control-click on a move stone reports only", [](Pointer& p) { p.LeftClick(4, 4, kControl); },
       {"click 4,4 8 black"}},
      {"click outside the client area does nothing", [](Pointer& p) { p.t.MouseLeftUp(-40, 5, 0); }, {}},
  };
  for (const Step& s : steps) {
    s.act(*this);
    EXPECT_EQ(Take(), s.events) << s.what;
  }
  // The dialog's cross stays on (7,7), the shift-clicked setup stone is gone, the ruler label is
  // untouched, and only the first click made a move.
  EXPECT_EQ(t.Stone(7, 7)->StoneType(), stInfo);
  EXPECT_EQ(t.Stone(7, 7)->StoneShape(), shCross);
  EXPECT_EQ(dialog.opened, (Log{"7,7 white"}));
  EXPECT_EQ(t.Stone(6, 6)->StoneType(), stNone);
  EXPECT_FALSE(t.Stone(6, 6)->Preset());
  EXPECT_EQ(t.Stone(20, 3)->StoneChar(), "3");
  EXPECT_EQ(t.OrderNum(), 1);
}

// While move 2 of 4 is shown, the first click just jumps to the last move with no click event;
// only the second click plays move 5.
TEST_F(Pointer, EditModeFirstClickOnlyShowsTheLastMove) {
  t.SetInputMode(modeEdit);
  for (int i = 1; i <= 4; ++i) t.PlayMove(i, 1, 0, true);
  t.SetOrderNo(2);
  Take();
  LeftClick(10, 10);
  EXPECT_EQ(t.OrderNo(), 4);
  for (const std::string& e : Take()) EXPECT_EQ(e.rfind("click", 0), std::string::npos) << e;
  LeftClick(10, 10);
  EXPECT_EQ(t.OrderNum(), 5);
  EXPECT_EQ(t.Stone(10, 10)->StoneOrderNo(), 5);
}

// With InputStatic a plain click places a setup stone through the dialog and adds no move.
TEST_F(Pointer, InputStaticPlacesSetupStonesAndOpensTheDialog) {
  t.SetInputMode(modeEdit);
  t.SetInputStatic(true);
  LeftClick(3, 3);
  EXPECT_EQ(Take(), (Log{"click 3,3 0 black", "put 3,3 info"}));
  EXPECT_EQ(dialog.opened, (Log{"3,3 black"}));
  EXPECT_TRUE(t.Stone(3, 3)->Preset());
  EXPECT_EQ(t.OrderNum(), 0);
}

// With my colour white, clicks do nothing until it is white's turn, and the ruler and occupied
// points stay ignored. A shift-click then plays, and its put, count and order events come before
// the click event, unlike in edit mode.
TEST_F(Pointer, GameModeTakesTurns) {
  t.SetInputMode(modeGame);
  t.SetMyStoneType(stWhite);
  LeftClick(3, 3);  // black starts: not white's turn
  EXPECT_EQ(Take(), Log{});
  t.PlayMove(4, 4, 0, true);  // black's move arrives
  Take();
  LeftClick(20, 3);  // the ruler takes no stone
  LeftClick(4, 4);   // occupied
  EXPECT_EQ(Take(), Log{});
  LeftClick(3, 3, kShift);
  EXPECT_EQ(Take(), (Log{"put 3,3 white", "num", "no", "click 3,3 4 white"}));
  RightClick(5, 5);  // black's turn now, and white plays
  EXPECT_EQ(Take(), Log{});
}

// With white to start, white 1 (2,1), black 2 (5,5), white 3 (1,2) leave (1,1) without liberties.
// Black's click there is refused: the log ends with error 1 and has no click event.
TEST_F(Pointer, GameModeRefusedMoveRaisesNoClick) {
  t.SetInputMode(modeGame);
  t.SetMyStoneType(stBlack);
  // White surrounds (1, 1); black plays into it: suicide.
  t.SetStartStoneType(stWhite);
  t.PlayMove(2, 1, 0, true);
  t.PlayMove(5, 5, 0, true);
  t.PlayMove(1, 2, 0, true);
  Take();
  LeftClick(1, 1);
  const Log events = Take();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "error 1");
  for (const std::string& e : events) EXPECT_EQ(e.rfind("click", 0), std::string::npos) << e;
  EXPECT_EQ(t.Stone(1, 1)->StoneType(), stNone);
}

// In view mode a press steps one move forward, outlines the point and reports the press's keys. At
// the last move it only outlines and reports. A right click steps back one move, unless the host
// has a popup menu.
TEST_F(Pointer, ViewModeStepsAndReports) {
  for (int i = 1; i <= 3; ++i) t.PlayMove(i, 1, 0, true);
  t.SetOrderNo(1);
  t.SetInputMode(modeView);
  Take();
  view.calls.clear();
  t.MouseLeftDown(Px(5), Px(6), kLeft);
  t.MouseLeftUp(Px(5), Px(6), 0);  // the release does nothing in this mode
  EXPECT_EQ(t.OrderNo(), 2);
  EXPECT_EQ(Take(), (Log{"no", "click 5,6 1 black"}));
  EXPECT_EQ(view.calls.back(), "redraw 5,6 hi");
  t.SetOrderNo(3);
  Take();
  t.MouseLeftDown(Px(7), Px(6), kLeft);  // at the last move: only the outline and the event
  EXPECT_EQ(t.OrderNo(), 3);
  EXPECT_EQ(Take(), (Log{"click 7,6 1 black"}));
  RightClick(7, 6);  // one move back
  EXPECT_EQ(t.OrderNo(), 2);
  t.SetHasPopupMenu(true);
  RightClick(7, 6);  // the host's menu instead
  EXPECT_EQ(t.OrderNo(), 2);
}

// In housing and quiz modes presses raise nothing. Releases and right clicks report what lies on
// the point, "none" when it is empty or on the ruler corner, and no move is played.
TEST_F(Pointer, HousingAndQuizReportThePointsContent) {
  t.PlayMove(4, 4, 0, true);
  for (ZInputmode m : {modeHousing, modeQuiz}) {
    t.SetInputMode(m);
    Take();
    t.MouseLeftDown(Px(4), Px(4), kLeft);  // presses are not clicks here
    LeftClick(4, 4);
    RightClick(5, 5);
    LeftClick(20, 20);
    EXPECT_EQ(Take(), (Log{"click 4,4 0 black", "click 5,5 2 none", "click 20,20 0 none"})) << int(m);
    EXPECT_EQ(t.OrderNum(), 1);
  }
}

// Any handled click clears an earlier refusal.
TEST_F(Pointer, ClickClearsAnEarlierRefusal) {
  t.SetError(erKo);
  Take();
  t.SetInputMode(modeQuiz);
  LeftClick(2, 2);
  EXPECT_EQ(t.LastError(), erNone);
}

// Entering a point outlines it ("hi"); leaving it redraws it plain; moving within the same cell
// does nothing. The 19 board's ruler label at (20,5) is outlined too.
TEST_F(Pointer, HoverFollowsThePointerInEditAndGameModes) {
  t.SetInputMode(modeEdit);
  view.calls.clear();
  t.MouseMove(Px(3), Px(3), 0);
  t.MouseMove(Px(3) + 2, Px(3), 0);  // same point: nothing
  t.MouseMove(Px(3), Px(4), 0);
  t.MouseMove(Px(20), Px(5), 0);  // the ruler's number label
  EXPECT_EQ(view.calls, (Log{"redraw 3,3 hi", "redraw 3,3", "redraw 3,4 hi", "redraw 3,4", "redraw 20,5 hi"}));
  struct ModeCase {
    ZInputmode mode;
    stType mine;
    bool hover;
  } cases[] = {{modeGame, stBlack, true},   // MyStoneType differs from CurrStoneType (none)
               {modeGame, stNone, false},   {modeView, stBlack, false},
               {modeHousing, stBlack, false}, {modeQuiz, stBlack, false}};
  // Each case moves to a new row so that the hover really changes point.
  int y = 6;
  for (const ModeCase& c : cases) {
    t.SetInputMode(c.mode);
    t.SetMyStoneType(c.mine);
    view.calls.clear();
    t.MouseMove(Px(9), Px(y++), 0);
    EXPECT_EQ(!view.calls.empty(), c.hover) << int(c.mode);
  }
}

// At 34 pixels a cell, x 9*34+5 falls in column 10, the ruler. The hover point is recorded, but
// unlike the 19 board's ruler label nothing is outlined.
TEST_F(Pointer, HoverOnTheRulerOfANineBoardOutlinesNothing) {
  t.SetBoardSize(9);  // 10 columns of 34 pixels, ruler at column 10
  t.SetInputMode(modeEdit);
  view.calls.clear();
  t.MouseMove(9 * 34 + 5, 5, 0);
  EXPECT_EQ(t.FHoverX, 10);
  EXPECT_EQ(view.calls, Log{});
}

// On the 9 board's ruler column, edit mode reports the click at 10,3 with or without control but
// places nothing, and game mode ignores it.
TEST_F(Pointer, RulerColumnOfANineBoard) {
  t.SetBoardSize(9);  // 10 columns of 34 pixels; column 10 is the ruler
  const int rx = 9 * 34 + 10, ry = 2 * 34 + 10;
  t.SetInputMode(modeEdit);
  Take();
  t.MouseLeftUp(rx, ry, 0);
  t.MouseLeftUp(rx, ry, kControl);
  EXPECT_EQ(Take(), (Log{"click 10,3 0 black", "click 10,3 8 black"}));
  EXPECT_EQ(t.Stone(10, 3)->StoneType(), stNone);
  EXPECT_EQ(t.OrderNum(), 0);
  t.SetInputMode(modeGame);
  t.SetMyStoneType(stBlack);
  t.MouseLeftUp(rx, ry, 0);
  EXPECT_EQ(Take(), Log{});
  EXPECT_EQ(t.OrderNum(), 0);
}

TEST_F(Pointer, WritingInputMode) {
  struct Case {
    ZInputmode mode;
    TCursorShape cursor;
    bool keepsCaptured;
  } cases[] = {{modeGame, crHandPoint, false},
               {modeEdit, crHandPoint, false},
               {modeHousing, crHandPoint, true},
               {modeView, crDefault, false},
               {modeQuiz, crDefault, false}};
  // The cursor starts as crCross, so a mode that never sets a cursor would show up in the check.
  struct CursorView : RecordingView {
    TCursorShape cursor = crCross;
    void SetCursorShape(TCursorShape s) override { cursor = s; }
  } cursorView;
  t.SetView(&cursorView);
  for (const Case& c : cases) {
    // Counts and the flag are set again before every mode, so each case starts from the same
    // state: only housing keeps the counts, every mode clears the flag, and each change repaints
    // once.
    t.SetCapturedBlack(3);
    t.SetCapturedWhite(4);
    t.Stone(2, 2)->SetFlag(flEmptyUser);
    cursorView.calls.clear();
    t.SetInputMode(c.mode);
    EXPECT_EQ(t.InputMode(), c.mode);
    EXPECT_EQ(cursorView.cursor, c.cursor) << int(c.mode);
    EXPECT_EQ(t.CapturedBlack(), c.keepsCaptured ? 3 : 0) << int(c.mode);
    EXPECT_EQ(t.CapturedWhite(), c.keepsCaptured ? 4 : 0) << int(c.mode);
    EXPECT_EQ(t.Stone(2, 2)->Flag(), flNone);
    EXPECT_EQ(cursorView.calls, Log{"repaint"}) << int(c.mode);
  }
}

}  // namespace
}  // namespace pel
