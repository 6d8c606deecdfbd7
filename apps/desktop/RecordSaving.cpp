#include "RecordSaving.h"

#include <QFile>

#include "board/BadukTable.h"
#include "control/TavolinImpl.h"
#include "forms/TavolinMain.h"

namespace pel::desktop {

const std::vector<SaveFormat>& SaveFormats() {
  static const std::vector<SaveFormat> formats{
      {QStringLiteral("BDW 바둑 파일 (*.bdw)"), QStringLiteral(".bdw"),
       [](TTavolin& control) { return control.MainForm().Table().GetDataString() + "\r\n"; }},
  };
  return formats;
}

bool SaveRecord(TTavolin& control, const SaveFormat& format, const QString& path, QString& error) {
  const std::string bytes = format.Bytes(control);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
      !file.flush()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace pel::desktop
