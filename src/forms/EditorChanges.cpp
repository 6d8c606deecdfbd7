// The editor's unsaved work and its undo: every change to the game, its
// information or its commentary is taken in as the state the control
// publishes (Data, Info and Text), and stepping back puts such a state again.

#include <array>
#include <string_view>
#include <utility>

#include "board/BadukTable.h"
#include "forms/BoardControl.h"
#include "forms/TavolinMain.h"
#include "inictrl/ZINICtrl.h"
#include "text/Cp949.h"
#include "text/GenUtils.h"
#include "widgets/FormControls.h"

namespace pel {

namespace {

// The actions that change the game without a move event of their own.
constexpr std::array<std::string_view, 4> kChangingActions = {"EditStartOrder", "EditCutEvent", "EditZoomOut",
                                                              "GoBack"};

}  // namespace

void TFrmTavolinMain::TrackChanges() {
  if (tracking_) return;
  WireChanges();
  tracking_ = true;
  boardChanged_ = true;
  history_.Reset(CaptureState());
}

void TFrmTavolinMain::WireChanges() {
  ZBadukTable& t = Table();
  // The form's own answers to the board's events rewrite fields; those are
  // no change of their own.
  auto quietly = [this](ZNotifyEvent previous, bool changesGame) {
    return [this, previous = std::move(previous), changesGame](ZBadukTable* sender) {
      if (changesGame) boardChanged_ = true;
      TQuietScope quiet(quiet_);
      if (previous) previous(sender);
    };
  };
  t.OnChangeOrderNum = quietly(t.OnChangeOrderNum, true);
  t.OnChangeOrderNo = quietly(t.OnChangeOrderNo, false);
  t.OnTimeTick = quietly(t.OnTimeTick, false);
  t.OnPutStone = [this](ZBadukTable*, int32_t, int32_t, stType) { boardChanged_ = true; };
  t.OnBadukError = [this](ZBadukTable*, ZBadukError error) {
    if (OnStatusText) OnStatusText(RefusedMoveText(error));
  };
  tableControl_->OnInputDone = [this] {
    // A zoom chosen by dragging changes the view the Data string keeps.
    if (!(Table().ViewRect() == history_.Current().View)) boardChanged_ = true;
    Checkpoint(TChangeKind::ckGame);
  };
  for (std::string_view name : kChangingActions) {
    TAction& action = Part<TAction>(name);
    action.OnExecute = [this, previous = std::move(action.OnExecute)](TComponent* sender) {
      {
        TQuietScope quiet(quiet_);
        if (previous) previous(sender);
      }
      boardChanged_ = true;
      Checkpoint(TChangeKind::ckGame);
    };
  }
  auto typed = [this](TNotifyEvent previous, TChangeKind kind) {
    return [this, previous = std::move(previous), kind](TComponent* sender) {
      if (previous) previous(sender);
      Checkpoint(kind);
    };
  };
  memoText_->OnChange = typed(memoText_->OnChange, TChangeKind::ckComment);
  for (ZIniEdit* field : infoFields_) field->OnChange = typed(field->OnChange, TChangeKind::ckInfo);
}

TGameState TFrmTavolinMain::CaptureState() {
  TGameState s;
  ZBadukTable& t = Table();
  s.FileName = Caption();
  s.BoardSize = t.BoardSize();
  s.View = t.ViewRect();
  if (boardChanged_) {
    // The Data string is read at the last move; the board goes back to the
    // move it showed, silently and without telling the form's fields.
    TQuietScope quiet(quiet_);
    ZNotifyEvent moved = std::exchange(t.OnChangeOrderNo, nullptr);
    const bool sound = t.SoundEnabled();
    t.SetSoundEnabled(false);
    const int32_t shown = t.OrderNo();
    s.Data = t.GetDataString();
    if (t.OrderNo() != shown) t.SetOrderNo(shown);
    t.SetSoundEnabled(sound);
    t.OnChangeOrderNo = std::move(moved);
    boardChanged_ = false;
  } else {
    s.Data = history_.Current().Data;
  }
  s.Info = GetInfoString();
  s.Text = GetCommentText();
  return s;
}

void TFrmTavolinMain::ApplyState(const TGameState& state) {
  {
    TQuietScope quiet(quiet_);
    SetCaption(state.FileName);
    ZBadukTable& t = Table();
    if (t.BoardSize() != state.BoardSize) t.SetBoardSize(state.BoardSize);
    t.SetDataString(state.Data);
    SyncMoveList();
    UpdateMoveFields();
    std::string_view info = state.Info;
    for (ZIniEdit* field : infoFields_) field->SetText(std::string(CutTokenView(info, ";")));
    SetCommentMemo(ReplaceAll(ReplaceAll(state.Text, "<CR>", "\r"), "<LF>", "\n"));
  }
  // What was put is what the state holds.
  boardChanged_ = false;
}

void TFrmTavolinMain::TakeCheckpoint(TChangeKind kind) {
  if (history_.Record(CaptureState(), kind)) EditStateChanged();
}

void TFrmTavolinMain::EditStateChanged() {
  if (OnEditStateChange) OnEditStateChange();
}

bool TFrmTavolinMain::Modified() {
  boardChanged_ = true;
  Checkpoint(TChangeKind::ckGame);
  return history_.Modified();
}

void TFrmTavolinMain::MarkSaved() {
  boardChanged_ = true;
  Checkpoint(TChangeKind::ckGame);
  history_.MarkSaved();
  EditStateChanged();
}

void TFrmTavolinMain::SavedAs(const std::string& path) {
  boardChanged_ = true;
  Checkpoint(TChangeKind::ckGame);
  SetCaption(Utf8ToCp949(path));
  history_.RenameCurrent(Caption());
  MarkSaved();
}

void TFrmTavolinMain::TakeInPendingChange() {
  boardChanged_ = true;
  Checkpoint(TChangeKind::ckGame);
}

void TFrmTavolinMain::Undo() {
  // A change that raised no event is taken in first, so that it is the one undone.
  TakeInPendingChange();
  if (!history_.CanUndo()) return;
  ApplyState(history_.Undo());
  EditStateChanged();
}

void TFrmTavolinMain::Redo() {
  TakeInPendingChange();
  if (!history_.CanRedo()) return;
  ApplyState(history_.Redo());
  EditStateChanged();
}

bool TFrmTavolinMain::QuerySave() {
  if (!Modified() || !OnQuerySave) return true;
  return OnQuerySave();
}

void TFrmTavolinMain::NewGame(int32_t boardSize) {
  {
    TQuietScope quiet(quiet_);
    SetCaption({});
    ZBadukTable& t = Table();
    t.ClearGame(false);
    t.SetBoardSize(boardSize);
    SyncMoveList();
    for (ZIniEdit* field : infoFields_) field->SetText({});
    editBCap_->SetText({});
    editWCap_->SetText({});
    editOrderNo_->SetText({});
    SetCommentMemo({});
    LeaveReaderMode();
  }
  boardChanged_ = true;
  Checkpoint(TChangeKind::ckGame);
  history_.MarkSaved();
  EditStateChanged();
}

bool TFrmTavolinMain::ReaderMode() const { return Table().InputMode() == modeView; }

void TFrmTavolinMain::LeaveReaderMode() {
  if (!ReaderMode()) return;
  ZBadukTable& t = Table();
  t.SetInputMode(modeEdit);
  t.SetShowOrderNo(true);
  Part<TAction>("ShowOrderNo").SetChecked(true);
  EditStateChanged();
}

void TFrmTavolinMain::SetKeepSidePages(bool keep) {
  keepSidePages_ = keep;
  if (!keep) return;
  tabText_->SetTabVisible(true);
  tabInfo_->SetTabVisible(true);
}

std::string TFrmTavolinMain::RefusedMoveText(int32_t error) {
  switch (error) {
    case erKo: return Utf8ToCp949("둘 수 없는 곳입니다: 패는 한 수 쉬었다가 따낼 수 있습니다.");
    case erSuicide: return Utf8ToCp949("둘 수 없는 곳입니다: 놓으면 바로 잡히는 자리(자충수)입니다.");
    default: return {};
  }
}

}  // namespace pel
