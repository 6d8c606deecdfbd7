#pragma once
// Periodic timers on the user-interface thread (interval in ms, on/off).

#include <cstdint>
#include <functional>
#include <memory>

namespace pel {

class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual void SetInterval(int32_t ms) = 0;
  virtual int32_t Interval() const = 0;
  virtual void SetEnabled(bool on) = 0;
  virtual bool Enabled() const = 0;
  // Called on every tick while enabled.
  virtual void SetOnTimer(std::function<void()> handler) = 0;
};

// Keeps its settings but never ticks by itself; Fire() ticks it by hand,
// which is how tests and hosts without timers drive it.
class ManualTimer : public ITimer {
 public:
  void SetInterval(int32_t ms) override { interval_ = ms; }
  int32_t Interval() const override { return interval_; }
  void SetEnabled(bool on) override { enabled_ = on; }
  bool Enabled() const override { return enabled_; }
  void SetOnTimer(std::function<void()> handler) override { handler_ = std::move(handler); }
  // Ticks once when enabled.
  void Fire() {
    if (enabled_ && handler_) handler_();
  }

 private:
  int32_t interval_ = 1000;
  bool enabled_ = false;
  std::function<void()> handler_;
};

using TimerFactory = std::function<std::unique_ptr<ITimer>()>;

// Makes a timer from the host's factory, or a ManualTimer when none is installed.
std::unique_ptr<ITimer> CreateTimer();
void SetTimerFactory(TimerFactory factory);  // empty restores manual timers

}  // namespace pel
