#pragma once
// Drawing helpers for the small pictures: a picture with transparent pixels,
// pixel maps written as text, and a supersampled sketch for round shapes whose
// outer edge stays hard (the pictures are used with a key colour, so an edge
// pixel is either picture or background) while everything inside is smooth.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace art {

using pel::TColor;

// A pixel value outside the 24-bit range: nothing there.
inline constexpr uint32_t kClear = 0xFF000000u;

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Px;  // TColor or kClear, rows top-down

  Image() = default;
  Image(int w, int h, uint32_t fill = kClear) : Width(w), Height(h), Px(static_cast<size_t>(w * h), fill) {}
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  uint32_t At(int x, int y) const { return Inside(x, y) ? Px[static_cast<size_t>(y * Width + x)] : kClear; }
  void Set(int x, int y, uint32_t c) {
    if (Inside(x, y)) Px[static_cast<size_t>(y * Width + x)] = c;
  }
};

// The colour of a letter in a pixel map: lower-case letters are the common
// colours listed in Art.cpp; '.' and ' ' leave the pixel alone, '_' clears it.
uint32_t PaletteColor(char c);

// Paints a pixel map with its top-left corner at (x0, y0).
void Paint(Image& img, int x0, int y0, std::initializer_list<std::string_view> rows);

// Mirrors left to right.
Image Mirrored(const Image& img);

// Every clear pixel next to (8-neighbourhood) a pixel of `inner` becomes `outline`.
void OutlineAround(Image& img, uint32_t inner, uint32_t outline);

// Copies the non-clear pixels of `src` onto `dst` at (x0, y0).
void Compose(Image& dst, const Image& src, int x0 = 0, int y0 = 0);

// Shapes in picture coordinates: pixel (i, j) covers [i, i + 1) x [j, j + 1).
// Each call paints over what is there; Resolve turns the sketch into pixels.
class Sketch {
 public:
  using Shader = std::function<TColor(double x, double y)>;

  Sketch(int width, int height, int samples = 8);

  void Disc(double cx, double cy, double r, const Shader& shade);
  void Disc(double cx, double cy, double r, TColor c) { Disc(cx, cy, r, Flat(c)); }
  void Ring(double cx, double cy, double rOuter, double rInner, TColor c);
  // A straight stroke of the given width with square ends, optionally kept
  // inside the disc (clipCx, clipCy, clipR).
  void Stroke(double x0, double y0, double x1, double y1, double width, TColor c, double clipR = 0,
              double clipCx = 0, double clipCy = 0);
  // The outline of a polygon as strokes of the given width.
  void PolygonOutline(const std::vector<std::pair<double, double>>& points, double width, TColor c);

  // A pixel is painted when at least half of it is covered, with the mean
  // colour of its covered part; otherwise it stays clear.
  Image Resolve() const;
  // Paints the resolved sketch over `img` (only where the sketch covers).
  void ResolveOnto(Image& img) const;

  static Shader Flat(TColor c) {
    return [c](double, double) { return c; };
  }

 private:
  void Fill(const std::function<bool(double, double)>& inside, const Shader& shade, double x0, double y0,
            double x1, double y1);

  int width_, height_, samples_;
  std::vector<uint32_t> sub_;
};

// Shaded stones as the board shows them, lit from the upper left.
Sketch::Shader BlackStoneShade(double cx, double cy, double r);
Sketch::Shader WhiteStoneShade(double cx, double cy, double r);

}  // namespace art
