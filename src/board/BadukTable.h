#pragma once
// The board control's model: the 20 x 20 points, the move list, the counters,
// the game clock and the rules. It owns no window; a view may be attached.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/BadukStone.h"
#include "board/Types.h"

namespace pel {

class IBoardView;
class ISound;
class ITimer;
class IUiServices;

// One entry of the move list.
struct ZMoveRecord {
  uint8_t Kind = 0;  // 0 = put (a move or a pass), 1 = removal by a capture
  stType StoneType = stNone;
  int16_t X = 0;
  int16_t Y = 0;
  int16_t StoneNo = 0;
  int16_t MoveNo = 0;
  int16_t Seconds = 0;
  // Removal only: the rest of the captured point, given back with the stone
  // when the capture is undone (a setup stone keeps its mark and label).
  bool WasPreset = false;
  shShape Shape = shNone;
  uint32_t TextRef = 0;  // 1-based into the table's removed labels; 0 none
};

// What move n did, as a reader of the game is told it.
struct ZMoveSummary {
  bool Found = false;        // a put record numbered n exists
  stType Colour = stNone;    // stBlack or stWhite, a pass included
  bool Pass = false;
  int32_t X = 0;             // the point, for a move that is no pass
  int32_t Y = 0;
  int32_t Captures = 0;      // stones the move took
};

// What a Data string held that the board refused: numbers outside the range
// of move numbers are never wrapped, and a text cut off inside an entry is told.
struct TDataReport {
  int64_t MovesPastLast = 0;  // O entries behind move kLastOrderNo
  int64_t StartsRefused = 0;  // P entries with a start outside the range, or behind the first move
  bool CutOff = false;        // the text ends inside an entry that could not be read
  bool Any() const { return MovesPastLast > 0 || StartsRefused > 0 || CutOff; }
};

class ZBadukTable {
 public:
  static constexpr int kGridSize = 20;

  ZBadukTable();
  ~ZBadukTable();
  ZBadukTable(const ZBadukTable&) = delete;
  ZBadukTable& operator=(const ZBadukTable&) = delete;

  // --- points -------------------------------------------------------------
  // The point at [x, y], x and y 1..20; null outside.
  ZBadukStone* Stone(int32_t x, int32_t y);
  const ZBadukStone* Stone(int32_t x, int32_t y) const;

  // --- published properties -----------------------------------------------
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle b) { FBorderStyle = b; }
  int32_t BoardSize() const { return FBoardSize; }
  void SetBoardSize(int32_t size);
  int32_t OrderNo() const { return FOrderNo; }
  void SetOrderNo(int32_t value);
  int32_t MarkingNo() const { return FMarkingNo; }
  void SetMarkingNo(int32_t value);
  int32_t OrderNum() const { return FOrderNum; }
  void SetOrderNum(int32_t value);
  // Start numbers and move numbers share one range: the 16-bit numbers of the
  // move records and of the Data string's entries, above 0, which stands for
  // no move. Nothing outside it is ever numbered, so nothing is written wrapped.
  static constexpr int32_t kFirstOrderNo = 1;
  static constexpr int32_t kLastOrderNo = 32767;
  static constexpr bool InOrderRange(int64_t n) { return n >= kFirstOrderNo && n <= kLastOrderNo; }
  int32_t StartOrderNo() const { return FStartOrderNo; }
  // Refused (false, nothing changes) outside the range, and while the game
  // holds moves: their numbers were counted from the start there is.
  bool SetStartOrderNo(int32_t n);
  // The game holds a move: a recorded one, a pass, or a number used up on an
  // occupied point. Without one OrderNum is 0 or, once every move has been
  // cut, StartOrderNo() - 1.
  bool HasMoves() const { return FOrderNum >= FStartOrderNo; }
  // The next move gets a number; past kLastOrderNo PlayMove refuses it.
  bool NumberLeft() const { return !HasMoves() || FOrderNum < kLastOrderNo; }
  stType StartStoneType() const { return FStartStoneType; }
  void SetStartStoneType(stType t) { FStartStoneType = t; }
  bool SoundEnabled() const { return FSoundEnabled; }
  void SetSoundEnabled(bool b) { FSoundEnabled = b; }
  bool ShowOrderNo() const { return FShowOrderNo; }
  void SetShowOrderNo(bool b);
  bool ShowMarkingNo() const { return FShowMarkingNo; }
  void SetShowMarkingNo(bool b) { FShowMarkingNo = b; }
  bool ShowImageTable() const { return FShowImageTable; }
  void SetShowImageTable(bool b) { FShowImageTable = b; }
  bool ShowImageStone() const { return FShowImageStone; }
  void SetShowImageStone(bool b) { FShowImageStone = b; }
  bool ShowStone() const { return FShowStone; }
  void SetShowStone(bool b);
  bool ShowImageBack() const { return FShowImageBack; }
  void SetShowImageBack(bool b) { FShowImageBack = b; }
  bool ShowRuller() const { return FShowRuller; }
  void SetShowRuller(bool b);
  int32_t DeadBlack() const { return FDeadBlack; }
  int32_t DeadWhite() const { return FDeadWhite; }
  int32_t CapturedBlack() const { return FCapturedBlack; }
  void SetCapturedBlack(int32_t n) { FCapturedBlack = n; }
  int32_t CapturedWhite() const { return FCapturedWhite; }
  void SetCapturedWhite(int32_t n) { FCapturedWhite = n; }
  ZInputmode InputMode() const { return FInputMode; }
  void SetInputMode(ZInputmode m);
  ZAlignH AlignHorizontal() const { return FAlignHorizontal; }
  void SetAlignHorizontal(ZAlignH a);
  ZAlignV AlignVertical() const { return FAlignVertical; }
  void SetAlignVertical(ZAlignV a);
  bool RecordTime() const { return FRecordTime; }
  void SetRecordTime(bool b);
  int32_t TimeBlack() const { return FTimeBlack; }
  void SetTimeBlack(int32_t s) { FTimeBlack = s; }
  int32_t TimeWhite() const { return FTimeWhite; }
  void SetTimeWhite(int32_t s) { FTimeWhite = s; }
  const std::string& ReplaceList() const { return FReplaceList; }
  bool MakeEvtOnLoad() const { return FMakeEvtOnLoad; }
  void SetMakeEvtOnLoad(bool b) { FMakeEvtOnLoad = b; }
  stType MyStoneType() const { return FMyStoneType; }
  void SetMyStoneType(stType t) { FMyStoneType = t; }
  stType CurrStoneType() const { return FCurrStoneType; }
  bool InputStatic() const { return FInputStatic; }
  void SetInputStatic(bool b) { FInputStatic = b; }
  TColor Color() const { return FColor; }
  void SetColor(TColor c);

  // The display options as one text (defined with the Option string reader).
  std::string OptionString() const;
  void SetOptionString(std::string_view text);
  // The whole game as one text (defined with the Data string reader).
  std::string GetDataString();
  // True when the text held at least one entry that was taken (a P or V
  // entry, or an S, O or D entry that was not skipped). What the board
  // refused is counted in the report, when one is given.
  bool SetDataString(std::string_view text, TDataReport* report = nullptr);

  // --- events ---------------------------------------------------------------
  ZNotifyEvent OnChangeOrderNum;
  ZNotifyEvent OnChangeOrderNo;
  ZNotifyEvent OnTimeTick;
  ZNotifyStone OnPutStone;
  ZNotifyStone OnDelStone;
  ZNotifyClick OnClickStone;
  ZNotifyDeadStone OnDeadStone;
  ZNotifyError OnBadukError;

  // --- game -------------------------------------------------------------------
  void ClearGame(bool keepSetup);
  void SetPoint(int32_t x, int32_t y, stType type, shShape shape, std::string_view text, bool preset);
  void SetError(ZBadukError error);
  ZBadukError LastError() const { return FLastError; }
  void ClockTick();

  // Move list and navigation.
  ZMoveRecord* AddMoveRecord(uint8_t kind, int32_t x, int32_t y, stType stoneType);
  // A number a move used up without a record, on a point that held a stone,
  // a label or a mark: kept so that the Data string writes that move again
  // and the numbers and colours after it read back as they were.
  struct TUsedNumber {
    int32_t Number = 0;
    int16_t X = 0;
    int16_t Y = 0;
    stType Colour = stNone;
    int16_t Seconds = 0;
  };
  const std::vector<TUsedNumber>& UsedNumbers() const { return FUsedNumbers; }
  ZBadukStone* FindMoveStone(int32_t n);
  const ZMoveRecord* FindLastPutRecord(int32_t x, int32_t y) const;
  const std::deque<ZMoveRecord>& MoveList() const { return FMoveList; }
  // Move n: its point or pass, its colour and its captures.
  ZMoveSummary SummarizeMove(int32_t n) const;
  // The label a removal record took off its point; empty for none.
  const std::string& RemovedLabel(const ZMoveRecord& r) const;

  // Rules.
  ZMoveRecord* PlayMove(int32_t x, int32_t y, int32_t seconds, bool checkRules);
  int32_t CaptureAround(int32_t x, int32_t y);
  bool IsEnclosed(int32_t x, int32_t y, int32_t kind);
  void ClearFlags();
  int32_t RemoveMarkedStones();
  TPoint KoPoint() const { return FKoPoint; }
  int32_t KoOrderNo() const { return FKoOrderNo; }

  // Other boards and diagrams.
  void CopyGameFrom(ZBadukTable& source, bool positionOnly);
  void RebuildMovesFromNumbers(int32_t firstNo, int32_t lastNo);

  // --- view rectangle and geometry -------------------------------------------
  const TRect& ViewRect() const { return FViewRect; }
  void SetViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  void NormalizeViewRect();
  // Cell size, origin and every point's FRect from the client size and view.
  void UpdateLayout();
  TRect CellRect(int32_t x, int32_t y) const;
  // The point under a client pixel and whether it lies in the view.
  TPoint PointAtPixel(int32_t px, int32_t py, bool& inside) const;
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  // The control's client size changed: new layout, then the view and OnResize.
  void SetClientSize(int32_t width, int32_t height);
  ZNotifyEvent OnResize;

  // --- pointer input (client pixels, key-state word of the message) -----------
  void MouseLeftDown(int32_t px, int32_t py, int32_t keys);
  void MouseLeftUp(int32_t px, int32_t py, int32_t keys);
  void MouseRightDown(int32_t px, int32_t py, int32_t keys);
  void MouseMove(int32_t px, int32_t py, int32_t keys);
  // One click on the board; button 1 left, 2 right.
  void HandleClick(int32_t px, int32_t py, int32_t keys, uint8_t button);
  // Moves the red hover outline to point (x, y).
  void SetHoverPoint(int32_t x, int32_t y);
  // With a popup menu the right button in modeView is left to the host.
  bool HasPopupMenu() const { return FHasPopupMenu; }
  void SetHasPopupMenu(bool b) { FHasPopupMenu = b; }
  // Zoom selection: arming makes the next primary press and release select
  // the part of the board to show instead of acting on the board.
  void BeginZoomSelection();
  bool ZoomArmed() const { return FZoomState != 0; }
  bool ZoomSelecting() const { return FZoomState == 2; }

  // --- platform ---------------------------------------------------------------
  // Not owned; null detaches (the board then draws nothing).
  void SetView(IBoardView* view) { FView = view; }
  IBoardView* View() const { return FView; }
  // Not owned; null goes back to the host's default.
  void SetSound(ISound* sound) { FSound = sound; }
  void SetUiServices(IUiServices* ui) { FUi = ui; }
  IUiServices& UiServices() const;
  ITimer& Clock() { return *FClock; }
  // Replaces the clock's tick source (keeps interval, handler and on/off).
  void SetClock(std::unique_ptr<ITimer> clock);

  // Called by the points.
  void RedrawStone(const ZBadukStone& stone, bool highlight);
  void PlayStoneSound();
  void StoneTypeChanged(const ZBadukStone& stone) {
    if (OnBoard(stone.FPosX, stone.FPosY)) FCells[CellOf(stone.FPosX, stone.FPosY)] = stone.StoneType();
  }
  void FlagSet() { FFlagsSet = true; }
  // Full repaint of the control (no-op without a view).
  void Repaint();

 private:
  int32_t FOrderNo = 0;
  int32_t FOrderNum = 0;
  bool FSoundEnabled = false;
  bool FShowOrderNo = false;
  bool FShowStone = false;
  int32_t FDeadWhite = 0;
  int32_t FDeadBlack = 0;
  int32_t FCapturedWhite = 0;
  int32_t FCapturedBlack = 0;
  int32_t FMarkingNo = 0;
  int32_t FStartOrderNo = 0;
  ZAlignH FAlignHorizontal = ahLeft;
  ZAlignV FAlignVertical = avTop;

 public:
  TRect FViewRect;

 private:
  stType FStartStoneType = stNone;
  ZInputmode FInputMode = modeGame;
  bool FShowImageStone = false;
  bool FShowImageTable = false;
  int32_t FMoveSeconds = 0;
  std::unique_ptr<ITimer> FClock;
  bool FRecordTime = false;
  int32_t FTimeBlack = 0;
  int32_t FTimeWhite = 0;
  bool FShowMarkingNo = false;
  std::string FReplaceList;
  bool FMakeEvtOnLoad = false;
  bool FShowRuller = false;
  int32_t FBoardSize = 0;
  stType FMyStoneType = stNone;

 public:
  int32_t FHoverX = 0;
  int32_t FHoverY = 0;
  TRect FZoomDragRect;

 private:
  TBorderStyle FBorderStyle = bsNone;
  bool FShowImageBack = false;
  bool FInputStatic = false;
  // [x][y], x and y 1..20; index 0 unused.
  std::array<std::array<std::unique_ptr<ZBadukStone>, kGridSize + 1>, kGridSize + 1> FGrid;

 public:
  int32_t FOriginX = 0;
  int32_t FOriginY = 0;
  int32_t FCellSize = 0;

 private:
  stType FCurrStoneType = stNone;
  int32_t FKoOrderNo = 0;
  TPoint FKoPoint;
  std::deque<ZMoveRecord> FMoveList;
  // Labels of captured points; few, so they live beside the records.
  std::vector<std::string> FRemovedLabels;
  ZBadukError FLastError = erNone;

  TColor FColor = clWindow;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  bool FHasParent = false;   // false while being built and torn down
  bool FDestroying = false;
  IBoardView* FView = nullptr;
  ISound* FSound = nullptr;
  IUiServices* FUi = nullptr;
  bool FHasPopupMenu = false;
  uint8_t FZoomState = 0;      // 0 idle, 1 armed, 2 selecting
  bool FZoomOverBoard = false; // the pointer is over the control during a selection

  // Zoom selection steps; true when the message belonged to the selection.
  bool ZoomPress(int32_t px, int32_t py);
  bool ZoomMove(int32_t px, int32_t py);
  bool ZoomRelease();

  bool OnBoard(int32_t x, int32_t y) const {
    return x >= 1 && x <= FBoardSize && y >= 1 && y <= FBoardSize;
  }
  ZBadukStone& At(int32_t x, int32_t y) { return *FGrid[static_cast<size_t>(x)][static_cast<size_t>(y)]; }

  // What the board keeps beside each record, at the same place in the list:
  // its number, and links back to earlier places, so that records are found
  // without a walk over the list.
  struct TMoveLinks {
    // A list never reaches this many records: memory runs out long before.
    static constexpr uint32_t kNone = UINT32_MAX;
    int32_t Number = 0;         // OrderNum when the record was added
    uint32_t PrevPut = kNone;   // the put record before this one on the same point
    uint32_t LastPut = kNone;   // the latest put record at or before this place
    uint32_t LastStone = kNone; // the latest put record of a black or white stone at or before this place
  };
  static constexpr uint32_t kNoRecord = TMoveLinks::kNone;
  std::vector<TMoveLinks> FMoveLinks;
  // The latest put record on each point [x][y], 0..20; [0][0] holds the passes.
  std::array<std::array<uint32_t, kGridSize + 1>, kGridSize + 1> FLastPutAt;
  std::vector<TUsedNumber> FUsedNumbers;  // in rising order of Number

  // The rules' view of the points: their types in one flat array, x major
  // (so that ascending places run column by column, each from the top), with
  // kEdge on every place off the board, which closes like the board's edge.
  static constexpr int32_t kSide = kGridSize + 1;
  static constexpr uint8_t kEdge = 0xFF;
  static constexpr int32_t CellOf(int32_t x, int32_t y) { return x * kSide + y; }
  // Any place that is neither a stone nor off the board is a liberty: empty,
  // a label or a mark.
  static constexpr bool Liberty(uint8_t t) { return t != stBlack && t != stWhite && t != kEdge; }
  std::array<uint8_t, kSide * kSide> FCells{};
  // Visit marks by generation, never cleared: a place was visited by the
  // search that took mark m when FVisit holds m; each search takes the next.
  std::array<uint32_t, kSide * kSide> FVisit{};
  uint32_t FVisitMark = 0;
  // The stones of the group last searched, in the order found.
  std::array<uint16_t, kSide * kSide> FGroup{};
  int32_t FGroupSize = 0;
  // False while no point can hold a flag: ClearFlags has nothing to do.
  bool FFlagsSet = false;

  void RebuildCells();
  // True when the group of `colour` at place `cell` has no liberty; stops at
  // the first liberty it finds. The stones it visited are in FGroup: the
  // whole group when it is enclosed.
  bool GroupEnclosed(int32_t cell, uint8_t colour);
  // Takes off the stones of FGroup as RemoveMarkedStones takes off flagged
  // ones: column by column, each from the top.
  int32_t RemoveGroup();

  void RestoreStone(const ZMoveRecord& r);
  // Removes the last record and what is kept beside it.
  void PopMoveRecord();
  // Place of the first record whose number is above n.
  size_t FirstAfter(int32_t n) const;
  // Colour of move n as the rest of the system expects CurrStoneType.
  stType ColourAtMove(int32_t n) const;
  // PlayMove used up the number OrderNum on point (x, y) without a record.
  void NoteUsedNumber(int32_t x, int32_t y);
};

// The glyph of a colour in replace notes ("●" black, "○" white), CP949 bytes.
std::string MoveGlyph(stType t);

}  // namespace pel
