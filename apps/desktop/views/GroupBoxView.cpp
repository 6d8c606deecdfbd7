// Group boxes: a framed caption; the controls inside keep the box's coordinates.
#include <QGroupBox>

#include "../Text.h"
#include "../Views.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

// The view's widget is a QGroupBox created under the given parent. It shows only a title; the box
// itself does not place the controls inside it.
class GroupBoxView final : public ControlView {
 public:
  GroupBoxView(FormView& form, TGroupBox& model, QWidget* parent)
      : ControlView(form, model), box_(new QGroupBox(parent)) {}
  QWidget* Widget() const override { return box_; }
  // Each call reads the model's caption, converts it from CP949 and sets it as the title. Nothing
  // flows back to the model.
  void Sync() override { box_->setTitle(FromCp949(static_cast<TGroupBox&>(model_).Caption())); }

 private:
  QGroupBox* box_;
};

}  // namespace

std::unique_ptr<ControlView> MakeGroupBoxView(FormView& form, TComponent& model, QWidget* parent) {
  auto* box = dynamic_cast<TGroupBox*>(&model);
  // A model that is not a TGroupBox gets a null view, not a box.
  return box ? std::make_unique<GroupBoxView>(form, *box, parent) : nullptr;
}

}  // namespace pel::desktop
