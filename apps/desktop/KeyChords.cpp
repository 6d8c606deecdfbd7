/*
 * Turns Qt key codes and modifier flags into the forms' shortcut and shift-state values. KeyCode
 * maps one Qt key to a form key code, KeyChord ORs the Shift, Ctrl and Alt bits onto that code,
 * and ShiftState builds the same three modifiers for mouse input, where there is no key.
 */
#include "KeyChords.h"

namespace pel::desktop {

namespace {

uint32_t KeyCode(int key) {
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return static_cast<uint32_t>(key);  // the same codes
  // Qt numbers F1 to F24 consecutively, so the offset carries over: Key_F5 gives kcF1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kcF1 + static_cast<uint32_t>(key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return kcBack;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab; it becomes plain Tab here, and KeyChord adds the Shift bit
    // from the modifiers.
    case Qt::Key_Backtab: return kcTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kcReturn;
    case Qt::Key_Escape: return kcEscape;
    case Qt::Key_Space: return kcSpace;
    case Qt::Key_PageUp: return kcPrior;
    case Qt::Key_PageDown: return kcNext;
    case Qt::Key_End: return kcEnd;
    case Qt::Key_Home: return kcHome;
    case Qt::Key_Left: return kcLeft;
    case Qt::Key_Up: return kcUp;
    case Qt::Key_Right: return kcRight;
    case Qt::Key_Down: return kcDown;
    case Qt::Key_Insert: return kcInsert;
    case Qt::Key_Delete: return kcDelete;
    default: return 0;
  }
}

}  // namespace

TShortCut KeyChord(int qtKey, Qt::KeyboardModifiers modifiers) {
  const uint32_t code = KeyCode(qtKey);
  // A key with no code yields 0 with no modifier bits, so a modifier pressed alone never forms a
  // chord.
  if (code == 0) return 0;
  TShortCut chord = code;
  if (modifiers & Qt::ShiftModifier) chord |= scShift;
  if (modifiers & Qt::ControlModifier) chord |= scCtrl;
  if (modifiers & Qt::AltModifier) chord |= scAlt;
  return chord;
}

TShiftState ShiftState(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  return shift;
}

}  // namespace pel::desktop
