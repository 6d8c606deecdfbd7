/*
 * Mirrors a described form as Qt widgets. Build makes one ControlView per described component
 * under its parent's container, keeps it by model, and hooks each model's change callback so later
 * changes re-place and re-sync its widget. Form-level changes recolour the root and, when
 * embedded, move and show it; when not embedded, the root's resizes flow back into the form's
 * bounds. Focus runs both ways: a Qt focus change focuses the model, and the form's active control
 * takes Qt focus. One application-wide KeyRouter offers each key press to the innermost registered
 * form holding the focused widget.
 */
#include "FormView.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <climits>

#include "Colors.h"
#include "Fonts.h"
#include "KeyChords.h"
#include "Text.h"
#include "Views.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

// One filter for the whole application: a key press goes to the form whose
// widgets hold the focus, before the focused widget sees it.
class KeyRouter final : public QObject {
 public:
  static KeyRouter& Instance() {
    // Created and installed on the first call; the router is never deleted.
    static KeyRouter* router = [] {
      auto* r = new KeyRouter;
      qApp->installEventFilter(r);
      return r;
    }();
    return *router;
  }
  void Add(FormView* view) { views_.push_back(view); }
  void Remove(FormView* view) { std::erase(views_, view); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The event passes here again for each parent it propagates to; only
    // its delivery to its window's focus widget (or a window without one) counts.
    if (!widget) return false;
    QWidget* focus = widget->window()->focusWidget();
    // Example: a key typed in a line edit is seen again at each parent it propagates to; only the
    // pass at the focus widget is handled, or at the window when nothing holds the focus.
    if (focus ? widget != focus : !widget->isWindow()) return false;
    FormView* target = nullptr;
    for (FormView* view : views_) {
      QWidget* root = view->Root();
      if (!root || !(root == widget || root->isAncestorOf(widget))) continue;
      // When several roots contain the widget, the innermost wins: a form embedded inside another
      // form's root gets the key before the outer form.
      if (!target || target->Root()->isAncestorOf(root)) target = view;
    }
    if (!target) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const TShortCut chord = KeyChord(key->key(), key->modifiers());
    // A chord that KeyChord maps to 0 is passed on; otherwise the form's HandleKey decides whether
    // the key is consumed.
    return chord != 0 && target->Form().HandleKey(chord);
  }

 private:
  std::vector<FormView*> views_;
};

}  // namespace

void RouteKeysTo(FormView& view) { KeyRouter::Instance().Add(&view); }
void StopRoutingKeysTo(FormView& view) { KeyRouter::Instance().Remove(&view); }

// A model that is not a control is never shown, but (below) counts as enabled.
bool ControlView::Shown() const {
  auto* control = dynamic_cast<TControl*>(&model_);
  return control && control->Visible();
}

bool ControlView::Enabled() const {
  auto* control = dynamic_cast<TControl*>(&model_);
  return !control || control->Enabled();
}

FormView::FormView(TDescribedForm& form, QWidget* root, bool embedded)
    : form_(form), root_(root), embedded_(embedded) {
  Build();
  // Only a view that is not embedded follows the root's size.
  if (!embedded_) root_->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
  RouteKeysTo(*this);
}

FormView::~FormView() {
  StopRoutingKeysTo(*this);
  for (auto& view : views_) view->Detach();
  // Cleared so that a model changing after this view is gone calls nothing.
  for (int i = 0; i < form_.ComponentCount(); ++i) form_.Components(i)->OnModelChanged = nullptr;
  form_.OnModelChanged = nullptr;
  form_.OnActiveControlChange = nullptr;
}

ControlView* FormView::ViewOf(const TComponent& model) const {
  auto it = byModel_.find(&model);
  return it == byModel_.end() ? nullptr : it->second;
}

QWidget* FormView::WidgetNamed(std::string_view name) const {
  TComponent* part = form_.FindComponent(name);
  ControlView* view = part ? ViewOf(*part) : nullptr;
  return view ? view->Widget() : nullptr;
}

QMenu* FormView::MenuNamed(std::string_view name) const {
  TComponent* part = form_.FindComponent(name);
  return part ? MenuOf(ViewOf(*part)) : nullptr;
}

void FormView::Build() {
  root_->setFont(ToQFont(EffectiveFont(form_)));
  for (int i = 0; i < form_.ComponentCount(); ++i) {
    TComponent* part = form_.Components(i);
    const TCtlDesc* d = part->Desc();
    // Hooked even for components without a description; Changed simply finds no view for them.
    part->OnModelChanged = [this](TComponent& m) { Changed(m); };
    if (!d) continue;
    QWidget* parent = root_;
    if (auto* control = dynamic_cast<TControl*>(part); control && control->Parent() != &form_) {
      // Parents come first in a description, so their widgets exist.
      if (ControlView* holder = control->Parent() ? ViewOf(*control->Parent()) : nullptr) {
        // A parent without a container leaves the widget directly under the root.
        if (holder->Container()) parent = holder->Container();
      }
    }
    // A component MakeView gives no view for stays out of byModel_ and is never placed.
    std::unique_ptr<ControlView> view = MakeView(*this, *part, parent);
    if (!view) continue;
    if (QWidget* w = view->Widget()) {
      w->setObjectName(QString::fromUtf8(part->Name().c_str()));
      if (auto* control = dynamic_cast<TControl*>(part)) w->setFont(ToQFont(EffectiveFont(*control)));
      if (const std::string_view tip = TipOf(*part); !tip.empty()) w->setToolTip(FromUtf8(tip));
    }
    byModel_[part] = view.get();
    views_.push_back(std::move(view));
  }
  form_.OnModelChanged = [this](TComponent&) { SyncForm(); };
  form_.OnActiveControlChange = [this](TComponent*) { ActiveControlChanged(); };
  // Changed ignores model callbacks until here; placing waits until every view exists so that each
  // parent can be told of its children.
  building_ = false;
  SyncForm();
  for (auto& view : views_) {
    Place(*view);
    view->Sync();
  }
  SetTabOrder();
  ActiveControlChanged();
}

void FormView::Changed(TComponent& model) {
  if (building_) return;
  if (ControlView* view = ViewOf(model)) {
    Place(*view);
    view->Sync();
  }
}

void FormView::Refresh(const TComponent& model) {
  if (ControlView* view = ViewOf(model)) Place(*view);
}

void FormView::Place(ControlView& view) {
  auto* control = dynamic_cast<TControl*>(&view.Model());
  QWidget* w = view.Widget();
  if (!control || !w) return;
  // Negative widths or heights are clamped to 0.
  w->setGeometry(control->Left(), control->Top(), std::max(0, control->Width()), std::max(0, control->Height()));
  w->setVisible(view.Shown());
  w->setEnabled(view.Enabled());
  view.Placed();
  if (control->Parent() && control->Parent() != &form_) {
    // The parent's view learns of each placed child.
    if (ControlView* holder = ViewOf(*control->Parent())) holder->ChildPlaced();
  }
}

void FormView::SyncForm() {
  const TCtlDesc* d = form_.Desc();
  // An invalid colour leaves the root's palette as it was.
  const QColor colour = ToQColor(d ? d->Color : clDefaultColor);
  if (colour.isValid()) {
    QPalette palette = root_->palette();
    palette.setColor(QPalette::Window, colour);
    root_->setPalette(palette);
    root_->setAutoFillBackground(true);
  }
  root_->setEnabled(form_.Enabled());
  if (embedded_) {
    // Only an embedded root takes the form's bounds; a root that is not embedded sets them instead
    // through eventFilter.
    root_->setGeometry(form_.Left(), form_.Top(), form_.Width(), form_.Height());
    root_->setVisible(form_.Visible());
  }
  if (OnFormChanged) OnFormChanged();
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == root_ && event->type() == QEvent::Resize) {
    // The window's client area is the form's size; the form lays itself out.
    form_.SetBounds(form_.Left(), form_.Top(), root_->width(), root_->height());
  }
  return false;
}

void FormView::SetTabOrder() {
  std::vector<QWidget*> chain;
  // Depth first: each parent's children are visited in turn, and the children of a widget that
  // takes no tab focus still join the chain.
  auto walk = [&](auto& self, const TControl& parent) -> void {
    std::vector<ControlView*> kids;
    for (auto& view : views_) {
      auto* control = dynamic_cast<TControl*>(&view->Model());
      if (control && control->Parent() == &parent && view->Widget()) kids.push_back(view.get());
    }
    // A negative TabOrder sorts last and ties keep description order: orders 2, -1, 0 come out as
    // 0, 2, -1.
    std::stable_sort(kids.begin(), kids.end(), [](ControlView* a, ControlView* b) {
      auto order = [](ControlView* v) {
        const int32_t t = v->Model().Desc() ? v->Model().Desc()->TabOrder : -1;
        return t < 0 ? INT_MAX : t;
      };
      return order(a) < order(b);
    });
    for (ControlView* kid : kids) {
      if (kid->Widget()->focusPolicy() & Qt::TabFocus) chain.push_back(kid->Widget());
      self(self, static_cast<TControl&>(kid->Model()));
    }
  };
  walk(walk, form_);
  // Linking the chain in pairs sets the whole order in one pass.
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void FormView::FocusChanged(QWidget* now) {
  if (!now || !root_ || !root_->isAncestorOf(now)) return;
  // The first widget on the way up to the root that belongs to a view decides; if its model is not
  // a control, nothing is focused.
  for (QWidget* w = now; w && w != root_; w = w->parentWidget()) {
    for (auto& view : views_) {
      if (view->Widget() != w) continue;
      if (auto* control = dynamic_cast<TControl*>(&view->Model())) control->SetFocus();
      return;
    }
  }
}

void FormView::ActiveControlChanged() {
  TControl* active = form_.ActiveControl();
  ControlView* view = active ? ViewOf(*active) : nullptr;
  QWidget* w = view ? view->Widget() : nullptr;
  if (!w) return;
  QWidget* focus = QApplication::focusWidget();
  // Focus already inside the active control's widget is left where it is, so an inner child keeps
  // it.
  if (focus && (focus == w || w->isAncestorOf(focus))) return;
  w->setFocus(Qt::OtherFocusReason);
}

}  // namespace pel::desktop
