#pragma once
// Shared by the desktop's Qt tests: the installed services, finding the
// widgets of a form by their model's name, answering the next modal window,
// and board points in widget coordinates.

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "BoardWidget.h"
#include "DesktopServices.h"
#include "EditorWindow.h"
#include "FormView.h"
#include "FormWindow.h"

namespace pel {
class Bitmap;
class ZBadukTable;
}  // namespace pel

namespace pel::desktop::test {

QString Example(const char* name);

// The widget of the part of that name, as the expected widget class.
template <class W>
W* Part(const FormView& view, const char* name) {
  return qobject_cast<W*>(view.WidgetNamed(name));
}

// Runs `answer` on the next modal window once it is shown (within the
// event loop of whatever opened it). Fails the test if none comes.
void AnswerNextModal(std::function<void(QWidget*)> answer);
// True when every modal answer that was asked for has been given.
bool ModalAnswered();
// Drops the answers still waiting (at the end of a test, whatever happened).
void ForgetPendingAnswers();

// The middle of board point (x, y) in the board widget's coordinates.
QPoint PointCenter(const BoardWidget& widget, const ZBadukTable& table, int x, int y);

// The open replay windows, oldest first.
std::vector<FormWindow*> ReplayWindows();

// Pixels of a grabbed widget against a bitmap of the core: the first
// difference as text, or an empty text when they are equal.
QString FirstDifference(const QImage& shown, const Bitmap& painted);

}  // namespace pel::desktop::test
