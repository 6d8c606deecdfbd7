/*
 * Keeps the host's sound, UI services and timer factory as process-wide globals, each falling back
 * to a built-in default that does nothing when none is installed.
 */
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/UiServices.h"

namespace pel {

namespace {
NullSound gNullSound;
ISound* gSound = &gNullSound;
IUiServices gNullUi;
IUiServices* gUi = &gNullUi;
TimerFactory gTimerFactory;
}  // namespace

ISound& DefaultSound() { return *gSound; }
void SetDefaultSound(ISound* sound) { gSound = sound ? sound : &gNullSound; }

IUiServices& DefaultUiServices() { return *gUi; }
void SetDefaultUiServices(IUiServices* services) { gUi = services ? services : &gNullUi; }

std::unique_ptr<ITimer> CreateTimer() {
  if (gTimerFactory) {
    // A factory that returns null also falls back to a ManualTimer, so CreateTimer never returns
    // null.
    if (auto timer = gTimerFactory()) return timer;
  }
  return std::make_unique<ManualTimer>();
}
void SetTimerFactory(TimerFactory factory) { gTimerFactory = std::move(factory); }

}  // namespace pel
