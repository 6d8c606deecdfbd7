// A page of a page control. Its controls sit in a scroll area: when the page
// is smaller than what it holds (the information page of a control at its
// default size), it scrolls instead of cutting the controls off. The scroll
// bars lie over the page's edge rather than beside it: a bar beside the
// fields would take the width they need and cut them off on the right.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollArea>
#include <QScrollBar>

#include "../Colors.h"
#include "../Views.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

class OverlayBars final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ScrollBar_Transient) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

QStyle* OverlayStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new OverlayBars(QApplication::style()->name());
    style->setParent(qApp);
  }
  return style;
}

class TabSheetView final : public ControlView, public QObject {
 public:
  TabSheetView(FormView& form, TTabSheet& model, QWidget* parent)
      : ControlView(form, model), area_(new QScrollArea(parent)), inside_(new QWidget) {
    area_->setFrameShape(QFrame::NoFrame);
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setWidget(inside_);
    area_->setStyle(OverlayStyle());
    area_->verticalScrollBar()->setStyle(OverlayStyle());
    area_->horizontalScrollBar()->setStyle(OverlayStyle());
    QPalette palette = inside_->palette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    inside_->setPalette(palette);
    inside_->setAutoFillBackground(true);
    area_->viewport()->installEventFilter(this);
  }
  QWidget* Widget() const override { return area_; }
  QWidget* Container() const override { return inside_; }
  bool Shown() const override {
    const auto& sheet = static_cast<TTabSheet&>(model_);
    return sheet.Visible() && sheet.PageControl() && sheet.PageControl()->ActivePage() == &sheet;
  }
  void ChildPlaced() override { Fit(); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) Fit();
    return false;
  }

 private:
  // The inside is at least the visible area and at least what its controls need.
  void Fit() {
    QRect needed;
    for (const QObject* child : inside_->children()) {
      if (const auto* w = qobject_cast<const QWidget*>(child); w && !w->isHidden()) needed |= w->geometry();
    }
    const QSize view = area_->maximumViewportSize();
    inside_->resize(std::max(needed.right() + 1, view.width()), std::max(needed.bottom() + 1, view.height()));
  }

  QScrollArea* area_;
  QWidget* inside_;
};

}  // namespace

std::unique_ptr<ControlView> MakeTabSheetView(FormView& form, TComponent& model, QWidget* parent) {
  auto* sheet = dynamic_cast<TTabSheet*>(&model);
  return sheet ? std::make_unique<TabSheetView>(form, *sheet, parent) : nullptr;
}

}  // namespace pel::desktop
