#pragma once
// The designs of the small pictures: the editor's image list and the button
// pictures of the replay window and the stone dialog.

#include "Art.h"
#include "resources/Pictures.h"

namespace art {

// Image-list entry `index` (16 x 16); an empty image for an unused entry.
Image ToolImage(int index);

// A button picture; an empty image for None, Help and Toolbox, which are
// 16-colour pictures of their own (HelpPicture.h).
Image ButtonPicture(pel::TPictureId id);

}  // namespace art
