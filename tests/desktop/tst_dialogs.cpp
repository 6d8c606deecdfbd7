// The editor's modal windows as the user meets them: the open dialog with
// its filter, the question and information boxes, the error box, the start
// order and stone edit dialogs, and the temporary record window.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "DesktopTest.h"
#include "board/BadukTable.h"
#include "control/TavolinImpl.h"
#include "forms/TavolinMain.h"
#include "widgets/FormControls.h"

using namespace pel;
using namespace pel::desktop;

namespace {

// Sorted so the comparison against an expected list holds in whatever order the box lays out its
// buttons.
QStringList ButtonTexts(QMessageBox* box) {
  QStringList texts;
  for (QAbstractButton* b : box->buttons()) texts << b->text();
  texts.sort();
  return texts;
}

// Returns the first button whose text equals the given one exactly, or null if the box has no such
// button.
QAbstractButton* ButtonNamed(QMessageBox* box, const QString& text) {
  for (QAbstractButton* b : box->buttons())
    if (b->text() == text) return b;
  return nullptr;
}

// A dialog built from a form: its widgets carry the models' names.
template <class W = QWidget>
W* Child(QWidget* dialog, const char* name) {
  // Searches descendants at any depth, so form widgets nested in panels or layouts are still
  // found. Returns null when no child carries the name. With the default W the caller gets a plain
  // QWidget, which is enough for mouse clicks.
  return dialog->findChild<W*>(QString::fromUtf8(name));
}

}  // namespace

// Each test registers its answer with test::AnswerNextModal before the action that opens the
// modal. The results are checked as soon as that action returns, so by then the callback has
// already run and closed the window.
class TestDialogs : public QObject {
  Q_OBJECT

 private slots:
  // The services object outlives every editor window: it is created before the first test and
  // destroyed after the last.
  void initTestCase() { services_ = std::make_unique<DesktopServices>(); }
  void cleanupTestCase() { services_.reset(); }

  // Each test gets a fresh window that is already shown and active, so keyboard shortcuts and
  // focus changes reach it.
  void init() {
    window_ = new EditorWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
  }
  // The window is deleted first. The consumed-answer flag is then read, and pending answers are
  // cleared before the check, because a failing QVERIFY returns from cleanup at once. Clearing
  // first means a test that fails cannot leave its callback for the next test.
  void cleanup() {
    delete window_.data();
    const bool answered = test::ModalAnswered();
    test::ForgetPendingAnswers();
    QVERIFY2(answered, "a modal window that was waited for never came");
  }

  void openDialogLoadsTheChosenRecord() {
    // The callback checks the title, the eight filters and that the first, combined filter is
    // preselected. It then picks this example and accepts.
    const QString file = test::Example("chungram.bdx");
    test::AnswerNextModal([file](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("열기"));
      QCOMPARE(dialog->nameFilters().size(), 8);
      // The first entry is chosen, shown as the description reads.
      QCOMPARE(dialog->selectedNameFilter(),
               QString("모든 기보 파일 (*.bdl;*.bdt;*.bdx;*.bdw;*.bdt.eps;*.mgt;*.sgf)"));
      dialog->selectFile(file);
      static_cast<QDialog*>(dialog)->accept();
    });
    // Loading happens inside the click, so the record's 160 moves, the title built from the file
    // name and the information fields can be checked straight after it.
    QTest::mouseClick(window_->EditorView().WidgetNamed("BtnFileOpen"), Qt::LeftButton);
    QCOMPARE(Table().OrderNum(), 160);
    QCOMPARE(window_->windowTitle(), QString("chungram.bdx - Tavolin"));
    // The information comes from the file's own section.
    QVERIFY(!Text("EditBlack").trimmed().isEmpty());
    // The total field shows the record's move count.
    QCOMPARE(Text("EditTNum"), QString("160"));

    // Cancelled, nothing changes.
    test::AnswerNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    // Ctrl+O is sent to the focused jump box rather than the window, so the shortcut is tested
    // from inside a control.
    FocusJumpBox();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Table().OrderNum(), 160);
  }

  // The example record holds 178 moves, so one answer keeps all 178 and the other leaves none.
  void deletingAllMovesAsksFirst_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("movesLeft");
    QTest::newRow("아니요 keeps them") << "아니요" << 178;
    QTest::newRow("예 deletes them") << "예" << 0;
  }

  void deletingAllMovesAsksFirst() {
    QFETCH(QString, answer);
    QFETCH(int, movesLeft);
    window_->OpenFile(test::Example("hanbit.bdl"));
    test::AnswerNextModal([answer](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      QCOMPARE(box->windowTitle(), QString("수순 삭제"));
      QCOMPARE(box->text(), QString("모든 착수 수순을 삭제하시겠습까 ? "));
      QCOMPARE(box->icon(), QMessageBox::Question);
      QCOMPARE(ButtonTexts(box), QStringList({"아니요", "예"}));
      // If an earlier check fails, QCOMPARE returns from the callback before this click. A button
      // the box lacks is therefore never clicked.
      ButtonNamed(box, answer)->click();
    });
    QTest::mouseClick(window_->EditorView().WidgetNamed("BtnEditCutEvent"), Qt::LeftButton);
    QCOMPARE(Table().OrderNum(), movesLeft);
    // The jump list must shrink with the record, one entry per move.
    QCOMPARE(test::Part<QComboBox>(window_->EditorView(), "ComboOrderNo")->count(), movesLeft);
  }

  void startOrderIsRefusedWhileMovesExist() {
    // With moves present, the start-order action is refused with an information box instead of
    // opening its dialog.
    window_->OpenFile(test::Example("hanbit.bdl"));
    test::AnswerNextModal([](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      QCOMPARE(box->windowTitle(), QString("정보"));
      QCOMPARE(box->icon(), QMessageBox::Information);
      QCOMPARE(box->text(), QString("시작 수순 설정은 수순이 없을 때 가능합니다."));
      QCOMPARE(ButtonTexts(box), QStringList({"확인"}));
      // Escape answers the only button.
      QTest::keyClick(box, Qt::Key_Escape);
    });
    FocusJumpBox();
    // Ctrl+N asks for the start order. It is refused here, so the start number stays at its
    // default of 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Table().StartOrderNo(), 1);
  }

  // The board is empty here, so the start-order dialog opens instead of being refused.
  void startOrderDialogSetsColourAndNumber() {
    test::AnswerNextModal([](QWidget* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("착수 시작 순서"));
      QCOMPARE(dialog->size(), QSize(305, 193));
      // Takes the second radio button in child order. The text check that follows guards against
      // that order changing.
      auto* white = dialog->findChildren<QRadioButton*>().at(1);
      QCOMPARE(white->text(), QString("백선"));
      // The click lands 5 pixels in, halfway down, on the button's indicator side rather than its
      // centre.
      QTest::mouseClick(white, Qt::LeftButton, {}, QPoint(5, white->height() / 2));
      auto* spin = Child<QSpinBox>(dialog, "SpinOrderNo");
      spin->setFocus();
      // Selecting first makes "50" replace the current value instead of adding to it.
      spin->selectAll();
      QTest::keyClicks(spin, "50");
      // The values read back below are applied only once this button confirms the dialog.
      QTest::mouseClick(Child(dialog, "BitBtn1"), Qt::LeftButton);
    });
    QTest::mouseClick(window_->EditorView().WidgetNamed("BtnEditStartOrder"), Qt::LeftButton);
    QCOMPARE(Table().StartStoneType(), stWhite);
    QCOMPARE(Table().StartOrderNo(), 50);
    // The first move is now White's move 50.
    BoardWidget& board = window_->Board();
    // The first move played after the change must be White's and carry number 50.
    QTest::mouseClick(&board, Qt::LeftButton, {}, test::PointCenter(board, Table(), 4, 4));
    QCOMPARE(Table().Stone(4, 4)->StoneType(), stWhite);
    QCOMPARE(Table().Stone(4, 4)->StoneOrderNo(), 50);
  }

  void startOrderDialogCancelledByEscape() {
    test::AnswerNextModal([](QWidget* dialog) {
      // Escape goes to whatever holds the focus after the radio click and must still cancel. The
      // White choice is dropped and Black at 1 remains.
      QTest::mouseClick(dialog->findChildren<QRadioButton*>().at(1), Qt::LeftButton, {}, QPoint(5, 5));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QTest::mouseClick(window_->EditorView().WidgetNamed("BtnEditStartOrder"), Qt::LeftButton);
    QCOMPARE(Table().StartStoneType(), stBlack);
    QCOMPARE(Table().StartOrderNo(), 1);
  }

  // Each row gives the steps taken in the dialog and the stone expected at (7, 7): its type, text,
  // shape and preset flag. A step that is neither "type:" nor "key:Enter" names a button to click.
  void stoneEditDialog_data() {
    QTest::addColumn<QStringList>("steps");  // buttons to click; "type:X" types into the number edit
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("preset");
    // The keypad buttons replace the text rather than append to it: after 1, 2, 3 and 4 the stone
    // shows "4", not "1234".
    QTest::newRow("keypad 1 2 3 4, 확인") << QStringList{"Btn1", "Btn2", "Btn3", "Btn4", "BtnOk"} << int(stBlack)
                                          << "4" << int(shNone) << true;
    // A typed letter turns the stone into a character stone. Enter on the focused number field
    // confirms the dialog.
    QTest::newRow("typed A, Enter") << QStringList{"type:A", "key:Enter"} << int(stChar) << "A" << int(shNone) << true;
    QTest::newRow("triangle") << QStringList{"Button12"} << int(stBlack) << "" << int(shTriangle) << true;
    QTest::newRow("information cross") << QStringList{"Button16"} << int(stInfo) << "" << int(shCross) << true;
    // Deleting leaves no stone type, so the preset flag is not compared for this row.
    QTest::newRow("삭제") << QStringList{"BtnDel"} << int(stNone) << "" << int(shNone) << true;
    // Cancelling drops the dialog's edits. The stone keeps the black type and empty text it had
    // when the Ctrl click placed it.
    QTest::newRow("C empties, 취소 keeps the stone") << QStringList{"Btn5", "BtnC", "BitBtn2"} << int(stBlack) << ""
                                                   << int(shNone) << true;
  }

  void stoneEditDialog() {
    QFETCH(QStringList, steps);
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, shape);
    QFETCH(bool, preset);
    test::AnswerNextModal([steps](QWidget* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("바둑돌 수정"));
      // The number field holds the focus as the dialog opens, so typing goes there without a
      // click.
      QCOMPARE(dialog->focusWidget(), Child(dialog, "EditNum"));
      for (const QString& step : steps) {
        // mid(5) strips the "type:" prefix and leaves the text to type.
        if (step.startsWith("type:")) QTest::keyClicks(Child(dialog, "EditNum"), step.mid(5));
        else if (step == "key:Enter") QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        else QTest::mouseClick(Child(dialog, step.toUtf8().constData()), Qt::LeftButton);
      }
    });
    // Ctrl and the left button on an empty point: a black setup stone, then its dialog.
    BoardWidget& board = window_->Board();
    QTest::mouseClick(&board, Qt::LeftButton, Qt::ControlModifier, test::PointCenter(board, Table(), 7, 7));
    // The stone is read after the dialog has closed. Even the deleted row yields a stone object
    // here, with type stNone.
    const ZBadukStone& stone = *Table().Stone(7, 7);
    QCOMPARE(int(stone.StoneType()), type);
    QCOMPARE(QString::fromStdString(stone.StoneChar()), text);
    QCOMPARE(int(stone.StoneShape()), shape);
    if (type != stNone) QCOMPARE(stone.Preset(), preset);
    // Setup stones are not moves, so the move count stays 0 in every row.
    QCOMPARE(Table().OrderNum(), 0);
  }

  void jumpTextThatIsNoNumberShowsTheErrorBox() {
    window_->OpenFile(test::Example("hanbit.bdl"));
    // Moving to 20 first shows that the bad text leaves the position where it was.
    Table().SetOrderNo(20);
    test::AnswerNextModal([](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      QCOMPARE(box->windowTitle(), QString("오류"));
      QCOMPARE(box->icon(), QMessageBox::Critical);
      QCOMPARE(box->text(), QString("'-'은(는) 올바른 정수가 아닙니다."));
      ButtonNamed(box, "확인")->click();
    });
    auto* jump = test::Part<QComboBox>(window_->EditorView(), "ComboOrderNo");
    jump->setFocus();
    jump->lineEdit()->selectAll();
    // A lone minus sign is not an integer, so the error box opens while this key is handled.
    QTest::keyClick(jump, Qt::Key_Minus);
    QCOMPARE(Table().OrderNo(), 20);
  }

  // Each row gives one way of answering and the point expected back. Cancelling answers (0, 0).
  void temporaryRecordWindowAnswersWhereAMoveWasPlayed_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QPoint>("answer");
    QTest::newRow("a click on its board") << "click" << QPoint(16, 4);
    QTest::newRow("D4 and Enter") << "D4" << QPoint(4, 4);
    QTest::newRow("4,17 and 패 위치") << "4,17" << QPoint(4, 17);
    QTest::newRow("취소") << "cancel" << QPoint(0, 0);
  }

  void temporaryRecordWindowAnswersWhereAMoveWasPlayed() {
    QFETCH(QString, how);
    QFETCH(QPoint, answer);
    // The window's UI services are called directly, with no record loaded.
    IUiServices& ui = window_->Editor().Ui();
    test::AnswerNextModal([how](QWidget* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("임시 기보"));
      auto* edit = Child<QLineEdit>(dialog, "EditNum");
      QCOMPARE(dialog->focusWidget(), edit);
      if (how == "click") {
        auto* board = Child<BoardWidget>(dialog, "Table");
        // Waiting for a paint means the board has its final size before the point is worked out
        // from its rectangle.
        QTRY_VERIFY(board->Paints() > 0);
        const QRect r = board->rect();
        // A 19-line board without the ruler, centred: point (16, 4) from its cell size.
        const int cell = std::min(r.width(), r.height()) / 19;
        const QPoint origin((r.width() - cell * 19) / 2, (r.height() - cell * 19) / 2);
        // Example: on a 380 x 380 board the cell is 20 and the origin is (0, 0). The click then
        // lands at (310, 70), the centre of column 16, row 4.
        QTest::mouseClick(board, Qt::LeftButton, {}, origin + QPoint(15 * cell + cell / 2, 3 * cell + cell / 2));
      } else if (how == "cancel") {
        QTest::mouseClick(Child(dialog, "BtnCancel"), Qt::LeftButton);
      } else if (how == "D4") {
        QTest::keyClicks(edit, how);
        QTest::keyClick(edit, Qt::Key_Return);
      } else {
        QTest::keyClicks(edit, how);
        QTest::mouseClick(Child(dialog, "BtnNum"), Qt::LeftButton);
      }
    });
    // The callback runs while this call waits on the window. Its return value is compared with the
    // row's point.
    const TPoint point = ui.AskMovePoint(57);
    QCOMPARE(QPoint(point.X, point.Y), answer);
  }

 private:
  void FocusJumpBox() {
    // A closed dialog may leave no window active.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QWidget* jump = window_->EditorView().WidgetNamed("ComboOrderNo");
    jump->setFocus();
    // Focus may arrive through the event loop after activation, so it is polled rather than
    // checked once.
    QTRY_VERIFY(jump->hasFocus());
  }
  // Reached through the editor each time, so every test sees the table of its own window.
  ZBadukTable& Table() const { return window_->Editor().Table(); }
  // Reads the "text" property, so line edits and other widgets are read alike without a cast.
  QString Text(const char* name) const { return window_->EditorView().WidgetNamed(name)->property("text").toString(); }

  std::unique_ptr<DesktopServices> services_;
  // QPointer turns null once the window is destroyed, so a deleted window never leaves a dangling
  // pointer.
  QPointer<EditorWindow> window_;
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
