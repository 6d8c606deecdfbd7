/*
 * Shows a form in the page by giving the form and each of its components a handle, writing one
 * JSON object with each part's description and model state, and sending it through
 * pel_js_form_open. The constructor also sets each component's OnModelChanged to queue its handle
 * once in gDirty. FlushModels later sends the queued components' states, then the board windows'
 * pixels. PageReader writes references as handles and sends item lists from a per-handle stamp
 * kept in gItemsSent. The destructor unhooks the components, drops their handles and stamps, and
 * closes the form in the page.
 */
#include "FormView.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "Handles.h"
#include "JsImports.h"
#include "WebBoardWindow.h"
#include "forms/BoardControl.h"
#include "forms/ModelState.h"
#include "platform/Glyphs.h"
#include "text/Json.h"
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

// Handles waiting for FlushModels, in the order they first changed; gDirtySet keeps each handle in
// gDirty at most once until the flush.
std::vector<int32_t> gDirty;
std::unordered_set<int32_t> gDirtySet;

// The stamp of the items each item list last sent to the page.
std::unordered_map<int32_t, uint64_t> gItemsSent;

// The page knows components by handle, and keeps the items it was sent: it
// gets how many of them stay and the items after those, so that a move added
// to a long jump list sends one item, not the whole list.
const TStateReader& PageReader() {
  // Built once; its lambdas capture nothing and read the handle table and gItemsSent directly.
  static const TStateReader reader{
      .Reference = [](JsonWriter& j, const TComponent* other) { j.Int(HandleOf(other)); },
      .FirstItem =
          [](const TItemList& list, const TComponent& owner) {
            const int32_t h = HandleOf(&owner);
            const auto sent = gItemsSent.find(h);
            // A list with no stamp yet starts from 0, so the page gets every item the first time.
            const int from = sent == gItemsSent.end() ? 0 : list.FirstItemSince(sent->second);
            // The stamp is stored as soon as the list is read, so the next state of this component
            // starts after these items.
            gItemsSent[h] = list.ItemsStamp();
            return from;
          },
  };
  return reader;
}

void WriteFont(JsonWriter& j, const TFontDesc& f) {
  j.Key("font").Begin();
  // "k" tells the page whether IsKoreanFace holds for the font's name.
  j.Flag("k", IsKoreanFace(f.Name)).Field("h", f.Height).Field("c", f.Color).Flag("b", f.Bold);
  j.End();
}

// What does not change: the description entry, with the handles of the
// components it names.
void WriteDescription(JsonWriter& j, const TComponent& c, const TForm& form) {
  const TCtlDesc* d = c.Desc();
  j.Field("hd", HandleOf(&c)).Field("name", c.Name());
  // A component without a description goes to the page as a bare panel with only its handle and
  // name.
  if (!d) {
    j.Field("kind", "panel");
    return;
  }
  // Indexes kKindNames by the kind's value, so every TCtlKind value must be below 30.
  j.Field("kind", kKindNames[static_cast<size_t>(d->Kind)]);
  int32_t parent = 0;
  // A control's live Parent wins over the parent named in its description. Other components look
  // up that name in the form. Either way the page gets 0 when the result has no handle.
  if (auto* ctl = dynamic_cast<const TControl*>(&c)) parent = HandleOf(ctl->Parent());
  else if (!d->Parent.empty()) parent = HandleOf(form.FindComponent(d->Parent));
  j.Field("parent", parent);
  // From here on a field is written only when it differs from its empty or default value, so the
  // page must read a missing key as that default.
  if (const std::string_view hint = HintOf(c); !hint.empty()) j.Field("hint", hint);
  if (d->Flags) j.Field("flags", d->Flags);
  if (d->TabOrder >= 0) j.Field("tab", d->TabOrder);
  if (d->Color != clDefaultColor) j.Field("color", d->Color);
  if (d->Font) WriteFont(j, *d->Font);
  const TShownPicture picture = PictureOf(c);
  if (picture.ImageIndex >= 0) j.Field("img", picture.ImageIndex);
  if (picture.Picture) j.Field("pic", picture.Picture);
  if (!d->Menu.empty()) j.Field("menu", HandleOf(form.FindComponent(d->Menu)));
  if (d->ShortCut) j.Field("short", d->ShortCut);
  if (d->DropDownCount) j.Field("rows", d->DropDownCount);
  if (d->ModalResult) j.Field("result", d->ModalResult);
  if (d->Columns) j.Field("cols", d->Columns);
  if (d->TabWidth) j.Field("tabw", d->TabWidth);
  if (d->BorderWidth) j.Field("border", d->BorderWidth);
  if (!d->Category.empty()) j.Field("cat", d->Category);
}

void WriteComponent(JsonWriter& j, const TComponent& c, const TForm& form) {
  j.Begin();
  WriteDescription(j, c, form);
  j.Key("s");
  WriteModelState(j, c, PageReader());
  j.End();
}

}  // namespace

std::string ModelState(const TComponent& component) { return ModelStateJson(component, PageReader()); }

void FlushModels() {
  // A handler run by one message may change more models: take them in turn.
  for (size_t i = 0; i < gDirty.size(); ++i) {
    const int32_t h = gDirty[i];
    // A component whose handle was removed after it was queued is skipped.
    if (const TComponent* c = FindHandle(h)) {
      const std::string state = ModelState(*c);
      pel_js_model(h, state.data(), static_cast<int32_t>(state.size()));
    }
  }
  // Cleared only after the loop, by which point every handle appended during it has been sent.
  gDirty.clear();
  gDirtySet.clear();
  // Board pixels go after the model states.
  FlushBoardWindows();
}

FormView::FormView(TForm& form, FormRole role, const FormView* parent) : form_(form), role_(role) {
  // All handles are assigned before any JSON is written, because parent, menu and reference fields
  // are written through HandleOf and would otherwise come out as 0.
  handle_ = AddHandle(form);
  handles_.push_back(handle_);
  for (int i = 0; i < form.ComponentCount(); ++i) handles_.push_back(AddHandle(*form.Components(i)));

  JsonWriter j;
  j.Begin().Field("form", handle_).Field("role", static_cast<int32_t>(role));
  j.Field("parentForm", parent ? parent->Handle() : 0);
  j.Key("parts").BeginArray();
  // The form is the first part, written with itself as the form that names are looked up in.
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
  // Windows are destroyed first, so each detaches from its board while the components and their
  // handles still exist.
  boards_.clear();
  // The callbacks capture this and must not outlive the view.
  form_.OnModelChanged = nullptr;
  for (int i = 0; i < form_.ComponentCount(); ++i) form_.Components(i)->OnModelChanged = nullptr;
  for (int32_t h : handles_) {
    // AddHandle never gives out a removed handle again, so a stamp left here would never be read.
    gItemsSent.erase(h);
    RemoveHandle(h);
  }
  pel_js_form_close(handle_);
}

void FormView::Watch(TComponent& component) {
  // Replaces any callback the component already had. The lambda holds this, which is why the
  // destructor resets it.
  component.OnModelChanged = [this](TComponent& c) { Changed(c); };
}

void FormView::Changed(TComponent& component) {
  const int32_t h = HandleOf(&component);
  // Handle 0 means the component has no handle and is not queued. A second change before the flush
  // fails the set insert and adds nothing.
  if (h && gDirtySet.insert(h).second) gDirty.push_back(h);
  for (auto& board : boards_) {
    // A model change of a board control may be a new size, and Follow resizes its window when it
    // is.
    if (&board->Board() == &component) board->Follow();
  }
}

}  // namespace pel::web
