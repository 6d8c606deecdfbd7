// Panels: a raised or lowered bevel, their own colour, and the caption in the middle.
#include <QFrame>
#include <QPainter>

#include "../Colors.h"
#include "../Text.h"
#include "../Views.h"

namespace pel::desktop {

namespace {

class PanelWidget final : public QFrame {
 public:
  using QFrame::QFrame;
  void SetCaption(const QString& caption) {
    // An unchanged caption skips the repaint, so repeated Syncs do no work.
    if (caption == caption_) return;
    caption_ = caption;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    // With an empty caption only the bevel is drawn.
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, caption_);
  }

 private:
  QString caption_;
};

class PanelView final : public ControlView {
 public:
  PanelView(FormView& form, TPanel& model, QWidget* parent) : ControlView(form, model), panel_(new PanelWidget(parent)) {
    const TCtlDesc& d = *model.Desc();
    // cfLowered gives a sunken bevel; otherwise it is raised. Both are one pixel wide.
    panel_->setFrameStyle(QFrame::Panel | ((d.Flags & cfLowered) ? QFrame::Sunken : QFrame::Raised));
    panel_->setLineWidth(1);
    // Only a valid colour from ToQColor fills the panel's background. Otherwise the panel keeps
    // its inherited palette and does not fill its background.
    if (const QColor colour = ToQColor(d.Color); colour.isValid()) {
      QPalette palette = panel_->palette();
      palette.setColor(QPalette::Window, colour);
      panel_->setPalette(palette);
      panel_->setAutoFillBackground(true);
    }
  }
  QWidget* Widget() const override { return panel_; }
  void Sync() override { panel_->SetCaption(FromCp949(static_cast<TPanel&>(model_).Caption())); }

 private:
  PanelWidget* panel_;
};

}  // namespace

std::unique_ptr<ControlView> MakePanelView(FormView& form, TComponent& model, QWidget* parent) {
  auto* panel = dynamic_cast<TPanel*>(&model);
  return panel ? std::make_unique<PanelView>(form, *panel, parent) : nullptr;
}

}  // namespace pel::desktop
