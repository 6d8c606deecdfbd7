#pragma once
// The main editor form: the board, the tool strip of actions, move
// navigation with the jump box and auto-play, the commentary and game
// information pages, and the help panel. It also holds the Info and Text
// strings the control publishes.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "forms/DescribedForm.h"
#include "forms/EditHistory.h"
#include "forms/FormUi.h"
#include "forms/ReadingKeys.h"

namespace pel {

class TAction;
class TBoardControl;
class TComboBox;
class TMemo;
class TPageControl;
class TPanel;
struct TRecordLoad;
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
  // The same for a file whose bytes are in hand (a page's picked file,
  // standard input): its name's extension, or without one its bytes, choose
  // the reader, and the game information comes from the same bytes.
  bool OpenRecordData(const std::string& name, std::span<const uint8_t> bytes);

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

  // A reading key (ReadingKeys.h) pressed where nothing else takes it, as on
  // a control that holds the focus as one piece: the step taken, or rsNone
  // for any other chord. The steps go through the form's actions, so a move
  // action that is off takes the key and does nothing; rsReadStones is the
  // host's to say.
  TReadingStep ReadingKey(TShortCut chord);
  // The mouse wheel over the form: one move a notch, back when turned away
  // from the user (delta as ReadingKeys.h counts it). True when it stepped
  // or could have.
  bool WheelTurned(int32_t delta);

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

  // ---- unsaved work, undo and redo (EditorChanges.cpp) ----
  // From now on every change is taken in: an editor host turns this on (a
  // reader's page never pays for it). Without it there is no undo and the
  // game never counts as changed.
  void TrackChanges();
  // The game, its information or its commentary differ from what was last
  // opened or saved. Modified first takes in changes that raised no event
  // (a zoom); HasChanges answers from what was taken in already.
  bool Modified();
  bool HasChanges() const { return history_.Modified(); }
  // The game as it is now is what its file holds.
  void MarkSaved();
  // The same after a save under another name (the file system's, UTF-8):
  // it becomes the game's file, named in the caption.
  void SavedAs(const std::string& path);
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  void Undo();
  void Redo();
  // Before the game is replaced (another file, a new game, the end): with
  // unsaved work OnQuerySave is asked; true to go on.
  bool QuerySave();
  // An empty game on a board of that size, no file, editing, no information
  // and no commentary; undoable.
  void NewGame(int32_t boardSize);
  // Reader mode: the information named the tournament and both players.
  bool ReaderMode() const;
  // Back to editing: moves entered by clicks, move numbers shown.
  void LeaveReaderMode();
  // Both side pages stay offered whatever the game brings (an editor
  // whose author fills them in); off by default, as the control has it.
  void SetKeepSidePages(bool keep);
  // The user's words for a move the rules refused.
  static std::string RefusedMoveText(int32_t error);

  // Unsaved work is about to be replaced: true to go on (saved or given up).
  std::function<bool()> OnQuerySave;
  // The changed state or what undo and redo can do has changed.
  std::function<void()> OnEditStateChange;
  // A line for the host's status bar (a refused move and why); CP949.
  std::function<void(const std::string& text)> OnStatusText;

 protected:
  bool FormKey(TShortCut chord) override;

 private:
  void FormCreate();
  // Runs a move action when it is on; false when the form has no such action.
  bool RunMoveAction(std::string_view name);
  // A reading step through the move actions; false when the form cannot take it.
  bool TakeStep(TReadingStep step);
  void ApplyInfoMode();
  void SetCommentMemo(std::string_view text);
  void Wire();
  void WireChanges();
  // The information and commentary of a file just loaded.
  void LoadedInformation(const std::string& name, std::span<const uint8_t> bytes, const TRecordLoad& loaded);
  TGameState CaptureState();
  void ApplyState(const TGameState& state);
  // Takes the current state into the history when it changed.
  void Checkpoint(TChangeKind kind) {
    if (tracking_ && quiet_ == 0) TakeCheckpoint(kind);
  }
  void TakeCheckpoint(TChangeKind kind);
  void TakeInPendingChange();
  void EditStateChanged();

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
  TEditHistory history_;
  // Above 0 while the editor itself rewrites the game (a load, an undo): no
  // change is taken in until it is done.
  int quiet_ = 0;
  // The board changed since its Data string was last taken.
  bool boardChanged_ = false;
  bool keepSidePages_ = false;
  bool tracking_ = false;
  // The part of a wheel turn short of a notch.
  int32_t wheelPending_ = 0;
};

// The date read in year/month/day order with "/" between the numbers, written
// "yyyy/mm/dd"; a text that is no valid date comes back unchanged.
std::string NormalizeDate(std::string_view text);
// "h:m:s" without leading zeros.
std::string FormatSeconds(int32_t seconds);

}  // namespace pel
