// The editor window driven as a user drives it: tool buttons, the jump box,
// the auto-play box, form-wide shortcuts, the reading keys and the wheel
// (never inside a text field), tab order, the pages, the help panel, the
// options menu, resizing, and the program's own File menu and drag and drop.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QInputMethodEvent>
#include <QtTest>

#include "../line_moves.h"
#include "DesktopTest.h"
#include "board/BadukTable.h"
#include "control/TavolinImpl.h"
#include "forms/TavolinMain.h"
#include "widgets/FormControls.h"

using namespace pel;
using namespace pel::desktop;

class TestEditor : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { services_ = std::make_unique<DesktopServices>(); }
  void cleanupTestCase() { services_.reset(); }

  void init() {
    window_ = new EditorWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
  }
  // Deleting through the QPointer also nulls it, so no test sees the previous window.
  void cleanup() { delete window_.data(); }

  void toolButtonsStepThroughTheGame() {
    // This example holds 178 moves, the number the later checks count against.
    window_->OpenFile(test::Example("hanbit.bdl"));
    QCOMPARE(Table().OrderNum(), 178);
    // The first position is move 1. The empty board at move 0 is reached only by stepping back
    // from 1, as the key test shows.
    Click("BtnGoFirst");
    QCOMPARE(Table().OrderNo(), 1);
    Click("BtnGoNext");
    Click("BtnGoNext");
    QCOMPARE(Table().OrderNo(), 3);
    Click("BtnGoPrev");
    QCOMPARE(Table().OrderNo(), 2);
    // The order field and the jump box both follow the position.
    QCOMPARE(Text("EditOrderNo"), QString("2"));
    QCOMPARE(Jump()->currentText(), QString("2"));
    Click("BtnGoLast");
    QCOMPARE(Table().OrderNo(), 178);
    QCOMPARE(Text("EditTNum"), QString("178"));
    QCOMPARE(Jump()->count(), 178);
    // "한 수 삭제" at the last move deletes it; the jump list follows.
    Click("BtnDel");
    QCOMPARE(Table().OrderNum(), 177);
    QCOMPARE(Jump()->count(), 177);
    QCOMPARE(Text("EditTNum"), QString("177"));
  }

  void jumpListShowsTheModelsItemsAfterEveryChange() {
    // The model control behind the jump box. Its item list is compared with what the widget shows.
    TComboBox& model = window_->Editor().Part<TComboBox>("ComboOrderNo");
    // Compares both lists in order, so any missing, extra or reordered entry fails.
    auto same = [&] {
      QStringList shown, held;
      for (int i = 0; i < Jump()->count(); ++i) shown << Jump()->itemText(i);
      for (const std::string& item : model.Items()) held << QString::fromStdString(item);
      return shown == held;
    };
    window_->OpenFile(test::Example("hanbit.bdl"));
    QCOMPARE(Jump()->count(), 178);
    QVERIFY(same());
    // Cut in the middle and grown again, as a move played at move 100 does.
    model.TruncateItems(99);
    model.AddItem("100");
    QVERIFY(same());
    // Replacing the whole list must also replace what is shown.
    model.SetItems({"1", "2"});
    QVERIFY(same());
    // Opening another record rebuilds the list with that record's 160 entries.
    window_->OpenFile(test::Example("chungram.bdx"));
    QCOMPARE(Jump()->count(), 160);
    QVERIFY(same());
  }

  void typingAJumpNumber() {
    window_->OpenFile(test::Example("hanbit.bdl"));
    QComboBox* jump = Jump();
    jump->setFocus();
    QTRY_VERIFY(jump->hasFocus());
    jump->lineEdit()->selectAll();
    // Typing replaces the selected text, and the number moves the board without Enter.
    QTest::keyClicks(jump, "57");
    QCOMPARE(Table().OrderNo(), 57);
    QCOMPARE(Text("EditOrderNo"), QString("57"));
    // Past the last move the board stays where the shorter text took it.
    QTest::keyClick(jump, Qt::Key_0);
    // 570 is past the 178th move, so the text is kept but the position stays at 57.
    QCOMPARE(jump->currentText(), QString("570"));
    QCOMPARE(Table().OrderNo(), 57);
    jump->lineEdit()->selectAll();
    // Text that is not a number leaves the position unchanged.
    QTest::keyClicks(jump, "abc");
    QCOMPARE(Table().OrderNo(), 57);
  }

  void choosingAnAutoPlayInterval() {
    window_->OpenFile(test::Example("hanbit.bdl"));
    Table().SetOrderNo(10);
    auto* interval = test::Part<QComboBox>(window_->EditorView(), "ComboAutoPlay");
    // Eleven intervals are offered, and none is selected at the start.
    QCOMPARE(interval->count(), 11);
    QCOMPARE(interval->currentIndex(), -1);
    interval->setFocus();
    // "0": one step and no ticking.
    QTest::keyClick(interval, Qt::Key_Down);
    QCOMPARE(interval->currentText(), QString("0"));
    // Choosing the entry steps once at once, from 10 to 11. After the 50 ms wait the position is
    // still 11, so nothing keeps stepping.
    QCOMPARE(Table().OrderNo(), 11);
    QTest::qWait(50);
    QCOMPARE(Table().OrderNo(), 11);
    // "0.5" near the end: steps on its own and clears itself at the last move.
    Table().SetOrderNo(175);
    QTest::keyClick(interval, Qt::Key_Down);
    QCOMPARE(interval->currentText(), QString("0.5"));
    // The choice steps once at once, from 175 to 176. The remaining two moves come from the timer,
    // well within 3 seconds at half a second each.
    QCOMPARE(Table().OrderNo(), 176);
    QTRY_COMPARE_WITH_TIMEOUT(Table().OrderNo(), 178, 3000);
    // The box clears its own selection once the last move is reached.
    QTRY_COMPARE(interval->currentIndex(), -1);
    QCOMPARE(interval->currentText(), QString());
  }

  void shortcutsWorkWhicheverControlHasTheFocus() {
    window_->OpenFile(test::Example("hanbit.bdl"));
    auto* memo = test::Part<QPlainTextEdit>(window_->EditorView(), "MemoText");
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    // Ctrl with an arrow key moves through the game even from inside the memo: Up goes to the
    // first move and Right to the next.
    QTest::keyClick(memo, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(Table().OrderNo(), 1);
    QTest::keyClick(memo, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(Table().OrderNo(), 2);
    // The shortcuts moved the game and typed nothing into the memo.
    QVERIFY(memo->toPlainText().isEmpty());
    Jump()->setFocus();
    QTRY_VERIFY(Jump()->hasFocus());
    // The key goes to the actual focus widget, which may be the combo's line edit rather than the
    // combo itself. Ctrl+Down goes to the last move and Ctrl+Left to the one before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(Table().OrderNo(), 178);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(Table().OrderNo(), 177);
  }

  void tabSkipsReadOnlyFields() {
    // Full game information: reading mode with the information page shown.
    window_->OpenFile(test::Example("hanbit.sgf"));
    ShowInformationPage();
    auto* first = test::Part<QLineEdit>(window_->EditorView(), "EditNum");
    QVERIFY(first->isVisible());
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QStringList visited;
    // Seven Tab presses from the number field visit the editable information fields in order.
    // Read-only fields such as the total are skipped.
    for (int i = 0; i < 7; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"EditName", "EditStep", "EditBlack", "EditWhite", "EditDate", "EditPlace",
                                   "EditResult"}));
    // A read-only field still takes a click, and knows it.
    auto* total = test::Part<QLineEdit>(window_->EditorView(), "EditTNum");
    QVERIFY(total->isReadOnly());
    QTest::mouseClick(total, Qt::LeftButton);
    // Even a read-only field becomes the editor's active control when clicked.
    QCOMPARE(window_->Editor().ActiveControl(), &window_->Editor().Part<TControl>("EditTNum"));
  }

  void pagesFollowInformationAndCommentary() {
    // The tab bar has no name of its own, so it is found by type inside the page control.
    auto* tabs = window_->EditorView().WidgetNamed("PageInfo")->findChild<QTabBar*>();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QString("내용"));
    QCOMPARE(tabs->tabText(1), QString("대국 정보"));
    QVERIFY(window_->EditorView().WidgetNamed("MemoText")->isVisible());
    // A click on a tab shows its page.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QVERIFY(window_->EditorView().WidgetNamed("EditName")->isVisible());
    QVERIFY(!window_->EditorView().WidgetNamed("MemoText")->isVisible());
    // Information without players: the control would hide its page, the
    // desktop editor keeps offering it; a commentary shows its own page.
    window_->Control().SetInfo(u"1;name;");
    // The <CR><LF> markers become a real line break in the memo.
    window_->Control().SetText(u"가<CR><LF>나");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QString("내용"));
    auto* memo = test::Part<QPlainTextEdit>(window_->EditorView(), "MemoText");
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->toPlainText(), QString("가\n나"));
    // Typing in the memo is the commentary.
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    // Hangul arrives from the input method.
    QInputMethodEvent typed;
    typed.setCommitString("다");
    QApplication::sendEvent(memo, &typed);
    QCOMPARE(QString::fromStdU16String(window_->Control().GetText()), QString("가<CR><LF>나다"));
  }

  void informationPageScrollsAtTheStartSize() {
    window_->OpenFile(test::Example("hanbit.sgf"));
    ShowInformationPage();
    QWidget* result = window_->EditorView().WidgetNamed("EditResult");
    auto* area = qobject_cast<QAbstractScrollArea*>(window_->EditorView().WidgetNamed("TabInfo"));
    QVERIFY(area);
    // The page is shorter than its fields at 474 x 350: it scrolls instead of cutting them off.
    QVERIFY(result->geometry().bottom() >= area->viewport()->height());
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    result->setFocus();
    QTRY_VERIFY(result->hasFocus());
    QScrollArea* scroll = qobject_cast<QScrollArea*>(area);
    // Scrolling to the focused field brings its bottom edge inside the viewport.
    scroll->ensureWidgetVisible(result);
    QVERIFY(result->mapTo(area->viewport(), QPoint(0, result->height())).y() <= area->viewport()->height());
    // At a larger size everything fits and no scroll bar is left.
    window_->resize(700, 600);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
  }

  void helpPanelOpensAndCloses() {
    QWidget* panel = window_->EditorView().WidgetNamed("PanelHelp");
    QVERIFY(!panel->isVisible());
    Click("ToolButton1");
    QVERIFY(panel->isVisible());
    // Where the model places it: centred, so wider than the editor at its
    // start size it begins left of the editor's edge.
    QCOMPARE(panel->x(), (474 - 550) / 2);
    QCOMPARE(panel->y(), (350 - 317) / 2);
    QCOMPARE(panel->size(), QSize(550, 317));
    QTest::mouseClick(window_->EditorView().WidgetNamed("BtnCloseHelp"), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
  }

  void optionsMenuTogglesRulerNumbersAndSound() {
    QMenu* menu = window_->EditorView().MenuNamed("MenuOptions");
    // The options button opens exactly the menu named in the model.
    QCOMPARE(test::Part<QToolButton>(window_->EditorView(), "ToolButton2")->menu(), menu);
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->text(), QString("수순 보기"));
    QCOMPARE(items[1]->text(), QString("좌표 보기"));
    QCOMPARE(items[2]->text(), QString("착수 소리"));
    // All three options start checked.
    for (QAction* item : items) QVERIFY(item->isChecked());
    // Triggering an item flips both its check mark and the table's flag. The first item is left
    // untouched.
    items[1]->trigger();
    QVERIFY(!Table().ShowRuller());
    QVERIFY(!items[1]->isChecked());
    items[2]->trigger();
    QVERIFY(!Table().SoundEnabled());
    QVERIFY(!items[2]->isChecked());
    QVERIFY(items[0]->isChecked());
  }

  void editorFollowsTheWindowSize() {
    // The start size is 474 x 350, and the control reports the same width.
    QCOMPARE(window_->Surface()->size(), QSize(474, 350));
    QCOMPARE(window_->Control().Width(), 474);
    window_->resize(window_->width() + 200, window_->height() + 100);
    // The new width reaches the control through resize handling, so it is polled.
    QTRY_COMPARE(window_->Control().Width(), 674);
    QCOMPARE(window_->Editor().Width(), 674);
    QWidget* pages = window_->EditorView().WidgetNamed("PageInfo");
    // The pages keep a width of 201. Their right edge is 673 because QRect::right() is x + width -
    // 1, so they end at the window's edge.
    QCOMPARE(pages->width(), 201);
    QCOMPARE(pages->geometry().right(), 673);
    // The board takes the rest of the width, 674 - 201 = 473, and is 27 pixels shorter than the
    // 450 window height.
    QCOMPARE(window_->Board().width(), 674 - 201);
    QCOMPARE(window_->Board().height(), 450 - 27);
  }

  void droppedRecordFileOpensAndNamesTheWindow() {
    QCOMPARE(window_->windowTitle(), QString("Tavolin"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(test::Example("chungram.mgt"))});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window_, &enter);
    // The enter event must be accepted, or no drop would follow.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window_, &drop);
    QCOMPARE(Table().OrderNum(), 160);
    QCOMPARE(window_->windowTitle(), QString("chungram.mgt - Tavolin"));
    // Two files at once are not a record.
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(test::Example("hanbit.bdl")), QUrl::fromLocalFile(test::Example("hanbit.sgf"))});
    QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &two, Qt::LeftButton, {});
    // A new event starts out accepted, so the flag is cleared first. Otherwise the check could not
    // show that the window refused two files.
    refused.setAccepted(false);
    QApplication::sendEvent(window_, &refused);
    QVERIFY(!refused.isAccepted());
  }

  void copySnippetPutsTheHtmlObjectOnTheClipboard() {
    window_->OpenFile(test::Example("hanbit.sgf"));
    window_->CopySnippet();
    const QString copied = QGuiApplication::clipboard()->text();
    // The clipboard holds exactly the HTML object the control builds, sized at the 474 x 350 start
    // size.
    QVERIFY(copied.startsWith("<OBJECT classid=\"clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60\""));
    QVERIFY(copied.contains("width=474 height=350"));
    QCOMPARE(copied, QString::fromStdU16String(window_->Control().GetHtmlObject()));
  }

  void keysStepTheGameWhereverTheFocusIsNoField_data() {
    QTest::addColumn<QString>("focus");
    // Each row names the widget given the focus before the reading keys are pressed. An empty name
    // means no widget holds the focus.
    QTest::newRow("the board, clicked") << "Table";
    QTest::newRow("a tool button") << "BtnGoNext";
    QTest::newRow("nothing") << QString();
  }

  void keysStepTheGameWhereverTheFocusIsNoField() {
    QFETCH(QString, focus);
    LoadLineMoves();
    if (focus == "Table") {
      // A click on the ruler's corner is no move, and gives the board the focus.
      BoardWidget& board = window_->Board();
      // The corner point lies on the ruler, so the move count stays 25.
      QTest::mouseClick(&board, Qt::LeftButton, {}, test::PointCenter(board, Table(), 20, 20));
      QTRY_VERIFY(board.hasFocus());
      QCOMPARE(Table().OrderNum(), 25);
    } else if (!focus.isEmpty()) {
      QWidget* w = window_->EditorView().WidgetNamed(focus.toUtf8().constData());
      QVERIFY(w);
      w->setFocus();
      QTRY_VERIFY(w->hasFocus());
    } else if (QWidget* now = QApplication::focusWidget()) {
      // With the focus cleared, KeyTarget sends the keys to the window itself.
      now->clearFocus();
    }
    // A click on an editing board goes to the last move first.
    Table().SetOrderNo(12);
    // Trace from 12: Right 13, Left 12, Page Down 22 and then capped at 25, Page Up 15, Home 1,
    // Left 0, End 25.
    const struct {
      Qt::Key key;
      int orderNo;
    } steps[] = {
        {Qt::Key_Right, 13}, {Qt::Key_Left, 12},  {Qt::Key_PageDown, 22}, {Qt::Key_PageDown, 25},
        {Qt::Key_PageUp, 15}, {Qt::Key_Home, 1}, {Qt::Key_Left, 0},      {Qt::Key_End, 25},
    };
    for (const auto& s : steps) {
      QTest::keyClick(KeyTarget(), s.key);
      QCOMPARE(Table().OrderNo(), s.orderNo);
    }
    // With a modifier they are no reading keys.
    QTest::keyClick(KeyTarget(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(Table().OrderNo(), 25);
    QCOMPARE(Table().OrderNum(), 25);
  }

  void keysTypedIntoFieldsStayThere() {
    LoadLineMoves();
    auto* memo = test::Part<QPlainTextEdit>(window_->EditorView(), "MemoText");
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    QTest::keyClicks(memo, "abc");
    // Inside the memo these keys move the text cursor only, and the position stays at 12.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Right}) {
      QTest::keyClick(memo, key);
      QCOMPARE(Table().OrderNo(), 12);
    }
    // Home moves the cursor to the start of the line, so "P" goes before "abc".
    QTest::keyClick(memo, Qt::Key_Home);
    QTest::keyClicks(memo, "P");
    QCOMPARE(memo->toPlainText(), QString("Pabc"));

    auto* jump = test::Part<QComboBox>(window_->EditorView(), "ComboOrderNo");
    QVERIFY(jump && jump->lineEdit());
    jump->lineEdit()->setFocus();
    QTRY_VERIFY(jump->lineEdit()->hasFocus());
    // The jump box's line edit also keeps these keys for itself.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Right})
      QTest::keyClick(jump->lineEdit(), key);
    QCOMPARE(Table().OrderNo(), 12);
  }

  void undoAndRedoKeysStillWorkBesideThem() {
    LoadLineMoves();
    BoardWidget& board = window_->Board();
    Table().SetOrderNo(25);
    // A click at move 25 plays a new move, making 26.
    QTest::mouseClick(&board, Qt::LeftButton, {}, test::PointCenter(board, Table(), 10, 10));
    QCOMPARE(Table().OrderNum(), 26);
    // Left steps back to 25 without deleting the new move.
    QTest::keyClick(KeyTarget(), Qt::Key_Left);
    QCOMPARE(Table().OrderNo(), 25);
    // Alt+Backspace takes the new move back, leaving 25. Ctrl+Y restores it to 26, and Home still
    // reaches move 1 afterwards.
    QTest::keyClick(KeyTarget(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(Table().OrderNum(), 25);
    QTest::keyClick(KeyTarget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Table().OrderNum(), 26);
    QTest::keyClick(KeyTarget(), Qt::Key_Home);
    QCOMPARE(Table().OrderNo(), 1);
  }

  void theWheelOverTheBoardStepsOneMoveANotch() {
    LoadLineMoves();
    BoardWidget& board = window_->Board();
    const QPoint at = test::PointCenter(board, Table(), 10, 10);
    const struct {
      int delta;
      int orderNo;
    } turns[] = {{120, 11}, {-120, 12}, {-360, 15}, {60, 15}, {60, 14}};
    for (const auto& t : turns) {
      QWheelEvent wheel(at, board.mapToGlobal(at), QPoint(), QPoint(0, t.delta), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(&board, &wheel);
      // The board accepts every wheel event, including the half notch that does not move.
      QVERIFY(wheel.isAccepted());
      QCOMPARE(Table().OrderNo(), t.orderNo);
    }
  }

 private:
  ZBadukTable& Table() const { return window_->Editor().Table(); }
  // 25 moves in a row, shown at move 12.
  void LoadLineMoves() {
    // Replaces the record with 25 moves in a row and shows move 12, the starting point the key and
    // wheel traces count from.
    Table().SetDataString(fixtures::LineMoves(25));
    Table().SetOrderNo(12);
  }
  // Keys go where a user's would: to the focused widget, else the window.
  QWidget* KeyTarget() {
    QWidget* focus = QApplication::focusWidget();
    // With no widget focused, keys go to the window, as they would for a user.
    return focus ? focus : window_.data();
  }
  // The combo is looked up again on every call rather than cached.
  QComboBox* Jump() const { return test::Part<QComboBox>(window_->EditorView(), "ComboOrderNo"); }
  QString Text(const char* name) const { return window_->EditorView().WidgetNamed(name)->property("text").toString(); }
  // Clicks the centre of the named widget with the left button.
  void Click(const char* name) { QTest::mouseClick(window_->EditorView().WidgetNamed(name), Qt::LeftButton); }

  // The file's commentary is shown first; the reader turns to the information.
  void ShowInformationPage() {
    // The page control must show the commentary page first, and the information tab is then
    // clicked.
    auto* tabs = window_->EditorView().WidgetNamed("PageInfo")->findChild<QTabBar*>();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("내용"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("대국 정보"));
  }

  std::unique_ptr<DesktopServices> services_;
  QPointer<EditorWindow> window_;
};

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
