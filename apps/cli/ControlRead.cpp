/*
 * Turns one control model into a JSON object by testing it with dynamic_cast against each widget
 * kind and adding the fields of every kind it matches. TJsonObject builds the text in one string
 * that starts as "{". Each field is added with a leading comma except the first, and Done closes
 * the brace. Fields appear in the order of the blocks in ReadModel, so a component that matches
 * several kinds, such as a combo box that is also a control, always gets its fields in the same
 * sequence.
 */
#include "ControlRead.h"

#include "CliJson.h"
#include "text/Cp949.h"
#include "forms/BoardControl.h"
#include "widgets/FormControls.h"

namespace pel::cli {

namespace {

// Gives the enum name of the board's input mode for the "InputMode" field; a value outside the
// five listed cases yields "?".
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

// Builds `{"a":1,"b":"x"}` one field at a time.
class TJsonObject {
 public:
  // The json argument is inserted exactly as given and the name is not escaped, so callers pass
  // ready JSON text and plain field names.
  void Raw(std::string_view name, const std::string& json) {
    // The buffer holds only "{" until the first field, so a size of 1 means no comma is needed:
    // Raw("a","1") then Raw("b","2") gives {"a":1,"b":2.
    out_ += out_.size() == 1 ? "\"" : ",\"";
    out_ += name;
    out_ += "\":";
    out_ += json;
  }
  void Bool(std::string_view name, bool b) { Raw(name, b ? "true" : "false"); }
  void Int(std::string_view name, int64_t n) { Raw(name, std::to_string(n)); }
  // Model texts are held in code page 949 and are converted to UTF-8 before being quoted as JSON
  // strings.
  void Text(std::string_view name, const std::string& cp949) { Raw(name, JsonString(Cp949ToUtf8(cp949))); }
  void Texts(std::string_view name, const std::vector<std::string>& items) {
    std::string list = "[";
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) list += ',';
      list += JsonString(Cp949ToUtf8(items[i]));
    }
    Raw(name, list + "]");
  }
  // The closing brace is added to a copy, so out_ keeps its state and a second call returns the
  // same text.
  std::string Done() { return out_ + "}"; }

 private:
  std::string out_ = "{";
};

}  // namespace

std::string ReadModel(const TComponent& c) {
  TJsonObject o;
  // The else-if chain means a control's visible and enabled take precedence over any action or
  // timer it may also be, so "enabled" is written at most once here.
  const auto* control = dynamic_cast<const TControl*>(&c);
  const auto* action = dynamic_cast<const TAction*>(&c);
  const auto* timer = dynamic_cast<const TTimerControl*>(&c);
  if (control) {
    o.Bool("visible", control->Visible());
    o.Bool("enabled", control->Enabled());
  } else if (action) {
    o.Bool("enabled", action->Enabled());
  } else if (timer) {
    o.Bool("enabled", timer->Enabled());
  }

  if (const auto* edit = dynamic_cast<const TEdit*>(&c)) o.Text("text", edit->Text());
  if (const auto* memo = dynamic_cast<const TMemo*>(&c)) o.Text("text", memo->Text());
  // The combo pointer is kept because its items and item index are added further down, after every
  // caption.
  const auto* combo = dynamic_cast<const TComboBox*>(&c);
  if (combo) o.Text("text", combo->Text());

  if (const auto* label = dynamic_cast<const TLabel*>(&c)) o.Text("caption", label->Caption());
  if (const auto* button = dynamic_cast<const TButtonControl*>(&c)) o.Text("caption", button->Caption());
  if (const auto* panel = dynamic_cast<const TPanel*>(&c)) o.Text("caption", panel->Caption());
  if (const auto* form = dynamic_cast<const TForm*>(&c)) o.Text("caption", form->Caption());
  // The sheet and radio pointers are likewise kept for their later items, index, tabVisible and
  // active fields.
  const auto* sheet = dynamic_cast<const TTabSheet*>(&c);
  if (sheet) o.Text("caption", sheet->Caption());
  const auto* radio = dynamic_cast<const TRadioGroup*>(&c);
  if (radio) o.Text("caption", radio->Caption());

  if (combo) {
    o.Texts("items", combo->Items());
    o.Int("itemIndex", combo->ItemIndex());
  }
  if (radio) {
    o.Texts("items", radio->Items());
    o.Int("itemIndex", radio->ItemIndex());
  }
  if (sheet) {
    o.Bool("tabVisible", sheet->TabVisible());
    // "active" is true only when the sheet has a page control whose active page is this sheet; a
    // sheet with no page control reads false.
    o.Bool("active", sheet->PageControl() && sheet->PageControl()->ActivePage() == sheet);
  }
  if (action) o.Bool("checked", action->Checked());
  // "down" is written only for toggle buttons; a plain button shows just its caption.
  if (const auto* button = dynamic_cast<const TButtonControl*>(&c); button && button->Toggle())
    o.Bool("down", button->Down());
  if (timer) o.Int("interval", timer->Interval());
  if (const auto* spin = dynamic_cast<const TSpinEdit*>(&c)) o.Int("value", spin->Value());

  if (control) {
    o.Int("left", control->Left());
    o.Int("top", control->Top());
    o.Int("width", control->Width());
    o.Int("height", control->Height());
  }

  if (const auto* board = dynamic_cast<const TBoardControl*>(&c)) {
    const ZBadukTable& t = board->Table();
    o.Int("OrderNo", t.OrderNo());
    o.Int("OrderNum", t.OrderNum());
    o.Int("StartOrderNo", t.StartOrderNo());
    o.Raw("InputMode", JsonString(InputModeName(t.InputMode())));
    o.Bool("ShowOrderNo", t.ShowOrderNo());
    o.Bool("ShowRuller", t.ShowRuller());
    o.Bool("SoundEnabled", t.SoundEnabled());
    const TRect& v = t.ViewRect();
    std::string rect = "[";
    // The view rectangle becomes a JSON array in Left, Top, Right, Bottom order; rect.size() > 1
    // means a number follows "[", so 1,1,19,19 gives [1,1,19,19].
    for (int n : {v.Left, v.Top, v.Right, v.Bottom}) {
      if (rect.size() > 1) rect += ',';
      rect += std::to_string(n);
    }
    o.Raw("ViewRect", rect + "]");
  }
  return o.Done();
}

}  // namespace pel::cli
