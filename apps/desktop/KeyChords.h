#pragma once
// Qt key events as the key chords of the descriptions (virtual key code with
// scShift, scCtrl, scAlt), and mouse modifiers as the core's shift state.

#include <Qt>

#include "widgets/Controls.h"
#include "widgets/FormDesc.h"

namespace pel::desktop {

// 0 for a key the forms have no code for.
TShortCut KeyChord(int qtKey, Qt::KeyboardModifiers modifiers);
TShiftState ShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace pel::desktop
