// tavolin-editor --screenshot where no person is: every box or dialog it
// meets is written to stderr and ends the run with status 1, a window whose
// board has no room still gets its picture, and a wrong argument says what
// was wrong. Runs the program itself, offscreen.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "DesktopTest.h"

using namespace pel::desktop;

namespace {

struct Run {
  int status = -1;  // -1: still running after the time allowed, or crashed
  QString err;
};

// Standard output goes to `output` where one is given.
Run Editor(const QStringList& args, const QString& output = {}) {
  // Runs the built program with the current environment plus the offscreen platform, so no display
  // is needed.
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  if (!output.isEmpty()) p.setStandardOutputFile(output);
  p.start(PELMORAT_EDITOR, args);
  Run r;
  // After 60 seconds a hung run is killed and returned with status -1 and no error text, so it
  // fails the comparisons instead of blocking the suite.
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  // A crash counts as -1; the exit code is used only after a normal exit.
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// True only when the file opens and every byte is written.
bool Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

class TestScreenshot : public QObject {
  Q_OBJECT

 private slots:
  void aBoxEndsTheRunInsteadOfWaiting_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The title of the box that the run must name in its error message.
    QTest::addColumn<QString>("said");
    // A valid game that only brings a note, and files that bring an error.
    QTest::newRow("a note") << QByteArray("note.sgf") << QByteArray("(;SZ[9];B[aa];W[jj])") << "정보";
    QTest::newRow("not a record") << QByteArray("junk.bdl") << QByteArray("%%BADUK99 no") << "오류";
    QTest::newRow("nothing readable") << QByteArray("junk.bdw") << QByteArray("garbage") << "정보";
    QTest::newRow("unknown kind") << QByteArray("game.txt") << QByteArray("O1=B,4,4;") << "경고";
  }
  void aBoxEndsTheRunInsteadOfWaiting() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromUtf8(name));
    QVERIFY(Write(file, bytes));
    const QString shot = dir.filePath("shot.png");
    // Without a person to answer it, the first box must end the run with status 1.
    const Run r = Editor({"--screenshot", shot, file});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains("no one to answer the box \"" + said + "\""), qPrintable(r.err));
    // The run stops at the box, before any picture is written.
    QVERIFY(!QFile::exists(shot));
  }

  void aBoardWithoutRoomStillGetsItsPicture_data() {
    QTest::addColumn<QString>("size");
    QTest::newRow("narrow") << "200x350";
    QTest::newRow("flat") << "474x25";
    QTest::newRow("one pixel") << "1x1";
  }
  void aBoardWithoutRoomStillGetsItsPicture() {
    QFETCH(QString, size);
    QTemporaryDir dir;
    const QString shot = dir.filePath("shot.png");
    // Each size leaves the board little or no room, yet the run must succeed and write an image
    // that loads.
    const Run r = Editor({"--screenshot", shot, "--size", size, test::Example("hanbit.bdl")});
    QCOMPARE(r.status, 0);
    QVERIFY(!QImage(shot).isNull());
  }

  void argumentErrorsSayWhatWasWrong_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    // Every argument error exits with status 2 and says in its message what was wrong.
    QTest::newRow("size") << QStringList{"--size", "big"} << 2 << "--size expects WIDTHxHEIGHT";
    QTest::newRow("size 0") << QStringList{"--size", "0x10"} << 2 << "not '0x10'";
    QTest::newRow("scene") << QStringList{"--scene", "beach"} << 2 << "there is no scene 'beach'";
    QTest::newRow("no value") << QStringList{"--move"} << 2 << "--move needs a value";
    QTest::newRow("move") << QStringList{"--move", "ten"} << 2 << "--move expects a whole number, not 'ten'";
    QTest::newRow("option") << QStringList{"--colour"} << 2 << "unknown option '--colour'";
    QTest::newRow("two files") << QStringList{"a.sgf", "b.sgf"} << 2 << "one file at a time";
    QTest::newRow("move outside")
        << QStringList{"--move", "179", test::Example("hanbit.bdl")} << 2 << "moves run from 0 to 178";
    QTest::newRow("escaped") << QStringList{"--scene", "a\x1b[2Jb"} << 2 << "no scene 'a\\x1b[2Jb'";
  }
  void argumentErrorsSayWhatWasWrong() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const Run r = Editor(QStringList{"--screenshot", dir.filePath("shot.png")} + args);
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QVERIFY2(!r.err.contains('\x1b'), qPrintable(r.err));
  }

  void standardOutputThatCannotBeWrittenIsAnError() {
    QTemporaryDir dir;
    const QStringList runs[] = {
        {"--help"},
        {"--screenshot", dir.filePath("shot.png"), "--snippet", test::Example("hanbit.bdl")},
    };
    for (const QStringList& args : runs) {
      // Every write to /dev/full fails, so both the help text and the snippet run must report the
      // failed standard output and exit with 1.
      const Run r = Editor(args, "/dev/full");
      QCOMPARE(r.status, 1);
      QVERIFY2(r.err.contains("tavolin-editor: cannot write to standard output"), qPrintable(r.err));
    }
  }

  void thePictureGoesNowhereItShouldNot() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.png");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // A FIFO as the picture's path is refused with status 1 instead of being opened, which would
    // block until something reads it.
    Run r = Editor({"--screenshot", fifo});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains("it is a FIFO"), qPrintable(r.err));
    const QString record = dir.filePath("game.bdw");
    QVERIFY(QFile::copy(test::Example("hanbit.bdw"), record));
    // A symbolic link to the record file is refused as the picture's target, and the record's
    // first bytes are checked afterwards to show it was not overwritten.
    QVERIFY(QFile::link(record, dir.filePath("link.png")));
    r = Editor({"--screenshot", dir.filePath("link.png"), record});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains("it is the record file"), qPrintable(r.err));
    QFile copy(record);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(copy.readAll().startsWith("P=B,1;"));
  }
};

QTEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
