#pragma once
// The core's questions as real Qt windows: message boxes, the open dialog,
// forms shown modally as dialogs, and independent windows (the replay
// windows) that free themselves when closed.

#include <QString>

#include "platform/UiServices.h"

class QWidget;

namespace pel::desktop {

class QtUiServices final : public IUiServices {
 public:
  int32_t MessageBox(std::string_view text, std::string_view caption, uint32_t flags) override;
  bool OpenFileDialog(std::string_view filter, std::string& fileName) override;
  int32_t ShowModal(TForm& form) override;
  void ShowForm(std::unique_ptr<TForm> form) override;

  // Where the open dialog starts; it moves to the folder of the last file chosen.
  QString LastFolder;
};

// The window a new dialog belongs to: the active one, if any.
QWidget* DialogOwner();

}  // namespace pel::desktop
