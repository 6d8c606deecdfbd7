/*
 * Builds the stone-edit dialog from a table of control descriptions and lets it change one
 * caller's stone while the dialog is shown. EditStone points FStone at that stone, shows the form
 * modally, then drops the pointer and applies the typed text on OK. The shape, information-cross
 * and delete buttons change the stone at once through FStone and close with OK, so EditStone still
 * applies any typed text and the preset flag after their change. The digit and C buttons only
 * build up or clear the text in EditNum.
 */
#include "forms/StoneEdit.h"

#include <string>

#include "board/BadukStone.h"
#include "text/GenUtils.h"
#include "widgets/FormControls.h"
#include "platform/UiServices.h"
#include "resources/Pictures.h"

namespace pel {

namespace {

using enum TCtlKind;

constexpr TFontDesc kGulim{.Name = "굴림", .Height = 13, .Charset = fcHangul};

constexpr uint8_t Pic(TPictureId id) { return static_cast<uint8_t>(id); }

// A digit button in GroupBox1; its Tag carries the digit that BtnNumClick appends, so Btn7 with
// Tag 7 adds the character '7'.
constexpr TCtlDesc Digit(std::string_view name, std::string_view caption, int32_t digit, int32_t left,
                         int32_t top, int32_t tabOrder) {
  return {.Kind = ckSpeedButton, .Name = name, .Parent = "GroupBox1", .Left = left, .Top = top, .Width = 27,
          .Height = 25, .Caption = caption, .Flags = cfFlat, .TabOrder = tabOrder, .Tag = digit};
}

// A shape button in GroupBox2; its Tag, not the number in its name, reaches ButtonShapeClick as
// the shape, so Button15 sends 4 and Button14 sends 5.
constexpr TCtlDesc Shape(std::string_view name, int32_t tag, int32_t left, int32_t top, TPictureId picture,
                         int32_t tabOrder) {
  return {.Kind = ckSpeedButton, .Name = name, .Parent = "GroupBox2", .Left = left, .Top = top, .Width = 30,
          .Height = 28, .Flags = cfFlat, .TabOrder = tabOrder, .Picture = Pic(picture), .Tag = tag};
}

// The first entry describes the form itself; entries with no Parent sit on the form, the others on
// the group box whose Name they give, and TabOrder counts within that parent.
const TCtlDesc kControls[] = {
    {.Kind = ckForm, .Name = "FrmStoneEdit", .Width = 260, .Height = 203, .Caption = "바둑돌 수정",
     .Flags = cfCentered, .Color = clBtnFace, .Font = &kGulim},
    {.Kind = ckLabel, .Name = "Label1", .Left = 12, .Top = 8, .Caption = "● 흑돌 : 마우스 왼쪽 버튼  "},
    {.Kind = ckLabel, .Name = "Label2", .Left = 12, .Top = 28, .Caption = "○ 백돌 : 마우스 오른쪽 버튼"},
    {.Kind = ckGroupBox, .Name = "GroupBox1", .Left = 8, .Top = 52, .Width = 109, .Height = 139,
     .Caption = "숫자 / 문자", .TabOrder = 0},
    Digit("Btn1", "1", 1, 12, 20, 1),
    Digit("Btn2", "2", 2, 41, 20, 2),
    Digit("Btn3", "3", 3, 70, 20, 3),
    Digit("Btn4", "4", 4, 12, 48, 4),
    Digit("Btn5", "5", 5, 41, 48, 5),
    Digit("Btn6", "6", 6, 70, 48, 6),
    Digit("Btn7", "7", 7, 12, 76, 7),
    Digit("Btn8", "8", 8, 41, 76, 8),
    Digit("Btn9", "9", 9, 70, 76, 9),
    {.Kind = ckEdit, .Name = "EditNum", .Parent = "GroupBox1", .Left = 12, .Top = 104, .Width = 28, .Height = 21,
     .TabOrder = 0, .MaxLength = 3},
    Digit("Btn0", "0", 0, 41, 104, 10),
    {.Kind = ckSpeedButton, .Name = "BtnC", .Parent = "GroupBox1", .Left = 70, .Top = 104, .Width = 27,
     .Height = 25, .Caption = "C", .Flags = cfFlat, .TabOrder = 11},
    {.Kind = ckGroupBox, .Name = "GroupBox2", .Left = 132, .Top = 52, .Width = 114, .Height = 82,
     .Caption = "도형", .TabOrder = 1},
    Shape("Button11", 1, 12, 16, TPictureId::ShapeCircle, 0),
    Shape("Button12", 2, 43, 16, TPictureId::ShapeTriangle, 1),
    Shape("Button13", 3, 74, 16, TPictureId::ShapeCross, 2),
    Shape("Button15", 4, 12, 45, TPictureId::ShapePlus, 3),
    Shape("Button14", 5, 43, 45, TPictureId::ShapeRect, 4),
    Shape("Button16", 6, 74, 45, TPictureId::ShapeInfoCross, 5),
    {.Kind = ckBitBtn, .Name = "BtnOk", .Left = 192, .Top = 140, .Width = 55, .Height = 25, .Caption = "확인",
     .Flags = cfDefault, .TabOrder = 2, .ModalResult = mrOk},
    {.Kind = ckBitBtn, .Name = "BitBtn2", .Left = 192, .Top = 168, .Width = 55, .Height = 25, .Caption = "취소",
     .Flags = cfCancel, .TabOrder = 3, .ModalResult = mrCancel},
    {.Kind = ckBitBtn, .Name = "BtnDel", .Left = 132, .Top = 168, .Width = 55, .Height = 25, .Caption = "삭제",
     .TabOrder = 4, .Picture = Pic(TPictureId::Prohibition)},
};

}  // namespace

const TFormDesc& StoneEditDesc() {
  // Built once on first use and shared by every instance of the form.
  static const TFormDesc desc{.Name = "TFrmStoneEdit", .Controls = kControls};
  return desc;
}

TFrmStoneEdit::TFrmStoneEdit() : TDescribedForm(StoneEditDesc()) {
  editNum_ = &Part<TEdit>("EditNum");
  for (const char* name : {"Btn0", "Btn1", "Btn2", "Btn3", "Btn4", "Btn5", "Btn6", "Btn7", "Btn8", "Btn9"}) {
    auto& button = Part<TButtonControl>(name);
    // The Tag is read at click time from the part the lambda refers to, so the digit always
    // matches the button that was pressed.
    button.OnClick = [this, &button](TComponent*) { BtnNumClick(button.Tag()); };
  }
  // C empties the text, so an OK that follows leaves the stone's text as it was.
  Part<TButtonControl>("BtnC").OnClick = [this](TComponent*) { editNum_->SetText({}); };
  for (const char* name : {"Button11", "Button12", "Button13", "Button14", "Button15"}) {
    auto& button = Part<TButtonControl>(name);
    button.OnClick = [this, &button](TComponent*) { ButtonShapeClick(button.Tag()); };
  }
  // Button16 gets its own handler because it sets the stone's type as well as its shape.
  Part<TButtonControl>("Button16").OnClick = [this](TComponent*) { Button16Click(); };
  Part<TButtonControl>("BtnDel").OnClick = [this](TComponent*) { BtnDelClick(); };
}

bool TFrmStoneEdit::EditStone(ZBadukStone& stone, IUiServices& host) {
  // Each question starts with an empty edit, so text typed for an earlier stone is never applied
  // to this one.
  editNum_->SetText({});
  // The button handlers reach the stone only through FStone, which is set only for the length of
  // the modal show.
  FStone = &stone;
  SetActiveControl(editNum_);
  Reopen();
  host.ShowModal(*this);
  // Dropped at once so a click after the dialog closes cannot change a stone the caller may have
  // freed.
  FStone = nullptr;
  if (ModalResult() != mrOk) return false;
  const std::string& text = editNum_->Text();
  if (!text.empty()) {
    int32_t n = 0;
    // A text that reads as an integer is written back with std::to_string and keeps the stone's
    // type; any other text turns the stone into a character stone with that text.
    if (TryIntegerText(text, n)) {
      stone.SetStoneChar(std::to_string(n));
    } else {
      stone.SetStoneType(stChar);
      stone.SetStoneChar(text);
    }
  }
  // Any stone left with a type after the edit is marked as preset; a deleted stone has stNone and
  // is not marked.
  if (stone.StoneType() != stNone) stone.SetPreset(true);
  return true;
}

void TFrmStoneEdit::BtnNumClick(int32_t digit) {
  std::string text = editNum_->Text();
  // Keeps the text within the edit's MaxLength of 3: with "123" in the edit, pressing 4 gives "4"
  // rather than "1234".
  if (text.size() >= 3) text.clear();
  text += static_cast<char>('0' + digit);
  editNum_->SetText(std::move(text));
}

void TFrmStoneEdit::ButtonShapeClick(int32_t shape) {
  // The integer Tag is cast straight to shShape, so the Tags in kControls must match that enum's
  // values.
  if (FStone) FStone->SetStoneShape(static_cast<shShape>(shape));
  SetModalResult(mrOk);
}

// Makes the stone an information stone drawn with a cross, then confirms.
void TFrmStoneEdit::Button16Click() {
  if (FStone) {
    FStone->SetStoneType(stInfo);
    FStone->SetStoneShape(shCross);
  }
  SetModalResult(mrOk);
}

void TFrmStoneEdit::BtnDelClick() {
  // Setting stNone deletes the stone; EditStone then skips the preset flag for it.
  if (FStone) FStone->SetStoneType(stNone);
  SetModalResult(mrOk);
}

}  // namespace pel
