// Loading long games from record files, and the readers' throughput on
// large files of plain move nodes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench_games.h"
#include "board/BadukTable.h"
#include "formats/BdlReader.h"
#include "formats/RecordFile.h"
#include "formats/SgfReader.h"

namespace {

using pel::ZBadukTable;
using namespace pel::bench;

void BM_LoadSgf3600Moves(benchmark::State& state) {
  // LongGame caches its moves in a static and the SGF text is built before the loop, so neither is
  // timed.
  const std::string text = SgfText(LongGame(3600));
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  ZBadukTable table;
  std::string info;
  for (auto _ : state) {
    pel::LoadRecordData(table, "long.sgf", bytes, info);
    // Every move of LongGame was checked against the board rules, so a count other than 3600 means
    // the loader dropped moves.
    if (table.OrderNum() != 3600) state.SkipWithError("moves were dropped");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadSgf3600Moves)->Unit(benchmark::kMillisecond);

void BM_LoadBdl3600Moves(benchmark::State& state) {
  const std::vector<uint8_t> bytes = BdlBytes(LongGame(3600));
  ZBadukTable table;
  std::string info;
  for (auto _ : state) {
    pel::LoadRecordData(table, "long.bdl", bytes, info);
    if (table.OrderNum() != 3600) state.SkipWithError("moves were dropped");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadBdl3600Moves)->Unit(benchmark::kMillisecond);

// A large file of concatenated move nodes: the 3600-move game over and over.
// Once the board is full most nodes fall on occupied points, so this measures
// the reading more than the rules.
std::string ManyNodes(size_t bytes) {
  const std::string game = SgfText(LongGame(3600));
  // The substring starts after the header line and ends four characters short of the end, dropping
  // the closing ";)\r\n" so only move nodes remain.
  const std::string nodes = game.substr(game.find("\r\n") + 2, game.size() - game.find("\r\n") - 6);
  std::string s = "(;GM[1]\r\n";
  while (s.size() < bytes) s += nodes;
  return s + ")";
}

void BM_SgfParseThroughput(benchmark::State& state) {
  // A range of 16 shifted left by 20 gives 16 MiB of text.
  const std::string text = ManyNodes(static_cast<size_t>(state.range(0)) << 20);
  // ParseSgf runs alone here, with no board, so this is parsing cost only.
  for (auto _ : state) benchmark::DoNotOptimize(pel::ParseSgf(text).Moves.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SgfParseThroughput)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_SgfLoadThroughput(benchmark::State& state) {
  const std::string text = ManyNodes(static_cast<size_t>(state.range(0)) << 20);
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  ZBadukTable table;
  std::string info;
  for (auto _ : state) pel::LoadRecordData(table, "big.sgf", bytes, info);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SgfLoadThroughput)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_BdlLoadThroughput(benchmark::State& state) {
  std::vector<uint8_t> bytes = BdlBytes(LongGame(3600));
  // This skips the 1,723-byte header (46 + 233 + 1,444), leaving 3,600 eight-byte records, 28,800
  // bytes.
  const std::vector<uint8_t> records(bytes.begin() + 46 + 233 + 361 * 4, bytes.end());
  // The header stays once and the records repeat; reaching 16 MiB takes about 583 copies of the
  // game.
  while (bytes.size() < (static_cast<size_t>(state.range(0)) << 20))
    bytes.insert(bytes.end(), records.begin(), records.end());
  ZBadukTable table;
  std::string info;
  for (auto _ : state) pel::LoadRecordData(table, "big.bdl", bytes, info);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BdlLoadThroughput)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
