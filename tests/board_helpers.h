#pragma once
// Fakes and an event recorder shared by the board tests.

#include <string>
#include <vector>

#include "board/BadukTable.h"
#include "board/BoardText.h"
#include "board/BoardView.h"
#include "platform/Sound.h"

namespace pel::test {

struct CountingSound : ISound {
  int plays = 0;
  void PlaySamples(const TSoundSamples&) override { ++plays; }
};

struct RecordingView : IBoardView {
  std::vector<std::string> calls;
  void RedrawPoint(const ZBadukStone& s, bool highlight) override {
    calls.push_back("redraw " + std::to_string(s.PosX()) + "," + std::to_string(s.PosY()) + (highlight ? " hi" : ""));
  }
  void Repaint() override { calls.push_back("repaint"); }
  void LayoutChanged() override { calls.push_back("layout"); }
};

inline const char* TypeName(stType t) {
  static const char* names[] = {"none", "black", "white", "char", "info", "housing", "pass"};
  return t <= stPass ? names[t] : "?";
}

// Writes every event of the table into a list of short texts.
inline void RecordEvents(ZBadukTable& t, std::vector<std::string>& log) {
  auto pt = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
  t.OnChangeOrderNum = [&log](ZBadukTable*) { log.push_back("num"); };
  t.OnChangeOrderNo = [&log](ZBadukTable*) { log.push_back("no"); };
  t.OnTimeTick = [&log](ZBadukTable*) { log.push_back("tick"); };
  t.OnPutStone = [&log, pt](ZBadukTable*, int x, int y, stType s) {
    log.push_back("put " + pt(x, y) + " " + TypeName(s));
  };
  t.OnDelStone = [&log, pt](ZBadukTable*, int x, int y, stType s) {
    log.push_back("del " + pt(x, y) + " " + TypeName(s));
  };
  t.OnDeadStone = [&log, pt](ZBadukTable*, int x, int y, stType s, int n) {
    log.push_back("dead " + pt(x, y) + " " + TypeName(s) + " " + std::to_string(n));
  };
  t.OnBadukError = [&log](ZBadukTable*, ZBadukError e) { log.push_back("error " + std::to_string(int(e))); };
}

// Plays a list of points with the rules; the points may include passes (0, 0).
inline void Play(ZBadukTable& t, std::initializer_list<TPoint> moves) {
  for (const TPoint& m : moves) t.PlayMove(m.X, m.Y, 0, true);
}

// Plays a deterministic game of `count` moves on the whole board with the rules: each move is a pseudo-random empty point that the rules
// accept, or a pass when none does. Random play fills its own eyes, so the
// game keeps capturing. Returns the points played.
inline std::vector<TPoint> PlayLongGame(ZBadukTable& t, size_t count) {
  const int side = t.BoardSize();
  std::vector<TPoint> moves;
  uint32_t seed = 2463534242u;
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
  };
  std::vector<TPoint> empty;
  while (moves.size() < count) {
    empty.clear();
    for (int x = 1; x <= side; ++x)
      for (int y = 1; y <= side; ++y)
        if (t.Stone(x, y)->StoneType() == stNone) empty.push_back({x, y});
    TPoint played{0, 0};
    while (!empty.empty()) {
      const size_t i = next() % empty.size();
      const TPoint p = empty[i];
      t.SetError(erNone);
      if (t.PlayMove(p.X, p.Y, 0, true)) {
        played = p;
        break;
      }
      empty[i] = empty.back();
      empty.pop_back();
    }
    if (empty.empty()) t.PlayMove(0, 0, 0, true);
    t.SetError(erNone);
    moves.push_back(played);
  }
  return moves;
}

}  // namespace pel::test
