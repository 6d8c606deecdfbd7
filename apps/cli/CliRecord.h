#pragma once
// Loading a record file on the command line: the loader's message boxes go
// to stderr, and a missing move of a diagram is asked for on the terminal.

#include <string>

#include "board/BadukTable.h"

namespace pel::cli {

// Loads the file into the board. With makeMoves the numbered stones of a
// diagram become moves (asking for missing ones when stdin is a terminal).
// False when the load failed: a warning or error box was shown, an error
// raised, or the reader found nothing it could read; the reason is on stderr. Info receives the game information of SGF/MGT files.
bool LoadRecordForCli(ZBadukTable& board, const std::string& path, bool makeMoves, std::string& info);

// A board point typed by the user: "D4" (column letters A..S, "I" included;
// the row as the ruler shows it) or "4,4". False when the text is neither.
bool ParseCliPoint(const std::string& text, int& x, int& y);

}  // namespace pel::cli
