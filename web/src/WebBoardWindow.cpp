/*
 * Gives each board control a canvas-sized bitmap of the control's size times the pixel ratio and
 * registers the window in gWindows for FlushBoardWindows. The core reports drawn rectangles
 * through PixelsChanged, which clips them and merges them into at most kMaxRects. At the end of a
 * call, Flush converts those rectangles to RGBA and sends each to the page. Invalidate asks the
 * page to paint once until Paint answers. Follow resizes the bitmap when the scaled size changes.
 */
#include "WebBoardWindow.h"

#include <algorithm>

#include "JsImports.h"
#include "forms/BoardControl.h"

namespace pel::web {

namespace {

std::vector<WebBoardWindow*> gWindows;
int32_t gRatio = 100;

// Many small rectangles stay apart (a step redraws two or three points far
// from each other); past this many they merge into one.
constexpr size_t kMaxRects = 8;

TRect Union(const TRect& a, const TRect& b) {
  return Rect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
              std::max(a.Bottom, b.Bottom));
}

// Rounds to the nearest pixel. At a ratio of 125, 3 CSS pixels give (375 + 50) / 100 = 4.
int32_t Scaled(int32_t cssPixels) { return (cssPixels * gRatio + 50) / 100; }

}  // namespace

int32_t PixelRatio() { return gRatio; }

// Values outside 50 to 400 are clamped; 1000 becomes 400.
void SetPixelRatio(int32_t hundredths) { gRatio = std::clamp(hundredths, 50, 400); }

void FlushBoardWindows() {
  for (WebBoardWindow* w : gWindows) w->Flush();
}

WebBoardWindow::WebBoardWindow(TBoardControl& board, int32_t handle) : board_(board), handle_(handle) {
  gWindows.push_back(this);
  pixels_.SetSize(Scaled(board.Width()), Scaled(board.Height()));
  board_.AttachWindow(this);
}

WebBoardWindow::~WebBoardWindow() {
  board_.AttachWindow(nullptr);
  // The constructor always added this window, so find does not return end.
  gWindows.erase(std::find(gWindows.begin(), gWindows.end(), this));
}

void WebBoardWindow::Follow() {
  const int w = Scaled(board_.Width()), h = Scaled(board_.Height());
  // An unchanged scaled size keeps the bitmap and its rectangles.
  if (w == pixels_.Width() && h == pixels_.Height()) return;
  pixels_.SetSize(w, h);
  // Old rectangles refer to the old size, so they are dropped, the board is told, and a full paint
  // is asked for.
  dirty_.clear();
  board_.WindowResized();
  Invalidate();
}

void WebBoardWindow::PixelsChanged(const TRect& r) {
  const TRect c = Rect(std::max(0, r.Left), std::max(0, r.Top), std::min(pixels_.Width(), r.Right),
                       std::min(pixels_.Height(), r.Bottom));
  // Rectangles that are empty after clipping are ignored.
  if (c.Width() <= 0 || c.Height() <= 0) return;
  for (TRect& d : dirty_) {
    // Contained or overlapping rectangles are one.
    if (c.Left < d.Right && d.Left < c.Right && c.Top < d.Bottom && d.Top < c.Bottom) {
      d = Union(d, c);
      return;
    }
  }
  if (dirty_.size() < kMaxRects) {
    dirty_.push_back(c);
    return;
  }
  // A ninth disjoint rectangle collapses all of them into one bounding box.
  TRect all = c;
  for (const TRect& d : dirty_) all = Union(all, d);
  dirty_.assign(1, all);
}

void WebBoardWindow::Invalidate() {
  // Further requests are dropped until Paint clears the flag.
  if (paintAsked_) return;
  paintAsked_ = true;
  pel_js_board_invalidate(handle_);
}

void WebBoardWindow::SetCursorShape(TCursorShape shape) { pel_js_board_cursor(handle_, shape); }

void WebBoardWindow::Paint() {
  // Cleared before painting, so an Invalidate during board_.Paint asks the page again.
  paintAsked_ = false;
  ++paints_;
  board_.Paint();
}

void WebBoardWindow::Flush() {
  if (dirty_.empty()) return;
  const int w = pixels_.Width(), h = pixels_.Height();
  const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  // The buffer is reallocated only when the board's size changes.
  if (size != rgbaSize_) {
    rgba_.reset(new uint8_t[size]);
    rgbaSize_ = size;
  }
  for (const TRect& r : dirty_) {
    // The bitmap keeps blue, green, red and a spare byte; the canvas wants
    // red, green, blue and alpha.
    for (int y = r.Top; y < r.Bottom; ++y) {
      const uint8_t* src = pixels_.Row(y) + static_cast<size_t>(r.Left) * 4;
      // The buffer has the full board's width, and each rectangle is written at its own offset
      // within it.
      uint8_t* dst = rgba_.get() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(r.Left)) * 4;
      for (int x = r.Left; x < r.Right; ++x, src += 4, dst += 4) {
        dst[0] = src[2];
        dst[1] = src[1];
        dst[2] = src[0];
        dst[3] = 255;
      }
    }
    // The whole buffer and its size go with the rectangle; the page reads only inside that
    // rectangle.
    pel_js_board_pixels(handle_, rgba_.get(), w, h, r.Left, r.Top, r.Width(), r.Height());
    ++rectsSent_;
    pixelsSent_ += static_cast<int64_t>(r.Width()) * r.Height();
  }
  dirty_.clear();
}

}  // namespace pel::web
