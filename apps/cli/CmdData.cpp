#include <cstdio>

#include "CliBoard.h"
#include "Commands.h"

namespace pel::cli {

int RunData(const Args& args) {
  auto board = MakeEditorBoard();
  if (!LoadGame(*board, args)) return 1;
  std::printf("%s\n", ToUtf8(board->GetDataString()).c_str());
  return 0;
}

}  // namespace pel::cli
