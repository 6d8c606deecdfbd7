#pragma once
// A board window without a screen: its pixels are a Bitmap, an invalidation
// only marks it dirty, and Update() runs the paint. Serves the command line,
// the tests and hosts that render pictures.

#include <memory>

#include "board/Types.h"
#include "platform/BoardWindow.h"
#include "render/BoardPainter.h"

namespace pel {

class HeadlessWindow final : public IBoardWindow {
 public:
  explicit HeadlessWindow(int width = 0, int height = 0, PixelFormat format = PixelFormat::pf24bit)
      : pixels_(width, height, format) {}

  int ClientWidth() const override { return pixels_.Width(); }
  int ClientHeight() const override { return pixels_.Height(); }
  Bitmap& Pixels() override { return pixels_; }
  const Bitmap& Pixels() const { return pixels_; }
  void Invalidate() override { dirty_ = true; }
  void SetCursorShape(TCursorShape shape) override { cursor_ = shape; }

  // New pixels (black) of the new size; the window is then dirty.
  void SetClientSize(int width, int height) {
    pixels_.SetSize(width, height);
    dirty_ = true;
  }
  bool Dirty() const { return dirty_; }
  void ClearDirty() { dirty_ = false; }
  TCursorShape Cursor() const { return cursor_; }

 private:
  Bitmap pixels_;
  bool dirty_ = true;
  TCursorShape cursor_ = crDefault;
};

// A table shown in a headless window: the window, the painter, and the
// host's duties of resizing and painting when invalidated.
class HeadlessBoard {
 public:
  HeadlessBoard(ZBadukTable& table, int width, int height, Glyphs* glyphs = nullptr,
                PixelFormat format = PixelFormat::pf24bit);

  HeadlessWindow& Window() { return window_; }
  BoardPainter& Painter() { return *painter_; }
  const Bitmap& Pixels() const { return window_.Pixels(); }
  // The window and the table's client area get the new size.
  void Resize(int width, int height);
  // Paints when the window was invalidated; true when it painted.
  bool Update();

 private:
  ZBadukTable& table_;
  HeadlessWindow window_;
  std::unique_ptr<BoardPainter> painter_;
};

}  // namespace pel
