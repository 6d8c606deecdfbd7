#pragma once
// The two directories a profile file may be placed in by name only.
//
// "Windows directory": $PELMORAT_WINDOWS_DIR when set, else
// $XDG_CONFIG_HOME/pelmorat, else $HOME/.config/pelmorat.
// Executable directory: the directory of /proc/self/exe, else the current
// directory (e.g. under WebAssembly). Hosts and tests may override either.

#include <string>

namespace pel {

// Both without a trailing "/" (except the root itself).
std::string WindowsDirectory();
std::string ExecutableDirectory();

// An empty text restores the default.
void SetWindowsDirectory(std::string dir);
void SetExecutableDirectory(std::string dir);

}  // namespace pel
