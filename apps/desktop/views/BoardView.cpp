// The board control's window.
#include <QPointer>

#include "../BoardWidget.h"
#include "../Views.h"
#include "forms/BoardControl.h"

namespace pel::desktop {

namespace {

class BoardView final : public ControlView {
 public:
  BoardView(FormView& form, TBoardControl& model, QWidget* parent)
      : ControlView(form, model), board_(new BoardWidget(model, parent)) {}
  QWidget* Widget() const override { return board_; }
  void Detach() override {
    if (board_) board_->Detach();
  }

 private:
  // A guarded pointer that turns null once its widget is destroyed with its parent, so Detach then
  // does nothing instead of reaching a deleted widget.
  QPointer<BoardWidget> board_;
};

}  // namespace

// Null when the model is not a board control, even though its kind named the board.
std::unique_ptr<ControlView> MakeBoardView(FormView& form, TComponent& model, QWidget* parent) {
  auto* board = dynamic_cast<TBoardControl*>(&model);
  return board ? std::make_unique<BoardView>(form, *board, parent) : nullptr;
}

}  // namespace pel::desktop
