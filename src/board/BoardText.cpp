/*
 * Converts between a board and its text rows. PrintBoard walks the points row by row from the
 * top-left and maps each stone type to one character. PlaceBoard reads rows back as setup stones,
 * passing over the text twice through EachPoint. The first pass only checks each character and
 * position, so bad text changes nothing.
 */
#include "board/BoardText.h"

#include "board/BadukTable.h"

namespace pel {

namespace {

// Any type without its own character, empty included, prints as '.'.
char PointChar(stType t) {
  switch (t) {
    case stBlack: return 'X';
    case stWhite: return 'O';
    case stChar: return '#';
    case stInfo: return '+';
    case stHousing: return 'H';
    default: return '.';
  }
}

// Calls f(x, y, ch) for every character of the rows; false at the first that f refuses.
template <class F>
bool EachPoint(std::string_view rows, F&& f) {
  int32_t y = 1, x = 1;
  for (char ch : rows) {
    if (ch == '\n') {
      ++y;
      x = 1;
    } else if (!f(x++, y, ch)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string PrintBoard(const ZBadukTable& t, int32_t side) {
  // A side of zero or less, or one not below the board size, prints the whole board; side 5 on a
  // 19 board prints five rows of five.
  const int32_t n = side > 0 && side < t.BoardSize() ? side : t.BoardSize();
  std::string out;
  out.reserve(static_cast<size_t>(n) * static_cast<size_t>(n + 1));
  for (int32_t y = 1; y <= n; ++y) {
    for (int32_t x = 1; x <= n; ++x) out += PointChar(t.Stone(x, y)->StoneType());
    out += '\n';
  }
  return out;
}

bool PlaceBoard(ZBadukTable& t, std::string_view rows) {
  const int32_t size = t.BoardSize();
  // Checked whole before anything is placed.
  const bool fits = EachPoint(rows, [size](int32_t x, int32_t y, char ch) {
    // Each row restarts x at 1, so a short row is fine; only a point past the board fails.
    return (ch == '.' || ch == 'X' || ch == 'O') && x <= size && y <= size;
  });
  if (!fits) return false;
  return EachPoint(rows, [&t](int32_t x, int32_t y, char ch) {
    // Only 'X' and 'O' reach here after the check, so anything not 'X' is white.
    if (ch != '.') t.SetPoint(x, y, ch == 'X' ? stBlack : stWhite, shNone, "", true);
    return true;
  });
}

}  // namespace pel
