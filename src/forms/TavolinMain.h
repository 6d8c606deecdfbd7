#pragma once
// The main editor form: the board, the tool strip of actions, move
// navigation with the jump box and auto-play, the commentary and game
// information pages, and the help panel. It also holds the Info and Text
// strings the control publishes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "forms/DescribedForm.h"
#include "forms/FormUi.h"

namespace pel {

class TAction;
class TBoardControl;
class TComboBox;
class TMemo;
class TPageControl;
class TPanel;
class TTabSheet;
class TTimerControl;
class ZBadukTable;
class ZIniData;
class ZIniEdit;

const TFormDesc& TavolinMainDesc();

class TFrmTavolinMain : public TDescribedForm {
 public:
  // ui: the host's services for message boxes, dialogs and windows; null
  // uses the host's default at the time of each question.
  explicit TFrmTavolinMain(IUiServices* ui = nullptr);
  ~TFrmTavolinMain() override;

  TBoardControl& TableControl() const { return *tableControl_; }
  ZBadukTable& Table() const;
  // The services this form's boards and dialogs ask through.
  TFormUiServices& Ui() { return ui_; }

  // The file-open flow; path is the file system's name (UTF-8 here). False
  // when the file could not be read or held no game; the user has been told.
  bool OpenRecordFile(const std::string& path);

  std::string GetInfoString() const;
  void SetInfoString(std::string_view text);
  std::string GetCommentText() const;
  void SetCommentText(std::string_view text);

  // A Data string put by the host (the Data property): the game is rebuilt,
  // and what the board refused of it (numbers outside their range, a text
  // cut off) is told in an information box.
  void PutDataString(std::string_view text);

  // The jump list follows the game; the board's events keep it, and so must
  // whoever replaces the game without a move event (an empty Data string).
  void SyncMoveList();

  // The plain keys of a control that holds the focus as one piece: Left and
  // Right step, Home and End go to the first and the last move, through the
  // form's actions. False for any other key.
  bool NavigationKey(uint16_t key);

  // Handlers, run by the actions, buttons and board events of the form.
  void UpdateMoveFields();
  void TableChangeOrderNo();
  void TableChangeOrderNum();
  void TableTimeTick();
  void ComboOrderNoChange();
  void ComboAutoPlayChange();
  void TimerAutoPlayTimer();
  void FileOpenExecute();
  void EditStartOrderExecute();
  void EditCutEventExecute();
  void EditZoomInExecute();
  void EditZoomOutExecute();
  void GoFirstExecute();
  void GoPrevExecute();
  void GoBackExecute();
  void GoNextExecute();
  void GoLastExecute();
  void FileUserBoardExecute();
  void ShowRullerExecute();
  void ShowOrderNoExecute();
  void SoundEnabledExecute();
  void ToolButton1Click();
  void BtnCloseHelpClick();

 private:
  void FormCreate();
  void ApplyInfoMode();
  void SetCommentMemo(std::string_view text);
  void Wire();

  TFormUiServices ui_;
  TBoardControl* tableControl_ = nullptr;
  TComboBox* comboOrderNo_ = nullptr;
  TComboBox* comboAutoPlay_ = nullptr;
  TTimerControl* timerAutoPlay_ = nullptr;
  TPageControl* pageInfo_ = nullptr;
  TTabSheet* tabText_ = nullptr;
  TTabSheet* tabInfo_ = nullptr;
  TMemo* memoText_ = nullptr;
  TPanel* panelHelp_ = nullptr;
  ZIniData* iniInfo_ = nullptr;
  // The eleven fields of the Info string, in its order.
  ZIniEdit* infoFields_[11] = {};
  ZIniEdit* editBCap_ = nullptr;
  ZIniEdit* editWCap_ = nullptr;
  ZIniEdit* editOrderNo_ = nullptr;
};

// The date read in year/month/day order with "/" between the numbers, written
// "yyyy/mm/dd"; a text that is no valid date comes back unchanged.
std::string NormalizeDate(std::string_view text);
// "h:m:s" without leading zeros.
std::string FormatSeconds(int32_t seconds);

}  // namespace pel
