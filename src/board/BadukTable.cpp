#include "board/BadukTable.h"

#include <string>
#include <utility>

#include "board/BoardView.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/UiServices.h"
#include "resources/WaveSamples.h"

namespace pel {

ZBadukTable::ZBadukTable() {
  FBoardSize = 19;
  for (int32_t x = 1; x <= kGridSize; ++x) {
    for (int32_t y = 1; y <= kGridSize; ++y) {
      auto stone = std::make_unique<ZBadukStone>(this);
      stone->FPosX = x;
      stone->FPosY = y;
      FGrid[static_cast<size_t>(x)][static_cast<size_t>(y)] = std::move(stone);
    }
  }
  RebuildCells();
  // Ruler labels: letters below the board, numbers to its right.
  for (int32_t x = 1; x <= 19; ++x) At(x, 20).SetStoneChar(std::string(1, static_cast<char>(65 + x - 1)));
  for (int32_t y = 1; y <= 19; ++y) At(20, y).SetStoneChar(std::to_string(y));

  ClearGame(false);
  SetClientSize(300, 300);

  FClock = CreateTimer();
  FClock->SetInterval(1000);
  FClock->SetOnTimer([this] { ClockTick(); });
  FClock->SetEnabled(FRecordTime);

  FSoundEnabled = true;
  SetShowOrderNo(true);
  SetShowStone(true);
  FShowImageTable = true;
  FShowImageStone = true;
  FShowImageBack = true;
  FShowMarkingNo = true;
  FHasParent = true;
}

ZBadukTable::~ZBadukTable() {
  // A view may already be gone; a board being torn down draws nothing.
  FView = nullptr;
  FDestroying = true;
  FHasParent = false;
  ClearGame(false);
  for (auto& column : FGrid) {
    for (auto& stone : column) stone.reset();
  }
  FMoveList.clear();
  FMoveLinks.clear();
  FClock.reset();
}

ZBadukStone* ZBadukTable::Stone(int32_t x, int32_t y) {
  if (x < 1 || x > kGridSize || y < 1 || y > kGridSize) return nullptr;
  return &At(x, y);
}

const ZBadukStone* ZBadukTable::Stone(int32_t x, int32_t y) const {
  if (x < 1 || x > kGridSize || y < 1 || y > kGridSize) return nullptr;
  return FGrid[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
}

// --- properties ---------------------------------------------------------------

void ZBadukTable::SetBoardSize(int32_t size) {
  FBoardSize = (size == 9 || size == 13 || size == 15 || size == 19) ? size : 19;
  RebuildCells();
  NormalizeViewRect();
  SetClientSize(FWidth, FHeight);
}

void ZBadukTable::SetShowRuller(bool b) {
  FShowRuller = b;
  NormalizeViewRect();
  SetClientSize(FWidth, FHeight);
}

void ZBadukTable::SetShowOrderNo(bool b) {
  FShowOrderNo = b;
  Repaint();
}

void ZBadukTable::SetShowStone(bool b) {
  FShowStone = b;
  Repaint();
}

void ZBadukTable::SetColor(TColor c) {
  FColor = c;
  Repaint();
}

void ZBadukTable::SetAlignHorizontal(ZAlignH a) {
  FAlignHorizontal = a;
  UpdateLayout();
}

void ZBadukTable::SetAlignVertical(ZAlignV a) {
  FAlignVertical = a;
  UpdateLayout();
}

void ZBadukTable::SetInputMode(ZInputmode m) {
  FInputMode = m;
  ClearFlags();
  if (FView) {
    const bool hand = m == modeGame || m == modeEdit || m == modeHousing;
    FView->SetCursorShape(hand ? crHandPoint : crDefault);
  }
  if (m != modeHousing) {
    FCapturedBlack = 0;
    FCapturedWhite = 0;
  }
  Repaint();
}

void ZBadukTable::SetRecordTime(bool b) {
  FRecordTime = b;
  if (FClock) FClock->SetEnabled(b);
}

// --- game ---------------------------------------------------------------------

void ZBadukTable::ClearGame(bool keepSetup) {
  if (keepSetup) {
    // Back to the start position record by record, as going to the first
    // move does: a setup stone that a move captured comes back with its mark
    // or label. Records after the shown move are not on the board.
    if (ZBadukStone* mark = FindMoveStone(FMarkingNo)) mark->SetStoneMark(false);
    for (size_t i = FirstAfter(FOrderNo); i > 0; --i) {
      const ZMoveRecord& r = FMoveList[i - 1];
      if (!OnBoard(r.X, r.Y)) continue;
      if (r.Kind == 0) At(r.X, r.Y).SetStoneType(stNone);
      else RestoreStone(r);
    }
    while (!FMoveList.empty()) PopMoveRecord();
  }
  while (!FMoveList.empty()) {
    const ZMoveRecord& r = FMoveList.back();
    if (r.X >= 1 && r.X <= 19 && r.Y >= 1 && r.Y <= 19) {
      ZBadukStone& p = At(r.X, r.Y);
      p.SetStoneType(stNone);
      p.SetStoneMark(false);
    }
    PopMoveRecord();
  }
  FRemovedLabels.clear();
  FUsedNumbers.clear();
  for (auto& column : FLastPutAt) column.fill(kNoRecord);
  if (!keepSetup) {
    if (FHasParent) {
      for (int32_t x = 1; x <= 19; ++x) {
        for (int32_t y = 1; y <= 19; ++y) {
          ZBadukStone& p = At(x, y);
          p.SetStoneType(stNone);
          p.SetStoneMark(false);
        }
      }
    }
    FStartOrderNo = 1;
    FStartStoneType = stBlack;
  }
  SetViewRect(0, 0, 0, 0);
  SetError(erNone);
  FKoOrderNo = 0;
  FKoPoint = {0, 0};
  FCurrStoneType = stNone;
  // The empty game, whatever the start number: before its first move, with
  // the counters at 0 when the event tells the host.
  FOrderNum = 0;
  FOrderNo = 0;
  FMarkingNo = 0;
  FTimeBlack = 0;
  FTimeWhite = 0;
  FDeadBlack = 0;
  FDeadWhite = 0;
  FCapturedBlack = 0;
  FCapturedWhite = 0;
  FMoveSeconds = 0;
  FReplaceList.clear();
  if (!FDestroying && OnChangeOrderNo) OnChangeOrderNo(this);
}

bool ZBadukTable::SetStartOrderNo(int32_t n) {
  if (!InOrderRange(n) || HasMoves()) return false;
  FStartOrderNo = n;
  // A game whose moves were all cut stands before its old first move.
  FOrderNum = 0;
  FOrderNo = 0;
  FMarkingNo = 0;
  return true;
}

void ZBadukTable::SetPoint(int32_t x, int32_t y, stType type, shShape shape, std::string_view text,
                           bool preset) {
  if (!OnBoard(x, y)) return;
  ZBadukStone& p = At(x, y);
  p.SetStoneType(type);
  if (shape != shNone) p.SetStoneShape(shape);
  if (!text.empty()) p.SetStoneChar(text);
  p.SetPreset(preset);
}

void ZBadukTable::SetError(ZBadukError error) {
  FLastError = error;
  if (error != erNone && OnBadukError) OnBadukError(this, error);
}

void ZBadukTable::ClockTick() {
  // The times may come from a Data string at any value: they stop at the top.
  FMoveSeconds = SaturatedSum(FMoveSeconds, 1);
  switch (FCurrStoneType) {
    case stBlack: FTimeWhite = SaturatedSum(FTimeWhite, 1); break;
    case stWhite: FTimeBlack = SaturatedSum(FTimeBlack, 1); break;
    case stNone:
      if (FStartStoneType == stBlack) FTimeBlack = SaturatedSum(FTimeBlack, 1);
      else if (FStartStoneType == stWhite) FTimeWhite = SaturatedSum(FTimeWhite, 1);
      break;
    default: break;
  }
  if (OnTimeTick) OnTimeTick(this);
}

// --- view rectangle -------------------------------------------------------------

void ZBadukTable::SetViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  FViewRect = {left, top, right, bottom};
  NormalizeViewRect();
  UpdateLayout();
}

void ZBadukTable::NormalizeViewRect() {
  TRect& r = FViewRect;
  const int32_t edge = FBoardSize + 1;
  const int32_t full = FShowRuller ? edge : FBoardSize;
  if (r.Left < 1 || r.Left > edge) r.Left = 1;
  if (r.Top < 1 || r.Top > edge) r.Top = 1;
  // A right or bottom edge on the last line (or beyond) takes the ruler in when it is shown.
  if (r.Right < 1 || r.Right > FBoardSize - 1) r.Right = full;
  if (r.Bottom < 1 || r.Bottom > FBoardSize - 1) r.Bottom = full;
  if (r.Left > r.Right) std::swap(r.Left, r.Right);
  if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
}

// --- platform -----------------------------------------------------------------

IUiServices& ZBadukTable::UiServices() const { return FUi ? *FUi : DefaultUiServices(); }

void ZBadukTable::SetClock(std::unique_ptr<ITimer> clock) {
  if (!clock) return;
  clock->SetInterval(1000);
  clock->SetOnTimer([this] { ClockTick(); });
  clock->SetEnabled(FRecordTime);
  if (FClock) FClock->SetEnabled(false);
  FClock = std::move(clock);
}

void ZBadukTable::PlayStoneSound() {
  // Decoded once, on the first stone heard.
  (FSound ? *FSound : DefaultSound()).PlaySamples(StoneSoundSamples());
}

void ZBadukTable::RedrawStone(const ZBadukStone& stone, bool highlight) {
  if (!FView || FCellSize <= 0) return;
  // Screen column and row: index 20 is the ruler at BoardSize + 1.
  auto screen = [this](int32_t i) { return i == kGridSize ? FBoardSize + 1 : (i <= FBoardSize ? i : -1); };
  const int32_t cx = screen(stone.FPosX);
  const int32_t cy = screen(stone.FPosY);
  if (cx < FViewRect.Left || cx > FViewRect.Right || cy < FViewRect.Top || cy > FViewRect.Bottom) return;
  FView->RedrawPoint(stone, highlight);
}

void ZBadukTable::Repaint() {
  if (FView) FView->Repaint();
}

std::string MoveGlyph(stType t) {
  if (t == stBlack) return "\xA1\xDC";  // ●
  if (t == stWhite) return "\xA1\xDB";  // ○
  return {};
}

}  // namespace pel
