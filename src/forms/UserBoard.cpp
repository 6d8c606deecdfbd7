/*
 * Builds the replay window from a table of control entries and wires it to a ZBadukTable of its
 * own. The constructor fetches the named parts, routes each button, combo and timer event to a
 * member handler, and hooks the board's order events so the jump combo follows the position; the
 * destructor unhooks them. ShowForBoard copies the editor's game in view mode and asks to be told
 * when the editor's board control is freed, at which point Notification drops both source
 * pointers. BtnUserBoardClick copies from that source at the move shown here.
 */
#include "forms/UserBoard.h"

#include <array>

#include "board/BadukTable.h"
#include "board/BoardDesign.h"
#include "forms/BoardControl.h"
#include "forms/Navigation.h"
#include "widgets/FormControls.h"
#include "resources/Pictures.h"

namespace pel {

namespace {

using enum TCtlKind;
using enum TAlign;

constexpr TFontDesc kArial12{.Name = "Arial", .Height = 12, .Charset = fcAnsi};
constexpr std::array<std::string_view, 11> kAutoPlayItems{"0", "0.5", "1", "2", "3", "4", "5", "10", "15", "20", "30"};

constexpr uint8_t Pic(TPictureId id) { return static_cast<uint8_t>(id); }

// Speed buttons in Panel1, 24 x 24 at top 2; lefts advance by 24 (84, 108, 132), skip the 52-wide
// order combo at 156, then resume at 208 and 232.
constexpr TCtlDesc PicButton(std::string_view name, int32_t left, std::string_view hint, TPictureId picture,
                             int32_t tabOrder, uint32_t flags = 0) {
  return {.Kind = ckSpeedButton, .Name = name, .Parent = "Panel1", .Left = left, .Top = 2, .Width = 24,
          .Height = 24, .Hint = hint, .Flags = flags, .TabOrder = tabOrder, .Picture = Pic(picture)};
}

// Form height 529 is Panel1's 29 plus the 500-pixel board. The minimums give 92 + 8 = 100 and 73 +
// 27 = 100 with the frame.
const TCtlDesc kControls[] = {
    // The window is at least 100 x 100 with its frame (8 x 27 around this client area).
    {.Kind = ckForm, .Name = "FrmUserBoard", .Width = 500, .Height = 529, .Caption = "사용자 기보",
     .Flags = cfCentered, .Color = clBtnFace, .Font = &kArial12, .MinWidth = 92, .MinHeight = 73},
    {.Kind = ckTimer, .Name = "TimerAutoPlay", .Value = 500},
    {.Kind = ckPanel, .Name = "Panel1", .Width = 500, .Height = 29, .Align = alTop, .Flags = cfLowered},
    {.Kind = ckBitBtn, .Name = "BtnUserBoard", .Parent = "Panel1", .Left = 2, .Top = 2, .Width = 81,
     .Height = 24, .Caption = "놓아보기", .Hint = "보이는 수의 모양에서 새로 놓아보기", .TabOrder = 0,
     .Picture = Pic(TPictureId::UserBoardPlay)},
    PicButton("BtnGoFirst", 84, "첫수로 이동", TPictureId::ReplayGoFirst, 1),
    PicButton("BtnGoPrev", 108, "이전수로 이동", TPictureId::ReplayGoPrev, 2),
    PicButton("BtnGoBack", 132, "맨끝수 삭제 (Del)", TPictureId::ReplayGoBack, 3),
    {.Kind = ckComboBox, .Name = "ComboOrderNo", .Parent = "Panel1", .Left = 156, .Top = 2, .Width = 52,
     .Height = 23, .Hint = "수순 이동", .TabOrder = 4},
    PicButton("BtnGoNext", 208, "다음수로 이동", TPictureId::ReplayGoNext, 5),
    PicButton("BtnGoLast", 232, "마지막수로 이동", TPictureId::ReplayGoLast, 6),
    {.Kind = ckComboList, .Name = "ComboAutoPlay", .Parent = "Panel1", .Left = 264, .Top = 2, .Width = 44,
     .Height = 23, .Hint = "자동보기", .TabOrder = 7, .Items = kAutoPlayItems, .DropDownCount = 20},
    {.Kind = ckLabel, .Name = "Label1", .Parent = "Panel1", .Left = 308, .Top = 6, .Caption = "sec"},
    PicButton("BtnShowNum", 332, "수순보기", TPictureId::ReplayShowNum, 8, cfToggle | cfDown),
    PicButton("BtnSound", 356, "착수소리", TPictureId::ReplaySound, 9, cfToggle | cfDown),
    {.Kind = ckBoard, .Name = "Table", .Top = 29, .Width = 500, .Height = 500, .Align = alClient,
     .Color = RGB(253, 210, 124), .Board = &kEditorBoardDesign},
};

}  // namespace

const TFormDesc& UserBoardDesc() {
  static const TFormDesc desc{.Name = "TFrmUserBoard", .Controls = kControls};
  return desc;
}

// ui_ is built from host before the body runs because the board is given its address, and that
// pointer is why the destructor must clear it.
TFrmUserBoard::TFrmUserBoard(IUiServices* host) : TDescribedForm(UserBoardDesc()), ui_(host) {
  table_ = &Part<TBoardControl>("Table");
  comboOrderNo_ = &Part<TComboBox>("ComboOrderNo");
  comboAutoPlay_ = &Part<TComboBox>("ComboAutoPlay");
  timer_ = &Part<TTimerControl>("TimerAutoPlay");

  ZBadukTable& t = Table();
  t.SetUiServices(&ui_);
  // A move change rebuilds the list and then shows the new number, e.g. 45, as the combo text; a
  // change in move count below only rebuilds the list.
  t.OnChangeOrderNo = [this](ZBadukTable*) {
    SyncJumpList(*comboOrderNo_, Table());
    comboOrderNo_->SetText(std::to_string(Table().OrderNo()));
  };
  t.OnChangeOrderNum = [this](ZBadukTable*) { SyncJumpList(*comboOrderNo_, Table()); };

  // Binds a button by name to a member handler through a pointer to member; each name must match
  // an entry in kControls.
  auto click = [this](std::string_view name, void (TFrmUserBoard::*handler)()) {
    Part<TButtonControl>(name).OnClick = [this, handler](TComponent*) { (this->*handler)(); };
  };
  click("BtnGoFirst", &TFrmUserBoard::BtnGoFirstClick);
  click("BtnGoPrev", &TFrmUserBoard::BtnGoPrevClick);
  click("BtnGoBack", &TFrmUserBoard::BtnGoBackClick);
  click("BtnGoNext", &TFrmUserBoard::BtnGoNextClick);
  click("BtnGoLast", &TFrmUserBoard::BtnGoLastClick);
  click("BtnShowNum", &TFrmUserBoard::BtnShowNumClick);
  click("BtnSound", &TFrmUserBoard::BtnSoundClick);
  click("BtnUserBoard", &TFrmUserBoard::BtnUserBoardClick);
  comboOrderNo_->OnChange = [this](TComponent*) { ComboOrderNoChange(); };
  comboAutoPlay_->OnChange = [this](TComponent*) { ComboAutoPlayChange(); };
  timer_->OnTimer = [this](TComponent*) { TimerAutoPlayTimer(); };
  OnClose = [this](TComponent*) { timer_->SetEnabled(false); };
}

// The board's handlers capture this and the board holds &ui_, so both are cleared before the
// form's members and parts are torn down.
TFrmUserBoard::~TFrmUserBoard() {
  ZBadukTable& t = Table();
  t.OnChangeOrderNo = nullptr;
  t.OnChangeOrderNum = nullptr;
  t.SetUiServices(nullptr);
}

ZBadukTable& TFrmUserBoard::Table() const { return table_->Table(); }

// The control is kept to match it in Notification, the table to copy from in BtnUserBoardClick;
// view mode keeps the board from taking moves until "놓아보기".
void TFrmUserBoard::ShowForBoard(TBoardControl& source) {
  FSourceControl = &source;
  FSourceTable = &source.Table();
  // Told when the editor's board goes, so "놓아보기" never reaches a freed board.
  FreeNotification(source);
  Table().CopyGameFrom(source.Table(), false);
  Table().SetInputMode(modeView);
}

void TFrmUserBoard::Notification(TComponent* component, TOperation operation) {
  TDescribedForm::Notification(component, operation);
  // Only the removal of this window's own source counts; clearing both pointers makes
  // BtnUserBoardClick return early, and the disabled button stops the user trying.
  if (operation == opRemove && component != nullptr && component == FSourceControl) {
    FSourceControl = nullptr;
    FSourceTable = nullptr;
    Part<TButtonControl>("BtnUserBoard").SetEnabled(false);
  }
}

void TFrmUserBoard::BtnGoFirstClick() { Table().SetOrderNo(Table().StartOrderNo()); }
void TFrmUserBoard::BtnGoPrevClick() { Table().SetOrderNo(Table().OrderNo() - 1); }
void TFrmUserBoard::BtnGoNextClick() { Table().SetOrderNo(Table().OrderNo() + 1); }
void TFrmUserBoard::BtnGoLastClick() { Table().SetOrderNo(Table().OrderNum()); }

// Two steps: away from the last move a press first jumps there; at the last move it drops that
// move. At 5 of 9, the first press goes to 9, the next leaves 8 moves.
void TFrmUserBoard::BtnGoBackClick() {
  ZBadukTable& t = Table();
  if (t.OrderNo() < t.OrderNum()) {
    t.SetOrderNo(t.OrderNum());
  } else {
    t.SetOrderNum(t.OrderNum() - 1);
  }
}

void TFrmUserBoard::ComboOrderNoChange() { JumpToText(comboOrderNo_->Text(), Table(), ui_); }

void TFrmUserBoard::ComboAutoPlayChange() {
  StartAutoPlay(*comboAutoPlay_, *timer_, [this] { TimerAutoPlayTimer(); });
}

void TFrmUserBoard::TimerAutoPlayTimer() { AutoPlayStep(Table(), *comboAutoPlay_, *timer_); }

void TFrmUserBoard::BtnShowNumClick() { Table().SetShowOrderNo(Part<TButtonControl>("BtnShowNum").Down()); }

void TFrmUserBoard::BtnSoundClick() { Table().SetSoundEnabled(Part<TButtonControl>("BtnSound").Down()); }

// Trace: editor at move 120, this window at 45. The editor's board is moved to 45 with its stones
// hidden, copied in, set back to 120 and shown again; this board stays at 45 in edit mode.
void TFrmUserBoard::BtnUserBoardClick() {
  if (!FSourceTable) return;
  ZBadukTable& source = *FSourceTable;
  const int32_t v = source.OrderNo();
  source.SetShowStone(false);
  source.SetOrderNo(Table().OrderNo());
  Table().CopyGameFrom(source, true);
  SyncJumpList(*comboOrderNo_, Table());
  Table().SetInputMode(modeEdit);
  source.SetOrderNo(v);
  source.SetShowStone(true);
}

}  // namespace pel
