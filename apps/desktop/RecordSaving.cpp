/*
 * Lists the save kinds and writes the editor's game in one of them. FormatHoldsGame and SaveRecord
 * both run ExportEditor with the format's options; the first only checks the notes, the second
 * writes the bytes atomically and passes the notes back.
 */
#include "RecordSaving.h"

#include <QFile>

#include "NativeFiles.h"

namespace pel::desktop {

const std::vector<SaveFormat>& SaveFormats() {
  static const std::vector<SaveFormat> formats{
      {QStringLiteral("SGF 기보 파일 (*.sgf)"), QStringLiteral("sgf"),
       {.OptionString = {}, .Format = TExportFormat::efSgf, .Charset = TSgfCharset::csUtf8}},
      {QStringLiteral("BDW 바둑 파일 (*.bdw)"), QStringLiteral("bdw"),
       {.OptionString = {}, .Format = TExportFormat::efBdw, .Charset = TSgfCharset::csUtf8}},
  };
  return formats;
}

bool FormatHoldsGame(TFrmTavolinMain& editor, const SaveFormat& format) {
  // A note means the kind leaves something out, so an empty list is the test; the exported bytes
  // are thrown away.
  return ExportEditor(editor, format.Options).Notes.empty();
}

bool SaveRecord(TFrmTavolinMain& editor, const SaveFormat& format, const QString& path, QString& error,
                std::vector<std::string>& notes) {
  TExportResult written = ExportEditor(editor, format.Options);
  // A file that cannot be written whole keeps what it held; a FIFO or a device is refused.
  std::string why;
  if (!WriteFileAtomically(QFile::encodeName(path).toStdString(), written.Bytes, why)) {
    // On failure the notes are left as they were, and only the message is set.
    error = QString::fromLocal8Bit(why);
    return false;
  }
  notes = std::move(written.Notes);
  return true;
}

}  // namespace pel::desktop
