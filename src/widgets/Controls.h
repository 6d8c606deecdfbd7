#pragma once
// Plain models of the standard controls. Form behaviour reads and writes
// these; a host mirrors each one into a real widget (OnModelChanged tells it
// when a model changed). No toolkit lives here.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pel {

// A component used as a class it is not, e.g. a form-bound part whose owner is no form.
class InvalidCastError : public std::runtime_error {
 public:
  InvalidCastError() : std::runtime_error("Invalid class typecast") {}
  using std::runtime_error::runtime_error;
};

class TComponent;
class TControl;
class TForm;
struct TCtlDesc;

using TNotifyEvent = std::function<void(TComponent* Sender)>;

enum TOperation : uint8_t { opInsert, opRemove };

// Key codes and shift states the models understand.
enum TVirtualKey : uint16_t { vkReturn = 0x0D, vkLeft = 0x25, vkUp = 0x26, vkRight = 0x27, vkDown = 0x28 };
using TShiftState = uint32_t;
enum TShiftFlag : uint32_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

using TKeyEvent = std::function<void(TComponent* Sender, uint16_t& Key, TShiftState Shift)>;

// A component owns the components created on it and frees them with itself,
// the last created first. The component list keeps creation order.
class TComponent {
 public:
  TComponent() = default;
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // Creates a component owned by this one, at the end of the component list.
  template <class T, class... Args>
  T& Create(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    InsertComponent(std::move(component));
    return ref;
  }
  void InsertComponent(std::unique_ptr<TComponent> component);
  // Takes a component out of the list and hands it back; the others are told.
  std::unique_ptr<TComponent> RemoveComponent(TComponent& component);

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  TComponent* FindComponent(std::string_view name) const;  // names compare without case

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int32_t Tag() const { return tag_; }
  void SetTag(int32_t tag) { tag_ = tag; }

  // Edited in a form designer: set on this component and all it owns.
  bool Designing() const { return designing_; }
  void SetDesigning(bool designing);

  // Reading from a stored description: BeginLoading marks this component and
  // all it owns; EndLoading clears the marks and calls Loaded on each owned
  // component in list order, then on this one.
  bool Loading() const { return loading_; }
  void BeginLoading();
  void EndLoading();

  // Both components are told (Notification) when the other goes.
  void FreeNotification(TComponent& other);

  // The description this component was built from (FormDesc.h), or null.
  const TCtlDesc* Desc() const { return desc_; }
  void SetDesc(const TCtlDesc* desc) { desc_ = desc; }

  // Raised after any change of the model, for the host to mirror it.
  std::function<void(TComponent& Sender)> OnModelChanged;

 protected:
  // An action's change shows in the buttons and menu items that run it.
  friend class TAction;
  void Changed();
  virtual void Loaded() {}
  // Default: forwards to every owned component.
  virtual void Notification(TComponent* component, TOperation operation);

 private:
  void DropFreeNotify(TComponent* other);

  TComponent* owner_ = nullptr;
  std::vector<std::unique_ptr<TComponent>> components_;
  std::vector<TComponent*> freeNotifies_;
  std::string name_;
  const TCtlDesc* desc_ = nullptr;
  int32_t tag_ = 0;
  bool designing_ = false;
  bool loading_ = false;
};

class TControl : public TComponent {
 public:
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  void SetLeft(int32_t v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int32_t v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int32_t v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int32_t v) { SetBounds(left_, top_, width_, v); }
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);

  // What the control shows: its own state, and for a control that runs an
  // action, the action's too.
  virtual bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  virtual bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The control this one sits in (never owning); null for a top-level control.
  TControl* Parent() const { return parent_; }
  void SetParent(TControl* parent);

  // Visible itself and inside visible parents.
  bool Showing() const;
  // Shown and enabled, and so are its parents.
  bool CanFocus() const;
  // Enabled, and so are its parents: a control inside a disabled one takes
  // no pointer or key input.
  bool EnabledWithParents() const;
  // The form along the parent chain, else along the owner chain.
  TForm* ParentForm() const;
  // Makes this the active control of its form.
  void SetFocus();
  bool Focused() const;

  // Key input from the host; the ordinary handling raises OnKeyDown.
  virtual void KeyDown(uint16_t& key, TShiftState shift);

  TKeyEvent OnKeyDown;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  // The width or height changed (after the model changed).
  virtual void Resized() {}
  // Brings a size asked of SetBounds within the control's limits.
  virtual void ConstrainSize(int32_t& /*width*/, int32_t& /*height*/) const {}

 private:
  int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TControl* parent_ = nullptr;
};

class TEdit : public TControl {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // The user replaces the text: held to MaxLength bytes (whole characters),
  // and OnChange runs once even when nothing changed.
  void UserText(std::string text);
  int32_t MaxLength() const { return maxLength_; }
  void SetMaxLength(int32_t n) { maxLength_ = n; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  TNotifyEvent OnChange;

 private:
  std::string text_;
  int32_t maxLength_ = 0;
  bool readOnly_ = false;
};

// The mask only shapes typing in the host; the model holds the text.
class TMaskEdit : public TEdit {
 public:
  const std::string& EditMask() const { return editMask_; }
  void SetEditMask(std::string mask) { editMask_ = std::move(mask); }

 private:
  std::string editMask_;
};

class TPanel : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

 private:
  std::string caption_;
};

// Lines without their breaks; Text joins them with CR LF (none after the last).
class TMemo : public TControl {
 public:
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines);
  void AddLine(std::string line);
  void ClearLines();
  std::string Text() const;
  // Breaks at CR LF, CR or LF; a break at the end leaves an empty last line.
  void SetText(std::string_view text);
  TNotifyEvent OnChange;

 private:
  std::vector<std::string> lines_;
};

// Items with one selected index (-1 for none); out-of-range indices select none.
// A host mirrors the items in time linear in the change: every change stamps
// the items it puts in with a new number, so stamps never fall along the list
// and what a mirror has not seen yet is the tail from FirstItemSince on.
class TItemList {
 public:
  const std::vector<std::string>& Items() const { return items_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }

  // The stamp of the latest change of the items (0 before any).
  uint64_t ItemsStamp() const { return stamp_; }
  // The first item put in after the change stamped `seen`, ItemCount() when
  // none was: a mirror that shows the items as they were at `seen` keeps the
  // ones before it, drops the rest and shows the items from there on.
  int FirstItemSince(uint64_t seen) const;

 protected:
  // The only ways the items change.
  void ReplaceItems(std::vector<std::string> items);
  void AppendItem(std::string item);
  void KeepItems(size_t count);

 private:
  std::vector<std::string> items_;
  std::vector<uint64_t> stamps_;  // one per item: the change that put it in
  uint64_t stamp_ = 0;
};

enum TComboBoxStyle : uint8_t { csDropDown, csSimple, csDropDownList };

class TComboBox : public TControl, public TItemList {
 public:
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);

  void SetItems(std::vector<std::string> items);
  void AddItem(std::string item);
  // Also empties the text, as the list's reset does.
  void ClearItems();
  // Drops the items from `count` on; the text stays.
  void TruncateItems(int count);

  int ItemIndex() const { return itemIndex_; }
  // Selecting an item shows its text; -1 or an index out of range clears both.
  void SetItemIndex(int index);

  const std::string& Text() const { return text_; }
  // With an edit part the text is free; a drop-down list selects the first
  // item equal to the text (without case) and ignores other texts.
  void SetText(std::string text);
  // Changes made by the program raise no OnChange; the user's do, once each,
  // even when the text stays the same.
  void UserText(std::string text);
  void UserSelect(int index);
  TNotifyEvent OnChange;

 private:
  TComboBoxStyle style_ = csDropDown;
  int itemIndex_ = -1;
  std::string text_;
};

// Single selection: ItemIndex is the selected item. Multi-selection: each item
// has its own Selected state and ItemIndex is only the item with the caret.
class TListBox : public TControl, public TItemList {
 public:
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multi);

  void SetItems(std::vector<std::string> items);
  void AddItem(std::string item);
  void ClearItems();

  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  void ClearSelection();
  int SelCount() const;

 private:
  bool multiSelect_ = false;
  int itemIndex_ = -1;
  std::vector<bool> selected_;
};

class TCheckBox : public TControl {
 public:
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  TNotifyEvent OnClick;

 private:
  bool checked_ = false;
};

// Checking one unchecks the other radio buttons of the same parent.
class TRadioButton : public TControl {
 public:
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  TNotifyEvent OnClick;

 private:
  bool checked_ = false;
};

class TCheckListBox : public TControl, public TItemList {
 public:
  void SetItems(std::vector<std::string> items);
  void AddItem(std::string item);
  void ClearItems();
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

 private:
  std::vector<bool> checked_;
  int itemIndex_ = -1;
};

// Position stays within Min..Max.
class TScrollBar : public TControl {
 public:
  int32_t Position() const { return position_; }
  void SetPosition(int32_t position);
  int32_t Min() const { return min_; }
  int32_t Max() const { return max_; }
  void SetRange(int32_t min, int32_t max);
  TNotifyEvent OnChange;

 private:
  int32_t position_ = 0, min_ = 0, max_ = 100;
};

// Value stays within MinValue..MaxValue unless both are equal (no limit).
class TSpinEdit : public TControl {
 public:
  int32_t Value() const { return value_; }
  void SetValue(int32_t value);
  int32_t MinValue() const { return minValue_; }
  int32_t MaxValue() const { return maxValue_; }
  void SetLimits(int32_t minValue, int32_t maxValue);
  // Typed text: an integer text brought into range, anything else the minimum.
  void UserText(std::string_view text);
  TNotifyEvent OnChange;

 private:
  int32_t Checked(int32_t value) const;
  int32_t value_ = 0, minValue_ = 0, maxValue_ = 0;
};

// ItemIndex is kept within -1..item count - 1.
class TRadioGroup : public TControl, public TItemList {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  void SetItems(std::vector<std::string> items);
  void AddItem(std::string item);
  void ClearItems();
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  TNotifyEvent OnClick;

 private:
  std::string caption_;
  int itemIndex_ = -1;
};

enum TPosition : uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
enum TModalResult : int32_t { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class TForm : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);

  // The control that has the focus within this form, or null.
  TControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TControl* control);
  TNotifyEvent OnActiveControlChange;

  // A modal form runs until its result is set; 0 (mrNone) keeps it open.
  int32_t ModalResult() const { return modalResult_; }
  void SetModalResult(int32_t result);
  // The user or the program closes the form: OnClose runs, a modal form
  // without a result gets mrCancel, then OnClosed tells the host.
  void Close();
  bool Closed() const { return closed_; }
  // Before the form is shown again (modal loops reuse a form).
  void Reopen() {
    closed_ = false;
    modalResult_ = 0;
  }
  TNotifyEvent OnClose;
  TNotifyEvent OnClosed;  // the host's: hide the window, free a modeless one

  // The smallest client size the form takes (0: no limit); the host's
  // window keeps to it too.
  int32_t MinWidth() const { return minWidth_; }
  int32_t MinHeight() const { return minHeight_; }
  void SetMinSize(int32_t width, int32_t height);

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void ConstrainSize(int32_t& width, int32_t& height) const override;

 private:
  int32_t minWidth_ = 0, minHeight_ = 0;
  int32_t modalResult_ = 0;
  bool closed_ = false;
  std::string caption_;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  TControl* activeControl_ = nullptr;
};

}  // namespace pel
