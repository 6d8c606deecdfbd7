// tavolin info: the Info string the editor holds after opening a record file.
#include <cstdio>
#include <string>
#include <vector>

#include "CliRecord.h"
#include "CliText.h"
#include "Commands.h"
#include "control/TavolinImpl.h"
#include "forms/TavolinMain.h"

namespace pel::cli {

int RunInfo(const Args& args) {
  if (args.positionals.empty()) throw UsageError("no record file given");
  std::vector<uint8_t> bytes;
  if (!ReadRecordInput(args.positionals[0], bytes)) return 1;
  TCliUi ui;
  TTavolin control(&ui);
  if (!control.MainForm().OpenRecordData(args.positionals[0], bytes) || ui.failed) return 1;
  TVariant info;
  if (control.Get("Info", info) < 0) return 1;
  WriteUserText(WideToUtf8(info.TextValue()));
  std::fputc('\n', stdout);
  return 0;
}

}  // namespace pel::cli
