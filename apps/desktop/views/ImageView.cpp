// Images: the described picture at the top left, as it is.
#include <QLabel>

#include "../Pictures.h"
#include "../Views.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

class ImageView final : public ControlView {
 public:
  ImageView(FormView& form, TImage& model, QWidget* parent) : ControlView(form, model), label_(new QLabel(parent)) {
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The pixmap is chosen once, here, from the description's Picture number. No scaling is set,
    // so a label larger than the picture leaves the rest empty below and to the right.
    label_->setPixmap(PicturePixmap(static_cast<TPictureId>(model.Desc()->Picture)));
  }
  QWidget* Widget() const override { return label_; }

 private:
  QLabel* label_;
};

}  // namespace

std::unique_ptr<ControlView> MakeImageView(FormView& form, TComponent& model, QWidget* parent) {
  auto* image = dynamic_cast<TImage*>(&model);
  // A model that is not a TImage gets a null view.
  return image ? std::make_unique<ImageView>(form, *image, parent) : nullptr;
}

}  // namespace pel::desktop
