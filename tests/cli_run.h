#pragma once
// Runs the real tavolin binary, as a user's shell would.

#include <string>
#include <string_view>
#include <vector>

namespace pel::test {

struct TCliRun {
  int status = -1;
  std::string out, err;
};

// A word for sh: single-quoted, any quote inside escaped.
std::string ShellQuote(std::string_view s);

// Runs tavolin in the source folder (so "examples/..." names work) with
// standard input from `input`; standard output (a pipe) and error kept apart.
TCliRun RunTavolin(const std::vector<std::string>& args, std::string_view input = {});

// How a run's surroundings may differ from a shell's.
struct TCliSetting {
  std::string input;         // standard input's bytes
  std::string inputFile;     // or standard input read from this file
  std::string output;        // standard output to this file (e.g. /dev/full) instead of a pipe
  bool closedOutput = false; // standard output closed
  long long fileSizeLimit = -1;  // bytes a file may grow to (ulimit -f), -1 for no limit
  int seconds = 60;          // then the run is killed and its status is -1
};

// Runs tavolin in the source folder as above, in the setting given; no shell between.
TCliRun RunTavolinIn(const TCliSetting& setting, const std::vector<std::string>& args);

// A file the run wrote, whole (empty when it cannot be read).
std::string ReadAll(const std::string& path);

}  // namespace pel::test
