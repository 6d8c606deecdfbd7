#include "render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Glyphs.h"
#include "render/PixelBlend.h"

namespace pel {

namespace {

using i64 = int64_t;
__extension__ typedef __int128 i128;

// Wider pens than this cover any bitmap anyway; the cap keeps loops bounded.
constexpr i64 kMaxPenWidth = 1 << 16;

uint32_t NativeOf(const Bitmap& bmp, TColor c) {
  if (bmp.Format() == PixelFormat::pf16bit)
    return static_cast<uint32_t>(((GetR(c) >> 3) << 10) | ((GetG(c) >> 3) << 5) | (GetB(c) >> 3));
  return static_cast<uint32_t>(GetB(c)) | (static_cast<uint32_t>(GetG(c)) << 8) | (static_cast<uint32_t>(GetR(c)) << 16);
}

// Receives horizontal runs of pixels, inclusive, in any coordinates.
class SpanSink {
 public:
  virtual ~SpanSink() = default;
  virtual void Span(i64 y, i64 x1, i64 x2) = 0;
};

// Paints runs of one colour straight into the bitmap, in copy or not-xor mode.
class Painter final : public SpanSink {
 public:
  Painter(Bitmap& bmp, TColor color, bool notXor)
      : bmp_(bmp), raw_(NativeOf(bmp, color)), notXor_(notXor), bpp_(bmp.BytesPerPixel()) {}

  void Span(i64 y, i64 x1, i64 x2) override {
    if (y < 0 || y >= bmp_.Height()) return;
    x1 = std::max<i64>(x1, 0);
    x2 = std::min<i64>(x2, bmp_.Width() - 1);
    if (x1 > x2) return;
    uint8_t* p = bmp_.Row(static_cast<int>(y)) + x1 * bpp_;
    const i64 n = x2 - x1 + 1;
    if (bpp_ == 2) {
      for (i64 i = 0; i < n; ++i, p += 2) {
        uint16_t v;
        std::memcpy(&v, p, 2);
        v = static_cast<uint16_t>(notXor_ ? (~(v ^ raw_) & 0x7FFFu) : raw_);
        std::memcpy(p, &v, 2);
      }
      return;
    }
    const uint8_t b = static_cast<uint8_t>(raw_), g = static_cast<uint8_t>(raw_ >> 8), r = static_cast<uint8_t>(raw_ >> 16);
    for (i64 i = 0; i < n; ++i, p += bpp_) {
      if (notXor_) {
        p[0] = static_cast<uint8_t>(~(p[0] ^ b));
        p[1] = static_cast<uint8_t>(~(p[1] ^ g));
        p[2] = static_cast<uint8_t>(~(p[2] ^ r));
      } else {
        p[0] = b;
        p[1] = g;
        p[2] = r;
      }
    }
  }

 private:
  Bitmap& bmp_;
  uint32_t raw_;
  bool notXor_;
  i64 bpp_;
};

// Collects pixels of a figure first, so that outline and interior each touch
// a pixel once (not-xor must not invert a pixel twice).
class Mask final : public SpanSink {
 public:
  Mask(i64 left, i64 top, i64 right, i64 bottom, uint8_t bit)
      : left_(left), top_(top), w_(right - left + 1), h_(bottom - top + 1), bit_(bit),
        data_(static_cast<size_t>(w_ * h_), 0) {}

  void SetBit(uint8_t bit) { bit_ = bit; }
  void Span(i64 y, i64 x1, i64 x2) override {
    y -= top_;
    if (y < 0 || y >= h_) return;
    x1 = std::max<i64>(x1 - left_, 0);
    x2 = std::min<i64>(x2 - left_, w_ - 1);
    uint8_t* row = data_.data() + y * w_;
    for (i64 x = x1; x <= x2; ++x) row[x] |= bit_;
  }
  // Paints every marked pixel: bit 2 (pen) wins over bit 1 (brush).
  void Flush(Painter* pen, Painter* brush) const {
    for (i64 y = 0; y < h_; ++y) {
      const uint8_t* row = data_.data() + y * w_;
      for (i64 x = 0; x < w_;) {
        const uint8_t kind = row[x] & 2 ? 2 : row[x];
        i64 e = x;
        while (e + 1 < w_ && (row[e + 1] & 2 ? 2 : row[e + 1]) == kind) ++e;
        Painter* p = kind == 2 ? pen : kind == 1 ? brush : nullptr;
        if (p) p->Span(top_ + y, left_ + x, left_ + e);
        x = e + 1;
      }
    }
  }

 private:
  i64 left_, top_, w_, h_;
  uint8_t bit_;
  std::vector<uint8_t> data_;
};

struct Clip {
  i64 left, top, right, bottom;  // inclusive
};

// Pixels of the segment (x1, y1) -> (x2, y2), the end point only when last is
// set. Each pixel is the one nearest the ideal line on the minor axis, halves
// going away from the start. Only steps whose major coordinate lies inside
// the clip band are visited, so far-off coordinates cost nothing.
template <class Plot>
void WalkSegment(i64 x1, i64 y1, i64 x2, i64 y2, bool last, const Clip& clip, Plot&& plot) {
  const i64 dx = x2 - x1, dy = y2 - y1;
  const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const i64 sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  const bool xMajor = adx >= ady;
  const i64 major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  const i64 n = major + (last ? 1 : 0);
  if (n == 0) return;
  if (major == 0) {
    plot(i64{0}, x1, y1, true);
    return;
  }
  const i64 start = xMajor ? x1 : y1;
  const i64 step = xMajor ? sx : sy;
  const i64 lo = xMajor ? clip.left : clip.top, hi = xMajor ? clip.right : clip.bottom;
  i64 i0, i1;
  if (step > 0) {
    i0 = std::max<i64>(0, lo - start);
    i1 = std::min<i64>(n - 1, hi - start);
  } else {
    i0 = std::max<i64>(0, start - hi);
    i1 = std::min<i64>(n - 1, start - lo);
  }
  if (i0 > i1) return;
  const i64 den = 2 * major;
  const i128 num = static_cast<i128>(2) * i0 * minor + major;
  i64 m = static_cast<i64>(num / den);
  i64 rem = static_cast<i64>(num % den);
  for (i64 i = i0; i <= i1; ++i) {
    if (xMajor)
      plot(i, x1 + sx * i, y1 + sy * m, true);
    else
      plot(i, x1 + sx * m, y1 + sy * i, false);
    rem += 2 * minor;
    if (rem >= den) {
      rem -= den;
      ++m;
    }
  }
}

// Width of the band a pen of width w paints across a segment's major axis,
// so that a sloped line looks as thick as a straight one.
i64 BandWidth(i64 w, i64 dx, i64 dy) {
  if (w <= 1) return 1;
  const double adx = std::fabs(static_cast<double>(dx)), ady = std::fabs(static_cast<double>(dy));
  const double major = std::max(adx, ady);
  if (major == 0) return w;
  return std::max<i64>(1, std::llround(static_cast<double>(w) * std::hypot(adx, ady) / major));
}

// Draws one segment with a pen of width w into sink; dotted pens paint every
// other pixel, continuing the pattern through phase.
void PenSegment(SpanSink& sink, i64 x1, i64 y1, i64 x2, i64 y2, bool last, i64 w, bool dotted, i64& phase,
                const Clip& bounds) {
  const i64 band = BandWidth(w, x2 - x1, y2 - y1);
  const i64 before = band / 2, after = band - 1 - before;  // even widths: extra pixel up/left
  const i64 p0 = phase;
  // The band runs across the minor axis only, so clipping the major axis to
  // the bounds loses nothing.
  WalkSegment(x1, y1, x2, y2, last, bounds, [&](i64 i, i64 x, i64 y, bool xMajor) {
    if (dotted && ((p0 + i) & 1)) return;
    if (xMajor) {
      const i64 k1 = std::min(y + after, bounds.bottom);
      for (i64 k = std::max(y - before, bounds.top); k <= k1; ++k) sink.Span(k, x, x);
    } else {
      sink.Span(y, x - before, x + after);
    }
  });
  const i64 adx = x2 > x1 ? x2 - x1 : x1 - x2, ady = y2 > y1 ? y2 - y1 : y1 - y2;
  phase += std::max(adx, ady);
}

// Rows of the region an ellipse covers in its box: the pixels whose centres lie
// in the ellipse through the box's outer edges. Symmetric by construction.
class EllipseRows {
 public:
  EllipseRows(i64 x1, i64 y1, i64 x2, i64 y2) : x1_(x1), y1_(y1), w_(x2 - x1), h_(y2 - y1) {}

  bool Empty() const { return w_ <= 0 || h_ <= 0; }
  i64 Top() const { return y1_; }
  i64 Bottom() const { return y1_ + h_ - 1; }

  // Span of row y (absolute); false when the row holds no pixel.
  bool Row(i64 y, i64& l, i64& r) const {
    const i64 j = y - y1_;
    if (Empty() || j < 0 || j >= h_) return false;
    const i64 dy2 = 2 * j - (h_ - 1);  // twice the distance from the centre
    // Largest d with d^2 h^2 <= w^2 (h^2 - dy2^2).
    i64 d;
    if (w_ <= (1 << 20) && h_ <= (1 << 20)) {
      const i128 h2 = static_cast<i128>(h_) * h_;
      const i128 rhs = static_cast<i128>(w_) * w_ * (h2 - static_cast<i128>(dy2) * dy2);
      d = static_cast<i64>(std::sqrt(static_cast<double>(rhs) / static_cast<double>(h2)));
      while (d > 0 && static_cast<i128>(d) * d * h2 > rhs) --d;
      while (static_cast<i128>(d + 1) * (d + 1) * h2 <= rhs) ++d;
    } else {
      const double t = static_cast<double>(dy2) / static_cast<double>(h_);
      d = static_cast<i64>(static_cast<double>(w_) * std::sqrt(std::max(0.0, 1.0 - t * t)));
    }
    // Pixel i (from the left of the box) is at 2i - (w - 1) from the centre.
    const i64 lo = w_ - 1 - d, hi = w_ - 1 + d;
    const i64 il = (lo + 1) / 2;  // ceil(lo / 2), lo >= -1
    const i64 ir = hi / 2;
    if (il > ir) return false;
    l = x1_ + std::max<i64>(il, 0);
    r = x1_ + std::min<i64>(ir, w_ - 1);
    return l <= r;
  }

  // The region without its boundary (pixels all of whose four neighbours are
  // in the region) in row y.
  bool InnerRow(i64 y, i64& l, i64& r) const {
    i64 al, ar, bl, br;
    if (!Row(y, l, r) || !Row(y - 1, al, ar) || !Row(y + 1, bl, br)) return false;
    l = std::max({l + 1, al, bl});
    r = std::min({r - 1, ar, br});
    return l <= r;
  }

 private:
  i64 x1_, y1_, w_, h_;
};

void Order(i64& a, i64& b) {
  if (a > b) std::swap(a, b);
}

}  // namespace

Canvas::Canvas(Bitmap& target, Glyphs* glyphs) : target_(&target), glyphs_(glyphs) {}

Glyphs& Canvas::GlyphSource() const { return glyphs_ ? *glyphs_ : DefaultGlyphs(); }

void Canvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

namespace {

struct PenSetup {
  bool active;
  i64 width;
  bool dotted;
  bool capped;  // the line's end point is painted too
};

PenSetup SetupOf(const TPen& pen) {
  PenSetup s{};
  s.active = pen.Style != TPenStyle::psClear;
  s.width = std::clamp<i64>(pen.Width, 1, kMaxPenWidth);
  // Like a device context, a styled pen wider than one pixel draws solid.
  s.dotted = pen.Style == TPenStyle::psDot && s.width == 1;
  // Wide pens cover their end point like the caps of a geometric pen, so that
  // two wide lines meeting at a corner leave no notch.
  s.capped = s.width >= 2;
  return s;
}

Clip BitmapClip(const Bitmap& b) { return Clip{0, 0, i64{b.Width()} - 1, i64{b.Height()} - 1}; }

}  // namespace

void Canvas::LineTo(int x, int y) {
  const PenSetup s = SetupOf(Pen);
  if (s.active && !target_->Empty()) {
    Painter p(*target_, Pen.Color, Pen.Mode == TPenMode::pmNotXor);
    i64 phase = 0;
    PenSegment(p, penPos_.X, penPos_.Y, x, y, s.capped, s.width, s.dotted, phase, BitmapClip(*target_));
  }
  penPos_ = {x, y};
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

void Canvas::Polyline(std::span<const TPoint> points) {
  const PenSetup s = SetupOf(Pen);
  if (!s.active || points.size() < 2 || target_->Empty()) return;
  Painter p(*target_, Pen.Color, Pen.Mode == TPenMode::pmNotXor);
  i64 phase = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    PenSegment(p, points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, s.capped, s.width, s.dotted, phase,
               BitmapClip(*target_));
}

void Canvas::Rectangle(int ax1, int ay1, int ax2, int ay2) {
  i64 x1 = ax1, y1 = ay1, x2 = ax2, y2 = ay2;
  Order(x1, x2);
  Order(y1, y2);
  if (x1 == x2 || y1 == y2 || target_->Empty()) return;
  const PenSetup s = SetupOf(Pen);
  const bool notXor = Pen.Mode == TPenMode::pmNotXor;
  Painter pen(*target_, Pen.Color, notXor);
  Painter brush(*target_, Brush.Color, notXor);
  const bool fill = Brush.Style == TBrushStyle::bsSolid;
  if (!s.active) {
    if (fill)
      for (i64 y = std::max<i64>(y1, 0); y <= std::min<i64>(y2 - 1, target_->Height() - 1); ++y)
        brush.Span(y, x1, x2 - 1);
    return;
  }
  // The pen's band is centred on the one-pixel outline: a pixels towards the
  // top/left, b towards the bottom/right (even widths: the extra one up/left).
  const i64 a = s.width / 2, b = s.width - 1 - a;
  if (fill)
    for (i64 y = std::max<i64>(y1 + b + 1, 0); y <= std::min<i64>(y2 - 2 - a, target_->Height() - 1); ++y)
      brush.Span(y, x1 + b + 1, x2 - 2 - a);

  if (s.dotted) {
    const Clip clip = BitmapClip(*target_);
    i64 phase = 0;
    if (x2 - x1 == 1 || y2 - y1 == 1) {
      PenSegment(pen, x1, y1, x2 - 1, y2 - 1, true, 1, true, phase, clip);
      return;
    }
    const i64 pts[5][2] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}};
    for (int i = 0; i < 4; ++i)
      PenSegment(pen, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], false, 1, true, phase, clip);
    return;
  }
  // Solid outline: the frame between the outer edge and the interior, each pixel once.
  const i64 ol = x1 - a, ot = y1 - a, or_ = x2 - 1 + b, ob = y2 - 1 + b;
  const i64 il = x1 + b + 1, it = y1 + b + 1, ir = x2 - 2 - a, ib = y2 - 2 - a;
  for (i64 y = std::max<i64>(ot, 0); y <= std::min<i64>(ob, target_->Height() - 1); ++y) {
    if (y < it || y > ib || il > ir) {
      pen.Span(y, ol, or_);
    } else {
      pen.Span(y, ol, il - 1);
      pen.Span(y, ir + 1, or_);
    }
  }
}

void Canvas::Ellipse(int ax1, int ay1, int ax2, int ay2) {
  i64 x1 = ax1, y1 = ay1, x2 = ax2, y2 = ay2;
  Order(x1, x2);
  Order(y1, y2);
  const EllipseRows outer(x1, y1, x2, y2);
  if (outer.Empty() || target_->Empty()) return;
  const PenSetup s = SetupOf(Pen);
  const bool notXor = Pen.Mode == TPenMode::pmNotXor;
  Painter pen(*target_, Pen.Color, notXor);
  Painter brush(*target_, Brush.Color, notXor);
  const bool fill = Brush.Style == TBrushStyle::bsSolid;
  // A wider pen's outline stays inside the box: the interior is that of the
  // ellipse shrunk by the extra width on every side.
  const i64 shrink = s.width - 1;
  const EllipseRows inner(x1 + shrink, y1 + shrink, x2 - shrink, y2 - shrink);
  const i64 yFrom = std::max<i64>(outer.Top(), 0), yTo = std::min<i64>(outer.Bottom(), target_->Height() - 1);
  for (i64 y = yFrom; y <= yTo; ++y) {
    i64 l, r;
    if (!outer.Row(y, l, r)) continue;
    if (!s.active) {
      if (fill) brush.Span(y, l, r);
      continue;
    }
    i64 il, ir;
    if (inner.Empty() || !inner.InnerRow(y, il, ir)) {
      pen.Span(y, l, r);
      continue;
    }
    pen.Span(y, l, il - 1);
    pen.Span(y, ir + 1, r);
    if (fill) brush.Span(y, il, ir);
  }
}

void Canvas::Polygon(std::span<const TPoint> points) {
  if (points.empty() || target_->Empty()) return;
  const PenSetup s = SetupOf(Pen);
  const bool fill = Brush.Style == TBrushStyle::bsSolid;
  if (!s.active && !fill) return;
  i64 minX = points[0].X, maxX = minX, minY = points[0].Y, maxY = minY;
  for (const TPoint& p : points) {
    minX = std::min<i64>(minX, p.X);
    maxX = std::max<i64>(maxX, p.X);
    minY = std::min<i64>(minY, p.Y);
    maxY = std::max<i64>(maxY, p.Y);
  }
  const i64 pad = s.active ? s.width * 2 : 0;
  const i64 cl = std::max<i64>(minX - pad, 0), cr = std::min<i64>(maxX + pad, target_->Width() - 1);
  const i64 ct = std::max<i64>(minY - pad, 0), cb = std::min<i64>(maxY + pad, target_->Height() - 1);
  if (cl > cr || ct > cb) return;
  Mask mask(cl, ct, cr, cb, 1);
  const size_t n = points.size();
  if (fill && n >= 3) {
    // Alternate fill sampled at the pixels' integer positions, like a device
    // context: left and top edges belong to the figure, right and bottom
    // edges do not (the pen covers them).
    std::vector<double> xs;
    for (i64 y = ct; y <= cb; ++y) {
      xs.clear();
      for (size_t i = 0; i < n; ++i) {
        const TPoint& a = points[i];
        const TPoint& b = points[(i + 1) % n];
        if (a.Y == b.Y) continue;
        if ((y < a.Y) == (y < b.Y)) continue;
        const double ya = a.Y, yb = b.Y;
        xs.push_back(a.X + (static_cast<double>(y) - ya) * (static_cast<double>(b.X) - a.X) / (yb - ya));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        const double from = std::ceil(std::clamp(xs[k], double(cl) - 1, double(cr) + 1));
        const double to = std::ceil(std::clamp(xs[k + 1], double(cl) - 1, double(cr) + 1)) - 1;
        if (from <= to) mask.Span(y, static_cast<i64>(from), static_cast<i64>(to));
      }
    }
  }
  if (s.active) {
    mask.SetBit(2);
    const Clip clip{cl, ct, cr, cb};
    i64 phase = 0;
    if (n == 1) {
      PenSegment(mask, points[0].X, points[0].Y, points[0].X, points[0].Y, true, s.width, false, phase, clip);
    } else {
      for (size_t i = 0; i < n; ++i) {
        const TPoint& a = points[i];
        const TPoint& b = points[(i + 1) % n];
        PenSegment(mask, a.X, a.Y, b.X, b.Y, false, s.width, s.dotted, phase, clip);
      }
    }
  }
  const bool notXor = Pen.Mode == TPenMode::pmNotXor;
  Painter pen(*target_, Pen.Color, notXor);
  Painter brush(*target_, Brush.Color, notXor);
  mask.Flush(&pen, &brush);
}

void Canvas::FillRect(const TRect& r) {
  if (Brush.Style != TBrushStyle::bsSolid || target_->Empty()) return;
  i64 x1 = r.Left, y1 = r.Top, x2 = r.Right, y2 = r.Bottom;
  Order(x1, x2);
  Order(y1, y2);
  Painter brush(*target_, Brush.Color, false);
  for (i64 y = std::max<i64>(y1, 0); y < std::min<i64>(y2, target_->Height()); ++y) brush.Span(y, x1, x2 - 1);
}

void Canvas::CopyRect(const TRect& dest, const Bitmap& source, const TRect& sourceRect) {
  i64 dl = dest.Left, dt = dest.Top, dr = dest.Right, db = dest.Bottom;
  i64 sl = sourceRect.Left, st = sourceRect.Top, sr = sourceRect.Right, sb = sourceRect.Bottom;
  Order(dl, dr);
  Order(dt, db);
  Order(sl, sr);
  Order(st, sb);
  const i64 dw = dr - dl, dh = db - dt, sw = sr - sl, sh = sb - st;
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0 || target_->Empty() || source.Empty()) return;
  // Copying within one bitmap reads from a snapshot, so overlaps come out right.
  Bitmap snapshot;
  const Bitmap* src = &source;
  if (src == target_) {
    snapshot = source;
    src = &snapshot;
  }
  const bool same = src->Format() == target_->Format();
  const i64 bpp = target_->BytesPerPixel();
  const i64 x0 = std::max<i64>(dl, 0), x1 = std::min<i64>(dr, target_->Width()) - 1;
  const i64 y0 = std::max<i64>(dt, 0), y1 = std::min<i64>(db, target_->Height()) - 1;
  for (i64 y = y0; y <= y1; ++y) {
    const i64 syy = st + static_cast<i64>(static_cast<i128>(y - dt) * sh / dh);
    if (syy < 0 || syy >= src->Height()) continue;
    for (i64 x = x0; x <= x1; ++x) {
      const i64 sxx = sl + static_cast<i64>(static_cast<i128>(x - dl) * sw / dw);
      if (sxx < 0 || sxx >= src->Width()) continue;
      if (same)
        std::memcpy(target_->Row(static_cast<int>(y)) + x * bpp, src->Row(static_cast<int>(syy)) + sxx * bpp,
                    static_cast<size_t>(bpp));
      else
        target_->SetPixelAt(static_cast<int>(x), static_cast<int>(y), src->PixelAt(static_cast<int>(sxx), static_cast<int>(syy)));
    }
  }
}

void Canvas::Draw(int x, int y, const Bitmap& bitmap) {
  if (bitmap.Empty() || target_->Empty()) return;
  Bitmap snapshot;
  const Bitmap* src = &bitmap;
  if (src == target_) {
    snapshot = bitmap;
    src = &snapshot;
  }
  const bool same = src->Format() == target_->Format();
  const i64 bpp = src->BytesPerPixel();
  const bool keyed = src->Transparent;
  const uint32_t key = NativeOf(*src, src->TransparentColor);
  const i64 x0 = std::max<i64>(x, 0), x1 = std::min<i64>(i64{x} + src->Width(), target_->Width()) - 1;
  const i64 y0 = std::max<i64>(y, 0), y1 = std::min<i64>(i64{y} + src->Height(), target_->Height()) - 1;
  for (i64 ty = y0; ty <= y1; ++ty) {
    const uint8_t* srow = src->Row(static_cast<int>(ty - y));
    uint8_t* drow = target_->Row(static_cast<int>(ty));
    for (i64 tx = x0; tx <= x1; ++tx) {
      const uint8_t* sp = srow + (tx - x) * bpp;
      if (keyed) {
        uint32_t raw = 0;
        if (bpp == 2) {
          uint16_t v;
          std::memcpy(&v, sp, 2);
          raw = v;
        } else {
          raw = sp[0] | (uint32_t{sp[1]} << 8) | (uint32_t{sp[2]} << 16);
        }
        if (raw == key) continue;
      }
      if (same)
        std::memcpy(drow + tx * bpp, sp, static_cast<size_t>(bpp));
      else
        target_->SetPixelAt(static_cast<int>(tx), static_cast<int>(ty),
                            src->PixelAt(static_cast<int>(tx - x), static_cast<int>(ty - y)));
    }
  }
}

namespace {

// The rows of a run's glyph masks that fall inside the clip of a text
// centred in r: row(coverage, x of coverage[0], y) with the coverage
// limited to the clipped columns, glyph after glyph.
template <class Row>
void ForEachGlyphRow(const TRect& r, const GlyphRun& run, const Bitmap& target, Row&& row) {
  const i64 rw = i64{r.Right} - r.Left, rh = i64{r.Bottom} - r.Top;
  // Centred like a single-line, centred device-context text: integer halves
  // of the leftover space, truncated toward zero.
  const i64 x0 = r.Left + (rw - run.Width) / 2;
  const i64 baseline = r.Top + (rh - run.Metrics.CellHeight()) / 2 + run.Metrics.Ascent;
  const i64 cl = std::max<i64>(r.Left, 0), cr = std::min<i64>(r.Right, target.Width()) - 1;
  const i64 ct = std::max<i64>(r.Top, 0), cb = std::min<i64>(r.Bottom, target.Height()) - 1;
  if (cl > cr || ct > cb) return;
  for (const GlyphRun::Item& item : run.Glyphs) {
    const GlyphMask* m = item.Mask;
    if (!m || m->Coverage.size() < static_cast<size_t>(m->Width) * static_cast<size_t>(m->Height)) continue;
    const i64 gx = x0 + item.X + m->Left, gy = baseline - m->Top;
    // The mask's columns i0..i1-1 and rows j0..j1-1 inside the clip.
    const i64 i0 = std::max<i64>(0, cl - gx), i1 = std::min<i64>(m->Width, cr - gx + 1);
    const i64 j0 = std::max<i64>(0, ct - gy), j1 = std::min<i64>(m->Height, cb - gy + 1);
    if (i0 >= i1 || j0 >= j1) continue;
    for (i64 j = j0; j < j1; ++j)
      row(std::span<const uint8_t>(m->Coverage.data() + j * m->Width + i0, static_cast<size_t>(i1 - i0)),
          static_cast<int>(gx + i0), static_cast<int>(gy + j));
  }
}

}  // namespace

void Canvas::TextRect(const TRect& r, std::string_view text) {
  if (text.empty() || target_->Empty()) return;
  TextRun(r, GlyphSource().Run(GlyphFont{Font.Name, Font.Height, Font.Width}, text));
}

void Canvas::TextRun(const TRect& r, const GlyphRun& run) {
  if (target_->Empty()) return;
  const TColor color = Font.Color;
  if (target_->Format() == PixelFormat::pf32bit) {
    // Blended as words in place.
    const uint32_t word = GetB(color) | (uint32_t{GetG(color)} << 8) | (uint32_t{GetR(color)} << 16);
    ForEachGlyphRow(r, run, *target_, [&](std::span<const uint8_t> cov, int x, int y) {
      uint8_t* p = target_->Row(y) + static_cast<size_t>(x) * 4;
      for (const unsigned c : cov) {
        if (c != 0) {
          uint32_t d;
          std::memcpy(&d, p, 4);
          d = BlendPixel32(d, word, c);
          std::memcpy(p, &d, 4);
        }
        p += 4;
      }
    });
    return;
  }
  ForEachGlyphRow(r, run, *target_, [&](std::span<const uint8_t> cov, int x, int y) {
    for (const unsigned c : cov) {
      const int px = x++;
      if (c == 0) continue;
      if (c >= 255) {
        target_->SetPixelAt(px, y, color);
        continue;
      }
      const TColor d = target_->PixelAt(px, y);
      target_->SetPixelAt(px, y, RGB(BlendChannel(GetR(d), GetR(color), c), BlendChannel(GetG(d), GetG(color), c),
                                     BlendChannel(GetB(d), GetB(color), c)));
    }
  });
}

void Canvas::TextPixels(const TRect& r, const GlyphRun& run, const std::function<void(int, int)>& ink) const {
  if (target_->Empty()) return;
  ForEachGlyphRow(r, run, *target_, [&](std::span<const uint8_t> cov, int x, int y) {
    for (const unsigned c : cov) {
      if (c != 0) ink(x, y);
      ++x;
    }
  });
}

int Canvas::TextWidth(std::string_view text) const {
  return GlyphSource().Run(GlyphFont{Font.Name, Font.Height, Font.Width}, text).Width;
}

int Canvas::TextHeight(std::string_view text) const {
  return GlyphSource().Metrics(GlyphFont{Font.Name, Font.Height, Font.Width}, text).CellHeight();
}

}  // namespace pel
