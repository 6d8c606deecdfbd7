// The desktop editor opening a long game: the board reads it, and every
// widget that mirrors a model (the jump list above all, one item a move)
// follows. The time per move must stay the same from 1,000 to 8,000 moves;
// the "per_move" counter and the fitted complexity show whether it does.
// The time is the open's CPU time (manual_time), measured around the open alone.
//   cmake --preset bench && cmake --build --preset bench --target desktop_bench
//   build/bench/desktop_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <time.h>

#include <map>
#include <random>
#include <string>

#include "DesktopServices.h"
#include "EditorWindow.h"
#include "board/BadukTable.h"

namespace {

// A random game of `moves` moves that the rules all take, as SGF: random
// points (filling one's own eyes too, so groups keep dying), a pass where
// none is found.
std::string GameSgf(size_t moves) {
  pel::ZBadukTable board;
  board.SetSoundEnabled(false);
  std::mt19937 rng(11);
  std::string sgf = "(;GM[1]FF[4]SZ[19]";
  for (size_t i = 0; i < moves; ++i) {
    sgf += i % 2 == 0 ? ";B[" : ";W[";
    bool played = false;
    for (int tries = 0; tries < 400 && !played; ++tries) {
      const int x = static_cast<int>(rng() % 19) + 1, y = static_cast<int>(rng() % 19) + 1;
      played = board.PlayMove(x, y, 0, true) != nullptr;
      if (played) {
        sgf += static_cast<char>('a' + x - 1);
        sgf += static_cast<char>('a' + y - 1);
      }
    }
    if (!played) board.PlayMove(0, 0, 0, true);
    sgf += ']';
  }
  return sgf + ")\n";
}

QString GameFile(size_t moves) {
  static QTemporaryDir dir;
  static std::map<size_t, QString> files;
  QString& path = files[moves];
  if (path.isEmpty()) {
    path = dir.filePath(QStringLiteral("game-%1.sgf").arg(moves));
    QFile file(path);
    const std::string sgf = GameSgf(moves);
    if (!file.open(QIODevice::WriteOnly) || file.write(sgf.data(), static_cast<qint64>(sgf.size())) < 0) path.clear();
  }
  return path;
}

// CPU time of the process: the machine's other load does not count.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_EditorOpen(benchmark::State& state) {
  const auto moves = static_cast<size_t>(state.range(0));
  const QString path = GameFile(moves);
  if (path.isEmpty()) return state.SkipWithError("cannot write the game");
  for (auto _ : state) {
    pel::desktop::EditorWindow window;
    window.show();
    QApplication::processEvents();
    const double start = CpuSeconds();
    window.OpenFile(path);
    QApplication::processEvents();
    state.SetIterationTime(CpuSeconds() - start);
  }
  state.SetComplexityN(static_cast<int64_t>(moves));
  state.counters["per_move"] = benchmark::Counter(static_cast<double>(moves),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_EditorOpen)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
  // No window on the screen: the editor draws offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pel::desktop::DesktopServices services;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
