/*
 * Rescales a rectangle of one bitmap onto a rectangle of another, and packs and splits colours.
 * ResampleRect compares the two rectangles' sizes and picks area averaging or bilinear
 * interpolation. Each routine takes a per-axis factor from Factor, walks the destination pixels
 * clipped to the destination bitmap, maps each back to source coordinates and reads the source
 * through Parts. The Canvas overloads pass their canvases' target bitmaps through.
 */
#include "render/GraphicLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "render/Canvas.h"

namespace pel {

namespace {

using i64 = int64_t;

// Far beyond any picture, small enough for exact integer conversion.
constexpr double kCoordLimit = 1e12;

// Clamps before converting, so a quotient far outside any picture still fits in 64 bits; the
// conversion then truncates toward zero.
i64 Trunc(double v) { return static_cast<i64>(std::clamp(v, -kCoordLimit, kCoordLimit)); }

// Rounds to nearest, halves to even (the default floating-point rounding).
int RoundEven(double v) { return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9))); }

// The factor of one axis, held in single precision.
float Factor(int destFrom, int destTo, int sourceFrom, int sourceTo) {
  // The destination span counts both edges (+1) and the source span does not: d 0..9 over s 0..20
  // gives 10 / 20 = 0.5, two source pixels for each destination pixel.
  return static_cast<float>(static_cast<double>(i64{destTo} - destFrom + 1) / static_cast<double>(i64{sourceTo} - sourceFrom));
}

struct Rgb {
  float r, g, b;
};

// Usable has already checked that the bitmap is not empty, so the clamp range is valid.
Rgb Parts(const Bitmap& bmp, i64 x, i64 y) {
  x = std::clamp<i64>(x, 0, bmp.Width() - 1);
  y = std::clamp<i64>(y, 0, bmp.Height() - 1);
  int r, g, b;
  SplitColor(bmp.PixelAt(static_cast<int>(x), static_cast<int>(y)), r, g, b);
  return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

// Calls f(index, count) for the source indices from..to (inclusive) clamped
// to 0..size-1: indices outside the picture fold onto its edge with their
// count, so a block reaching far beyond the picture costs no more than the
// picture.
template <class F>
void ForAxis(i64 from, i64 to, i64 size, F&& f) {
  if (from < 0) {
    // Everything left of the picture becomes one call on index 0: for from = -3, to = 5, size = 4
    // the calls are (0,3), (0,1), (1,1), (2,1), (3,1), (3,2), nine indices in all.
    const i64 n = std::min<i64>(to, -1) - from + 1;
    f(i64{0}, n);
    from = 0;
  }
  const i64 last = std::min<i64>(to, size - 1);
  for (i64 i = from; i <= last; ++i) f(i, i64{1});
  if (to >= size) {
    const i64 start = std::max<i64>(from, size);
    f(size - 1, to - start + 1);
  }
}

// The zero-span test also keeps Factor from dividing by zero.
bool Usable(const Bitmap& source, const Bitmap& dest, const TRect& s) {
  return !source.Empty() && !dest.Empty() && s.Right != s.Left && s.Bottom != s.Top;
}

}  // namespace

void SplitColor(TColor color, int& red, int& green, int& blue) {
  // Red is the low byte and green the next; blue takes everything from the third byte up,
  // unmasked.
  red = static_cast<int>(color % 256);
  green = static_cast<int>((color / 256) % 256);
  blue = static_cast<int>(color / 65536);
}

TColor MakeColor(int red, int green, int blue) {
  // A channel above 255 carries into the next: red 256 adds one to green.
  return static_cast<TColor>(i64{red} + i64{green} * 256 + i64{blue} * 65536);
}

void ShrinkAverage(const Bitmap& source, Bitmap& dest, const TRect& s, const TRect& d) {
  if (!Usable(source, dest, s)) return;
  const float fx = Factor(d.Left, d.Right, s.Left, s.Right);
  const float fy = Factor(d.Top, d.Bottom, s.Top, s.Bottom);
  const i64 yFrom = std::max<i64>(d.Top, 0), yTo = std::min<i64>(d.Bottom, dest.Height() - 1);
  const i64 xFrom = std::max<i64>(d.Left, 0), xTo = std::min<i64>(d.Right, dest.Width() - 1);
  for (i64 y = yFrom; y <= yTo; ++y) {
    // A row's source block runs from its start to just before the next row's start: with fy = 0.5
    // and s.Top = 0, row 3 covers source rows 6..7.
    const i64 y0 = Trunc(static_cast<double>(y - d.Top) / fy + s.Top);
    // An enlarging factor can give an empty block; it then takes its first pixel.
    const i64 y1 = std::max(y0, Trunc(static_cast<double>(y + 1 - d.Top) / fy + s.Top) - 1);
    for (i64 x = xFrom; x <= xTo; ++x) {
      const i64 x0 = Trunc(static_cast<double>(x - d.Left) / fx + s.Left);
      const i64 x1 = std::max(x0, Trunc(static_cast<double>(x + 1 - d.Left) / fx + s.Left) - 1);
      float r = 0, g = 0, b = 0;
      ForAxis(y0, y1, source.Height(), [&](i64 sy, i64 ny) {
        ForAxis(x0, x1, source.Width(), [&](i64 sx, i64 nx) {
          const Rgb p = Parts(source, sx, sy);
          if (nx == 1 && ny == 1) {
            r += p.r;
            g += p.g;
            b += p.b;
          } else {
            const float n = static_cast<float>(nx) * static_cast<float>(ny);
            r += p.r * n;
            g += p.g * n;
            b += p.b * n;
          }
        });
      });
      // One over the block area, folded indices included, turns the count-weighted sum into a
      // mean.
      const float k = static_cast<float>(1.0 / static_cast<double>(x1 - x0 + 1) / static_cast<double>(y1 - y0 + 1));
      dest.SetPixelAt(static_cast<int>(x), static_cast<int>(y),
                      MakeColor(RoundEven(double{k} * r), RoundEven(double{k} * g), RoundEven(double{k} * b)));
    }
  }
}

void StretchBilinear(const Bitmap& source, Bitmap& dest, const TRect& s, const TRect& d) {
  if (!Usable(source, dest, s)) return;
  const float fx = Factor(d.Left, d.Right, s.Left, s.Right);
  const float fy = Factor(d.Top, d.Bottom, s.Top, s.Bottom);
  const i64 yFrom = std::max<i64>(d.Top, 0), yTo = std::min<i64>(d.Bottom, dest.Height() - 1);
  const i64 xFrom = std::max<i64>(d.Left, 0), xTo = std::min<i64>(d.Right, dest.Width() - 1);
  for (i64 y = yFrom; y <= yTo; ++y) {
    const float sy = static_cast<float>(std::clamp(static_cast<double>(y - d.Top) / fy + s.Top, -kCoordLimit, kCoordLimit));
    const i64 iy = Trunc(sy);
    const float wy1 = sy - static_cast<float>(iy), wy0 = 1 - wy1;
    for (i64 x = xFrom; x <= xTo; ++x) {
      const float sx = static_cast<float>(std::clamp(static_cast<double>(x - d.Left) / fx + s.Left, -kCoordLimit, kCoordLimit));
      // With fx = 2.0 and s.Left = 0, column 5 samples at 2.5: source columns 2 and 3, weight 0.5
      // each.
      const i64 ix = Trunc(sx);
      const float wx1 = sx - static_cast<float>(ix), wx0 = 1 - wx1;
      const Rgb p00 = Parts(source, ix, iy), p10 = Parts(source, ix + 1, iy);
      const Rgb p01 = Parts(source, ix, iy + 1), p11 = Parts(source, ix + 1, iy + 1);
      // The weights are products of the single-precision fractions, taken in double; each channel
      // is then rounded half to even.
      const double w00 = double{wx0} * wy0, w10 = double{wx1} * wy0, w01 = double{wx0} * wy1, w11 = double{wx1} * wy1;
      const double r = p00.r * w00 + p10.r * w10 + p01.r * w01 + p11.r * w11;
      const double g = p00.g * w00 + p10.g * w10 + p01.g * w01 + p11.g * w11;
      const double b = p00.b * w00 + p10.b * w10 + p01.b * w01 + p11.b * w11;
      dest.SetPixelAt(static_cast<int>(x), static_cast<int>(y), MakeColor(RoundEven(r), RoundEven(g), RoundEven(b)));
    }
  }
}

void ResampleRect(const Bitmap& source, Bitmap& dest, const TRect& s, const TRect& d) {
  // The spans are absolute, so corner order does not matter here: s 100 x 100 onto d 50 x 50
  // averages, onto d 50 x 200 goes bilinear.
  const i64 sw = std::llabs(i64{s.Right} - s.Left), sh = std::llabs(i64{s.Bottom} - s.Top);
  const i64 dw = std::llabs(i64{d.Right} - d.Left), dh = std::llabs(i64{d.Bottom} - d.Top);
  if (dw < sw && dh < sh)
    ShrinkAverage(source, dest, s, d);
  else
    StretchBilinear(source, dest, s, d);
}

void ShrinkAverage(const Canvas& source, Canvas& dest, const TRect& s, const TRect& d) {
  ShrinkAverage(source.Target(), dest.Target(), s, d);
}

void StretchBilinear(const Canvas& source, Canvas& dest, const TRect& s, const TRect& d) {
  StretchBilinear(source.Target(), dest.Target(), s, d);
}

void ResampleRect(const Canvas& source, Canvas& dest, const TRect& s, const TRect& d) {
  ResampleRect(source.Target(), dest.Target(), s, d);
}

void MakeTransparent(Bitmap& bitmap) {
  bitmap.Transparent = true;
  bitmap.TransparentColor = bitmap.Pixel(0, 0);
}

}  // namespace pel
