#pragma once
// SGF (FF[1] to FF[4]) and MGT files: the main line of the first game, read
// from the bytes into a plain description before anything reaches the board.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/Types.h"

namespace pel {

struct TSgfMove {
  stType Colour = stBlack;  // stBlack or stWhite
  uint8_t X = 0;            // 1..board size; 0 and 0 for a pass
  uint8_t Y = 0;
};

// One point of the start position, as the root and the nodes before the
// first move leave it.
struct TSgfSetupPoint {
  bool HasStone = false;  // AB, AW or AE touched the point; Stone says how it ended
  stType Stone = stNone;
  shShape Shape = shNone;
  std::string Label;  // CP949
};

struct TSgfComment {
  size_t AfterMoves = 0;  // shown after that many moves; 0: the root and the setup nodes
  std::string Text;       // CP949, CR LF lines
};

struct TSgfGame {
  bool Found = false;        // a game tree with at least one node
  bool SizeRefused = false;  // SZ names a board this system has not got; nothing else is read
  std::string SizeText;      // the refused SZ value, printable ASCII only
  int32_t BoardSize = 19;

  // Game information from the root, CP949.
  std::string Event, Round, Black, BlackRank, White, WhiteRank, Date, Place, Result;

  std::array<TSgfSetupPoint, 19 * 19> Setup;  // [(y - 1) * 19 + x - 1]
  stType FirstPlayer = stNone;                 // PL before the first move
  int32_t FirstNumber = 0;                     // MN of the first move, 0 when none
  std::vector<TSgfMove> Moves;                 // the main line, in order
  std::vector<TSgfComment> Comments;           // in order of AfterMoves

  // What was skipped.
  int64_t LaterSetup = 0;  // AB, AW, AE points after the first move
  int64_t OffBoard = 0;    // moves and setup stones off the board
  int64_t OtherGames = 0;  // further games of the collection
  int64_t Variations = 0;  // variations beside the main line
  std::string Komi;        // KM and HA of the root, printable ASCII: the board has no place for them
  std::string Handicap;
  std::string FirstNumberText;  // an MN of the first move outside the move numbers, printable ASCII
  bool CutOff = false;     // the text ends inside a value or before the game's last ")"
  // Text: characters that became "?" in code page 949, and a CA the
  // platform cannot decode (printable ASCII; its text was read as it is).
  int64_t Replaced = 0;
  std::string UnknownCharset;

  TSgfSetupPoint& SetupAt(int32_t x, int32_t y) { return Setup[static_cast<size_t>((y - 1) * 19 + x - 1)]; }
  const TSgfSetupPoint& SetupAt(int32_t x, int32_t y) const {
    return Setup[static_cast<size_t>((y - 1) * 19 + x - 1)];
  }
  // The eleven fields: event 2, stage 3, Black and rank 4, White and rank 6,
  // date 9, place 10, result 11.
  std::string Info() const;
};

// The file's bytes: a byte-order mark or the zero bytes of UTF-16 choose the
// encoding, otherwise the root's CA does, and without one text that is valid
// UTF-8 with characters beyond ASCII is UTF-8, any other code page 949.
// Charsets other than those and ISO-8859-1 are decoded by the platform's
// decoder (DefaultTextDecoder). Text comes out in code page 949.
TSgfGame ParseSgf(std::span<const uint8_t> bytes);
TSgfGame ParseSgf(std::string_view text);

}  // namespace pel
