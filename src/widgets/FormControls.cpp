/*
 * Implements the state and entry points of labels, actions, buttons, menu items, page controls,
 * tab sheets and timers. Every setter returns early when the value is unchanged; otherwise it
 * stores the value and calls Changed() so hosts can mirror it. An action keeps a list of the
 * buttons and menu items that run it, and Relink keeps that list and each client's action_ pointer
 * in step. Buttons and menu items read their caption, enabled, visible and check state through
 * their action when they have one. The Notification overrides drop pointers to components that are
 * being removed, and the timer pushes its interval and on/off state to the host timer through
 * Sync.
 */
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

void TAction::StateChanged() {
  // The action's own Changed comes first, then each client that is still linked is told.
  Changed();
  // A client's handler may free other clients: walk a copy, and skip those gone.
  const std::vector<TComponent*> clients = clients_;
  for (TComponent* client : clients) {
    // Skips clients that an earlier client's handler unlinked during this loop.
    if (std::find(clients_.begin(), clients_.end(), client) != clients_.end()) client->Changed();
  }
}

void TAction::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  StateChanged();
}

void TAction::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  StateChanged();
}

void TAction::SetShowsCheck(bool shows) {
  if (shows == showsCheck_) return;
  showsCheck_ = shows;
  StateChanged();
}

void TAction::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  StateChanged();
}

void TAction::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  StateChanged();
}

bool TAction::Execute() {
  // A disabled action, or one with no handler, runs nothing, and a button click then does nothing
  // either.
  if (!enabled_ || !OnExecute) return false;
  OnExecute(this);
  return true;
}

void TAction::Link(TComponent& client) {
  // Duplicates are ignored, so each client is told of a change only once.
  if (std::find(clients_.begin(), clients_.end(), &client) == clients_.end()) clients_.push_back(&client);
}

void TAction::Unlink(TComponent& client) { std::erase(clients_, &client); }

void TAction::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Unlinking a removed client keeps StateChanged from calling a component that is gone; a null
  // component is ignored.
  if (operation == opRemove && component) Unlink(*component);
}

namespace {

// Moves a client from one action to another; both ends learn of the other's end.
void Relink(TComponent& client, TAction*& current, TAction* action) {
  // Passing a null action only detaches the client; relinking to the same action unlinks it and
  // then links it again.
  if (current) current->Unlink(client);
  current = action;
  if (action) {
    client.FreeNotification(*action);
    action->Link(client);
  }
}

}  // namespace

// ---- buttons and menu items ----

std::string TButtonControl::Caption() const {
  const bool toolButton = Desc() && Desc()->Kind == TCtlKind::ckToolButton;
  // With an empty own caption, a push button whose action is captioned "Open" shows "Open", while
  // a tool button in the same case shows "".
  if (caption_.empty() && action_ && !toolButton) return action_->Caption();
  return caption_;
}

void TButtonControl::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

// Both conditions must hold, so either its own state or its action's state can disable it.
bool TButtonControl::Enabled() const { return TControl::Enabled() && (!action_ || action_->Enabled()); }

bool TButtonControl::Visible() const { return TControl::Visible() && (!action_ || action_->Visible()); }

bool TButtonControl::Checkable() const { return toggle_ || (action_ && action_->ShowsCheck()); }

bool TButtonControl::Checked() const {
  // A toggle ignores its action's check entirely.
  if (toggle_) return down_;
  return action_ && action_->ShowsCheck() && action_->Checked();
}

void TButtonControl::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Changed();
}

void TButtonControl::SetAction(TAction* action) {
  Relink(*this, action_, action);
  Changed();
}

void TButtonControl::Click() {
  // Enabled with its parents and shown: an action that is off disables it too.
  if (!CanFocus()) return;
  // Down flips before the handler runs, so OnClick and the action already see the new state.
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
  // The modal result is applied even when the action's Execute refused to run.
  if (result != mrNone && form) form->SetModalResult(result);
}

void TButtonControl::Notification(TComponent* component, TOperation operation) {
  TControl::Notification(component, operation);
  // Clears the pointer so that Caption and Enabled never read a removed action.
  if (operation == opRemove && component == action_) action_ = nullptr;
}

// Unlike a button, a menu item with an action shows the action's caption even when its own caption
// is set.
std::string TMenuItem::Caption() const { return action_ ? action_->Caption() : caption_; }

void TMenuItem::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

// A menu item has no enabled or visible state of its own; without an action it is always enabled
// and visible.
bool TMenuItem::Enabled() const { return !action_ || action_->Enabled(); }
bool TMenuItem::Visible() const { return !action_ || action_->Visible(); }
bool TMenuItem::Checkable() const { return action_ && action_->ShowsCheck(); }
bool TMenuItem::Checked() const { return Checkable() && action_->Checked(); }

void TMenuItem::SetAction(TAction* action) {
  Relink(*this, action_, action);
  Changed();
}

void TMenuItem::Click() {
  // There is no enabled check here: with an action, Execute refuses when the action is disabled,
  // but OnClick always runs.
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

namespace {

const TAction* ActionOf(const TComponent& component) {
  // Only buttons and menu items carry actions; any other component gives null.
  if (const auto* button = dynamic_cast<const TButtonControl*>(&component)) return button->Action();
  if (const auto* item = dynamic_cast<const TMenuItem*>(&component)) return item->Action();
  return nullptr;
}

}  // namespace

std::string_view HintOf(const TComponent& component) {
  // A non-empty hint in the component's own description takes priority.
  if (const TCtlDesc* d = component.Desc(); d && !d->Hint.empty()) return d->Hint;
  const TAction* action = ActionOf(component);
  return action && action->Desc() ? action->Desc()->Hint : std::string_view();
}

std::string_view TipOf(const TComponent& component) {
  const TCtlDesc* d = component.Desc();
  // cfNoHint suppresses only the tip; HintOf still returns the hint.
  return d && (d->Flags & cfNoHint) ? std::string_view() : HintOf(component);
}

TShownPicture PictureOf(const TComponent& component) {
  const TCtlDesc* d = component.Desc();
  // The priority is its own picture id, then its own image index, then the action's image index.
  // For example, Picture 0 and ImageIndex -1 with an action at index 3 gives {0, 3}.
  if (d && d->Picture != 0) return {.Picture = d->Picture};
  if (d && d->ImageIndex >= 0) return {.ImageIndex = d->ImageIndex};
  const TAction* action = ActionOf(component);
  return {.ImageIndex = action && action->Desc() ? action->Desc()->ImageIndex : -1};
}

// ---- pages ----

void TPageControl::SetActivePage(TTabSheet* page) {
  // A page whose parent is some other control is silently rejected; null clears the selection.
  if (page && page->Parent() != this) return;
  if (page == activePage_) return;
  activePage_ = page;
  // Registers for the page's removal, so Notification can clear activePage_.
  if (page) FreeNotification(*page);
  Changed();
  if (OnChange) OnChange(this);
}

std::vector<TTabSheet*> TPageControl::Pages() const {
  std::vector<TTabSheet*> pages;
  if (TComponent* owner = Owner()) {
    // The order is that of the owner's component list; without an owner the result is empty.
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
  // Drops the active page when it is removed, leaving no page active.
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
    // Finds this sheet's position among the visible tabs before the change; when the tab was
    // hidden, the index ends at the list's size.
    const std::vector<TTabSheet*> before = pages->VisibleTabs();
    while (index < before.size() && before[index] != this) ++index;
  }
  tabVisible_ = visible;
  Changed();
  if (!pages) return;
  if (!visible && pages->ActivePage() == this) {
    const std::vector<TTabSheet*> after = pages->VisibleTabs();
    // With visible tabs A, B, C and active B hidden, the index is 1 and the remaining A, C gives
    // C; hiding an active C gives min(2, 1) = 1, so B; hiding the only tab gives null.
    pages->SetActivePage(after.empty() ? nullptr : after[std::min(index, after.size() - 1)]);
  } else if (visible && !pages->ActivePage()) {
    // Only when no page is active; otherwise showing a tab leaves the selection alone.
    pages->SetActivePage(this);
  }
}

// ---- timer ----

TTimerControl::TTimerControl() : timer_(CreateTimer()) {
  // The callback captures this, so the destructor clears it.
  timer_->SetOnTimer([this] { Fire(); });
  // Applies the defaults (1000 ms, off), so the host timer starts switched off.
  Sync();
}

TTimerControl::~TTimerControl() {
  // The host timer is stopped before its callback is removed.
  timer_->SetEnabled(false);
  timer_->SetOnTimer(nullptr);
}

void TTimerControl::SetInterval(int32_t ms) {
  // Negative values clamp to 0 before the comparison, so SetInterval(-5) on an interval of 0
  // changes nothing.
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
  // Checked again here, so a tick that arrives after the timer was switched off or set to 0 is
  // ignored.
  if (enabled_ && interval_ > 0 && OnTimer) OnTimer(this);
}

void TTimerControl::Sync() {
  // The host's timer runs only when there is something to tick.
  timer_->SetEnabled(false);
  timer_->SetInterval(interval_);
  // The host timer is switched off before its interval is set and switched back on only when
  // enabled and the interval is above 0.
  timer_->SetEnabled(enabled_ && interval_ > 0);
}

}  // namespace pel
