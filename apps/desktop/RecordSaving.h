#pragma once
// The record kinds the File menu saves to. Each writes what the core gives;
// the host adds no format rule of its own.

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace pel {
class TTavolin;
}

namespace pel::desktop {

struct SaveFormat {
  QString Filter;     // the dialog's filter, e.g. "BDW 바둑 파일 (*.bdw)"
  QString Extension;  // added when the chosen name has none: ".bdw"
  std::function<std::string(TTavolin&)> Bytes;  // the file's bytes
};

// BDW: the Data string in a text file, as the BDW reader reads it back.
// SGF joins this list once the core writes SGF (a writer taking the board,
// the Info and the Text strings); the File menu then offers it unchanged.
const std::vector<SaveFormat>& SaveFormats();

// Writes the file; false with a message in `error` when it cannot.
bool SaveRecord(TTavolin& control, const SaveFormat& format, const QString& path, QString& error);

}  // namespace pel::desktop
