/*
 * Splits a script text into statements and provides the checks that turn their arguments into
 * names, texts, integers and key chords. TScript::Next walks the text one line per call, keeping
 * its read position and line counter between calls. It fills a TStatement whose first bare word is
 * the verb and whose later tokens are arguments; a string literal is decoded by ReadJsonString.
 * The TStatement accessors and Expect throw a ScriptError carrying the statement's line, so a
 * caller can check arguments in any order and stop at the first bad one.
 */
#include "ControlScript.h"

#include <charconv>

#include "CliJson.h"

namespace pel::cli {

namespace {

// '\n' is missing because Next has already cut the text at newlines; '\r' counts as a blank, so CR
// LF scripts split the same way.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// ASCII-only case-insensitive comparison for modifier and key names; bytes outside A-Z must match
// exactly.
bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

struct TKeyName {
  std::string_view Name;
  uint16_t Code;
};

// Aliases share one code, so "Esc" and "Escape" name the same key; the search is linear and stops
// at the first match.
constexpr TKeyName kKeys[] = {
    {"Enter", kcReturn},  {"Return", kcReturn}, {"Escape", kcEscape}, {"Esc", kcEscape},
    {"Tab", kcTab},       {"Space", kcSpace},   {"Backspace", kcBack}, {"Back", kcBack},
    {"PageUp", kcPrior},  {"Prior", kcPrior},   {"PageDown", kcNext}, {"Next", kcNext},
    {"End", kcEnd},       {"Home", kcHome},     {"Left", kcLeft},     {"Up", kcUp},
    {"Right", kcRight},   {"Down", kcDown},     {"Insert", kcInsert}, {"Ins", kcInsert},
    {"Delete", kcDelete}, {"Del", kcDelete},
};

}  // namespace

bool ParseDecimal(std::string_view text, int32_t& value) {
  // Empty text and a leading plus are refused before from_chars runs.
  if (text.empty() || text.front() == '+') return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used: for "12x" end stops at 'x' and the parse fails, and a value
  // beyond int32_t sets an error code and fails too.
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseKeyChord(std::string_view text, TShortCut& chord) {
  // The chord collects modifier bits first; the key code is ORed in last. On failure, bits already
  // set stay in chord.
  chord = 0;
  for (;;) {
    // Each pass strips one "Modifier+" prefix: "Shift+Ctrl+Home" takes Shift, then Ctrl, and
    // leaves "Home".
    const size_t plus = text.find('+');
    // A "+" at the very end is the plus key itself, which has no name here.
    if (plus == std::string_view::npos || plus + 1 == text.size()) break;
    const std::string_view modifier = text.substr(0, plus);
    if (SameWord(modifier, "Ctrl")) chord |= scCtrl;
    else if (SameWord(modifier, "Shift")) chord |= scShift;
    else if (SameWord(modifier, "Alt")) chord |= scAlt;
    else return false;
    text.remove_prefix(plus + 1);
  }
  // A single letter or digit is its own upper-case ASCII code, so "ctrl+a" gives scCtrl | 'A'; any
  // other single character, such as "+", is refused. A lone "F" is taken here as the letter.
  if (text.size() == 1) {
    char c = text[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      chord |= static_cast<TShortCut>(c);
      return true;
    }
    return false;
  }
  for (const TKeyName& key : kKeys) {
    if (SameWord(text, key.Name)) {
      chord |= key.Code;
      return true;
    }
  }
  // Function keys use consecutive codes from kcF1: "F5" gives kcF1 + 4, while "F0", "F13" and "Fx"
  // fall through to false.
  if (text.size() >= 2 && (text[0] == 'F' || text[0] == 'f')) {
    int32_t n = 0;
    if (ParseDecimal(text.substr(1), n) && n >= 1 && n <= 12) {
      chord |= static_cast<TShortCut>(kcF1 + n - 1);
      return true;
    }
  }
  return false;
}

void TStatement::Expect(size_t min, size_t max, std::string_view usage) const {
  if (Args.size() < min || Args.size() > max) Fail("usage: " + std::string(usage));
}

const std::string& TStatement::WordAt(size_t i) const {
  // A string literal where a name is expected also fails; messages number the arguments from 1.
  if (i >= Args.size() || Args[i].IsString) Fail(Verb + ": argument " + std::to_string(i + 1) + " must be a name");
  return Args[i].Word;
}

const std::u16string& TStatement::TextAt(size_t i) const {
  if (i >= Args.size() || !Args[i].IsString)
    Fail(Verb + ": argument " + std::to_string(i + 1) + " must be a JSON string");
  return Args[i].Text;
}

int32_t TStatement::IntAt(size_t i) const {
  int32_t n = 0;
  // The argument must be a bare word that ParseDecimal accepts, so the quoted literal "5" is not
  // an integer.
  if (i >= Args.size() || Args[i].IsString || !ParseDecimal(Args[i].Word, n))
    Fail(Verb + ": argument " + std::to_string(i + 1) + " must be a decimal integer");
  return n;
}

bool TScript::Next(TStatement& statement) {
  while (pos_ < text_.size()) {
    const size_t end = text_.find('\n', pos_);
    const std::string_view line =
        std::string_view(text_).substr(pos_, end == std::string::npos ? std::string::npos : end - pos_);
    // The position moves past the newline before the line is split, so after a ScriptError the
    // next call starts on the following line.
    pos_ = end == std::string::npos ? text_.size() : end + 1;
    // Every line is counted, including blank and comment lines, so reported numbers match the
    // file; the first line is 1.
    ++line_;

    size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    // A line is a comment only when '#' is its first non-blank character; a '#' later on is part
    // of a word.
    if (i == line.size() || line[i] == '#') continue;

    // The statement is reset so that no verb or arguments from the previous call carry over.
    statement = TStatement{};
    statement.Line = line_;
    while (i < line.size()) {
      TToken token;
      if (line[i] == '"') {
        std::string error;
        // ReadJsonString moves i past the closing quote, or reports why the literal is malformed.
        if (!ReadJsonString(line, i, token.Text, error)) throw ScriptError(line_, error);
        token.IsString = true;
        if (i < line.size() && !IsBlank(line[i])) throw ScriptError(line_, "a blank must follow a string");
      } else {
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) {
          if (line[i] == '"') throw ScriptError(line_, "a string must start a word of its own");
          ++i;
        }
        token.Word = std::string(line.substr(start, i - start));
      }
      // The first token must be a bare word and becomes the verb; every later token, word or
      // string, is an argument.
      if (statement.Verb.empty() && !token.IsString) statement.Verb = token.Word;
      else if (statement.Verb.empty()) throw ScriptError(line_, "a statement starts with its name, not a string");
      else statement.Args.push_back(std::move(token));
      while (i < line.size() && IsBlank(line[i])) ++i;
    }
    return true;
  }
  // Once the text is used up, this and every later call return false.
  return false;
}

}  // namespace pel::cli
