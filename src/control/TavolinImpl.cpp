/*
 * Turns the control's surface into an editor host and a dispatch object. The constructor builds
 * the surface from a one-control descriptor, sets its font and fills it with the main editor form,
 * which the Data, Info, Text and HtmlObject members read and write. A call by name resolves
 * through GetIDsOfNames and then goes to Invoke. Invoke checks the access bits and the argument
 * count, then hands off to GetValue or PutValue, which switch on the dispatch id. Invoke also
 * turns any exception into an HRESULT and FErrorInfo. Events reach the one connected sink through
 * Raise, and LoadFromParams replays page parameters as property puts.
 */
#include "control/TavolinImpl.h"

#include <array>
#include <exception>
#include <new>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "forms/TavolinMain.h"

namespace pel {

namespace {

using enum TCtlKind;

// The form's font: Arial, 13 high, ANSI charset. The constructor gives FFont the same font in
// points.
constexpr TFontDesc kArial13{.Name = "Arial", .Height = 13, .Charset = fcAnsi};

// The only descriptor is the form itself. It is borderless and has the default control size.
const TCtlDesc kControls[] = {
    {.Kind = ckForm, .Name = "Tavolin", .Width = kTavolinWidth, .Height = kTavolinHeight, .Caption = "Tavolin",
     .Flags = cfNoBorder, .Color = clBtnFace, .Font = &kArial13},
};

// The editor form works in code page 949 bytes, while the dispatch members work in wide text.
// These two helpers convert between them.
std::u16string Wide(std::string_view cp949) { return Cp949ToWide(cp949); }
std::string Narrow(std::u16string_view wide) { return WideToCp949(wide); }

}  // namespace

// Built once, on first call, as a function-local static. It refers to the kControls array, which
// outlives it.
const TFormDesc& TavolinDesc() {
  static const TFormDesc desc{.Name = "TTavolin", .Controls = kControls};
  return desc;
}

// Only "&" and the double quote are replaced. For example, a"b&c becomes a&quot;b&amp;c. Every
// other character passes unchanged, including "<" and the single quote.
std::string HtmlAttributeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else out.push_back(c);
  }
  return out;
}

TTavolin::TTavolin(IUiServices* ui) : TDescribedForm(TavolinDesc()) {
  // The surface's font as the standard font object reports it: 13 pixels at
  // 96 pixels per inch are 10 whole points.
  FFont.Name = u"Arial";
  // The currency scale is 10000 per point, so 10 points is stored as 100000.
  FFont.SizeCy = 10 * 10000;
  FFont.Charset = 0;
  // The create handler: the editor fills the surface without a border. No
  // sink can be connected yet, so OnCreate reaches nobody.
  FMainForm = std::make_unique<TFrmTavolinMain>(ui);
  // The parent is set before the bounds so that the editor covers the control's whole area at its
  // current size.
  FMainForm->SetParent(this);
  FMainForm->SetBounds(0, 0, Width(), Height());
}

TTavolin::~TTavolin() {
  // OnDestroy goes out while the sink is still connected. The sink is then dropped so that nothing
  // raised while the editor is torn down can reach it.
  Raise(DISPID_OnDestroy);
  FEvents = nullptr;
  FMainForm.reset();
}

void TTavolin::Resized() {
  TDescribedForm::Resized();
  // The base class handles its part first, then the editor is resized to follow. The guard covers
  // a call made while no editor exists.
  if (FMainForm) FMainForm->SetBounds(0, 0, Width(), Height());
}

// ---- game members ----

std::u16string TTavolin::GetData() { return Wide(FMainForm->Table().GetDataString()); }
// Writes go through the form's PutDataString, while GetData reads from the form's table.
void TTavolin::SetData(std::u16string_view value) {
  FMainForm->PutDataString(Narrow(value));
}
std::u16string TTavolin::GetInfo() { return Wide(FMainForm->GetInfoString()); }
void TTavolin::SetInfo(std::u16string_view value) { FMainForm->SetInfoString(Narrow(value)); }
std::u16string TTavolin::GetText() { return Wide(FMainForm->GetCommentText()); }
void TTavolin::SetText(std::u16string_view value) { FMainForm->SetCommentText(Narrow(value)); }

// All three strings are read before the text is built. The snippet uses CR LF line ends, and its
// width and height are the control's current size in decimal. Each param value passes through
// HtmlAttributeText so that a quote in the data cannot end the attribute early.
std::u16string TTavolin::GetHtmlObject() {
  const std::string data = FMainForm->Table().GetDataString();
  const std::string info = FMainForm->GetInfoString();
  const std::string text = FMainForm->GetCommentText();
  const TRegistration& reg = TavolinRegistration();
  std::string s;
  s += "<OBJECT classid=\"clsid:";
  s += reg.ClassId;
  s += "\"\r\n        codebase=\"";
  s += reg.Codebase;
  s += "\"\r\n        id=\"Pelmorat\" width=";
  s += std::to_string(Width());
  s += " height=";
  s += std::to_string(Height());
  s += ">\r\n   <param name=\"Data\" value=\"";
  s += HtmlAttributeText(data);
  s += "\">\r\n   <param name=\"Info\" value=\"";
  s += HtmlAttributeText(info);
  s += "\">\r\n   <param name=\"Text\" value=\"";
  s += HtmlAttributeText(text);
  s += "\">\r\n</OBJECT>\r\n";
  return Wide(s);
}

// ---- dispatch ----

HRESULT TTavolin::GetIDsOfNames(std::string_view name, int32_t& dispId) const {
  // For an unknown name, dispId is left unchanged.
  const TMemberInfo* member = FindMember(name);
  if (!member) return DISP_E_UNKNOWNNAME;
  dispId = member->DispId;
  return S_OK;
}

HRESULT TTavolin::Get(std::string_view name, TVariant& result) {
  // The previous call's error information is cleared even when the name fails to resolve, since a
  // name refusal sets none.
  FErrorInfo = {};
  int32_t id = 0;
  const HRESULT hr = GetIDsOfNames(name, id);
  // A failed lookup's HRESULT is passed through unchanged. Otherwise the call is a property get
  // with no arguments.
  return hr < 0 ? hr : Invoke(id, TInvokeKind::PropertyGet, {}, &result);
}

HRESULT TTavolin::Put(std::string_view name, const TVariant& value) {
  FErrorInfo = {};
  int32_t id = 0;
  const HRESULT hr = GetIDsOfNames(name, id);
  // The single value is passed as a one-element span, which is the count Invoke requires for a
  // put.
  return hr < 0 ? hr : Invoke(id, TInvokeKind::PropertyPut, std::span<const TVariant>(&value, 1), nullptr);
}

HRESULT TTavolin::Invoke(int32_t dispId, TInvokeKind kind, std::span<const TVariant> args, TVariant* result) {
  // Each call leaves only its own error information, so a refusal that sets
  // none never shows the message of an earlier failure.
  FErrorInfo = {};
  const TMemberInfo* member = FindMember(dispId);
  if (!member) return DISP_E_MEMBERNOTFOUND;
  // PutRef counts as a put for the argument check but needs its own access bit. A Method call is
  // handled like a get.
  const bool put = kind == TInvokeKind::PropertyPut || kind == TInvokeKind::PropertyPutRef;
  // For example, a PropertyGet on a member without maGet is refused with DISP_E_MEMBERNOTFOUND,
  // the same answer as for an unknown id.
  const uint8_t needed = kind == TInvokeKind::PropertyPutRef ? maPutRef : put ? maPut : maGet;
  if (!(member->Access & needed)) return DISP_E_MEMBERNOTFOUND;
  // A get must have exactly zero arguments and a put exactly one. Any other count is refused
  // before the member is touched.
  if (args.size() != (put ? 1u : 0u)) return DISP_E_BADPARAMCOUNT;
  // Whatever goes wrong inside stays inside: an HRESULT and error information.
  try {
    if (put) return PutValue(*member, args[0]);
    TVariant value;
    const HRESULT hr = GetValue(*member, value);
    // GetValue writes into a local, so a failing get leaves the caller's result untouched. A null
    // result is allowed and simply discards the value.
    if (hr >= 0 && result) *result = std::move(value);
    return hr;
  } catch (const OleSysError& e) {
    FErrorInfo = {Wide(e.what()), u"Pelmorat.Tavolin", 0};
    // A code that is not a failure becomes E_UNEXPECTED, so a thrown error never reports success
    // to the caller.
    return e.Code() < 0 ? e.Code() : E_UNEXPECTED;
  } catch (const std::bad_alloc&) {
    FErrorInfo = {u"Out of memory", u"Pelmorat.Tavolin", 0};
    return E_UNEXPECTED;
  } catch (const std::exception& e) {
    FErrorInfo = {Wide(e.what()), u"Pelmorat.Tavolin", 0};
    return E_UNEXPECTED;
  }
}

HRESULT TTavolin::GetValue(const TMemberInfo& member, TVariant& out) {
  // Stores the value as VARIANT_BOOL, which is -1 or 0.
  auto boolean = [&](bool b) { out = TVariant::Bool(b); };
  switch (member.DispId) {
    case DISPID_Visible: boolean(Visible()); break;
    case DISPID_AutoScroll: boolean(FAutoScroll); break;
    case DISPID_AutoSize: boolean(FAutoSize); break;
    case DISPID_AxBorderStyle: out = TVariant::I4(FAxBorderStyle); break;
    case DISPID_Caption: out = TVariant::Bstr(Wide(Caption())); break;
    case DISPID_Color: out = TVariant::I4(static_cast<int32_t>(FColor)); break;
    case DISPID_Font: out = TVariant::Font(FFont); break;
    case DISPID_KeyPreview: boolean(FKeyPreview); break;
    case DISPID_PixelsPerInch: out = TVariant::I4(FPixelsPerInch); break;
    case DISPID_PrintScale: out = TVariant::I4(FPrintScale); break;
    case DISPID_Scaled: boolean(FScaled); break;
    case DISPID_Active: boolean(FActive); break;
    case DISPID_DropTarget: boolean(FDropTarget); break;
    case DISPID_HelpFile: out = TVariant::Bstr(FHelpFile); break;
    case DISPID_DoubleBuffered: boolean(FDoubleBuffered); break;
    // The count is always reported as 0.
    case DISPID_VisibleDockClientCount: out = TVariant::I4(0); break;
    case DISPID_Enabled: boolean(Enabled()); break;
    case DISPID_Cursor: out = TVariant::I2(FCursor); break;
    case DISPID_Data: out = TVariant::Bstr(GetData()); break;
    case DISPID_Info: out = TVariant::Bstr(GetInfo()); break;
    case DISPID_Text: out = TVariant::Bstr(GetText()); break;
    case DISPID_HtmlObject: out = TVariant::Bstr(GetHtmlObject()); break;
    // Covers a member that passed the access check but has no case here.
    default: return DISP_E_MEMBERNOTFOUND;
  }
  return S_OK;
}

HRESULT TTavolin::PutValue(const TMemberInfo& member, const TVariant& value) {
  // Works in two steps. The value is first converted by member type into b, n or text, and only
  // then stored by dispatch id. A type mismatch therefore returns before any state changes.
  bool b = false;
  int32_t n = 0;
  std::u16string text;
  switch (member.Type) {
    case TMemberType::VariantBool:
      if (!value.ToBool(b)) return DISP_E_TYPEMISMATCH;
      break;
    case TMemberType::Int32:
    case TMemberType::OleColor:
    case TMemberType::BorderStyle:
    case TMemberType::PrintScale:
      if (!value.ToInt32(n)) return DISP_E_TYPEMISMATCH;
      break;
    case TMemberType::Int16:
      // The value must convert to an integer and fit 16 bits. For example, 40000 is refused as a
      // type mismatch, not truncated.
      if (!value.ToInt32(n) || n < INT16_MIN || n > INT16_MAX) return DISP_E_TYPEMISMATCH;
      break;
    case TMemberType::Bstr:
      if (!value.ToText(text)) return DISP_E_TYPEMISMATCH;
      break;
    case TMemberType::FontDisp:
      // This step only checks that a font is present. It is copied into FFont further down.
      if (!value.AsFont()) return DISP_E_TYPEMISMATCH;
      break;
  }
  switch (member.DispId) {
    case DISPID_Visible: SetVisible(b); break;
    case DISPID_AutoScroll: FAutoScroll = b; break;
    case DISPID_AutoSize: FAutoSize = b; break;
    case DISPID_AxBorderStyle: FAxBorderStyle = n; break;
    case DISPID_Caption: SetCaption(Narrow(text)); break;
    // Changed() follows only the Color, Font and Cursor writes. The other stored fields change
    // silently.
    case DISPID_Color: FColor = static_cast<TColor>(n); Changed(); break;
    case DISPID_Font: FFont = *value.AsFont(); Changed(); break;
    case DISPID_KeyPreview: FKeyPreview = b; break;
    case DISPID_PixelsPerInch: FPixelsPerInch = n; break;
    case DISPID_PrintScale: FPrintScale = n; break;
    case DISPID_Scaled: FScaled = b; break;
    case DISPID_DropTarget: FDropTarget = b; break;
    case DISPID_HelpFile: FHelpFile = text; break;
    case DISPID_DoubleBuffered: FDoubleBuffered = b; break;
    case DISPID_Enabled: SetEnabled(b); break;
    case DISPID_Cursor: FCursor = static_cast<int16_t>(n); Changed(); break;
    case DISPID_Data: SetData(text); break;
    case DISPID_Info: SetInfo(text); break;
    case DISPID_Text: SetText(text); break;
    // A writable member without a case here, for example Active or HtmlObject, is refused.
    default: return DISP_E_MEMBERNOTFOUND;
  }
  return S_OK;
}

// ---- events ----

void TTavolin::Raise(int32_t dispId) {
  // Without a sink this does nothing. Every event raised here carries no arguments.
  if (FEvents) FEvents->Invoke(dispId, {});
}

void TTavolin::Activate() {
  // The field changes before the event, so a sink that reads Active during OnActivate sees the new
  // state.
  FActive = true;
  Raise(DISPID_OnActivate);
}

void TTavolin::Deactivate() {
  FActive = false;
  Raise(DISPID_OnDeactivate);
}

void TTavolin::Click() { Raise(DISPID_OnClick); }
void TTavolin::DblClick() { Raise(DISPID_OnDblClick); }
void TTavolin::Paint() { Raise(DISPID_OnPaint); }

void TTavolin::KeyPress(uint16_t& key) {
  // Without a sink the key stays as it was.
  if (!FEvents) return;
  // The cast to int16_t means keys above 32767 reach the sink as negative numbers.
  TVariant arg = TVariant::I2(static_cast<int16_t>(key));
  FEvents->Invoke(DISPID_OnKeyPress, std::span<TVariant>(&arg, 1));
  int32_t changed = 0;
  // The surface goes on with the low byte of what the sink left.
  if (arg.ToInt32(changed)) key = static_cast<uint16_t>(changed & 0xFF);
}

// ---- persistence ----

void TTavolin::LoadFromParams(const std::function<bool(std::string_view, std::u16string&)>& read) {
  // Parameters are applied in member table order. Members that cannot be put are skipped, and so
  // is the font, which a text parameter cannot carry.
  for (const TMemberInfo& member : TavolinMembers()) {
    if (!(member.Access & maPut) || member.Type == TMemberType::FontDisp) continue;
    std::u16string value;
    // A parameter the page does not give leaves that member at its current value.
    if (!read(member.Name, value)) continue;
    // One parameter that fails does not stop the others.
    Invoke(member.DispId, TInvokeKind::PropertyPut, std::span<const TVariant>(std::array{TVariant::Bstr(value)}),
           nullptr);
  }
}

}  // namespace pel
