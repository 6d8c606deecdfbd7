#pragma once
// Colours of the descriptions as Qt colours. System colours (top bit set)
// come from the application's palette; "the parent's colour" is no colour.

#include <QColor>

#include "platform/Color.h"

namespace pel::desktop {

// Invalid for clDefaultColor: the widget keeps its parent's background.
QColor ToQColor(TColor color);

}  // namespace pel::desktop
