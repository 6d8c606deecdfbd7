#pragma once
// The replay window: a copy of the editor's game on a board of its own, with
// navigation, auto-play and two toggles; "놓아보기" turns it into a board to
// try moves on from the position the window shows. It outlives its editor.

#include <memory>

#include "forms/DescribedForm.h"
#include "forms/FormUi.h"

namespace pel {

class TBoardControl;
class TButtonControl;
class TComboBox;
class TTimerControl;
class ZBadukTable;

const TFormDesc& UserBoardDesc();

class TFrmUserBoard : public TDescribedForm {
 public:
  explicit TFrmUserBoard(IUiServices* host = nullptr);
  ~TFrmUserBoard() override;

  ZBadukTable& Table() const;
  TBoardControl& TableControl() const { return *table_; }
  // The editor's board the window was opened from; null once it is gone.
  ZBadukTable* SourceTable() const { return FSourceTable; }

  // Takes a copy of the whole game in view mode. The host shows the window.
  void ShowForBoard(TBoardControl& source);

  void BtnGoFirstClick();
  void BtnGoPrevClick();
  void BtnGoBackClick();
  void BtnGoNextClick();
  void BtnGoLastClick();
  void ComboOrderNoChange();
  void ComboAutoPlayChange();
  void TimerAutoPlayTimer();
  void BtnShowNumClick();
  void BtnSoundClick();
  void BtnUserBoardClick();

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TFormUiServices ui_;
  TBoardControl* table_ = nullptr;
  TComboBox* comboOrderNo_ = nullptr;
  TComboBox* comboAutoPlay_ = nullptr;
  TTimerControl* timer_ = nullptr;
  TComponent* FSourceControl = nullptr;
  ZBadukTable* FSourceTable = nullptr;
};

}  // namespace pel
