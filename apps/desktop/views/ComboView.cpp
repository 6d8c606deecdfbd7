// Combo boxes: editable ones send every edit, both kinds send every choice
// from the list. The list follows the model item by item, so a long jump
// list is not rebuilt on every move.
#include <QComboBox>
#include <QLineEdit>

#include "../Text.h"
#include "../Views.h"

namespace pel::desktop {

namespace {

class ComboView final : public ControlView {
 public:
  ComboView(FormView& form, TComboBox& model, QWidget* parent)
      : ControlView(form, model), combo_(new QComboBox(parent)) {
    const TCtlDesc& d = *model.Desc();
    combo_->setEditable(model.Style() != csDropDownList);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    if (d.DropDownCount > 0) combo_->setMaxVisibleItems(d.DropDownCount);
    QObject::connect(combo_, &QComboBox::activated, &guard_, [this](int index) {
      Combo().UserSelect(index);
      Sync();
    });
    if (QLineEdit* edit = combo_->lineEdit()) {
      QObject::connect(edit, &QLineEdit::textEdited, &guard_, [this](const QString& text) {
        Combo().UserText(ToCp949(text));
        Sync();
      });
    }
  }
  QWidget* Widget() const override { return combo_; }

  void Sync() override {
    const QSignalBlocker block(combo_);
    const std::vector<std::string>& items = Combo().Items();
    const int count = static_cast<int>(items.size());
    // Drop what differs at the end, then append what is missing.
    int same = 0;
    const int shown = combo_->count();
    while (same < shown && same < count && combo_->itemText(same) == FromCp949(items[static_cast<size_t>(same)]))
      ++same;
    for (int i = shown - 1; i >= same; --i) combo_->removeItem(i);
    for (int i = same; i < count; ++i) combo_->addItem(FromCp949(items[static_cast<size_t>(i)]));
    const QString text = FromCp949(Combo().Text());
    if (combo_->isEditable()) {
      if (combo_->currentIndex() != Combo().ItemIndex()) combo_->setCurrentIndex(Combo().ItemIndex());
      if (combo_->currentText() != text) combo_->setEditText(text);
    } else {
      combo_->setCurrentIndex(Combo().ItemIndex());
    }
  }

 private:
  TComboBox& Combo() const { return static_cast<TComboBox&>(model_); }
  QComboBox* combo_;
};

}  // namespace

std::unique_ptr<ControlView> MakeComboView(FormView& form, TComponent& model, QWidget* parent) {
  auto* combo = dynamic_cast<TComboBox*>(&model);
  return combo ? std::make_unique<ComboView>(form, *combo, parent) : nullptr;
}

}  // namespace pel::desktop
