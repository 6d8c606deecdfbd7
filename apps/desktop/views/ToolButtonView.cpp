// Tool and speed buttons: a picture (from the form's image list or its own),
// a caption when there is one, a state that stays down for toggles, and the
// drop-down arrow that opens the button's pop-up menu.
#include <QToolButton>

#include "../FormView.h"
#include "../Pictures.h"
#include "../Text.h"
#include "../Views.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

QPixmap PictureOf(const TButtonControl& button) {
  const TCtlDesc& d = *button.Desc();
  if (d.Picture != 0) return PicturePixmap(static_cast<TPictureId>(d.Picture));
  int index = d.ImageIndex;
  if (index < 0 && button.Action() && button.Action()->Desc()) index = button.Action()->Desc()->ImageIndex;
  return index >= 0 ? ToolImagePixmap(index) : QPixmap();
}

bool FlatBar(const TButtonControl& button) {
  const TControl* bar = button.Parent();
  return bar && bar->Desc() && bar->Desc()->Kind == TCtlKind::ckToolBar && (bar->Desc()->Flags & cfFlat);
}

class ToolButtonView final : public ControlView {
 public:
  ToolButtonView(FormView& form, TButtonControl& model, QWidget* parent)
      : ControlView(form, model), button_(new QToolButton(parent)) {
    const TCtlDesc& d = *model.Desc();
    button_->setAutoRaise((d.Flags & cfFlat) || FlatBar(model));
    const QPixmap picture = PictureOf(model);
    if (!picture.isNull()) {
      button_->setIcon(QIcon(picture));
      button_->setIconSize(picture.size());
    }
    const TAction* action = model.Action();
    const bool autoCheck = action && action->Desc() && (action->Desc()->Flags & cfAutoCheck);
    button_->setCheckable(model.Toggle() || autoCheck);
    button_->setFocusPolicy(d.TabOrder >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    if (!d.Menu.empty()) {
      // The arrow opens the menu; the button part runs what the model says (nothing here).
      button_->setMenu(form.MenuNamed(d.Menu));
      button_->setPopupMode(QToolButton::MenuButtonPopup);
    }
    if (action) form.Watch(*action, *this);
    QObject::connect(button_, &QToolButton::clicked, &guard_, [this] {
      Button().Click();
      Sync();
    });
  }
  QWidget* Widget() const override { return button_; }
  bool Enabled() const override {
    return ControlView::Enabled() && (!Button().Action() || Button().Action()->Enabled());
  }
  void Sync() override {
    const QString caption = FromCp949(Button().Caption());
    button_->setText(caption);
    button_->setToolButtonStyle(caption.isEmpty()        ? Qt::ToolButtonIconOnly
                                : button_->icon().isNull() ? Qt::ToolButtonTextOnly
                                                           : Qt::ToolButtonTextBesideIcon);
    if (!button_->isCheckable()) return;
    const TAction* action = Button().Action();
    button_->setChecked(Button().Toggle() ? Button().Down() : action && action->Checked());
  }

 private:
  TButtonControl& Button() const { return static_cast<TButtonControl&>(model_); }
  QToolButton* button_;
};

}  // namespace

std::unique_ptr<ControlView> MakeToolButtonView(FormView& form, TComponent& model, QWidget* parent) {
  auto* button = dynamic_cast<TButtonControl*>(&model);
  return button ? std::make_unique<ToolButtonView>(form, *button, parent) : nullptr;
}

}  // namespace pel::desktop
