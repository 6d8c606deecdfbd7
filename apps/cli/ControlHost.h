#pragma once
// The null host of `tavolin control`: one headless control, whose windows,
// dialogs and message boxes exist only as models. Script statements are the
// user: they go through the same entry points a toolkit host forwards its
// input to, and a modal question takes its answer from the statements that
// follow it. Nothing of the forms' behaviour lives here.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <deque>
#include <vector>

#include "ControlScript.h"
#include "platform/UiServices.h"
#include "widgets/MessageBox.h"

namespace pel {
class TDescribedForm;
class TForm;
class TTavolin;
}  // namespace pel

namespace pel::cli {

class TControlHost final : public IUiServices {
 public:
  // A control of width x height pixels; the host becomes the default services.
  TControlHost(TScript& script, int width, int height);
  ~TControlHost() override;

  // Runs the script to its end; false when a statement stopped it (the
  // reason is on stderr). Dialogs or boxes still open at the end are cancelled.
  bool Run();

  int32_t MessageBox(std::string_view text, std::string_view caption, uint32_t flags) override;
  bool OpenFileDialog(std::string_view filter, TPickedFile& file) override;
  int32_t ShowModal(TForm& form) override;
  void ShowForm(std::unique_ptr<TForm> form) override;

 private:
  enum class TModalKind { Dialog, Box, FileDialog };
  // An open modal question, innermost last.
  struct TModal {
    TModalKind Kind;
    TForm* Form = nullptr;    // Dialog
    TMsgBox Box{};            // Box: its buttons and answers
    int32_t Answer = 0;       // Box: the button pressed, 0 while open
    std::optional<std::string> FileName{};  // FileDialog: the answer, once given
    bool Cancelled = false;   // FileDialog
  };

  // Runs statements until `done` holds, the script ends or a statement fails.
  void RunUntil(const std::function<bool()>& done);
  void Execute(const TStatement& s);
  void ExecuteInForm(TForm& form, const TStatement& s);
  void ExecuteInBox(TModal& box, const TStatement& s);
  void ExecuteInFileDialog(TModal& dialog, const TStatement& s);

  void Get(const TStatement& s);
  void Put(const TStatement& s);
  // "NAME: hresult 0xXXXXXXXX STR" with the call's error message.
  void PrintFailure(const std::string& name, int32_t hr);
  void Open(const TStatement& s);
  void ChooseWindow(const TStatement& s);
  void ReapClosedWindows();

  TForm& CurrentWindow() const;
  static void Print(const std::string& line);

  TScript& script_;
  std::unique_ptr<TTavolin> control_;
  std::vector<std::unique_ptr<TForm>> windows_;  // replay windows, in opening order
  TForm* current_ = nullptr;                     // a window chosen with `window`; null: the editor
  std::deque<TModal> modals_;  // a deque: nested questions keep the outer ones in place
  std::optional<std::string> pendingOpen_;       // the path an `open` statement answers with
  bool stopped_ = false;
};

}  // namespace pel::cli
