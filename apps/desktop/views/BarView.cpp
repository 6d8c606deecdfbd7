// The band bar, its tool bars and the tool bar separators. The model places
// the bands and the items; these widgets only draw the bar's colour, a
// raised edge around each band and the separators' etched line.
#include <QPainter>
#include <QWidget>

#include "../Colors.h"
#include "../Views.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

class BarWidget final : public QWidget {
 public:
  BarWidget(TCtlKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QPalette& p = palette();
    if (kind_ == TCtlKind::ckToolSeparator) {
      const int x = width() / 2 - 1;
      painter.setPen(p.color(QPalette::Dark));
      painter.drawLine(x, 1, x, height() - 2);
      painter.setPen(p.color(QPalette::Light));
      painter.drawLine(x + 1, 1, x + 1, height() - 2);
      return;
    }
    if (kind_ != TCtlKind::ckCoolBar) return;
    // A raised edge around every band, with a grip at its left end.
    for (const QObject* child : children()) {
      const auto* band = qobject_cast<const QWidget*>(child);
      if (!band || !band->isVisible()) continue;
      const QRect r = band->geometry().adjusted(-2, -1, 1, 0);
      painter.setPen(p.color(QPalette::Light));
      painter.drawLine(r.topLeft(), r.topRight());
      painter.drawLine(r.topLeft(), r.bottomLeft());
      painter.setPen(p.color(QPalette::Dark));
      painter.drawLine(r.bottomLeft(), r.bottomRight());
      painter.drawLine(r.topRight(), r.bottomRight());
    }
  }

 private:
  TCtlKind kind_;
};

class BarView final : public ControlView {
 public:
  BarView(FormView& form, TControl& model, QWidget* parent)
      : ControlView(form, model), bar_(new BarWidget(model.Desc()->Kind, parent)) {
    const TCtlDesc& d = *model.Desc();
    const QColor colour = ToQColor(d.Color);
    if (colour.isValid() && !(d.Flags & cfTransparent)) {
      QPalette palette = bar_->palette();
      palette.setColor(QPalette::Window, colour);
      bar_->setPalette(palette);
      bar_->setAutoFillBackground(true);
    }
  }
  QWidget* Widget() const override { return bar_; }
  void ChildPlaced() override { bar_->update(); }

 private:
  BarWidget* bar_;
};

}  // namespace

std::unique_ptr<ControlView> MakeBarView(FormView& form, TComponent& model, QWidget* parent) {
  auto* bar = dynamic_cast<TControl*>(&model);
  return bar ? std::make_unique<BarView>(form, *bar, parent) : nullptr;
}

}  // namespace pel::desktop
