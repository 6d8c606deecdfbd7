/*
 * Turns a script's or page's input into calls on a form's controls. Each function tests the
 * target's dynamic type against the kinds it serves and returns NotForKind when none fits;
 * otherwise it focuses the target where it is a TControl and hands the input to that control's own
 * method.
 */
#include "forms/UserInput.h"

#include "forms/DescribedForm.h"
#include "widgets/FormControls.h"

namespace pel {

namespace {

void Focus(TComponent& target) {
  if (auto* control = dynamic_cast<TControl*>(&target)) control->SetFocus();
}

}  // namespace

TInputResult UserType(TComponent& target, std::string text) {
  auto* edit = dynamic_cast<TEdit*>(&target);
  auto* spin = dynamic_cast<TSpinEdit*>(&target);
  auto* memo = dynamic_cast<TMemo*>(&target);
  auto* combo = dynamic_cast<TComboBox*>(&target);
  // Checked before focusing, so input meant for another kind never moves the focus.
  if (!edit && !spin && !memo && !combo) return TInputResult::NotForKind;
  Focus(target);
  // The first matching cast wins: edit, then spin edit, memo, combo. Only the spin edit receives a
  // copy of the text, and a memo's text is set directly.
  if (edit) edit->UserText(std::move(text));
  else if (spin) spin->UserText(text);
  else if (memo) memo->SetText(text);
  else combo->UserText(std::move(text));
  return TInputResult::Taken;
}

const TItemList* ItemsOf(const TComponent& component) {
  if (const auto* combo = dynamic_cast<const TComboBox*>(&component)) return combo;
  if (const auto* radio = dynamic_cast<const TRadioGroup*>(&component)) return radio;
  return nullptr;
}

TInputResult UserSelect(TComponent& target, int32_t index) {
  auto* combo = dynamic_cast<TComboBox*>(&target);
  auto* radio = dynamic_cast<TRadioGroup*>(&target);
  auto* spin = dynamic_cast<TSpinEdit*>(&target);
  if (!combo && !radio && !spin) return TInputResult::NotForKind;
  Focus(target);
  if (combo) combo->UserSelect(index);
  else if (radio) radio->SetItemIndex(index);
  else spin->SetValue(index);
  return TInputResult::Taken;
}

TInputResult UserPress(TComponent& target) {
  if (auto* button = dynamic_cast<TButtonControl*>(&target)) {
    button->Click();
  } else if (auto* item = dynamic_cast<TMenuItem*>(&target)) {
    item->Click();
  } else if (auto* sheet = dynamic_cast<TTabSheet*>(&target)) {
    TPageControl* pages = sheet->PageControl();
    // A hidden tab, or a sheet with no page control, gives Ignored rather than NotForKind.
    if (!sheet->TabVisible() || !pages) return TInputResult::Ignored;
    pages->SetActivePage(sheet);
  } else {
    return TInputResult::NotForKind;
  }
  return TInputResult::Taken;
}

// Only board controls take pointer input; button and shift are passed on only where the board's
// method takes them.
TInputResult UserPointer(TComponent& target, TPointerInput what, TMouseButton button, int32_t x, int32_t y,
                         TShiftState shift) {
  auto* board = dynamic_cast<TBoardControl*>(&target);
  if (!board) return TInputResult::NotForKind;
  switch (what) {
    case TPointerInput::Down: board->MouseDown(button, x, y, shift); break;
    case TPointerInput::Up: board->MouseUp(button, x, y, shift); break;
    case TPointerInput::Move: board->MouseMove(x, y, shift); break;
    case TPointerInput::Click: board->Click(button, x, y, shift); break;
    case TPointerInput::LongPress: board->LongPress(x, y); break;
    case TPointerInput::Swipe: board->Swipe(x); break;
  }
  return TInputResult::Taken;
}

// HandleKey's result alone decides between Taken and Ignored.
TInputResult UserKey(TComponent& form, TShortCut chord) {
  auto* described = dynamic_cast<TDescribedForm*>(&form);
  if (!described) return TInputResult::NotForKind;
  return described->HandleKey(chord) ? TInputResult::Taken : TInputResult::Ignored;
}

}  // namespace pel
