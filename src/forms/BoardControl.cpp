/*
 * Connects a board table to a form control. The control owns the table and, while a window is
 * attached, a painter that draws the table into that window. Taps, long presses and swipes become
 * the table's mouse calls with a key-state word, and OnInputDone runs after each press and
 * release. The board's size comes from the window's client area if one is attached, and otherwise
 * from the control.
 */
#include "forms/BoardControl.h"

#include "platform/BoardWindow.h"
#include "render/BoardPainter.h"

namespace pel {

namespace {
// The key-state word of the board's pointer messages.
constexpr int32_t kKeyLeft = 1;
constexpr int32_t kKeyRight = 2;
constexpr int32_t kKeyShift = 4;
constexpr int32_t kKeyControl = 8;

// Adds the modifier bits to a button bit: with ssShift and ssCtrl both held this gives 4 | 8 = 12.
int32_t KeyState(TShiftState shift) {
  return ((shift & ssShift) ? kKeyShift : 0) | ((shift & ssCtrl) ? kKeyControl : 0);
}
}  // namespace

TBoardControl::TBoardControl() : table_(std::make_unique<ZBadukTable>()) {}

TBoardControl::~TBoardControl() {
  // The painter is the table's view: it goes first.
  painter_.reset();
  table_.reset();
}

void TBoardControl::AttachWindow(IBoardWindow* window, Glyphs* glyphs) {
  // The painter refers to the window it was built with, so it is dropped before the window pointer
  // changes or becomes null.
  painter_.reset();
  window_ = window;
  if (window_) {
    painter_ = std::make_unique<BoardPainter>(*table_, *window_, glyphs);
    // The board sends its shapes as they change; a new window needs the current one.
    const ZInputmode mode = table_->InputMode();
    // An armed zoom shows a cross, a view or quiz board shows the default arrow, and any other
    // mode shows the hand.
    window_->SetCursorShape(table_->ZoomArmed() ? crCross
                            : (mode == modeView || mode == modeQuiz) ? crDefault
                                                                      : crHandPoint);
  }
  SyncClientSize();
  table_->Repaint();
}

void TBoardControl::WindowResized() { SyncClientSize(); }

void TBoardControl::Paint() {
  if (painter_) painter_->Paint();
}

void TBoardControl::Resized() {
  if (!window_) SyncClientSize();
}

void TBoardControl::SyncClientSize() {
  if (window_) {
    table_->SetClientSize(window_->ClientWidth(), window_->ClientHeight());
  } else {
    table_->SetClientSize(Width(), Height());
  }
}

void TBoardControl::MouseDown(TMouseButton button, int32_t x, int32_t y, TShiftState shift) {
  if (!EnabledWithParents()) return;
  if (button == TMouseButton::mbLeft) {
    table_->MouseLeftDown(x, y, kKeyLeft | KeyState(shift));
  } else if (button == TMouseButton::mbRight) {
    table_->MouseRightDown(x, y, kKeyRight | KeyState(shift));
  }
  if (OnInputDone) OnInputDone();
}

void TBoardControl::MouseUp(TMouseButton button, int32_t x, int32_t y, TShiftState shift) {
  if (!EnabledWithParents()) return;
  // The right button acts on its press; only the left one has a release.
  if (button == TMouseButton::mbLeft) table_->MouseLeftUp(x, y, KeyState(shift));
  if (OnInputDone) OnInputDone();
}

void TBoardControl::MouseMove(int32_t x, int32_t y, TShiftState shift) {
  if (!EnabledWithParents()) return;
  table_->MouseMove(x, y, KeyState(shift));
}

void TBoardControl::Click(TMouseButton button, int32_t x, int32_t y, TShiftState shift) {
  MouseDown(button, x, y, shift);
  MouseUp(button, x, y, shift);
}

void TBoardControl::LongPress(int32_t x, int32_t y) {
  // The table sees right button plus Ctrl as 2 | 8 = 10. The right release reaches only
  // OnInputDone, so OnInputDone runs twice.
  MouseDown(TMouseButton::mbRight, x, y, ssCtrl);
  MouseUp(TMouseButton::mbRight, x, y, ssCtrl);
}

void TBoardControl::Swipe(int32_t steps) {
  if (!EnabledWithParents() || steps == 0 || table_->InputMode() != modeView) return;
  // Only the sign of steps counts: a swipe of 5 moves one move, just as a swipe of 1 does.
  table_->SetOrderNo(SaturatedSum(table_->OrderNo(), steps > 0 ? 1 : -1));
}

}  // namespace pel
