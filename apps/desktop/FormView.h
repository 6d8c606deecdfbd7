#pragma once
// The widgets of one form, built from its control models: every control
// becomes a widget at the model's place inside its parent's widget, follows
// the model's changes, and hands the user's input back to it. The form's
// shortcuts work form-wide; focus and tab order follow the description.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ControlView.h"
#include "forms/DescribedForm.h"

class QMenu;

namespace pel::desktop {

class FormView : public QObject {
 public:
  // root shows the form's client area. Embedded: the form's model places
  // root inside its parent widget; otherwise root's size drives the model.
  FormView(TDescribedForm& form, QWidget* root, bool embedded);
  ~FormView() override;

  TDescribedForm& Form() const { return form_; }
  QWidget* Root() const { return root_; }

  ControlView* ViewOf(const TComponent& model) const;
  // The widget showing the part of that name (null when it has none).
  QWidget* WidgetNamed(std::string_view name) const;
  QMenu* MenuNamed(std::string_view name) const;

  // Re-reads placement, visibility and state of a control's widget.
  void Refresh(const TComponent& model);

  // The form's caption or other own state changed.
  std::function<void()> OnFormChanged;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Changed(TComponent& model);
  void Place(ControlView& view);
  void SyncForm();
  void SetTabOrder();
  void FocusChanged(QWidget* now);
  void ActiveControlChanged();

  TDescribedForm& form_;
  QPointer<QWidget> root_;
  bool embedded_;
  bool building_ = true;
  std::vector<std::unique_ptr<ControlView>> views_;
  std::unordered_map<const TComponent*, ControlView*> byModel_;
};

// A key press inside a form's widgets goes to that form first: its action
// shortcuts, its focused control, then its default and cancel buttons.
void RouteKeysTo(FormView& view);
void StopRoutingKeysTo(FormView& view);

}  // namespace pel::desktop
