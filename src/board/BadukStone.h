#pragma once
// One point of the board. Owned by its table; redraws itself through the
// table's view whenever a drawn field changes.

#include <cstdint>
#include <string>
#include <string_view>

#include "board/Types.h"

namespace pel {

class ZBadukStone {
 public:
  // Owner may be null (a lone point, e.g. in a dialog test); then nothing is drawn.
  explicit ZBadukStone(ZBadukTable* owner = nullptr);

  stType StoneType() const { return FStoneType; }
  void SetStoneType(stType t);
  shShape StoneShape() const { return FStoneShape; }
  void SetStoneShape(shShape s);
  const std::string& StoneChar() const { return FStoneChar; }
  void SetStoneChar(std::string_view text);
  int32_t StoneOrderNo() const { return FStoneOrderNo; }
  void SetStoneOrderNo(int32_t n);
  bool StoneMark() const { return FStoneMark; }
  void SetStoneMark(bool b);
  bool Preset() const { return FPreset; }
  void SetPreset(bool b) { FPreset = b; }
  flFlag Flag() const { return FFlag; }
  // A flag other than flNone is noted by the table, whose ClearFlags then
  // has something to clear.
  void SetFlag(flFlag f);

  // A stone with a move number; plays the placement sound when the table allows it.
  void PlaceStone(stType t, int32_t orderNo);
  // Copies type, shape, text and number; mark, preset and flag stay.
  void Assign(const ZBadukStone& source);
  // Draws the point again at once when it can be seen; without a view nothing happens.
  void RedrawPoint(bool highlight) const;

  int32_t PosX() const { return FPosX; }
  int32_t PosY() const { return FPosY; }
  ZBadukTable* Table() const { return FTable; }

 private:
  stType FStoneType = stNone;
  shShape FStoneShape = shNone;
  std::string FStoneChar;
  int32_t FStoneOrderNo = 0;
  bool FStoneMark = false;
  bool FPreset = false;
  flFlag FFlag = flNone;

  // Tells the table, which keeps the rules' copy of every point's type.
  void TypeChanged();

 public:
  ZBadukTable* FTable = nullptr;
  int32_t FPosX = 0;
  int32_t FPosY = 0;
  TRect FRect;  // pixel cell, right and bottom exclusive; set by the layout
};

// Text made only of "+", "-" and digits counts as a number label.
bool IsNumericLabel(std::string_view text);

}  // namespace pel
