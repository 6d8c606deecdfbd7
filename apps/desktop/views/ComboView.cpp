// Combo boxes: editable ones send every edit, both kinds send every choice
// from the list. The list follows the model by the items' stamps, so a move
// added to a long jump list costs one item, not a look at all of them.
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
      // A narrow box still shows four digits whole (move 3000 is "3000", not
      // ":000"): the edit gives up the margins it keeps inside its frame.
      edit->setTextMargins(-2, 0, -5, 0);
      edit->setContentsMargins(0, 0, 0, 0);
      QObject::connect(edit, &QLineEdit::textEdited, &guard_, [this](const QString& text) {
        Combo().UserText(ToCp949(text));
        Sync();
      });
    }
  }
  QWidget* Widget() const override { return combo_; }

  void Sync() override {
    const QSignalBlocker block(combo_);
    // Only what changed since the last look: the items before the first one
    // put in since then are shown already; the rest is dropped and added.
    const std::vector<std::string>& items = Combo().Items();
    const int count = static_cast<int>(items.size());
    const int from = Combo().FirstItemSince(seen_);
    seen_ = Combo().ItemsStamp();
    if (from == 0) combo_->clear();
    for (int i = combo_->count() - 1; i >= from; --i) combo_->removeItem(i);
    for (int i = from; i < count; ++i) combo_->addItem(FromCp949(items[static_cast<size_t>(i)]));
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
  uint64_t seen_ = 0;  // the items' stamp the list shows
};

}  // namespace

std::unique_ptr<ControlView> MakeComboView(FormView& form, TComponent& model, QWidget* parent) {
  auto* combo = dynamic_cast<TComboBox*>(&model);
  return combo ? std::make_unique<ComboView>(form, *combo, parent) : nullptr;
}

}  // namespace pel::desktop
