#include "FormWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "FormView.h"
#include "Text.h"
#include "forms/DescribedForm.h"

namespace pel::desktop {

FormWindow::FormWindow(std::unique_ptr<TDescribedForm> form) : form_(std::move(form)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QString::fromUtf8(form_->Name().c_str()));
  setWindowTitle(FromCp949(form_->Caption()));
  setMinimumSize(form_->MinWidth(), form_->MinHeight());
  resize(form_->Width(), form_->Height());
  if (form_->Position() == poScreenCenter) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame(QPoint(), size());
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  view_ = std::make_unique<FormView>(*form_, this, false);
  view_->OnFormChanged = [this] { setWindowTitle(FromCp949(form_->Caption())); };
  // Closed by the program: the window goes as if the user had closed it.
  form_->OnClosed = [this](TComponent*) { close(); };
}

FormWindow::~FormWindow() {
  form_->OnClosed = nullptr;
  // The widgets outlive the views by a moment; the models go last of the three.
  view_.reset();
  form_.reset();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (!form_->Closed()) form_->Close();
  event->accept();
}

}  // namespace pel::desktop
