// Feeds arbitrary bytes to the Option string reader and checks that what it
// writes reads back to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/BadukTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pel::ZBadukTable table;
  table.SetOptionString(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string written = table.OptionString();
  pel::ZBadukTable other;
  other.SetOptionString(written);
  if (other.OptionString() != written) std::abort();
  return 0;
}
