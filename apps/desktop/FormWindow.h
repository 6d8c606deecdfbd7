#pragma once
// A form shown as a top-level window of its own beside the editor (the
// replay window). The window owns the form and frees both when closed.

#include <QWidget>
#include <memory>

namespace pel {
class TDescribedForm;
}

namespace pel::desktop {

class FormView;

class FormWindow final : public QWidget {
 public:
  explicit FormWindow(std::unique_ptr<TDescribedForm> form);
  ~FormWindow() override;
  TDescribedForm& Form() const { return *form_; }
  FormView& View() const { return *view_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<TDescribedForm> form_;
  std::unique_ptr<FormView> view_;
};

}  // namespace pel::desktop
