#pragma once
// The record kinds the File menu saves to. The core writes the bytes (and
// says what a kind leaves out); the host only names the kinds and writes
// the file.

#include <QString>
#include <string>
#include <vector>

#include "forms/RecordExport.h"

namespace pel {
class TFrmTavolinMain;
}

namespace pel::desktop {

struct SaveFormat {
  QString Filter;  // the dialog's filter, e.g. "SGF 기보 파일 (*.sgf)"
  QString Suffix;  // added when the chosen name has none: "sgf"
  TExportOptions Options;
};

// SGF in UTF-8 first, then BDW with its INFORMATION section.
const std::vector<SaveFormat>& SaveFormats();

// The format keeps the whole game as the editor holds it (BDW has no place
// for a commentary).
bool FormatHoldsGame(TFrmTavolinMain& editor, const SaveFormat& format);

// Writes the editor's game whole or not at all: false with a message in
// `error`. `notes` (code page 949) get what the user should be told after.
bool SaveRecord(TFrmTavolinMain& editor, const SaveFormat& format, const QString& path, QString& error,
                std::vector<std::string>& notes);

}  // namespace pel::desktop
