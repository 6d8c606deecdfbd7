// Writing and reading the Data string of a 300-move game with captures.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "board/BadukTable.h"

namespace {

// A deterministic game: pseudo-random points, played with the rules, so it
// has captures; refused and occupied points are simply tried again.
std::string MakeGame(int moves) {
  pel::ZBadukTable t;
  t.SetOptionString("BoardSize=19;ShowRuller=1;SoundEnabled=0;");
  uint32_t seed = 12345;
  int tries = 0;
  while (t.OrderNum() < moves && tries < 100000) {
    ++tries;
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>((seed >> 16) % 19) + 1;
    const int y = static_cast<int>((seed >> 8) % 19) + 1;
    t.SetError(pel::erNone);
    t.PlayMove(x, y, 0, true);
  }
  return t.GetDataString();
}

const std::string& Game300() {
  static const std::string game = MakeGame(300);
  return game;
}

void BM_SetDataString(benchmark::State& state) {
  pel::ZBadukTable t;
  t.SetOptionString("SoundEnabled=0;");
  const std::string& data = Game300();
  for (auto _ : state) {
    t.SetDataString(data);
    benchmark::DoNotOptimize(t.OrderNum());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
  state.counters["records"] = static_cast<double>(t.MoveList().size());
}
BENCHMARK(BM_SetDataString);

void BM_GetDataString(benchmark::State& state) {
  pel::ZBadukTable t;
  t.SetOptionString("SoundEnabled=0;");
  t.SetDataString(Game300());
  for (auto _ : state) {
    std::string s = t.GetDataString();
    benchmark::DoNotOptimize(s.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Game300().size()));
}
BENCHMARK(BM_GetDataString);

}  // namespace
