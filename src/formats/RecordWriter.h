#pragma once
// Writing a game out: SGF for every other Go program, BDW for this editor
// and the old program. The game is the board's (start position, moves,
// labels and marks); the information is the editor's Info string, the
// commentary the text of its memo.

#include <cstdint>
#include <string>
#include <string_view>

namespace pel {

class ZBadukTable;

struct TGameTexts {
  std::string Info;  // the Info string: eleven ";"-ended fields, CP949
  // The commentary as the memo holds it, CR LF lines, CP949: the Text string
  // without its "<CR>" and "<LF>", which would turn those words into breaks.
  std::string Comment;
};

enum class TSgfCharset : uint8_t {
  csUtf8,   // CA[UTF-8]
  csEucKr,  // CA[EUC-KR]: the code page 949 bytes as they are
};

// Application name and version in AP[].
inline constexpr std::string_view kSgfApplication = "Pelmorat:0.1";

// FF[4] text of the game. The board is read, never changed: it may show any move.
std::string WriteSgf(const ZBadukTable& table, const TGameTexts& texts, TSgfCharset charset = TSgfCharset::csUtf8);

// The Data string and the "INFORMATION" section the editor reads, in code
// page 949 with CR LF lines. Reading the Data string leaves the board on its
// last move. BDW has no place for the commentary.
std::string WriteBdw(ZBadukTable& table, std::string_view info);

}  // namespace pel
