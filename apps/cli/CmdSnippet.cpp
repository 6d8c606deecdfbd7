// tavolin snippet: the HTML snippet of a control holding a game (also the
// heart of tavolin page).
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "CliBoard.h"
#include "CliRecord.h"
#include "CliText.h"
#include "Commands.h"
#include "control/TavolinImpl.h"
#include "text/Cp949.h"
#include "forms/BoardControl.h"
#include "forms/TavolinMain.h"

namespace pel::cli {

namespace {

// Puts a member from a text argument already in code page 949; false (reported) when it fails.
bool PutText(TTavolin& control, std::string_view name, const std::string& cp949) {
  const HRESULT hr = control.Put(name, TVariant::Bstr(Cp949ToWide(cp949)));
  if (hr >= 0) return true;
  std::fprintf(stderr, "tavolin: putting %.*s failed: hresult 0x%08X %s\n", static_cast<int>(name.size()),
               name.data(), static_cast<unsigned>(hr), WideToUtf8(control.ErrorInfo().Description).c_str());
  return false;
}

}  // namespace

bool MakeSnippet(const Args& args, std::string& snippet, int* boardSize) {
  int w = 474, h = 350;
  if (const std::string* size = args.Value("--size")) ParseSize("--size", *size, w, h);
  const std::string* data = args.Value("--data");
  if (data && !args.positionals.empty()) throw UsageError("give either --data or a record file, not both");
  if (!data && args.positionals.empty()) throw UsageError("no game given: use --data STRING or a record file");

  std::vector<uint8_t> bytes;
  if (!data && !ReadRecordInput(args.positionals[0], bytes)) return false;
  // Every text is converted before the game is opened, so that what it lost
  // is told on the line of the file's own report.
  auto fromArg = [&](const char* name) -> std::optional<std::string> {
    if (const std::string* value = args.Value(name)) return FromCommandLine(*value, name);
    return std::nullopt;
  };
  const std::optional<std::string> options = fromArg("--options");
  const std::optional<std::string> dataText = fromArg("--data");
  const std::optional<std::string> info = fromArg("--info");
  const std::optional<std::string> text = fromArg("--text");
  // A Data string with nothing the board could take fails as such a file does.
  if (dataText && !TakeDataString(*MakeEditorBoard(), *dataText)) return false;

  TCliUi ui;
  TTavolin control(&ui);
  control.SetBounds(0, 0, w, h);
  if (options) control.MainForm().Table().SetOptionString(*options);
  bool ok = true;
  if (dataText) ok = PutText(control, "Data", *dataText);
  else ok = control.MainForm().OpenRecordData(args.positionals[0], bytes);
  if (info) ok = PutText(control, "Info", *info) && ok;
  if (text) ok = PutText(control, "Text", *text) && ok;
  if (!ok || ui.failed) return false;

  TVariant object;
  if (control.Get("HtmlObject", object) < 0) {
    std::fprintf(stderr, "tavolin: HtmlObject failed: %s\n", WideToUtf8(control.ErrorInfo().Description).c_str());
    return false;
  }
  snippet = WideToUtf8(object.TextValue());
  if (boardSize) *boardSize = control.MainForm().Table().BoardSize();
  return true;
}

int RunSnippet(const Args& args) {
  std::string snippet;
  if (!MakeSnippet(args, snippet)) return 1;
  // Byte for byte: the snippet's own CR LF line ends, nothing added.
  std::fwrite(snippet.data(), 1, snippet.size(), stdout);
  return 0;
}

}  // namespace pel::cli
