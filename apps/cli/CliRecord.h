#pragma once
// Loading a record file on the command line: the loader's message boxes go
// to stderr, and a missing move of a diagram is asked for on the terminal.

#include <cstdint>
#include <string>
#include <vector>

#include "board/BadukTable.h"
#include "platform/UiServices.h"

namespace pel::cli {

// Questions on the command line: message boxes go to stderr (a warning or an
// error marks the run as failed); a missing move of a diagram is asked for
// on the terminal, and nothing is asked when stdin is no terminal.
class TCliUi : public IUiServices {
 public:
  int32_t MessageBox(std::string_view text, std::string_view caption, uint32_t flags) override;
  TPoint AskMovePoint(int16_t n) override;
  bool failed = false;
};

// A record file's bytes: "-" reads standard input. False after saying on
// stderr why they cannot be had (unreadable, too large).
bool ReadRecordInput(const std::string& path, std::vector<uint8_t>& bytes);

// Loads the file ("-": standard input, its content choosing the reader) into the board. With makeMoves the numbered stones of a
// diagram become moves (asking for missing ones when stdin is a terminal).
// False when the load failed: a warning or error box was shown, an error
// raised, or the reader found nothing it could read; the reason is on stderr. Info receives the game information of SGF/MGT files.
bool LoadRecordForCli(ZBadukTable& board, const std::string& path, bool makeMoves, std::string& info);

// Says on stderr that the file cannot be opened, and why (a folder, a FIFO,
// a device, missing, too large, no permission).
void ReportUnreadable(const std::string& path);
// True when the record file can be read; otherwise says why, as above.
bool CheckReadable(const std::string& path);

// Why `output` must not be written by a command that reads the record file
// `input`: it is that file under some name (the same, a hard or symbolic
// link). Empty otherwise, or when either names no file yet.
std::string WhyNotOverInput(const std::string& output, const std::string& input);

}  // namespace pel::cli
