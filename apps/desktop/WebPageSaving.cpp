#include "WebPageSaving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "NativeFiles.h"
#include "Text.h"
#include "WebFolders.h"
#include "control/WebPage.h"

namespace pel::desktop {

namespace {

QString Name(std::string_view name) { return FromUtf8(name); }

bool ReadWhole(const QString& path, QByteArray& bytes) {
  // A FIFO or a device is never opened: reading it could wait for ever.
  if (!QFileInfo(path).isFile()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  bytes = file.readAll();
  return file.error() == QFileDevice::NoError;
}

}  // namespace

QStringList WebBuildFolders() {
  QStringList folders;
  for (const std::string& folder : WebFolderCandidates(QCoreApplication::applicationDirPath().toStdString()))
    folders << QString::fromStdString(folder);
  return folders;
}

bool ReadWebControl(WebControlFiles& files, QString& error) {
  const QStringList folders = WebBuildFolders();
  for (const QString& folder : folders) {
    bool all = true;
    for (size_t i = 0; i < kWebControlFiles.size() && all; ++i)
      all = ReadWhole(QDir(folder).filePath(Name(kWebControlFiles[i])), files.Bytes[i]);
    if (all) {
      files.Folder = folder;
      return true;
    }
  }
  QStringList names;
  for (std::string_view name : kWebControlFiles) names << Name(name);
  error = QStringLiteral(
              "웹 컨트롤이 빌드되어 있지 않아 웹 페이지를 저장할 수 없습니다.\n"
              "다음 폴더 가운데 하나에 %1 파일이 모두 있어야 합니다:\n%2\n\n"
              "소스 트리에서 'bash scripts/build-web.sh'로 웹 컨트롤을 빌드하거나, "
              "그 파일들이 있는 폴더를 환경 변수 PELMORAT_WEB_DIR로 지정하십시오.")
              .arg(names.join(QStringLiteral(", ")), folders.join(QStringLiteral("\n")));
  return false;
}

bool WriteWebPage(const QString& pagePath, std::string_view snippetUtf8, const WebControlFiles& files,
                  QString& error, const QString& recordPath) {
  const QFileInfo page(pagePath);
  const QDir folder = page.absoluteDir();
  struct Target {
    QString path;
    QByteArray bytes;
  };
  std::vector<Target> targets;
  for (size_t i = 0; i < kWebControlFiles.size(); ++i) {
    const QString name = Name(kWebControlFiles[i]);
    // The page would be replaced by a script of the same name.
    if (page.fileName() == name) {
      error = QStringLiteral("웹 페이지의 이름이 웹 컨트롤 파일의 이름과 같습니다: %1").arg(name);
      return false;
    }
    targets.push_back({folder.filePath(name), files.Bytes[i]});
  }
  const std::string text = WebPageText(snippetUtf8, nullptr);
  // The page last: it is only there once what it loads is.
  targets.push_back({page.absoluteFilePath(), QByteArray(text.data(), static_cast<qsizetype>(text.size()))});

  // The game the author has open is never replaced by a page or a script.
  TFileId record, target;
  if (!recordPath.isEmpty() && FileIdOf(QFile::encodeName(recordPath).toStdString(), record)) {
    for (const Target& t : targets) {
      if (FileIdOf(QFile::encodeName(t.path).toStdString(), target) && target == record) {
        error = QStringLiteral("열려 있는 기보 파일 위에 쓸 수 없습니다: %1").arg(QDir::toNativeSeparators(t.path));
        return false;
      }
    }
  }

  // Every file is written aside first and renamed only when all are: a
  // failure leaves every name as it was.
  std::vector<TFileWrite> writes;
  for (const Target& t : targets)
    writes.push_back({QFile::encodeName(t.path).toStdString(),
                      std::string_view(t.bytes.constData(), static_cast<size_t>(t.bytes.size()))});
  std::string why;
  if (!WriteFilesAtomically(writes, why)) {
    error = QString::fromLocal8Bit(why);
    return false;
  }
  return true;
}

}  // namespace pel::desktop
