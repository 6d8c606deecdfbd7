#pragma once
// The type library and registration settings of the control, as data: the
// interfaces with their members, dispatch ids, types and access, the events,
// the enumerations, the class factory's settings and the snippet's fixed texts.

#include <cstdint>
#include <span>
#include <string_view>

namespace pel {

inline constexpr std::string_view LIBID_Pelmorat = "7A41C2E0-3D5B-4E8F-9C16-B2F05D8A4E60";
inline constexpr std::string_view IID_ITavolin = "7A41C2E1-3D5B-4E8F-9C16-B2F05D8A4E60";
inline constexpr std::string_view DIID_ITavolinEvents = "7A41C2E3-3D5B-4E8F-9C16-B2F05D8A4E60";
inline constexpr std::string_view CLSID_Tavolin = "7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60";
inline constexpr std::string_view GUID_TxActiveFormBorderStyle = "7A41C2E7-3D5B-4E8F-9C16-B2F05D8A4E60";
inline constexpr std::string_view GUID_TxPrintScale = "7A41C2E8-3D5B-4E8F-9C16-B2F05D8A4E60";
inline constexpr std::string_view GUID_TxMouseButton = "7A41C2E9-3D5B-4E8F-9C16-B2F05D8A4E60";

enum TxActiveFormBorderStyle : int32_t { afbNone = 0, afbSingle = 1, afbSunken = 2, afbRaised = 3 };
enum TxPrintScale : int32_t { poNone = 0, poProportional = 1, poPrintToFit = 2 };
enum TxMouseButton : int32_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// Dispatch ids of ITavolin.
enum TTavolinDispId : int32_t {
  DISPID_Visible = 1,
  DISPID_AutoScroll = 2,
  DISPID_AutoSize = 3,
  DISPID_AxBorderStyle = 4,
  DISPID_Caption = -518,
  DISPID_Color = -501,
  DISPID_Font = -512,
  DISPID_KeyPreview = 5,
  DISPID_PixelsPerInch = 6,
  DISPID_PrintScale = 7,
  DISPID_Scaled = 8,
  DISPID_Active = 9,
  DISPID_DropTarget = 10,
  DISPID_HelpFile = 11,
  DISPID_DoubleBuffered = 12,
  DISPID_VisibleDockClientCount = 13,
  DISPID_Enabled = -514,
  DISPID_Cursor = 14,
  DISPID_Data = 15,
  DISPID_Info = 16,
  DISPID_Text = 18,
  DISPID_HtmlObject = 19,
};

// Dispatch ids of ITavolinEvents.
enum TTavolinEventId : int32_t {
  DISPID_OnActivate = 1,
  DISPID_OnClick = 2,
  DISPID_OnCreate = 3,
  DISPID_OnDblClick = 5,
  DISPID_OnDestroy = 6,
  DISPID_OnDeactivate = 7,
  DISPID_OnKeyPress = 11,
  DISPID_OnPaint = 16,
};

enum class TMemberType : uint8_t { VariantBool, Int32, Int16, Bstr, OleColor, FontDisp, BorderStyle, PrintScale };

enum TMemberAccess : uint8_t { maGet = 1, maPut = 2, maPutRef = 4 };

struct TMemberInfo {
  std::string_view Name;
  int32_t DispId;
  TMemberType Type;
  uint8_t Access;
  std::string_view Behaviour;
};

struct TEventInfo {
  std::string_view Name;
  int32_t DispId;
  std::string_view Parameters;  // "" or "Key: 16-bit integer, by reference"
};

struct TEnumInfo {
  std::string_view Name;
  std::string_view Guid;
  std::span<const std::pair<std::string_view, int32_t>> Values;
};

struct TTypeInfo {
  std::string_view Name;
  std::string_view Guid;
  std::string_view HelpString;
};

struct TTypeLibrary {
  std::string_view Name = "Pelmorat";
  uint16_t MajorVersion = 1, MinorVersion = 0;
  uint32_t Lcid = 0x409;
  std::string_view HelpString = "Pelmorat Library";
  std::string_view Guid = LIBID_Pelmorat;
  int32_t ResourceId = 1;
};

struct TVerb {
  int32_t Id;
  std::string_view Name;
};

// What a host registers for the class.
struct TRegistration {
  std::string_view ClassId = CLSID_Tavolin;
  std::string_view ProgId = "Pelmorat.Tavolin";
  std::string_view Description = "Tavolin Control";
  std::string_view ThreadingModel = "Apartment";
  int32_t ToolboxBitmapId = 1;  // 16 x 15, 16 colours
  uint32_t MiscStatus = 0x12000u | 0x20191u;
  std::span<const TVerb> Verbs;
  std::string_view Codebase = "cab/Pelmorat.cab#version=1,1,0,9";
  std::string_view Version = "1.1.0.9";
};

// ITavolin's members in the order of its table of functions.
std::span<const TMemberInfo> TavolinMembers();
std::span<const TEventInfo> TavolinEvents();
std::span<const TEnumInfo> TavolinEnums();
// The interfaces and the class, with their identifiers and help strings.
std::span<const TTypeInfo> TavolinTypes();
const TTypeLibrary& TavolinTypeLibrary();
const TRegistration& TavolinRegistration();

// A member by name (without regard to case, as dispatch names are) or by id; null when unknown.
const TMemberInfo* FindMember(std::string_view name);
const TMemberInfo* FindMember(int32_t dispId);

}  // namespace pel
