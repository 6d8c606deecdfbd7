#pragma once
// The fonts of the descriptions as Qt fonts: "굴림" is the Korean gothic face
// the setup installs, "Arial" is Liberation Sans, sizes are pixel heights.

#include <QFont>

#include "widgets/FormDesc.h"

namespace pel::desktop {

QFont ToQFont(const TFontDesc& font);

}  // namespace pel::desktop
