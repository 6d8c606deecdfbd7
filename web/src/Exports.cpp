// The functions the page's script calls. Each one that the user's input
// comes through catches what the core throws and shows it as the standard
// error box, as a desktop message loop does, then sends the changed models.

#include <emscripten.h>

#include <algorithm>
#include <iterator>
#include <exception>
#include <map>
#include <string>

#include "Boundary.h"
#include "FormView.h"
#include "Handles.h"
#include "WebBoardWindow.h"
#include "WebControl.h"
#include "WebGlyphs.h"
#include "WebServices.h"
#include "WebTextDecoder.h"
#include "board/BadukStone.h"
#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "forms/BoardControl.h"
#include "forms/DescribedForm.h"
#include "forms/UserInput.h"
#include "widgets/FormControls.h"
#include "platform/TextDecoder.h"
#include "text/Json.h"
#include "resources/EmbeddedMedia.h"

using namespace pel;
using namespace pel::web;

namespace {

WebUi gUi;
WebSound gSound;
WebTextDecoder gTextDecoder;
WebGlyphs gGlyphs;
std::map<int32_t, std::unique_ptr<WebControl>> gControls;
std::map<std::string, std::u16string> gParams;

struct Result {
  int32_t type = 0;
  int32_t value = 0;
  const char16_t* text = nullptr;
  int32_t length = 0;
};
Result gResult;
std::u16string gResultText;
std::string gJson;

void AfterCall() {
  FlushModels();
  gUi.FreeClosedWindows();
  FlushModels();
}

// The user's input: what the core throws is shown, nothing leaves.
template <class F>
void Input(F&& f) {
  std::string error;
  try {
    f();
  } catch (const std::exception& e) {
    error = e.what();
    if (error.empty()) error = "Error";
  } catch (...) {
    error = "Error";
  }
  if (!error.empty()) gUi.ShowError(error);
  AfterCall();
}

WebControl* ControlOf(int32_t id) {
  auto it = gControls.find(id);
  return it == gControls.end() ? nullptr : it->second.get();
}

std::string Text(const char* utf8, int32_t len) { return Utf8ToCp949(std::string_view(utf8, static_cast<size_t>(len))); }

const char* Keep(std::string json) {
  gJson = std::move(json);
  return gJson.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE uint16_t* pel_cp949_table() { return Cp949TableToFill().data(); }

// The code page table from the page's decoding of every pair (as UTF-8).
EMSCRIPTEN_KEEPALIVE void pel_cp949_decoded(const char* utf8, int32_t len) {
  FillCp949Table(std::string_view(utf8, static_cast<size_t>(len)));
}

EMSCRIPTEN_KEEPALIVE void pel_init(int32_t ratio) {
  SetPixelRatio(ratio);
  InstallWebTimers();
  SetDefaultGlyphs(&gGlyphs);
  SetDefaultSound(&gSound);
  SetDefaultUiServices(&gUi);
  SetDefaultTextDecoder(&gTextDecoder);
}

// The ornament as the page's browser decoded it (before the first board),
// four bytes a pixel as the canvas gives them; the alpha goes here, in place.
EMSCRIPTEN_KEEPALIVE void pel_set_blank(const uint8_t* jpeg, int32_t jpegLen, uint8_t* rgba, int32_t width,
                                        int32_t height) {
  const auto pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < pixels; ++i) {
    rgba[3 * i] = rgba[4 * i];
    rgba[3 * i + 1] = rgba[4 * i + 1];
    rgba[3 * i + 2] = rgba[4 * i + 2];
  }
  SetBlankPicture({jpeg, static_cast<size_t>(jpegLen)}, {rgba, pixels * 3}, width, height);
}

EMSCRIPTEN_KEEPALIVE void pel_set_ratio(int32_t ratio) { SetPixelRatio(ratio); }

EMSCRIPTEN_KEEPALIVE int32_t pel_control_new(int32_t width, int32_t height) {
  auto control = std::make_unique<WebControl>(gUi, width, height);
  const int32_t id = control->Handle();
  gControls[id] = std::move(control);
  AfterCall();
  return id;
}

EMSCRIPTEN_KEEPALIVE void pel_control_free(int32_t id) {
  gControls.erase(id);
  AfterCall();
}

// A page parameter for the next restore (UTF-16, as the page holds it).
EMSCRIPTEN_KEEPALIVE void pel_param(const char* name, const char16_t* value, int32_t len) {
  gParams[name] = std::u16string(value, static_cast<size_t>(len));
}

EMSCRIPTEN_KEEPALIVE void pel_control_restore(int32_t id) {
  const std::map<std::string, std::u16string> params = std::move(gParams);
  gParams.clear();
  WebControl* c = ControlOf(id);
  if (!c) return;
  Input([&] {
    c->Control().LoadFromParams([&](std::string_view name, std::u16string& value) {
      for (const auto& [key, v] : params) {
        // Parameter names compare without case, as a page writes them.
        if (key.size() == name.size() &&
            std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
              return (a | 0x20) == (b | 0x20);
            })) {
          value = v;
          return true;
        }
      }
      return false;
    });
  });
}

// The interface as data: members and events by name and dispatch id.
EMSCRIPTEN_KEEPALIVE const char* pel_members() {
  JsonWriter j;
  j.Begin().Key("members").BeginArray();
  for (const TMemberInfo& m : TavolinMembers()) {
    j.Begin().Field("name", m.Name).Field("id", m.DispId).Field("type", static_cast<int32_t>(m.Type));
    j.Field("access", m.Access).End();
  }
  j.EndArray().Key("events").BeginArray();
  for (const TEventInfo& e : TavolinEvents()) j.Begin().Field("name", e.Name).Field("id", e.DispId).End();
  j.EndArray().End();
  return Keep(j.Text());
}

// Get or put by dispatch id, the value of the kind `type` (TValueKind).
// The result of a get is in pel_result().
EMSCRIPTEN_KEEPALIVE int32_t pel_invoke(int32_t id, int32_t dispId, int32_t put, int32_t type, int32_t value,
                                        const char16_t* text, int32_t len) {
  WebControl* c = ControlOf(id);
  if (!c) return E_UNEXPECTED;
  TVariant arg;
  switch (type) {
    case vkBool: arg = TVariant::Bool(value != 0); break;
    case vkInt16: arg = TVariant::I2(static_cast<int16_t>(value)); break;
    case vkInt32: arg = TVariant::I4(value); break;
    case vkText: arg = TVariant::Bstr(std::u16string(text, static_cast<size_t>(len))); break;
    default: break;
  }
  TVariant out;
  HRESULT hr = 0;
  Input([&] {
    hr = put ? c->Control().Invoke(dispId, TInvokeKind::PropertyPut, std::span<const TVariant>(&arg, 1), nullptr)
             : c->Control().Invoke(dispId, TInvokeKind::PropertyGet, {}, &out);
  });
  gResult = Result{};
  gResultText.clear();
  if (hr < 0) {
    gResultText = c->Control().ErrorInfo().Description;
  } else if (const TFontValue* f = out.AsFont()) {
    JsonWriter j;
    j.Begin().Field("Name", WideToUtf8(f->Name)).Field("SizeCy", f->SizeCy).Flag("Bold", f->Bold);
    j.Flag("Italic", f->Italic).Flag("Underline", f->Underline).Flag("Strikethrough", f->Strikethrough);
    j.Field("Charset", f->Charset).End();
    gResult.type = vkFont;
    gResultText = Utf8ToWide(j.Text());
  } else {
    switch (out.Type()) {
      case TVarType::vtBool: gResult.type = vkBool; break;
      case TVarType::vtI2: gResult.type = vkInt16; break;
      case TVarType::vtI4: gResult.type = vkInt32; break;
      case TVarType::vtBstr: gResult.type = vkText; break;
      default: break;
    }
    gResult.value = out.IntValue();
    if (out.Type() == TVarType::vtBstr) gResultText = out.TextValue();
  }
  gResult.text = gResultText.data();
  gResult.length = static_cast<int32_t>(gResultText.size());
  return hr;
}

EMSCRIPTEN_KEEPALIVE const Result* pel_result() { return &gResult; }

EMSCRIPTEN_KEEPALIVE int32_t pel_put_font(int32_t id, const char16_t* name, int32_t len, double points, int32_t bold,
                                          int32_t italic, int32_t underline, int32_t strike, int32_t charset) {
  WebControl* c = ControlOf(id);
  if (!c) return E_UNEXPECTED;
  TFontValue f;
  f.Name.assign(name, static_cast<size_t>(len));
  f.SizeCy = static_cast<int64_t>(points * 10000 + 0.5);
  f.Bold = bold != 0;
  f.Italic = italic != 0;
  f.Underline = underline != 0;
  f.Strikethrough = strike != 0;
  f.Charset = static_cast<int16_t>(charset);
  HRESULT hr = 0;
  Input([&] { hr = c->Control().Put("Font", TVariant::Font(std::move(f))); });
  return hr;
}

// The surface's own events (TSurfaceEvent); a key press returns the key the
// handlers left.
EMSCRIPTEN_KEEPALIVE int32_t pel_surface(int32_t id, int32_t what, int32_t key) {
  WebControl* c = ControlOf(id);
  if (!c) return key;
  auto k = static_cast<uint16_t>(key);
  Input([&] {
    TTavolin& t = c->Control();
    switch (what) {
      case seActivate: t.Activate(); break;
      case seDeactivate: t.Deactivate(); break;
      case seClick: t.Click(); break;
      case seDblClick: t.DblClick(); break;
      case seKeyPress: t.KeyPress(k); break;
      default: t.Paint(); break;
    }
  });
  return k;
}

// ---- input to the forms ----

// A press on a button, a menu item or a tab.
EMSCRIPTEN_KEEPALIVE void pel_click(int32_t h) {
  Input([&] {
    if (TComponent* c = FindHandle(h)) UserPress(*c);
  });
}

EMSCRIPTEN_KEEPALIVE void pel_text(int32_t h, const char* utf8, int32_t len) {
  std::string text = Text(utf8, len);
  Input([&] {
    if (TComponent* c = FindHandle(h)) UserType(*c, std::move(text));
  });
}

EMSCRIPTEN_KEEPALIVE void pel_select(int32_t h, int32_t index) {
  Input([&] {
    if (TComponent* c = FindHandle(h)) UserSelect(*c, index);
  });
}

EMSCRIPTEN_KEEPALIVE void pel_focus(int32_t h) {
  Input([&] {
    if (auto* c = Find<TControl>(h)) c->SetFocus();
  });
}

// A key chord to a form; 1 when the form took it.
static int32_t gKeyTaken = 0;

EMSCRIPTEN_KEEPALIVE int32_t pel_key(int32_t form, int32_t chord) {
  gKeyTaken = 0;
  Input([&] {
    if (TComponent* f = FindHandle(form))
      gKeyTaken = UserKey(*f, static_cast<TShortCut>(chord)) == TInputResult::Taken ? 1 : 0;
  });
  return gKeyTaken;
}

// pel_key's answer, for a page that called it through a promise (the key
// may have opened a question; its result is known as soon as it returns).
EMSCRIPTEN_KEEPALIVE int32_t pel_key_taken() { return gKeyTaken; }

EMSCRIPTEN_KEEPALIVE void pel_close(int32_t form) {
  Input([&] {
    if (auto* f = Find<TForm>(form)) f->Close();
  });
}

// Pointer input on a board in its canvas pixels (TPointerEvent).
EMSCRIPTEN_KEEPALIVE void pel_mouse(int32_t h, int32_t what, int32_t button, int32_t x, int32_t y, int32_t shift) {
  Input([&] {
    TComponent* board = FindHandle(h);
    if (!board) return;
    const auto b = button == 2 ? TMouseButton::mbRight : button == 1 ? TMouseButton::mbMiddle : TMouseButton::mbLeft;
    const auto input = what == pePress ? TPointerInput::Down : what == peRelease ? TPointerInput::Up : TPointerInput::Move;
    UserPointer(*board, input, b, x, y, static_cast<TShiftState>(shift));
  });
}

EMSCRIPTEN_KEEPALIVE void pel_board_paint(int32_t h) {
  Input([&] {
    auto* board = Find<TBoardControl>(h);
    if (board && board->Window()) static_cast<WebBoardWindow*>(board->Window())->Paint();
  });
}

EMSCRIPTEN_KEEPALIVE void pel_timer(int32_t id) {
  Input([&] { FireWebTimer(id); });
}

// For the page's tests: a board's paint counters and the cells where text is drawn.
EMSCRIPTEN_KEEPALIVE const char* pel_board_info(int32_t h) {
  auto* board = Find<TBoardControl>(h);
  auto* window = board ? static_cast<WebBoardWindow*>(board->Window()) : nullptr;
  if (!window) return Keep("null");
  const ZBadukTable& t = board->Table();
  JsonWriter j;
  j.Begin().Field("paints", window->Paints()).Field("rects", window->RectsSent());
  j.Field("pixels", window->PixelsSent()).Field("width", window->ClientWidth());
  j.Field("height", window->ClientHeight()).Field("orderNo", t.OrderNo()).Field("orderNum", t.OrderNum());
  j.Field("startOrderNo", t.StartOrderNo()).Field("inputMode", static_cast<int32_t>(t.InputMode()));
  j.Flag("showOrderNo", t.ShowOrderNo()).Flag("showRuller", t.ShowRuller()).Flag("sound", t.SoundEnabled());
  j.Field("deadBlack", t.DeadBlack()).Field("deadWhite", t.DeadWhite()).Field("cell", t.FCellSize);
  if (const ZBadukStone* first = t.Stone(1, 1)) {
    j.Key("p11").BeginArray().Int(first->FRect.Left).Int(first->FRect.Top).Int(first->FRect.Right);
    j.Int(first->FRect.Bottom).EndArray();
  }
  j.Key("textCells").BeginArray();
  for (int32_t y = 1; y <= 20; ++y) {
    for (int32_t x = 1; x <= 20; ++x) {
      const ZBadukStone* s = t.Stone(x, y);
      if (!s || s->FRect.Width() <= 0 || s->FRect.Height() <= 0) continue;
      const bool stone = s->StoneType() == stBlack || s->StoneType() == stWhite;
      const bool text = (stone && ((t.ShowOrderNo() && s->StoneOrderNo() > 0) || !s->StoneChar().empty())) ||
                        (s->StoneType() == stChar && !s->StoneChar().empty()) || s->Flag() == flTemp;
      if (!text) continue;
      j.BeginArray().Int(s->FRect.Left).Int(s->FRect.Top).Int(s->FRect.Right).Int(s->FRect.Bottom).EndArray();
    }
  }
  j.EndArray().End();
  return Keep(j.Text());
}

}  // extern "C"

// ---- phones, tablets and screen readers ----

#include "board/MoveSpeech.h"
#include "forms/TavolinMain.h"

extern "C" {

// The control's surface takes the size the page gave its element.
EMSCRIPTEN_KEEPALIVE void pel_control_resize(int32_t id, int32_t width, int32_t height) {
  WebControl* c = ControlOf(id);
  if (!c || width <= 0 || height <= 0) return;
  Input([&] { c->Control().SetBounds(0, 0, width, height); });
}

// A board shown scaled: its pixels follow its own ratio (hundredths of a
// CSS pixel), so a board drawn smaller stays sharp.
EMSCRIPTEN_KEEPALIVE void pel_board_ratio(int32_t h, int32_t hundredths) {
  Input([&] {
    auto* board = Find<TBoardControl>(h);
    auto* window = board ? static_cast<WebBoardWindow*>(board->Window()) : nullptr;
    if (!window) return;
    const int32_t page = PixelRatio();
    SetPixelRatio(hundredths);
    window->Follow();
    SetPixelRatio(page);
  });
}

// Touch input on a board in its canvas pixels (TTouchEvent; a swipe's x: steps).
EMSCRIPTEN_KEEPALIVE void pel_touch(int32_t h, int32_t what, int32_t x, int32_t y) {
  Input([&] {
    TComponent* board = FindHandle(h);
    if (!board) return;
    UserPointer(*board, what == teLongPress ? TPointerInput::LongPress : TPointerInput::Swipe, TMouseButton::mbLeft, x, y, 0);
  });
}

// A key chord on the control itself: the reading step it took (the page
// says the stones for rsReadStones), 0 for none.
EMSCRIPTEN_KEEPALIVE int32_t pel_nav_key(int32_t id, int32_t chord) {
  WebControl* c = ControlOf(id);
  int32_t taken = 0;
  if (!c) return 0;
  Input([&] { taken = c->Control().MainForm().ReadingKey(static_cast<TShortCut>(chord)); });
  return taken;
}

// Whether a control's board takes moves or stones (any mode but reading):
// the page then loads the rest of the core at once.
EMSCRIPTEN_KEEPALIVE int32_t pel_control_edits(int32_t id) {
  WebControl* c = ControlOf(id);
  return c && c->Control().MainForm().Table().InputMode() != modeView ? 1 : 0;
}

// A board in words (UTF-8; TBoardWords).
EMSCRIPTEN_KEEPALIVE const char* pel_board_words(int32_t h, int32_t what) {
  auto* board = Find<TBoardControl>(h);
  if (!board) return Keep("");
  const ZBadukTable& t = board->Table();
  return Keep(Cp949ToUtf8(what == bwMove ? MoveAnnouncement(t) : PositionText(t)));
}

// The functions the user's input enters through, as indices of the
// module's function table, in the page's order: the page makes their
// promising twins from the table (the exports' own names are minified).
EMSCRIPTEN_KEEPALIVE void pel_input_functions(intptr_t* out) {
  const intptr_t functions[] = {
      reinterpret_cast<intptr_t>(&pel_text),  reinterpret_cast<intptr_t>(&pel_select),
      reinterpret_cast<intptr_t>(&pel_click), reinterpret_cast<intptr_t>(&pel_focus),
      reinterpret_cast<intptr_t>(&pel_touch),
      reinterpret_cast<intptr_t>(&pel_mouse), reinterpret_cast<intptr_t>(&pel_key),
      reinterpret_cast<intptr_t>(&pel_close), reinterpret_cast<intptr_t>(&pel_surface),
      reinterpret_cast<intptr_t>(&pel_timer)};
  std::copy(std::begin(functions), std::end(functions), out);
}

}  // extern "C"
