#include "RecordSaving.h"

#include <QSaveFile>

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

bool SaveRecord(TFrmTavolinMain& editor, const SaveFormat& format, const QString& path, QString& error,
                std::vector<std::string>& notes) {
  TExportResult written = ExportEditor(editor, format.Options);
  // A file that cannot be written whole keeps what it held.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(written.Bytes.data(), static_cast<qint64>(written.Bytes.size())) !=
          static_cast<qint64>(written.Bytes.size()) ||
      !file.commit()) {
    error = file.errorString();
    return false;
  }
  notes = std::move(written.Notes);
  return true;
}

}  // namespace pel::desktop
