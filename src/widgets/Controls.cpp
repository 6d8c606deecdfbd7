/*
 * Implements the control models declared in Controls.h. Components form an ownership tree: the
 * destructor frees owned components from the last created back, then breaks its two-way
 * free-notification links and leaves its owner's list. Notification messages pass down the tree so
 * that forms and controls can forget pointers to components that are going away. Control setters
 * store a value and call Changed, which raises OnModelChanged for the host. Some setters then
 * raise the control's own event. Item controls change their items only through the TItemList
 * helpers, which keep the per-item stamps in order.
 */
#include "widgets/Controls.h"

#include <algorithm>
#include <charconv>

namespace pel {

namespace {

// Only A to Z change, so bytes of double-byte characters (0x80 and up) compare exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lengths must match first: "OK" and "ok" are equal, but "ok " and "ok" are not.
bool SameTextAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// True for 0..count-1; -1 and any index of count or more give false.
bool InRange(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

}  // namespace

// ---- TComponent ----

TComponent::~TComponent() {
  // The last created goes first; each is out of the list before it is freed.
  while (!components_.empty()) {
    // The child is moved out of the list and popped before it is freed. Its destructor then finds
    // nothing to erase and only notifies this owner, which forwards the message to the siblings
    // still listed.
    std::unique_ptr<TComponent> last = std::move(components_.back());
    components_.pop_back();
    last.reset();
  }
  // The list is emptied before anyone is told. Each linked component first drops this from its own
  // list, then gets opRemove, so a form can clear its active control and a control can clear its
  // parent.
  std::vector<TComponent*> notifies;
  notifies.swap(freeNotifies_);
  for (TComponent* other : notifies) {
    other->DropFreeNotify(this);
    other->Notification(this, opRemove);
  }
  // A component deleted directly, not by its owner's destructor, is still in the owner's list. Its
  // entry must be detached and erased, and the owner's other components are then told.
  if (owner_) {
    auto& list = owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
    if (it != list.end()) {
      it->release();  // we are being destroyed already
      list.erase(it);
    }
    owner_->Notification(this, opRemove);
  }
}

void TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
  // A null pointer, or a component that already has an owner, is not inserted.
  if (!component || component->owner_) return;
  component->owner_ = this;
  // A new child takes on design mode, and passes it to everything the child owns.
  if (designing_) component->SetDesigning(true);
  // The pointer is kept before the move, because component is empty afterwards.
  TComponent* added = component.get();
  components_.push_back(std::move(component));
  Notification(added, opInsert);
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent& component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& c) { return c.get() == &component; });
  // A component not owned here gives null, and nothing changes.
  if (it == components_.end()) return nullptr;
  std::unique_ptr<TComponent> taken = std::move(*it);
  components_.erase(it);
  // With the owner cleared, the returned component's destructor no longer looks for itself in this
  // list.
  taken->owner_ = nullptr;
  Notification(taken.get(), opRemove);
  return taken;
}

TComponent* TComponent::Components(int index) const {
  return InRange(index, components_.size()) ? components_[static_cast<size_t>(index)].get() : nullptr;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // An empty name never matches, not even components whose names are empty.
  if (name.empty()) return nullptr;
  for (const auto& c : components_) {
    if (SameTextAscii(c->name_, name)) return c.get();
  }
  return nullptr;
}

void TComponent::SetDesigning(bool designing) {
  designing_ = designing;
  for (auto& c : components_) c->SetDesigning(designing);
}

// Only this component and the components it owns directly are marked; deeper levels are not
// touched here.
void TComponent::BeginLoading() {
  loading_ = true;
  for (auto& c : components_) c->loading_ = true;
}

void TComponent::EndLoading() {
  // Loaded may create or free components: walk by index and re-check the size.
  for (size_t i = 0; i < components_.size(); ++i) {
    TComponent* c = components_[i].get();
    // The mark is cleared before Loaded, so Loaded sees Loading() as false.
    c->loading_ = false;
    c->Loaded();
  }
  // This component's own Loaded runs after all the owned ones.
  loading_ = false;
  Loaded();
}

void TComponent::FreeNotification(TComponent& other) {
  // A component is never linked to itself.
  if (&other == this) return;
  // A link is added to both lists at once, so one check keeps each pair to a single entry per
  // side.
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), &other) == freeNotifies_.end()) {
    freeNotifies_.push_back(&other);
    other.freeNotifies_.push_back(this);
  }
}

void TComponent::DropFreeNotify(TComponent* other) {
  // Removes every entry equal to other.
  freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), other), freeNotifies_.end());
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  for (size_t i = 0; i < components_.size(); ++i) {
    TComponent* c = components_[i].get();
    // The subject itself is skipped: inserting A tells its siblings B and C but not A. Each
    // receiver forwards the message down its own list.
    if (c != component) c->Notification(component, operation);
  }
}

// ---- TControl ----

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // The limits apply before the comparison. With minWidth 200 and width 200, SetWidth(150) becomes
  // 200 and nothing happens.
  ConstrainSize(width, height);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // A move alone raises only Changed; Resized also needs a new width or height.
  const bool resized = width != width_ || height != height_;
  left_ = left, top_ = top, width_ = width, height_ = height;
  Changed();
  if (resized) Resized();
}

void TControl::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void TControl::SetParent(TControl* parent) {
  // Walks up from the new parent. Finding this component there, or being given itself, makes the
  // call do nothing.
  for (TControl* p = parent; p; p = p->parent_) {
    if (p == this) return;  // no cycles
  }
  parent_ = parent;
  // The link lets Notification clear parent_ when the parent is destroyed.
  if (parent) FreeNotification(*parent);
  Changed();
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_) {
    // Visible and Enabled are virtual, so an override counts at every level of the chain.
    if (!c->Visible()) return false;
  }
  return true;
}

bool TControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->Visible() || !c->Enabled()) return false;
  }
  return true;
}

bool TControl::EnabledWithParents() const {
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->Enabled()) return false;
  }
  return true;
}

// The search starts at the parent, so a form never finds itself; without a TForm on either chain
// the result is null.
TForm* TControl::ParentForm() const {
  for (TControl* p = parent_; p; p = p->parent_) {
    if (auto* form = dynamic_cast<TForm*>(p)) return form;
  }
  for (TComponent* o = Owner(); o; o = o->Owner()) {
    if (auto* form = dynamic_cast<TForm*>(o)) return form;
  }
  return nullptr;
}

void TControl::SetFocus() {
  // Without a form this does nothing.
  if (TForm* form = ParentForm()) form->SetActiveControl(this);
}

bool TControl::Focused() const {
  TForm* form = ParentForm();
  return form && form->ActiveControl() == this;
}

void TControl::KeyDown(uint16_t& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TComponent::Changed() {
  if (OnModelChanged) OnModelChanged(*this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // After forwarding to the owned components, a parent that is going away is forgotten.
  if (operation == opRemove && component == parent_) parent_ = nullptr;
}

// ---- edits and panel ----

void TEdit::SetText(std::string text) {
  // Equal text raises neither Changed nor OnChange.
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
  if (OnChange) OnChange(this);
}

void TEdit::UserText(std::string text) {
  if (readOnly_) return;
  // The text is cut only when maxLength_ is positive; 0 or a negative value means no limit.
  if (maxLength_ > 0 && text.size() > static_cast<size_t>(maxLength_)) {
    // Cut behind a whole character: a lead byte takes its trail byte along.
    size_t keep = 0;
    while (keep < text.size()) {
      // A byte of 0x81 or more that has a following byte counts as two bytes. With a limit of 3,
      // "a" followed by two double-byte characters keeps 3 bytes; "ab" followed by one keeps 2.
      const size_t next = keep + (static_cast<uint8_t>(text[keep]) >= 0x81 && keep + 1 < text.size() ? 2 : 1);
      if (next > static_cast<size_t>(maxLength_)) break;
      keep = next;
    }
    text.resize(keep);
  }
  // SetText raises OnChange only for a new text. The extra call covers equal text, so OnChange
  // runs exactly once.
  const bool same = text == text_;
  SetText(std::move(text));
  if (same && OnChange) OnChange(this);
}

void TPanel::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

void TMemo::SetLines(std::vector<std::string> lines) {
  if (lines == lines_) return;
  lines_ = std::move(lines);
  Changed();
  if (OnChange) OnChange(this);
}

void TMemo::AddLine(std::string line) {
  // The copy lets SetLines compare old and new lines and raise the events.
  auto lines = lines_;
  lines.push_back(std::move(line));
  SetLines(std::move(lines));
}

void TMemo::ClearLines() { SetLines({}); }

std::string TMemo::Text() const {
  std::string text;
  for (size_t i = 0; i < lines_.size(); ++i) {
    // {"a","b"} gives "a\r\nb"; an empty list gives "".
    if (i > 0) text += "\r\n";
    text += lines_[i];
  }
  return text;
}

void TMemo::SetText(std::string_view text) {
  std::vector<std::string> lines;
  // Empty text gives no lines, not one empty line.
  if (!text.empty()) {
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c == '\r' || c == '\n') {
        lines.push_back(std::move(line));
        line.clear();
        // CR LF is one break: "a\r\n\nb" gives "a","","b", and "a\n" gives "a","".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        line.push_back(c);
      }
    }
    lines.push_back(std::move(line));
  }
  SetLines(std::move(lines));
}

// ---- item lists ----

int TItemList::FirstItemSince(uint64_t seen) const {
  // upper_bound relies on stamps that never fall. Stamps {1,1,2,3} with seen 1 give 2; with seen 3
  // they give 4, the count.
  return static_cast<int>(std::upper_bound(stamps_.begin(), stamps_.end(), seen) - stamps_.begin());
}

void TItemList::ReplaceItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // A replacement gives every item the same new stamp, so a mirror with any older stamp rebuilds
  // from index 0.
  stamps_.assign(items_.size(), ++stamp_);
}

void TItemList::AppendItem(std::string item) {
  items_.push_back(std::move(item));
  stamps_.push_back(++stamp_);
}

void TItemList::KeepItems(size_t count) {
  if (count >= items_.size()) return;
  items_.resize(count);
  stamps_.resize(count);
  // The stamp still advances, so ItemsStamp differs. FirstItemSince then gives ItemCount(), and
  // the mirror drops its surplus.
  ++stamp_;
}

// ---- combo box ----

void TComboBox::SetStyle(TComboBoxStyle style) {
  if (style == style_) return;
  style_ = style;
  // A drop-down list shows only the selected item's text, or empty text.
  if (style_ == csDropDownList) text_ = itemIndex_ >= 0 ? Items()[static_cast<size_t>(itemIndex_)] : "";
  Changed();
}

void TComboBox::SetItems(std::vector<std::string> items) {
  ReplaceItems(std::move(items));
  itemIndex_ = -1;
  text_.clear();
  Changed();
}

void TComboBox::AddItem(std::string item) {
  AppendItem(std::move(item));
  Changed();
}

void TComboBox::ClearItems() { SetItems({}); }

void TComboBox::TruncateItems(int count) {
  if (count < 0) count = 0;
  // A count at or above the item count changes nothing and raises no Changed.
  if (count >= ItemCount()) return;
  KeepItems(static_cast<size_t>(count));
  // A selection beyond the cut is cleared, while the text stays.
  if (itemIndex_ >= count) itemIndex_ = -1;
  Changed();
}

void TComboBox::SetItemIndex(int index) {
  // An index out of range clears both index and text. Changed runs even when nothing differs.
  if (InRange(index, Items().size())) {
    itemIndex_ = index;
    text_ = Items()[static_cast<size_t>(index)];
  } else {
    itemIndex_ = -1;
    text_.clear();
  }
  Changed();
}

void TComboBox::SetText(std::string text) {
  if (style_ == csDropDownList) {
    // The first match without case wins: with items {"Red","red"}, "RED" selects 0. With no match
    // the state stays as it is.
    for (size_t i = 0; i < Items().size(); ++i) {
      if (SameTextAscii(Items()[i], text)) {
        SetItemIndex(static_cast<int>(i));
        return;
      }
    }
    return;
  }
  if (text == text_) return;
  // Typing over a selected item leaves the list without a selection.
  if (itemIndex_ >= 0 && Items()[static_cast<size_t>(itemIndex_)] != text) itemIndex_ = -1;
  text_ = std::move(text);
  Changed();
}

void TComboBox::UserText(std::string text) {
  // A drop-down list ignores typing entirely, with no OnChange.
  if (style_ == csDropDownList) return;
  SetText(std::move(text));
  if (OnChange) OnChange(this);
}

void TComboBox::UserSelect(int index) {
  SetItemIndex(index);
  if (OnChange) OnChange(this);
}

// ---- list box ----

void TListBox::SetMultiSelect(bool multi) {
  if (multi == multiSelect_) return;
  multiSelect_ = multi;
  // Switching modes clears all marks; going to single selection marks the caret item alone.
  std::fill(selected_.begin(), selected_.end(), false);
  if (!multiSelect_ && InRange(itemIndex_, selected_.size())) selected_[static_cast<size_t>(itemIndex_)] = true;
  Changed();
}

void TListBox::SetItems(std::vector<std::string> items) {
  ReplaceItems(std::move(items));
  // The marks are resized with the items, all unselected.
  selected_.assign(Items().size(), false);
  itemIndex_ = -1;
  Changed();
}

void TListBox::AddItem(std::string item) {
  AppendItem(std::move(item));
  selected_.push_back(false);
  Changed();
}

void TListBox::ClearItems() { SetItems({}); }

void TListBox::SetItemIndex(int index) {
  // In multi-selection only the caret moves, and the marks stay.
  if (!InRange(index, Items().size())) index = -1;
  itemIndex_ = index;
  if (!multiSelect_) {
    std::fill(selected_.begin(), selected_.end(), false);
    if (index >= 0) selected_[static_cast<size_t>(index)] = true;
  }
  Changed();
}

bool TListBox::Selected(int index) const {
  return InRange(index, selected_.size()) && selected_[static_cast<size_t>(index)];
}

void TListBox::SetSelected(int index, bool selected) {
  if (!InRange(index, Items().size())) return;
  // Single selection goes through SetItemIndex; deselecting an item that is not selected does
  // nothing.
  if (!multiSelect_) {
    if (selected) {
      SetItemIndex(index);
    } else if (itemIndex_ == index) {
      SetItemIndex(-1);
    }
    return;
  }
  selected_[static_cast<size_t>(index)] = selected;
  Changed();
}

void TListBox::ClearSelection() {
  std::fill(selected_.begin(), selected_.end(), false);
  // In multi-selection the caret index is kept.
  if (!multiSelect_) itemIndex_ = -1;
  Changed();
}

int TListBox::SelCount() const { return static_cast<int>(std::count(selected_.begin(), selected_.end(), true)); }

// ---- check box and radio button ----

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed();
  if (OnClick) OnClick(this);
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  // Others are unchecked only when this button has both a parent and an owner.
  if (checked && Parent() && Owner()) {
    // Siblings are found through the owner's list; the parent groups them.
    for (int i = 0; i < Owner()->ComponentCount(); ++i) {
      auto* other = dynamic_cast<TRadioButton*>(Owner()->Components(i));
      if (other && other != this && other->Parent() == Parent() && other->checked_) {
        // The others get Changed but not OnClick.
        other->checked_ = false;
        other->Changed();
      }
    }
  }
  Changed();
  if (OnClick) OnClick(this);
}

// ---- check list box ----

void TCheckListBox::SetItems(std::vector<std::string> items) {
  ReplaceItems(std::move(items));
  checked_.assign(Items().size(), false);
  itemIndex_ = -1;
  Changed();
}

void TCheckListBox::AddItem(std::string item) {
  AppendItem(std::move(item));
  checked_.push_back(false);
  Changed();
}

void TCheckListBox::ClearItems() { SetItems({}); }

bool TCheckListBox::Checked(int index) const {
  return InRange(index, checked_.size()) && checked_[static_cast<size_t>(index)];
}

void TCheckListBox::SetChecked(int index, bool checked) {
  // An index out of range is ignored; Changed runs even when the state was already set.
  if (!InRange(index, checked_.size())) return;
  checked_[static_cast<size_t>(index)] = checked;
  Changed();
}

void TCheckListBox::SetItemIndex(int index) {
  itemIndex_ = InRange(index, Items().size()) ? index : -1;
  Changed();
}

// ---- scroll bar and spin edit ----

void TScrollBar::SetPosition(int32_t position) {
  // The position is clamped first, so an out-of-range request equal after clamping does nothing.
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  Changed();
  if (OnChange) OnChange(this);
}

void TScrollBar::SetRange(int32_t min, int32_t max) {
  // An inverted range collapses: SetRange(10,5) becomes 10..10.
  if (max < min) max = min;
  min_ = min, max_ = max;
  int32_t old = position_;
  position_ = std::clamp(position_, min_, max_);
  Changed();
  // Changed always runs. OnChange runs only when clamping moved the position: position 80 with
  // SetRange(0,50) becomes 50.
  if (OnChange && old != position_) OnChange(this);
}

int32_t TSpinEdit::Checked(int32_t value) const {
  // Equal limits, such as the default 0..0, accept any value.
  if (minValue_ == maxValue_) return value;
  // The limits may be given in either order: min 10 and max 0 act as 0..10.
  return std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

void TSpinEdit::SetValue(int32_t value) {
  value = Checked(value);
  if (value == value_) return;
  value_ = value;
  Changed();
  if (OnChange) OnChange(this);
}

void TSpinEdit::UserText(std::string_view text) {
  while (!text.empty() && static_cast<uint8_t>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<uint8_t>(text.back()) <= ' ') text.remove_suffix(1);
  // std::from_chars does not take a leading '+', but it does take '-'. So " +42 " gives 42.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty, partial ("12abc") or out-of-range text falls back to the minimum, which SetValue then
  // clamps.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) value = minValue_;
  SetValue(value);
}

void TSpinEdit::SetLimits(int32_t minValue, int32_t maxValue) {
  minValue_ = minValue, maxValue_ = maxValue;
  // The current value is clamped again, which may raise OnChange; Changed runs after that either
  // way.
  SetValue(value_);
  Changed();
}

// ---- radio group ----

void TRadioGroup::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Changed();
}

void TRadioGroup::SetItems(std::vector<std::string> items) {
  ReplaceItems(std::move(items));
  // An index still in range is kept; a larger one drops to the last item, and an empty list gives
  // -1.
  itemIndex_ = std::min(itemIndex_, ItemCount() - 1);
  Changed();
}

void TRadioGroup::AddItem(std::string item) {
  AppendItem(std::move(item));
  Changed();
}

void TRadioGroup::ClearItems() { SetItems({}); }

void TRadioGroup::SetItemIndex(int index) {
  // With 3 items, 9 becomes 2 and -5 becomes -1.
  index = std::clamp(index, -1, ItemCount() - 1);
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed();
  if (OnClick) OnClick(this);
}

// ---- form ----

void TForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Changed();
}

void TForm::SetPosition(TPosition position) {
  position_ = position;
  Changed();
}

void TForm::SetWindowState(TWindowState state) {
  windowState_ = state;
  Changed();
}

void TForm::SetActiveControl(TControl* control) {
  // The form cannot be its own active control.
  if (control == this) control = nullptr;
  if (control == activeControl_) return;
  // Controls owned by the form reach its Notification through ownership. Controls owned elsewhere
  // need the link so that their removal clears activeControl_.
  if (control && control->Owner() != this) FreeNotification(*control);
  activeControl_ = control;
  // Only OnActiveControlChange is raised, not Changed.
  if (OnActiveControlChange) OnActiveControlChange(this);
}

void TForm::SetModalResult(int32_t result) {
  modalResult_ = result;
  Changed();
  // As in a modal loop: a result ends the form.
  if (result != mrNone) Close();
}

void TForm::Close() {
  // Further calls do nothing until Reopen.
  if (closed_) return;
  closed_ = true;
  if (OnClose) OnClose(this);
  // This runs after OnClose. A result set inside OnClose sticks, because the nested Close returns
  // early, so mrCancel fills in only when none was set.
  if (modalResult_ == mrNone) modalResult_ = mrCancel;
  Changed();
  if (OnClosed) OnClosed(this);
}

void TForm::SetMinSize(int32_t width, int32_t height) {
  minWidth_ = std::max(0, width);
  minHeight_ = std::max(0, height);
  // A form smaller than its new limits grows to them.
  SetBounds(Left(), Top(), Width(), Height());
  Changed();
}

void TForm::ConstrainSize(int32_t& width, int32_t& height) const {
  width = std::max(width, minWidth_);
  height = std::max(height, minHeight_);
}

void TForm::Notification(TComponent* component, TOperation operation) {
  TControl::Notification(component, operation);
  // Forgets the active control when it goes.
  if (operation == opRemove && component == activeControl_) activeControl_ = nullptr;
}

}  // namespace pel
