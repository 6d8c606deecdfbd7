// The pop-up menu and its items. An item shows its action's caption and
// checked state and runs it when chosen.
#include <QAction>
#include <QMenu>

#include "../FormView.h"
#include "../Text.h"
#include "../Views.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

// Widget returns null because a pop-up menu takes no place on the form. Other code reaches the
// QMenu through MenuOf.
class PopupMenuView final : public ControlView {
 public:
  PopupMenuView(FormView& form, TPopupMenu& model, QWidget* parent)
      : ControlView(form, model), menu_(new QMenu(parent)) {}
  QWidget* Widget() const override { return nullptr; }
  QMenu* Menu() const { return menu_; }

 private:
  QMenu* menu_;
};

class MenuItemView final : public ControlView {
 public:
  // The action is appended to its menu when the view is built, so items appear in the order their
  // views are made.
  MenuItemView(FormView& form, TMenuItem& model, QMenu* menu) : ControlView(form, model), item_(menu->addAction(QString())) {
    QObject::connect(item_, &QAction::triggered, &guard_, [this] {
      static_cast<TMenuItem&>(model_).Click();
      // The click may change the caption, enabled, visible or checked state, so Sync reads them
      // all again.
      Sync();
    });
  }
  QWidget* Widget() const override { return nullptr; }
  void Sync() override {
    const auto& item = static_cast<TMenuItem&>(model_);
    item_->setText(FromCp949(item.Caption()));
    item_->setEnabled(item.Enabled());
    item_->setVisible(item.Visible());
    item_->setCheckable(item.Checkable());
    // The checked state is copied only while the action is checkable.
    if (item_->isCheckable()) item_->setChecked(item.Checked());
  }

 private:
  QAction* item_;
};

}  // namespace

// A null view, or any view that is not a pop-up menu, gives null.
QMenu* MenuOf(ControlView* view) {
  auto* popup = dynamic_cast<PopupMenuView*>(view);
  return popup ? popup->Menu() : nullptr;
}

std::unique_ptr<ControlView> MakePopupMenuView(FormView& form, TComponent& model, QWidget* parent) {
  auto* popup = dynamic_cast<TPopupMenu*>(&model);
  return popup ? std::make_unique<PopupMenuView>(form, *popup, parent) : nullptr;
}

std::unique_ptr<ControlView> MakeMenuItemView(FormView& form, TComponent& model, QWidget*) {
  auto* item = dynamic_cast<TMenuItem*>(&model);
  // An item's parent in the description is its menu, built before it.
  QMenu* menu = item && item->Desc() ? form.MenuNamed(item->Desc()->Parent) : nullptr;
  // An item without a description, or whose parent names no menu, gets no view.
  return menu ? std::make_unique<MenuItemView>(form, *item, menu) : nullptr;
}

}  // namespace pel::desktop
