// The board's rules and navigation over long games with many captures.

#include <benchmark/benchmark.h>

#include <vector>

#include "board/BadukTable.h"

namespace {

using pel::TPoint;
using pel::ZBadukTable;

// A deterministic game of `count` moves on a 9 board with the rules: each move
// is a pseudo-random empty point that the rules accept, or a pass. Random play
// fills its own eyes, so the game keeps capturing (about 330 stones in 400 moves).
std::vector<TPoint> MakeGame(size_t count) {
  ZBadukTable t;
  t.SetSoundEnabled(false);
  t.SetBoardSize(9);
  std::vector<TPoint> moves;
  std::vector<TPoint> empty;
  uint32_t seed = 2463534242u;
  while (moves.size() < count) {
    empty.clear();
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        if (t.Stone(x, y)->StoneType() == pel::stNone) empty.push_back({x, y});
    TPoint played{0, 0};
    while (!empty.empty()) {
      seed ^= seed << 13;
      seed ^= seed >> 17;
      seed ^= seed << 5;
      const size_t i = seed % empty.size();
      t.SetError(pel::erNone);
      if (t.PlayMove(empty[i].X, empty[i].Y, 0, true)) {
        played = empty[i];
        break;
      }
      empty[i] = empty.back();
      empty.pop_back();
    }
    if (empty.empty()) t.PlayMove(0, 0, 0, true);
    t.SetError(pel::erNone);
    moves.push_back(played);
  }
  return moves;
}

ZBadukTable& Board9(ZBadukTable& t) {
  t.SetSoundEnabled(false);
  t.SetBoardSize(9);
  return t;
}

void Replay(ZBadukTable& t, const std::vector<TPoint>& moves) {
  for (const TPoint& m : moves) {
    t.PlayMove(m.X, m.Y, 0, true);
    t.SetError(pel::erNone);
  }
}

// Playing a 400-move game with captures on a cleared board.
void BM_PlayMoveWithRules(benchmark::State& state) {
  const std::vector<TPoint> moves = MakeGame(static_cast<size_t>(state.range(0)));
  ZBadukTable t;
  Board9(t);
  for (auto _ : state) {
    t.ClearGame(false);
    Replay(t, moves);
    benchmark::DoNotOptimize(t.OrderNum());
  }
  state.counters["captured"] = t.DeadBlack() + t.DeadWhite();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlayMoveWithRules)->Arg(400);

// Jumping from the last move to the first and back.
void BM_JumpFirstAndLast(benchmark::State& state) {
  ZBadukTable t;
  Replay(Board9(t), MakeGame(static_cast<size_t>(state.range(0))));
  const int first = t.StartOrderNo() - 1;
  const int last = t.OrderNum();
  for (auto _ : state) {
    t.SetOrderNo(first);
    t.SetOrderNo(last);
  }
  state.counters["records"] = static_cast<double>(t.MoveList().size());
}
BENCHMARK(BM_JumpFirstAndLast)->Arg(300)->Arg(1200);

// Stepping back one move at a time to the start, then forward to the end.
void BM_StepThroughGame(benchmark::State& state) {
  ZBadukTable t;
  Replay(Board9(t), MakeGame(static_cast<size_t>(state.range(0))));
  const int first = t.StartOrderNo() - 1;
  const int last = t.OrderNum();
  for (auto _ : state) {
    for (int n = last - 1; n >= first; --n) t.SetOrderNo(n);
    for (int n = first + 1; n <= last; ++n) t.SetOrderNo(n);
  }
  state.SetItemsProcessed(state.iterations() * 2 * (last - first));
}
BENCHMARK(BM_StepThroughGame)->Arg(300)->Arg(1200);

}  // namespace
