// Arbitrary bytes through the SGF parser alone, without a board, so the
// syntax is fuzzed far faster than whole loads allow; what it hands the
// board must always be in range.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "formats/SgfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pel::TSgfGame game = pel::ParseSgf(std::span<const uint8_t>(data, size));
  const int32_t n = game.BoardSize;
  if (n != 9 && n != 13 && n != 15 && n != 19) std::abort();
  if ((game.SizeRefused || !game.Found) && !game.Moves.empty()) std::abort();
  for (const pel::TSgfMove& m : game.Moves) {
    if (m.Colour != pel::stBlack && m.Colour != pel::stWhite) std::abort();
    if ((m.X == 0) != (m.Y == 0) || m.X > n || m.Y > n) std::abort();
  }
  size_t after = 0;
  for (const pel::TSgfComment& c : game.Comments) {
    if (c.AfterMoves < after || c.AfterMoves > game.Moves.size() || c.Text.empty()) std::abort();
    after = c.AfterMoves;
  }
  for (int32_t y = 1; y <= 19; ++y)
    for (int32_t x = 1; x <= 19; ++x) {
      const pel::TSgfSetupPoint& p = game.SetupAt(x, y);
      const bool touched = p.HasStone || p.Shape != pel::shNone || !p.Label.empty();
      if (touched && (x > n || y > n)) std::abort();
    }
  // Eleven fields, whatever the values held.
  const std::string info = game.Info();
  if (std::count(info.begin(), info.end(), ';') != 11) std::abort();
  return 0;
}
