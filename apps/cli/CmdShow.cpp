#include <cstdio>
#include <string>
#include <string_view>

#include "CliBoard.h"
#include "CliText.h"
#include "Commands.h"

namespace pel::cli {

int RunShow(const Args& args) {
  auto board = MakeEditorBoard();
  if (!LoadGame(*board, args)) return 1;
  if (args.Value("--move")) board->SetOrderNo(args.IntValue("--move", 0));
  // The replace notes at the end are the record's own text.
  const std::string text = PositionText(*board);
  const size_t notes = text.rfind("ReplaceList=");
  std::fwrite(text.data(), 1, notes, stdout);
  WriteUserText(std::string_view(text).substr(notes, text.size() - notes - 1));
  std::fputc('\n', stdout);
  return 0;
}

}  // namespace pel::cli
