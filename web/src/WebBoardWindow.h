#pragma once
// A board's window in the page: a canvas of the board control's size times
// the device pixel ratio. The core paints into Pixels(); the changed
// rectangles go to the canvas when the current call into the core ends, so a
// step of one move sends only the points it redrew.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/BoardWindow.h"

namespace pel {
class TBoardControl;
}

namespace pel::web {

class WebBoardWindow final : public IBoardWindow {
 public:
  WebBoardWindow(TBoardControl& board, int32_t handle);
  ~WebBoardWindow() override;

  int ClientWidth() const override { return pixels_.Width(); }
  int ClientHeight() const override { return pixels_.Height(); }
  Bitmap& Pixels() override { return pixels_; }
  void PixelsChanged(const TRect& r) override;
  void Invalidate() override;
  bool PaintPending() const override { return paintAsked_; }
  void SetCursorShape(TCursorShape shape) override;

  // The control's size or the pixel ratio changed.
  void Follow();
  // The page's answer to Invalidate.
  void Paint();
  // Sends the changed rectangles to the canvas.
  void Flush();

  TBoardControl& Board() { return board_; }

  // For the page's tests: full paints and rectangles sent so far.
  int32_t Paints() const { return paints_; }
  int32_t RectsSent() const { return rectsSent_; }
  int64_t PixelsSent() const { return pixelsSent_; }

 private:
  TBoardControl& board_;
  int32_t handle_;
  Bitmap pixels_{0, 0, PixelFormat::pf32bit};
  // The page's copy of the pixels, written rect by rect before each is sent
  // (left unset in between: zeroing it was a loop the size of the board).
  std::unique_ptr<uint8_t[]> rgba_;
  size_t rgbaSize_ = 0;
  std::vector<TRect> dirty_;
  bool paintAsked_ = false;
  int32_t paints_ = 0;
  int32_t rectsSent_ = 0;
  int64_t pixelsSent_ = 0;
};

// Every board window in the page, for the flush at the end of a call.
void FlushBoardWindows();
// The device pixel ratio in hundredths (200 for a ratio of 2).
int32_t PixelRatio();
void SetPixelRatio(int32_t hundredths);

}  // namespace pel::web
