#include "widgets/FormControls.h"

#include <algorithm>

#include "platform/Timer.h"

namespace pel {

void TLabel::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

// ---- actions ----

void TAction::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

void TAction::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed();
}

void TAction::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed();
}

bool TAction::Execute() {
  if (!enabled_ || !OnExecute) return false;
  OnExecute(this);
  return true;
}

// ---- buttons and menu items ----

void TButtonControl::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

void TButtonControl::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Changed();
}

void TButtonControl::SetAction(TAction* action) {
  action_ = action;
  if (action) FreeNotification(*action);
  Changed();
}

void TButtonControl::Click() {
  if (!CanFocus()) return;
  if (action_ && !action_->Enabled()) return;
  if (toggle_) SetDown(!down_);
  // The form may go away inside the handler (a modal result closes it), so
  // read what is needed first.
  const int32_t result = modalResult_;
  TForm* form = ParentForm();
  if (action_) {
    action_->Execute();
  } else if (OnClick) {
    OnClick(this);
  }
  if (result != mrNone && form) form->SetModalResult(result);
}

void TButtonControl::Notification(TComponent* component, TOperation operation) {
  TControl::Notification(component, operation);
  if (operation == opRemove && component == action_) action_ = nullptr;
}

void TMenuItem::SetAction(TAction* action) {
  action_ = action;
  if (action) FreeNotification(*action);
  Changed();
}

void TMenuItem::Click() {
  if (action_) {
    action_->Execute();
  } else if (OnClick) {
    OnClick(this);
  }
}

void TMenuItem::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == action_) action_ = nullptr;
}

// ---- pages ----

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->Parent() != this) return;
  if (page == activePage_) return;
  activePage_ = page;
  if (page) FreeNotification(*page);
  Changed();
  if (OnChange) OnChange(this);
}

std::vector<TTabSheet*> TPageControl::Pages() const {
  std::vector<TTabSheet*> pages;
  if (TComponent* owner = Owner()) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
      auto* sheet = dynamic_cast<TTabSheet*>(owner->Components(i));
      if (sheet && sheet->Parent() == this) pages.push_back(sheet);
    }
  }
  return pages;
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const {
  std::vector<TTabSheet*> tabs = Pages();
  std::erase_if(tabs, [](const TTabSheet* t) { return !t->TabVisible(); });
  return tabs;
}

void TPageControl::Notification(TComponent* component, TOperation operation) {
  TControl::Notification(component, operation);
  if (operation == opRemove && component == activePage_) activePage_ = nullptr;
}

void TTabSheet::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

void TTabSheet::SetTabVisible(bool visible) {
  if (visible == tabVisible_) return;
  TPageControl* pages = PageControl();
  size_t index = 0;
  if (pages) {
    const std::vector<TTabSheet*> before = pages->VisibleTabs();
    while (index < before.size() && before[index] != this) ++index;
  }
  tabVisible_ = visible;
  Changed();
  if (!pages) return;
  if (!visible && pages->ActivePage() == this) {
    const std::vector<TTabSheet*> after = pages->VisibleTabs();
    pages->SetActivePage(after.empty() ? nullptr : after[std::min(index, after.size() - 1)]);
  } else if (visible && !pages->ActivePage()) {
    pages->SetActivePage(this);
  }
}

// ---- timer ----

TTimerControl::TTimerControl() : timer_(CreateTimer()) {
  timer_->SetOnTimer([this] { Fire(); });
  Sync();
}

TTimerControl::~TTimerControl() {
  timer_->SetEnabled(false);
  timer_->SetOnTimer(nullptr);
}

void TTimerControl::SetInterval(int32_t ms) {
  if (ms < 0) ms = 0;
  if (ms == interval_) return;
  interval_ = ms;
  Sync();
  Changed();
}

void TTimerControl::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  Sync();
  Changed();
}

void TTimerControl::Fire() {
  if (enabled_ && interval_ > 0 && OnTimer) OnTimer(this);
}

void TTimerControl::Sync() {
  // The host's timer runs only when there is something to tick.
  timer_->SetEnabled(false);
  timer_->SetInterval(interval_);
  timer_->SetEnabled(enabled_ && interval_ > 0);
}

}  // namespace pel
