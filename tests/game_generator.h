#pragma once
// Games made up for the writer tests and the converter benchmark: random
// moves the rules accept, so groups die and stones come off, with handicap
// stones, labels and marks, passes, White first and late start numbers.

#include <cstdint>
#include <random>
#include <string>

#include "board/BadukTable.h"

namespace pel::test {

struct TGameStyle {
  int32_t Size = 19;
  int32_t Moves = 120;      // moves the rules took, passes included
  int32_t Handicap = 0;     // black setup stones
  bool Marks = false;       // a few labels and marks in the start position
  bool WhiteFirst = false;
  int32_t StartNo = 1;
  int32_t PassOneIn = 0;    // 0: no passes
};

inline void GenerateGame(ZBadukTable& t, uint32_t seed, const TGameStyle& style) {
  std::mt19937 rng(seed);
  auto pick = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)) + 1; };
  t.SetSoundEnabled(false);
  t.SetBoardSize(style.Size);
  t.ClearGame(false);
  for (int32_t i = 0; i < style.Handicap; ++i) t.SetPoint(pick(style.Size), pick(style.Size), stBlack, shNone, {}, true);
  if (style.Marks) {
    static const shShape kShapes[] = {shCircle, shTriangle, shCross, shRect};
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t x = pick(style.Size), y = pick(style.Size);
      if (t.Stone(x, y)->StoneType() != stNone) t.SetPoint(x, y, t.Stone(x, y)->StoneType(), kShapes[i], {}, true);
      else t.SetPoint(x, y, stInfo, kShapes[i], {}, true);
    }
    t.SetPoint(pick(style.Size), pick(style.Size), stNone, shNone, std::string(1, static_cast<char>('A' + seed % 26)), true);
  }
  t.SetStartStoneType(style.WhiteFirst ? stWhite : stBlack);
  t.SetStartOrderNo(style.StartNo);
  int32_t played = 0;
  for (int32_t tries = 0; played < style.Moves && tries < style.Moves * 50; ++tries) {
    const bool pass = style.PassOneIn > 0 && pick(style.PassOneIn) == 1;
    if (t.PlayMove(pass ? 0 : pick(style.Size), pass ? 0 : pick(style.Size), 0, true)) ++played;
  }
}

}  // namespace pel::test
