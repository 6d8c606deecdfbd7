/*
 * Builds a window holding a board and a point-entry panel, and uses it to ask one modal question
 * at a time. AskMovePoint writes n into the panel caption, clears the edit and the stored answer,
 * shows the form, and returns the stored point. A board click or a point name typed into the edit
 * reaches Answer, which stores the point and ends the modal loop with OK. The constructor closes
 * the form, so answers that come before the first question are dropped, and a cancel returns (0,
 * 0).
 */
#include "forms/TableTemp.h"

#include <string>

#include "board/BadukTable.h"
#include "board/BoardDesign.h"
#include "board/PointNames.h"
#include "text/GenUtils.h"
#include "forms/BoardControl.h"
#include "widgets/FormControls.h"
#include "platform/UiServices.h"

namespace pel {

namespace {

using enum TCtlKind;
using enum TAlign;

// The editor's board with the background picture, without the ruler and
// without sound, in the board's own colour.
constexpr TBoardDesign kTempBoardDesign = [] {
  // Starts from the editor's board design and changes only the fields that follow, so every other
  // setting stays the editor's.
  TBoardDesign d = kEditorBoardDesign;
  d.Color = clWindow;
  d.ShowImageBack = true;
  d.ShowRuller = false;
  d.SoundEnabled = false;
  return d;
}();

constexpr TFontDesc kGulim{.Name = "굴림", .Height = 13, .Charset = fcHangul};

const TCtlDesc kControls[] = {
    {.Kind = ckForm, .Name = "FrmTableTemp", .Width = 513, .Height = 543, .Caption = "임시 기보",
     .Flags = cfCentered, .Color = clBtnFace, .Font = &kGulim},
    {.Kind = ckPanel, .Name = "PanelInfo", .Width = 513, .Height = 29, .Align = alTop,
     .Caption = "[   ]수를 입력해 주세요.", .Flags = cfLowered},
    {.Kind = ckEdit, .Name = "EditNum", .Parent = "PanelInfo", .Left = 4, .Top = 4, .Width = 49, .Height = 21,
     .TabOrder = 0},
    {.Kind = ckButton, .Name = "BtnNum", .Parent = "PanelInfo", .Left = 60, .Top = 3, .Width = 61, .Height = 23,
     .Caption = "패 위치", .TabOrder = 1},
    {.Kind = ckButton, .Name = "BtnCancel", .Parent = "PanelInfo", .Left = 436, .Top = 3, .Width = 61,
     .Height = 23, .Caption = "취소", .Flags = cfCancel, .TabOrder = 2, .ModalResult = mrCancel},
    {.Kind = ckBoard, .Name = "Table", .Top = 29, .Width = 513, .Height = 514, .Align = alClient,
     .Color = clBtnFace, .Board = &kTempBoardDesign},
};

}  // namespace

const TFormDesc& TableTempDesc() {
  static const TFormDesc desc{.Name = "TFrmTableTemp", .Controls = kControls};
  return desc;
}

TFrmTableTemp::TFrmTableTemp() : TDescribedForm(TableTempDesc()) {
  table_ = &Part<TBoardControl>("Table");
  ZBadukTable& t = Table();
  // Only the coordinates are used; the number and stone-type arguments of the event are ignored.
  t.OnClickStone = [this](ZBadukTable*, int32_t x, int32_t y, int32_t, stType) { TableClickStone(x, y); };

  auto& edit = Part<TEdit>("EditNum");
  edit.OnKeyDown = [this](TComponent*, uint16_t& key, TShiftState) {
    if (key != kcReturn) return;
    // Zeroing the key marks Enter as handled here, so no other handler acts on it after the point
    // has been taken.
    key = 0;
    BtnNumClick();
  };
  Part<TButtonControl>("BtnNum").OnClick = [this](TComponent*) { BtnNumClick(); };
  // Not asking yet: answers wait for the first question.
  Close();
}

// The board's click event captures this form, so it is cleared before the form goes away.
TFrmTableTemp::~TFrmTableTemp() { Table().OnClickStone = nullptr; }

ZBadukTable& TFrmTableTemp::Table() const { return table_->Table(); }

TPoint TFrmTableTemp::AskMovePoint(int16_t n, IUiServices& host) {
  // Reset before showing, so an answer left over from the last question is never returned.
  FAnswerX = 0;
  FAnswerY = 0;
  std::string caption = "[";
  caption += std::to_string(n);
  // The caption reads "[n]" followed by the prompt, for example "[12]" for move 12.
  caption += "] \xBC\xF6\xB8\xA6 \xC0\xD4\xB7\xC2\xC7\xD8 \xC1\xD6\xBC\xBC\xBF\xE4.";  // "] 수를 입력해 주세요."
  Part<TPanel>("PanelInfo").SetCaption(std::move(caption));
  auto& edit = Part<TEdit>("EditNum");
  edit.SetText({});
  SetActiveControl(&edit);
  Reopen();
  host.ShowModal(*this);
  // Answer is the only path that sets mrOk, so any other end of the modal show returns (0, 0).
  if (ModalResult() != mrOk) FAnswerX = FAnswerY = 0;
  return {FAnswerX, FAnswerY};
}

void TFrmTableTemp::TableClickStone(int32_t x, int32_t y) {
  // Clicks outside 1..19 on either axis are ignored and leave the question open.
  if (x >= 1 && x <= 19 && y >= 1 && y <= 19) Answer(x, y);
}

void TFrmTableTemp::BtnNumClick() {
  int32_t x = 0, y = 0;
  // A name that ParsePointName rejects changes nothing, and the user can type again.
  if (ParsePointName(Part<TEdit>("EditNum").Text(), x, y)) Answer(x, y);
}

void TFrmTableTemp::Answer(int32_t x, int32_t y) {
  // Only while a question is open; a stray click on the board answers nothing.
  if (Closed()) return;
  FAnswerX = x;
  FAnswerY = y;
  // Setting the modal result is what ends the host's ShowModal in AskMovePoint.
  SetModalResult(mrOk);
}

}  // namespace pel
