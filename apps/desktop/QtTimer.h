#pragma once
// The core's periodic timers on QTimer. An interval of 0 never ticks.

#include <QTimer>
#include <functional>
#include <memory>

#include "platform/Timer.h"

namespace pel::desktop {

class QtTimer final : public ITimer {
 public:
  QtTimer();
  void SetInterval(int32_t ms) override;
  int32_t Interval() const override { return interval_; }
  void SetEnabled(bool on) override;
  bool Enabled() const override { return enabled_; }
  void SetOnTimer(std::function<void()> handler) override { handler_ = std::move(handler); }
  // Whether the Qt timer is running (for tests).
  bool Running() const { return timer_.isActive(); }

 private:
  void Apply();
  QTimer timer_;
  int32_t interval_ = 1000;
  bool enabled_ = false;
  std::function<void()> handler_;
};

// For SetTimerFactory.
std::unique_ptr<ITimer> MakeQtTimer();

}  // namespace pel::desktop
