#pragma once
// A form shown as a modal Qt dialog until the form closes: a button with a
// modal result, the model's Close(), Escape or the window's close button.

#include <cstdint>

class QWidget;

namespace pel {
class TDescribedForm;
}

namespace pel::desktop {

// Returns the form's modal result.
int32_t RunModal(TDescribedForm& form, QWidget* owner);

}  // namespace pel::desktop
