// Games far longer than any real one: files of hundreds of thousands of
// moves, of which the board holds the first 32,767 (the last number a move
// can carry) and refuses the rest. Loading and moving through such a game
// must stay linear in its size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "board/BadukTable.h"
#include "formats/RecordFile.h"

namespace {

using pel::ZBadukTable;

struct TMove {
  uint8_t x, y;  // 1..19; 0, 0 for a pass
};

// A small Go board of its own, so that making the game does not depend on the
// code being measured: captures, no suicide, and no retake of a single stone
// taken by the move before (stricter than the ko rule, so every move is legal).
class TGoSim {
 public:
  bool Play(int x, int y, int colour, std::vector<TMove>& game) {
    if (At(x, y) != 0 || (x == koX_ && y == koY_)) return false;
    At(x, y) = colour;
    int newKoX = 0, newKoY = 0;
    std::vector<int> taken;
    for (const auto& d : kDirs) {
      const int nx = x + d[0], ny = y + d[1];
      if (!Inside(nx, ny) || At(nx, ny) != 3 - colour) continue;
      std::vector<int> group;
      if (Liberties(nx, ny, group) != 0) continue;
      if (group.size() == 1) newKoX = nx, newKoY = ny;
      taken.insert(taken.end(), group.begin(), group.end());
    }
    for (int p : taken) cells_[static_cast<size_t>(p)] = 0;
    std::vector<int> own;
    if (Liberties(x, y, own) == 0) {  // suicide: undo
      for (int p : taken) cells_[static_cast<size_t>(p)] = 3 - colour;
      At(x, y) = 0;
      return false;
    }
    koX_ = newKoX;
    koY_ = newKoY;
    game.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y)});
    return true;
  }
  void Pass(std::vector<TMove>& game) {
    koX_ = koY_ = 0;
    game.push_back({0, 0});
  }

 private:
  static constexpr int kDirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  static bool Inside(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }
  int& At(int x, int y) { return cells_[static_cast<size_t>(y * 21 + x)]; }
  int Liberties(int x, int y, std::vector<int>& group) {
    const int colour = At(x, y);
    std::array<bool, 21 * 21> seen{};
    std::vector<int> todo{y * 21 + x};
    seen[static_cast<size_t>(todo[0])] = true;
    int libs = 0;
    while (!todo.empty()) {
      const int p = todo.back();
      todo.pop_back();
      group.push_back(p);
      for (const auto& d : kDirs) {
        const int nx = p % 21 + d[0], ny = p / 21 + d[1];
        const int q = ny * 21 + nx;
        if (!Inside(nx, ny) || seen[static_cast<size_t>(q)]) continue;
        seen[static_cast<size_t>(q)] = true;
        if (At(nx, ny) == 0) ++libs;
        else if (At(nx, ny) == colour) todo.push_back(q);
      }
    }
    return libs;
  }
  std::array<int, 21 * 21> cells_{};
  int koX_ = 0, koY_ = 0;
};

// A random legal game of `count` moves: random points, own eyes included, so
// groups keep dying and the board keeps emptying; a pass when nothing is found.
const std::vector<TMove>& HugeGame(size_t count) {
  static std::map<size_t, std::vector<TMove>> games;
  std::vector<TMove>& game = games[count];
  if (!game.empty()) return game;
  TGoSim sim;
  uint32_t seed = 2463534242u;
  while (game.size() < count) {
    const int colour = game.size() % 2 == 0 ? 1 : 2;
    bool played = false;
    for (int tries = 0; tries < 60 && !played; ++tries) {
      seed ^= seed << 13;
      seed ^= seed >> 17;
      seed ^= seed << 5;
      played = sim.Play(static_cast<int>(seed % 19) + 1, static_cast<int>((seed / 19) % 19) + 1, colour, game);
    }
    if (!played) sim.Pass(game);
  }
  return game;
}

std::vector<uint8_t> BdlBytes(const std::vector<TMove>& moves) {
  std::vector<uint8_t> b(46 + 233 + 361 * 4, 0);
  const std::string magic = "%%BADUK21";
  std::copy(magic.begin(), magic.end(), b.begin());
  for (const TMove& m : moves) {
    // Coordinates of 19 and more are a pass.
    const uint8_t x = m.x ? static_cast<uint8_t>(m.x - 1) : 19;
    const uint8_t y = m.y ? static_cast<uint8_t>(m.y - 1) : 19;
    const uint8_t rec[8] = {1, x, y, 0, 0, 0, 0, 0};
    b.insert(b.end(), rec, rec + 8);
  }
  return b;
}

// The moves of a file of n that the board holds.
int Held(size_t n) { return static_cast<int>(std::min<size_t>(n, ZBadukTable::kLastOrderNo)); }

int StonesOnBoard(const ZBadukTable& t) {
  int n = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) n += t.Stone(x, y)->StoneType() != pel::stNone;
  return n;
}

// Goes to the start and back to the last move; false when the position at the
// end differs from the one before (a walk that lost its way).
bool JumpFirstAndLast(ZBadukTable& t) {
  const int stones = StonesOnBoard(t);
  const int dead = t.DeadBlack() + t.DeadWhite();
  t.SetOrderNo(t.StartOrderNo() - 1);
  if (StonesOnBoard(t) != 0) return false;
  t.SetOrderNo(t.OrderNum());
  return StonesOnBoard(t) == stones && t.DeadBlack() + t.DeadWhite() == dead;
}

// Reading a BDL file of a game of N moves, then jumping to its start and back.
void BM_HugeBdlLoadAndJump(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  const std::vector<uint8_t> bytes = BdlBytes(HugeGame(n));
  ZBadukTable table;
  std::string info;
  int lost = 0;
  for (auto _ : state) {
    pel::LoadRecordData(table, "huge.bdl", bytes, info);
    if (table.OrderNum() != Held(n)) state.SkipWithError("moves were dropped");
    lost += !JumpFirstAndLast(table);
  }
  state.counters["records"] = static_cast<double>(table.MoveList().size());
  // Jumps that did not come back to the same position (kept as a figure, so the time still shows).
  state.counters["lost"] = lost;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_HugeBdlLoadAndJump)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// Only the jump: start, end, and stepping one move back and forth at the end.
void BM_HugeJump(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  const std::vector<uint8_t> bytes = BdlBytes(HugeGame(n));
  ZBadukTable table;
  std::string info;
  pel::LoadRecordData(table, "huge.bdl", bytes, info);
  int lost = 0;
  for (auto _ : state) {
    lost += !JumpFirstAndLast(table);
    table.SetOrderNo(table.OrderNum() - 1);
    table.SetOrderNo(table.OrderNum());
  }
  state.counters["records"] = static_cast<double>(table.MoveList().size());
  state.counters["lost"] = lost;
}
BENCHMARK(BM_HugeJump)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A BDW file of N passes behind one move: every pass moves the last-move mark.
void BM_HugeBdwOfPasses(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::string text = "P=B,1;O1=B,4,4;";
  for (int i = 2; i <= n; ++i) text += "O" + std::to_string(i) + "=X,0,0;\r\n";
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  ZBadukTable table;
  std::string info;
  for (auto _ : state) {
    pel::LoadRecordData(table, "passes.bdw", bytes, info);
    if (table.OrderNum() != Held(static_cast<size_t>(n))) state.SkipWithError("moves were dropped");
    table.SetOrderNo(0);
    table.SetOrderNo(table.OrderNum());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_HugeBdwOfPasses)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// One move, N removal entries, then N moves onto the occupied point: each of
// those writes a replace note naming the latest move put there.
void BM_ReplaceNotes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::string data = "P=B,1;O1=B,4,4;";
  for (int i = 0; i < n; ++i) data += "D1=W,5,5;";
  for (int i = 0; i < n; ++i) data += "O2=W,4,4;";
  ZBadukTable table;
  table.SetSoundEnabled(false);
  for (auto _ : state) {
    table.SetDataString(data);
    if (table.ReplaceList().empty()) state.SkipWithError("no replace notes");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_ReplaceNotes)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
