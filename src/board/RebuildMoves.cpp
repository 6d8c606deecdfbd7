#include <algorithm>
#include <vector>

#include "board/BadukTable.h"
#include "platform/UiServices.h"

namespace pel {

void ZBadukTable::RebuildMovesFromNumbers(int32_t firstNo, int32_t lastNo) {
  if (!FMakeEvtOnLoad) return;
  std::vector<TPoint> moves;
  int64_t lastFound = 0;
  bool started = false;
  // Only numbers a move can carry: the loop never runs past the range, and
  // a diagram numbered beyond it rebuilds nothing there.
  const int64_t from = std::max<int64_t>(firstNo, kFirstOrderNo);
  const int64_t to = std::min<int64_t>(lastNo, kLastOrderNo);
  for (int64_t n = from; n <= to; ++n) {
    for (int32_t y = 1; y <= FBoardSize && lastFound != n; ++y) {
      for (int32_t x = 1; x <= FBoardSize; ++x) {
        ZBadukStone& p = At(x, y);
        if ((p.StoneType() != stBlack && p.StoneType() != stWhite) || p.StoneOrderNo() != n) continue;
        if (!started) {
          SetStartOrderNo(static_cast<int32_t>(n));
          FStartStoneType = p.StoneType();
          started = true;
        }
        p.SetStoneType(stNone);
        moves.push_back({x, y});
        lastFound = n;
        break;
      }
    }
    if (lastFound == n) continue;
    // Move n is missing from the diagram: show the moves so far and ask.
    IUiServices& ui = UiServices();
    if (ZBadukTable* temp = ui.TempRecordTable(); temp && temp != this) {
      temp->ClearGame(false);
      temp->SetStartOrderNo(FStartOrderNo);
      temp->SetStartStoneType(FStartStoneType);
      for (const TPoint& m : moves) temp->PlayMove(m.X, m.Y, 0, true);
    }
    const TPoint answer = ui.AskMovePoint(static_cast<int16_t>(n));
    if (answer.X <= 0 || answer.Y <= 0) break;
    moves.push_back(answer);
    lastFound = n;
  }
  for (const TPoint& m : moves) PlayMove(m.X, m.Y, 0, true);
}

}  // namespace pel
