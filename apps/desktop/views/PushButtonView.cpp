// Push buttons, with a picture beside the caption when described. Enter and
// Escape reach the default and cancel buttons through the form's keys.
#include <QPushButton>

#include "../FormView.h"
#include "../Pictures.h"
#include "../Text.h"
#include "../Views.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

class PushButtonView final : public ControlView {
 public:
  PushButtonView(FormView& form, TButtonControl& model, QWidget* parent)
      : ControlView(form, model), button_(new QPushButton(parent)) {
    const TCtlDesc& d = *model.Desc();
    if (const TShownPicture shown = PictureOf(model); shown.Picture != 0) {
      const QPixmap picture = PicturePixmap(static_cast<TPictureId>(shown.Picture));
      if (!picture.isNull()) {
        button_->setIcon(QIcon(picture));
        button_->setIconSize(picture.size());
      }
    }
    // The form's key handling presses default buttons, not Qt's.
    button_->setAutoDefault(false);
    button_->setDefault((d.Flags & cfDefault) != 0);
    button_->setFocusPolicy(d.TabOrder >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    QObject::connect(button_, &QPushButton::clicked, &guard_, [this] {
      Button().Click();
      Sync();
    });
  }
  QWidget* Widget() const override { return button_; }
  void Sync() override {
    button_->setText(FromCp949(Button().Caption()));
    button_->setCheckable(Button().Checkable());
    if (button_->isCheckable()) button_->setChecked(Button().Checked());
  }

 private:
  TButtonControl& Button() const { return static_cast<TButtonControl&>(model_); }
  QPushButton* button_;
};

}  // namespace

std::unique_ptr<ControlView> MakePushButtonView(FormView& form, TComponent& model, QWidget* parent) {
  auto* button = dynamic_cast<TButtonControl*>(&model);
  return button ? std::make_unique<PushButtonView>(form, *button, parent) : nullptr;
}

}  // namespace pel::desktop
