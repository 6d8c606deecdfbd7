// Canvas primitives at board sizes: the editor board is 341 x 340 with 17-pixel cells.
#include <benchmark/benchmark.h>

#include "FreeTypeGlyphs.h"
#include "render/Canvas.h"
#include "render/GraphicLibrary.h"

namespace pel {
namespace {

// Each iteration fills the whole board. Passing row 0 to DoNotOptimize keeps the fill from being
// optimised away.
void BM_FillBoard(benchmark::State& state) {
  Bitmap b(341, 340, PixelFormat::pf32bit);
  Canvas c(b);
  c.Brush.Color = RGB(253, 210, 124);
  for (auto _ : state) {
    c.FillRect(Rect(0, 0, 341, 340));
    benchmark::DoNotOptimize(b.Row(0));
  }
}
BENCHMARK(BM_FillBoard);

void BM_EllipseStone(benchmark::State& state) {
  Bitmap b(17, 17, PixelFormat::pf32bit);
  Canvas c(b);
  c.Brush.Color = clBlack;
  for (auto _ : state) {
    // The ellipse sits inside a 17-pixel cell, one pixel in from each edge.
    c.Ellipse(1, 1, 16, 16);
    benchmark::DoNotOptimize(b.Row(0));
  }
}
BENCHMARK(BM_EllipseStone);

void BM_GridPiece(benchmark::State& state) {
  Bitmap b(17, 17, PixelFormat::pf32bit);
  Canvas c(b);
  for (auto _ : state) {
    // Both pen widths are set inside the loop so each iteration draws the same way. The lines run
    // from -1 to 17, past both cell edges, and cross at 8.
    c.Pen.Width = 2;
    c.Line(-1, 8, 17, 8);
    c.Pen.Width = 1;
    c.Line(8, -1, 8, 17);
    benchmark::DoNotOptimize(b.Row(0));
  }
}
BENCHMARK(BM_GridPiece);

void BM_MoveNumberText(benchmark::State& state) {
  FreeTypeGlyphs glyphs;
  Bitmap b(17, 17, PixelFormat::pf32bit);
  Canvas c(b, &glyphs);
  c.Font.Name = "Arial";
  c.Font.Height = 14;
  c.Font.Width = 4;
  c.Font.Color = clWhite;
  c.TextRect(Rect(0, 0, 17, 17), "123");  // fills the glyph cache
  for (auto _ : state) {
    c.TextRect(Rect(0, 0, 17, 17), "123");
    benchmark::DoNotOptimize(b.Row(0));
  }
}
BENCHMARK(BM_MoveNumberText);

void BM_BuildStoneImage(benchmark::State& state) {
  const int cell = static_cast<int>(state.range(0));
  Bitmap src(50, 50, PixelFormat::pf24bit);
  src.Fill(RGB(255, 208, 128));
  Bitmap stone(cell, cell, PixelFormat::pf16bit);
  // Cells under 50 pixels resample a source rectangle 2 pixels larger than the 50 x 50 source.
  // Cell 17 maps 52 x 52 to 17 x 17, while cell 62 maps 50 x 50 to 62 x 62.
  const int e = cell < 50 ? 2 : 0;
  for (auto _ : state) {
    ResampleRect(src, stone, Rect(0, 0, 50 + e, 50 + e), Rect(0, 0, cell, cell));
    MakeTransparent(stone);
    benchmark::DoNotOptimize(stone.Row(0));
  }
}
// The arguments 17 and 62 time a shrink and an enlargement.
BENCHMARK(BM_BuildStoneImage)->Arg(17)->Arg(62);

void BM_DrawKeyedStone(benchmark::State& state) {
  Bitmap stone(17, 17, PixelFormat::pf16bit);
  stone.Fill(RGB(255, 208, 128));
  // The stone is made transparent once, outside the loop, so only the drawing is timed. It is
  // drawn at (17, 17), one cell in from the corner.
  MakeTransparent(stone);
  Bitmap board(341, 340, PixelFormat::pf32bit);
  Canvas c(board);
  for (auto _ : state) {
    c.Draw(17, 17, stone);
    benchmark::DoNotOptimize(board.Row(17));
  }
}
BENCHMARK(BM_DrawKeyedStone);

}  // namespace
}  // namespace pel
