#pragma once
// One record file opened as the editor opens it (its INFORMATION section or
// SGF information, its commentary) and written out in another format, with
// no window: the step the batch converter takes for each file.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/RecordWriter.h"

namespace pel {

class TFrmTavolinMain;

enum class TExportFormat : uint8_t { efSgf, efBdw };

struct TExportOptions {
  std::string OptionString;  // applied to the editor's board before the file is opened
  TExportFormat Format = TExportFormat::efSgf;
  TSgfCharset Charset = TSgfCharset::csUtf8;
};

struct TExportResult {
  bool Ok = false;
  std::string Bytes;               // the file to write
  std::string Error;               // CP949: why the file gave no game
  std::vector<std::string> Notes;  // CP949: what the load or the writer told besides
};

// Every message the editor would show is collected: a warning or an error
// means the file could not be read, an information box becomes a note. A
// file that leaves the board without moves and start position gives no game.
TExportResult ExportRecordFile(const std::string& path, const TExportOptions& options);
// The same for a file whose bytes are in hand (standard input): its name's
// extension, or without one its content, chooses the reader.
TExportResult ExportRecordData(const std::string& name, std::span<const uint8_t> bytes,
                               const TExportOptions& options);

// The game an editor holds, as it is now, in the format of the options (their
// option string is not applied). Always Ok; a note for what the format
// cannot hold: the commentary in BDW, the seconds of the moves in SGF.
TExportResult ExportEditor(TFrmTavolinMain& editor, const TExportOptions& options);

}  // namespace pel
