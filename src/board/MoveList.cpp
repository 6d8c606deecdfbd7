#include <algorithm>
#include <cstdlib>

#include "board/BadukTable.h"

namespace pel {

namespace {
stType Other(stType t) { return t == stWhite ? stBlack : stWhite; }
}  // namespace

size_t ZBadukTable::FirstAfter(int32_t n) const {
  auto it = std::upper_bound(FMoveList.begin(), FMoveList.end(), n,
                             [](int32_t v, const ZMoveRecord& r) { return v < r.MoveNo; });
  return static_cast<size_t>(it - FMoveList.begin());
}

stType ZBadukTable::ColourAtMove(int32_t n) const {
  if (n < FStartOrderNo) return stNone;
  // Colours alternate by number, so the latest stone at or before n tells.
  size_t i = FMovesSorted ? FirstAfter(n) : FMoveList.size();
  while (i > 0) {
    const ZMoveRecord& r = FMoveList[--i];
    if (r.MoveNo > n || r.Kind != 0) continue;
    if (r.StoneType == stBlack || r.StoneType == stWhite) {
      return ((static_cast<int64_t>(n) - r.MoveNo) % 2 == 0) ? r.StoneType : Other(r.StoneType);
    }
  }
  if (FStartStoneType != stBlack && FStartStoneType != stWhite) return stNone;
  return ((static_cast<int64_t>(n) - FStartOrderNo) % 2 == 0) ? FStartStoneType : Other(FStartStoneType);
}

ZMoveRecord* ZBadukTable::AddMoveRecord(uint8_t kind, int32_t x, int32_t y, stType stoneType) {
  ZMoveRecord r;
  r.Kind = kind == 0 ? 0 : 1;
  if (r.Kind == 0) {
    r.StoneNo = static_cast<int16_t>(FOrderNum);
    if (OnBoard(x, y)) At(x, y).PlaceStone(stoneType, r.StoneNo);
  } else if (OnBoard(x, y)) {
    ZBadukStone& p = At(x, y);
    r.StoneNo = static_cast<int16_t>(p.StoneOrderNo());
    r.WasPreset = p.Preset();
    r.Shape = p.StoneShape();
    if (!p.StoneChar().empty()) {
      FRemovedLabels.push_back(p.StoneChar());
      r.TextRef = static_cast<uint32_t>(FRemovedLabels.size());
    }
    p.SetStoneType(stNone);
  }
  r.StoneType = stoneType;
  r.X = static_cast<int16_t>(x);
  r.Y = static_cast<int16_t>(y);
  r.MoveNo = static_cast<int16_t>(FOrderNum);
  r.Seconds = static_cast<int16_t>(FMoveSeconds);
  FMoveSeconds = 0;
  if (FMoveList.empty()) FMovesSorted = true;
  else if (r.MoveNo < FMoveList.back().MoveNo) FMovesSorted = false;
  FMoveList.push_back(r);
  return &FMoveList.back();
}

void ZBadukTable::RestoreStone(const ZMoveRecord& r) {
  ZBadukStone& p = At(r.X, r.Y);
  p.PlaceStone(r.StoneType, r.StoneNo);
  // A point holds a shape or a label, never both.
  if (r.Shape != shNone) p.SetStoneShape(r.Shape);
  else if (r.TextRef != 0) p.SetStoneChar(RemovedLabel(r));
  if (r.WasPreset) p.SetPreset(true);
}

const std::string& ZBadukTable::RemovedLabel(const ZMoveRecord& r) const {
  static const std::string none;
  return r.TextRef != 0 && r.TextRef <= FRemovedLabels.size() ? FRemovedLabels[r.TextRef - 1] : none;
}

void ZBadukTable::SetOrderNo(int32_t value) {
  if (value < static_cast<int64_t>(FStartOrderNo) - 1 || value > FOrderNum) return;
  const bool sound = FSoundEnabled;
  if (std::llabs(static_cast<int64_t>(value) - FOrderNo) > 1) FSoundEnabled = false;

  // Records at or before the shown move are skipped by both walks, so a sorted
  // list lets them start right after it: one pass over the records in between.
  if (value < FOrderNo) {
    size_t i = FMovesSorted ? FirstAfter(FOrderNo) : FMoveList.size();
    while (i > 0) {
      const ZMoveRecord& r = FMoveList[i - 1];
      if (r.MoveNo <= value) break;
      --i;
      if (r.MoveNo > FOrderNo) continue;
      if (r.Kind == 0) {
        if (OnBoard(r.X, r.Y)) At(r.X, r.Y).SetStoneType(stNone);
      } else {
        if (OnBoard(r.X, r.Y)) RestoreStone(r);
        if (r.StoneType == stBlack) --FDeadBlack;
        else if (r.StoneType == stWhite) --FDeadWhite;
      }
      FOrderNo = r.MoveNo;
    }
  } else if (value > FOrderNo) {
    bool putApplied = false;
    for (size_t i = FMovesSorted ? FirstAfter(FOrderNo) : 0; i < FMoveList.size(); ++i) {
      const ZMoveRecord& r = FMoveList[i];
      if (r.MoveNo > value) break;
      if (r.Kind == 0 && r.MoveNo > FOrderNo) {
        if (OnBoard(r.X, r.Y)) At(r.X, r.Y).PlaceStone(r.StoneType, r.StoneNo);
        FOrderNo = r.MoveNo;
        putApplied = true;
      } else if (r.Kind != 0 && r.MoveNo >= FOrderNo && putApplied) {
        // Only captures of moves applied here: those of the shown move are on the board already.
        if (OnBoard(r.X, r.Y)) At(r.X, r.Y).SetStoneType(stNone);
        FOrderNo = r.MoveNo;
        if (r.StoneType == stBlack) ++FDeadBlack;
        else if (r.StoneType == stWhite) ++FDeadWhite;
      }
    }
  }
  FOrderNo = value;
  SetMarkingNo(FOrderNo);
  FCurrStoneType = ColourAtMove(FOrderNo);
  FSoundEnabled = sound;
  if (OnChangeOrderNo) OnChangeOrderNo(this);
}

void ZBadukTable::SetOrderNum(int32_t value) {
  if (value < 0 || value >= FOrderNum) return;
  // Cutting undoes records as if the last move were shown, so show it first.
  if (FOrderNo < FOrderNum) SetOrderNo(FOrderNum);
  while (!FMoveList.empty()) {
    const ZMoveRecord r = FMoveList.back();
    if (value >= r.MoveNo) break;
    stType typ = stNone;
    if (OnBoard(r.X, r.Y)) {
      if (r.Kind != 0) {
        typ = r.StoneType;
        RestoreStone(r);
      } else {
        ZBadukStone& p = At(r.X, r.Y);
        FCurrStoneType = p.StoneType() == stBlack ? stWhite : stBlack;
        p.SetStoneType(stNone);
      }
    } else if (r.Kind == 0) {
      // A pass (or a move beyond a small board): the colour of the move before it.
      FCurrStoneType = ColourAtMove(r.MoveNo - 1);
    }
    if (r.Kind != 0) {
      if (r.StoneType == stBlack) --FDeadBlack;
      else if (r.StoneType == stWhite) --FDeadWhite;
    }
    FOrderNo = r.MoveNo - 1;
    SetMarkingNo(FOrderNo);
    if (r.TextRef != 0 && r.TextRef == FRemovedLabels.size()) FRemovedLabels.pop_back();
    FMoveList.pop_back();
    if (OnDelStone) OnDelStone(this, r.X, r.Y, typ);
  }
  if (FMoveList.empty()) FMovesSorted = true;
  FOrderNum = value;
  if (OnChangeOrderNo) OnChangeOrderNo(this);
  if (OnChangeOrderNum) OnChangeOrderNum(this);
}

void ZBadukTable::SetMarkingNo(int32_t value) {
  if (value < 0 || value > FOrderNo) return;
  if (ZBadukStone* old = FindMoveStone(FMarkingNo)) old->SetStoneMark(false);
  FMarkingNo = value;
  if (ZBadukStone* mark = FindMoveStone(value)) mark->SetStoneMark(true);
}

ZBadukStone* ZBadukTable::FindMoveStone(int32_t n) {
  // The latest put record numbered n decides; a pass shows no point.
  auto answer = [this](const ZMoveRecord& r) -> ZBadukStone* {
    return (r.X > 0 && r.Y > 0) ? Stone(r.X, r.Y) : nullptr;
  };
  if (FMovesSorted) {
    // A put record's StoneNo is its MoveNo, so only records numbered n can match.
    for (size_t i = FirstAfter(n); i > 0 && FMoveList[i - 1].MoveNo == n; --i) {
      const ZMoveRecord& r = FMoveList[i - 1];
      if (r.Kind == 0 && r.StoneNo == n) return answer(r);
    }
    return nullptr;
  }
  for (auto it = FMoveList.rbegin(); it != FMoveList.rend(); ++it) {
    if (it->Kind == 0 && it->StoneNo == n) return answer(*it);
  }
  return nullptr;
}

const ZMoveRecord* ZBadukTable::FindLastPutRecord(int32_t x, int32_t y) const {
  for (auto it = FMoveList.rbegin(); it != FMoveList.rend(); ++it) {
    if (it->Kind == 0 && it->X == x && it->Y == y) return &*it;
  }
  return nullptr;
}

}  // namespace pel
