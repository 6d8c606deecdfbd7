/*
 * Writes one component as a JSON object. Each widget class the component is is found by
 * dynamic_cast, and only the fields that apply are written, in a fixed order. TStateWriter holds
 * the JsonWriter and the reader's hooks. WriteModelState wraps the writer's output in Begin and
 * End, and ModelStateJson does this on a fresh writer and returns the text.
 */
#include "forms/ModelState.h"

#include "forms/BoardControl.h"
#include "text/Cp949.h"
#include "widgets/FormControls.h"

namespace pel {

namespace {

// A value outside the listed enumerators gives "?".
std::string_view InputModeName(ZInputmode mode) {
  switch (mode) {
    case modeGame: return "modeGame";
    case modeEdit: return "modeEdit";
    case modeView: return "modeView";
    case modeHousing: return "modeHousing";
    case modeQuiz: return "modeQuiz";
  }
  return "?";
}

class TStateWriter {
 public:
  TStateWriter(JsonWriter& json, const TStateReader& reader) : j_(json), reader_(reader) {}

  // Texts are held in CP949 and converted to UTF-8 as they are written.
  void Text(std::string_view key, std::string_view cp949) { j_.Field(key, Cp949ToUtf8(cp949)); }

  // The key is written first. The Reference hook writes the value when present; otherwise the
  // value is the component's UTF-8 name, or null for none.
  void Reference(std::string_view key, const TComponent* other) {
    j_.Key(key);
    if (reader_.Reference) reader_.Reference(j_, other);
    else if (other) j_.Str(Cp949ToUtf8(other->Name()));
    else j_.Null();
  }

  // With FirstItem, items before its index are skipped and that index is written as itemsKept. For
  // example, 3 on a five-item list gives itemsKept 3 and the last two items only.
  void Items(const TItemList& list, const TComponent& owner) {
    int from = 0;
    if (reader_.FirstItem) {
      from = reader_.FirstItem(list, owner);
      j_.Field("itemsKept", from);
    }
    j_.Key("items").BeginArray();
    for (size_t i = static_cast<size_t>(from); i < list.Items().size(); ++i) j_.Str(Cp949ToUtf8(list.Items()[i]));
    j_.EndArray();
  }

  void Board(const ZBadukTable& t) {
    j_.Field("OrderNo", t.OrderNo()).Field("OrderNum", t.OrderNum()).Field("StartOrderNo", t.StartOrderNo());
    j_.Field("InputMode", InputModeName(t.InputMode()));
    j_.Flag("ShowOrderNo", t.ShowOrderNo()).Flag("ShowRuller", t.ShowRuller()).Flag("SoundEnabled", t.SoundEnabled());
    const TRect& v = t.ViewRect();
    // Written as the array [Left, Top, Right, Bottom].
    j_.Key("ViewRect").BeginArray().Int(v.Left).Int(v.Top).Int(v.Right).Int(v.Bottom).EndArray();
  }

  void Write(const TComponent& c);

 private:
  JsonWriter& j_;
  const TStateReader& reader_;
};

void TStateWriter::Write(const TComponent& c) {
  // Several casts can succeed at once (an edit is also a control), so the order of the blocks
  // below fixes the order of the keys.
  const auto* control = dynamic_cast<const TControl*>(&c);
  const auto* action = dynamic_cast<const TAction*>(&c);
  const auto* item = dynamic_cast<const TMenuItem*>(&c);
  const auto* timer = dynamic_cast<const TTimerControl*>(&c);
  const auto* edit = dynamic_cast<const TEdit*>(&c);
  const auto* memo = dynamic_cast<const TMemo*>(&c);
  const auto* combo = dynamic_cast<const TComboBox*>(&c);
  const auto* label = dynamic_cast<const TLabel*>(&c);
  const auto* button = dynamic_cast<const TButtonControl*>(&c);
  const auto* panel = dynamic_cast<const TPanel*>(&c);
  const auto* form = dynamic_cast<const TForm*>(&c);
  const auto* sheet = dynamic_cast<const TTabSheet*>(&c);
  const auto* pages = dynamic_cast<const TPageControl*>(&c);
  const auto* radio = dynamic_cast<const TRadioGroup*>(&c);
  const auto* spin = dynamic_cast<const TSpinEdit*>(&c);

  // Only the first match gives visible and enabled: control, then menu item, then action, then
  // timer. Actions and timers write enabled alone.
  if (control) j_.Flag("visible", control->Visible()).Flag("enabled", control->Enabled());
  else if (item) j_.Flag("visible", item->Visible()).Flag("enabled", item->Enabled());
  else if (action) j_.Flag("enabled", action->Enabled());
  else if (timer) j_.Flag("enabled", timer->Enabled());

  if (edit) Text("text", edit->Text());
  if (memo) Text("text", memo->Text());
  if (combo) Text("text", combo->Text());
  if (edit) j_.Flag("readOnly", edit->ReadOnly()).Field("maxLength", edit->MaxLength());

  if (label) Text("caption", label->Caption());
  if (button) Text("caption", button->Caption());
  if (panel) Text("caption", panel->Caption());
  if (form) Text("caption", form->Caption());
  if (sheet) Text("caption", sheet->Caption());
  if (radio) Text("caption", radio->Caption());
  if (item) Text("caption", item->Caption());

  if (combo) {
    Items(*combo, c);
    j_.Field("itemIndex", combo->ItemIndex());
  }
  if (radio) {
    Items(*radio, c);
    j_.Field("itemIndex", radio->ItemIndex());
  }
  if (sheet) {
    j_.Flag("tabVisible", sheet->TabVisible());
    // Only true when the sheet has a page control whose active page is this sheet.
    j_.Flag("active", sheet->PageControl() && sheet->PageControl()->ActivePage() == sheet);
  }
  if (pages) Reference("activePage", pages->ActivePage());
  if (action) j_.Flag("checked", action->Checked());
  // A checked or down flag appears only for checkable items and buttons.
  if (item && item->Checkable()) j_.Flag("checked", item->Checked());
  if (button && button->Checkable()) j_.Flag("down", button->Checked());
  if (timer) j_.Field("interval", timer->Interval());
  if (spin) j_.Field("value", spin->Value()).Field("minValue", spin->MinValue()).Field("maxValue", spin->MaxValue());
  if (form) {
    j_.Flag("closed", form->Closed()).Field("modalResult", form->ModalResult());
    Reference("activeControl", form->ActiveControl());
  }

  if (control) {
    j_.Field("left", control->Left()).Field("top", control->Top());
    j_.Field("width", control->Width()).Field("height", control->Height());
  }
  // The board fields come last, and only for a board control.
  if (const auto* board = dynamic_cast<const TBoardControl*>(&c)) Board(board->Table());
}

}  // namespace

void WriteModelState(JsonWriter& json, const TComponent& component, const TStateReader& reader) {
  json.Begin();
  TStateWriter(json, reader).Write(component);
  json.End();
}

std::string ModelStateJson(const TComponent& component, const TStateReader& reader) {
  JsonWriter json;
  WriteModelState(json, component, reader);
  return json.Text();
}

}  // namespace pel
