// Converting a folder of 1,000 games as `tavolin convert -d` does: each file
// opened as the editor opens it and written as SGF (or BDW) into another
// folder. items_per_second is games per second. The folder holds made-up
// games of 200 moves as BDW and SGF files, and the sample BDL and BDX games.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "../tests/game_generator.h"
#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "formats/RecordWriter.h"
#include "forms/RecordExport.h"

namespace {

namespace fs = std::filesystem;

// Ten hundred inputs split evenly by i % 4 below: 250 each of BDW, SGF, BDL and BDX files.
constexpr int kGames = 1000;

// The stream opens in binary mode and truncates any existing file, so each iteration replaces the
// previous output instead of appending to it.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class TGameFolder {
 public:
  // The temporary root is named after the process id, so two benchmark runs at once use separate
  // folders.
  TGameFolder() : root_(fs::temp_directory_path() / ("pelmorat-bench-convert-" + std::to_string(::getpid()))) {
    fs::create_directories(root_ / "in");
    const fs::path examples = fs::path(PELMORAT_SOURCE_DIR) / "examples";
    // Every generated BDW and SGF game carries this same info record, turned into CP949 bytes
    // first.
    const std::string info = pel::Utf8ToCp949(
        "7;명인전;본선;박서진 9단;1시간 2분;이도현 7단;0:59:3;200;2026/03/14;서울;흑 3집반승;");
    for (int i = 0; i < kGames; ++i) {
      const fs::path base = root_ / "in" / ("game" + std::to_string(i));
      // Case 0 writes BDW, case 1 SGF, case 2 copies the BDL sample and case 3 the BDX sample.
      // Handicap and marks need i % 8 == 1, so only SGF files get them: i = 9 does, while i = 5
      // and every BDW file (i % 8 of 0 or 4) do not.
      switch (i % 4) {
        case 0:
        case 1: {
          pel::ZBadukTable t;
          pel::test::TGameStyle style;
          style.Moves = 200;
          style.Handicap = i % 8 == 1 ? 3 : 0;
          style.Marks = i % 8 == 1;
          // Seeding with i makes each game different yet the same on every run.
          pel::test::GenerateGame(t, static_cast<uint32_t>(i), style);
          if (i % 4 == 0) WriteFile(base.string() + ".bdw", pel::WriteBdw(t, info));
          else WriteFile(base.string() + ".sgf", pel::WriteSgf(t, {info, "Comment"}));
          break;
        }
        case 2: fs::copy_file(examples / "hanbit.bdl", base.string() + ".bdl"); break;
        default: fs::copy_file(examples / "chungram.bdx", base.string() + ".bdx"); break;
      }
    }
    // The directory is listed, not rebuilt from i, so the input order is whatever the file system
    // gives.
    for (const auto& e : fs::directory_iterator(root_ / "in")) inputs_.push_back(e.path().string());
    fs::create_directories(root_ / "out");
  }
  // The error_code overload keeps the destructor from throwing if removal fails.
  ~TGameFolder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const std::vector<std::string>& Inputs() const { return inputs_; }
  // Input game7.bdx with ".sgf" becomes out/game7.sgf; stems are unique because each i yields one
  // file.
  fs::path Out(const std::string& input, const char* ext) const {
    return root_ / "out" / (fs::path(input).stem().string() + ext);
  }

 private:
  fs::path root_;
  std::vector<std::string> inputs_;
};

// The function-local static builds the folder on first use, outside any timing loop, and deletes
// it at program exit.
const TGameFolder& Folder() {
  static const TGameFolder folder;
  return folder;
}

void ConvertFolder(benchmark::State& state, pel::TExportFormat format, const char* ext) {
  const TGameFolder& folder = Folder();
  pel::TExportOptions options;
  options.Format = format;
  for (auto _ : state) {
    size_t bytes = 0;
    for (const std::string& in : folder.Inputs()) {
      // Each iteration reads and parses every file again, so file reading is part of the measured
      // time.
      const pel::TExportResult r = pel::ExportRecordFile(in, options);
      if (!r.Ok) state.SkipWithError(("cannot convert " + in).c_str());
      WriteFile(folder.Out(in, ext), r.Bytes);
      bytes += r.Bytes.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  // The count comes from the listed files rather than kGames, so it matches what was actually
  // converted.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(folder.Inputs().size()));
}

void BM_ConvertFolderToSgf(benchmark::State& state) { ConvertFolder(state, pel::TExportFormat::efSgf, ".sgf"); }
BENCHMARK(BM_ConvertFolderToSgf)->Unit(benchmark::kMillisecond);

void BM_ConvertFolderToBdw(benchmark::State& state) { ConvertFolder(state, pel::TExportFormat::efBdw, ".bdw"); }
BENCHMARK(BM_ConvertFolderToBdw)->Unit(benchmark::kMillisecond);

// The writer alone on a game of 200 moves already on the board.
void BM_WriteSgf(benchmark::State& state) {
  // The game is generated once with seed 42 and no handicap, so only WriteSgf is timed.
  pel::ZBadukTable t;
  pel::test::TGameStyle style;
  style.Moves = 200;
  pel::test::GenerateGame(t, 42, style);
  for (auto _ : state) benchmark::DoNotOptimize(pel::WriteSgf(t, {}));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteSgf);

}  // namespace
