#pragma once
// The board as a control of a form: it owns its ZBadukTable, follows the
// control's size, and takes pointer input. A host attaches the window that
// shows it; without one the board still plays and maps pixels to points.

#include <cstdint>
#include <functional>
#include <memory>

#include "board/BadukTable.h"
#include "widgets/Controls.h"

namespace pel {

class BoardPainter;
class Glyphs;
class IBoardWindow;

enum class TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

class TBoardControl : public TControl {
 public:
  TBoardControl();
  ~TBoardControl() override;

  ZBadukTable& Table() { return *table_; }
  const ZBadukTable& Table() const { return *table_; }

  // Host side. The window's client size may be the control's size times the
  // device pixel ratio: the board is laid out and painted at the window's
  // size, and pointer positions arrive in the window's pixels. Not owned;
  // null detaches. Glyphs null: the default rasteriser.
  void AttachWindow(IBoardWindow* window, Glyphs* glyphs = nullptr);
  IBoardWindow* Window() const { return window_; }
  // The window's client size changed.
  void WindowResized();
  // The host's answer to the window's paint request.
  void Paint();

  // Pointer input in the board's pixels; shift holds ssShift and ssCtrl.
  void MouseDown(TMouseButton button, int32_t x, int32_t y, TShiftState shift);
  void MouseUp(TMouseButton button, int32_t x, int32_t y, TShiftState shift);
  void MouseMove(int32_t x, int32_t y, TShiftState shift);
  // A press and release at one place, as a script or a tap gives it.
  void Click(TMouseButton button, int32_t x, int32_t y, TShiftState shift);
  // A touch screen has no second button and no keys. A long press is the
  // right button with Ctrl: an editing board puts the white setup stone and
  // opens its dialog, a viewing board goes one move back.
  void LongPress(int32_t x, int32_t y);
  // A horizontal swipe: on a viewing board one move forward (steps > 0) or
  // back; elsewhere a drag is no step and nothing happens.
  void Swipe(int32_t steps);
  // The mouse wheel over the board: 120 a notch, positive away from the
  // user. The form that owns the board decides what it does; true when taken.
  bool MouseWheel(int32_t delta) { return EnabledWithParents() && OnMouseWheel && OnMouseWheel(delta); }
  std::function<bool(int32_t delta)> OnMouseWheel;
  // After each press or release has done its work (a move, a stone edited
  // through its dialog, a zoom chosen): the form takes in what changed.
  std::function<void()> OnInputDone;

 protected:
  void Resized() override;

 private:
  void SyncClientSize();

  std::unique_ptr<ZBadukTable> table_;
  std::unique_ptr<BoardPainter> painter_;
  IBoardWindow* window_ = nullptr;
};

}  // namespace pel
