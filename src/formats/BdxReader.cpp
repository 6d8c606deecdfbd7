// BDX files are INI text: section MAIN holds EVENTNUM and one key "On" per
// move with three numbers, the first unused, then column and row from 0.

#include <string>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "text/GenUtils.h"
#include "formats/LoadReport.h"
#include "formats/RecordFile.h"
#include "text/ProfileFile.h"
#include "platform/Errors.h"

namespace pel {

namespace {

int32_t IntegerField(std::string& value) {
  const std::string field = CutToken(value, ",");
  int32_t n = 0;
  if (!TryIntegerText(field, n)) throw NotAnInteger(field);
  return n;
}

// Column or row from 0 to the board index; anything off the board is a pass.
int32_t BoardIndex(int32_t fromZero) { return fromZero >= 0 && fromZero < 19 ? fromZero + 1 : 0; }

}  // namespace

bool ReadBdxData(ZBadukTable& table, std::span<const uint8_t> bytes) {
  const ProfileText ini(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  int32_t count = 0;
  // A file with neither the move count nor the game information is no BDX file.
  const bool found = TryIntegerText(ini.Value("MAIN", "EVENTNUM"), count) || ini.HasSection("INFORMATION");
  int64_t pastLast = 0;
  for (int64_t n = 1; n <= count; ++n) {
    std::string key = "O";
    key += std::to_string(n);
    // A move the count names but the file lacks: a file cut off, told as such.
    if (!ini.Has("MAIN", key))
      throw ConversionError(Utf8ToCp949("파일이 중간에 끊겼습니다: 수 " + std::to_string(count) + "개 중 " +
                                        std::to_string(n) + "번째 수(" + key + ")가 없습니다."));
    std::string value = ini.Value("MAIN", key);
    IntegerField(value);  // not used
    const int32_t x = IntegerField(value);
    const int32_t y = IntegerField(value);
    const int32_t bx = BoardIndex(x);
    const int32_t by = BoardIndex(y);
    if (!table.NumberLeft()) {
      ++pastLast;
      continue;
    }
    table.PlayMove(bx && by ? bx : 0, bx && by ? by : 0, 0, true);
  }
  TLoadReport report;
  report.MovesPastLast(pastLast);
  report.Show(table.UiServices());
  return found;
}

}  // namespace pel
