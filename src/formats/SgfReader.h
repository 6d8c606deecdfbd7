#pragma once
// The small SGF subset of SGF and MGT files, as read from the text, before
// anything reaches the board.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pel {

struct TSgfMove {
  uint8_t X = 0;  // 1..19
  uint8_t Y = 0;
};

struct TSgfGame {
  std::string Info;  // ";%s;;%s;;%s;;;%s;;;": event, black, white, date
  std::vector<TSgfMove> Moves;
};

// Text is the file's text with its lines joined by CR LF.
TSgfGame ParseSgf(std::string_view text);

}  // namespace pel
