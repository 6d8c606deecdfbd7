#pragma once
// The binary BDL family (BDL, BDT, split parts) as read from the bytes,
// before anything reaches the board.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace pel {

struct TBdlMove {
  uint8_t X = 0;  // 0-based column; 19 and above is a pass
  uint8_t Y = 0;
};

struct TBdlImage {
  bool IsRecord = false;  // the magic was "%%BADUK21" or "%%BADUK10"
  std::array<uint8_t, 4> View{};  // Left, Top, Right, Bottom
  // 19 x 19 cells of 4 bytes, rows one after the other.
  std::array<std::array<uint8_t, 4>, 361> Cells{};
  // Move records whose byte 3 is 0, in file order.
  std::vector<TBdlMove> Moves;
  // The file ends inside the header, the block or the board; or inside a
  // move record (and no game information follows the moves).
  bool BoardCutOff = false;
  bool MovesCutOff = false;
};

// Bytes missing at the end of the header, block or board count as 0; a last
// move record shorter than 8 bytes is dropped. Either way the image tells.
TBdlImage ParseBdl(std::span<const uint8_t> bytes, bool withMoves);

}  // namespace pel
