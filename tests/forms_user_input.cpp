// The one entry for a user's input: by the kind of input and the kind of control.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "forms/DescribedForm.h"
#include "forms/UserInput.h"
#include "widgets/FormControls.h"

using namespace pel;

namespace {

// The combo, the list and the radio group share these items; a namespace-scope array lives for the
// whole run, so the descriptors can point at it.
constexpr std::array<std::string_view, 3> kItems{"a", "b", "c"};

// The first entry is the form itself. Parent and Action name other entries by their Name, so Tab1
// and Tab2 belong to Pages and Item belongs to Menu and runs Act, whose shortcut is Ctrl+K.
const TCtlDesc kControls[] = {
    {.Kind = TCtlKind::ckForm, .Name = "FrmInput", .Width = 400, .Height = 300},
    {.Kind = TCtlKind::ckEdit, .Name = "Edit", .Width = 80, .Height = 21, .MaxLength = 3},
    {.Kind = TCtlKind::ckMemo, .Name = "Memo", .Width = 80, .Height = 60},
    {.Kind = TCtlKind::ckSpinEdit, .Name = "Spin", .Width = 60, .Height = 21, .MinValue = 1, .MaxValue = 9, .Value = 1},
    {.Kind = TCtlKind::ckComboBox, .Name = "Combo", .Width = 60, .Height = 21, .Items = kItems},
    {.Kind = TCtlKind::ckComboList, .Name = "List", .Width = 60, .Height = 21, .Items = kItems},
    {.Kind = TCtlKind::ckRadioGroup, .Name = "Radio", .Width = 90, .Height = 60, .Items = kItems},
    {.Kind = TCtlKind::ckLabel, .Name = "Label", .Caption = "x"},
    {.Kind = TCtlKind::ckButton, .Name = "Button", .Width = 75, .Height = 25, .Flags = cfDefault},
    {.Kind = TCtlKind::ckPageControl, .Name = "Pages", .Width = 200, .Height = 100},
    {.Kind = TCtlKind::ckTabSheet, .Name = "Tab1", .Parent = "Pages", .Caption = "1"},
    {.Kind = TCtlKind::ckTabSheet, .Name = "Tab2", .Parent = "Pages", .Caption = "2"},
    {.Kind = TCtlKind::ckAction, .Name = "Act", .ShortCut = scCtrl | 'K'},
    {.Kind = TCtlKind::ckPopupMenu, .Name = "Menu"},
    {.Kind = TCtlKind::ckMenuItem, .Name = "Item", .Parent = "Menu", .Action = "Act"},
};
const TFormDesc kForm{.Name = "TFrmInput", .Controls = kControls};

// Every control comes from kForm through TDescribedForm; the test form adds nothing of its own.
struct TInputForm : TDescribedForm {
  TInputForm() : TDescribedForm(kForm) {}
};

// UserType returns Taken for kinds that hold text and NotForKind for the rest, and a taken text
// makes its control the form's active control.
TEST(UserInput, TypedTextGoesToTheControlsThatTakeTextAndFocusesThem) {
  TInputForm form;
  const struct {
    const char* Name;
    const char* Typed;
    TInputResult Result;
  } kCases[] = {
      {"Edit", "abcd", TInputResult::Taken},
      {"Memo", "one\r\ntwo", TInputResult::Taken},
      {"Spin", "7", TInputResult::Taken},
      {"Combo", "free", TInputResult::Taken},
      {"Radio", "a", TInputResult::NotForKind},
      {"Label", "a", TInputResult::NotForKind},
      {"Button", "a", TInputResult::NotForKind},
      {"Act", "a", TInputResult::NotForKind},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    // The lookup is dereferenced at once; every name in kCases is a Name in kControls.
    TComponent& target = *form.FindComponent(c.Name);
    EXPECT_EQ(UserType(target, c.Typed), c.Result);
    // Focus is only expected where the text was taken.
    if (c.Result == TInputResult::Taken) EXPECT_EQ(form.ActiveControl(), &target);
  }
  // Each control took the text its own way: the edit to its length, the spin as a number.
  EXPECT_EQ(form.Part<TEdit>("Edit").Text(), "abc");
  // The typed CR LF splits the memo's text into two lines.
  EXPECT_EQ(form.Part<TMemo>("Memo").Lines().size(), 2u);
  EXPECT_EQ(form.Part<TSpinEdit>("Spin").Value(), 7);
  EXPECT_EQ(form.Part<TComboBox>("Combo").Text(), "free");
}

TEST(UserInput, ChoosingAnItemOrAValue) {
  TInputForm form;
  int changes = 0;
  // OnChange counts each change made to the list.
  form.Part<TComboBox>("List").OnChange = [&](TComponent*) { ++changes; };
  EXPECT_EQ(UserSelect(form.Part<TComboBox>("List"), 1), TInputResult::Taken);
  EXPECT_EQ(form.Part<TComboBox>("List").Text(), "b");
  EXPECT_EQ(changes, 1);  // the user's choice, unlike the program's, is told
  // Choosing an item in the radio group also makes it the active control.
  EXPECT_EQ(UserSelect(form.Part<TRadioGroup>("Radio"), 2), TInputResult::Taken);
  EXPECT_EQ(form.Part<TRadioGroup>("Radio").ItemIndex(), 2);
  EXPECT_EQ(form.ActiveControl(), form.FindComponent("Radio"));
  // A spin edit's arrows step to a value, held within its limits.
  EXPECT_EQ(UserSelect(form.Part<TSpinEdit>("Spin"), 12), TInputResult::Taken);
  // 12 is above the spin's MaxValue of 9, so the value held is 9.
  EXPECT_EQ(form.Part<TSpinEdit>("Spin").Value(), 9);
  // An edit has neither items nor a value, so a choice is not for its kind.
  EXPECT_EQ(UserSelect(form.Part<TEdit>("Edit"), 0), TInputResult::NotForKind);

  // ItemsOf gives the control itself as the item list for a combo or a radio group and null for a
  // spin edit, so a caller must check for null.
  EXPECT_EQ(ItemsOf(form.Part<TComboBox>("Combo")), &form.Part<TComboBox>("Combo"));
  EXPECT_EQ(ItemsOf(form.Part<TRadioGroup>("Radio")), &form.Part<TRadioGroup>("Radio"));
  EXPECT_EQ(ItemsOf(form.Part<TSpinEdit>("Spin")), nullptr);
}

TEST(UserInput, PressesOnButtonsMenuItemsAndTabs) {
  TInputForm form;
  int clicks = 0, runs = 0;
  form.Part<TButtonControl>("Button").OnClick = [&](TComponent*) { ++clicks; };
  form.Part<TAction>("Act").OnExecute = [&](TComponent*) { ++runs; };
  EXPECT_EQ(UserPress(form.Part<TButtonControl>("Button")), TInputResult::Taken);
  // Item has no OnClick set: pressing it runs Act's OnExecute, which counts one run.
  EXPECT_EQ(UserPress(*form.FindComponent("Item")), TInputResult::Taken);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(runs, 1);

  auto& pages = form.Part<TPageControl>("Pages");
  auto& tab2 = form.Part<TTabSheet>("Tab2");
  // Pressing a tab sheet makes it the active page of its page control.
  EXPECT_EQ(UserPress(tab2), TInputResult::Taken);
  EXPECT_EQ(pages.ActivePage(), &tab2);
  // A hidden tab cannot be pressed.
  auto& tab1 = form.Part<TTabSheet>("Tab1");
  tab1.SetTabVisible(false);
  // Ignored, not NotForKind: a tab can be pressed, but not this hidden one, so the active page
  // stays Tab2.
  EXPECT_EQ(UserPress(tab1), TInputResult::Ignored);
  EXPECT_EQ(pages.ActivePage(), &tab2);
  EXPECT_EQ(UserPress(form.Part<TEdit>("Edit")), TInputResult::NotForKind);
}

TEST(UserInput, KeysGoToTheFormAndPointersToBoardsOnly) {
  TInputForm form;
  int runs = 0, clicks = 0;
  form.Part<TAction>("Act").OnExecute = [&](TComponent*) { ++runs; };
  form.Part<TButtonControl>("Button").OnClick = [&](TComponent*) { ++clicks; };
  // The form finds Ctrl+K on Act even though Act is reached only through the menu item.
  EXPECT_EQ(UserKey(form, scCtrl | 'K'), TInputResult::Taken);
  EXPECT_EQ(runs, 1);
  // Return clicks the button marked cfDefault.
  EXPECT_EQ(UserKey(form, kcReturn), TInputResult::Taken);  // the default button
  EXPECT_EQ(clicks, 1);
  // No control has Ctrl+Q as its shortcut, so the key is Ignored.
  EXPECT_EQ(UserKey(form, scCtrl | 'Q'), TInputResult::Ignored);
  // Keys go only to the form; sent to an edit, they are not for its kind.
  EXPECT_EQ(UserKey(form.Part<TEdit>("Edit"), kcReturn), TInputResult::NotForKind);
  // Pointer input goes only to boards, so an edit returns NotForKind.
  EXPECT_EQ(UserPointer(form.Part<TEdit>("Edit"), TPointerInput::Click, TMouseButton::mbLeft, 1, 1, 0),
            TInputResult::NotForKind);
}

}  // namespace
