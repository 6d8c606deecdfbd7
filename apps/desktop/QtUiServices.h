#pragma once
// The core's questions as real Qt windows: message boxes, the open dialog,
// forms shown modally as dialogs, and independent windows (the replay
// windows) that free themselves when closed.

#include <QString>
#include <functional>

#include "platform/UiServices.h"

class QWidget;

namespace pel::desktop {

class QtUiServices final : public IUiServices {
 public:
  int32_t MessageBox(std::string_view text, std::string_view caption, uint32_t flags) override;
  bool OpenFileDialog(std::string_view filter, TPickedFile& file) override;
  int32_t ShowModal(TForm& form) override;
  void ShowForm(std::unique_ptr<TForm> form) override;

  // Where the open dialog starts; it moves to the folder of the last file chosen.
  QString LastFolder;

  // Where no person is (a screenshot taken by a script): a box or dialog
  // is not shown but written to stderr, answered as cancelled at once, and
  // counted; OnRefused hears of each.
  bool Unattended = false;
  int Refused = 0;
  std::function<void()> OnRefused;

 private:
  void Refuse(const QString& what);
};

// The window a new dialog belongs to: the active one, if any.
QWidget* DialogOwner();

}  // namespace pel::desktop
