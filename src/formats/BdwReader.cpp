// BDW files hold a Data string as text; line breaks between entries are
// trimmed away with the entries' blanks.

#include "board/BadukTable.h"
#include "formats/LoadReport.h"
#include "formats/RecordFile.h"

namespace pel {

bool ReadBdwData(ZBadukTable& table, std::span<const uint8_t> bytes) {
  TDataReport refused;
  const bool taken = table.SetDataString(RecordText(bytes), &refused);
  TLoadReport report;
  report.Add(refused);
  report.Show(table.UiServices());
  return taken;
}

}  // namespace pel
