/*
 * Helpers for the desktop Qt tests. AnswerNextModal, ModalAnswered and ForgetPendingAnswers share
 * a count of answers still owed and a list of guarded poll timers. Each request raises the count
 * and starts a 10 ms timer owned by the application, which waits for a visible modal widget,
 * answers it and lowers the count again. PointCenter turns a board cell from device pixels into
 * widget coordinates, and FirstDifference compares a grabbed image with a core bitmap pixel by
 * pixel.
 */
#include "DesktopTest.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "board/BadukTable.h"
#include "platform/Bitmap.h"

namespace pel::desktop::test {

namespace {
// Lowered only by a poll that found its modal window, so a poll that gives up leaves it above zero
// and ModalAnswered false.
int pendingAnswers = 0;
// A QPointer turns null once its timer is deleted, so ForgetPendingAnswers deletes only the timers
// still alive.
std::vector<QPointer<QTimer>> polls;
}

QString Example(const char* name) { return QStringLiteral(PELMORAT_SOURCE_DIR "/examples/") + name; }

void AnswerNextModal(std::function<void(QWidget*)> answer) {
  ++pendingAnswers;
  auto* poll = new QTimer(qApp);
  polls.emplace_back(poll);
  poll->setInterval(10);
  // Shared, so the lambda's copy keeps counting ticks across timeouts.
  auto waited = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, waited] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
      // Give up after five seconds; the test then sees the answer missing.
      if (++*waited > 500) poll->deleteLater(), poll->stop();
      return;
    }
    // Stopped before the answer runs, so that an answer which spins an event loop cannot let this
    // poll fire and answer again.
    poll->stop();
    poll->deleteLater();
    --pendingAnswers;
    // The answer may destroy the modal; the guard then turns null and the check below skips it.
    QPointer<QWidget> guard(modal);
    // Offscreen, the window that opened the dialog may still take the activation back.
    modal->activateWindow();
    if (!QTest::qWaitForWindowActive(modal)) qWarning("the modal window did not become active");
    answer(modal);
    // An answer cut short by a failed check must not leave the test waiting.
    if (guard && guard->isVisible()) {
      if (auto* dialog = qobject_cast<QDialog*>(guard.data())) dialog->reject();
      else guard->close();
    }
  });
  poll->start();
}

bool ModalAnswered() { return pendingAnswers == 0; }

void ForgetPendingAnswers() {
  for (const QPointer<QTimer>& poll : polls) delete poll.data();
  polls.clear();
  pendingAnswers = 0;
}

QPoint PointCenter(const BoardWidget& widget, const ZBadukTable& table, int x, int y) {
  const TRect cell = table.Stone(x, y)->FRect;
  const qreal ratio = widget.devicePixelRatioF();
  // The cell's middle, divided by the ratio: a cell from 40 to 60 at ratio 2 gives 50, which is 25
  // in widget coordinates.
  return {static_cast<int>(((cell.Left + cell.Right) / 2) / ratio), static_cast<int>(((cell.Top + cell.Bottom) / 2) / ratio)};
}

std::vector<FormWindow*> ReplayWindows() {
  std::vector<FormWindow*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<FormWindow*>(w); window && window->isVisible()) windows.push_back(window);
  return windows;
}

QString FirstDifference(const QImage& shown, const Bitmap& painted) {
  if (shown.width() != painted.Width() || shown.height() != painted.Height())
    return QStringLiteral("size %1x%2, painted %3x%4")
        .arg(shown.width())
        .arg(shown.height())
        .arg(painted.Width())
        .arg(painted.Height());
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb s = shown.pixel(x, y);
      const TColor p = painted.Pixel(x, y);
      // Only red, green and blue are compared, so alpha differences never count, and rows are
      // scanned top to bottom.
      if (qRed(s) != GetR(p) || qGreen(s) != GetG(p) || qBlue(s) != GetB(p))
        return QStringLiteral("pixel (%1,%2): shown %3, painted %4")
            .arg(x)
            .arg(y)
            .arg(s & 0xFFFFFF, 6, 16, QChar('0'))
            .arg(RGB(GetB(p), GetG(p), GetR(p)), 6, 16, QChar('0'));
    }
  }
  return {};
}

}  // namespace pel::desktop::test
