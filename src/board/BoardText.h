#pragma once
// A board as text, one line a row from the top and one character a point:
// '.' empty, 'X' black, 'O' white, '#' a label, '+' a mark, 'H' housing.
// The command line prints positions so, and tests write them so.

#include <cstdint>
#include <string>
#include <string_view>

namespace pel {

class ZBadukTable;

// The top-left side x side points (the whole board for side 0), each row
// ending in '\n'.
std::string PrintBoard(const ZBadukTable& t, int32_t side = 0);

// Puts setup stones where the rows (separated by '\n', from the top-left
// corner) hold 'X' or 'O'; '.' leaves a point as it is. False, with nothing
// placed, for any other character or a row or column beyond the board.
bool PlaceBoard(ZBadukTable& t, std::string_view rows);

}  // namespace pel
