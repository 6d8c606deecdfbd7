/*
 * Holds the control's type library as constant tables: members with their dispatch ids, types and
 * access flags, the events, the enumerations with their values, and the interface and class
 * identities. Each accessor returns a span over one table. The library and registration records
 * are static objects built from their default member values on first use. Lookup scans the member
 * table in order, by name without regard to ASCII case or by dispatch id, and returns the first
 * match or null.
 */
#include "control/Pelmorat_TLB.h"

#include <array>
#include <utility>

namespace pel {

namespace {

using enum TMemberType;

// Most members are read and write; Font also allows put-by-reference, and Active,
// VisibleDockClientCount and HtmlObject are read-only.
constexpr uint8_t kGetPut = maGet | maPut;

// The order of this table is the order of the interface's table of functions, and FindMember
// returns the first entry that matches.
constexpr TMemberInfo kMembers[] = {
    {"Visible", DISPID_Visible, VariantBool, kGetPut, "surface's visibility"},
    {"AutoScroll", DISPID_AutoScroll, VariantBool, kGetPut, "surface's automatic scroll bars"},
    {"AutoSize", DISPID_AutoSize, VariantBool, kGetPut, "surface sizes itself to its content"},
    {"AxBorderStyle", DISPID_AxBorderStyle, BorderStyle, kGetPut, "surface's border"},
    {"Caption", DISPID_Caption, Bstr, kGetPut, "surface's caption"},
    {"Color", DISPID_Color, OleColor, kGetPut, "surface's background colour"},
    {"Font", DISPID_Font, FontDisp, maGet | maPut | maPutRef, "surface's font, exchanged as a standard font object"},
    {"KeyPreview", DISPID_KeyPreview, VariantBool, kGetPut, "surface sees keys before its children"},
    {"PixelsPerInch", DISPID_PixelsPerInch, Int32, kGetPut, "surface's design resolution"},
    {"PrintScale", DISPID_PrintScale, PrintScale, kGetPut, "surface's print scaling"},
    {"Scaled", DISPID_Scaled, VariantBool, kGetPut, "surface scales with the screen resolution"},
    {"Active", DISPID_Active, VariantBool, maGet, "surface is the active form"},
    {"DropTarget", DISPID_DropTarget, VariantBool, kGetPut, "surface's drop-target flag (only stored)"},
    {"HelpFile", DISPID_HelpFile, Bstr, kGetPut, "surface's help file name"},
    {"DoubleBuffered", DISPID_DoubleBuffered, VariantBool, kGetPut, "surface paints through a buffer"},
    {"VisibleDockClientCount", DISPID_VisibleDockClientCount, Int32, maGet,
     "number of visible docked clients of the surface"},
    {"Enabled", DISPID_Enabled, VariantBool, kGetPut, "surface accepts input"},
    {"Cursor", DISPID_Cursor, Int16, kGetPut, "surface's pointer shape number"},
    {"Data", DISPID_Data, Bstr, kGetPut, "the game record as a Data string"},
    {"Info", DISPID_Info, Bstr, kGetPut, "the game information as an Info string"},
    {"Text", DISPID_Text, Bstr, kGetPut, "the commentary as a Text string"},
    {"HtmlObject", DISPID_HtmlObject, Bstr, maGet, "the HTML snippet"},
};

// An empty parameter string marks an event without arguments; only OnKeyPress carries one.
constexpr TEventInfo kEvents[] = {
    {"OnActivate", DISPID_OnActivate, ""},
    {"OnClick", DISPID_OnClick, ""},
    {"OnCreate", DISPID_OnCreate, ""},
    {"OnDblClick", DISPID_OnDblClick, ""},
    {"OnDestroy", DISPID_OnDestroy, ""},
    {"OnDeactivate", DISPID_OnDeactivate, ""},
    {"OnKeyPress", DISPID_OnKeyPress, "Key: 16-bit integer, by reference"},
    {"OnPaint", DISPID_OnPaint, ""},
};

// Name and value pairs taken from the enumerations in the header, so the names match the values.
constexpr std::pair<std::string_view, int32_t> kBorderStyles[] = {
    {"afbNone", afbNone}, {"afbSingle", afbSingle}, {"afbSunken", afbSunken}, {"afbRaised", afbRaised}};
constexpr std::pair<std::string_view, int32_t> kPrintScales[] = {
    {"poNone", poNone}, {"poProportional", poProportional}, {"poPrintToFit", poPrintToFit}};
constexpr std::pair<std::string_view, int32_t> kMouseButtons[] = {
    {"mbLeft", mbLeft}, {"mbRight", mbRight}, {"mbMiddle", mbMiddle}};

// Each entry's Values span refers to one of the pair arrays above.
constexpr TEnumInfo kEnums[] = {
    {"TxActiveFormBorderStyle", GUID_TxActiveFormBorderStyle, kBorderStyles},
    {"TxPrintScale", GUID_TxPrintScale, kPrintScales},
    {"TxMouseButton", GUID_TxMouseButton, kMouseButtons},
};

constexpr TTypeInfo kTypes[] = {
    {"ITavolin", IID_ITavolin, "Dispatch interface for Tavolin Control"},
    {"ITavolinEvents", DIID_ITavolinEvents, "Events interface for Tavolin Control"},
    {"Tavolin", CLSID_Tavolin, "Tavolin Control"},
};

// One verb, id 0, for the properties page.
constexpr TVerb kVerbs[] = {{0, "&Properties"}};

// Different lengths fail at once. Only A to Z are folded to lowercase, so other bytes must match
// exactly: "DATA" matches "Data".
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::span<const TMemberInfo> TavolinMembers() { return kMembers; }
std::span<const TEventInfo> TavolinEvents() { return kEvents; }
std::span<const TEnumInfo> TavolinEnums() { return kEnums; }
std::span<const TTypeInfo> TavolinTypes() { return kTypes; }

const TTypeLibrary& TavolinTypeLibrary() {
  // A function-local static is initialized once, even with concurrent first calls; every field
  // keeps its default member value.
  static const TTypeLibrary library{};
  return library;
}

const TRegistration& TavolinRegistration() {
  // The designated initializer sets only Verbs; the other fields keep the defaults from the
  // header.
  static const TRegistration registration{.Verbs = kVerbs};
  return registration;
}

// A linear scan over the members; for example, "caption" finds the Caption entry.
const TMemberInfo* FindMember(std::string_view name) {
  for (const TMemberInfo& m : kMembers)
    if (SameName(m.Name, name)) return &m;
  return nullptr;
}

// Matches the exact id; for example, -518 finds Caption, and an id not in the table gives null.
const TMemberInfo* FindMember(int32_t dispId) {
  for (const TMemberInfo& m : kMembers)
    if (m.DispId == dispId) return &m;
  return nullptr;
}

}  // namespace pel
