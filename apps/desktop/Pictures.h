#pragma once
// The core's pictures (button pictures, the image list, the help picture) as
// pixmaps, decoded once each.

#include <QPixmap>

#include "resources/Pictures.h"

namespace pel::desktop {

// A null pixmap for an unused picture or image-list entry.
QPixmap PicturePixmap(TPictureId id);
QPixmap ToolImagePixmap(int index);

}  // namespace pel::desktop
