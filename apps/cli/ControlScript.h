#pragma once
// The statements of a `tavolin control` script: one a line, words and JSON
// string literals; blank lines and lines starting with "#" are skipped.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/FormDesc.h"

namespace pel::cli {

// A statement that cannot run: reported as "LINE: reason", and the script stops.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

struct TToken {
  bool IsString = false;
  std::string Word;      // a bare word as written
  std::u16string Text;   // a string literal's value
};

struct TStatement {
  int Line = 0;
  std::string Verb;
  std::vector<TToken> Args;

  // Throws a ScriptError for this line.
  [[noreturn]] void Fail(const std::string& reason) const { throw ScriptError(Line, reason); }
  // The argument count must lie in min..max.
  void Expect(size_t min, size_t max, std::string_view usage) const;
  // Argument i as a bare word, a string, or a decimal integer.
  const std::string& WordAt(size_t i) const;
  const std::u16string& TextAt(size_t i) const;
  int32_t IntAt(size_t i) const;
};

class TScript {
 public:
  explicit TScript(std::string text) : text_(std::move(text)) {}
  // The next statement; false at the end. A line that does not split into
  // words and strings throws a ScriptError.
  bool Next(TStatement& statement);

 private:
  std::string text_;
  size_t pos_ = 0;
  int line_ = 0;
};

// A decimal integer with an optional minus sign, nothing else.
bool ParseDecimal(std::string_view text, int32_t& value);

// "Ctrl+Right", "Shift+Ctrl+Home", "Enter", "Escape", "A", "F1": a key chord
// as shortcuts are written; false for a name that is no key.
bool ParseKeyChord(std::string_view text, TShortCut& chord);

}  // namespace pel::cli
