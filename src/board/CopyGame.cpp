/*
 * Copies one board's game onto another, either as a setup position of its stones alone or as the
 * full record with its shown move, and then copies the options and the view rectangle. Both boards
 * hide their stones during the copy and show them again at the end.
 */
#include "board/BadukTable.h"

namespace pel {

void ZBadukTable::CopyGameFrom(ZBadukTable& source, bool positionOnly) {
  if (&source == this) return;  // clearing first would lose the game to copy
  ClearGame(false);
  SetShowStone(false);
  source.SetShowStone(false);
  if (positionOnly) {
    // Only points 1 to 19 are copied, whatever either board's size.
    for (int32_t x = 1; x <= 19; ++x) {
      for (int32_t y = 1; y <= 19; ++y) {
        const ZBadukStone& from = source.At(x, y);
        if (from.StoneType() != stBlack && from.StoneType() != stWhite) continue;
        ZBadukStone& to = At(x, y);
        to.Assign(from);
        // A stone played as a move loses its label and move number, so it becomes a plain setup
        // stone.
        if (!from.Preset()) {
          to.SetStoneChar("");
          to.SetStoneOrderNo(0);
        }
        to.SetPreset(true);
      }
    }
    // The side that did not make the shown move plays first.
    const ZBadukStone* last = source.FindMoveStone(source.OrderNo());
    FStartStoneType = (last && last->StoneType() == stBlack) ? stWhite : stBlack;
  } else {
    // The shown move is read before the data is loaded, then set on both boards.
    const int32_t v = source.OrderNo();
    SetDataString(source.GetDataString());
    SetOrderNo(v);
    source.SetOrderNo(v);
  }
  SetOptionString(source.OptionString());
  SetShowStone(true);
  source.SetShowStone(true);
  const TRect r = source.ViewRect();
  SetViewRect(r.Left, r.Top, r.Right, r.Bottom);
}

}  // namespace pel
