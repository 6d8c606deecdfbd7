#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "board/BadukTable.h"

namespace pel {

ZMoveRecord* ZBadukTable::PlayMove(int32_t x, int32_t y, int32_t seconds, bool checkRules) {
  // Outside 1..19 is a pass whatever the board size.
  const bool pass = x < 1 || x > 19 || y < 1 || y > 19;
  const stType t = pass ? stPass : At(x, y).StoneType();
  if (!pass && checkRules && t != stNone) return nullptr;

  // The first move takes the start number. Past the last number there is
  // none left to give: such a move is refused like an occupied point, rather
  // than wrap or share a number with another.
  const bool first = !HasMoves();
  if (!first && FOrderNum >= kLastOrderNo) return nullptr;
  if (first) {
    FOrderNum = FStartOrderNo;
    FCurrStoneType = FStartStoneType;
  } else {
    FCurrStoneType = FCurrStoneType == stWhite ? stBlack : stWhite;
    ++FOrderNum;
  }
  FOrderNo = FOrderNum;

  ZMoveRecord* result = nullptr;
  switch (t) {
    case stNone: {
      const int32_t moveNo = FOrderNum;
      // Under the rules the stone sounds only once the move stands: a ko or
      // a suicide taken back at once is refused in silence.
      const bool sound = FSoundEnabled;
      if (checkRules) FSoundEnabled = false;
      ZMoveRecord* r = AddMoveRecord(0, x, y, FCurrStoneType);
      r->Seconds = static_cast<int16_t>(seconds);
      result = r;
      SetMarkingNo(FOrderNo);
      if (checkRules) {
        const int32_t c = CaptureAround(x, y);
        if (c > 0) {
          if (FLastError == erNone && OnDeadStone) OnDeadStone(this, x, y, FCurrStoneType, c);
        } else if (c < 0) {
          SetOrderNum(SaturatedSum(FOrderNum, -1));
          SetError(erKo);
        }
        // A ko or a suicide has cut the move again.
        if (FOrderNum != moveNo) result = nullptr;
        FSoundEnabled = sound;
        if (result && FLastError == erNone && sound) PlayStoneSound();
      }
      if (result && FLastError == erNone) {
        if (OnPutStone) OnPutStone(this, x, y, FCurrStoneType);
        if (OnChangeOrderNum) OnChangeOrderNum(this);
      }
      break;
    }
    case stBlack:
    case stWhite:
      NoteUsedNumber(x, y);
      if (const ZMoveRecord* p = FindLastPutRecord(x, y)) {
        char number[2][16];
        std::snprintf(number[0], sizeof number[0], "%d", FOrderNo);
        std::snprintf(number[1], sizeof number[1], "%d", static_cast<int>(p->StoneNo));
        FReplaceList += MoveGlyph(FCurrStoneType) + number[0] + "-" + MoveGlyph(p->StoneType) + number[1] + ", ";
      }
      break;
    case stPass:
      result = AddMoveRecord(0, 0, 0, stPass);
      SetMarkingNo(FOrderNo);
      break;
    default:  // a label or mark: the number is used up, nothing is recorded
      NoteUsedNumber(x, y);
      break;
  }
  if (FLastError == erNone && OnChangeOrderNo) OnChangeOrderNo(this);
  return result;
}

int32_t ZBadukTable::CaptureAround(int32_t x, int32_t y) {
  if (!OnBoard(x, y)) return 0;
  uint8_t own = 0;
  uint8_t enemy = 0;
  switch (At(x, y).StoneType()) {
    case stBlack: own = stBlack; enemy = stWhite; break;
    case stWhite: own = stWhite; enemy = stBlack; break;
    default: return 0;
  }
  // The searches of this move take the marks from `first` on; those that
  // found a liberty are noted in `free`. A group found with a liberty keeps it
  // through the move, since taking stones off only frees points, and is not
  // searched again.
  if (FVisitMark > UINT32_MAX - 8) {
    FVisit.fill(0);
    FVisitMark = 0;
  }
  const uint32_t first = FVisitMark + 1;
  uint32_t free = 0;
  static constexpr std::array<std::array<int32_t, 2>, 5> kProbe{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}}};
  int32_t sum = 0;
  for (size_t i = 0; i < kProbe.size(); ++i) {
    // The searches use marks of their own; this clears what a host flagged,
    // as every probe always has.
    if (FFlagsSet) ClearFlags();
    const int32_t px = x + kProbe[i][0];
    const int32_t py = y + kProbe[i][1];
    const bool self = i == 4;
    if (!OnBoard(px, py)) continue;
    const int32_t cell = CellOf(px, py);
    const uint8_t colour = self ? own : enemy;
    if (FCells[static_cast<size_t>(cell)] != colour) continue;
    const uint32_t seen = FVisit[static_cast<size_t>(cell)];
    if (seen >= first && ((free >> (seen - first)) & 1) != 0) continue;
    if (!GroupEnclosed(cell, colour)) {
      free |= 1u << (FVisitMark - first);
      continue;
    }
    if (self) {
      // Suicide: take the stone and its record back.
      SetOrderNum(SaturatedSum(FOrderNum, -1));
      SetError(erSuicide);
      continue;
    }
    const int32_t n = RemoveGroup();
    if (n == 1) {
      if (FKoPoint == TPoint{x, y} && FKoOrderNo == static_cast<int64_t>(FOrderNo) - 1) return -1;
      FKoPoint = {px, py};
      FKoOrderNo = FOrderNo;
    }
    sum += n;
  }
  if (FFlagsSet) ClearFlags();
  return sum;
}

bool ZBadukTable::GroupEnclosed(int32_t cell, uint8_t colour) {
  const uint8_t* cells = FCells.data();
  if (++FVisitMark == 0) {
    FVisit.fill(0);
    FVisitMark = 1;
  }
  const uint32_t mark = FVisitMark;
  uint32_t* visit = FVisit.data();
  uint16_t* group = FGroup.data();
  visit[cell] = mark;
  group[0] = static_cast<uint16_t>(cell);
  FGroupSize = 1;
  // Most groups show a liberty beside the first stone.
  if (Liberty(cells[cell - kSide]) || Liberty(cells[cell + kSide]) || Liberty(cells[cell - 1]) ||
      Liberty(cells[cell + 1]))
    return false;
  // The group's list is the queue of the search. Places off the board hold
  // kEdge, and every board point has its four neighbours in the array.
  int32_t size = 1;
  const auto step = [&](int32_t n) {
    const uint8_t t = cells[n];
    if (t == colour) {
      if (visit[n] != mark) {
        visit[n] = mark;
        group[size++] = static_cast<uint16_t>(n);
      }
      return true;
    }
    return !Liberty(t);
  };
  for (int32_t k = 0; k < size; ++k) {
    const int32_t at = group[k];
    if (!step(at - kSide) || !step(at + kSide) || !step(at - 1) || !step(at + 1)) {
      FGroupSize = size;
      return false;
    }
  }
  FGroupSize = size;
  return true;
}

int32_t ZBadukTable::RemoveGroup() {
  if (FGroupSize > 1) std::sort(FGroup.begin(), FGroup.begin() + FGroupSize);
  for (int32_t k = 0; k < FGroupSize; ++k) {
    const int32_t x = FGroup[static_cast<size_t>(k)] / kSide, y = FGroup[static_cast<size_t>(k)] % kSide;
    ZBadukStone& p = At(x, y);
    const stType t = p.StoneType();
    if (t == stBlack) ++FDeadBlack;
    else if (t == stWhite) ++FDeadWhite;
    p.SetFlag(flNone);
    AddMoveRecord(1, x, y, t);
  }
  return FGroupSize;
}

void ZBadukTable::RebuildCells() {
  FCells.fill(kEdge);
  for (int32_t x = 1; x <= FBoardSize; ++x)
    for (int32_t y = 1; y <= FBoardSize; ++y)
      if (FGrid[static_cast<size_t>(x)][static_cast<size_t>(y)])
        FCells[static_cast<size_t>(CellOf(x, y))] = At(x, y).StoneType();
}

bool ZBadukTable::IsEnclosed(int32_t x, int32_t y, int32_t kind) {
  stType passable;
  stType closing;
  if (kind == 2) {
    passable = stBlack;
    closing = stWhite;
  } else if (kind == 3) {
    passable = stWhite;
    closing = stBlack;
  } else {
    return false;
  }
  if (!OnBoard(x, y) || At(x, y).StoneType() != passable) return false;

  // The recursive search flags the whole group it reaches and fails when any
  // stone of it has a liberty; an explicit stack does the same without deep
  // recursion. Each point is pushed at most once, so 400 slots suffice.
  std::array<ZBadukStone*, kGridSize * kGridSize> stack;
  size_t top = 0;
  bool enclosed = true;
  At(x, y).SetFlag(flTemp);
  stack[top++] = &At(x, y);
  static constexpr int32_t kDx[4] = {-1, 1, 0, 0};
  static constexpr int32_t kDy[4] = {0, 0, -1, 1};
  while (top > 0) {
    const ZBadukStone* s = stack[--top];
    for (int d = 0; d < 4; ++d) {
      const int32_t nx = s->FPosX + kDx[d];
      const int32_t ny = s->FPosY + kDy[d];
      if (!OnBoard(nx, ny)) continue;  // the edge closes
      ZBadukStone& n = At(nx, ny);
      if (n.Flag() == flTemp) continue;
      const stType t = n.StoneType();
      if (t == passable) {
        n.SetFlag(flTemp);
        stack[top++] = &n;
      } else if (t != closing) {
        enclosed = false;  // empty, a label or a mark: a liberty
      }
    }
  }
  return enclosed;
}

void ZBadukTable::ClearFlags() {
  if (!FFlagsSet) return;
  // Points off the board keep their flags, and the note that one is set.
  bool left = false;
  for (int32_t x = 1; x <= kGridSize; ++x) {
    for (int32_t y = 1; y <= kGridSize; ++y) {
      ZBadukStone& p = At(x, y);
      if (OnBoard(x, y)) p.SetFlag(flNone);
      else left = left || p.Flag() != flNone;
    }
  }
  FFlagsSet = left;
}

int32_t ZBadukTable::RemoveMarkedStones() {
  int32_t count = 0;
  for (int32_t x = 1; x <= FBoardSize; ++x) {
    for (int32_t y = 1; y <= FBoardSize; ++y) {
      ZBadukStone& p = At(x, y);
      if (p.Flag() != flTemp) continue;
      const stType t = p.StoneType();
      if (t == stBlack) ++FDeadBlack;
      else if (t == stWhite) ++FDeadWhite;
      p.SetFlag(flNone);
      AddMoveRecord(1, x, y, t);
      ++count;
    }
  }
  return count;
}

}  // namespace pel
