/*
 * Builds small pictures in two ways: pixel maps painted letter by letter through PaletteColor, and
 * a Sketch that paints shapes into a buffer of samples x samples sub-pixels per pixel and then
 * resolves it. Image stores kClear for empty pixels; the helpers skip kClear when copying and drop
 * coordinates outside the picture, so shapes may run off the edge. Sketch calls only overwrite
 * sub-pixels, so later shapes cover earlier ones, and Resolve or ResolveOnto comes last. The stone
 * shaders return a colour for each sample point from one shared light model.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>

namespace art {

using pel::RGB;

uint32_t PaletteColor(char c) {
  switch (c) {
    case 'k': return RGB(0, 0, 0);
    case 'd': return RGB(64, 64, 64);
    case 'g': return RGB(128, 128, 128);
    case 's': return RGB(192, 192, 192);
    case 'h': return RGB(226, 226, 226);
    case 'w': return RGB(255, 255, 255);
    case 'r': return RGB(228, 24, 24);
    case 'm': return RGB(150, 0, 0);
    case 'y': return RGB(255, 224, 80);
    case 'v': return RGB(255, 244, 170);
    case 'j': return RGB(226, 172, 32);
    case 'o': return RGB(140, 90, 0);
    case 'n': return RGB(0, 0, 128);
    case 'b': return RGB(32, 88, 208);
    case 'l': return RGB(140, 184, 240);
    case 'c': return RGB(214, 232, 255);
    case 'e': return RGB(253, 210, 124);  // the board's colour
    case 'f': return RGB(214, 164, 82);
    case 'u': return RGB(120, 76, 24);
    case 'p': return RGB(240, 200, 160);  // skin
    case 'q': return RGB(176, 120, 80);   // skin outline
    // Any other letter, including upper case and digits, yields kClear, so Paint clears that pixel
    // just as it does for '_'.
    default: return kClear;
  }
}

void Paint(Image& img, int x0, int y0, std::initializer_list<std::string_view> rows) {
  int y = y0;
  for (std::string_view row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      const char ch = row[i];
      const int x = x0 + static_cast<int>(i);
      // '.' and ' ' are tested before the palette so they keep whatever is already there, which
      // lets a map be laid over an existing picture.
      if (ch == '.' || ch == ' ') continue;
      if (ch == '_') {
        img.Set(x, y, kClear);
        continue;
      }
      img.Set(x, y, PaletteColor(ch));
    }
    ++y;
  }
}

Image Mirrored(const Image& img) {
  // Column x goes to Width - 1 - x: in a 16-wide image column 0 lands at 15 and column 15 at 0.
  Image out(img.Width, img.Height);
  for (int y = 0; y < img.Height; ++y)
    for (int x = 0; x < img.Width; ++x) out.Set(img.Width - 1 - x, y, img.At(x, y));
  return out;
}

void OutlineAround(Image& img, uint32_t inner, uint32_t outline) {
  // Neighbours are read from this snapshot, so outline pixels written during the pass never count
  // as neighbours themselves and the outline stays one pixel wide.
  const Image src = img;
  for (int y = 0; y < img.Height; ++y)
    for (int x = 0; x < img.Width; ++x) {
      if (src.At(x, y) != kClear) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = src.At(x + dx, y + dy) == inner;
      if (near) img.Set(x, y, outline);
    }
}

void Compose(Image& dst, const Image& src, int x0, int y0) {
  for (int y = 0; y < src.Height; ++y)
    for (int x = 0; x < src.Width; ++x)
      if (src.At(x, y) != kClear) dst.Set(x0 + x, y0 + y, src.At(x, y));
}

Sketch::Sketch(int width, int height, int samples)
    : width_(width), height_(height), samples_(samples),
      sub_(static_cast<size_t>(width * samples) * static_cast<size_t>(height * samples), kClear) {}

void Sketch::Fill(const std::function<bool(double, double)>& inside, const Shader& shade, double x0, double y0,
                  double x1, double y1) {
  const int s = samples_;
  const int sw = width_ * s, sh = height_ * s;
  // The bounding box is scaled to sub-pixel indices and clamped to the buffer: x0 = -1.2 and x1 =
  // 3.1 at s = 8 give i0 = 0 and i1 = 25.
  const int i0 = std::max(0, static_cast<int>(std::floor(x0 * s))), i1 = std::min(sw, static_cast<int>(std::ceil(x1 * s)));
  const int j0 = std::max(0, static_cast<int>(std::floor(y0 * s))), j1 = std::min(sh, static_cast<int>(std::ceil(y1 * s)));
  for (int j = j0; j < j1; ++j)
    for (int i = i0; i < i1; ++i) {
      // Each sub-pixel is tested at its centre in picture coordinates; at s = 8 sub-pixel 0 is
      // sampled at 0.0625.
      const double x = (i + 0.5) / s, y = (j + 0.5) / s;
      if (inside(x, y)) sub_[static_cast<size_t>(j * sw + i)] = shade(x, y);
    }
}

void Sketch::Disc(double cx, double cy, double r, const Shader& shade) {
  Fill([=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; }, shade, cx - r, cy - r,
       cx + r, cy + r);
}

void Sketch::Ring(double cx, double cy, double rOuter, double rInner, TColor c) {
  Fill(
      [=](double x, double y) {
        const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        // A sample belongs to the ring when its squared distance lies in [rInner², rOuter²).
        return d2 < rOuter * rOuter && d2 >= rInner * rInner;
      },
      Flat(c), cx - rOuter, cy - rOuter, cx + rOuter, cy + rOuter);
}

void Sketch::Stroke(double x0, double y0, double x1, double y1, double width, TColor c, double clipR, double clipCx,
                    double clipCy) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double len = std::sqrt(dx * dx + dy * dy);
  // A stroke of zero length has no direction and draws nothing.
  if (len <= 0) return;
  const double ux = dx / len, uy = dy / len;
  const double hw = width / 2;
  Fill(
      [=](double x, double y) {
        const double px = x - x0, py = y - y0;
        // along and across are the sample's coordinates in the stroke's own frame; accepting along
        // from -hw to len + hw stretches each end by half the width, which gives the square ends.
        const double along = px * ux + py * uy;
        const double across = -px * uy + py * ux;
        if (along < -hw || along > len + hw || std::abs(across) > hw) return false;
        // With clipR > 0, samples on or outside the clip circle are dropped.
        if (clipR > 0 && (x - clipCx) * (x - clipCx) + (y - clipCy) * (y - clipCy) >= clipR * clipR) return false;
        return true;
      },
      Flat(c), std::min(x0, x1) - width, std::min(y0, y1) - width, std::max(x0, x1) + width,
      std::max(y0, y1) + width);
}

void Sketch::PolygonOutline(const std::vector<std::pair<double, double>>& points, double width, TColor c) {
  for (size_t i = 0; i < points.size(); ++i) {
    const auto [ax, ay] = points[i];
    // The modulo joins the last point back to the first and closes the polygon.
    const auto [bx, by] = points[(i + 1) % points.size()];
    Stroke(ax, ay, bx, by, width, c);
  }
}

Image Sketch::Resolve() const {
  Image out(width_, height_);
  const int s = samples_;
  const int sw = width_ * s;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      int n = 0;
      unsigned r = 0, g = 0, b = 0;
      for (int j = 0; j < s; ++j)
        for (int i = 0; i < s; ++i) {
          // Sub-pixel (i, j) of pixel (x, y) sits at row y * s + j and column x * s + i of the
          // buffer.
          const uint32_t c = sub_[static_cast<size_t>((y * s + j) * sw + x * s + i)];
          if (c == kClear) continue;
          ++n;
          r += pel::GetR(c);
          g += pel::GetG(c);
          b += pel::GetB(c);
        }
      // A pixel with fewer than half its sub-pixels covered stays clear (at s = 8, at least 32 of
      // 64 are needed); this keeps the outer edge hard while colours inside are averaged.
      if (2 * n < s * s) continue;
      // The mean rounds to nearest by adding n / 2 before dividing; n is at least 1 here, so there
      // is no division by zero.
      const auto avg = [n](unsigned v) { return static_cast<uint8_t>((v + static_cast<unsigned>(n) / 2) / static_cast<unsigned>(n)); };
      out.Set(x, y, RGB(avg(r), avg(g), avg(b)));
    }
  return out;
}

// Only the non-clear pixels of the resolved image reach img, so what the sketch leaves uncovered
// keeps its old colour.
void Sketch::ResolveOnto(Image& img) const { Compose(img, Resolve()); }

namespace {

TColor Mix(double r, double g, double b) {
  // Each channel is clamped to 0..255 and rounded before narrowing, so a bright specular peak
  // saturates instead of wrapping.
  const auto c = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
  return RGB(c(r), c(g), c(b));
}

// Lambert light from the upper left plus a soft specular spot.
double Light(double nx, double ny, double& spec) {
  // nx and ny are the offset from the stone centre in radii; nz is clamped to 0 at or past the
  // rim.
  const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
  const double lx = -0.5, ly = -0.6, lz = 0.62;
  const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  const double diff = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ln);
  // h is the half vector between the light and a viewer along +z; its normalised dot with the
  // normal, raised to 24, gives a tight highlight.
  const double hx = lx / ln, hy = ly / ln, hz = lz / ln + 1;
  const double hn = std::sqrt(hx * hx + hy * hy + hz * hz);
  spec = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hn), 24);
  return diff;
}

}  // namespace

Sketch::Shader BlackStoneShade(double cx, double cy, double r) {
  return [=](double x, double y) {
    double spec = 0;
    const double diff = Light((x - cx) / r, (y - cy) / r, spec);
    // Black stones stay dark, from 18 unlit up to 52 with full diffuse light, plus up to 120 from
    // the highlight; blue gets 4 more.
    const double v = 18 + 34 * diff + 120 * spec;
    return Mix(v, v, v + 4);
  };
}

Sketch::Shader WhiteStoneShade(double cx, double cy, double r) {
  return [=](double x, double y) {
    double spec = 0;
    const double diff = Light((x - cx) / r, (y - cy) / r, spec);
    // White stones run from 170 to 250 with diffuse light plus up to 30 from the highlight,
    // clamped by Mix; green and blue are lowered by 2 and 4.
    const double v = 170 + 80 * diff + 30 * spec;
    return Mix(v, v - 2, v - 4);
  };
}

}  // namespace art
