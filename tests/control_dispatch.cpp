// The control's dispatch interface: members, ids, types and access as hosts
// see them, the HRESULTs of calls that cannot be served and of errors raised
// inside a member, and the events that reach a connected sink.
#include <gtest/gtest.h>

#include <array>
#include <new>
#include <stdexcept>
#include <vector>

#include "control/TavolinImpl.h"
#include "text/Cp949.h"
#include "forms/TavolinMain.h"
#include "widgets/Controls.h"

namespace {

using namespace pel;

// ITavolin in the order of its table of functions.
struct TExpectedMember {
  // Name, dispatch id, type of the value a get returns, and whether a put is allowed.
  const char* Name;
  int32_t DispId;
  TVarType Type;
  bool Put;
};

// Listed in table order; the test checks members by index, so the order matters as much as the
// values.
constexpr TExpectedMember kInterface[] = {
    {"Visible", 1, TVarType::vtBool, true},
    {"AutoScroll", 2, TVarType::vtBool, true},
    {"AutoSize", 3, TVarType::vtBool, true},
    {"AxBorderStyle", 4, TVarType::vtI4, true},
    {"Caption", -518, TVarType::vtBstr, true},
    {"Color", -501, TVarType::vtI4, true},
    {"Font", -512, TVarType::vtFont, true},
    {"KeyPreview", 5, TVarType::vtBool, true},
    {"PixelsPerInch", 6, TVarType::vtI4, true},
    {"PrintScale", 7, TVarType::vtI4, true},
    {"Scaled", 8, TVarType::vtBool, true},
    {"Active", 9, TVarType::vtBool, false},
    {"DropTarget", 10, TVarType::vtBool, true},
    {"HelpFile", 11, TVarType::vtBstr, true},
    {"DoubleBuffered", 12, TVarType::vtBool, true},
    {"VisibleDockClientCount", 13, TVarType::vtI4, false},
    {"Enabled", -514, TVarType::vtBool, true},
    {"Cursor", 14, TVarType::vtI2, true},
    {"Data", 15, TVarType::vtBstr, true},
    {"Info", 16, TVarType::vtBstr, true},
    {"Text", 18, TVarType::vtBstr, true},
    {"HtmlObject", 19, TVarType::vtBstr, false},
};

// For each member: the name and id, the put access, a lookup by lower-case name giving the same
// id, and a get returning a value of the declared type.
TEST(ControlDispatch, MembersInTableOrderWithTheirIdsTypesAndAccess) {
  TTavolin control;
  const auto members = TavolinMembers();
  ASSERT_EQ(members.size(), std::size(kInterface));
  for (size_t i = 0; i < members.size(); ++i) {
    const TExpectedMember& want = kInterface[i];
    SCOPED_TRACE(want.Name);
    EXPECT_EQ(members[i].Name, want.Name);
    EXPECT_EQ(members[i].DispId, want.DispId);
    EXPECT_EQ((members[i].Access & maPut) != 0, want.Put);

    // Names resolve without regard to case, as dispatch names do.
    std::string lower = want.Name;
    // ASCII-only lowering so the lookup is tested against names with no upper-case letter at all.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    int32_t id = 0;
    ASSERT_EQ(control.GetIDsOfNames(lower, id), S_OK);
    EXPECT_EQ(id, want.DispId);

    // A get by id hands back a value of the member's type.
    TVariant value;
    ASSERT_EQ(control.Invoke(want.DispId, TInvokeKind::PropertyGet, {}, &value), S_OK);
    EXPECT_EQ(value.Type(), want.Type);
  }
  // Only the font takes a put by reference.
  EXPECT_EQ(FindMember("Font")->Access, maGet | maPut | maPutRef);
  EXPECT_EQ(FindMember(17), nullptr);
}

// A fresh control's values, read through the same Get path a host uses.
TEST(ControlDispatch, FreshControlValues) {
  TTavolin control;
  TVariant v;
  ASSERT_EQ(control.Get("Visible", v), S_OK);
  EXPECT_EQ(v.IntValue(), VARIANT_TRUE);
  ASSERT_EQ(control.Get("Info", v), S_OK);
  EXPECT_EQ(v.TextValue(), u";;;;;;;;;;;");
  ASSERT_EQ(control.Get("Caption", v), S_OK);
  EXPECT_EQ(v.TextValue(), u"Tavolin");
  ASSERT_EQ(control.Get("Color", v), S_OK);
  EXPECT_EQ(static_cast<uint32_t>(v.IntValue()), 0x8000000Fu);
  ASSERT_EQ(control.Get("Font", v), S_OK);
  EXPECT_EQ(v.AsFont()->Name, u"Arial");
  EXPECT_EQ(v.AsFont()->SizeCy, 10 * 10000);
  // VARIANT_BOOL puts take any non-zero value as true; getters give -1.
  ASSERT_EQ(control.Put("KeyPreview", TVariant::I4(7)), S_OK);
  ASSERT_EQ(control.Get("KeyPreview", v), S_OK);
  EXPECT_EQ(v.Type(), TVarType::vtBool);
  EXPECT_EQ(v.IntValue(), VARIANT_TRUE);
}

// A call the dispatch layer refuses before any member runs, with the HRESULT expected.
struct TRefusal {
  const char* What;
  int32_t DispId;
  TInvokeKind Kind;
  std::vector<TVariant> Args;
  HRESULT Expected;
};

// Covers unknown ids, missing access, wrong argument counts and values that cannot become the
// member's type, e.g. 40000 does not fit the 16-bit cursor.
TEST(ControlDispatch, CallsThatCannotBeServed) {
  const TRefusal cases[] = {
      {"id 17 is not used", 17, TInvokeKind::PropertyGet, {}, DISP_E_MEMBERNOTFOUND},
      {"an id of no member", 99, TInvokeKind::PropertyGet, {}, DISP_E_MEMBERNOTFOUND},
      {"put of a read-only member", DISPID_HtmlObject, TInvokeKind::PropertyPut, {TVariant::Bstr(u"x")},
       DISP_E_MEMBERNOTFOUND},
      {"put of Active", DISPID_Active, TInvokeKind::PropertyPut, {TVariant::Bool(true)}, DISP_E_MEMBERNOTFOUND},
      {"put by reference of text", DISPID_Data, TInvokeKind::PropertyPutRef, {TVariant::Bstr(u"x")},
       DISP_E_MEMBERNOTFOUND},
      {"put without a value", DISPID_Data, TInvokeKind::PropertyPut, {}, DISP_E_BADPARAMCOUNT},
      {"put with two values", DISPID_Text, TInvokeKind::PropertyPut, {TVariant::Bstr(u"a"), TVariant::Bstr(u"b")},
       DISP_E_BADPARAMCOUNT},
      {"get with a value", DISPID_Data, TInvokeKind::PropertyGet, {TVariant::I4(1)}, DISP_E_BADPARAMCOUNT},
      {"text that is no boolean", DISPID_Visible, TInvokeKind::PropertyPut, {TVariant::Bstr(u"maybe")},
       DISP_E_TYPEMISMATCH},
      {"text that is no number", DISPID_Color, TInvokeKind::PropertyPut, {TVariant::Bstr(u"12px")},
       DISP_E_TYPEMISMATCH},
      {"a cursor beyond 16 bits", DISPID_Cursor, TInvokeKind::PropertyPut, {TVariant::I4(40000)},
       DISP_E_TYPEMISMATCH},
      {"a number for the font", DISPID_Font, TInvokeKind::PropertyPut, {TVariant::I4(10)}, DISP_E_TYPEMISMATCH},
      {"a font for the Data string", DISPID_Data, TInvokeKind::PropertyPut, {TVariant::Font({})},
       DISP_E_TYPEMISMATCH},
      {"nothing for a number", DISPID_PixelsPerInch, TInvokeKind::PropertyPut, {TVariant()}, DISP_E_TYPEMISMATCH},
  };
  TTavolin control;
  // A game is loaded first so the end of the test can prove no refused call touched it.
  ASSERT_EQ(control.Put("Data", TVariant::Bstr(u"O1=B,4,4;")), S_OK);
  for (const TRefusal& c : cases) {
    SCOPED_TRACE(c.What);
    TVariant result;
    // The same control serves every case, so each refusal also must not disturb the next.
    EXPECT_EQ(control.Invoke(c.DispId, c.Kind, c.Args, &result), c.Expected);
    // A refusal is no error inside a member: no error information.
    EXPECT_EQ(control.ErrorInfo().Description, u"");
  }
  TVariant v;
  // Names resolve only exactly apart from case: "Data " with a trailing space is unknown.
  EXPECT_EQ(control.Get("Bogus", v), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(control.Put("Data ", TVariant::Bstr(u"")), DISP_E_UNKNOWNNAME);
  // Nothing refused changed the game.
  ASSERT_EQ(control.Get("Data", v), S_OK);
  EXPECT_NE(v.TextValue().find(u"O1=B,4,4;"), std::u16string::npos);
}

// Errors raised inside a member, here by the commentary memo while Text is put.
struct TInnerError {
  // The text shown for the case, a function that throws, the HRESULT expected and the error
  // description the host should see.
  const char* What;
  void (*Raise)();
  HRESULT Expected;
  std::u16string Description;
};

// Each exception thrown while Text is put becomes an HRESULT plus error information; the control
// must keep working afterwards.
TEST(ControlDispatch, ErrorInsideAMemberBecomesAnHresultAndTheControlGoesOn) {
  const TInnerError cases[] = {
      {"a plain error", [] { throw std::runtime_error("memo is full"); }, E_UNEXPECTED, u"memo is full"},
      {"an error with its own failure code",
       [] { throw OleSysError(static_cast<HRESULT>(0x80070005u), "access denied"); },
       static_cast<HRESULT>(0x80070005u), u"access denied"},
      {"a failure code that is no failure", [] { throw OleSysError(1, "odd"); }, E_UNEXPECTED, u"odd"},
      {"memory running out", [] { throw std::bad_alloc(); }, E_UNEXPECTED, u"Out of memory"},
      {"a message in the code page", [] { throw std::runtime_error(Utf8ToCp949("기보가 너무 깁니다")); },
       E_UNEXPECTED, u"기보가 너무 깁니다"},
  };
  for (const TInnerError& c : cases) {
    SCOPED_TRACE(c.What);
    // A fresh control per case so no error state crosses cases.
    TTavolin control;
    TMemo& memo = control.MainForm().Part<TMemo>("MemoText");
    // Putting Text changes the memo, whose OnChange then raises the case's error inside the
    // member.
    memo.OnChange = [raise = c.Raise](TComponent*) { raise(); };
    EXPECT_EQ(control.Put("Text", TVariant::Bstr(u"first")), c.Expected);
    EXPECT_EQ(control.ErrorInfo().Description, c.Description);
    EXPECT_EQ(control.ErrorInfo().Source, u"Pelmorat.Tavolin");
    // A later refusal does not carry the earlier error's message.
    TVariant none;
    // Error information is reset on every call, so the refusal here reports an empty description.
    EXPECT_EQ(control.Get("Bogus", none), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(control.ErrorInfo().Description, u"");

    // The control stays usable: the next calls work and carry no error.
    memo.OnChange = nullptr;
    TVariant v;
    EXPECT_EQ(control.Put("Text", TVariant::Bstr(u"second<CR><LF>line")), S_OK);
    EXPECT_EQ(control.ErrorInfo().Description, u"");
    ASSERT_EQ(control.Get("Text", v), S_OK);
    EXPECT_EQ(v.TextValue(), u"second<CR><LF>line");
    EXPECT_EQ(control.Put("Data", TVariant::Bstr(u"O1=B,4,4;O2=W,16,16;")), S_OK);
    ASSERT_EQ(control.Get("Data", v), S_OK);
    EXPECT_NE(v.TextValue().find(u"O2=W,16,16;"), std::u16string::npos);
  }
}

// Each character the code page cannot hold becomes one '?', including the emoji, which is two
// UTF-16 units.
TEST(ControlDispatch, TextOutsideTheCodePageBecomesQuestionMarks) {
  TTavolin control;
  ASSERT_EQ(control.Put("Text", TVariant::Bstr(u"흑 \U0001F600 \u0915 승")), S_OK);
  TVariant v;
  ASSERT_EQ(control.Get("Text", v), S_OK);
  EXPECT_EQ(v.TextValue(), u"흑 ? ? 승");
}

// ---- events ----

struct TRecordingSink : ITavolinEvents {
  std::vector<int32_t> Ids;
  std::vector<int32_t> Keys;
  // Any value from 0 on is written back into the event's argument.
  int32_t NewKey = -1;  // what OnKeyPress leaves in the key, -1: untouched
  void Invoke(int32_t dispId, std::span<TVariant> args) override {
    Ids.push_back(dispId);
    if (dispId != DISPID_OnKeyPress) return;
    EXPECT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0].Type(), TVarType::vtI2);
    Keys.push_back(args[0].IntValue());
    // Written back into the argument, so the control reads what the sink left after the call.
    if (NewKey >= 0) args[0] = TVariant::I2(static_cast<int16_t>(NewKey));
  }
};

// Events reach the sink only after Advise, in the order the surface methods were called.
TEST(ControlEvents, SurfaceEventsReachTheConnectedSink) {
  TRecordingSink sink;
  {
    TTavolin control;
    control.Activate();  // nobody listens yet
    control.Advise(&sink);
    control.Activate();
    control.Click();
    control.DblClick();
    control.Paint();
    uint16_t key = 'a';
    control.KeyPress(key);
    control.Deactivate();
    EXPECT_EQ(sink.Ids, (std::vector<int32_t>{DISPID_OnActivate, DISPID_OnClick, DISPID_OnDblClick, DISPID_OnPaint,
                                              DISPID_OnKeyPress, DISPID_OnDeactivate}));
    EXPECT_EQ(sink.Keys, std::vector<int32_t>{'a'});
    // The sink left the key untouched, so it continues unchanged.
    EXPECT_EQ(key, 'a');
    sink.Ids.clear();
  }
  // Destroying the control is its last event.
  EXPECT_EQ(sink.Ids, std::vector<int32_t>{DISPID_OnDestroy});
}

// Active is read-only for hosts and tracks Activate and Deactivate calls.
TEST(ControlEvents, ActiveFollowsActivation) {
  TTavolin control;
  TVariant v;
  control.Activate();
  ASSERT_EQ(control.Get("Active", v), S_OK);
  EXPECT_EQ(v.IntValue(), VARIANT_TRUE);
  control.Deactivate();
  ASSERT_EQ(control.Get("Active", v), S_OK);
  EXPECT_EQ(v.IntValue(), VARIANT_FALSE);
}

// Whatever the sink leaves, only its low byte goes on: 0x141 becomes 0x41, 0x7FFF becomes 0xFF,
// and 0 swallows the key.
TEST(ControlEvents, KeyPressGoesOnWithTheLowByteTheSinkLeft) {
  struct TCase {
    uint16_t Typed;
    int32_t SinkSets;
    uint16_t Continues;
  };
  const TCase cases[] = {
      {'a', -1, 'a'},        // untouched
      {'a', 'B', 'B'},       // changed
      {'a', 0, 0},           // swallowed
      {'x', 0x141, 0x41},    // only the low byte goes on
      {0xB0, 0x7FFF, 0xFF},
  };
  for (const TCase& c : cases) {
    TRecordingSink sink;  // outlives the control, which reports its destruction
    TTavolin control;
    sink.NewKey = c.SinkSets;
    control.Advise(&sink);
    uint16_t key = c.Typed;
    control.KeyPress(key);
    EXPECT_EQ(key, c.Continues) << c.SinkSets;
    EXPECT_EQ(sink.Keys, std::vector<int32_t>{c.Typed});
  }
}

// Advise(nullptr) disconnects the sink: later clicks go unheard, and a key press goes on unchanged
// with no sink to change it.
TEST(ControlEvents, ADisconnectedSinkHearsNothing) {
  TRecordingSink sink;
  TTavolin control;
  control.Advise(&sink);
  control.Click();
  control.Advise(nullptr);
  control.Click();
  uint16_t key = 'q';
  control.KeyPress(key);
  EXPECT_EQ(key, 'q');
  EXPECT_EQ(sink.Ids, std::vector<int32_t>{DISPID_OnClick});
}

}  // namespace
