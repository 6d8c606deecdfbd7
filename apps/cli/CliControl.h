#pragma once
// A headless control as a page creates it, with the game of the command
// line: a record file opened through the editor, or --data put; then --info
// and --text put. For the snippet and the page.

#include <memory>

#include "CliArgs.h"
#include "control/TavolinImpl.h"

namespace pel::cli {

// Null when the game could not be loaded (the reason is on stderr).
std::unique_ptr<TTavolin> MakeCliControl(const Args& args);

// The control's HtmlObject as UTF-8.
std::string SnippetText(TTavolin& control);

}  // namespace pel::cli
