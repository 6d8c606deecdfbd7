/*
 * Turns the arguments after the command into an Args, checking each flag against the command's
 * CommandFlags. Value flags go to a map and switches go to a set, and anything else counts as a
 * positional, up to the command's limit. Unknown flags, too many positionals and a misplaced value
 * throw UsageError. After parsing, Value and IntValue read the values back.
 */
#include "CliArgs.h"

#include "text/GenUtils.h"

namespace pel::cli {

// Null when the flag was not given. The pointer points into the map, so it is valid only while
// this Args is unchanged.
const std::string* Args::Value(const std::string& flag) const {
  auto it = values.find(flag);
  return it == values.end() ? nullptr : &it->second;
}

// def applies only when the flag is absent; a value that is given but is not a number throws
// instead of falling back.
int Args::IntValue(const std::string& flag, int def) const {
  const std::string* v = Value(flag);
  if (!v) return def;
  int32_t n;
  if (!TryIntegerText(*v, n)) throw UsageError(flag + " expects a whole number, not '" + *v + "'");
  return n;
}

Args ParseArgs(const std::string& command, const CommandFlags& flags, int argc, char** argv, int first) {
  Args args;
  args.command = command;
  bool onlyPositionals = false;
  for (int i = first; i < argc; ++i) {
    std::string a = argv[i];
    // A lone "-" (for example standard input) and every word after "--" are positionals, even
    // though they start with '-'.
    if (onlyPositionals || a.size() < 2 || a[0] != '-') {
      if (args.positionals.size() >= flags.maxPositionals)
        throw UsageError("unexpected argument '" + a + "' for '" + command + "'");
      args.positionals.push_back(a);
      continue;
    }
    if (a == "--") {
      onlyPositionals = true;
      continue;
    }
    std::string value;
    bool inlineValue = false;
    // Only long flags split at '=', so "--size=3x4" gives the flag "--size" with the value "3x4",
    // while "-o=x" stays whole and is unknown unless it is declared.
    if (auto eq = a.find('='); eq != std::string::npos && a.rfind("--", 0) == 0) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      inlineValue = true;
    }
    if (flags.valueFlags.count(a)) {
      if (!inlineValue) {
        if (i + 1 >= argc) throw UsageError(a + " needs a value");
        // The next word is taken as the value even when it starts with '-', so "--data -x" gives
        // "-x".
        value = argv[++i];
      }
      // A repeated flag keeps its last value.
      args.values[a] = value;
    } else if (flags.switchFlags.count(a)) {
      if (inlineValue) throw UsageError(a + " takes no value");
      args.switches.insert(a);
    } else {
      throw UsageError("unknown option '" + a + "' for '" + command + "'");
    }
  }
  return args;
}

}  // namespace pel::cli
