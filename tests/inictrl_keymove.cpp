/*
 * Checks how arrow keys move focus between ZIniEdit controls that have MoveCursor set. The fixture
 * lays out a 3 by 3 grid, and Press focuses an edit, sends KeyDown and reports the form's active
 * control. The tests expect the nearest ZIniEdit in the key's direction to take focus, with Return
 * acting like Down. At an edge, or when Tab is pressed, focus stays, and the key code is never
 * changed.
 */
#include <gtest/gtest.h>

#include <string>

#include "inictrl/ZINICtrl.h"

using namespace pel;

namespace {

// A 3 x 3 grid of edits, created row by row, 100 apart across and 50 down.
class IniEditKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int row = 0; row < 3; ++row) {
      // grid_ is indexed column first, so grid_[1][2] is e12 at left 100, top 100.
      for (int col = 0; col < 3; ++col) grid_[col][row] = &Edit(col * 100, row * 50, "e" + std::to_string(col) + std::to_string(row));
    }
  }

  ZIniEdit& Edit(int32_t left, int32_t top, std::string name) {
    auto& edit = form_.Create<ZIniEdit>();
    edit.SetName(std::move(name));
    edit.SetBounds(left, top, 80, 21);
    edit.SetMoveCursor(true);
    return edit;
  }

  // Presses key on the edit and returns the name of the focused control.
  std::string Press(ZIniEdit& from, uint16_t key) {
    from.SetFocus();
    uint16_t k = key;
    from.KeyDown(k, 0);
    EXPECT_EQ(k, key);  // never swallowed
    // An empty name means the form has no active control.
    return form_.ActiveControl() ? form_.ActiveControl()->Name() : "";
  }

  TForm form_;
  ZIniEdit* grid_[3][3] = {};
};

}  // namespace

TEST_F(IniEditKeys, Directions) {
  struct Case {
    int col, row;
    uint16_t key;
    const char* expected;
  } cases[] = {
      {1, 1, vkDown, "e12"},   {1, 1, vkReturn, "e12"}, {1, 1, vkUp, "e10"},   {1, 1, vkRight, "e21"},
      {1, 1, vkLeft, "e01"},   {0, 0, vkDown, "e01"},   {0, 0, vkUp, "e00"},   {0, 0, vkLeft, "e00"},
      {2, 2, vkRight, "e22"},  {2, 2, vkDown, "e22"},   {0, 2, vkRight, "e12"}, {2, 0, vkLeft, "e10"},
      {1, 1, 9 /* tab */, "e11"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Press(*grid_[c.col][c.row], c.key), c.expected)
        << "from e" << c.col << c.row << " key " << c.key;
  }
}

// Two edits at the same spot are equally near, and both are nearer than e01; the one created later
// takes focus.
TEST_F(IniEditKeys, LaterOfEquallyNearWins) {
  ZIniEdit& first = Edit(0, 20, "first");
  ZIniEdit& second = Edit(0, 20, "second");
  (void)first, (void)second;
  EXPECT_EQ(Press(*grid_[0][0], vkDown), "second");
}

// A plain TEdit is never a target, and an edit 1001 below is out of reach; moving it to 1000 puts
// it within range.
TEST_F(IniEditKeys, OnlyVisibleIniEditsWithin1000) {
  TForm form;
  auto& from = form.Create<ZIniEdit>();
  from.SetName("from");
  from.SetMoveCursor(true);
  auto& plain = form.Create<TEdit>();  // not an ini edit
  plain.SetBounds(0, 10, 10, 10);
  auto& far = form.Create<ZIniEdit>();
  far.SetName("far");
  far.SetBounds(0, 1001, 10, 10);
  from.SetFocus();
  uint16_t key = vkDown;
  from.KeyDown(key, 0);
  EXPECT_EQ(form.ActiveControl(), &from);

  far.SetTop(1000);
  from.KeyDown(key, 0);
  EXPECT_EQ(form.ActiveControl(), &far);

  // The nearest is the target even when hidden: then the focus stays.
  auto& panel = form.Create<TPanel>();
  auto& hidden = form.Create<ZIniEdit>();
  hidden.SetBounds(0, 500, 10, 10);
  hidden.SetParent(&panel);
  panel.SetVisible(false);
  from.SetFocus();
  from.KeyDown(key, 0);
  EXPECT_EQ(form.ActiveControl(), &from);
  panel.SetVisible(true);
  from.KeyDown(key, 0);
  EXPECT_EQ(form.ActiveControl(), &hidden);
}

TEST_F(IniEditKeys, NoMovementWhenSwitchedOffHandledOrNotOnAForm) {
  ZIniEdit& from = *grid_[1][1];
  from.SetMoveCursor(false);
  EXPECT_EQ(Press(from, vkDown), "e11");
  from.SetMoveCursor(true);

  // A handler that sets the key to 0 marks it handled, so no movement follows.
  from.OnKeyDown = [](TComponent*, uint16_t& key, TShiftState) { key = 0; };
  from.SetFocus();
  uint16_t key = vkDown;
  from.KeyDown(key, 0);
  EXPECT_EQ(form_.ActiveControl(), &from);
  from.OnKeyDown = nullptr;

  // Edits whose parent is a panel rather than the form itself do not move focus.
  TForm form;
  TPanel& holder = form.Create<TPanel>();
  auto& a = holder.Create<ZIniEdit>();
  auto& b = holder.Create<ZIniEdit>();
  a.SetMoveCursor(true);
  b.SetTop(30);
  a.SetFocus();
  key = vkDown;
  a.KeyDown(key, 0);
  EXPECT_EQ(form.ActiveControl(), &a);
}
