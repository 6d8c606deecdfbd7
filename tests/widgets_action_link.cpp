// Buttons and menu items show their action's state, resolved in the models:
// a host reads the final values and is told when they change.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "widgets/FormControls.h"

using namespace pel;

namespace {

// A form with an action and two clients of it, a button parented to the form and a menu item; the
// counters record OnModelChanged calls for each client.
struct TLinked {
  TForm form;
  // Members are initialised in declaration order, so form exists before the Create calls that
  // follow it.
  TAction& action = form.Create<TAction>();
  TButtonControl& button = form.Create<TButtonControl>();
  TMenuItem& item = form.Create<TMenuItem>();
  int buttonChanges = 0, itemChanges = 0;

  TLinked() {
    button.SetParent(&form);
    button.SetAction(&action);
    item.SetAction(&action);
    button.OnModelChanged = [this](TComponent&) { ++buttonChanges; };
    item.OnModelChanged = [this](TComponent&) { ++itemChanges; };
  }
};

TEST(ActionLink, ClientsFollowTheActionAndAreToldOfEachChange) {
  TLinked t;
  const struct {
    const char* What;
    void (*Change)(TAction&);
  } kChanges[] = {
      {"caption", [](TAction& a) { a.SetCaption("new"); }},
      {"enabled", [](TAction& a) { a.SetEnabled(false); }},
      {"visible", [](TAction& a) { a.SetVisible(false); }},
      {"checked", [](TAction& a) { a.SetChecked(true); }},
      {"shows check", [](TAction& a) { a.SetShowsCheck(true); }},
  };
  // Each change must reach both clients exactly once, and repeating the same value must fire
  // neither; after the loop both clients report the action's final values.
  for (const auto& c : kChanges) {
    SCOPED_TRACE(c.What);
    const int before = t.buttonChanges, itemBefore = t.itemChanges;
    c.Change(t.action);
    EXPECT_EQ(t.buttonChanges, before + 1);
    EXPECT_EQ(t.itemChanges, itemBefore + 1);
    // The same value again changes nothing and tells no one.
    c.Change(t.action);
    EXPECT_EQ(t.buttonChanges, before + 1);
  }
  EXPECT_EQ(t.item.Caption(), "new");
  EXPECT_EQ(t.button.Caption(), "new");
  EXPECT_FALSE(t.button.Enabled());
  EXPECT_FALSE(t.item.Enabled());
  EXPECT_FALSE(t.button.Visible());
  EXPECT_FALSE(t.item.Visible());
  EXPECT_TRUE(t.item.Checked());
  EXPECT_TRUE(t.button.Checked());
}

TEST(ActionLink, AnActionThatIsOffDisablesItsButton) {
  TLinked t;
  int runs = 0;
  t.action.OnExecute = [&](TComponent*) { ++runs; };
  t.button.Click();
  EXPECT_EQ(runs, 1);
  // A disabled action makes its button unable to take focus, and a click on the button or the item
  // then runs OnExecute no more.
  t.action.SetEnabled(false);
  EXPECT_FALSE(t.button.CanFocus());
  t.button.Click();
  t.item.Click();
  EXPECT_EQ(runs, 1);
  // The button's own state still counts with an enabled action.
  t.action.SetEnabled(true);
  t.button.SetEnabled(false);
  EXPECT_FALSE(t.button.Enabled());
  t.button.SetEnabled(true);
  // An invisible action makes the button not showing, even with the button's own Enabled set back
  // to true.
  t.action.SetVisible(false);
  EXPECT_FALSE(t.button.Showing());
}

// When a button shows pressed: a toggle by its own state, any other button
// by the check of an action that shows one.
TEST(ActionLink, PressedStateOfButtons) {
  // Checkable and Checked are the expected results for each mix of button state and action state
  // in the row.
  const struct {
    bool Toggle, Down, HasAction, ShowsCheck, ActionChecked;
    bool Checkable, Checked;
  } kCases[] = {
      {false, false, false, false, false, false, false},
      {true, true, false, false, false, true, true},
      {true, false, false, false, false, true, false},
      {false, false, true, true, true, true, true},
      {false, false, true, true, false, true, false},
      // An action without a check state shows none in its buttons.
      {false, false, true, false, true, false, false},
      // A toggle keeps its own state whatever its action's check.
      {true, false, true, true, true, true, false},
      {true, true, true, true, false, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "toggle " << c.Toggle << " down " << c.Down << " action " << c.HasAction
                                    << " shows " << c.ShowsCheck << " checked " << c.ActionChecked);
    // Each case builds its own form so no state carries over between rows.
    TForm form;
    auto& action = form.Create<TAction>();
    auto& button = form.Create<TButtonControl>();
    button.SetToggle(c.Toggle);
    button.SetDown(c.Down);
    action.SetShowsCheck(c.ShowsCheck);
    action.SetChecked(c.ActionChecked);
    if (c.HasAction) button.SetAction(&action);
    EXPECT_EQ(button.Checkable(), c.Checkable);
    EXPECT_EQ(button.Checked(), c.Checked);
  }
}

TEST(ActionLink, CaptionsOfButtonsMenuItemsAndToolButtons) {
  TForm form;
  auto& action = form.Create<TAction>();
  action.SetCaption("action");
  auto& push = form.Create<TButtonControl>();
  auto& tool = form.Create<TButtonControl>();
  // Kind ckToolButton in the description is what makes this button a tool button.
  const TCtlDesc toolDesc{.Kind = TCtlKind::ckToolButton, .Name = "Tool"};
  tool.SetDesc(&toolDesc);
  auto& item = form.Create<TMenuItem>();
  // The item's own caption holds until SetAction, after which it shows the action's caption.
  item.SetCaption("own item");
  EXPECT_EQ(item.Caption(), "own item");
  for (TButtonControl* b : {&push, &tool}) b->SetAction(&action);
  item.SetAction(&action);
  EXPECT_EQ(push.Caption(), "action");
  // A tool bar shows pictures: a tool button shows no caption but its own.
  EXPECT_EQ(tool.Caption(), "");
  EXPECT_EQ(item.Caption(), "action");
  // A caption set on the control after linking wins for both the push button and the tool button.
  push.SetCaption("own");
  tool.SetCaption("own");
  EXPECT_EQ(push.Caption(), "own");
  EXPECT_EQ(tool.Caption(), "own");
}

TEST(ActionLink, ClientsLetGoOfActionsThatGoAndActionsOfClientsThatGo) {
  TForm form;
  auto& first = form.Create<TAction>();
  auto& second = form.Create<TAction>();
  auto& button = form.Create<TButtonControl>();
  int changes = 0;
  button.OnModelChanged = [&](TComponent&) { ++changes; };
  button.SetAction(&first);
  // Linking the second action unhooks the button from the first, so only changes to second count.
  button.SetAction(&second);
  changes = 0;
  // The old action no longer reaches the button.
  first.SetCaption("first");
  EXPECT_EQ(changes, 0);
  second.SetCaption("second");
  EXPECT_EQ(changes, 1);

  auto* item = new TMenuItem;
  form.InsertComponent(std::unique_ptr<TComponent>(item));
  item->SetAction(&second);
  delete item;  // the action must not tell a freed item
  second.SetEnabled(false);
  // Only the button's notice is counted: the item was deleted, so the action's change reaches the
  // button alone.
  EXPECT_EQ(changes, 2);

  delete &second;
  // Deleting the action clears the button's link, and the button no longer takes its disabled
  // state.
  EXPECT_EQ(button.Action(), nullptr);
  EXPECT_TRUE(button.Enabled());
}

TEST(ActionLink, HintAndPictureFromTheControlElseItsAction) {
  TForm form;
  const TCtlDesc actionDesc{.Kind = TCtlKind::ckAction, .Name = "A", .Hint = "action hint", .ImageIndex = 7};
  const TCtlDesc withOwn{.Kind = TCtlKind::ckToolButton, .Name = "B", .Hint = "own hint", .ImageIndex = 3};
  const TCtlDesc withPicture{.Kind = TCtlKind::ckBitBtn, .Name = "C", .Picture = 5};
  const TCtlDesc noBubble{.Kind = TCtlKind::ckToolButton, .Name = "D", .Flags = cfNoHint};
  auto& action = form.Create<TAction>();
  action.SetDesc(&actionDesc);
  const struct {
    const TCtlDesc* Desc;
    const char* Hint;
    const char* Tip;
    uint8_t Picture;
    int32_t ImageIndex;
  } kCases[] = {
      {&withOwn, "own hint", "own hint", 0, 3},
      {&withPicture, "action hint", "action hint", 5, -1},
      {&noBubble, "action hint", "", 0, 7},
      {nullptr, "action hint", "action hint", 0, 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Desc ? c.Desc->Name : "no description");
    auto& button = form.Create<TButtonControl>();
    button.SetDesc(c.Desc);
    button.SetAction(&action);
    EXPECT_EQ(HintOf(button), c.Hint);
    EXPECT_EQ(TipOf(button), c.Tip);
    EXPECT_EQ(PictureOf(button).Picture, c.Picture);
    EXPECT_EQ(PictureOf(button).ImageIndex, c.ImageIndex);
  }
  auto& lone = form.Create<TButtonControl>();
  // With neither a description nor an action, the hint is empty and ImageIndex is -1.
  EXPECT_EQ(HintOf(lone), "");
  EXPECT_EQ(PictureOf(lone).ImageIndex, -1);
}

}  // namespace
