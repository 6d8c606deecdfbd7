#pragma once
// A form described once, as plain data: every control and action with its
// kind, place, texts, font, colours, flags, items, picture and shortcut. The
// core builds its control models from it; hosts build their widgets from the
// models and read the static parts here. Texts are UTF-8 (the source of the
// description); the models hold them in code page 949.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/Color.h"

namespace pel {

// A board's design settings (board/BoardDesign.h); the description only points at them.
struct TBoardDesign;

enum class TCtlKind : uint8_t {
  ckForm,
  ckPanel,
  ckLabel,
  ckEdit,
  ckIniEdit,
  ckMemo,
  ckComboBox,      // editable
  ckComboList,     // drop-down list, not editable
  ckButton,        // push button (OK/Cancel kinds by ModalResult)
  ckBitBtn,        // push button with a picture
  ckSpeedButton,   // flat picture button, may stay down
  ckToolButton,
  ckToolSeparator,
  ckCoolBar,       // band bar
  ckToolBar,
  ckPageControl,
  ckTabSheet,
  ckImage,
  ckSpinEdit,
  ckRadioGroup,
  ckGroupBox,
  ckBoard,         // a ZBadukTable
  ckTimer,
  ckImageList,
  ckActionList,
  ckAction,
  ckPopupMenu,
  ckMenuItem,
  ckOpenDialog,
  ckIniData,
};

enum class TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TCtlFlag : uint32_t {
  cfHidden = 1u << 0,        // not visible at start
  cfReadOnly = 1u << 1,      // edits: read-only and skipped by Tab
  cfNoHint = 1u << 2,        // shows no hint bubble
  cfFlat = 1u << 3,
  cfTransparent = 1u << 4,
  cfDefault = 1u << 5,       // the default button (Enter)
  cfCancel = 1u << 6,        // the cancel button (Escape)
  cfToggle = 1u << 7,        // a button that stays down when pressed
  cfDown = 1u << 8,          // down at start
  cfVScroll = 1u << 9,       // memo: vertical scroll bar
  cfDropDown = 1u << 10,     // tool button with a drop-down arrow (menu in Menu)
  cfHotTrack = 1u << 11,     // tabs highlight under the pointer
  cfNoEdges = 1u << 12,      // tool bar without edges
  cfLowered = 1u << 13,      // panel: lowered bevel
  cfChecked = 1u << 14,      // actions: checked at start
  cfAutoCheck = 1u << 15,    // actions: show a check state
  cfCentered = 1u << 16,     // forms: centred on the screen when shown
  cfNoBorder = 1u << 17,     // forms: no border
  cfStretch = 1u << 18,      // images: top-aligned picture as it is
};

// Character sets of fonts, as the classic font descriptions number them.
enum TFontCharset : uint8_t { fcAnsi = 0, fcDefault = 1, fcHangul = 129 };

// Standard colours a host maps to its own palette (top bit set), and "the parent's colour".
constexpr TColor clBtnFace = 0x8000000Fu;
constexpr TColor clWindowText = 0x80000008u;
constexpr TColor clDefaultColor = 0x20000000u;

struct TFontDesc {
  std::string_view Name{};  // UTF-8: "굴림", "Arial"
  int32_t Height = 13;    // character height in pixels
  TFontCharset Charset = fcDefault;
  TColor Color = clWindowText;
  bool Bold = false;
};

// Shortcuts: the key code in the low byte, with modifier bits above.
using TShortCut = uint32_t;
inline constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
enum TKeyCode : uint16_t {
  kcBack = 0x08,
  kcTab = 0x09,
  kcReturn = 0x0D,
  kcEscape = 0x1B,
  kcSpace = 0x20,
  kcPrior = 0x21,
  kcNext = 0x22,
  kcEnd = 0x23,
  kcHome = 0x24,
  kcLeft = 0x25,
  kcUp = 0x26,
  kcRight = 0x27,
  kcDown = 0x28,
  kcInsert = 0x2D,
  kcDelete = 0x2E,
  kcF1 = 0x70,
};

struct TCtlDesc {
  TCtlKind Kind = TCtlKind::ckPanel;
  std::string_view Name{};
  std::string_view Parent{};  // name of the containing control; empty: the form
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  TAlign Align = TAlign::alNone;
  std::string_view Caption{};  // UTF-8
  std::string_view Hint{};     // UTF-8
  std::string_view Category{}; // actions
  uint32_t Flags = 0;
  int32_t TabOrder = -1;     // -1: no tab stop of its own
  TColor Color = clDefaultColor;
  const TFontDesc* Font = nullptr;  // null: the parent's font
  std::span<const std::string_view> Items = {};  // UTF-8
  int32_t ItemIndex = -1;
  int32_t ImageIndex = -1;   // picture from the form's image list
  uint8_t Picture = 0;       // a TPictureId of resources/Pictures.h; 0 none
  std::string_view Action{};   // buttons and menu items: the action they run
  std::string_view Menu{};     // drop-down tool buttons: their pop-up menu
  TShortCut ShortCut = 0;    // actions
  int32_t Tag = 0;
  int32_t MaxLength = 0;     // edits: 0 unlimited
  int32_t DropDownCount = 0; // combos: rows of the open list
  int32_t ModalResult = 0;   // buttons: the result they close a modal form with
  int32_t MinValue = 0, MaxValue = 0, Value = 0;  // spin edits; timers: Value is the interval
  int32_t Columns = 0;       // radio groups
  int32_t TabWidth = 0;      // page controls
  int32_t BorderWidth = 0;   // panels
  std::string_view IniKey{};   // INI-bound edits
  std::string_view DataSource{};  // INI-bound edits: the ZIniData
  std::string_view Filter{};   // open dialogs (UTF-8)
  int32_t MinWidth = 0, MinHeight = 0;  // forms: the smallest client size; 0 no limit
  const TBoardDesign* Board = nullptr;  // boards: how the form sets its board up
};

struct TFormDesc {
  std::string_view Name{};     // "TFrmTavolinMain"
  std::span<const TCtlDesc> Controls{};  // [0] is the form itself
};

}  // namespace pel
