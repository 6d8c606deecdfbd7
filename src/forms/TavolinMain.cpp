/*
 * Drives the main editor form. The constructor caches pointers to named parts, hands the board the
 * form's UI services, and wires board events, actions and controls to member handlers. Board
 * events keep the jump list and move fields in step; navigation runs through named actions, so a
 * disabled action takes a key without moving. Opening a file goes from name to bytes to
 * LoadRecordData, restores the earlier state when no game results, and fills the information and
 * commentary from the same bytes. The Info and Text strings are built from the eleven info fields
 * and the memo; their setters work inside a quiet scope and then take one checkpoint.
 */
#include "forms/TavolinMain.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "text/GenUtils.h"
#include "formats/LoadReport.h"
#include "formats/RecordFile.h"
#include "forms/BoardControl.h"
#include "forms/Navigation.h"
#include "forms/UserBoard.h"
#include "inictrl/ZINICtrl.h"
#include "platform/Errors.h"
#include "widgets/FormControls.h"

namespace pel {

namespace {

// The order here is the order of the fields in the Info string; the indices in the enum below pick
// from it: 1 is EditName, 3 EditBlack, 5 EditWhite, 7 EditTNum, 8 EditDate.
constexpr std::string_view kInfoFieldNames[11] = {"EditNum",   "EditName",  "EditStep", "EditBlack",
                                                  "EditBTime", "EditWhite", "EditWTime", "EditTNum",
                                                  "EditDate",  "EditPlace", "EditResult"};
enum { fName = 1, fBlack = 3, fWhite = 5, fTNum = 7, fDate = 8 };

std::string Decimal(int32_t n) { return std::to_string(n); }

}  // namespace

TFrmTavolinMain::TFrmTavolinMain(IUiServices* ui) : TDescribedForm(TavolinMainDesc()), ui_(ui) {
  tableControl_ = &Part<TBoardControl>("Table");
  comboOrderNo_ = &Part<TComboBox>("ComboOrderNo");
  comboAutoPlay_ = &Part<TComboBox>("ComboAutoPlay");
  timerAutoPlay_ = &Part<TTimerControl>("TimerAutoPlay");
  pageInfo_ = &Part<TPageControl>("PageInfo");
  tabText_ = &Part<TTabSheet>("TabText");
  tabInfo_ = &Part<TTabSheet>("TabInfo");
  memoText_ = &Part<TMemo>("MemoText");
  panelHelp_ = &Part<TPanel>("PanelHelp");
  iniInfo_ = &Part<ZIniData>("IniInfo");
  // The count of 11 must match both kInfoFieldNames and infoFields_.
  for (size_t i = 0; i < 11; ++i) infoFields_[i] = &Part<ZIniEdit>(kInfoFieldNames[i]);
  editBCap_ = &Part<ZIniEdit>("EditBCap");
  editWCap_ = &Part<ZIniEdit>("EditWCap");
  editOrderNo_ = &Part<ZIniEdit>("EditOrderNo");

  // The board keeps a pointer to the ui_ member, so the destructor clears it before the form goes.
  Table().SetUiServices(&ui_);

  iniInfo_->SetIniFileDir(dirAbsolute);
  iniInfo_->SetIniSection("INFORMATION");
  iniInfo_->SetEnable(false);

  // Handlers are wired before FormCreate so that anything FormCreate triggers already finds them.
  Wire();
  FormCreate();
}

TFrmTavolinMain::~TFrmTavolinMain() {
  // The board's events point into this form, which is half gone from here on.
  ZBadukTable& t = Table();
  t.OnChangeOrderNo = nullptr;
  t.OnChangeOrderNum = nullptr;
  t.OnTimeTick = nullptr;
  t.OnPutStone = nullptr;
  t.OnBadukError = nullptr;
  tableControl_->OnInputDone = nullptr;
  tableControl_->OnMouseWheel = nullptr;
  t.SetUiServices(nullptr);
}

ZBadukTable& TFrmTavolinMain::Table() const { return tableControl_->Table(); }

void TFrmTavolinMain::Wire() {
  ZBadukTable& t = Table();
  t.OnChangeOrderNum = [this](ZBadukTable*) { TableChangeOrderNum(); };
  t.OnChangeOrderNo = [this](ZBadukTable*) { TableChangeOrderNo(); };
  t.OnTimeTick = [this](ZBadukTable*) { TableTimeTick(); };
  tableControl_->OnMouseWheel = [this](int32_t delta) { return WheelTurned(delta); };

  auto on = [this](std::string_view action, void (TFrmTavolinMain::*handler)()) {
    Part<TAction>(action).OnExecute = [this, handler](TComponent*) { (this->*handler)(); };
  };
  on("FileOpen", &TFrmTavolinMain::FileOpenExecute);
  on("EditStartOrder", &TFrmTavolinMain::EditStartOrderExecute);
  on("EditCutEvent", &TFrmTavolinMain::EditCutEventExecute);
  on("EditZoomIn", &TFrmTavolinMain::EditZoomInExecute);
  on("EditZoomOut", &TFrmTavolinMain::EditZoomOutExecute);
  on("GoFirst", &TFrmTavolinMain::GoFirstExecute);
  on("GoPrev", &TFrmTavolinMain::GoPrevExecute);
  on("GoBack", &TFrmTavolinMain::GoBackExecute);
  on("GoNext", &TFrmTavolinMain::GoNextExecute);
  on("GoLast", &TFrmTavolinMain::GoLastExecute);
  on("FileUserBoard", &TFrmTavolinMain::FileUserBoardExecute);
  on("ShowRuller", &TFrmTavolinMain::ShowRullerExecute);
  on("ShowOrderNo", &TFrmTavolinMain::ShowOrderNoExecute);
  on("SoundEnabled", &TFrmTavolinMain::SoundEnabledExecute);

  comboOrderNo_->OnChange = [this](TComponent*) { ComboOrderNoChange(); };
  comboAutoPlay_->OnChange = [this](TComponent*) { ComboAutoPlayChange(); };
  timerAutoPlay_->OnTimer = [this](TComponent*) { TimerAutoPlayTimer(); };
  Part<TButtonControl>("ToolButton1").OnClick = [this](TComponent*) { ToolButton1Click(); };
  Part<TButtonControl>("BtnCloseHelp").OnClick = [this](TComponent*) { BtnCloseHelpClick(); };
}

void TFrmTavolinMain::FormCreate() { pageInfo_->SetActivePage(tabText_); }

// ---- move fields and board events ----

void TFrmTavolinMain::UpdateMoveFields() {
  const ZBadukTable& t = Table();
  // The move number appears in both the edit and the jump box, so both are written together.
  editOrderNo_->SetText(Decimal(t.OrderNo()));
  comboOrderNo_->SetText(Decimal(t.OrderNo()));
  infoFields_[fTNum]->SetText(Decimal(t.OrderNum()));
  // Black's capture box shows the dead white stones and white's the dead black ones, that is the
  // stones each side has taken.
  editBCap_->SetText(Decimal(t.DeadWhite()));
  editWCap_->SetText(Decimal(t.DeadBlack()));
}

// Both events keep the jump list: clearing a game moves OrderNo without
// raising the other event.
void TFrmTavolinMain::TableChangeOrderNo() {
  SyncMoveList();
  UpdateMoveFields();
}

void TFrmTavolinMain::TableChangeOrderNum() {
  SyncMoveList();
  UpdateMoveFields();
}

void TFrmTavolinMain::PutDataString(std::string_view text) {
  TDataReport refused;
  // The board fills refused with what it would not take, and the report shows it afterwards.
  Table().SetDataString(text, &refused);
  // Replacing the game through Data need not raise a move event, so the jump list is synced here.
  SyncMoveList();
  TLoadReport report;
  report.Add(refused);
  report.Show(ui_);
}

void TFrmTavolinMain::SyncMoveList() { SyncJumpList(*comboOrderNo_, Table()); }

void TFrmTavolinMain::TableTimeTick() {
  // Fields 4 and 6 are EditBTime and EditWTime in kInfoFieldNames.
  infoFields_[4]->SetText(FormatSeconds(Table().TimeBlack()));
  infoFields_[6]->SetText(FormatSeconds(Table().TimeWhite()));
}

// ---- navigation ----

bool TFrmTavolinMain::RunMoveAction(std::string_view name) {
  // A missing action gives false; a disabled one gives true without acting, so the key is still
  // taken.
  auto* action = dynamic_cast<TAction*>(FindComponent(name));
  if (!action) return false;
  if (action->Enabled()) action->Execute();
  return true;
}

bool TFrmTavolinMain::TakeStep(TReadingStep step) {
  switch (step) {
    case rsNone:
    // rsNone is not taken; rsReadStones counts as taken without any action here.
    case rsReadStones: return step == rsReadStones;
    case rsBack: return RunMoveAction("GoPrev");
    case rsForward: return RunMoveAction("GoNext");
    case rsFirst: return RunMoveAction("GoFirst");
    case rsLast: return RunMoveAction("GoLast");
    case rsBackTen:
    case rsForwardTen: {
      // Off with the one-move action, and stopping where it stops.
      auto* action = dynamic_cast<TAction*>(FindComponent(step == rsBackTen ? "GoPrev" : "GoNext"));
      if (!action) return false;
      ZBadukTable& t = Table();
      // 64-bit arithmetic keeps now plus or minus 10 from overflowing. With StartOrderNo 1 at move
      // 5, back ten goes to max(0, -5), which is 0; with OrderNum 30 at move 25, forward ten goes
      // to min(30, 35), which is 30.
      const int64_t now = t.OrderNo();
      const int64_t target = step == rsBackTen ? std::max<int64_t>(int64_t{t.StartOrderNo()} - 1, now - 10)
                                               : std::min<int64_t>(t.OrderNum(), now + 10);
      if (action->Enabled() && target != now) t.SetOrderNo(static_cast<int32_t>(target));
      return true;
    }
  }
  return false;
}

TReadingStep TFrmTavolinMain::ReadingKey(TShortCut chord) {
  const TReadingStep step = ReadingStepOf(chord);
  // The step is returned only when TakeStep took it, so the host sees rsNone for chords the form
  // ignored.
  return TakeStep(step) ? step : rsNone;
}

bool TFrmTavolinMain::FormKey(TShortCut chord) {
  // Words for the stones are the host's to say; elsewhere P is no key of the form.
  return ReadingStepOf(chord) != rsReadStones && ReadingKey(chord) != rsNone;
}

bool TFrmTavolinMain::WheelTurned(int32_t delta) {
  // WheelNotches keeps the part of the turn short of a notch in wheelPending_; positive notches
  // step back and negative ones forward.
  const int32_t notches = WheelNotches(delta, wheelPending_);
  // Any non-zero turn counts as taken even before a full notch; after steps, taken is the result
  // of the last step.
  bool taken = delta != 0;
  for (int32_t i = 0; i < notches; ++i) taken = TakeStep(rsBack);
  for (int32_t i = 0; i > notches; --i) taken = TakeStep(rsForward);
  return taken;
}

void TFrmTavolinMain::GoFirstExecute() { Table().SetOrderNo(Table().StartOrderNo()); }
void TFrmTavolinMain::GoPrevExecute() { Table().SetOrderNo(Table().OrderNo() - 1); }
void TFrmTavolinMain::GoNextExecute() { Table().SetOrderNo(Table().OrderNo() + 1); }
void TFrmTavolinMain::GoLastExecute() { Table().SetOrderNo(Table().OrderNum()); }

// Does nothing while the board control or one of its parents is disabled.
void TFrmTavolinMain::GoBackExecute() {
  if (!tableControl_->EnabledWithParents()) return;
  ZBadukTable& t = Table();
  // Viewing an earlier move jumps to the last one; at the last, the last move is removed. At 12 of
  // 20 this goes to 20; at 20 of 20 OrderNum becomes 19.
  if (t.OrderNo() < t.OrderNum()) {
    t.SetOrderNo(t.OrderNum());
  } else {
    t.SetOrderNum(t.OrderNum() - 1);
  }
}

void TFrmTavolinMain::ComboOrderNoChange() { JumpToText(comboOrderNo_->Text(), Table(), ui_); }

// ---- auto-play ----

void TFrmTavolinMain::ComboAutoPlayChange() {
  // StartAutoPlay is given the timer step as a callback so it can run a step itself.
  StartAutoPlay(*comboAutoPlay_, *timerAutoPlay_, [this] { TimerAutoPlayTimer(); });
}

void TFrmTavolinMain::TimerAutoPlayTimer() { AutoPlayStep(Table(), *comboAutoPlay_, *timerAutoPlay_); }

// ---- tool strip ----

void TFrmTavolinMain::EditStartOrderExecute() {
  // A game whose moves were all deleted one by one has none left either.
  if (Table().HasMoves()) {
    // Message texts are written here in UTF-8 and converted to CP949 for the host.
    ui_.MessageBox(Utf8ToCp949("시작 수순 설정은 수순이 없을 때 가능합니다."), {}, mbOK | mbIconInformation);
    return;
  }
  ui_.AskStartOrder(Table());
}

void TFrmTavolinMain::EditCutEventExecute() {
  const int32_t answer = ui_.MessageBox(Utf8ToCp949("모든 착수 수순을 삭제하시겠습까 ? "),
                                        Utf8ToCp949("수순 삭제"), mbYesNo | mbIconQuestion);
  // Only an explicit Yes clears the moves.
  if (answer != idYes) return;
  Table().ClearGame(true);
  // ClearGame can move OrderNo without raising OrderNum's event, so the jump list is synced
  // directly.
  SyncMoveList();
}

void TFrmTavolinMain::EditZoomInExecute() {
  // Arming the selection also gives the board its cross pointer.
  Table().BeginZoomSelection();
}

void TFrmTavolinMain::EditZoomOutExecute() { Table().SetViewRect(0, 0, 0, 0); }

void TFrmTavolinMain::FileOpenExecute() {
  // Unsaved work is settled before the file dialog opens; a refusal stops the open.
  if (!QuerySave()) return;
  TPickedFile file;
  const std::string_view filter = Part<TComponent>("OpenDialog").Desc()->Filter;
  if (!ui_.OpenFileDialog(Utf8ToCp949(filter), file)) return;
  // A picked file may come with its bytes in hand instead of a path to read.
  if (file.HasBytes) OpenRecordData(file.Name, file.Bytes);
  else OpenRecordFile(file.Name);
}

bool TFrmTavolinMain::OpenRecordFile(const std::string& path) {
  // A name no reader takes is refused by the loader before anything is read.
  if (!RecordExtension(path).empty() && RecordKindOf(path) == TRecordKind::rkNone) return OpenRecordData(path, {});
  std::vector<uint8_t> bytes;
  // Only a successful read goes on; each failure tells the user and returns false.
  switch (ReadFileBytes(path, bytes)) {
    case TFileRead::frRead: break;
    case TFileRead::frCannotOpen:
      // The name as the user sees it, and why, in the user's language.
      ui_.ShowError(Utf8ToCp949("파일을 열 수 없습니다: " + path) + "\r\n" + CannotOpenReason(path));
      return false;
    case TFileRead::frTooLarge:
      ShowRecordTooLarge(ui_);
      return false;
  }
  return OpenRecordData(path, bytes);
}

bool TFrmTavolinMain::OpenRecordData(const std::string& name, std::span<const uint8_t> bytes) {
  // A file that gives no game leaves the game that was shown, unsaved work
  // included, and its name in the title.
  boardChanged_ = true;
  Checkpoint(TChangeKind::ckGame);
  const TGameState before = tracking_ ? history_.Current() : CaptureState();
  TRecordLoad loaded;
  {
    // Checkpoints are held off for the whole load, so it counts as one change.
    TQuietScope quiet(quiet_);
    // File names are the file system's bytes; the caption shows them as text.
    SetCaption(Utf8ToCp949(name));
    // Its destructor syncs the jump list on every way out of this block, the early returns
    // included.
    struct TSyncAfter {
      TFrmTavolinMain& form;
      ~TSyncAfter() { form.SyncMoveList(); }
    } sync{*this};
    try {
      LoadRecordData(Table(), name, bytes, loaded);
    } catch (const std::exception& e) {
      ui_.ShowError(e.what());
      ApplyState(before);
      return false;
    }
    // The loader has said why.
    if (loaded.Kind == TRecordKind::rkNone || loaded.FoundNothing) {
      ApplyState(before);
      return false;
    }
    // Each file opens for editing unless its own information makes it a reader's.
    LeaveReaderMode();
    LoadedInformation(name, bytes, loaded);
  }
  // The loaded game becomes one checkpoint marked as saved, so a freshly opened file does not
  // count as changed.
  if (tracking_) {
    boardChanged_ = true;
    Checkpoint(TChangeKind::ckGame);
    history_.MarkSaved();
    EditStateChanged();
  }
  return true;
}

void TFrmTavolinMain::LoadedInformation(const std::string& name, std::span<const uint8_t> bytes,
                                        const TRecordLoad& loaded) {
  // Information the reader returned is taken as an Info string; otherwise the INI section is read
  // from the file's bytes.
  if (!loaded.Info.empty()) {
    SetInfoString(loaded.Info);
  } else {
    // The section is read from the bytes in hand, not from the file again.
    iniInfo_->SetIniFileName(name);
    // The reads object is kept alive through the reads below, which take the section from the
    // bytes given to it.
    const ZIniData::TextReads reads(*iniInfo_,
                                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    iniInfo_->LoadIniControls();
    ZIniEdit& black = *infoFields_[fBlack];
    ZIniEdit& white = *infoFields_[fWhite];
    // Each player field gets the value of a further key appended after a space.
    black.SetText(black.Text() + " " + iniInfo_->ReadIniString("\xC8\xE6\xB1\xE2\xB7\xC2", 0));  // 흑기력
    white.SetText(white.Text() + " " + iniInfo_->ReadIniString("\xB9\xE9\xB1\xE2\xB7\xC2", 0));  // 백기력
    infoFields_[fDate]->SetText(NormalizeDate(infoFields_[fDate]->Text()));
  }
  // A file without a commentary has none: the last file's is not kept (the
  // pages stay as they were, as for the information).
  if (loaded.HasComment) SetCommentMemo(loaded.Comment);
  else memoText_->SetText({});
}

void TFrmTavolinMain::FileUserBoardExecute() {
  // The window is handed to the host, which takes ownership through ShowForm.
  auto window = std::make_unique<TFrmUserBoard>(ui_.HostPointer());
  window->ShowForBoard(*tableControl_);
  ui_.ShowForm(std::move(window));
}

void TFrmTavolinMain::ShowRullerExecute() {
  // The action's check mark is set from the board's value after the toggle, so the two stay in
  // step.
  Table().SetShowRuller(!Table().ShowRuller());
  Part<TAction>("ShowRuller").SetChecked(Table().ShowRuller());
}

void TFrmTavolinMain::ShowOrderNoExecute() {
  Table().SetShowOrderNo(!Table().ShowOrderNo());
  Part<TAction>("ShowOrderNo").SetChecked(Table().ShowOrderNo());
}

void TFrmTavolinMain::SoundEnabledExecute() {
  Table().SetSoundEnabled(!Table().SoundEnabled());
  Part<TAction>("SoundEnabled").SetChecked(Table().SoundEnabled());
}

void TFrmTavolinMain::ToolButton1Click() {
  // Centred on the form; on a form smaller than the panel its left and top
  // are negative (division rounds toward zero).
  panelHelp_->SetBounds((Width() - panelHelp_->Width()) / 2, (Height() - panelHelp_->Height()) / 2,
                        panelHelp_->Width(), panelHelp_->Height());
  panelHelp_->SetVisible(true);
}

void TFrmTavolinMain::BtnCloseHelpClick() { panelHelp_->SetVisible(false); }

// ---- Info and Text strings ----

std::string TFrmTavolinMain::GetInfoString() const {
  // Each field is followed by ';', the last included: eleven fields give eleven semicolons.
  std::string text;
  for (const ZIniEdit* field : infoFields_) {
    text += field->Text();
    text += ';';
  }
  return text;
}

void TFrmTavolinMain::SetInfoString(std::string_view text) {
  {
    TQuietScope quiet(quiet_);
    // Each field takes the next ';'-separated piece of text, in the order GetInfoString writes
    // them.
    for (ZIniEdit* field : infoFields_) field->SetText(std::string(CutTokenView(text, ";")));
    // Run inside the quiet scope so the board changes of reader mode are not taken in as separate
    // changes.
    ApplyInfoMode();
  }
  Checkpoint(TChangeKind::ckGame);
}

void TFrmTavolinMain::ApplyInfoMode() {
  // Reader mode needs all three of the tournament name and both player names.
  const bool reader = !infoFields_[fName]->Text().empty() && !infoFields_[fBlack]->Text().empty() &&
                      !infoFields_[fWhite]->Text().empty();
  if (!reader) {
    // Without reader mode the information tab shows only when keepSidePages_ is set.
    tabInfo_->SetTabVisible(keepSidePages_);
    return;
  }
  ZBadukTable& t = Table();
  t.SetInputMode(modeView);
  t.SetOrderNo(t.StartOrderNo());
  t.SetShowOrderNo(false);
  Part<TAction>("ShowOrderNo").SetChecked(t.ShowOrderNo());
  tabInfo_->SetTabVisible(true);
  pageInfo_->SetActivePage(tabInfo_);
}

std::string TFrmTavolinMain::GetCommentText() const {
  // Line breaks are written as tags so the text fits on one line: "a\r\nb" becomes "a<CR><LF>b".
  return ReplaceAll(ReplaceAll(memoText_->Text(), "\r", "<CR>"), "\n", "<LF>");
}

void TFrmTavolinMain::SetCommentText(std::string_view text) {
  {
    TQuietScope quiet(quiet_);
    // The reverse of GetCommentText, so the two round-trip a memo's text.
    SetCommentMemo(ReplaceAll(ReplaceAll(text, "<CR>", "\r"), "<LF>", "\n"));
  }
  Checkpoint(TChangeKind::ckGame);
}

void TFrmTavolinMain::SetCommentMemo(std::string_view text) {
  memoText_->SetText(text);
  // Checked on the memo's own text after setting it, and the commentary tab is brought forward
  // only when there is some.
  const bool shown = !memoText_->Text().empty();
  tabText_->SetTabVisible(shown || keepSidePages_);
  if (shown) pageInfo_->SetActivePage(tabText_);
}

}  // namespace pel
