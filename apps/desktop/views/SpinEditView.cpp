// The spin edit: arrows step within the limits; a typed text goes to the
// model when the edit loses the focus, which brings it into range.
#include <QLineEdit>
#include <QSpinBox>
#include <climits>

#include "../Text.h"
#include "../Views.h"

namespace pel::desktop {

namespace {

class SpinEditView final : public ControlView {
 public:
  SpinEditView(FormView& form, TSpinEdit& model, QWidget* parent)
      : ControlView(form, model), spin_(new QSpinBox(parent)) {
    spin_->setKeyboardTracking(false);
    spin_->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    QObject::connect(spin_, &QSpinBox::valueChanged, &guard_, [this](int value) {
      Spin().SetValue(value);
      Sync();
    });
    QObject::connect(spin_, &QSpinBox::editingFinished, &guard_, [this] {
      Spin().UserText(ToCp949(spin_->text()));
      Sync();
    });
  }
  QWidget* Widget() const override { return spin_; }
  void Sync() override {
    const QSignalBlocker block(spin_);
    const TSpinEdit& s = Spin();
    if (s.MinValue() == s.MaxValue()) spin_->setRange(INT32_MIN, INT32_MAX);
    else spin_->setRange(std::min(s.MinValue(), s.MaxValue()), std::max(s.MinValue(), s.MaxValue()));
    spin_->setValue(s.Value());
  }

 private:
  TSpinEdit& Spin() const { return static_cast<TSpinEdit&>(model_); }
  QSpinBox* spin_;
};

}  // namespace

std::unique_ptr<ControlView> MakeSpinEditView(FormView& form, TComponent& model, QWidget* parent) {
  auto* spin = dynamic_cast<TSpinEdit*>(&model);
  return spin ? std::make_unique<SpinEditView>(form, *spin, parent) : nullptr;
}

}  // namespace pel::desktop
