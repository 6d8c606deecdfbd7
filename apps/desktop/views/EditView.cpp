// Single-line edits. The user's typing goes to the model, which may cut it
// to its length in bytes; read-only edits are skipped by Tab.
#include <QLineEdit>

#include "../Text.h"
#include "../Views.h"

namespace pel::desktop {

namespace {

class EditView final : public ControlView {
 public:
  EditView(FormView& form, TEdit& model, QWidget* parent) : ControlView(form, model), edit_(new QLineEdit(parent)) {
    const TCtlDesc& d = *model.Desc();
    // Characters, not bytes: the model holds the byte limit itself.
    if (d.MaxLength > 0) edit_->setMaxLength(d.MaxLength);
    if (d.Flags & cfReadOnly) edit_->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(edit_, &QLineEdit::textEdited, &guard_, [this](const QString& text) {
      Edit().UserText(ToCp949(text));
      Sync();
    });
  }
  QWidget* Widget() const override { return edit_; }
  void Sync() override {
    edit_->setReadOnly(Edit().ReadOnly());
    const QString text = FromCp949(Edit().Text());
    if (edit_->text() != text) edit_->setText(text);
  }

 private:
  TEdit& Edit() const { return static_cast<TEdit&>(model_); }
  QLineEdit* edit_;
};

}  // namespace

std::unique_ptr<ControlView> MakeEditView(FormView& form, TComponent& model, QWidget* parent) {
  auto* edit = dynamic_cast<TEdit*>(&model);
  return edit ? std::make_unique<EditView>(form, *edit, parent) : nullptr;
}

}  // namespace pel::desktop
