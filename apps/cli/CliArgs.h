#pragma once
// Command-line arguments of tavolin: one command, its flags and positionals.

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace pel::cli {

// A usage error: printed with a hint to --help, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Args {
  std::string command;
  std::map<std::string, std::string> values;  // flags that take a value
  std::set<std::string> switches;              // flags without a value
  std::vector<std::string> positionals;

  bool Has(const std::string& flag) const { return values.count(flag) || switches.count(flag); }
  const std::string* Value(const std::string& flag) const;
  // The flag's value as an integer; a usage error when it is not one.
  int IntValue(const std::string& flag, int def) const;
};

// What a command accepts: flags with a value, flags without, and how many
// positionals at most.
struct CommandFlags {
  std::set<std::string> valueFlags;
  std::set<std::string> switchFlags;
  size_t maxPositionals = 0;
};

// "WIDTHxHEIGHT" of --size, each side 1..8192; a usage error otherwise.
void ParseSize(const std::string& text, int& w, int& h);

// Parses argv[first..] against the command's flags; "--flag value" and "--flag=value" both work.
Args ParseArgs(const std::string& command, const CommandFlags& flags, int argc, char** argv, int first);

}  // namespace pel::cli
