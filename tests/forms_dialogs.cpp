// The stone edit dialog, the question for a missing move, and the board's
// pointer input reaching them through the editor's services.
#include <gtest/gtest.h>

#include <functional>

#include "board/BadukTable.h"
#include "forms/BoardControl.h"
#include "forms/FormUi.h"
#include "forms/StoneEdit.h"
#include "forms/TableTemp.h"
#include "forms/TavolinMain.h"
#include "forms_helpers.h"
#include "widgets/FormControls.h"

namespace pel::test {
namespace {

using TUserActs = std::function<void(TDescribedForm&)>;

// Returns a script that clicks the named buttons in turn and stops before any click that would
// find the dialog already closed, so a button that closes it ends the script; an empty list clicks
// nothing, and the host then closes the dialog as cancelled.
TUserActs Buttons(std::vector<std::string> names) {
  return [names](TDescribedForm& f) {
    for (const auto& n : names) {
      if (f.Closed()) return;
      f.Part<TButtonControl>(n).Click();
    }
  };
}

// Returns a script that types the text into the number box, converted to CP949 by K, and then
// clicks a single button.
TUserActs TypeThen(std::string text, std::string button) {
  return [text, button](TDescribedForm& f) {
    f.Part<TEdit>("EditNum").UserText(K(text));
    f.Part<TButtonControl>(button).Click();
  };
}

// One dialog session: the stone's type before it, the user's script, what EditStone should return,
// and the stone's type, shape, UTF-8 character and preset flag afterwards.
struct StoneCase {
  std::string name;
  stType type;
  TUserActs acts;
  bool confirmed;
  stType typeAfter;
  shShape shapeAfter;
  std::string charAfter;
  bool presetAfter;
};

// Reading the cases: keys 1 to 4 leave "4", so the keypad starts over once three characters are
// held; C clears, so only 9 remains; a number followed by the circle button keeps the number and
// sets no shape; "007" is stored as "7"; non-numeric text turns the point into stChar; both ways
// of cancelling leave the stone as set and not preset.
TEST(StoneEditDialog, KeypadShapesDeleteAndOk) {
  const StoneCase cases[] = {
      {"keypad wraps after three", stBlack, Buttons({"Btn1", "Btn2", "Btn3", "Btn4", "BtnOk"}), true, stBlack,
       shNone, "4", true},
      {"C empties", stBlack, Buttons({"Btn1", "BtnC", "Btn9", "BtnOk"}), true, stBlack, shNone, "9", true},
      {"zero key", stWhite, Buttons({"Btn1", "Btn0", "BtnOk"}), true, stWhite, shNone, "10", true},
      {"circle then number", stBlack, TypeThen("12", "Button11"), true, stBlack, shNone, "12", true},
      {"circle alone", stWhite, Buttons({"Button11"}), true, stWhite, shCircle, "", true},
      {"square", stBlack, Buttons({"Button14"}), true, stBlack, shRect, "", true},
      {"text point", stBlack, TypeThen("A", "BtnOk"), true, stChar, shNone, "A", true},
      {"leading zeros", stBlack, TypeThen("007", "BtnOk"), true, stBlack, shNone, "7", true},
      // The number lands on the emptied point and makes it a label.
      {"delete then number", stBlack, TypeThen("5", "BtnDel"), true, stChar, shNone, "5", true},
      {"delete", stWhite, Buttons({"BtnDel"}), true, stNone, shNone, "", false},
      {"information cross", stNone, Buttons({"Button16"}), true, stInfo, shCross, "", true},
      {"cancel", stBlack, TypeThen("9", "BitBtn2"), false, stBlack, shNone, "", false},
      {"closed by the window", stBlack, Buttons({}), false, stBlack, shNone, "", false},
  };
  // Each case builds its own host and table, so no queued script or stone state carries over; the
  // board size is set before Stone(4, 4) is taken.
  for (const StoneCase& c : cases) {
    TFakeHost host;
    ZBadukTable table;
    table.SetBoardSize(19);
    ZBadukStone& stone = *table.Stone(4, 4);
    // stNone cases leave the point as the table made it.
    if (c.type != stNone) stone.SetStoneType(c.type);
    // The script runs inside the host's ShowModal during EditStone below, so capturing c by
    // reference holds for the whole iteration; it first checks the caption and that the number box
    // has the focus.
    host.Modal.push_back([&](TForm& f) {
      auto& dialog = dynamic_cast<TDescribedForm&>(f);
      EXPECT_EQ(Cp949ToUtf8(dialog.Caption()), "바둑돌 수정");
      EXPECT_EQ(dialog.ActiveControl(), &dialog.Part<TEdit>("EditNum"));
      c.acts(dialog);
    });
    TFormUiServices ui(&host);
    EXPECT_EQ(ui.EditStone(stone), c.confirmed) << c.name;
    EXPECT_EQ(stone.StoneType(), c.typeAfter) << c.name;
    EXPECT_EQ(stone.StoneShape(), c.shapeAfter) << c.name;
    EXPECT_EQ(Cp949ToUtf8(stone.StoneChar()), c.charAfter) << c.name;
    EXPECT_EQ(stone.Preset(), c.presetAfter) << c.name;
  }
}

TEST(StoneEditDialog, EditHoldsThreeCharacters) {
  // The dialog is built directly, with no host or stone, to test the edit's limit alone.
  TFrmStoneEdit dialog;
  auto& edit = dialog.Part<TEdit>("EditNum");
  // The limit counts CP949 bytes: of five ASCII digits only the first three stay.
  edit.UserText("12345");
  EXPECT_EQ(edit.Text(), "123");
  edit.UserText(K("가나다"));  // two bytes each: one whole character fits
  EXPECT_EQ(Cp949ToUtf8(edit.Text()), "가");
}

// Return confirms like OK and Escape cancels; both sessions use one services object, and each
// consumes the next queued script.
TEST(StoneEditDialog, EnterAndEscape) {
  TFakeHost host;
  ZBadukStone stone;
  stone.SetStoneType(stBlack);
  host.Modal.push_back([](TForm& f) {
    auto& d = dynamic_cast<TDescribedForm&>(f);
    d.Part<TEdit>("EditNum").UserText("8");
    d.HandleKey(kcReturn);
  });
  TFormUiServices ui(&host);
  EXPECT_TRUE(ui.EditStone(stone));
  EXPECT_EQ(stone.StoneChar(), "8");
  host.Modal.push_back([](TForm& f) {
    auto& d = dynamic_cast<TDescribedForm&>(f);
    d.Part<TEdit>("EditNum").UserText("9");
    d.HandleKey(kcEscape);
  });
  // Escape drops the typed "9", so the stone keeps the "8" from the first session.
  EXPECT_FALSE(ui.EditStone(stone));
  EXPECT_EQ(stone.StoneChar(), "8");
}

// Ctrl with the left button on the main form's board opens the same stone dialog through the
// editor's services.
TEST(StoneEditDialog, CtrlClickOnTheEditorsBoardOpensIt) {
  TFakeHost host;
  TFrmTavolinMain form(&host);
  ZBadukTable& table = form.Table();
  // Clicks land two pixels inside the cell's top-left corner, so they fall within point 5,5.
  const TRect cell = table.CellRect(5, 5);
  host.Modal.push_back([](TForm& f) {
    auto& d = dynamic_cast<TDescribedForm&>(f);
    d.Part<TEdit>("EditNum").UserText("3");
    d.Part<TButtonControl>("BtnOk").Click();
  });
  // Ctrl with the left button on an empty point: a black setup stone numbered 3.
  form.TableControl().Click(TMouseButton::mbLeft, cell.Left + 2, cell.Top + 2, ssCtrl);
  ASSERT_EQ(host.Dialogs.size(), 1u);
  EXPECT_EQ(host.Dialogs[0], "FrmStoneEdit");
  EXPECT_EQ(table.Stone(5, 5)->StoneType(), stBlack);
  EXPECT_EQ(table.Stone(5, 5)->StoneChar(), "3");
  EXPECT_TRUE(table.Stone(5, 5)->Preset());
  // The setup stone adds no move, so the move count stays 0.
  EXPECT_EQ(table.OrderNum(), 0);
}

// An answer of {0, 0} means no point was given; every other case names the point.
TEST(MovePointQuestion, AnswersByClickTextOrCancel) {
  struct Case {
    std::string name;
    std::function<void(TFrmTableTemp&)> act;
    TPoint answer;
  };
  const Case cases[] = {
      {"cancel button", [](TFrmTableTemp& f) { f.Part<TButtonControl>("BtnCancel").Click(); }, {0, 0}},
      {"window closed", [](TFrmTableTemp&) {}, {0, 0}},
      {"escape", [](TFrmTableTemp& f) { f.HandleKey(kcEscape); }, {0, 0}},
      {"click", [](TFrmTableTemp& f) { f.TableClickStone(4, 16); }, {4, 16}},
      {"typed letter and number",
       [](TFrmTableTemp& f) {
         // "q3" answers 17, 3: the letter counts as the seventeenth column and the digits give the
         // row.
         f.Part<TEdit>("EditNum").UserText("q3");
         f.Part<TButtonControl>("BtnNum").Click();
       },
       {17, 3}},
      {"typed pair with Enter",
       [](TFrmTableTemp& f) {
         // "5,7" is read as a column and row pair, and Return submits it like the number button.
         f.Part<TEdit>("EditNum").UserText("5,7");
         f.HandleKey(kcReturn);
       },
       {5, 7}},
      {"nonsense then cancel",
       [](TFrmTableTemp& f) {
         // Text that reads as neither form leaves the question open, so the script closes the
         // window, which answers {0, 0}.
         f.Part<TEdit>("EditNum").UserText("Z9");
         f.Part<TButtonControl>("BtnNum").Click();
         EXPECT_FALSE(f.Closed());
         f.Close();
       },
       {0, 0}},
  };
  // Each case gets a fresh host and services object; the script checks that the panel shows the
  // move number passed in, 57, and that the box starts empty.
  for (const Case& c : cases) {
    TFakeHost host;
    TFormUiServices ui(&host);
    host.Modal.push_back([&](TForm& f) {
      auto& q = dynamic_cast<TFrmTableTemp&>(f);
      EXPECT_EQ(Cp949ToUtf8(q.Part<TPanel>("PanelInfo").Caption()), "[57] 수를 입력해 주세요.");
      EXPECT_EQ(q.Part<TEdit>("EditNum").Text(), "");
      c.act(q);
    });
    EXPECT_EQ(ui.AskMovePoint(57), c.answer) << c.name;
    // The window stays for the next question, and a stray click answers nothing.
    ASSERT_NE(ui.TempRecordTable(), nullptr);
  }
}

}  // namespace
}  // namespace pel::test
