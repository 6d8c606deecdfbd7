// Painting the board: a full repaint of the editor board and of a large board
// with a long game, against a plain copy of a picture of the same size; the
// stone pictures at three cell sizes; one point drawn again.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "FreeTypeGlyphs.h"
#include "board/BadukTable.h"
#include "render/HeadlessWindow.h"

namespace pel {
namespace {

FreeTypeGlyphs& Fonts() {
  static FreeTypeGlyphs glyphs;
  return glyphs;
}

// The editor's board with a game of `moves` random moves (captures included).
void SetUp(ZBadukTable& t, int moves) {
  t.SetSoundEnabled(false);
  t.SetAlignHorizontal(ahCenter);
  t.SetAlignVertical(avCenter);
  t.SetShowRuller(true);
  t.SetShowImageBack(false);
  t.SetColor(RGB(253, 210, 124));
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(1, 19);
  for (int placed = 0; placed < moves;) {
    if (t.PlayMove(coord(rng), coord(rng), 0, true)) ++placed;
  }
}

void BM_PaintBoard(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  ZBadukTable t;
  SetUp(t, static_cast<int>(state.range(1)));
  HeadlessBoard shown(t, side, side, &Fonts());
  shown.Painter().Paint();  // glyphs cached
  for (auto _ : state) {
    shown.Painter().Paint();
    benchmark::DoNotOptimize(shown.Pixels().Row(0));
  }
  state.SetLabel(std::to_string(t.FCellSize) + " px cells");
}
BENCHMARK(BM_PaintBoard)->Args({341, 0})->Args({341, 250})->Args({1000, 250})->Unit(benchmark::kMicrosecond);

// What one copy of a picture of that size costs: the floor for a repaint.
void BM_CopyPicture(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Bitmap a(side, side, PixelFormat::pf24bit), b(side, side, PixelFormat::pf24bit);
  for (auto _ : state) {
    for (int y = 0; y < side; ++y) std::memcpy(b.Row(y), a.Row(y), static_cast<size_t>(a.Stride()));
    benchmark::DoNotOptimize(b.Row(0));
  }
}
BENCHMARK(BM_CopyPicture)->Arg(341)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_BuildStoneImages(benchmark::State& state) {
  ZBadukTable t;
  HeadlessBoard shown(t, 100, 100, &Fonts());
  const int c = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Alternate sizes so that the cache never answers.
    shown.Painter().BuildStoneImages(c);
    shown.Painter().BuildStoneImages(c + 1);
    benchmark::DoNotOptimize(shown.Painter().BlackStoneImage().Row(0));
  }
  state.SetLabel("two builds per iteration");
}
BENCHMARK(BM_BuildStoneImages)->Arg(17)->Arg(50)->Arg(120)->Unit(benchmark::kMicrosecond);

void BM_RedrawPoint(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  ZBadukTable t;
  SetUp(t, 0);
  HeadlessBoard shown(t, side, side, &Fonts());
  ZBadukStone& p = *t.Stone(10, 10);
  p.PlaceStone(stBlack, 123);
  for (auto _ : state) {
    p.SetStoneMark(!p.StoneMark());  // one numbered image stone drawn again
    benchmark::DoNotOptimize(shown.Pixels().Row(0));
  }
}
BENCHMARK(BM_RedrawPoint)->Arg(341)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pel
