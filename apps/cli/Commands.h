#pragma once
// One function per tavolin command; each returns the process exit status.

#include <string>
#include <string_view>

#include "CliArgs.h"

namespace pel::cli {

struct Command {
  std::string_view name;
  std::string_view synopsis;  // the usage line(s) shown by --help
  std::string_view summary;
  CommandFlags flags;
  int (*run)(const Args& args);
};

int RunData(const Args& args);
int RunShow(const Args& args);
int RunOptions(const Args& args);
int RunRender(const Args& args);
int RunControl(const Args& args);
int RunSnippet(const Args& args);
int RunInfo(const Args& args);
int RunConvert(const Args& args);
int RunPage(const Args& args);

// The HtmlObject (UTF-8) of a control holding the game of --data or a record
// file, with --options, --size, --info and --text; false (reason on stderr)
// when the game could not be loaded. boardSize, if given, takes the game's board size.
bool MakeSnippet(const Args& args, std::string& snippet, int* boardSize = nullptr);

}  // namespace pel::cli
