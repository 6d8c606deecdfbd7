// The board widget: the core's pixels shown 1:1 (also at a device pixel ratio
// of 2, when run with QT_SCALE_FACTOR=2), pointer input with the key state,
// pointer shapes and the zoom rubber band.

#include <QtTest>

#include "DesktopTest.h"
#include "board/BadukTable.h"
#include "forms/BoardControl.h"
#include "forms/TavolinMain.h"
#include "render/HeadlessWindow.h"

using namespace pel;
using namespace pel::desktop;

class TestBoardWidget : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { services_ = std::make_unique<DesktopServices>(); }
  void cleanupTestCase() { services_.reset(); }

  void init() {
    window_ = new EditorWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
  }
  void cleanup() { delete window_.data(); }

  void shownPixelsAreTheCorePaint_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("move");
    QTest::addColumn<QSize>("surface");
    QTest::newRow("empty board, start size") << QString() << -1 << QSize(474, 350);
    QTest::newRow("BDL at move 120") << "hanbit.bdl" << 120 << QSize(474, 350);
    QTest::newRow("reader mode, large") << "hanbit.sgf" << -1 << QSize(820, 640);
    QTest::newRow("diagram, narrow") << "hanbit.bdt" << -1 << QSize(380, 520);
  }

  void shownPixelsAreTheCorePaint() {
    QFETCH(QString, file);
    QFETCH(int, move);
    QFETCH(QSize, surface);
    window_->resize(window_->width() - window_->Surface()->width() + surface.width(),
                    window_->height() - window_->Surface()->height() + surface.height());
    if (!file.isEmpty()) window_->OpenFile(test::Example(file.toUtf8().constData()));
    if (move >= 0) window_->Editor().Table().SetOrderNo(move);
    QTRY_COMPARE(window_->Surface()->size(), surface);

    BoardWidget& board = window_->Board();
    const qreal ratio = board.devicePixelRatioF();
    QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    // The core lays out and paints at the device pixels, not at the widget's size.
    QCOMPARE(window_->Editor().Table().Width(), qRound(board.width() * ratio));
    QCOMPARE(window_->Editor().Table().Height(), qRound(board.height() * ratio));

    // The same game on a board of the core's own, painted without any window system.
    TFrmTavolinMain reference;
    if (!file.isEmpty()) reference.OpenRecordFile(test::Example(file.toUtf8().constData()).toStdString());
    if (move >= 0) reference.Table().SetOrderNo(move);
    HeadlessBoard painted(reference.Table(), qRound(board.width() * ratio), qRound(board.height() * ratio), nullptr,
                          PixelFormat::pf32bit);
    painted.Update();

    const QImage shown = board.grab().toImage();
    QCOMPARE(test::FirstDifference(shown, painted.Pixels()), QString());
  }

  void clicksPlayMovesAndCtrlShiftPlacesSetupStones() {
    BoardWidget& board = window_->Board();
    ZBadukTable& table = window_->Editor().Table();
    QTest::mouseClick(&board, Qt::LeftButton, {}, test::PointCenter(board, table, 4, 4));
    QTest::mouseClick(&board, Qt::LeftButton, {}, test::PointCenter(board, table, 16, 16));
    QCOMPARE(table.OrderNum(), 2);
    QCOMPARE(table.Stone(4, 4)->StoneType(), stBlack);
    QCOMPARE(table.Stone(16, 16)->StoneType(), stWhite);

    // Ctrl+Shift: a stone of the button's colour without a number.
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::mouseClick(&board, Qt::LeftButton, ctrlShift, test::PointCenter(board, table, 10, 3));
    QTest::mouseClick(&board, Qt::RightButton, ctrlShift, test::PointCenter(board, table, 3, 10));
    QCOMPARE(table.Stone(10, 3)->StoneType(), stBlack);
    QCOMPARE(table.Stone(3, 10)->StoneType(), stWhite);
    QVERIFY(table.Stone(3, 10)->Preset());
    QCOMPARE(table.OrderNum(), 2);

    // Shift and the left button take a setup stone away again.
    QTest::mouseClick(&board, Qt::LeftButton, Qt::ShiftModifier, test::PointCenter(board, table, 3, 10));
    QCOMPARE(table.Stone(3, 10)->StoneType(), stNone);
    QCOMPARE(window_->EditorView().WidgetNamed("EditTNum")->property("text").toString(), QString("2"));
  }

  void pointerShapesFollowTheBoard() {
    BoardWidget& board = window_->Board();
    QCOMPARE(board.cursor().shape(), Qt::PointingHandCursor);  // edit mode
    QTest::mouseClick(test::Part<QWidget>(window_->EditorView(), "BtnZoomIn"), Qt::LeftButton);
    QCOMPARE(board.cursor().shape(), Qt::CrossCursor);
    // A record with full game information opens for reading.
    window_->OpenFile(test::Example("hanbit.sgf"));
    QCOMPARE(window_->Editor().Table().InputMode(), modeView);
    QCOMPARE(board.cursor().shape(), Qt::ArrowCursor);
  }

  void rubberBandIsDrawnAndZooms() {
    window_->OpenFile(test::Example("hanbit.bdl"));
    BoardWidget& board = window_->Board();
    ZBadukTable& table = window_->Editor().Table();
    const QImage before = board.grab().toImage();
    QTest::mouseClick(test::Part<QWidget>(window_->EditorView(), "BtnZoomIn"), Qt::LeftButton);

    const QPoint from = test::PointCenter(board, table, 3, 4);
    const QPoint to = test::PointCenter(board, table, 9, 12);
    QTest::mousePress(&board, Qt::LeftButton, {}, from);
    QTest::mouseMove(&board, to);
    // The outline is drawn into the shown pixels while the button is down.
    const QImage during = board.grab().toImage();
    // Its left edge runs down the press point's column, dotted.
    const qreal ratio = board.devicePixelRatioF();
    const int column = qFloor(from.x() * ratio);
    int changed = 0;
    for (int y = qFloor(from.y() * ratio); y < qFloor(to.y() * ratio); ++y)
      changed += during.pixel(column, y) != before.pixel(column, y);
    QVERIFY2(changed >= (to.y() - from.y()) * ratio / 3, qPrintable(QString("%1 pixels of the outline").arg(changed)));
    QCOMPARE(table.ViewRect().Left, 1);

    QTest::mouseRelease(&board, Qt::LeftButton, {}, to);
    QCOMPARE(table.ViewRect().Left, 3);
    QCOMPARE(table.ViewRect().Top, 4);
    QCOMPARE(table.ViewRect().Right, 9);
    QCOMPARE(table.ViewRect().Bottom, 12);
    QCOMPARE(board.cursor().shape(), Qt::ArrowCursor);
    // The whole board again.
    QTest::mouseClick(test::Part<QWidget>(window_->EditorView(), "BtnZoomOut"), Qt::LeftButton);
    QCOMPARE(table.ViewRect().Right, 20);
  }

 private:
  std::unique_ptr<DesktopServices> services_;
  QPointer<EditorWindow> window_;
};

QTEST_MAIN(TestBoardWidget)
#include "tst_board_widget.moc"
