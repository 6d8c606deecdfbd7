// A component's state as JSON: one writer, the same keys for every reader.
#include <gtest/gtest.h>

#include <string>

#include "forms/BoardControl.h"
#include "forms/ModelState.h"
#include "forms/UserInput.h"
#include "text/Cp949.h"
#include "text/Json.h"
#include "widgets/FormControls.h"

using namespace pel;

namespace {

TEST(JsonWriter, EscapesAndCommas) {
  const struct {
    const char* Text;
    const char* Literal;
  } kTexts[] = {
      {"plain", "\"plain\""},
      {"say \"hi\" \\ go", "\"say \\\"hi\\\" \\\\ go\""},
      {"a\r\nb\tc", "\"a\\r\\nb\\tc\""},
      {"\b\f", "\"\\b\\f\""},
      {"\x01\x1f", "\"\\u0001\\u001f\""},
      {"흑 ●", "\"흑 ●\""},
  };
  // Streaming the expected literal names the failing row in the test output.
  for (const auto& t : kTexts) EXPECT_EQ(JsonString(t.Text), t.Literal) << t.Literal;

  JsonWriter j;
  // The writer places the commas itself: a value or key after the first one at the same level gets
  // a comma. An empty object opened and closed inside the array comes out as {}, and Null writes
  // the bare word null.
  j.Begin().Field("a", 1).Key("list").BeginArray().Int(-2).Str("x").Null().Begin().End().EndArray();
  // Key followed by Begin makes a nested object the value of that key. The second End closes the
  // outer object, so Text holds one complete object with no whitespace between tokens.
  j.Flag("b", false).Key("nested").Begin().Field("s", "t").End().End();
  EXPECT_EQ(j.Text(), R"({"a":1,"list":[-2,"x",null,{}],"b":false,"nested":{"s":"t"}})");
}

// Every kind writes "visible" and "enabled" first, then its own fields, then left, top, width and
// height. The action and the timer write neither "visible" nor any bounds, and the menu item
// writes no bounds.
TEST(ModelState, FieldsOfEachKindInTheirOrder) {
  TForm form;
  form.SetName("Frm");
  // The caption is stored as CP949, but the expected JSON holds "제목" in UTF-8, so the writer
  // converts it back.
  form.SetCaption(Utf8ToCp949("제목"));
  form.SetBounds(0, 0, 300, 200);
  auto& edit = form.Create<TEdit>();
  edit.SetName("Edit");
  // Only the edit gets a parent and bounds. The other controls are made by Create alone, and they
  // still read visible with all four bounds at 0.
  edit.SetParent(&form);
  edit.SetBounds(1, 2, 30, 21);
  edit.SetText(Utf8ToCp949("흑"));
  edit.SetReadOnly(true);
  edit.SetMaxLength(4);
  auto& memo = form.Create<TMemo>();
  // The memo's "a\nb" is written back as "a\r\nb", with its lines joined by CR LF.
  memo.SetText("a\nb");
  auto& combo = form.Create<TComboBox>();
  // With items "1" and "2", index 1 makes the combo's "text" read "2".
  combo.SetItems({"1", "2"});
  combo.SetItemIndex(1);
  auto& spin = form.Create<TSpinEdit>();
  spin.SetLimits(1, 9);
  spin.SetValue(3);
  auto& action = form.Create<TAction>();
  action.SetCaption("on");
  // The button and the menu item attached to this action read its caption "on" and its checked
  // state. The toggle button, which has no action, reads an empty caption and down false.
  action.SetShowsCheck(true);
  action.SetChecked(true);
  auto& button = form.Create<TButtonControl>();
  button.SetAction(&action);
  auto& toggle = form.Create<TButtonControl>();
  toggle.SetToggle(true);
  auto& item = form.Create<TMenuItem>();
  item.SetAction(&action);
  auto& timer = form.Create<TTimerControl>();
  // The interval is set but the timer is never enabled, so its state reads "enabled":false.
  timer.SetInterval(250);
  // Focusing the edit puts its name "Edit" in the form's "activeControl" key.
  edit.SetFocus();

  const struct {
    const TComponent* Component;
    const char* Json;
  } kStates[] = {
      {&edit, R"({"visible":true,"enabled":true,"text":"흑","readOnly":true,"maxLength":4,"left":1,"top":2,)"
              R"("width":30,"height":21})"},
      {&memo, R"({"visible":true,"enabled":true,"text":"a\r\nb","left":0,"top":0,"width":0,"height":0})"},
      {&combo, R"({"visible":true,"enabled":true,"text":"2","items":["1","2"],"itemIndex":1,"left":0,"top":0,)"
               R"("width":0,"height":0})"},
      {&spin, R"({"visible":true,"enabled":true,"value":3,"minValue":1,"maxValue":9,"left":0,"top":0,"width":0,)"
              R"("height":0})"},
      {&action, R"({"enabled":true,"checked":true})"},
      // A button and a menu item show what their action says.
      {&button, R"({"visible":true,"enabled":true,"caption":"on","down":true,"left":0,"top":0,"width":0,)"
                R"("height":0})"},
      {&toggle, R"({"visible":true,"enabled":true,"caption":"","down":false,"left":0,"top":0,"width":0,)"
                R"("height":0})"},
      {&item, R"({"visible":true,"enabled":true,"caption":"on","checked":true})"},
      {&timer, R"({"enabled":false,"interval":250})"},
      {&form, R"({"visible":true,"enabled":true,"caption":"제목","closed":false,"modalResult":0,)"
              R"("activeControl":"Edit","left":0,"top":0,"width":300,"height":200})"},
  };
  // Each state is compared as a whole string, so key order is checked and any extra key fails the
  // test.
  for (const auto& s : kStates) EXPECT_EQ(ModelStateJson(*s.Component), s.Json);

  // The action goes off: its button reads disabled at once.
  action.SetEnabled(false);
  // The button's "enabled" follows the action at write time; the value set at SetAction is not
  // what the button reports.
  EXPECT_EQ(ModelStateJson(button),
            R"({"visible":true,"enabled":false,"caption":"on","down":true,"left":0,"top":0,"width":0,"height":0})");
}

// By default another component is written by its name. A TStateReader can write a reference its
// own way, and it can choose the index where a list's written items start.
TEST(ModelState, AReaderNamesOthersItsWayAndKeepsItems) {
  TForm form;
  auto& pages = form.Create<TPageControl>();
  pages.SetParent(&form);
  auto& sheet = form.Create<TTabSheet>();
  sheet.SetName("Sheet");
  sheet.SetParent(&pages);
  pages.SetActivePage(&sheet);
  EXPECT_EQ(ModelStateJson(pages),
            R"({"visible":true,"enabled":true,"activePage":"Sheet","left":0,"top":0,"width":0,"height":0})");

  auto& radio = form.Create<TRadioGroup>();
  radio.SetItems({"x", "y"});
  uint64_t seen = 0;
  // Reference must write exactly one value; it receives null when nothing is referred to.
  const TStateReader reader{
      .Reference = [](JsonWriter& j, const TComponent* other) { j.Int(other ? 42 : 0); },
      .FirstItem =
          [&seen](const TItemList& list, const TComponent&) {
            // The index returned becomes "itemsKept", and only the items from that index on are
            // written.
            const int from = list.FirstItemSince(seen);
            // Saving the stamp after each read is what lets the next read start past the items
            // already sent.
            seen = list.ItemsStamp();
            return from;
          },
  };
  EXPECT_EQ(ModelStateJson(pages, reader),
            R"({"visible":true,"enabled":true,"activePage":42,"left":0,"top":0,"width":0,"height":0})");
  const std::string first = ModelStateJson(radio, reader);
  // First read with seen at 0: from is 0, so itemsKept is 0 and both "x" and "y" are written.
  EXPECT_NE(first.find(R"("itemsKept":0,"items":["x","y"])"), std::string::npos) << first;
  radio.AddItem("z");
  const std::string second = ModelStateJson(radio, reader);
  // After AddItem("z") the read starts at 2: "x" and "y" count as kept and only "z" goes out.
  EXPECT_NE(second.find(R"("itemsKept":2,"items":["z"])"), std::string::npos) << second;
}

TEST(ModelState, ABoardGivesItsGameAndTakesPointerInput) {
  TBoardControl board;
  board.SetBounds(0, 0, 380, 380);
  board.Table().SetInputMode(modeEdit);
  // In edit mode a Click, and then a Down with its Up, are each taken by the board.
  EXPECT_EQ(UserPointer(board, TPointerInput::Click, TMouseButton::mbLeft, 190, 190, 0), TInputResult::Taken);
  EXPECT_EQ(UserPointer(board, TPointerInput::Down, TMouseButton::mbLeft, 100, 100, 0), TInputResult::Taken);
  EXPECT_EQ(UserPointer(board, TPointerInput::Up, TMouseButton::mbLeft, 100, 100, 0), TInputResult::Taken);
  // The board writes its game's fields under their own capitalised keys and the input mode by its
  // enum name. Two moves show as OrderNo 2 of OrderNum 2, starting at 1.
  const std::string state = ModelStateJson(board);
  EXPECT_NE(state.find(R"("OrderNo":2,"OrderNum":2,"StartOrderNo":1,"InputMode":"modeEdit")"), std::string::npos)
      << state;
}

}  // namespace
