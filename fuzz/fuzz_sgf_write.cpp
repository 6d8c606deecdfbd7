// Arbitrary bytes as an SGF file, read, written by the SGF writer and read
// again: the second read must give the game, the start position, the
// information and the commentary of the first. The first byte picks the
// board size and the charset the writer uses.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "formats/GameInfo.h"
#include "text/GenUtils.h"
#include "formats/RecordFile.h"
#include "formats/RecordWriter.h"
#include "platform/Errors.h"
#include "platform/UiServices.h"

namespace {

using namespace pel;

class TQuietUi : public IUiServices {
 public:
  int32_t MessageBox(std::string_view, std::string_view, uint32_t) override { return idOK; }
};

// What the text becomes in the written file: bytes that are no character turn into "?".
std::string AsWritten(std::string_view cp949) { return Utf8ToCp949(Cp949ToUtf8(cp949)); }

void Load(ZBadukTable& t, std::span<const uint8_t> bytes, bool small, TRecordLoad& load) {
  t.SetOptionString(small ? "BoardSize=9;ShowRuller=0;" : "BoardSize=19;ShowRuller=1;");
  try {
    LoadRecordData(t, "game.sgf", bytes, load);
  } catch (const FileError&) {
  } catch (const ConversionError&) {
  }
}

// Everything the board holds, move by move, and the start position in full.
std::string Game(ZBadukTable& t) {
  std::string g = std::to_string(t.BoardSize()) + " " + std::to_string(t.StartOrderNo()) + " " +
                  std::to_string(t.StartStoneType()) + " " + std::to_string(t.OrderNum()) + "\n";
  for (int32_t n = t.StartOrderNo() - 1; n <= t.OrderNum(); ++n) {
    t.SetOrderNo(n);
    const bool start = n == t.StartOrderNo() - 1;
    g += std::to_string(t.OrderNo()) + ":" + std::to_string(t.DeadBlack()) + "," + std::to_string(t.DeadWhite()) + ":";
    for (int32_t y = 1; y <= t.BoardSize(); ++y)
      for (int32_t x = 1; x <= t.BoardSize(); ++x) {
        const ZBadukStone& p = *t.Stone(x, y);
        g += static_cast<char>('0' + p.StoneType());
        if (start) g += std::to_string(p.StoneShape()) + AsWritten(p.StoneChar()) + "#" + std::to_string(p.StoneOrderNo()) + "|";
      }
    g += "\n";
    // Long games: the first moves and the last ones are enough.
    if (n == t.StartOrderNo() + 100 && t.OrderNum() - n > 200) n = t.OrderNum() - 100;
  }
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool small = (data[0] & 1) != 0;
  const TSgfCharset charset = (data[0] & 2) != 0 ? TSgfCharset::csEucKr : TSgfCharset::csUtf8;
  ZBadukTable first, second;
  TQuietUi ui;
  first.SetUiServices(&ui);
  second.SetUiServices(&ui);
  TRecordLoad firstLoad, secondLoad;
  Load(first, {data + 1, size - 1}, small, firstLoad);
  const std::string sgf = WriteSgf(first, {firstLoad.Info, firstLoad.Comment}, charset);
  Load(second, {reinterpret_cast<const uint8_t*>(sgf.data()), sgf.size()}, small, secondLoad);

  if (Game(second) != Game(first)) __builtin_trap();
  // A file the reader refused hands back no information at all.
  if (firstLoad.Info.empty()) return 0;
  // The information as SGF holds it: the event with its edition, ISO dates, SGF results.
  TInfoFields expected = SplitInfoString(firstLoad.Info);
  expected[ifName] = SgfEventText(expected[ifNum], expected[ifName]);
  expected[ifNum].clear();
  expected[ifDate] = SgfDateText(expected[ifDate]);
  expected[ifResult] = SgfResultText(expected[ifResult]);
  const TInfoFields got = SplitInfoString(secondLoad.Info);
  for (size_t f = 0; f < ifCount; ++f)
    if (got[f] != AsWritten(expected[f])) __builtin_trap();
  if (secondLoad.Comment != AsWritten(TrimView(firstLoad.Comment))) __builtin_trap();
  return 0;
}
