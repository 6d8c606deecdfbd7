/*
 * Tests the component and control models: ownership and free notifications under a TForm, focus
 * tracking, memo line splitting, combo box styles and item stamps, list box selection,
 * radio-button exclusion and range clamping. Probe writes its destruction and removal notices into
 * one shared vector, so a test can compare the exact order of events. The mirror test applies
 * random edits and checks that a copy rebuilt only from FirstItemSince and ItemsStamp matches the
 * model's items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "widgets/Controls.h"

using namespace pel;

namespace {

// Records its own destruction and what it was told.
class Probe : public TComponent {
 public:
  // Only a raw pointer to the log is kept, so the log must outlive every Probe; the destructor
  // writes to it.
  Probe(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  ~Probe() override { log_->push_back("free " + tag_); }
  TComponent* watched = nullptr;

 protected:
  // The base Notification runs first so TComponent's own handling still happens; watched is then
  // cleared so the probe never holds a freed component.
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == watched) {
      log_->push_back(tag_ + " lost watched");
      watched = nullptr;
    }
  }

 private:
  std::vector<std::string>* log_;
  std::string tag_;
};

}  // namespace

TEST(TComponentModel, OwnershipOrderAndNotifications) {
  std::vector<std::string> log;
  {
    TForm form;
    auto& a = form.Create<Probe>(&log, "a");
    auto& b = form.Create<Probe>(&log, "b");
    auto& c = form.Create<Probe>(&log, "c");
    a.SetName("Alpha");
    EXPECT_EQ(form.ComponentCount(), 3);
    EXPECT_EQ(form.Components(1), &b);
    // With three components, index 3 is one past the end and yields nullptr.
    EXPECT_EQ(form.Components(3), nullptr);
    // "ALPHA" finds the component named "Alpha", so this lookup ignores case.
    EXPECT_EQ(form.FindComponent("ALPHA"), &a);
    EXPECT_EQ(a.Owner(), &form);

    c.watched = &a;
    TForm elsewhere;
    auto& d = elsewhere.Create<Probe>(&log, "d");
    d.watched = &a;
    // d belongs to another form, so only this call makes it hear of a's free.
    a.FreeNotification(d);

    // Calling reset on what RemoveComponent returns frees a at once, which is why "free a" lands
    // between the two notices.
    form.RemoveComponent(a).reset();
    // Removal tells the siblings at once; the free tells the rest.
    EXPECT_EQ(log, (std::vector<std::string>{"c lost watched", "free a", "d lost watched"}));
    EXPECT_EQ(form.ComponentCount(), 2);
    EXPECT_EQ(form.Components(0), &b);
    log.clear();
  }
  // The form frees the last created first; "elsewhere" went before it.
  EXPECT_EQ(log, (std::vector<std::string>{"free d", "free c", "free b"}));
}

TEST(TComponentModel, FocusFollowsTheFormAndForgetsFreedControls) {
  TForm form;
  auto& edit = form.Create<TEdit>();
  edit.SetFocus();
  EXPECT_EQ(form.ActiveControl(), &edit);
  EXPECT_TRUE(edit.Focused());
  // Freeing the focused control has to clear ActiveControl, or the form would keep a pointer to
  // it.
  form.RemoveComponent(edit).reset();
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST(ControlModels, MemoTextAndLines) {
  TMemo memo;
  // CR LF, lone LF and lone CR each end a line, and Text rejoins the lines with CR LF.
  memo.SetText("a\r\nb\nc\rd");
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(memo.Text(), "a\r\nb\r\nc\r\nd");
  memo.SetText("x\r\n");
  // A trailing break leaves an empty last line, and Text gives that CR LF back.
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"x", ""}));
  EXPECT_EQ(memo.Text(), "x\r\n");
  memo.SetText("");
  EXPECT_TRUE(memo.Lines().empty());
}

TEST(ControlModels, ComboBoxStyles) {
  TComboBox combo;
  combo.SetItems({"One", "Two"});
  combo.SetItemIndex(1);
  EXPECT_EQ(combo.Text(), "Two");
  combo.SetText("free text");
  EXPECT_EQ(combo.Text(), "free text");
  // Index 5 is out of range, so nothing is selected and the text empties.
  combo.SetItemIndex(5);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");

  // In csDropDownList the text must match an item, ignoring case: "one" selects "One", while
  // "three" leaves index 0 unchanged.
  combo.SetStyle(csDropDownList);
  combo.SetText("one");
  EXPECT_EQ(combo.ItemIndex(), 0);
  EXPECT_EQ(combo.Text(), "One");
  combo.SetText("three");
  EXPECT_EQ(combo.ItemIndex(), 0);
  combo.ClearItems();
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
}

TEST(ControlModels, ItemStampsTellAMirrorWhatItHasNotSeen) {
  TComboBox combo;
  EXPECT_EQ(combo.FirstItemSince(0), 0);
  combo.SetItems({"1", "2", "3"});
  const uint64_t a = combo.ItemsStamp();
  EXPECT_EQ(combo.FirstItemSince(0), 0);
  // If nothing changed since stamp a, the first unseen index equals the item count, 3.
  EXPECT_EQ(combo.FirstItemSince(a), 3) << "nothing new";
  combo.AddItem("4");
  combo.AddItem("5");
  EXPECT_EQ(combo.FirstItemSince(a), 3);
  const uint64_t b = combo.ItemsStamp();
  // A move played in the middle of the game: the tail goes, a new item comes.
  combo.TruncateItems(2);
  combo.AddItem("x");
  EXPECT_EQ(combo.FirstItemSince(b), 2);
  EXPECT_EQ(combo.FirstItemSince(a), 2);
  const uint64_t c = combo.ItemsStamp();
  combo.TruncateItems(1);
  // Truncation alone gives a new stamp, so a mirror learns it must drop its tail.
  EXPECT_NE(combo.ItemsStamp(), c);
  EXPECT_EQ(combo.FirstItemSince(c), 1);
  // The same text put in anew is new.
  combo.SetItems({"1"});
  EXPECT_EQ(combo.FirstItemSince(c), 0);
}

TEST(ControlModels, AMirrorFollowingTheStampsShowsTheItems) {
  // A host's list as the desktop keeps it: looks at the model now and then.
  struct TMirror {
    std::vector<std::string> shown;
    uint64_t seen = 0;
    // from is read before seen is updated; e.g. with 5 shown and from 2, the mirror keeps 2 and
    // appends items 2 onward.
    void Sync(const TComboBox& model) {
      const int from = model.FirstItemSince(seen);
      seen = model.ItemsStamp();
      shown.resize(std::min(shown.size(), static_cast<size_t>(from)));
      for (size_t i = shown.size(); i < model.Items().size(); ++i) shown.push_back(model.Items()[i]);
    }
  };
  TComboBox combo;
  TMirror eager, lazy;  // one looks after every change, one now and then
  // The fixed seed makes the 2000 steps repeat exactly.
  std::mt19937 rng(5);
  for (int step = 0; step < 2000; ++step) {
    const int n = combo.ItemCount();
    switch (rng() % 8) {
      case 0: combo.SetItems({std::to_string(rng() % 3), "b"}); break;
      case 1: combo.ClearItems(); break;
      // rng % n lies in 0..n-1, so a non-empty list always shrinks; the n == 0 guard avoids a
      // modulo by zero.
      case 2: combo.TruncateItems(n > 0 ? static_cast<int>(rng() % static_cast<unsigned>(n)) : 0); break;
      default: combo.AddItem(std::to_string(rng() % 4)); break;
    }
    eager.Sync(combo);
    if (rng() % 5 == 0) lazy.Sync(combo);
    ASSERT_EQ(eager.shown, combo.Items()) << "step " << step;
  }
  lazy.Sync(combo);
  EXPECT_EQ(lazy.shown, combo.Items());
}

TEST(ControlModels, ListBoxSelection) {
  TListBox list;
  list.SetItems({"a", "b", "c"});
  list.SetItemIndex(1);
  // Without MultiSelect, selecting item 2 moves ItemIndex there and drops item 1.
  list.SetSelected(2, true);
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_FALSE(list.Selected(1));
  EXPECT_EQ(list.SelCount(), 1);

  list.SetMultiSelect(true);
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  // There is no item 7, so the count stays 2.
  list.SetSelected(7, true);
  EXPECT_EQ(list.SelCount(), 2);
  list.ClearSelection();
  EXPECT_EQ(list.SelCount(), 0);
}

TEST(ControlModels, RadioButtonsOfOneParentExcludeEachOther) {
  TForm form;
  auto& group = form.Create<TPanel>();
  auto& a = form.Create<TRadioButton>();
  auto& b = form.Create<TRadioButton>();
  auto& elsewhere = form.Create<TRadioButton>();
  a.SetParent(&group);
  b.SetParent(&group);
  // Its parent is the form, not the panel, so checking b clears only a.
  elsewhere.SetParent(&form);
  a.SetChecked(true);
  elsewhere.SetChecked(true);
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(elsewhere.Checked());
}

TEST(ControlModels, RangesOfScrollBarSpinEditAndRadioGroup) {
  TScrollBar bar;
  bar.SetPosition(500);
  EXPECT_EQ(bar.Position(), 100);
  bar.SetPosition(-3);
  EXPECT_EQ(bar.Position(), 0);

  TSpinEdit spin;
  spin.SetValue(-99999);
  EXPECT_EQ(spin.Value(), -99999);  // no limits while both are equal
  // Setting the limits pulls the value -99999 up to the new minimum, 1.
  spin.SetLimits(1, 19);
  EXPECT_EQ(spin.Value(), 1);
  spin.SetValue(25);
  EXPECT_EQ(spin.Value(), 19);

  TRadioGroup group;
  group.SetItems({"a", "b"});
  group.SetItemIndex(5);
  // An index of 5 clamps to the last item, 1, but any negative index becomes -1.
  EXPECT_EQ(group.ItemIndex(), 1);
  group.SetItemIndex(-7);
  EXPECT_EQ(group.ItemIndex(), -1);
}
