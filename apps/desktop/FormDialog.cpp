#include "FormDialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include "FormView.h"
#include "Text.h"

namespace pel::desktop {

namespace {

class FormDialog final : public QDialog {
 public:
  FormDialog(TDescribedForm& form, QWidget* owner) : QDialog(owner), form_(form) {
    setWindowTitle(FromCp949(form.Caption()));
    setFixedSize(form.Width(), form.Height());
    if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
      // Described forms appear in the middle of the screen.
      QRect frame(QPoint(), size());
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
    view_ = std::make_unique<FormView>(form, this, false);
    form.OnClosed = [this](TComponent*) { done(form_.ModalResult()); };
  }
  ~FormDialog() override {
    form_.OnClosed = nullptr;
    view_.reset();
  }
  void reject() override {
    // Escape without a cancel button, or the close button of the window.
    form_.Close();
  }

 private:
  TDescribedForm& form_;
  std::unique_ptr<FormView> view_;
};

}  // namespace

int32_t RunModal(TDescribedForm& form, QWidget* owner) {
  if (form.Closed()) return form.ModalResult();
  FormDialog dialog(form, owner);
  dialog.exec();
  // The event loop may also end for other reasons (the program quits).
  if (!form.Closed()) form.Close();
  return form.ModalResult();
}

}  // namespace pel::desktop
