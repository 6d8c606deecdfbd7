// Labels: a caption at the model's place, never cut off.
#include <QLabel>
#include <algorithm>

#include "../Text.h"
#include "../Views.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

class LabelView final : public ControlView {
 public:
  LabelView(FormView& form, TLabel& model, QWidget* parent) : ControlView(form, model), label_(new QLabel(parent)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  QWidget* Widget() const override { return label_; }
  void Sync() override {
    label_->setText(FromCp949(static_cast<TLabel&>(model_).Caption()));
    Placed();
  }
  // A label is as wide as its caption in the face actually used; the model's
  // width is an estimate, and a label never cuts its caption off.
  void Placed() override {
    const QSize text = label_->sizeHint();
    if (text.width() > label_->width() || text.height() > label_->height())
      label_->resize(std::max(text.width(), label_->width()), std::max(text.height(), label_->height()));
  }

 private:
  QLabel* label_;
};

}  // namespace

std::unique_ptr<ControlView> MakeLabelView(FormView& form, TComponent& model, QWidget* parent) {
  auto* label = dynamic_cast<TLabel*>(&model);
  return label ? std::make_unique<LabelView>(form, *label, parent) : nullptr;
}

}  // namespace pel::desktop
