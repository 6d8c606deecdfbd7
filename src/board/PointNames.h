#pragma once
// Board points by name, as the ruler shows them: the column's letter, A to S
// with I included, then the row's number counted from the top, so "D4" is
// column 4 of row 4. The prompts read these names, the words for readers
// say them, and the command line takes them.

#include <cstdint>
#include <string>
#include <string_view>

namespace pel {

// "D4"; empty for a point off a board of boardSize.
std::string PointName(int32_t x, int32_t y, int32_t boardSize);

// A point the user typed: a name as above in either case ("d4"), or the
// column and the row as numbers ("4,4", blanks around them allowed). False
// when the text names no point of a 19-line board.
bool ParsePointName(std::string_view text, int32_t& x, int32_t& y);

}  // namespace pel
