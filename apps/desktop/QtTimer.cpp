#include "QtTimer.h"

namespace pel::desktop {

QtTimer::QtTimer() {
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (handler_) handler_();
  });
}

void QtTimer::SetInterval(int32_t ms) {
  interval_ = ms < 0 ? 0 : ms;
  Apply();
}

void QtTimer::SetEnabled(bool on) {
  enabled_ = on;
  Apply();
}

void QtTimer::Apply() {
  // A zero-interval QTimer would fire on every pass of the event loop.
  if (enabled_ && interval_ > 0) {
    if (!timer_.isActive() || timer_.interval() != interval_) timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

std::unique_ptr<ITimer> MakeQtTimer() { return std::make_unique<QtTimer>(); }

}  // namespace pel::desktop
