#pragma once
// A host for the form tests: it records message boxes and answers them from a
// queue, runs a scripted action for each modal form, answers the open dialog,
// and keeps the windows it is given.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "text/Cp949.h"
#include "widgets/Controls.h"
#include "platform/UiServices.h"

namespace pel::test {

struct TBoxSeen {
  std::string Text;     // UTF-8
  std::string Caption;  // UTF-8
  uint32_t Flags = 0;
};

class TFakeHost : public IUiServices {
 public:
  int32_t MessageBox(std::string_view text, std::string_view caption, uint32_t flags) override {
    Boxes.push_back({Cp949ToUtf8(text), Cp949ToUtf8(caption), flags});
    if (Answers.empty()) return (flags & 0xF) == mbYesNo ? idNo : idOK;
    const int32_t a = Answers.front();
    Answers.pop_front();
    return a;
  }
  void ShowError(std::string_view message) override { Errors.push_back(Cp949ToUtf8(message)); }
  bool OpenFileDialog(std::string_view filter, TPickedFile& file) override {
    Filters.push_back(Cp949ToUtf8(filter));
    if (OpenAnswer.empty()) return false;
    file.Name = OpenAnswer;
    file.HasBytes = OpenBytes.has_value();
    if (OpenBytes) file.Bytes = *OpenBytes;
    return true;
  }
  int32_t ShowModal(TForm& form) override {
    Dialogs.push_back(form.Name());
    if (!Modal.empty()) {
      auto act = std::move(Modal.front());
      Modal.pop_front();
      act(form);
    }
    if (!form.Closed()) form.Close();
    return form.ModalResult();
  }
  void ShowForm(std::unique_ptr<TForm> form) override { Windows.push_back(std::move(form)); }

  std::vector<TBoxSeen> Boxes;
  std::deque<int32_t> Answers;
  std::vector<std::string> Errors;
  std::vector<std::string> Filters;
  std::string OpenAnswer;
  // Bytes handed over with the picked name, as a page's picker does.
  std::optional<std::vector<uint8_t>> OpenBytes;
  std::vector<std::string> Dialogs;
  // What the user does in each modal form, in order; a form left open is cancelled.
  std::deque<std::function<void(TForm&)>> Modal;
  std::vector<std::unique_ptr<TForm>> Windows;
};

// CP949 for the Korean texts of the tests, written in UTF-8.
inline std::string K(std::string_view utf8) { return Utf8ToCp949(utf8); }

}  // namespace pel::test
