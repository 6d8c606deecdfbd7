#include <algorithm>
#include <cstdlib>

#include "board/BadukTable.h"

namespace pel {

namespace {
stType Other(stType t) { return t == stWhite ? stBlack : stWhite; }
}  // namespace

size_t ZBadukTable::FirstAfter(int32_t n) const {
  auto it = std::upper_bound(FMoveLinks.begin(), FMoveLinks.end(), n,
                             [](int32_t v, const TMoveLinks& l) { return v < l.Number; });
  return static_cast<size_t>(it - FMoveLinks.begin());
}

stType ZBadukTable::ColourAtMove(int32_t n) const {
  if (n < FStartOrderNo) return stNone;
  // Colours alternate by number, so the latest stone at or before n tells.
  const size_t i = FirstAfter(n);
  const uint32_t s = i > 0 ? FMoveLinks[i - 1].LastStone : kNoRecord;
  if (s != kNoRecord) {
    const stType t = FMoveList[s].StoneType;
    return ((static_cast<int64_t>(n) - FMoveLinks[s].Number) % 2 == 0) ? t : Other(t);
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

  const auto place = static_cast<uint32_t>(FMoveList.size());
  TMoveLinks links{FOrderNum, kNoRecord, kNoRecord, kNoRecord};
  if (!FMoveLinks.empty()) {
    links.LastPut = FMoveLinks.back().LastPut;
    links.LastStone = FMoveLinks.back().LastStone;
  }
  if (r.Kind == 0) {
    links.LastPut = place;
    if (r.StoneType == stBlack || r.StoneType == stWhite) links.LastStone = place;
    if (r.X >= 0 && r.X <= kGridSize && r.Y >= 0 && r.Y <= kGridSize) {
      uint32_t& last = FLastPutAt[static_cast<size_t>(r.X)][static_cast<size_t>(r.Y)];
      links.PrevPut = last;
      last = place;
    }
  }
  FMoveList.push_back(r);
  FMoveLinks.push_back(links);
  return &FMoveList.back();
}

void ZBadukTable::PopMoveRecord() {
  const ZMoveRecord& r = FMoveList.back();
  if (r.Kind == 0 && r.X >= 0 && r.X <= kGridSize && r.Y >= 0 && r.Y <= kGridSize)
    FLastPutAt[static_cast<size_t>(r.X)][static_cast<size_t>(r.Y)] = FMoveLinks.back().PrevPut;
  if (r.TextRef != 0 && r.TextRef == FRemovedLabels.size()) FRemovedLabels.pop_back();
  FMoveList.pop_back();
  FMoveLinks.pop_back();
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

  // The records at or before the shown move are on the board and those after
  // it are not, so both walks start right after it: one pass over the records
  // in between, whatever the 16-bit numbers of the records hold.
  const size_t shownEnd = FirstAfter(FOrderNo);
  if (value < FOrderNo) {
    for (size_t i = shownEnd; i > 0 && FMoveLinks[i - 1].Number > value; --i) {
      const ZMoveRecord& r = FMoveList[i - 1];
      if (r.Kind == 0) {
        if (OnBoard(r.X, r.Y)) At(r.X, r.Y).SetStoneType(stNone);
      } else {
        if (OnBoard(r.X, r.Y)) RestoreStone(r);
        if (r.StoneType == stBlack) --FDeadBlack;
        else if (r.StoneType == stWhite) --FDeadWhite;
      }
      FOrderNo = FMoveLinks[i - 1].Number;
    }
  } else if (value > FOrderNo) {
    bool putApplied = false;
    for (size_t i = shownEnd; i < FMoveList.size() && FMoveLinks[i].Number <= value; ++i) {
      const ZMoveRecord& r = FMoveList[i];
      const int32_t number = FMoveLinks[i].Number;
      if (r.Kind == 0 && number > FOrderNo) {
        if (OnBoard(r.X, r.Y)) At(r.X, r.Y).PlaceStone(r.StoneType, r.StoneNo);
        FOrderNo = number;
        putApplied = true;
      } else if (r.Kind != 0 && number >= FOrderNo && putApplied) {
        // Only captures of moves applied here: those of the shown move are on the board already.
        if (OnBoard(r.X, r.Y)) At(r.X, r.Y).SetStoneType(stNone);
        FOrderNo = number;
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
  // Nothing goes below the number before the first move: a game cut to
  // nothing stands there and keeps its start number.
  if (value < static_cast<int64_t>(FStartOrderNo) - 1) return;
  // Cutting undoes records as if the last move were shown, so show it first.
  if (FOrderNo < FOrderNum) SetOrderNo(FOrderNum);
  while (!FMoveList.empty()) {
    const ZMoveRecord r = FMoveList.back();
    const int32_t number = FMoveLinks.back().Number;
    if (value >= number) break;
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
      FCurrStoneType = ColourAtMove(number - 1);
    }
    if (r.Kind != 0) {
      if (r.StoneType == stBlack) --FDeadBlack;
      else if (r.StoneType == stWhite) --FDeadWhite;
    }
    // number > value >= 0, so this cannot overflow.
    FOrderNo = number - 1;
    SetMarkingNo(FOrderNo);
    PopMoveRecord();
    if (OnDelStone) OnDelStone(this, r.X, r.Y, typ);
  }
  while (!FUsedNumbers.empty() && FUsedNumbers.back().Number > value) FUsedNumbers.pop_back();
  FOrderNum = value;
  // Numbers used up without a record are cut too: the board shows the new
  // last move, and the colour due follows it.
  if (FOrderNo != value) {
    FOrderNo = value;
    SetMarkingNo(value);
  }
  if (HasMoves()) FCurrStoneType = ColourAtMove(value);
  if (OnChangeOrderNo) OnChangeOrderNo(this);
  if (OnChangeOrderNum) OnChangeOrderNum(this);
}

void ZBadukTable::NoteUsedNumber(int32_t x, int32_t y) {
  // Points off the grid are passes and get a record; these lie on it.
  FUsedNumbers.push_back({FOrderNum, static_cast<int16_t>(x), static_cast<int16_t>(y), FCurrStoneType, 0});
}

void ZBadukTable::SetMarkingNo(int32_t value) {
  if (value < 0 || value > FOrderNo) return;
  if (ZBadukStone* old = FindMoveStone(FMarkingNo)) old->SetStoneMark(false);
  FMarkingNo = value;
  if (ZBadukStone* mark = FindMoveStone(value)) mark->SetStoneMark(true);
}

ZBadukStone* ZBadukTable::FindMoveStone(int32_t n) {
  // The latest put record numbered n decides; a pass shows no point. A put
  // record's StoneNo is its number, so it is the latest put record up to the
  // place of the last record numbered n, if that one carries n.
  const size_t end = FirstAfter(n);
  const uint32_t p = end > 0 ? FMoveLinks[end - 1].LastPut : kNoRecord;
  if (p == kNoRecord || FMoveLinks[p].Number != n) return nullptr;
  const ZMoveRecord& r = FMoveList[p];
  return (r.X > 0 && r.Y > 0) ? Stone(r.X, r.Y) : nullptr;
}

const ZMoveRecord* ZBadukTable::FindLastPutRecord(int32_t x, int32_t y) const {
  if (x >= 0 && x <= kGridSize && y >= 0 && y <= kGridSize) {
    const uint32_t p = FLastPutAt[static_cast<size_t>(x)][static_cast<size_t>(y)];
    return p == kNoRecord ? nullptr : &FMoveList[p];
  }
  // Only a host's own records can lie this far off the grid.
  for (auto it = FMoveList.rbegin(); it != FMoveList.rend(); ++it) {
    if (it->Kind == 0 && it->X == x && it->Y == y) return &*it;
  }
  return nullptr;
}

ZMoveSummary ZBadukTable::SummarizeMove(int32_t n) const {
  ZMoveSummary m;
  // The latest put record numbered n, as FindMoveStone finds it; the
  // removals after it with the same number are its captures.
  const size_t end = FirstAfter(n);
  const uint32_t p = end > 0 ? FMoveLinks[end - 1].LastPut : kNoRecord;
  if (p == kNoRecord || FMoveLinks[p].Number != n) return m;
  const ZMoveRecord& r = FMoveList[p];
  m.Found = true;
  // PlayMove's rule: a point outside 1..19 is a pass.
  m.Pass = r.StoneType == stPass || r.X < 1 || r.X > 19 || r.Y < 1 || r.Y > 19;
  if (!m.Pass) {
    m.X = r.X;
    m.Y = r.Y;
  }
  m.Colour = r.StoneType == stBlack || r.StoneType == stWhite ? r.StoneType : ColourAtMove(n);
  for (size_t i = p + 1; i < end; ++i) {
    if (FMoveList[i].Kind != 0 && (FMoveList[i].StoneType == stBlack || FMoveList[i].StoneType == stWhite)) ++m.Captures;
  }
  return m;
}

}  // namespace pel
