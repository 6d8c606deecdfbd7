#pragma once
// The board tavolin works on, set up like the editor's main board, and the
// game loaded into it from the command line.

#include <memory>
#include <string>

#include "CliArgs.h"
#include "board/BadukTable.h"

namespace pel::cli {

// The editor's board design, without sound.
std::unique_ptr<ZBadukTable> MakeEditorBoard();

// Applies --options, then reads the game from --data or from the file given
// as the only positional. Throws UsageError when neither is given; returns
// false when the game could not be loaded (the reason is already on stderr):
// a file that cannot be read, or a file or Data string with nothing in it
// the board could take (the same text fails the same way from either).
bool LoadGame(ZBadukTable& board, const Args& args);

// Puts a Data string (code page 949, as FromCommandLine gives it) into the
// board; false, said on stderr, when it held no entry the board could take,
// as a file with nothing readable fails.
bool TakeDataString(ZBadukTable& board, const std::string& cp949);

// --move N, when given: the position after move N. N must lie between the
// move before the game's first (StartOrderNo - 1) and its last (OrderNum);
// a usage error otherwise.
void ApplyMove(ZBadukTable& board, const Args& args);

// Writes the position as `show` prints it: the text board (BoardText.h), the counters, the
// replace notes (the record's own text, escaped on a terminal).
void WritePosition(const ZBadukTable& board);

// "WxH" with both sides in 1..8192; a usage error naming the flag otherwise.
void ParseSize(const std::string& flag, const std::string& text, int& w, int& h);

// Text of the core (CP949) as UTF-8 for the terminal.
std::string ToUtf8(const std::string& cp949);

}  // namespace pel::cli
