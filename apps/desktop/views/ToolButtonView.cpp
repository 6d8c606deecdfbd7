// Tool and speed buttons: a picture (its own or from the form's image list),
// a caption when there is one, a pressed state where the model shows one, and
// the drop-down arrow that opens the button's pop-up menu.
#include <QToolButton>

#include "../FormView.h"
#include "../Pictures.h"
#include "../Text.h"
#include "../Views.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

QPixmap PixmapOf(const TButtonControl& button) {
  const TShownPicture shown = PictureOf(button);
  if (shown.Picture != 0) return PicturePixmap(static_cast<TPictureId>(shown.Picture));
  return shown.ImageIndex >= 0 ? ToolImagePixmap(shown.ImageIndex) : QPixmap();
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
    const QPixmap picture = PixmapOf(model);
    if (!picture.isNull()) {
      button_->setIcon(QIcon(picture));
      button_->setIconSize(picture.size());
    }
    button_->setFocusPolicy(d.TabOrder >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    if (!d.Menu.empty()) {
      // The arrow opens the menu; the button part runs what the model says (nothing here).
      button_->setMenu(form.MenuNamed(d.Menu));
      button_->setPopupMode(QToolButton::MenuButtonPopup);
    }
    QObject::connect(button_, &QToolButton::clicked, &guard_, [this] {
      Button().Click();
      Sync();
    });
  }
  QWidget* Widget() const override { return button_; }
  void Sync() override {
    const QString caption = FromCp949(Button().Caption());
    button_->setText(caption);
    button_->setToolButtonStyle(caption.isEmpty()        ? Qt::ToolButtonIconOnly
                                : button_->icon().isNull() ? Qt::ToolButtonTextOnly
                                                           : Qt::ToolButtonTextBesideIcon);
    button_->setCheckable(Button().Checkable());
    if (button_->isCheckable()) button_->setChecked(Button().Checked());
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
