/*
 * Drives one headless editor control from a script. RunUntil pulls statements, and Execute routes
 * each one to the innermost open modal question, to get/put/open/window, or to the current
 * window's form. The core's questions (MessageBox, OpenFileDialog, ShowModal) push a TModal and
 * re-enter RunUntil until a later statement answers it, so nested questions nest the loop as well.
 * stopped_ is shared by every level: after a failed statement no further statement runs, and
 * pending questions return their unanswered result. Windows the core shows are owned in windows_
 * and dropped once closed, but only while no question is open.
 */
#include "ControlHost.h"

#include <array>
#include <cstdio>

#include "CliBoard.h"
#include "CliJson.h"
#include "control/TavolinImpl.h"
#include "text/Cp949.h"
#include "forms/BoardControl.h"
#include "forms/ModelState.h"
#include "forms/TavolinMain.h"
#include "forms/UserInput.h"
#include "widgets/FormControls.h"

namespace pel::cli {

namespace {

std::string Utf8(std::string_view cp949) { return Cp949ToUtf8(cp949); }

// Case-insensitive for ASCII letters only; every other byte must match exactly, so "FrmReplay" and
// "frmreplay" match.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// SizeCy holds the size in ten-thousandths: 123000 gives the whole part 12 and the fraction 3000,
// which prints as 12.3.
std::string FontText(const TFontValue& f) {
  std::string size = std::to_string(f.SizeCy / 10000);
  if (int64_t frac = f.SizeCy % 10000; frac != 0) {
    std::string digits = std::to_string(frac < 0 ? -frac : frac);
    // Left-pads the fraction to four digits, then strips trailing zeros: 500 becomes "0500" and
    // then "05", giving .05.
    digits.insert(0, 4 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    size += "." + digits;
  }
  auto flag = [](bool b) { return b ? "true" : "false"; };
  return std::string("{\"Name\":") + JsonString(WideToUtf8(f.Name)) + ",\"Size\":" + size +
         ",\"Bold\":" + flag(f.Bold) + ",\"Italic\":" + flag(f.Italic) + ",\"Underline\":" + flag(f.Underline) +
         ",\"Strikethrough\":" + flag(f.Strikethrough) + ",\"Charset\":" + std::to_string(f.Charset) + "}";
}

// Bool and both integer kinds share IntValue; empty values print as JSON null.
std::string VariantText(const TVariant& v) {
  switch (v.Type()) {
    case TVarType::vtBstr: return JsonString(WideToUtf8(v.TextValue()));
    case TVarType::vtBool:
    case TVarType::vtI2:
    case TVarType::vtI4: return std::to_string(v.IntValue());
    case TVarType::vtFont: return FontText(*v.AsFont());
    case TVarType::vtEmpty: break;
  }
  return "null";
}

// A member named as written: "#19" is dispatch id 19.
bool DispatchIdOf(const std::string& name, int32_t& id) {
  // Needs at least one digit after '#'; a lone "#" or a plain name is looked up by name instead.
  return name.size() > 1 && name[0] == '#' && ParseDecimal(name.substr(1), id);
}

// Returns the first component of type T in the form's component order, or null when there is none.
template <class T>
T* FirstPart(const TForm& form) {
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* part = dynamic_cast<T*>(form.Components(i))) return part;
  return nullptr;
}

// Described forms report the name from their description; all other forms report their own Name.
std::string FormName(const TForm& form) {
  if (const auto* described = dynamic_cast<const TDescribedForm*>(&form))
    return std::string(described->FormDescription().Name);
  return form.Name();
}

}  // namespace

// The host becomes the default services before the control is created, and stops being them only
// after the control is gone.
TControlHost::TControlHost(TScript& script, int width, int height) : script_(script) {
  SetDefaultUiServices(this);
  control_ = std::make_unique<TTavolin>(this);
  control_->SetBounds(0, 0, width, height);
}

// Windows go first, then the control; the services are unregistered last, which is the reverse of
// construction.
TControlHost::~TControlHost() {
  windows_.clear();
  control_.reset();
  SetDefaultUiServices(nullptr);
}

// The predicate never holds, so only the end of the script or a failure ends the loop; false means
// a failure.
bool TControlHost::Run() {
  RunUntil([] { return false; });
  return !stopped_;
}

// Writes the bytes as they are, without printf formatting, so a '%' in the line passes through
// unchanged.
void TControlHost::Print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

// done is checked before each statement is read, so a question answered by one statement returns
// before the next statement is taken.
void TControlHost::RunUntil(const std::function<bool()>& done) {
  TStatement s;
  while (!stopped_ && !done()) {
    int line = 0;
    std::string reason;
    try {
      // The end of the script returns without setting stopped_, so a waiting question sees no
      // answer rather than a failure.
      if (!script_.Next(s)) return;
      line = s.Line;
      Execute(s);
    } catch (const ScriptError& e) {
      // ScriptError carries its own line, which is used even when the failure came before s.Line
      // was read.
      line = e.Line();
      reason = e.what();
    } catch (const std::exception& e) {
      // The core's own errors reach no box here; they stop the script like a bad statement.
      reason = Utf8(e.what());
    }
    // stdout is flushed first so that output and the error stay in order on a shared terminal;
    // stopped_ also ends every outer loop.
    if (!reason.empty()) {
      std::fflush(stdout);
      std::fprintf(stderr, "%d: %s\n", line, reason.c_str());
      stopped_ = true;
    }
    // Reaping waits until no question is open, so no window is destroyed beneath a nested loop.
    if (modals_.empty()) ReapClosedWindows();
  }
}

TForm& TControlHost::CurrentWindow() const {
  if (current_) return *current_;
  return control_->MainForm();
}

// A box or file dialog takes only its own answers; a dialog takes form statements but refuses the
// control-level verbs.
void TControlHost::Execute(const TStatement& s) {
  if (!modals_.empty()) {
    TModal& top = modals_.back();
    switch (top.Kind) {
      case TModalKind::Box:
        return ExecuteInBox(top, s);
      case TModalKind::FileDialog:
        return ExecuteInFileDialog(top, s);
      case TModalKind::Dialog:
        if (s.Verb == "get" || s.Verb == "put" || s.Verb == "open" || s.Verb == "window")
          s.Fail(s.Verb + " waits until the dialog " + FormName(*top.Form) + " is closed");
        return ExecuteInForm(*top.Form, s);
    }
  }
  if (s.Verb == "get") return Get(s);
  if (s.Verb == "put") return Put(s);
  if (s.Verb == "open") return Open(s);
  if (s.Verb == "window") return ChooseWindow(s);
  ExecuteInForm(CurrentWindow(), s);
}

// The form itself matches before its components; each s.Fail ends the statement, which is why the
// lambdas have no return after it.
void TControlHost::ExecuteInForm(TForm& form, const TStatement& s) {
  auto find = [&](const std::string& name) -> TComponent& {
    if (SameName(form.Name(), name)) return form;
    if (TComponent* c = form.FindComponent(name)) return *c;
    s.Fail("no control " + name + " in " + FormName(form));
  };
  auto board = [&]() -> TBoardControl& {
    if (auto* b = FirstPart<TBoardControl>(form)) return *b;
    s.Fail(FormName(form) + " has no board");
  };
  const std::string& verb = s.Verb;

  // The user's input goes through the core's dispatcher; a component of
  // another kind stops the script.
  auto input = [&](TInputResult result, const std::string& refusal) {
    // Only NotForKind is refused; every other result counts as handled.
    if (result == TInputResult::NotForKind) s.Fail(s.WordAt(0) + " " + refusal);
  };
  if (verb == "action") {
    s.Expect(1, 1, "action NAME");
    auto* action = dynamic_cast<TAction*>(&find(s.WordAt(0)));
    if (!action) s.Fail(s.WordAt(0) + " is not an action");
    action->Execute();
  } else if (verb == "press") {
    s.Expect(1, 1, "press NAME");
    input(UserPress(find(s.WordAt(0))), "is not a button, menu item or tab");
  } else if (verb == "type") {
    s.Expect(2, 2, "type NAME STR");
    input(UserType(find(s.WordAt(0)), WideToCp949(s.TextAt(1))), "takes no typed text");
  } else if (verb == "select") {
    s.Expect(2, 2, "select NAME STR");
    TComponent& c = find(s.WordAt(0));
    const std::string item = WideToCp949(s.TextAt(1));
    // A script names the item; an empty text chooses none.
    const TItemList* list = ItemsOf(c);
    if (!list) s.Fail(s.WordAt(0) + " has no items to select");
    int32_t index = -1;
    // The match is exact and case-sensitive, and the first match wins: items {"A","B"} and "B"
    // give index 1, while an empty text leaves -1.
    for (int i = 0; i < list->ItemCount() && !item.empty() && index < 0; ++i)
      if (list->Items()[static_cast<size_t>(i)] == item) index = i;
    if (!item.empty() && index < 0) s.Fail(s.WordAt(0) + " has no item " + JsonString(Utf8(item)));
    UserSelect(c, index);
  } else if (verb == "key") {
    s.Expect(1, 1, "key CHORD");
    TShortCut chord = 0;
    if (!ParseKeyChord(s.WordAt(0), chord)) s.Fail("no key chord " + s.WordAt(0));
    if (UserKey(form, chord) == TInputResult::NotForKind) s.Fail(FormName(form) + " takes no keys");
  } else if (verb == "click") {
    if (s.Args.size() < 2 || s.Args.size() > 5) s.Fail("usage: click X Y [right] [ctrl] [shift]");
    const int32_t x = s.IntAt(0), y = s.IntAt(1);
    TMouseButton button = TMouseButton::mbLeft;
    TShiftState shift = 0;
    // Modifiers come in any order, and a repeated one changes nothing.
    for (size_t i = 2; i < s.Args.size(); ++i) {
      const std::string& word = s.WordAt(i);
      if (word == "right") button = TMouseButton::mbRight;
      else if (word == "ctrl") shift |= ssCtrl;
      else if (word == "shift") shift |= ssShift;
      else s.Fail("click takes right, ctrl and shift after X Y, not " + word);
    }
    // Coordinates go to the form's first board control, not to the form.
    UserPointer(board(), TPointerInput::Click, button, x, y, shift);
  } else if (verb == "tick") {
    s.Expect(0, 1, "tick [N]");
    const int32_t n = s.Args.empty() ? 1 : s.IntAt(0);
    if (n < 1) s.Fail("tick needs a count of 1 or more");
    auto* timer = FirstPart<TTimerControl>(form);
    if (!timer) s.Fail(FormName(form) + " has no timer");
    // Ticks come only while the timer runs; an interval of 0 never ticks.
    for (int32_t i = 0; i < n && timer->Enabled() && timer->Interval() > 0; ++i) timer->Fire();
  } else if (verb == "read") {
    s.Expect(1, 1, "read NAME");
    // Prints one line: the name, then the component's model state as JSON.
    Print(s.WordAt(0) + " " + ModelStateJson(find(s.WordAt(0))));
  } else if (verb == "board") {
    s.Expect(0, 0, "board");
    WritePosition(board().Table());
  } else if (verb == "close") {
    s.Expect(0, 0, "close");
    // Compared by address: the editor's main form refuses close.
    if (&form == &control_->MainForm()) s.Fail("the editor closes only with the control");
    form.Close();
  } else if (verb == "get" || verb == "put" || verb == "open" || verb == "window") {
    s.Fail(verb + " is not for this window");
  } else {
    s.Fail("unknown statement " + verb);
  }
}

// press answers with the named button's result; key answers only for Return or Escape, and any
// other chord is ignored while the box stays open.
void TControlHost::ExecuteInBox(TModal& box, const TStatement& s) {
  if (s.Verb == "press") {
    s.Expect(1, 1, "press OK|Cancel|Yes|No");
    if (const TMsgButton* b = MsgButtonNamed(box.Box, s.WordAt(0))) {
      box.Answer = b->Result;
      return;
    }
    std::string names;
    for (const TMsgButton& b : box.Box.Buttons) names += (names.empty() ? "" : ", ") + std::string(b.Name);
    s.Fail("the message box has no button " + s.WordAt(0) + " (it has " + names + ")");
  }
  if (s.Verb == "key") {
    s.Expect(1, 1, "key CHORD");
    TShortCut chord = 0;
    if (!ParseKeyChord(s.WordAt(0), chord)) s.Fail("no key chord " + s.WordAt(0));
    if (chord == kcReturn) box.Answer = box.Box.DefaultResult;
    else if (chord == kcEscape) box.Answer = box.Box.EscapeResult;
    return;
  }
  s.Fail("a message box is open: press one of its buttons");
}

void TControlHost::ExecuteInFileDialog(TModal& dialog, const TStatement& s) {
  if (s.Verb == "open") {
    s.Expect(1, 1, "open STR");
    dialog.FileName = WideToUtf8(s.TextAt(0));
  } else if (s.Verb == "press" && s.Args.size() == 1 && !s.Args[0].IsString && SameName(s.Args[0].Word, "Cancel")) {
    dialog.Cancelled = true;
  } else {
    s.Fail("the open dialog is waiting: open STR or press Cancel");
  }
}

// "#N" is invoked as a property get with no arguments, and other names go through Get; a failure
// prints its line and the script goes on.
void TControlHost::Get(const TStatement& s) {
  s.Expect(1, 1, "get NAME");
  const std::string& name = s.WordAt(0);
  TVariant value;
  int32_t id = 0;
  const HRESULT hr = DispatchIdOf(name, id) ? control_->Invoke(id, TInvokeKind::PropertyGet, {}, &value)
                                            : control_->Get(name, value);
  if (hr < 0) return PrintFailure(name, hr);
  Print(name + " = " + VariantText(value));
}

void TControlHost::Put(const TStatement& s) {
  s.Expect(2, 2, "put NAME VALUE");
  const std::string& name = s.WordAt(0);
  TVariant value;
  // A quoted argument is sent as a string, anything else must parse as an integer: put Text 12
  // sends I4 12.
  if (s.Args[1].IsString) value = TVariant::Bstr(s.Args[1].Text);
  else value = TVariant::I4(s.IntAt(1));
  int32_t id = 0;
  const HRESULT hr = DispatchIdOf(name, id)
                         ? control_->Invoke(id, TInvokeKind::PropertyPut, std::span<const TVariant>(&value, 1), nullptr)
                         : control_->Put(name, value);
  if (hr < 0) PrintFailure(name, hr);
}

// Printed on stdout as the statement's result; it is not a script error.
void TControlHost::PrintFailure(const std::string& name, HRESULT hr) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
  Print(name + ": hresult " + code + " " + JsonString(WideToUtf8(control_->ErrorInfo().Description)));
}

// The path is set before FileOpen runs, so OpenFileDialog answers with it at once, and it is
// cleared afterwards in case the action never asked.
void TControlHost::Open(const TStatement& s) {
  s.Expect(1, 1, "open STR");
  TForm& window = CurrentWindow();
  auto* action = dynamic_cast<TAction*>(window.FindComponent("FileOpen"));
  if (!action) s.Fail(FormName(window) + " has no action FileOpen");
  pendingOpen_ = WideToUtf8(s.TextAt(0));
  action->Execute();
  pendingOpen_.reset();
}

void TControlHost::ChooseWindow(const TStatement& s) {
  // Windows match by name or by "Frm"+NAME; N counts open matches in opening order from 1 and
  // defaults to the latest, so with two Replay windows open, "window Replay" chooses the second.
  s.Expect(1, 2, "window main | window NAME [N]");
  const std::string& name = s.WordAt(0);
  if (SameName(name, "main")) {
    if (s.Args.size() > 1) s.Fail("usage: window main");
    current_ = nullptr;
    return;
  }
  std::vector<TForm*> matches;
  for (const auto& w : windows_) {
    if (!w->Closed() && (SameName(w->Name(), name) || SameName(w->Name(), "Frm" + name))) matches.push_back(w.get());
  }
  if (matches.empty()) s.Fail("no window " + name + " is open");
  const int32_t n = s.Args.size() > 1 ? s.IntAt(1) : static_cast<int32_t>(matches.size());
  if (n < 1 || static_cast<size_t>(n) > matches.size())
    s.Fail("no window " + name + " " + std::to_string(n) + " (" + std::to_string(matches.size()) + " open)");
  current_ = matches[static_cast<size_t>(n - 1)];
}

void TControlHost::ReapClosedWindows() {
  std::erase_if(windows_, [this](const std::unique_ptr<TForm>& w) {
    if (!w->Closed()) return false;
    // A current_ that points at a reaped window falls back to the editor.
    if (current_ == w.get()) current_ = nullptr;
    return true;
  });
}

// ---- the questions the core asks ----

int32_t TControlHost::MessageBox(std::string_view text, std::string_view caption, uint32_t flags) {
  TMsgBox shown = MessageBoxOf(text, caption, flags);
  // After a failure no statement can answer, so the box returns its unanswered result at once.
  if (stopped_) return shown.UnansweredResult;
  Print("box " + JsonString(shown.Caption) + " " + JsonString(shown.Text));
  modals_.push_back({.Kind = TModalKind::Box, .Box = std::move(shown)});
  const TModal& box = modals_.back();
  // The reference stays valid while nested questions push_back, because a deque keeps the
  // addresses of its existing elements.
  RunUntil([&box] { return box.Answer != 0; });
  // If the script ended before any button was pressed, the box's unanswered result is returned.
  const int32_t answer = box.Answer != 0 ? box.Answer : box.Box.UnansweredResult;
  modals_.pop_back();
  return answer;
}

bool TControlHost::OpenFileDialog(std::string_view, TPickedFile& file) {
  // A pending `open` path answers at once, without printing anything or pushing a modal.
  if (pendingOpen_) {
    file.Name = *pendingOpen_;
    pendingOpen_.reset();
    return true;
  }
  if (stopped_) return false;
  // Opened by a button or a key: the next statement answers it.
  modals_.push_back({.Kind = TModalKind::FileDialog});
  const TModal& dialog = modals_.back();
  RunUntil([&dialog] { return dialog.FileName.has_value() || dialog.Cancelled; });
  const bool chosen = dialog.FileName.has_value();
  if (chosen) file.Name = *dialog.FileName;
  modals_.pop_back();
  return chosen;
}

int32_t TControlHost::ShowModal(TForm& form) {
  if (!stopped_) {
    // Prints "dialog NAME CAPTION", then runs statements against the form until it is closed.
    Print("dialog " + FormName(form) + " " + JsonString(Utf8(form.Caption())));
    modals_.push_back({.Kind = TModalKind::Dialog, .Form = &form});
    RunUntil([&form] { return form.Closed(); });
    modals_.pop_back();
  }
  // Still open when the script ended or stopped: cancelled.
  if (!form.Closed()) form.Close();
  // The form's modal result is returned whether a statement closed it or it was closed here.
  return form.ModalResult();
}

void TControlHost::ShowForm(std::unique_ptr<TForm> form) {
  // Kept until the script closes it (`close`) or ends.
  if (form) windows_.push_back(std::move(form));
}

}  // namespace pel::cli
