#pragma once
// The dialog that edits one board point: a number or text on it, a mark
// shape, an information cross, or deleting it.

#include "forms/DescribedForm.h"

namespace pel {

class IUiServices;
class TEdit;
class ZBadukStone;

const TFormDesc& StoneEditDesc();

class TFrmStoneEdit : public TDescribedForm {
 public:
  TFrmStoneEdit();
  // Shown modally by the host; true when confirmed. The stone changes in
  // place: the buttons that change it also confirm.
  bool EditStone(ZBadukStone& stone, IUiServices& host);

 private:
  void BtnNumClick(int32_t digit);
  void ButtonShapeClick(int32_t shape);
  void Button16Click();
  void BtnDelClick();

  TEdit* editNum_ = nullptr;
  ZBadukStone* FStone = nullptr;
};

}  // namespace pel
