#include <cstdio>

#include "CliBoard.h"
#include "Commands.h"

namespace pel::cli {

int RunShow(const Args& args) {
  auto board = MakeEditorBoard();
  if (!LoadGame(*board, args)) return 1;
  if (args.Value("--move")) board->SetOrderNo(args.IntValue("--move", 0));
  WritePosition(*board);
  return 0;
}

}  // namespace pel::cli
