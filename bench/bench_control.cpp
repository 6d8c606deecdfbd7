// The editor and the control over a long game: opening a 3,600-move record
// through the editor (move fields, jump list and information included)
// beside the board's own load of the same file, and the HTML snippet of it.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench_games.h"
#include "board/BadukTable.h"
#include "control/TavolinImpl.h"
#include "formats/RecordFile.h"
#include "forms/TavolinMain.h"
#include "widgets/Controls.h"

namespace {

using namespace pel;
using namespace pel::bench;

// Removes the game files when the run ends.
struct TGameFiles {
  std::string Paths[2];
  ~TGameFiles() {
    for (const std::string& p : Paths)
      if (!p.empty()) std::remove(p.c_str());
  }
};

// The game written once per run as a file of the given extension; the
// editor opens files by name only.
const std::string& GameFile(const std::string& extension) {
  static TGameFiles files;
  std::string& path = files.Paths[extension == ".sgf" ? 0 : 1];
  if (!path.empty()) return path;
  path = (std::filesystem::temp_directory_path() /
          ("pelmorat-bench-" + std::to_string(getpid()) + "-3600" + extension))
             .string();
  std::ofstream out(path, std::ios::binary);
  if (extension == ".sgf") {
    out << SgfText(LongGame(3600));
  } else {
    const std::vector<uint8_t> bytes = BdlBytes(LongGame(3600));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // What the editor reads into its information page.
    out << "\r\n[INFORMATION]\r\n\xB1\xE2\xC0\xFC\xB8\xED=Bench\r\n\xC8\xE6\xB9\xF8=Black\r\n"
           "\xB9\xE9\xB9\xF8=White\r\n\xB4\xEB\xB1\xB9\xC0\xCF=26/3/14\r\n";
  }
  return path;
}

void BoardLoad(benchmark::State& state, const std::string& extension) {
  const std::string& path = GameFile(extension);
  ZBadukTable table;
  table.SetSoundEnabled(false);
  std::string info;
  for (auto _ : state) {
    LoadRecordFile(table, path, info);
    if (table.OrderNum() != 3600) state.SkipWithError("moves were dropped");
  }
}

void EditorOpen(benchmark::State& state, const std::string& extension) {
  const std::string& path = GameFile(extension);
  TTavolin control;
  TFrmTavolinMain& editor = control.MainForm();
  for (auto _ : state) {
    editor.OpenRecordFile(path);
    if (editor.Table().OrderNum() != 3600) state.SkipWithError("moves were dropped");
  }
  if (editor.Part<TComboBox>("ComboOrderNo").ItemCount() != 3600) state.SkipWithError("jump list is wrong");
}

void BM_BoardLoadSgf3600(benchmark::State& state) { BoardLoad(state, ".sgf"); }
void BM_EditorOpenSgf3600(benchmark::State& state) { EditorOpen(state, ".sgf"); }
void BM_BoardLoadBdl3600(benchmark::State& state) { BoardLoad(state, ".bdl"); }
void BM_EditorOpenBdl3600(benchmark::State& state) { EditorOpen(state, ".bdl"); }
BENCHMARK(BM_BoardLoadSgf3600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorOpenSgf3600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardLoadBdl3600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorOpenBdl3600)->Unit(benchmark::kMillisecond);

// The snippet of the opened game: the Data string of 3,600 moves, escaped.
void BM_HtmlObject3600(benchmark::State& state) {
  TTavolin control;
  control.MainForm().OpenRecordFile(GameFile(".sgf"));
  size_t length = 0;
  for (auto _ : state) {
    TVariant html;
    control.Get("HtmlObject", html);
    length = html.TextValue().size();
    benchmark::DoNotOptimize(length);
  }
  state.counters["chars"] = static_cast<double>(length);
}
BENCHMARK(BM_HtmlObject3600)->Unit(benchmark::kMillisecond);

}  // namespace
