/*
 * Qt widget that serves as the window of a TBoardControl: the core paints into the widget's Bitmap
 * in device pixels, and the widget copies that bitmap to the screen unscaled. Changes arrive two
 * ways. Invalidate marks the whole bitmap dirty so the next paintEvent calls the control's Paint
 * first, while PixelsChanged reports a region the core has already drawn and only asks Qt to
 * repaint it. Pointer positions are converted to device pixels before they reach the control. The
 * link set by AttachWindow in the constructor is undone in Detach, after which the event handlers
 * do nothing.
 */
#include "BoardWidget.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <cmath>

#include "KeyChords.h"
#include "forms/BoardControl.h"

namespace pel::desktop {

BoardWidget::BoardWidget(TBoardControl& control, QWidget* parent)
    : QWidget(parent), control_(&control), pixels_(0, 0, PixelFormat::pf32bit) {
  // paintEvent fills the whole widget itself, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Tracking delivers moves with no button held, so MouseMove sees hovering too.
  setMouseTracking(true);
  // A click gives it the keys, so that the reading keys step the game it shows.
  setFocusPolicy(Qt::ClickFocus);
  // pixels_ stays 0x0 until the first resize gives it a size.
  ratio_ = devicePixelRatioF();
  control_->AttachWindow(this);
}

BoardWidget::~BoardWidget() { Detach(); }

void BoardWidget::Detach() {
  // The guard lets the destructor call Detach again after an explicit Detach.
  if (!control_) return;
  control_->AttachWindow(nullptr);
  control_ = nullptr;
}

void BoardWidget::SyncSize() {
  ratio_ = devicePixelRatioF();
  // The bitmap is the widget size times the ratio, rounded: a 341x340 widget at ratio 1.5 gives
  // 512x510 device pixels.
  const int w = static_cast<int>(std::lround(width() * ratio_));
  const int h = static_cast<int>(std::lround(height() * ratio_));
  // An unchanged size returns early, so the control is not told of a resize that did not happen.
  if (w == pixels_.Width() && h == pixels_.Height()) return;
  pixels_.SetSize(w, h);
  dirty_ = true;
  // The control is told only after SetSize, so it sees the new ClientWidth and ClientHeight.
  if (control_) control_->WindowResized();
}

void BoardWidget::resizeEvent(QResizeEvent*) { SyncSize(); }

void BoardWidget::Invalidate() {
  dirty_ = true;
  update();
}

void BoardWidget::MakeOpaque(const TRect& r) {
  // Qt's 32-bit RGB wants 0xFF in the byte the core leaves 0.
  const int left = std::max(0, r.Left), top = std::max(0, r.Top);
  const int right = std::min(pixels_.Width(), r.Right), bottom = std::min(pixels_.Height(), r.Bottom);
  for (int y = top; y < bottom; ++y) {
    // Offset 3 is the fourth byte of each 4-byte pixel, the one Format_RGB32 expects to be 0xFF.
    uint8_t* p = pixels_.Row(y) + static_cast<size_t>(left) * 4 + 3;
    for (int x = left; x < right; ++x, p += 4) *p = 0xFF;
  }
}

void BoardWidget::PixelsChanged(const TRect& r) {
  MakeOpaque(r);
  // While Paint runs, paintEvent draws the whole image afterwards, so only the bytes are fixed and
  // no update is queued.
  if (painting_) return;
  // Device pixels to the widget's coordinates, rounded outwards.
  const QRect area(QPoint(static_cast<int>(std::floor(std::min(r.Left, r.Right) / ratio_)),
                          static_cast<int>(std::floor(std::min(r.Top, r.Bottom) / ratio_))),
                   QPoint(static_cast<int>(std::ceil(std::max(r.Left, r.Right) / ratio_)),
                          static_cast<int>(std::ceil(std::max(r.Top, r.Bottom) / ratio_))));
  update(area.adjusted(0, 0, 1, 1));
}

void BoardWidget::SetCursorShape(TCursorShape shape) {
  // Shapes other than these three leave the cursor as it is.
  switch (shape) {
    case crHandPoint: setCursor(Qt::PointingHandCursor); break;
    case crCross: setCursor(Qt::CrossCursor); break;
    case crDefault: setCursor(Qt::ArrowCursor); break;
  }
}

void BoardWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!control_) {
    painter.fillRect(rect(), palette().color(QPalette::Window));
    return;
  }
  // A changed ratio, as when the window moves to another screen, resizes the bitmap first, which
  // may mark it dirty.
  if (!qFuzzyCompare(ratio_, devicePixelRatioF())) SyncSize();
  if (dirty_) {
    dirty_ = false;
    // painting_ is set around Paint so the PixelsChanged calls made during Paint skip update().
    painting_ = true;
    control_->Paint();
    painting_ = false;
  }
  if (pixels_.Empty()) return;
  // The QImage wraps the bitmap's memory; with the device pixel ratio set, one bitmap pixel falls
  // on one device pixel.
  QImage image(pixels_.Row(0), pixels_.Width(), pixels_.Height(), pixels_.Stride(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio_);
  painter.drawImage(QPointF(0, 0), image);
  // Only paints that drew the bitmap are counted and reported to OnPainted.
  ++paints_;
  if (OnPainted) OnPainted();
}

QPoint BoardWidget::DevicePoint(const QPointF& p) const {
  // Flooring maps each logical point to the device pixel that holds it: 10.6 at ratio 2 gives 21.
  return {static_cast<int>(std::floor(p.x() * ratio_)), static_cast<int>(std::floor(p.y() * ratio_))};
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  if (!control_) return;
  const QPoint p = DevicePoint(event->position());
  const TShiftState shift = ShiftState(event->modifiers());
  // Only the left and right buttons reach the control; other buttons are ignored.
  if (event->button() == Qt::LeftButton) control_->MouseDown(TMouseButton::mbLeft, p.x(), p.y(), shift);
  else if (event->button() == Qt::RightButton) control_->MouseDown(TMouseButton::mbRight, p.x(), p.y(), shift);
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!control_) return;
  const QPoint p = DevicePoint(event->position());
  const TShiftState shift = ShiftState(event->modifiers());
  if (event->button() == Qt::LeftButton) control_->MouseUp(TMouseButton::mbLeft, p.x(), p.y(), shift);
  else if (event->button() == Qt::RightButton) control_->MouseUp(TMouseButton::mbRight, p.x(), p.y(), shift);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!control_) return;
  const QPoint p = DevicePoint(event->position());
  control_->MouseMove(p.x(), p.y(), ShiftState(event->modifiers()));
}

void BoardWidget::wheelEvent(QWheelEvent* event) {
  // The core counts a notch as Qt does; what is not taken scrolls the parent.
  if (control_ && control_->MouseWheel(event->angleDelta().y())) event->accept();
  else event->ignore();
}

}  // namespace pel::desktop
