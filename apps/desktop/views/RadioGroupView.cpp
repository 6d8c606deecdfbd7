// The radio group: a framed caption and one radio button per item, in the
// described number of columns filled top to bottom.
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>

#include "../Text.h"
#include "../Views.h"

namespace pel::desktop {

namespace {

class RadioBox final : public QGroupBox {
 public:
  // A column count of zero or less becomes one, so Arrange never divides by zero.
  RadioBox(int columns, QWidget* parent) : QGroupBox(parent), columns_(columns > 0 ? columns : 1) {}
  std::vector<QRadioButton*> buttons;

  void Arrange() {
    const int count = static_cast<int>(buttons.size());
    if (count == 0) return;
    // This is a rounded-up division. For example, 5 items in 2 columns gives 3 per column: items 0
    // to 2 go in column 0 and items 3 and 4 in column 1.
    const int perColumn = (count + columns_ - 1) / columns_;
    const int top = fontMetrics().height() + 1;
    // The width less 10 pixels is split among the columns, and the height under the title less 4
    // pixels among the rows. Both are clamped at zero. For example, width 210 with 2 columns gives
    // cellW 100, so item 3 starts at x = 8 + 100 = 108.
    const int cellW = std::max(0, (width() - 10) / columns_);
    const int cellH = std::max(0, (height() - top - 4) / perColumn);
    for (int i = 0; i < count; ++i)
      buttons[static_cast<size_t>(i)]->setGeometry(8 + (i / perColumn) * cellW, top + (i % perColumn) * cellH,
                                                   cellW, cellH);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QGroupBox::resizeEvent(event);
    // The buttons are laid out again on every resize, after QGroupBox has handled it.
    Arrange();
  }

 private:
  int columns_;
};

class RadioGroupView final : public ControlView {
 public:
  RadioGroupView(FormView& form, TRadioGroup& model, QWidget* parent)
      : ControlView(form, model), box_(new RadioBox(model.Desc()->Columns, parent)), group_(new QButtonGroup(box_)) {
    box_->setFocusPolicy(model.Desc()->TabOrder >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    // A button's id is its index, given when it was added, so the id becomes the model's item
    // index. Sync then shows what the model kept.
    QObject::connect(group_, &QButtonGroup::idClicked, &guard_, [this](int id) {
      Radio().SetItemIndex(id);
      Sync();
    });
  }
  QWidget* Widget() const override { return box_; }

  void Sync() override {
    box_->setTitle(FromCp949(Radio().Caption()));
    const std::vector<std::string>& items = Radio().Items();
    // Buttons are trimmed from the end or added until there is one per item. Each new button's id
    // is its position.
    while (box_->buttons.size() > items.size()) {
      delete box_->buttons.back();
      box_->buttons.pop_back();
    }
    while (box_->buttons.size() < items.size()) {
      auto* button = new QRadioButton(box_);
      button->setFocusPolicy(box_->focusPolicy());
      group_->addButton(button, static_cast<int>(box_->buttons.size()));
      box_->buttons.push_back(button);
      // A child created after its parent is shown stays hidden until it is shown itself.
      button->show();
    }
    for (size_t i = 0; i < items.size(); ++i) {
      QRadioButton* button = box_->buttons[i];
      button->setText(FromCp949(items[i]));
      // Only this button's own signals are blocked while its checked state is set from the model.
      const QSignalBlocker block(button);
      button->setChecked(static_cast<int>(i) == Radio().ItemIndex());
    }
    if (Radio().ItemIndex() < 0) {
      // Exclusive groups keep one checked; none selected shows none.
      group_->setExclusive(false);
      for (QRadioButton* b : box_->buttons) b->setChecked(false);
      group_->setExclusive(true);
    }
    // Focus goes to the checked button, or to the first when none is checked, or nowhere when
    // there are no items.
    QRadioButton* focusTarget = Radio().ItemIndex() >= 0 ? box_->buttons[static_cast<size_t>(Radio().ItemIndex())]
                                : box_->buttons.empty()  ? nullptr
                                                         : box_->buttons.front();
    box_->setFocusProxy(focusTarget);
    // The layout is redone here because changing the button count does not resize the box.
    box_->Arrange();
  }

 private:
  TRadioGroup& Radio() const { return static_cast<TRadioGroup&>(model_); }
  RadioBox* box_;
  QButtonGroup* group_;
};

}  // namespace

std::unique_ptr<ControlView> MakeRadioGroupView(FormView& form, TComponent& model, QWidget* parent) {
  auto* radio = dynamic_cast<TRadioGroup*>(&model);
  return radio ? std::make_unique<RadioGroupView>(form, *radio, parent) : nullptr;
}

}  // namespace pel::desktop
