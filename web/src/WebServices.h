#pragma once
// The page's answers to what the core asks of a platform: message boxes,
// modal dialogs, the file picker and windows of their own (IUiServices),
// timers and the placement sound.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Sound.h"
#include "platform/UiServices.h"

namespace pel::web {

class FormView;

class WebUi final : public IUiServices {
 public:
  int32_t MessageBox(std::string_view text, std::string_view caption, uint32_t flags) override;
  bool OpenFileDialog(std::string_view filter, TPickedFile& file) override;
  int32_t ShowModal(TForm& form) override;
  void ShowForm(std::unique_ptr<TForm> form) override;

  // Frees the windows the user closed; run when no call into the core is under way.
  void FreeClosedWindows();
  size_t WindowCount() const { return windows_.size(); }

 private:
  struct Window {
    std::unique_ptr<TForm> form;
    std::unique_ptr<FormView> view;
    bool closed = false;
  };
  std::vector<std::unique_ptr<Window>> windows_;
};

class WebSound final : public ISound {
 public:
  void PlaySamples(const TSoundSamples& sound) override;
};

// Installs the page's timers as the core's timer factory.
void InstallWebTimers();
// A tick of the timer with that id.
void FireWebTimer(int32_t id);

}  // namespace pel::web
