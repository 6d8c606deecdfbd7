/*
 * Loads a game into a new editor board, applies ApplyMove, writes the position; 1 when loading
 * fails.
 */
#include <cstdio>

#include "CliBoard.h"
#include "Commands.h"

namespace pel::cli {

int RunShow(const Args& args) {
  auto board = MakeEditorBoard();
  if (!LoadGame(*board, args)) return 1;
  ApplyMove(*board, args);
  WritePosition(*board);
  return 0;
}

}  // namespace pel::cli
