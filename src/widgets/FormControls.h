#pragma once
// Models of the remaining standard controls and of the form's non-visual
// parts (actions, menus, timers). Plain state plus the entry points a user's
// input comes through (Click, Execute); hosts mirror them (OnModelChanged).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/Controls.h"
#include "widgets/FormDesc.h"

namespace pel {

class ITimer;

class TLabel : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

 private:
  std::string caption_;
};

class TGroupBox : public TLabel {};

// The picture comes from the description; the model only places it.
class TImage : public TControl {};

// Band and tool bars only hold other controls.
class TBarControl : public TControl {};

// A command with its caption, hint, shortcut and picture; buttons and menu
// items that name it run it and show its state (caption, enabled, visible,
// checked), and are told when that changes.
class TAction : public TComponent {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  // Whether the buttons and menu items that run it show its check at all.
  bool ShowsCheck() const { return showsCheck_; }
  void SetShowsCheck(bool shows);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }
  // Runs OnExecute when enabled; false when there was nothing to run.
  bool Execute();
  TNotifyEvent OnExecute;

  // The buttons and menu items that run this action (kept by their SetAction).
  void Link(TComponent& client);
  void Unlink(TComponent& client);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  // This action and every client that shows it changed.
  void StateChanged();

  std::string caption_;
  std::vector<TComponent*> clients_;
  TShortCut shortCut_ = 0;
  bool checked_ = false;
  bool showsCheck_ = false;
  bool enabled_ = true;
  bool visible_ = true;
};

// Push buttons, picture buttons, tool buttons. A toggle button flips its Down
// state on each click before OnClick; a button with a modal result closes its
// form with it after OnClick. A button that runs an action shows the
// action's state: hosts read Caption, Enabled, Visible, Checkable and
// Checked as they are, and are told (OnModelChanged) when the action changes.
class TButtonControl : public TControl {
 public:
  // Its own caption, else its action's; a tool bar shows its buttons'
  // pictures only, so a tool button shows no caption but its own.
  std::string Caption() const;
  void SetCaption(std::string caption);
  bool Enabled() const override;
  bool Visible() const override;
  // Whether it shows a pressed state at all: a toggle, or a button whose
  // action shows its check.
  bool Checkable() const;
  // Shown pressed: a toggle by its own Down state (two toggles of a window
  // are independent of any action), any other button by its action's check.
  bool Checked() const;
  bool Down() const { return down_; }
  void SetDown(bool down);
  bool Toggle() const { return toggle_; }
  void SetToggle(bool toggle) { toggle_ = toggle; }
  int32_t ModalResult() const { return modalResult_; }
  void SetModalResult(int32_t result) { modalResult_ = result; }
  // Not owned: the action this button runs (an action of the same form).
  TAction* Action() const { return action_; }
  void SetAction(TAction* action);
  // The user's click; does nothing while the button or its form is disabled.
  void Click();
  TNotifyEvent OnClick;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::string caption_;
  TAction* action_ = nullptr;
  int32_t modalResult_ = 0;
  bool down_ = false;
  bool toggle_ = false;
};

// A menu item shows its action's caption, state and check, else its own caption.
class TMenuItem : public TComponent {
 public:
  std::string Caption() const;
  void SetCaption(std::string caption);
  bool Enabled() const;
  bool Visible() const;
  bool Checkable() const;
  bool Checked() const;
  TAction* Action() const { return action_; }
  void SetAction(TAction* action);
  void Click();
  TNotifyEvent OnClick;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::string caption_;
  TAction* action_ = nullptr;
};

// What a control's hint bubble and its accessible name take: its own hint,
// else that of the action it runs (UTF-8, from the descriptions). TipOf is
// empty where the description shows no bubble; HintOf still names it.
std::string_view HintOf(const TComponent& component);
std::string_view TipOf(const TComponent& component);

// The picture a button or menu item shows: its own (a TPictureId of
// resources/Pictures.h), else an image of its form's image list, its own
// index or its action's. At most one of the two is set.
struct TShownPicture {
  uint8_t Picture = 0;
  int32_t ImageIndex = -1;
};
TShownPicture PictureOf(const TComponent& component);

// Its items are the TMenuItems of the form whose description names it as parent.
class TPopupMenu : public TComponent {};

class TTabSheet;

class TPageControl : public TControl {
 public:
  TTabSheet* ActivePage() const { return activePage_; }
  // A page whose tab is hidden can still be made active, as the classic control allows.
  void SetActivePage(TTabSheet* page);
  // The pages in order (tab sheets whose parent is this control).
  std::vector<TTabSheet*> Pages() const;
  // The pages whose tabs are shown, in order.
  std::vector<TTabSheet*> VisibleTabs() const;
  TNotifyEvent OnChange;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TTabSheet* activePage_ = nullptr;
};

class TTabSheet : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool TabVisible() const { return tabVisible_; }
  // Hiding the active page's tab selects the tab that takes its place (or
  // the last one, or none); showing a tab when no page is active selects it.
  void SetTabVisible(bool visible);
  TPageControl* PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

 private:
  std::string caption_;
  bool tabVisible_ = true;
};

// A periodic timer as a form part: interval and on/off live here, ticks come
// from the host's timer. An interval of 0 never ticks.
class TTimerControl : public TComponent {
 public:
  TTimerControl();
  ~TTimerControl() override;
  int32_t Interval() const { return interval_; }
  void SetInterval(int32_t ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // One tick, as the host's timer gives it; nothing while off.
  void Fire();
  TNotifyEvent OnTimer;

 private:
  void Sync();
  std::unique_ptr<ITimer> timer_;
  int32_t interval_ = 1000;
  bool enabled_ = false;
};

// Parts that only carry their description (image list, action list, open dialog).
class TDescribedPart : public TComponent {};

}  // namespace pel
