#pragma once
// The window of a board control: shows the core's pixels 1:1 and hands the
// pointer to the control in those pixels. At a device pixel ratio above 1
// the window's pixels are that many times the widget's size, so the core
// paints at the finer size and nothing is scaled.

#include <QWidget>
#include <functional>

#include "platform/BoardWindow.h"

namespace pel {
class TBoardControl;
}

namespace pel::desktop {

class BoardWidget final : public QWidget, public IBoardWindow {
 public:
  BoardWidget(TBoardControl& control, QWidget* parent);
  ~BoardWidget() override;
  // The control goes away before the widget.
  void Detach();

  int ClientWidth() const override { return pixels_.Width(); }
  int ClientHeight() const override { return pixels_.Height(); }
  Bitmap& Pixels() override { return pixels_; }
  void PixelsChanged(const TRect& r) override;
  void Invalidate() override;
  void SetCursorShape(TCursorShape shape) override;

  // Paints shown so far; each one calls OnPainted.
  int Paints() const { return paints_; }
  std::function<void()> OnPainted;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void SyncSize();
  void MakeOpaque(const TRect& r);
  QPoint DevicePoint(const QPointF& p) const;

  TBoardControl* control_;
  Bitmap pixels_;
  qreal ratio_ = 1;
  bool dirty_ = true;
  bool painting_ = false;
  int paints_ = 0;
};

}  // namespace pel::desktop
