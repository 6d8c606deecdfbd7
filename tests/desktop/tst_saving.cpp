// The File menu's saving: a record as SGF or BDW that opens again as the
// same game, the note when BDW leaves the commentary out, and a web page
// with the web control copied beside it, or a clear error and nothing
// written when the web build is missing.

#include <iterator>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DesktopTest.h"
#include "NativeFiles.h"
#include "RecordSaving.h"
#include "WebPageSaving.h"
#include "board/BadukTable.h"
#include "control/TavolinImpl.h"
#include "text/Cp949.h"
#include "forms/TavolinMain.h"
#include "widgets/Controls.h"

using namespace pel;
using namespace pel::desktop;

namespace {

const QString kSgfFilter = QStringLiteral("SGF 기보 파일 (*.sgf)");
const QString kBdwFilter = QStringLiteral("BDW 바둑 파일 (*.bdw)");
const QString kDropped = QStringLiteral("BDW 파일에는 해설(내용)을 담을 수 없어 뺐습니다.");
const char* const kWebFiles[] = {"pelmorat.js", "pelmorat.wasm", "pelmorat-wasm.js", "pelmorat-async.js",
                                 "pelmorat-extra.wasm"};

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden names too: a temporary file left behind is one of them.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Files may grow to `bytes` while it lives, as on a nearly full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ReportFileSizeLimitAsError();
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

// A stand-in for the web build: small files, the wasm with a NUL in it.
bool MakeWebBuild(const QString& folder, int files = static_cast<int>(std::size(kWebFiles))) {
  const QByteArray bytes[] = {"window.PelmoratWeb={};\n", QByteArray("\0asm\1\0\0\0", 8),
                              "window.PelmoratWasm=\"AGFzbQ==\";\n", "window.PelmoratAsync={};\n",
                              QByteArray("\0asm\1\0\0\0\1", 9)};
  for (int i = 0; i < files; ++i)
    if (!WriteAll(QDir(folder).filePath(kWebFiles[i]), bytes[i])) return false;
  return true;
}

// A whole fake web build in `folder`, read as the editor reads it; false
// with the reason in `error` when it cannot be read.
bool UseWebBuild(const QString& folder, WebControlFiles& files, QString& error) {
  if (!MakeWebBuild(folder)) return false;
  qputenv("PELMORAT_WEB_DIR", QFile::encodeName(folder));
  return ReadWebControl(files, error);
}

// The commentary of an editor, as its memo holds it.
QString Commentary(const TFrmTavolinMain& editor) {
  return QString::fromStdString(Cp949ToUtf8(editor.Part<TMemo>("MemoText").Text()));
}

}  // namespace

class TestSaving : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { services_ = std::make_unique<DesktopServices>(); }
  void cleanupTestCase() { services_.reset(); }

  void init() {
    window_ = new EditorWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
  }
  void cleanup() {
    test::ForgetPendingAnswers();
    qunsetenv("PELMORAT_WEB_DIR");
    delete window_.data();
  }

  void saveAsOpensAgainAsTheSameGame_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("keepsCommentary");
    // Information fields read back other than they were, as "index=text".
    QTest::addColumn<QStringList>("changed");
    // SGF carries the result in its own notation, which its reader shows as
    // written; BDW gives the edition its key, taken from the event's name,
    // and writes the date as the editor's own files do.
    QTest::newRow("SGF with a commentary") << "hanbit.sgf" << kSgfFilter << ".sgf" << true << QStringList{"10=B+R"};
    QTest::newRow("BDW with a commentary") << "hanbit.sgf" << kBdwFilter << ".bdw" << false << QStringList{"0=12", "8=2026/03/14"};
    QTest::newRow("BDW of a game without one") << "hanbit.bdl" << kBdwFilter << ".bdw" << true << QStringList{};
  }
  void saveAsOpensAgainAsTheSameGame() {
    QFETCH(QString, record);
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QFETCH(bool, keepsCommentary);
    QFETCH(QStringList, changed);
    window_->OpenFile(test::Example(record.toUtf8().constData()));
    ZBadukTable& table = window_->Editor().Table();
    QVERIFY(table.OrderNum() > 100);
    table.SetOrderNo(57);
    const QString commentary = Commentary(window_->Editor());
    // Without a commentary to lose, BDW says nothing.
    const bool notes = !keepsCommentary && !commentary.trimmed().isEmpty();
    if (record == "hanbit.bdl") QVERIFY(commentary.trimmed().isEmpty());
    else QVERIFY(!commentary.trimmed().isEmpty());

    QTemporaryDir dir;
    const QString chosen = dir.filePath("saved");
    auto noteSeen = std::make_shared<QString>();
    test::AnswerNextModal([=](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("다른 이름으로 저장"));
      QCOMPARE(dialog->nameFilters(), QStringList({kSgfFilter, kBdwFilter}));
      QCOMPARE(dialog->selectedNameFilter(), kSgfFilter);
      // It starts beside the open record, under the record's name.
      QCOMPARE(dialog->selectedFiles(), QStringList({QFileInfo(test::Example(record.toUtf8().constData())).absolutePath() +
                                                     "/" + QFileInfo(record).completeBaseName() + ".sgf"}));
      // The kind is chosen in the dialog's list of kinds, as a user chooses it.
      QComboBox* kinds = nullptr;
      for (auto* combo : dialog->findChildren<QComboBox*>())
        if (combo->count() == 2 && combo->itemText(0) == kSgfFilter) kinds = combo;
      QVERIFY(kinds);
      kinds->setFocus();
      if (filter == kBdwFilter) QTest::keyClick(kinds, Qt::Key_Down);
      QCOMPARE(dialog->selectedNameFilter(), filter);
      dialog->selectFile(chosen);
      // The note comes once the file is written.
      test::AnswerNextModal([noteSeen](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        QVERIFY(message);
        QCOMPARE(message->icon(), QMessageBox::Information);
        QCOMPARE(message->windowTitle(), QString("정보"));
        *noteSeen = message->text();
        message->accept();
      });
      static_cast<QDialog*>(dialog)->accept();
    });
    window_->SaveAs();
    // The dialog was answered; the note only when the commentary was left out.
    QCOMPARE(test::ModalAnswered(), notes);
    QCOMPARE(*noteSeen, notes ? kDropped : QString());
    // The suffix of the chosen kind was added, and nothing else was written.
    QCOMPARE(Entries(dir.path()), QStringList({"saved" + suffix}));
    // The editor still shows the move it showed.
    QCOMPARE(table.OrderNo(), 57);

    TFrmTavolinMain reopened;
    reopened.OpenRecordFile((chosen + suffix).toStdString());
    QCOMPARE(reopened.Table().OrderNum(), table.OrderNum());
    QCOMPARE(reopened.Table().GetDataString(), table.GetDataString());
    QStringList info = QString::fromStdString(Cp949ToUtf8(window_->Editor().GetInfoString())).split(';');
    QCOMPARE(info.size(), 12);
    for (const QString& change : changed) info[change.section('=', 0, 0).toInt()] = change.section('=', 1);
    QCOMPARE(QString::fromStdString(Cp949ToUtf8(reopened.GetInfoString())).split(';'), info);
    QCOMPARE(Commentary(reopened), keepsCommentary ? commentary : QString());
  }

  void savesAWebPageBesideTheWebControl() {
    window_->OpenFile(test::Example("hanbit.sgf"));
    QTemporaryDir web, site;
    QVERIFY(MakeWebBuild(web.path()));
    qputenv("PELMORAT_WEB_DIR", QFile::encodeName(web.path()));
    // A file of ours from an earlier page is replaced; anything else stays.
    QVERIFY(WriteAll(site.filePath("pelmorat.js"), "old"));
    QVERIFY(WriteAll(site.filePath("notes.txt"), "mine"));
    const QString page = site.filePath("game");
    test::AnswerNextModal([page](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("웹 페이지로 저장"));
      QCOMPARE(dialog->nameFilters(), QStringList({"웹 페이지 (*.html *.htm)"}));
      dialog->selectFile(page);
      static_cast<QDialog*>(dialog)->accept();
    });
    window_->SaveWebPage();
    QVERIFY(test::ModalAnswered());
    QCOMPARE(Entries(site.path()),
             QStringList({"game.html", "notes.txt", "pelmorat-async.js", "pelmorat-extra.wasm", "pelmorat-wasm.js",
                         "pelmorat.js", "pelmorat.wasm"}));
    const QByteArray html = ReadAll(site.filePath("game.html"));
    const QByteArray snippet = QString::fromStdU16String(window_->Control().GetHtmlObject()).toUtf8();
    QVERIFY(snippet.contains("<OBJECT"));
    QVERIFY(html.contains("<body>\r\n" + snippet + "</body>"));
    QVERIFY(html.contains("<script src=\"pelmorat.js\"></script>"));
    for (const char* name : kWebFiles) QCOMPARE(ReadAll(site.filePath(name)), ReadAll(web.filePath(name)));
    QCOMPARE(ReadAll(site.filePath("notes.txt")), QByteArray("mine"));
  }

  void missingWebBuildIsAnErrorBeforeAnyName() {
    QTemporaryDir web;
    // Half a build: the core's script for pages opened from disk is missing.
    QVERIFY(MakeWebBuild(web.path(), 2));
    qputenv("PELMORAT_WEB_DIR", QFile::encodeName(web.path()));
    auto shown = std::make_shared<QString>();
    test::AnswerNextModal([shown](QWidget* modal) {
      // No save dialog: the box comes first.
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      QCOMPARE(box->icon(), QMessageBox::Critical);
      QCOMPARE(box->windowTitle(), QString("오류"));
      *shown = box->text();
      box->accept();
    });
    window_->SaveWebPage();
    QVERIFY(test::ModalAnswered());
    QVERIFY2(shown->contains("웹 컨트롤이 빌드되어 있지 않아"), qPrintable(*shown));
    QVERIFY2(shown->contains("bash scripts/build-web.sh"), qPrintable(*shown));
    QVERIFY2(shown->contains(web.path()), qPrintable(*shown));
  }

  void aRecordThatCannotBeWrittenWholeKeepsTheOldFile() {
    window_->OpenFile(test::Example("hanbit.sgf"));
    QTemporaryDir dir;
    const QString saved = dir.filePath("saved.sgf");
    QVERIFY(WriteAll(saved, "old"));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo.sgf")).constData(), 0600) == 0);
    const QStringList before = Entries(dir.path());
    QString error;
    std::vector<std::string> notes;
    {
      const FileSizeLimit nearlyFull(512);
      QVERIFY(!SaveRecord(window_->Editor(), SaveFormats().front(), saved, error, notes));
    }
    QVERIFY2(error.contains("saved.sgf") && error.contains("File too large"), qPrintable(error));
    QCOMPARE(ReadAll(saved), QByteArray("old"));
    // A FIFO is refused, not written into (which would wait for a reader for ever).
    QVERIFY(!SaveRecord(window_->Editor(), SaveFormats().front(), dir.filePath("fifo.sgf"), error, notes));
    QVERIFY2(error.contains("FIFO"), qPrintable(error));
    QCOMPARE(Entries(dir.path()), before);
    // Room enough: the new game replaces the old file.
    QVERIFY2(SaveRecord(window_->Editor(), SaveFormats().front(), saved, error, notes), qPrintable(error));
    QVERIFY(ReadAll(saved).startsWith("(;"));
  }

  void aPageOnAFullDiskKeepsWhatWasThere() {
    QTemporaryDir web, site;
    WebControlFiles files;
    QString error;
    QVERIFY2(UseWebBuild(web.path(), files, error), qPrintable(error));
    // The scripts fit, the page does not.
    files.Bytes[0] = QByteArray(100, 'j');
    QVERIFY(WriteAll(site.filePath("pelmorat.js"), "old script"));
    QVERIFY(WriteAll(site.filePath("game.html"), "old page"));
    const QStringList before = Entries(site.path());
    {
      const FileSizeLimit nearlyFull(200);
      QVERIFY(!WriteWebPage(site.filePath("game.html"), std::string(300, 'p'), files, error));
    }
    QVERIFY2(error.contains("game.html"), qPrintable(error));
    QCOMPARE(Entries(site.path()), before);
    QCOMPARE(ReadAll(site.filePath("pelmorat.js")), QByteArray("old script"));
    QCOMPARE(ReadAll(site.filePath("game.html")), QByteArray("old page"));
  }

  void aPageThatCannotBeWrittenWholeLeavesNothing_data() {
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("blocked");  // a folder where one of the files would go
    QTest::newRow("page named like the control's script") << "pelmorat.js" << "";
    QTest::newRow("the wasm cannot be written") << "game.html" << "pelmorat.wasm";
    QTest::newRow("the page cannot be written") << "game.html" << "game.html";
  }
  void aPageThatCannotBeWrittenWholeLeavesNothing() {
    QFETCH(QString, pageName);
    QFETCH(QString, blocked);
    QTemporaryDir web, site;
    WebControlFiles files;
    QString error;
    QVERIFY2(UseWebBuild(web.path(), files, error), qPrintable(error));
    QCOMPARE(files.Folder, web.path());
    if (!blocked.isEmpty()) QVERIFY(QDir(site.path()).mkdir(blocked));
    const QStringList before = Entries(site.path());
    QVERIFY(!WriteWebPage(site.filePath(pageName), "<OBJECT></OBJECT>\r\n", files, error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(Entries(site.path()), before);
  }

  // A page saved under the open record's name, or through a hard link to it,
  // must not replace the game.
  void aPageNeverReplacesTheOpenRecord() {
    QTemporaryDir web, site;
    WebControlFiles files;
    QString error;
    QVERIFY2(UseWebBuild(web.path(), files, error), qPrintable(error));
    const QString record = site.filePath("game.sgf");
    QVERIFY(WriteAll(record, "(;B[dd])"));
    QVERIFY(QFile::link(record, site.filePath("link.html")));
    QVERIFY(::link(QFile::encodeName(record).constData(), QFile::encodeName(site.filePath("hard.html")).constData()) == 0);
    for (const char* name : {"game.sgf", "link.html", "hard.html"}) {
      error.clear();
      QVERIFY2(!WriteWebPage(site.filePath(name), "<OBJECT></OBJECT>\r\n", files, error, record), name);
      QVERIFY(!error.isEmpty());
      QCOMPARE(ReadAll(record), QByteArray("(;B[dd])"));
    }
    QVERIFY2(WriteWebPage(site.filePath("other.html"), "<OBJECT></OBJECT>\r\n", files, error, record), qPrintable(error));
  }

 private:
  std::unique_ptr<DesktopServices> services_;
  QPointer<EditorWindow> window_;
};

QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
