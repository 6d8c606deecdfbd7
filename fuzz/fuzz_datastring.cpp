// Feeds arbitrary bytes to the Data string reader, then writes the game and
// reads it back, on boards of every size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/BadukTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* kSizes[] = {"BoardSize=9;ShowRuller=1;", "BoardSize=13;ShowRuller=0;",
                                 "BoardSize=15;ShowRuller=1;", "BoardSize=19;ShowRuller=0;"};
  pel::ZBadukTable table;
  table.SetOptionString(kSizes[data[0] % 4]);
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  table.SetDataString(text);
  const std::string written = table.GetDataString();
  table.SetOrderNo(table.StartOrderNo() - 1);
  table.SetOrderNo(table.OrderNum());
  if (table.OrderNum() > 0) table.SetOrderNum(table.OrderNum() - 1);
  pel::ZBadukTable copy;
  copy.SetOptionString(kSizes[data[0] % 4]);
  copy.SetDataString(written);
  copy.GetDataString();
  return 0;
}
