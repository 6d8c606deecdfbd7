#pragma once
// Where the native programs find the web control's files (pelmorat.js and
// its wasm) for the pages they write. Nothing of the build is compiled in:
// an installed program looks in share/pelmorat/web beside its bin folder,
// and a program in the build tree finds the file "pelmorat-web-dir" beside
// itself, which the build writes with the source tree's web build folder.

#include <string>
#include <vector>

namespace pel {

// The folder of the running program, or an empty text when it is unknown.
std::string ProgramFolder();

// The folders to look in, in order: $PELMORAT_WEB_DIR alone when it is set;
// otherwise programFolder/../share/pelmorat/web, then the folder named by
// programFolder/pelmorat-web-dir when that file exists.
std::vector<std::string> WebFolderCandidates(const std::string& programFolder);

}  // namespace pel
