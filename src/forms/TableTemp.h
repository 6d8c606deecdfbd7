#pragma once
// The window that shows the moves found so far and asks where move n was
// played, when moves are rebuilt from a numbered diagram.

#include "forms/DescribedForm.h"
#include "platform/Rect.h"

namespace pel {

class IUiServices;
class TBoardControl;
class ZBadukTable;

const TFormDesc& TableTempDesc();

class TFrmTableTemp : public TDescribedForm {
 public:
  TFrmTableTemp();
  ~TFrmTableTemp() override;
  ZBadukTable& Table() const;
  // Shown modally by the host; the point of move n, or (0, 0) when cancelled.
  TPoint AskMovePoint(int16_t n, IUiServices& host);

  // The user's answers: a click on the board, or a point typed into the edit
  // ("D4" as the ruler names it, or "4,4") confirmed with Enter or "패 위치".
  void TableClickStone(int32_t x, int32_t y);
  void BtnNumClick();

 private:
  void Answer(int32_t x, int32_t y);

  TBoardControl* table_ = nullptr;
  int32_t FAnswerX = 0;
  int32_t FAnswerY = 0;
};

}  // namespace pel
