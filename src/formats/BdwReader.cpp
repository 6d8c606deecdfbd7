// BDW files hold a Data string as text; line breaks between entries are
// trimmed away with the entries' blanks.

#include "board/BadukTable.h"
#include "formats/RecordFile.h"

namespace pel {

bool ReadBdwData(ZBadukTable& table, std::span<const uint8_t> bytes) {
  return table.SetDataString(RecordText(bytes));
}

}  // namespace pel
