/*
 * Builds a headless TTavolin of the --size (474x350 by default) and loads its game. The game comes
 * either from a Data put or from a record file opened through the main form, and then Info and
 * Text are put. All message boxes go to stderr through one process-wide UI object. Its failed
 * flag, reset on each call, makes a warning or error box, like a failed put, yield null.
 */
#include "CliControl.h"

#include <cstdio>

#include "board/BadukTable.h"
#include "formats/Cp949.h"
#include "forms/TavolinMain.h"
#include "platform/UiServices.h"

namespace pel::cli {

namespace {

// Message boxes go to stderr; a warning or an error fails the command.
class TCliControlUi : public IUiServices {
 public:
  // Every box is answered with OK at once, so the control never waits. Only the warning and error
  // icons mark the run as failed.
  int32_t MessageBox(std::string_view text, std::string_view, uint32_t flags) override {
    std::fprintf(stderr, "tavolin: %s\n", Cp949ToUtf8(text).c_str());
    if ((flags & 0xF0) == mbIconWarning || (flags & 0xF0) == mbIconError) failed = true;
    return idOK;
  }
  bool failed = false;
};

bool Put(TTavolin& control, std::string_view name, const std::string& utf8) {
  // A negative HRESULT is a failure; the property name and the control's ErrorInfo description go
  // to stderr.
  const HRESULT hr = control.Put(name, TVariant::Bstr(Utf8ToWide(utf8)));
  if (hr >= 0) return true;
  std::fprintf(stderr, "tavolin: %.*s: %s\n", static_cast<int>(name.size()), name.data(),
               WideToUtf8(control.ErrorInfo().Description).c_str());
  return false;
}

}  // namespace

std::unique_ptr<TTavolin> MakeCliControl(const Args& args) {
  int w = 474, h = 350;
  if (const std::string* size = args.Value("--size")) ParseSize(*size, w, h);
  const std::string* data = args.Value("--data");
  if (data && !args.positionals.empty()) throw UsageError("give either --data or a record file, not both");
  if (!data && args.positionals.empty()) throw UsageError("no game given: use --data STRING or a record file");

  // The control keeps its services for its life: one for the process.
  static TCliControlUi ui;
  // The static object outlives each call, so a failure from an earlier control must not carry
  // over.
  ui.failed = false;
  auto control = std::make_unique<TTavolin>(&ui);
  control->SetBounds(0, 0, w, h);
  ZBadukTable& board = control->MainForm().Table();
  // Options go in before the game, converted from UTF-8 to code page 949.
  if (const std::string* options = args.Value("--options")) board.SetOptionString(Utf8ToCp949(*options));
  bool ok = true;
  if (data) ok = Put(*control, "Data", *data);
  else control->MainForm().OpenRecordFile(args.positionals[0]);
  // Put comes before "&& ok", so Text is still put after Info fails and every failure is reported.
  if (const std::string* info = args.Value("--info")) ok = Put(*control, "Info", *info) && ok;
  if (const std::string* text = args.Value("--text")) ok = Put(*control, "Text", *text) && ok;
  if (!ok || ui.failed) return nullptr;
  return control;
}

std::string SnippetText(TTavolin& control) { return WideToUtf8(control.GetHtmlObject()); }

}  // namespace pel::cli
