#include <cstdio>

#include "CliBoard.h"
#include "CliText.h"
#include "Commands.h"

namespace pel::cli {

int RunData(const Args& args) {
  auto board = MakeEditorBoard();
  if (!LoadGame(*board, args)) return 1;
  // Byte for byte into a pipe or file; escaped on a terminal.
  WriteUserText(ToUtf8(board->GetDataString()));
  std::fputc('\n', stdout);
  return 0;
}

}  // namespace pel::cli
