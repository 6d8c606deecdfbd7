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

// A file the run wrote, whole (empty when it cannot be read).
std::string ReadAll(const std::string& path);

}  // namespace pel::test
