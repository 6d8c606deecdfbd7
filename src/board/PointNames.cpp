/*
 * Converts between board coordinates and ruler names such as "D4", and back. Naming clamps the
 * board size to the 19-column ruler. Parsing trims blanks and takes either "column,row" numbers or
 * a letter followed by a number. Every result is checked against a 19-line board, whatever the
 * board's real size.
 */
#include "board/PointNames.h"

namespace pel {

namespace {

// The ruler's letters run from A to S, so no more than 19 columns or rows are ever named.
constexpr int32_t kRulerSize = 19;

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Decimal digits only, at most 1..19 worth of them.
bool Number(std::string_view s, int32_t& value) {
  // More than two characters fail, so "007" is refused; "0" and "00" pass here as 0, and the
  // caller rejects them.
  if (s.empty() || s.size() > 2) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

std::string PointName(int32_t x, int32_t y, int32_t boardSize) {
  // A board larger than 19 still names only points 1..19; for example, x = 20 gives an empty
  // string.
  const int32_t size = boardSize < kRulerSize ? boardSize : kRulerSize;
  if (x < 1 || y < 1 || x > size || y > size) return {};
  return static_cast<char>('A' + x - 1) + std::to_string(y);
}

bool ParsePointName(std::string_view text, int32_t& x, int32_t& y) {
  const std::string_view s = Trimmed(text);
  int32_t a = 0, b = 0;
  if (const size_t comma = s.find(','); comma != std::string_view::npos) {
    if (!Number(Trimmed(s.substr(0, comma)), a) || !Number(Trimmed(s.substr(comma + 1)), b)) return false;
  } else {
    if (s.empty()) return false;
    // A lowercase letter is folded to uppercase; any other character is kept, and the range check
    // below rejects it.
    const char letter = s[0] >= 'a' && s[0] <= 'z' ? static_cast<char>(s[0] - 'a' + 'A') : s[0];
    if (letter < 'A' || letter > 'A' + kRulerSize - 1) return false;
    a = letter - 'A' + 1;
    if (!Number(s.substr(1), b)) return false;
  }
  // The comma form can yield 0 or up to 99, and this check turns both into failure.
  if (a < 1 || a > kRulerSize || b < 1 || b > kRulerSize) return false;
  x = a;
  y = b;
  return true;
}

}  // namespace pel
