/*
 * Setters of one board point that keep its fields consistent: choosing a colour, a label, a shape
 * or a number clears the fields that cannot go with it. Each drawn change calls RedrawPoint, and
 * each type change goes to the table through TypeChanged. PlaceStone is the lighter path used for
 * moves.
 */
#include "board/BadukStone.h"

#include "board/BadukTable.h"

namespace pel {

// For example, "+12", "-" and "+-" all count, while "1a" does not.
bool IsNumericLabel(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c != '+' && c != '-' && (c < '0' || c > '9')) return false;
  }
  return true;
}

ZBadukStone::ZBadukStone(ZBadukTable* owner) : FTable(owner) {
  SetStoneType(stNone);
  SetStoneShape(shNone);
  SetStoneChar("");
  SetStoneOrderNo(0);
  SetStoneMark(false);
  FPreset = false;
  FFlag = flNone;
}

void ZBadukStone::SetFlag(flFlag f) {
  // Only setting a flag tells the table; setting flNone leaves the table's FlagSet state as it
  // was.
  FFlag = f;
  if (f != flNone && FTable) FTable->FlagSet();
}

void ZBadukStone::TypeChanged() {
  if (FTable) FTable->StoneTypeChanged(*this);
}

void ZBadukStone::SetStoneType(stType t) {
  FStoneType = t;
  // The table is told before the fields are cleared. stChar keeps the text but drops the shape and
  // number, while stInfo keeps the shape.
  TypeChanged();
  switch (t) {
    case stNone:
    case stBlack:
    case stWhite:
      FStoneChar.clear();
      FStoneShape = shNone;
      FStoneOrderNo = 0;
      FFlag = flNone;
      break;
    case stChar:
      FStoneShape = shNone;
      FStoneOrderNo = 0;
      break;
    case stInfo:
      FStoneChar.clear();
      FStoneOrderNo = 0;
      break;
    default:
      break;
  }
  if (t == stNone) FPreset = false;
  RedrawPoint(false);
}

void ZBadukStone::SetStoneShape(shShape s) {
  FStoneShape = s;
  // Clearing the shape neither touches the other fields nor redraws.
  if (s == shNone) return;
  FStoneChar.clear();
  FStoneOrderNo = 0;
  RedrawPoint(false);
}

void ZBadukStone::SetStoneChar(std::string_view text) {
  FStoneChar.assign(text);
  if (text.empty()) return;
  // A number on a stone is its label; any other text turns the point into a label.
  if (IsNumericLabel(text)) {
    // Numeric text on a black or white stone leaves the stone as it is, with the text stored. For
    // example, "12" keeps a black stone black, while "A" turns it into stChar, whose case keeps
    // the text just assigned.
    if (FStoneType == stNone) SetStoneType(stChar);
  } else {
    SetStoneType(stChar);
  }
  FStoneOrderNo = 0;
  FStoneShape = shNone;
  RedrawPoint(false);
}

void ZBadukStone::SetStoneOrderNo(int32_t n) {
  FStoneOrderNo = n;
  RedrawPoint(false);
}

void ZBadukStone::SetStoneMark(bool b) {
  FStoneMark = b;
  RedrawPoint(false);
}

void ZBadukStone::PlaceStone(stType t, int32_t orderNo) {
  if (t == stNone) {
    SetStoneType(stNone);
    return;
  }
  // Unlike SetStoneType, this keeps the shape, text, flag and preset; only stNone goes through the
  // full clearing above.
  FStoneType = t;
  TypeChanged();
  FStoneOrderNo = orderNo;
  RedrawPoint(false);
  if (FTable && FTable->SoundEnabled()) FTable->PlayStoneSound();
}

void ZBadukStone::Assign(const ZBadukStone& source) {
  if (&source == this) return;
  FStoneType = source.FStoneType;
  TypeChanged();
  FStoneShape = source.FStoneShape;
  FStoneChar = source.FStoneChar;
  FStoneOrderNo = source.FStoneOrderNo;
  RedrawPoint(false);
}

void ZBadukStone::RedrawPoint(bool highlight) const {
  if (FTable) FTable->RedrawStone(*this, highlight);
}

}  // namespace pel
