// The memo: lines of text with a vertical scroll bar, wrapped at the edge.
#include <QPlainTextEdit>

#include "../Text.h"
#include "../Views.h"

namespace pel::desktop {

namespace {

class MemoView final : public ControlView {
 public:
  MemoView(FormView& form, TMemo& model, QWidget* parent)
      : ControlView(form, model), memo_(new QPlainTextEdit(parent)) {
    const TCtlDesc& d = *model.Desc();
    // With cfVScroll the vertical bar shows even when the text fits; without it, the bar appears
    // only once lines overflow.
    memo_->setVerticalScrollBarPolicy((d.Flags & cfVScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal bar off and wrapping at the widget's width, long lines wrap instead of
    // scrolling sideways.
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QObject::connect(memo_, &QPlainTextEdit::textChanged, &guard_, [this] {
      // setPlainText in Sync also raises textChanged. The flag stops that echo from being written
      // back into the model.
      if (syncing_) return;
      // The model keeps CR LF between lines.
      static_cast<TMemo&>(model_).SetText(ToCp949(memo_->toPlainText()));
    });
  }
  QWidget* Widget() const override { return memo_; }
  void Sync() override {
    QString text = FromCp949(static_cast<TMemo&>(model_).Text());
    // This turns the model's CR LF into LF so the text can be compared with toPlainText. For
    // example, "a\r\nb" compares as "a\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Equal text is left alone, so the user's own edit coming back from the model does not replace
    // the document under the cursor.
    if (memo_->toPlainText() == text) return;
    syncing_ = true;
    memo_->setPlainText(text);
    syncing_ = false;
  }

 private:
  QPlainTextEdit* memo_;
  bool syncing_ = false;
};

}  // namespace

std::unique_ptr<ControlView> MakeMemoView(FormView& form, TComponent& model, QWidget* parent) {
  auto* memo = dynamic_cast<TMemo*>(&model);
  return memo ? std::make_unique<MemoView>(form, *memo, parent) : nullptr;
}

}  // namespace pel::desktop
