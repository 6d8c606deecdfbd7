// The band bar, its tool bars and the tool bar separators. The model places
// the bands and the items; these widgets only draw the bar's colour, a
// raised edge around each band and the separators' etched line. A tool bar
// cut off by a narrow window shows an arrow whose menu holds the buttons
// that cannot be seen.
#include <QAbstractButton>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <vector>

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

// The arrow of a tool bar whose end is cut off, and its menu of the buttons
// behind the cut.
class Overflow final : public QObject {
 public:
  explicit Overflow(QWidget* bar) : QObject(bar), bar_(bar), arrow_(new QToolButton(bar)) {
    arrow_->setObjectName(QStringLiteral("overflow"));
    arrow_->setArrowType(Qt::RightArrow);
    arrow_->setAutoRaise(true);
    arrow_->setFocusPolicy(Qt::NoFocus);
    arrow_->setPopupMode(QToolButton::InstantPopup);
    arrow_->setToolTip(QStringLiteral("나머지 단추"));
    auto* menu = new QMenu(arrow_);
    arrow_->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { Fill(*menu); });
    arrow_->hide();
    bar->installEventFilter(this);
  }
  // Where the bar can be seen: every parent up to the window cuts it.
  int VisibleRight() const {
    QRect seen = bar_->rect();
    QPoint offset;
    for (const QWidget* w = bar_; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
      offset += w->pos();
      seen &= w->parentWidget()->rect().translated(-offset);
    }
    return seen.isEmpty() ? 0 : seen.right() + 1;
  }
  // After the form has laid itself out for a new size.
  void Later() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(this, [this] {
      pending_ = false;
      Update();
    }, Qt::QueuedConnection);
  }
  void Update() {
    if (!windowWatched_ && bar_->window() != bar_) {
      bar_->window()->installEventFilter(this);
      windowWatched_ = true;
    }
    const int right = VisibleRight();
    bool cut = false;
    for (QWidget* w : Items()) cut = cut || w->geometry().right() >= right;
    arrow_->setVisible(cut && right > kArrowWidth);
    if (!cut) return;
    arrow_->setGeometry(right - kArrowWidth, 0, kArrowWidth, bar_->height());
    arrow_->raise();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || (watched == bar_ && event->type() == QEvent::Move)) Later();
    return false;
  }

 private:
  static constexpr int kArrowWidth = 13;
  std::vector<QWidget*> Items() const {
    std::vector<QWidget*> items;
    for (QObject* child : bar_->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w && w != arrow_ && !w->isHidden()) items.push_back(w);
    }
    return items;
  }
  // The buttons at least partly behind the arrow, by their hints.
  void Fill(QMenu& menu) {
    menu.clear();
    const int right = VisibleRight() - kArrowWidth;
    for (QWidget* w : Items()) {
      auto* button = qobject_cast<QAbstractButton*>(w);
      if (!button || w->geometry().right() < right) continue;
      QString text = button->toolTip().isEmpty() ? button->text() : button->toolTip();
      if (text.isEmpty()) text = button->accessibleName();
      QAction* item = menu.addAction(button->icon(), text, button, [button] { button->click(); });
      item->setEnabled(button->isEnabled());
    }
  }

  QWidget* bar_;
  QToolButton* arrow_;
  bool windowWatched_ = false;
  bool pending_ = false;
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
    if (d.Kind == TCtlKind::ckToolBar) overflow_ = new Overflow(bar_);
  }
  QWidget* Widget() const override { return bar_; }
  void ChildPlaced() override {
    bar_->update();
    if (overflow_) overflow_->Update();
  }

 private:
  BarWidget* bar_;
  Overflow* overflow_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlView> MakeBarView(FormView& form, TComponent& model, QWidget* parent) {
  auto* bar = dynamic_cast<TControl*>(&model);
  return bar ? std::make_unique<BarView>(form, *bar, parent) : nullptr;
}

}  // namespace pel::desktop
