/*
 * Prints the editor board's Option string as UTF-8, after first setting it from the first
 * positional argument when one is given.
 */
#include <cstdio>

#include "CliBoard.h"
#include "CliText.h"
#include "Commands.h"

namespace pel::cli {

int RunOptions(const Args& args) {
  auto board = MakeEditorBoard();
  if (!args.positionals.empty()) board->SetOptionString(FromCommandLine(args.positionals[0], "the Option string"));
  std::printf("%s\n", ToUtf8(board->OptionString()).c_str());
  return 0;
}

}  // namespace pel::cli
