// The main editor form as data: every control, action and part.
#include "forms/TavolinMain.h"

#include <array>

#include "board/BoardDesign.h"
#include "resources/Pictures.h"

namespace pel {

namespace {

using enum TCtlKind;
using enum TAlign;

// The form's font, taken by address in the form entry; being constexpr at namespace scope, the
// pointer stays valid for as long as the descriptor table is used.
constexpr TFontDesc kGulim{.Name = "굴림", .Height = 13, .Charset = fcHangul};

// Eleven choices for ComboAutoPlay, shown beside its "sec" label; UserBoard.cpp keeps its own copy
// of the same list, so the two windows offer the same choices only while both are edited alike.
constexpr std::array<std::string_view, 11> kAutoPlayItems{"0", "0.5", "1", "2", "3", "4", "5", "10", "15", "20", "30"};

constexpr std::string_view kOpenFilter =
    "모든 기보 파일 (*.bdl;*.bdt;*.bdx;*.bdw;*.bdt.eps;*.mgt;*.sgf)|*.b??;*.b??.eps;*.mgt;*.sgf|"
    "BDL 바둑 파일 (*.bdl)|*.bdl|BDT 바둑 파일 (*.bdt)|*.bdt|BDX 바둑 파일 (*.bdx)|*.bdx|"
    "BDW 바둑 파일 (*.bdw)|*.bdw|EPS 바둑 파일 (*.bdt.eps)|*.b??.eps|"
    "BDT 바둑 나뉜 파일 (*.b01~b99)|*.b0?;*.b1?;*.b2?;*.b3?;*.b4?;*.b5?;*.b6?;*.b7?;*.b8?;*.b9?;|"
    "IGS 바둑 파일 (*.mgt;*.sgf)|*.mgt;*.sgf";

// TCtlDesc stores a picture as a byte, so each TPictureId is narrowed here; the help panel's image
// is the only user in this table.
constexpr uint8_t Pic(TPictureId id) { return static_cast<uint8_t>(id); }

// A tool button showing its action.
constexpr TCtlDesc Tool(std::string_view name, std::string_view parent, std::string_view action, uint32_t flags = 0,
                        int32_t height = 23) {
  // Only the action name ties the button to its command. Width is fixed at 23; ToolBar2's buttons
  // pass height 22 to match that bar, while ToolBar1's keep 23.
  return {.Kind = ckToolButton, .Name = name, .Parent = parent, .Width = 23, .Height = height, .Flags = flags,
          .Action = action};
}

// Every action is parented to "ActionList", so that entry must come before any action in
// kControls; the caption is reused as the hint.
constexpr TCtlDesc Act(std::string_view name, std::string_view category, std::string_view caption,
                       TShortCut shortCut, int32_t image, uint32_t flags = 0) {
  return {.Kind = ckAction, .Name = name, .Parent = "ActionList", .Caption = caption, .Hint = caption,
          .Category = category, .Flags = flags, .ImageIndex = image, .ShortCut = shortCut};
}

// Labels on TabInfo are placed by absolute left and top only, each paired with the InfoEdit that
// follows it in the table.
constexpr TCtlDesc InfoLabel(std::string_view name, std::string_view caption, int32_t left, int32_t top) {
  return {.Kind = ckLabel, .Name = name, .Parent = "TabInfo", .Left = left, .Top = top, .Caption = caption};
}

// Each info field is an ini-bound edit tied by its key to the "IniInfo" data source, which is why
// that entry is listed among the non-visual parts before the tab. The calls place the rows 24
// pixels apart, e.g. tops 20, 44, 68, with tab order running 0 to 13 down the tab.
constexpr TCtlDesc InfoEdit(std::string_view name, int32_t left, int32_t top, int32_t width, std::string_view key,
                            bool readOnly, int32_t tabOrder) {
  // 0u keeps both branches of the choice unsigned to match Flags.
  return {.Kind = ckIniEdit, .Name = name, .Parent = "TabInfo", .Left = left, .Top = top, .Width = width,
          .Height = 21, .Flags = readOnly ? cfReadOnly : 0u, .TabOrder = tabOrder, .IniKey = key,
          .DataSource = "IniInfo"};
}

// Sets the Ctrl bit on a key code, e.g. Ctrl('O') is the FileOpen shortcut and Ctrl(kcLeft) the
// GoPrev one.
constexpr TShortCut Ctrl(uint32_t key) { return scCtrl | key; }

// Order matters: the form comes first and each Parent names an entry listed earlier. CoolBar takes
// the top 27 pixels and PageInfo the right 201, so the board, listed after both with alClient,
// fills 341 x 340 of the 542 x 367 form. Tab orders count within each parent, e.g. MemoText and
// EditNum both start at 0.
const TCtlDesc kControls[] = {
    {.Kind = ckForm, .Name = "FrmTavolinMain", .Width = 542, .Height = 367, .Flags = cfNoBorder,
     .Color = RGB(221, 221, 221), .Font = &kGulim},

    // Non-visual parts first: the controls name them.
    {.Kind = ckImageList, .Name = "ImageList", .Width = 16, .Height = 16},
    {.Kind = ckActionList, .Name = "ActionList"},
    Act("FileOpen", "File", "기보파일 열기", Ctrl('O'), 7),
    Act("EditStartOrder", "Edit", "시작 수순 설정", Ctrl('N'), 18),
    Act("EditCutEvent", "Edit", "수순 삭제", Ctrl('Z'), 5),
    Act("EditZoomIn", "Edit", "확대 영역 설정", Ctrl(kcHome), 19),
    Act("EditZoomOut", "Edit", "전체 영역 보기", Ctrl(kcEnd), 20),
    Act("GoFirst", "Move", "첫 수로 이동", Ctrl(kcUp), 22),
    Act("GoPrev", "Move", "이전 수로 이동", Ctrl(kcLeft), 23),
    Act("GoBack", "Move", "한 수 삭제", Ctrl(kcDelete), 24),
    Act("GoNext", "Move", "다음 수로 이동", Ctrl(kcRight), 25),
    Act("GoLast", "Move", "마지막 수로 이동", Ctrl(kcDown), 26),
    Act("FileUserBoard", "File", "사용자기보 놓아보기", 0, 38),
    Act("ShowRuller", "Options", "좌표 보기", 0, 32, cfChecked | cfAutoCheck),
    Act("ShowOrderNo", "Options", "수순 보기", 0, 27, cfChecked | cfAutoCheck),
    Act("SoundEnabled", "Options", "착수 소리", 0, 28, cfChecked | cfAutoCheck),
    {.Kind = ckPopupMenu, .Name = "MenuOptions"},
    {.Kind = ckMenuItem, .Name = "N1", .Parent = "MenuOptions", .Action = "ShowOrderNo"},
    {.Kind = ckMenuItem, .Name = "N2", .Parent = "MenuOptions", .Action = "ShowRuller"},
    {.Kind = ckMenuItem, .Name = "N3", .Parent = "MenuOptions", .Action = "SoundEnabled"},
    {.Kind = ckTimer, .Name = "TimerAutoPlay", .Value = 500},
    {.Kind = ckOpenDialog, .Name = "OpenDialog", .Filter = kOpenFilter},
    {.Kind = ckIniData, .Name = "IniInfo"},

    {.Kind = ckCoolBar, .Name = "CoolBar", .Width = 542, .Height = 27, .Align = alTop, .Color = clSilver},
    {.Kind = ckToolBar, .Name = "ToolBar1", .Parent = "CoolBar", .Width = 190, .Height = 23,
     .Flags = cfFlat | cfTransparent},
    Tool("BtnFileOpen", "ToolBar1", "FileOpen"),
    Tool("BtnEditStartOrder", "ToolBar1", "EditStartOrder"),
    Tool("BtnEditCutEvent", "ToolBar1", "EditCutEvent"),
    Tool("BtnZoomIn", "ToolBar1", "EditZoomIn"),
    Tool("BtnZoomOut", "ToolBar1", "EditZoomOut"),
    Tool("BtnUserBoard", "ToolBar1", "FileUserBoard"),
    {.Kind = ckToolButton, .Name = "ToolButton2", .Parent = "ToolBar1", .Width = 36, .Height = 23,
     .Flags = cfDropDown, .ImageIndex = 10, .Menu = "MenuOptions"},
    {.Kind = ckToolBar, .Name = "ToolBar2", .Parent = "CoolBar", .Width = 346, .Height = 22,
     .Flags = cfFlat | cfTransparent | cfNoEdges},
    Tool("BtnGoFirst", "ToolBar2", "GoFirst", cfNoHint, 22),
    Tool("BtnGoPrev", "ToolBar2", "GoPrev", cfNoHint, 22),
    Tool("BtnDel", "ToolBar2", "GoBack", cfNoHint, 22),
    {.Kind = ckComboBox, .Name = "ComboOrderNo", .Parent = "ToolBar2", .Width = 52, .Height = 21,
     .Hint = "임의 수순 이동", .TabOrder = 0, .DropDownCount = 20},
    Tool("BtnGoNext", "ToolBar2", "GoNext", cfNoHint, 22),
    Tool("BtnGoLast", "ToolBar2", "GoLast", cfNoHint, 22),
    {.Kind = ckComboList, .Name = "ComboAutoPlay", .Parent = "ToolBar2", .Width = 52, .Height = 21,
     .Hint = "자동보기 시간", .TabOrder = 1, .Items = kAutoPlayItems, .DropDownCount = 20},
    {.Kind = ckLabel, .Name = "Label1", .Parent = "ToolBar2", .Width = 22, .Height = 13, .Caption = "sec"},
    {.Kind = ckToolSeparator, .Name = "ToolButton15", .Parent = "ToolBar2", .Width = 8, .Height = 22},
    {.Kind = ckToolButton, .Name = "ToolButton1", .Parent = "ToolBar2", .Width = 23, .Height = 22,
     .Hint = "도움말", .ImageIndex = 39},

    {.Kind = ckPageControl, .Name = "PageInfo", .Left = 341, .Top = 27, .Width = 201, .Height = 340,
     .Align = alRight, .Flags = cfHotTrack, .TabOrder = 2, .TabWidth = 98},
    {.Kind = ckTabSheet, .Name = "TabText", .Parent = "PageInfo", .Caption = "내용"},
    {.Kind = ckMemo, .Name = "MemoText", .Parent = "TabText", .Align = alClient, .Flags = cfVScroll,
     .TabOrder = 0},
    {.Kind = ckTabSheet, .Name = "TabInfo", .Parent = "PageInfo", .Caption = "대국 정보"},
    InfoLabel("Label2", "기수", 4, 4),
    InfoEdit("EditNum", 4, 20, 31, "기수", false, 0),
    InfoLabel("Label3", "기전명", 44, 4),
    InfoEdit("EditName", 44, 20, 145, "기전명", false, 1),
    InfoLabel("Label4", "단   계", 4, 48),
    InfoEdit("EditStep", 44, 44, 145, "단계", false, 2),
    InfoLabel("Label5", "흑  ● ", 5, 72),
    InfoEdit("EditBlack", 44, 68, 145, "흑번", false, 3),
    InfoLabel("Label7", "잡은돌", 3, 96),
    InfoEdit("EditBCap", 44, 92, 35, "", true, 4),
    InfoLabel("Label13", "시간", 84, 96),
    InfoEdit("EditBTime", 112, 92, 77, "흑소비시간", true, 5),
    InfoLabel("Label6", "백  ○ ", 5, 120),
    InfoEdit("EditWhite", 44, 116, 145, "백번", false, 6),
    InfoLabel("Label8", "잡은돌", 3, 144),
    InfoEdit("EditWCap", 44, 140, 35, "", true, 7),
    InfoLabel("Label14", "시간", 84, 144),
    InfoEdit("EditWTime", 112, 140, 76, "백소비시간", true, 8),
    InfoLabel("Label10", "현재수", 3, 168),
    InfoEdit("EditOrderNo", 44, 164, 35, "", true, 9),
    InfoLabel("Label15", "총수", 85, 168),
    InfoEdit("EditTNum", 112, 164, 76, "총수", true, 10),
    InfoLabel("Label9", "대국일자", 4, 192),
    InfoEdit("EditDate", 4, 208, 184, "대국일", false, 11),
    InfoLabel("Label11", "대국장소", 4, 232),
    InfoEdit("EditPlace", 4, 248, 185, "대국장소", false, 12),
    InfoLabel("Label12", "대국결과", 4, 272),
    InfoEdit("EditResult", 4, 288, 185, "대국결과", false, 13),

    {.Kind = ckBoard, .Name = "Table", .Top = 27, .Width = 341, .Height = 340, .Align = alClient,
     .Color = RGB(253, 210, 124), .Board = &kEditorBoardDesign},

    // Last, so that it lies above the board and the pages when shown.
    {.Kind = ckPanel, .Name = "PanelHelp", .Width = 550, .Height = 317, .Flags = cfHidden,
     .Color = RGB(166, 124, 15), .BorderWidth = 12},
    {.Kind = ckImage, .Name = "Image1", .Parent = "PanelHelp", .Width = 528, .Height = 257, .Align = alTop,
     .Picture = Pic(TPictureId::Help)},
    {.Kind = ckBitBtn, .Name = "BtnCloseHelp", .Parent = "PanelHelp", .Left = 238, .Top = 280, .Width = 75,
     .Height = 25, .Caption = "확인", .Flags = cfDefault, .TabOrder = 0},
};

}  // namespace

// A function-local static, built once on first call and then shared by every caller; Controls
// refers to kControls, which lives for the whole program.
const TFormDesc& TavolinMainDesc() {
  static const TFormDesc desc{.Name = "TFrmTavolinMain", .Controls = kControls};
  return desc;
}

}  // namespace pel
