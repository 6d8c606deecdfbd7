// Replay windows: independent top-level windows with a copy of the game,
// their own navigation and auto-play, "놓아보기", several at once, each freed
// when closed, and the core's rule once the editor is gone.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "DesktopTest.h"
#include "board/BadukTable.h"
#include "forms/TavolinMain.h"
#include "forms/UserBoard.h"

using namespace pel;
using namespace pel::desktop;

class TestReplay : public QObject {
  Q_OBJECT

 private slots:
  // Created once for the whole run and destroyed in cleanupTestCase, after each test's cleanup has
  // already deleted every window.
  void initTestCase() { services_ = std::make_unique<DesktopServices>(); }
  void cleanupTestCase() { services_.reset(); }

  // Each test starts from a fresh editor that is shown and active before the file is opened, at
  // move 30 of a 178-move game. The replay tests compare against these two numbers.
  void init() {
    window_ = new EditorWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    window_->OpenFile(test::Example("hanbit.bdl"));
    window_->Editor().Table().SetOrderNo(30);
  }
  void cleanup() {
    // Replay windows are top-level with no parent, so deleting the editor would not free them;
    // they go first. If a test already closed the editor, the QPointer is null and the delete does
    // nothing.
    for (FormWindow* w : test::ReplayWindows()) delete w;
    delete window_.data();
  }

  // The replay window takes the whole game (178 moves) but starts at the editor's shown move, 30,
  // in view mode.
  void opensWithACopyOfTheGameAtTheShownMove() {
    FormWindow* replay = Open();
    QVERIFY(replay);
    QVERIFY(replay->isWindow());
    QVERIFY(!replay->parentWidget());
    QCOMPARE(replay->windowTitle(), QString("사용자 기보"));
    QCOMPARE(Board(replay).OrderNum(), 178);
    QCOMPARE(Board(replay).OrderNo(), 30);
    QCOMPARE(Board(replay).InputMode(), modeView);
    QCOMPARE(Combo(replay, "ComboOrderNo")->currentText(), QString("30"));
    auto* board = static_cast<BoardWidget*>(replay->View().WidgetNamed("Table"));
    // Painting happens only once the event loop runs, so the check waits for at least one paint
    // rather than testing right away.
    QTRY_VERIFY(board->Paints() > 0);
    // The window's client area is the form's; the board fills it below the panel.
    QCOMPARE(board->geometry(), QRect(0, 29, replay->width(), replay->height() - 29));
  }

  void windowKeepsToTheFormsSmallestSize() {
    FormWindow* replay = Open();
    QVERIFY(replay);
    const QSize smallest(replay->Form().MinWidth(), replay->Form().MinHeight());
    // Of the 73 pixels of height, 29 go to the panel, which leaves the board 92 by 44, as checked
    // below.
    QCOMPARE(smallest, QSize(92, 73));
    QCOMPARE(replay->minimumSize(), smallest);
    // Asked to shrink past it, the window stops there and the form agrees.
    replay->resize(20, 20);
    // The window system applies the resize asynchronously, so the check waits for it.
    QTRY_COMPARE(replay->size(), smallest);
    QCOMPARE(QSize(replay->Form().Width(), replay->Form().Height()), smallest);
    auto* board = static_cast<BoardWidget*>(replay->View().WidgetNamed("Table"));
    QCOMPARE(board->geometry(), QRect(0, 29, 92, 44));
  }

  void navigatesItsOwnCopy() {
    FormWindow* replay = Open();
    QVERIFY(replay);
    Click(replay, "BtnGoNext");
    QCOMPARE(Board(replay).OrderNo(), 31);
    Click(replay, "BtnGoLast");
    QCOMPARE(Board(replay).OrderNo(), 178);
    QComboBox* jump = Combo(replay, "ComboOrderNo");
    jump->setFocus();
    jump->lineEdit()->selectAll();
    QTest::keyClicks(jump, "100");
    // Typing replaces the selected "30", and the board follows the combo's final text.
    QCOMPARE(Board(replay).OrderNo(), 100);
    // A click on the board in view mode shows the next move.
    auto* board = static_cast<BoardWidget*>(replay->View().WidgetNamed("Table"));
    QTest::mouseClick(board, Qt::LeftButton, {}, board->rect().center());
    QCOMPARE(Board(replay).OrderNo(), 101);
    // "0" steps once.
    QComboBox* interval = Combo(replay, "ComboAutoPlay");
    interval->setFocus();
    QTest::keyClick(interval, Qt::Key_Down);
    // The click above left the copy at 101, and choosing the next interval steps it once to 102.
    // The 30 ms wait then shows that no timer keeps stepping.
    QCOMPARE(Board(replay).OrderNo(), 102);
    QTest::qWait(30);
    QCOMPARE(Board(replay).OrderNo(), 102);
    // The editor's game did not move.
    QCOMPARE(window_->Editor().Table().OrderNo(), 30);
    QCOMPARE(window_->Editor().Table().OrderNum(), 178);
  }

  void togglesActOnItsBoardOnly() {
    FormWindow* replay = Open();
    QVERIFY(replay);
    auto* numbers = qobject_cast<QAbstractButton*>(replay->View().WidgetNamed("BtnShowNum"));
    QVERIFY(numbers->isChecked());
    QTest::mouseClick(numbers, Qt::LeftButton);
    QVERIFY(!numbers->isChecked());
    QVERIFY(!Board(replay).ShowOrderNo());
    // The copy's switch changed only the copy: the editor's table still shows move numbers.
    QVERIFY(window_->Editor().Table().ShowOrderNo());
    Click(replay, "BtnSound");
    QVERIFY(!Board(replay).SoundEnabled());
  }

  void tryingOutStartsFromTheWindowsMove() {
    FormWindow* replay = Open();
    QVERIFY(replay);
    // The copy is moved directly to 12, while the editor stays at 30.
    Board(replay).SetOrderNo(12);
    Click(replay, "BtnUserBoard");
    QCOMPARE(Board(replay).InputMode(), modeEdit);
    // Trying out starts a new record with no moves, with the stones of move 12 as its starting
    // position.
    QCOMPARE(Board(replay).OrderNum(), 0);
    // The position after move 12 of the editor's game, whose own display did not move.
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) QCOMPARE(Board(replay).Stone(x, y)->StoneType() != stNone, Occupied12(x, y));
    QCOMPARE(window_->Editor().Table().OrderNo(), 30);
    // Moves can be played on the copy.
    auto* board = static_cast<BoardWidget*>(replay->View().WidgetNamed("Table"));
    // One click on the copy's board adds exactly one move there and none to the editor's 178.
    QTest::mouseClick(board, Qt::LeftButton, {}, test::PointCenter(*board, Board(replay), 10, 10));
    QCOMPARE(Board(replay).OrderNum(), 1);
    QCOMPARE(window_->Editor().Table().OrderNum(), 178);
  }

  void severalWindowsEachFreedWhenClosed() {
    FormWindow* first = Open();
    QVERIFY(first);
    // The second window copies the editor at move 60, while the first keeps its own position.
    window_->Editor().Table().SetOrderNo(60);
    FormWindow* second = Open();
    QVERIFY(second);
    QCOMPARE(test::ReplayWindows().size(), size_t(2));
    QCOMPARE(Board(second).OrderNo(), 60);
    QPointer<FormWindow> closed(first);
    first->close();
    // The window need not be deleted inside close(), so the test waits for the QPointer to clear.
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(test::ReplayWindows().size(), size_t(1));
    Click(second, "BtnGoPrev");
    // The remaining window still navigates: from 60 back to 59.
    QCOMPARE(Board(second).OrderNo(), 59);
  }

  void closingTheEditorDisablesTryingOut() {
    FormWindow* replay = Open();
    QVERIFY(replay);
    QWidget* tryOut = replay->View().WidgetNamed("BtnUserBoard");
    QVERIFY(tryOut->isEnabled());
    window_->close();
    // The editor is gone only once its QPointer clears. After that, the replay must not reach its
    // board.
    QTRY_VERIFY(window_.isNull());
    // The window stays, works, and never reaches the editor's board again.
    QCOMPARE(test::ReplayWindows().size(), size_t(1));
    QVERIFY(!tryOut->isEnabled());
    // With the editor gone, the form's source table is null.
    QVERIFY(!static_cast<TFrmUserBoard&>(replay->Form()).SourceTable());
    Click(replay, "BtnGoFirst");
    QCOMPARE(Board(replay).OrderNo(), 1);
    QTest::mouseClick(tryOut, Qt::LeftButton);
    // A click on the disabled button does nothing, so the copy stays in view mode.
    QCOMPARE(Board(replay).InputMode(), modeView);
  }

 private:
  // Takes a snapshot of the open replay windows, clicks the editor's try-out button, and returns
  // the one window not in the snapshot. It returns nullptr when the click opened none, which each
  // caller's QVERIFY catches.
  FormWindow* Open() {
    const std::vector<FormWindow*> before = test::ReplayWindows();
    QTest::mouseClick(window_->EditorView().WidgetNamed("BtnUserBoard"), Qt::LeftButton);
    for (FormWindow* w : test::ReplayWindows())
      if (std::find(before.begin(), before.end(), w) == before.end()) return w;
    return nullptr;
  }
  // The copy's board is reached through the window's form, cast to TFrmUserBoard.
  static ZBadukTable& Board(FormWindow* w) { return static_cast<TFrmUserBoard&>(w->Form()).Table(); }
  static QComboBox* Combo(FormWindow* w, const char* name) { return test::Part<QComboBox>(w->View(), name); }
  static void Click(FormWindow* w, const char* name) { QTest::mouseClick(w->View().WidgetNamed(name), Qt::LeftButton); }
  bool Occupied12(int x, int y) {
    // The editor's game at move 12, read without moving the editor: from a fresh copy.
    if (!position12_) {
      // Built on the first call only and then reused, so the 361 lookups in the test read one
      // board.
      position12_ = std::make_unique<TFrmTavolinMain>();
      position12_->OpenRecordFile(test::Example("hanbit.bdl").toStdString());
      position12_->Table().SetOrderNo(12);
    }
    return position12_->Table().Stone(x, y)->StoneType() != stNone;
  }

  std::unique_ptr<DesktopServices> services_;
  QPointer<EditorWindow> window_;
  // A separate editor form used only as the reference position at move 12.
  std::unique_ptr<TFrmTavolinMain> position12_;
};

QTEST_MAIN(TestReplay)
#include "tst_replay.moc"
