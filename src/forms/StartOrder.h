#pragma once
// The dialog that sets the number and colour of the first move of an empty game.

#include "forms/DescribedForm.h"

namespace pel {

class IUiServices;
class ZBadukTable;

const TFormDesc& StartOrderDesc();

class TFrmStartOrder : public TDescribedForm {
 public:
  TFrmStartOrder();
  // Shown modally by the host; on OK the board's start colour and number
  // take the dialog's values, nothing else on the board changes.
  void AskStartOrder(ZBadukTable& board, IUiServices& host);
};

}  // namespace pel
