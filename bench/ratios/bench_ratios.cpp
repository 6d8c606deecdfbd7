// The core's paint and rules as ratios against a peer measured in the same
// process: each ratio times its two sides in turn, round after round, and
// prints the median of the rounds' ratios, one line "NAME RATIO" each.
//
//   paint-341, paint-1000  full repaint of the editor board as the hosts
//                          draw it ÷ a memcpy of the same frame
//   step-341               one move's repaint (a step back or forward)
//                          ÷ a full repaint
//   load-3600              the editor opening a 3,600-move SGF file
//                          ÷ replaying its moves with the rules
//   rules-3600             replaying the moves with the rules ÷ replaying
//                          them without (the captures given, as a Data
//                          string gives them)
//
// Options: --rounds N (default 15), --only NAME, --verbose (the times of
// both sides on standard error), --paint-moves N (the game painted, 250).

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FreeTypeGlyphs.h"
#include "bench_games.h"
#include "board/BadukTable.h"
#include "control/TavolinImpl.h"
#include "forms/BoardControl.h"
#include "forms/TavolinMain.h"
#include "render/HeadlessWindow.h"

namespace {

using namespace pel;
using namespace pel::bench;

// Thread CPU time: the machine may be busy with other work, which should
// not count for either side.
double Now() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Seconds per call of f, over n calls.
double Time(const std::function<void()>& f, int n) {
  const double t0 = Now();
  for (int i = 0; i < n; ++i) f();
  return (Now() - t0) / n;
}

// Calls enough to fill about 4 ms.
int Calls(const std::function<void()>& f) {
  const double once = std::max(Time(f, 1), Time(f, 1));
  return std::clamp(static_cast<int>(0.004 / std::max(once, 1e-9)), 1, 100000);
}

struct Options {
  int rounds = 15;
  size_t paintMoves = 250;
  std::string only;
  bool verbose = false;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Report(const Options& o, const char* name, const std::function<void()>& a, const std::function<void()>& b) {
  if (!o.only.empty() && o.only != name) return;
  const int na = Calls(a), nb = Calls(b);
  std::vector<double> ratios, ta, tb;
  for (int r = 0; r < o.rounds; ++r) {
    double x, y;
    if (r % 2 == 0) {
      x = Time(a, na);
      y = Time(b, nb);
    } else {
      y = Time(b, nb);
      x = Time(a, na);
    }
    ratios.push_back(x / y);
    ta.push_back(x);
    tb.push_back(y);
  }
  std::printf("%s %.2f\n", name, Median(ratios));
  std::fflush(stdout);
  if (o.verbose)
    std::fprintf(stderr, "  %s: %.1f us / %.1f us\n", name, Median(ta) * 1e6, Median(tb) * 1e6);
}

FreeTypeGlyphs& Fonts() {
  static FreeTypeGlyphs glyphs;
  return glyphs;
}

// The editor with its board shown in a window of w x h 32-bit pixels, as the
// desktop and the web show it, holding the first `moves` moves of the game.
struct ShownEditor {
  TTavolin control;
  HeadlessWindow window;
  ShownEditor(int w, int h, size_t moves) : window(w, h, PixelFormat::pf32bit) {
    TBoardControl& board = control.MainForm().TableControl();
    board.AttachWindow(&window, &Fonts());
    ZBadukTable& t = board.Table();
    t.SetSoundEnabled(false);
    const std::vector<TMove>& game = LongGame(3600);
    for (size_t i = 0; i < moves && i < game.size(); ++i) t.PlayMove(game[i].x, game[i].y, 0, true);
    Update();
  }
  ZBadukTable& Table() { return control.MainForm().Table(); }
  // What a host does when the board asked for a paint.
  void Update() {
    if (!window.Dirty()) return;
    window.ClearDirty();
    control.MainForm().TableControl().Paint();
  }
  void FullPaint() {
    window.Invalidate();
    Update();
  }
};

void PaintRatio(const Options& o, const char* name, int w, int h) {
  if (!o.only.empty() && o.only != name) return;
  ShownEditor shown(w, h, o.paintMoves);
  Bitmap copy(w, h, PixelFormat::pf32bit);
  const size_t bytes = static_cast<size_t>(shown.window.Pixels().Stride()) * static_cast<size_t>(h);
  Report(o, name, [&] { shown.FullPaint(); },
         [&] { std::memcpy(copy.Row(0), shown.window.Pixels().Row(0), bytes); });
}

void StepRatio(const Options& o) {
  if (!o.only.empty() && o.only != "step-341") return;
  ShownEditor shown(341, 340, 250);
  ZBadukTable& t = shown.Table();
  const int last = t.OrderNum();
  // Back one move and forward again, as the arrow keys step: half a call each.
  Report(o, "step-341",
         [&] {
           t.SetOrderNo(last - 1);
           shown.Update();
           t.SetOrderNo(last);
           shown.Update();
         },
         [&] {
           shown.FullPaint();
           shown.FullPaint();
         });
}

// Removes the game file when the run ends.
struct TempFile {
  std::string path;
  ~TempFile() {
    if (!path.empty()) std::remove(path.c_str());
  }
};

void LoadAndRules(const Options& o) {
  const std::vector<TMove>& game = LongGame(3600);
  ZBadukTable table;
  table.SetSoundEnabled(false);
  auto replayWithRules = [&] {
    table.ClearGame(false);
    for (const TMove& m : game) table.PlayMove(m.x, m.y, 0, true);
  };
  replayWithRules();
  if (table.OrderNum() != static_cast<int>(game.size())) std::fprintf(stderr, "the rules refused moves\n");
  // The same game as records: each move's captures after it.
  struct Capture {
    int x, y;
    stType colour;
  };
  std::vector<std::vector<Capture>> captures(game.size());
  for (const ZMoveRecord& r : table.MoveList())
    if (r.Kind != 0 && r.MoveNo >= 1) captures[static_cast<size_t>(r.MoveNo - 1)].push_back({r.X, r.Y, r.StoneType});
  auto replayWithoutRules = [&] {
    table.ClearGame(false);
    for (size_t i = 0; i < game.size(); ++i) {
      table.PlayMove(game[i].x, game[i].y, 0, false);
      for (const Capture& c : captures[i]) table.AddMoveRecord(1, c.x, c.y, c.colour);
    }
  };
  if (o.only.empty() || o.only == "rules-3600") Report(o, "rules-3600", replayWithRules, replayWithoutRules);

  if (!o.only.empty() && o.only != "load-3600") return;
  TempFile file{(std::filesystem::temp_directory_path() /
                 ("pelmorat-ratios-" + std::to_string(getpid()) + ".sgf")).string()};
  {
    std::ofstream out(file.path, std::ios::binary);
    out << SgfText(game);
  }
  TTavolin control;
  TFrmTavolinMain& editor = control.MainForm();
  Report(o, "load-3600",
         [&] {
           editor.OpenRecordFile(file.path);
           if (editor.Table().OrderNum() != static_cast<int>(game.size())) std::fprintf(stderr, "moves were dropped\n");
         },
         replayWithRules);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rounds" && i + 1 < argc) o.rounds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--only" && i + 1 < argc) o.only = argv[++i];
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--paint-moves" && i + 1 < argc) o.paintMoves = static_cast<size_t>(std::max(0, std::atoi(argv[++i])));
    else {
      std::fprintf(stderr, "usage: %s [--rounds N] [--only NAME] [--verbose] [--paint-moves N]\n", argv[0]);
      return 2;
    }
  }
  PaintRatio(o, "paint-341", 341, 340);
  PaintRatio(o, "paint-1000", 1000, 1000);
  StepRatio(o);
  LoadAndRules(o);
  return 0;
}
