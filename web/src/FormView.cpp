#include "FormView.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "Handles.h"
#include "JsImports.h"
#include "Json.h"
#include "WebBoardWindow.h"
#include "text/Cp949.h"
#include "forms/BoardControl.h"
#include "platform/Glyphs.h"
#include "widgets/Controls.h"
#include "widgets/FormControls.h"
#include "widgets/FormDesc.h"

namespace pel::web {

namespace {

// The page's names of the control kinds, in the order of TCtlKind.
constexpr std::array<std::string_view, 30> kKindNames{
    "form",  "panel",   "label",   "edit",   "edit",      "memo",       "combo",     "combolist",
    "button", "bitbtn", "speed",   "tool",   "separator", "coolbar",    "toolbar",   "pages",
    "tab",   "image",   "spin",    "radio",  "group",     "board",      "timer",     "imagelist",
    "actionlist", "action", "popup", "menuitem", "opendialog", "inidata"};

std::vector<int32_t> gDirty;
std::unordered_set<int32_t> gDirtySet;

std::string Utf8(std::string_view cp949) { return Cp949ToUtf8(cp949); }

// The stamp of the items each item list last sent to the page.
std::unordered_map<int32_t, uint64_t> gItemsSent;

// The page keeps the items it was sent; it gets how many of them stay ("ik")
// and the items after those, so that a move added to a long jump list sends
// one item, not the whole list.
void Items(Json& j, const TItemList& list, const TComponent& c) {
  const int32_t h = HandleOf(&c);
  const auto sent = gItemsSent.find(h);
  const int from = sent == gItemsSent.end() ? 0 : list.FirstItemSince(sent->second);
  gItemsSent[h] = list.ItemsStamp();
  j.Field("ik", from).Key("items").BeginArray();
  for (size_t i = static_cast<size_t>(from); i < list.Items().size(); ++i) j.Str(Utf8(list.Items()[i]));
  j.EndArray();
}

void WriteState(Json& j, const TComponent& c) {
  if (auto* ctl = dynamic_cast<const TControl*>(&c)) {
    j.Field("x", ctl->Left()).Field("y", ctl->Top()).Field("w", ctl->Width()).Field("h", ctl->Height());
    j.Flag("v", ctl->Visible()).Flag("e", ctl->Enabled());
  }
  if (auto* form = dynamic_cast<const TForm*>(&c)) {
    j.Field("cap", Utf8(form->Caption())).Flag("closed", form->Closed()).Field("mr", form->ModalResult());
    j.Field("ac", HandleOf(form->ActiveControl()));
  } else if (auto* label = dynamic_cast<const TLabel*>(&c)) {
    j.Field("cap", Utf8(label->Caption()));
  } else if (auto* panel = dynamic_cast<const TPanel*>(&c)) {
    j.Field("cap", Utf8(panel->Caption()));
  } else if (auto* sheet = dynamic_cast<const TTabSheet*>(&c)) {
    j.Field("cap", Utf8(sheet->Caption())).Flag("tv", sheet->TabVisible());
  } else if (auto* pages = dynamic_cast<const TPageControl*>(&c)) {
    j.Field("ap", HandleOf(pages->ActivePage()));
  } else if (auto* edit = dynamic_cast<const TEdit*>(&c)) {
    j.Field("t", Utf8(edit->Text())).Flag("ro", edit->ReadOnly()).Field("ml", edit->MaxLength());
  } else if (auto* memo = dynamic_cast<const TMemo*>(&c)) {
    std::string text;
    for (size_t i = 0; i < memo->Lines().size(); ++i) {
      if (i) text += '\n';
      text += Utf8(memo->Lines()[i]);
    }
    j.Field("t", text);
  } else if (auto* combo = dynamic_cast<const TComboBox*>(&c)) {
    Items(j, *combo, c);
    j.Field("ii", combo->ItemIndex()).Field("t", Utf8(combo->Text()));
  } else if (auto* spin = dynamic_cast<const TSpinEdit*>(&c)) {
    j.Field("val", spin->Value()).Field("min", spin->MinValue()).Field("max", spin->MaxValue());
  } else if (auto* radio = dynamic_cast<const TRadioGroup*>(&c)) {
    Items(j, *radio, c);
    j.Field("cap", Utf8(radio->Caption())).Field("ii", radio->ItemIndex());
  } else if (auto* button = dynamic_cast<const TButtonControl*>(&c)) {
    j.Field("cap", Utf8(button->Caption())).Flag("dn", button->Down()).Field("act", HandleOf(button->Action()));
  } else if (auto* action = dynamic_cast<const TAction*>(&c)) {
    j.Field("cap", Utf8(action->Caption())).Flag("chk", action->Checked()).Flag("en", action->Enabled());
  } else if (auto* item = dynamic_cast<const TMenuItem*>(&c)) {
    j.Field("act", HandleOf(item->Action()));
  }
}

void WriteFont(Json& j, const TFontDesc& f) {
  j.Key("font").Begin();
  j.Flag("k", IsKoreanFace(f.Name)).Field("h", f.Height).Field("c", f.Color).Flag("b", f.Bold);
  j.End();
}

// What does not change: the description entry, with the handles of the
// components it names.
void WriteDescription(Json& j, const TComponent& c, const TForm& form) {
  const TCtlDesc* d = c.Desc();
  j.Field("hd", HandleOf(&c)).Field("name", c.Name());
  if (!d) {
    j.Field("kind", "panel");
    return;
  }
  j.Field("kind", kKindNames[static_cast<size_t>(d->Kind)]);
  int32_t parent = 0;
  if (auto* ctl = dynamic_cast<const TControl*>(&c)) parent = HandleOf(ctl->Parent());
  else if (!d->Parent.empty()) parent = HandleOf(form.FindComponent(d->Parent));
  j.Field("parent", parent);
  if (!d->Hint.empty()) j.Field("hint", d->Hint);
  if (d->Flags) j.Field("flags", d->Flags);
  if (d->TabOrder >= 0) j.Field("tab", d->TabOrder);
  if (d->Color != clDefaultColor) j.Field("color", d->Color);
  if (d->Font) WriteFont(j, *d->Font);
  if (d->ImageIndex >= 0) j.Field("img", d->ImageIndex);
  if (d->Picture) j.Field("pic", d->Picture);
  if (!d->Menu.empty()) j.Field("menu", HandleOf(form.FindComponent(d->Menu)));
  if (d->ShortCut) j.Field("short", d->ShortCut);
  if (d->DropDownCount) j.Field("rows", d->DropDownCount);
  if (d->ModalResult) j.Field("result", d->ModalResult);
  if (d->Columns) j.Field("cols", d->Columns);
  if (d->TabWidth) j.Field("tabw", d->TabWidth);
  if (d->BorderWidth) j.Field("border", d->BorderWidth);
  if (!d->Category.empty()) j.Field("cat", d->Category);
}

void WriteComponent(Json& j, const TComponent& c, const TForm& form) {
  j.Begin();
  WriteDescription(j, c, form);
  j.Key("s").Begin();
  WriteState(j, c);
  j.End();
  j.End();
}

}  // namespace

std::string ModelState(const TComponent& component) {
  Json j;
  j.Begin();
  WriteState(j, component);
  j.End();
  return j.Text();
}

void FlushModels() {
  // A handler run by one message may change more models: take them in turn.
  for (size_t i = 0; i < gDirty.size(); ++i) {
    const int32_t h = gDirty[i];
    if (const TComponent* c = FindHandle(h)) {
      const std::string state = ModelState(*c);
      pel_js_model(h, state.data(), static_cast<int32_t>(state.size()));
    }
  }
  gDirty.clear();
  gDirtySet.clear();
  FlushBoardWindows();
}

FormView::FormView(TForm& form, FormRole role, const FormView* parent) : form_(form), role_(role) {
  handle_ = AddHandle(form);
  handles_.push_back(handle_);
  for (int i = 0; i < form.ComponentCount(); ++i) handles_.push_back(AddHandle(*form.Components(i)));

  Json j;
  j.Begin().Field("form", handle_).Field("role", static_cast<int32_t>(role));
  j.Field("parentForm", parent ? parent->Handle() : 0);
  j.Key("parts").BeginArray();
  WriteComponent(j, form, form);
  for (int i = 0; i < form.ComponentCount(); ++i) WriteComponent(j, *form.Components(i), form);
  j.EndArray().End();

  Watch(form);
  for (int i = 0; i < form.ComponentCount(); ++i) {
    TComponent& c = *form.Components(i);
    Watch(c);
    if (auto* board = dynamic_cast<TBoardControl*>(&c))
      boards_.push_back(std::make_unique<WebBoardWindow>(*board, HandleOf(board)));
  }
  pel_js_form_open(handle_, static_cast<int32_t>(role), j.Text().data(), static_cast<int32_t>(j.Text().size()));
}

FormView::~FormView() {
  boards_.clear();
  form_.OnModelChanged = nullptr;
  for (int i = 0; i < form_.ComponentCount(); ++i) form_.Components(i)->OnModelChanged = nullptr;
  for (int32_t h : handles_) {
    gItemsSent.erase(h);
    RemoveHandle(h);
  }
  pel_js_form_close(handle_);
}

void FormView::Watch(TComponent& component) {
  component.OnModelChanged = [this](TComponent& c) { Changed(c); };
}

void FormView::Changed(TComponent& component) {
  const int32_t h = HandleOf(&component);
  if (h && gDirtySet.insert(h).second) gDirty.push_back(h);
  for (auto& board : boards_) {
    if (&board->Board() == &component) board->Follow();
  }
}

}  // namespace pel::web
