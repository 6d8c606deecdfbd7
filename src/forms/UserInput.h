#pragma once
// The user's input to a form's controls, by kind: typed text, a chosen item,
// a press, a pointer on a board, a key chord. The page and the command
// line's scripts send their input through here, so a control answers the
// same input the same way in every host.

#include <cstdint>
#include <string>

#include "forms/BoardControl.h"
#include "widgets/Controls.h"
#include "widgets/FormDesc.h"

namespace pel {

enum class TInputResult : uint8_t {
  NotForKind,  // the component takes no input of this kind
  Ignored,     // it does, but did nothing with it (a key no one took)
  Taken,
};

// Text typed into an edit, a memo, a spin edit or a combo box, replacing its
// text (code page 949). The control takes the focus first, as typing needs it.
TInputResult UserType(TComponent& target, std::string text);

// The items a user chooses among: those of a combo box or a radio group; null otherwise.
const TItemList* ItemsOf(const TComponent& component);
// An item chosen in a combo box or a radio group (-1: none), or the value a
// spin edit's arrows step to. The control takes the focus first.
TInputResult UserSelect(TComponent& target, int32_t index);

// A press on a button, a menu item or a tab sheet's tab (a hidden tab cannot be pressed).
TInputResult UserPress(TComponent& target);

// What a pointer does on a board, in the board's pixels.
enum class TPointerInput : uint8_t {
  Down,
  Up,
  Move,
  Click,      // a press and release at one place, as a script or a tap gives it
  LongPress,  // a touch held: the right button with Ctrl
  Swipe,      // a horizontal swipe; x holds its steps
};
TInputResult UserPointer(TComponent& target, TPointerInput what, TMouseButton button, int32_t x, int32_t y,
                         TShiftState shift);

// A key chord (key code with scShift, scCtrl, scAlt) to a form: its action
// shortcuts, its focused control, its default and cancel buttons.
TInputResult UserKey(TComponent& form, TShortCut chord);

}  // namespace pel
