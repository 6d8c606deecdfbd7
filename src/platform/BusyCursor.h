#pragma once
// The application's busy pointer while the core works without returning to
// the message loop (loading a record file). Hosts install their own.

namespace pel {

class IBusyCursor {
 public:
  virtual ~IBusyCursor() = default;
  virtual void SetBusy(bool busy) { (void)busy; }
};

// The host's busy pointer; a silent one until a host installs its own.
IBusyCursor& DefaultBusyCursor();
void SetDefaultBusyCursor(IBusyCursor* cursor);  // null restores the silent one

// Shows the busy pointer for the lifetime of the object.
class TBusyScope {
 public:
  explicit TBusyScope(IBusyCursor& cursor) : cursor_(cursor) { cursor_.SetBusy(true); }
  ~TBusyScope() { cursor_.SetBusy(false); }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  IBusyCursor& cursor_;
};

}  // namespace pel
