#pragma once
// What the core asks of the platform, provided for the desktop: glyphs on
// FreeType (so the board looks as the command line paints it), JPEG on
// libjpeg, sound, timers, dialogs and the busy pointer through Qt. Installed
// for the life of the object; create it after the QApplication and before
// any form.

#include <memory>

namespace pel {
class FreeTypeGlyphs;
}

namespace pel::desktop {

class QtSound;
class QtUiServices;

class DesktopServices {
 public:
  DesktopServices();
  ~DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  QtUiServices& Ui() const { return *ui_; }
  QtSound& Sound() const { return *sound_; }

 private:
  struct Busy;
  std::unique_ptr<FreeTypeGlyphs> glyphs_;
  std::unique_ptr<QtSound> sound_;
  std::unique_ptr<QtUiServices> ui_;
  std::unique_ptr<Busy> busy_;
};

}  // namespace pel::desktop
