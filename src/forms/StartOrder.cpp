/*
 * Builds the start-order dialog from a constant control table made into a form description once,
 * then asks for the first colour and the first move number. AskStartOrder resets both choices,
 * shows the form modally through the host, and changes the board only on OK.
 */
#include "forms/StartOrder.h"

#include <array>

#include "board/BadukTable.h"
#include "platform/UiServices.h"

namespace pel {

namespace {

using enum TCtlKind;

constexpr TFontDesc kGulim{.Name = "굴림", .Height = 13, .Charset = fcHangul};
constexpr std::array<std::string_view, 2> kColours{"흑선", "백선"};

// Controls with a Parent are placed inside that named group box. The spin edit keeps the starting
// number between 1 and 999, and the radio group's item 0 is read below as Black.
const TCtlDesc kControls[] = {
    {.Kind = ckForm, .Name = "FrmStartOrder", .Width = 305, .Height = 193, .Caption = "착수 시작 순서",
     .Flags = cfCentered, .Color = clBtnFace, .Font = &kGulim},
    {.Kind = ckRadioGroup, .Name = "RadioType", .Left = 24, .Top = 24, .Width = 165, .Height = 49,
     .Caption = "흑/백 우선", .TabOrder = 0, .Items = kColours, .ItemIndex = 0, .Columns = 3},
    {.Kind = ckGroupBox, .Name = "GroupBox1", .Left = 24, .Top = 100, .Width = 165, .Height = 69,
     .Caption = "시작 수순", .TabOrder = 1},
    {.Kind = ckSpinEdit, .Name = "SpinOrderNo", .Parent = "GroupBox1", .Left = 20, .Top = 28, .Width = 65,
     .Height = 22, .TabOrder = 0, .MinValue = 1, .MaxValue = 999, .Value = 1},
    {.Kind = ckLabel, .Name = "Label1", .Parent = "GroupBox1", .Left = 96, .Top = 32, .Caption = "수"},
    {.Kind = ckBitBtn, .Name = "BitBtn1", .Left = 208, .Top = 108, .Width = 75, .Height = 25, .Caption = "확인",
     .Flags = cfDefault, .TabOrder = 2, .ModalResult = mrOk},
    {.Kind = ckBitBtn, .Name = "BitBtn2", .Left = 208, .Top = 144, .Width = 75, .Height = 25, .Caption = "취소",
     .Flags = cfCancel, .TabOrder = 3, .ModalResult = mrCancel},
};

}  // namespace

const TFormDesc& StartOrderDesc() {
  static const TFormDesc desc{.Name = "TFrmStartOrder", .Controls = kControls};
  return desc;
}

TFrmStartOrder::TFrmStartOrder() : TDescribedForm(StartOrderDesc()) {}

void TFrmStartOrder::AskStartOrder(ZBadukTable& board, IUiServices& host) {
  // Always opens on Black first and move 1, whatever the board holds.
  auto& colour = Part<TRadioGroup>("RadioType");
  auto& number = Part<TSpinEdit>("SpinOrderNo");
  colour.SetItemIndex(0);
  number.SetValue(1);
  SetActiveControl(&colour);
  Reopen();
  host.ShowModal(*this);
  // The answer is read from the form's ModalResult, not from ShowModal's return, so cancelling or
  // any other close leaves the board untouched.
  if (ModalResult() != mrOk) return;
  // An item index other than 0 or 1 leaves the start colour unchanged, but the number is still
  // set.
  if (colour.ItemIndex() == 0) board.SetStartStoneType(stBlack);
  else if (colour.ItemIndex() == 1) board.SetStartStoneType(stWhite);
  board.SetStartOrderNo(number.Value());
}

}  // namespace pel
