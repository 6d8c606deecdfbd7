// Work is never lost in the editor window: the question before closing,
// quitting or opening another file; Save to the same file; undo and redo
// through the Edit menu and their keys; reader mode left through the menu;
// both side pages after a plain file; the commentary cleared by a new file;
// keys before any click; a refused move in the status bar; the title; the
// window sizes; and the settings kept for the next start.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "DesktopTest.h"
#include "board/BadukTable.h"
#include "control/TavolinImpl.h"
#include "forms/TavolinMain.h"
#include "widgets/FormControls.h"

using namespace pel;
using namespace pel::desktop;

namespace {

// Answers the next 저장 / 저장 안 함 / 취소 question with the button of that role.
void AnswerSaveQuestion(QMessageBox::StandardButton answer, std::shared_ptr<QString> asked = nullptr) {
  // Queues an answer for the next modal. It checks that all three buttons are there with their
  // texts and that Save is the default, records the box's text when asked is given, then clicks
  // the button for answer.
  test::AnswerNextModal([answer, asked](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    QCOMPARE(box->button(QMessageBox::Save)->text(), QString("저장"));
    QCOMPARE(box->button(QMessageBox::Discard)->text(), QString("저장 안 함"));
    QCOMPARE(box->button(QMessageBox::Cancel)->text(), QString("취소"));
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Save));
    if (asked) *asked = box->text();
    box->button(answer)->click();
  });
}

}  // namespace

class TestUnsaved : public QObject {
  Q_OBJECT

 private slots:
  // Native user-scope settings are sent to this object's temporary folder before the services are
  // created.
  void initTestCase() {
    // Settings of this run only, never the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    services_ = std::make_unique<DesktopServices>();
  }
  void cleanupTestCase() { services_.reset(); }

  void init() {
    // Clears the settings, so no test sees what an earlier one (such as
    // settingsKeptForTheNextStart) stored.
    QSettings(QStringLiteral("pelmorat"), QStringLiteral("tavolin-editor")).clear();
    window_ = new EditorWindow(nullptr, true);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
  }
  void cleanup() {
    test::ForgetPendingAnswers();
    delete window_.data();
  }

  void closingAsksAndCancelKeepsTheWork() {
    PlayAt(4, 4);
    QVERIFY(window_->isWindowModified());
    AnswerSaveQuestion(QMessageBox::Cancel);
    // With Cancel as the answer, close() returns false and the window stays visible with its one
    // move.
    QVERIFY(!window_->close());
    QVERIFY(test::ModalAnswered());
    QVERIFY(window_->isVisible());
    QCOMPARE(Table().OrderNum(), 1);
    // Ctrl+Q asks the same; giving the work up ends the window.
    AnswerSaveQuestion(QMessageBox::Discard);
    window_->Action("quit")->trigger();
    QVERIFY(test::ModalAnswered());
    // After Discard, the quit action destroys the window, possibly after close returns, so the
    // test waits for the QPointer to clear.
    QTRY_VERIFY(window_.isNull());
  }

  void closingWithoutChangesAsksNothing() {
    window_->OpenFile(test::Example("hanbit.sgf"));
    // Moving through the game is not a change, so closing must not show the question.
    Table().SetOrderNo(30);
    QVERIFY(window_->close());
    QTRY_VERIFY(window_.isNull());
  }

  void openingAnotherFileAsksFirst() {
    PlayAt(4, 4);
    auto asked = std::make_shared<QString>();
    AnswerSaveQuestion(QMessageBox::Cancel, asked);
    // Cancel makes OpenFile return false and keeps the one played move. The question names the
    // untitled record.
    QVERIFY(!window_->OpenFile(test::Example("hanbit.sgf")));
    QVERIFY(asked->contains("제목 없는 기보"));
    QCOMPARE(Table().OrderNum(), 1);
    AnswerSaveQuestion(QMessageBox::Discard);
    QVERIFY(window_->OpenFile(test::Example("hanbit.sgf")));
    QVERIFY(Table().OrderNum() > 100);
    // After Discard, the new file loads its own moves (more than 100) and the window is no longer
    // marked modified.
    QVERIFY(!window_->isWindowModified());
  }

  void aFailedOpenKeepsTheGameAndTheTitle() {
    QVERIFY(window_->OpenFile(test::Example("hanbit.sgf")));
    const QString title = window_->windowTitle();
    const int moves = Table().OrderNum();
    // README.md is not a record, and its error box is accepted. The game shown before and the
    // window title must both survive the failure.
    test::AnswerNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    QVERIFY(!window_->OpenFile(test::Example("README.md")));
    QVERIFY(test::ModalAnswered());
    QCOMPARE(Table().OrderNum(), moves);
    QCOMPARE(window_->windowTitle(), title);
  }

  void aFileThatCannotBeOpenedSaysWhy() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder.sgf"));
    const QList<QPair<QString, QString>> cases = {
        {dir.filePath("missing.sgf"), "파일이 없습니다."},
        {dir.filePath("folder.sgf"), "폴더입니다."},
    };
    for (const auto& [path, why] : cases) {
      auto said = std::make_shared<QString>();
      test::AnswerNextModal([said](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        *said = box->text();
        box->accept();
      });
      QVERIFY(!window_->OpenFile(path));
      QVERIFY(test::ModalAnswered());
      // The message is the same prefix and path, then CRLF and the reason, for both a missing file
      // and a folder.
      QCOMPARE(*said, "파일을 열 수 없습니다: " + path + "\r\n" + why);
    }
  }

  void saveWritesTheSameFileAndClearsTheMark() {
    QTemporaryDir dir;
    const QString path = dir.filePath("game.sgf");
    // A copy is saved, so the example file itself is never overwritten.
    QVERIFY(QFile::copy(test::Example("hanbit.sgf"), path));
    QVERIFY(window_->OpenFile(path));
    QVERIFY(window_->windowTitle().startsWith("game.sgf"));
    Table().SetOrderNo(Table().OrderNum());
    // After going to the last move, the GoBack action leaves the window marked modified. The move
    // count it leaves is what the save must keep.
    window_->Editor().Part<TAction>("GoBack").Execute();
    const int moves = Table().OrderNum();
    QVERIFY(window_->isWindowModified());
    // Ctrl+S from wherever the focus is: no dialog, the same file.
    QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window_->isWindowModified());
    // Reopening the saved file through the form must bring back the same move count.
    QVERIFY(window_->Editor().OpenRecordFile(path.toStdString()));
    QCOMPARE(Table().OrderNum(), moves);
  }

  void saveOfAFileItsFormatCannotHoldAsksForAName() {
    // A BDL record is saved as SGF under a name the dialog suggests.
    QVERIFY(window_->OpenFile(test::Example("hanbit.bdl")));
    auto suggested = std::make_shared<QStringList>();
    test::AnswerNextModal([suggested](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      *suggested = dialog->selectedFiles();
      dialog->reject();
    });
    // Rejecting the dialog makes Save return false. The dialog must suggest the record's folder
    // and name with the .sgf suffix.
    QVERIFY(!window_->Save());
    QVERIFY(test::ModalAnswered());
    QCOMPARE(*suggested, QStringList({QFileInfo(test::Example("hanbit.bdl")).absolutePath() + "/hanbit.sgf"}));
  }

  void undoAndRedoThroughTheMenuAndTheirKeys() {
    QAction* undo = window_->Action("undo");
    QAction* redo = window_->Action("redo");
    QVERIFY(window_->EditMenu()->actions().contains(undo));
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Backspace));
    QCOMPARE(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    // A new game has nothing to undo.
    QVERIFY(!undo->isEnabled());
    PlayAt(4, 4);
    PlayAt(5, 5);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(Table().OrderNum(), 1);
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(Table().OrderNum(), 2);
    // The keys work with the focus in the commentary, whose own undo they are not.
    auto* memo = test::Part<QPlainTextEdit>(window_->EditorView(), "MemoText");
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    QTest::keyClicks(memo, "abc");
    QCOMPARE(window_->Editor().GetCommentText(), std::string("abc"));
    // With the focus in the commentary, the first Alt+Backspace undoes the typed text and the
    // second undoes the last move (2 to 1). The two Ctrl+Y presses then bring back both.
    QTest::keyClick(memo, Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(memo->toPlainText(), QString());
    QTest::keyClick(memo, Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(Table().OrderNum(), 1);
    QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Table().OrderNum(), 2);
    QCOMPARE(memo->toPlainText(), QString("abc"));
  }

  void deletingAllMovesIsUndone() {
    QVERIFY(window_->OpenFile(test::Example("hanbit.sgf")));
    const int moves = Table().OrderNum();
    // Ctrl+Z is the control's "수순 삭제": its question, answered Yes.
    test::AnswerNextModal([](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      for (QAbstractButton* b : box->buttons())
        if (b->text() == "예") return b->click();
      QFAIL("no 예 button");
    });
    // Reader mode is left first. The Ctrl+Z then asks, and the answer deletes every move, which
    // one Alt+Backspace fully restores.
    window_->Editor().LeaveReaderMode();
    QTest::keyClick(KeyTarget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(test::ModalAnswered());
    QCOMPARE(Table().OrderNum(), 0);
    QTest::keyClick(KeyTarget(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(Table().OrderNum(), moves);
  }

  void editModeLeavesReaderMode() {
    QAction* editMode = window_->Action("editMode");
    // Disabled until a file opens in reader mode. Triggering it switches the table to edit mode
    // and disables the action again.
    QVERIFY(!editMode->isEnabled());
    QVERIFY(window_->OpenFile(test::Example("chungram.mgt")));
    QVERIFY(window_->Editor().ReaderMode());
    QVERIFY(editMode->isEnabled());
    editMode->trigger();
    QCOMPARE(Table().InputMode(), modeEdit);
    QVERIFY(!editMode->isEnabled());
    // Later files follow their own information.
    QVERIFY(window_->OpenFile(test::Example("chungram.mgt")));
    QVERIFY(window_->Editor().ReaderMode());
    QVERIFY(window_->OpenFile(test::Example("hanbit.bdl")));
    QVERIFY(!window_->Editor().ReaderMode());
  }

  void bothSidePagesAfterAPlainFile() {
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.sgf");
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A record with only a size and two moves, with no game information, must still show both side
    // pages.
    file.write("(;SZ[19];B[pd];W[dd])");
    file.close();
    QVERIFY(window_->OpenFile(plain));
    auto* tabs = window_->EditorView().WidgetNamed("PageInfo")->findChild<QTabBar*>();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    QVERIFY(tabs->isTabVisible(0));
    QVERIFY(tabs->isTabVisible(1));
  }

  void aNewFileClearsTheCommentary() {
    QVERIFY(window_->OpenFile(test::Example("chungram.mgt")));
    auto* memo = test::Part<QPlainTextEdit>(window_->EditorView(), "MemoText");
    QVERIFY(!memo->toPlainText().isEmpty());
    QVERIFY(window_->OpenFile(test::Example("chungram.bdx")));
    QCOMPARE(memo->toPlainText(), QString());
    QCOMPARE(window_->Editor().GetCommentText(), std::string());
  }

  void keysWorkBeforeAnyClick() {
    // The file is opened through the form rather than the window, so nothing has been clicked or
    // focused. Ctrl+Down must still go from move 1 to the last move.
    window_->Editor().OpenRecordFile(test::Example("hanbit.bdl").toStdString());
    Table().SetOrderNo(1);
    // Nothing clicked yet: a shortcut and Tab reach the editor.
    QTest::keyClick(KeyTarget(), Qt::Key_Down,
                    Qt::ControlModifier);
    QCOMPARE(Table().OrderNo(), Table().OrderNum());
    // Tab walks into the form's own order: its first stop is the side pages.
    QTest::keyClick(KeyTarget(), Qt::Key_Tab);
    QWidget* pages = window_->EditorView().WidgetNamed("PageInfo");
    // Focus may land on the page control itself or on one of its children.
    QVERIFY(QApplication::focusWidget() == pages || pages->isAncestorOf(QApplication::focusWidget()));
  }

  void aRefusedMoveSaysWhyInTheStatusBar() {
    // With colours alternating from black, the eighth stone at (4,4) takes the stone at (5,4).
    // Playing back at (5,4) at once is refused, so the count stays 8 and the status bar explains
    // why.
    for (QPoint p : {QPoint{4, 3}, {5, 3}, {3, 4}, {6, 4}, {4, 5}, {5, 5}, {5, 4}, {4, 4}}) PlayAt(p.x(), p.y());
    QVERIFY(window_->statusBar()->currentMessage().isEmpty());
    PlayAt(5, 4);
    QCOMPARE(Table().OrderNum(), 8);
    QVERIFY(window_->statusBar()->currentMessage().contains("패"));
  }

  void titleNamesTheFileAndMarksChanges() {
    // Before any file or move, the title is the program name alone. After a change, the file name
    // and an asterisk come first.
    QCOMPARE(window_->windowTitle(), QString("Tavolin"));
    PlayAt(3, 3);
    QCOMPARE(window_->windowTitle(), QString("제목 없음* - Tavolin"));
    AnswerSaveQuestion(QMessageBox::Discard);
    QVERIFY(window_->OpenFile(test::Example("hanbit.sgf")));
    QVERIFY(test::ModalAnswered());
    QCOMPARE(window_->windowTitle(), QString("hanbit.sgf - Tavolin"));
    QVERIFY(!window_->isWindowModified());
    auto* black = test::Part<QLineEdit>(window_->EditorView(), "EditBlack");
    // The information tab is shown first, so the black player's field can take focus. One typed
    // letter there marks the window modified.
    window_->Editor().Part<TPageControl>("PageInfo").SetActivePage(&window_->Editor().Part<TTabSheet>("TabInfo"));
    // Offscreen, the window takes the activation back from the closed box.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    black->setFocus();
    QTRY_VERIFY(black->hasFocus());
    QTest::keyClicks(black, "x");
    QVERIFY(window_->isWindowModified());
    QCOMPARE(window_->windowTitle(), QString("hanbit.sgf* - Tavolin"));
  }

  void newGameOfEachSize() {
    QMenu* menu = nullptr;
    for (QAction* a : window_->FileMenu()->actions())
      if (a->menu() && a->text().startsWith("새 기보")) menu = a->menu();
    QVERIFY(menu);
    // The new-game submenu has four actions; new9 and new19 are checked for the board size they
    // set.
    QCOMPARE(menu->actions().size(), 4);
    window_->Action("new9")->trigger();
    QCOMPARE(Table().BoardSize(), 9);
    window_->Action("new19")->trigger();
    QCOMPARE(Table().BoardSize(), 19);
  }

  void windowSizes() {
    const struct {
      const char* action;
      QSize control;
    } sizes[] = {{"size200", {948, 700}}, {"size150", {711, 525}}, {"size100", {474, 350}}};
    for (const auto& s : sizes) {
      window_->Action(s.action)->trigger();
      QTRY_COMPARE(window_->Surface()->size(), s.control);
    }
  }

  void aNarrowWindowKeepsTheToolBarsReachable() {
    window_->OpenFile(test::Example("hanbit.bdl"));
    QWidget* bar = window_->EditorView().WidgetNamed("ToolBar2");
    auto* arrow = bar->findChild<QToolButton*>("overflow");
    QVERIFY(arrow);
    QVERIFY(!arrow->isVisible());
    window_->resize(300, window_->height());
    // At 300 pixels wide, the second tool bar cuts off its buttons and shows the overflow arrow.
    // Back at 700, the arrow hides again.
    QTRY_VERIFY(arrow->isVisible());
    // The arrow's menu holds what the cut hides, the help button last.
    emit arrow->menu()->aboutToShow();
    const QList<QAction*> hidden = arrow->menu()->actions();
    QVERIFY(hidden.size() >= 2);
    hidden.back()->trigger();
    QVERIFY(window_->Editor().Part<TPanel>("PanelHelp").Visible());
    window_->resize(700, window_->height());
    QTRY_VERIFY(!arrow->isVisible());
    // The jump box shows a four-digit move number whole.
    auto* jump = test::Part<QComboBox>(window_->EditorView(), "ComboOrderNo");
    const QFontMetrics metrics(jump->lineEdit()->font());
    // The room is the edit's contents with its text margins removed.
    const QRect room = jump->lineEdit()->contentsRect().marginsRemoved(jump->lineEdit()->textMargins());
    // The edit keeps 2 pixels inside each side of that room.
    QVERIFY2(metrics.horizontalAdvance("3000") <= room.width() - 4, qPrintable(QString::number(room.width())));
  }

  void settingsKeptForTheNextStart() {
    QVERIFY(window_->OpenFile(test::Example("hanbit.bdl")));
    // A switch of the options menu is no change to the game.
    window_->Editor().Part<TAction>("SoundEnabled").Execute();
    QVERIFY(!window_->Editor().Table().SoundEnabled());
    window_->Action("size150")->trigger();
    QTRY_COMPARE(window_->Surface()->size(), QSize(711, 525));
    QVERIFY(window_->close());
    QTRY_VERIFY(window_.isNull());
    window_ = new EditorWindow(nullptr, true);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QVERIFY(!window_->Editor().Part<TAction>("SoundEnabled").Checked());
    QVERIFY(!window_->Editor().Table().SoundEnabled());
    QCOMPARE(window_->Surface()->size(), QSize(711, 525));
    const QList<QAction*> recent = window_->RecentMenu()->actions();
    // The one file opened before the restart is the only entry in the recent list, and triggering
    // it opens that file again.
    QCOMPARE(recent.size(), 1);
    QVERIFY(recent.front()->text().endsWith("hanbit.bdl"));
    recent.front()->trigger();
    QVERIFY(window_->windowTitle().startsWith("hanbit.bdl"));
  }

 private:
  ZBadukTable& Table() { return window_->Editor().Table(); }
  // Keys go where a user's would: to the focused widget, else the window.
  QWidget* KeyTarget() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window_.data();
  }
  // Clicks the centre of board point (x, y) as the table maps it to pixels, so one click plays one
  // move.
  void PlayAt(int x, int y) {
    BoardWidget& board = window_->Board();
    QTest::mouseClick(&board, Qt::LeftButton, {}, test::PointCenter(board, Table(), x, y));
  }

  // A member, so the folder lives for the whole run and is removed only when the test object is
  // destroyed.
  QTemporaryDir settingsDir_;
  std::unique_ptr<DesktopServices> services_;
  QPointer<EditorWindow> window_;
};

QTEST_MAIN(TestUnsaved)
#include "tst_unsaved.moc"
