/*
 * Keeps the host's installed cursor and falls back to a silent one whose SetBusy does nothing.
 */
#include "platform/BusyCursor.h"

namespace pel {

namespace {
IBusyCursor gSilentCursor;
IBusyCursor* gCursor = nullptr;
}  // namespace

IBusyCursor& DefaultBusyCursor() { return gCursor ? *gCursor : gSilentCursor; }
void SetDefaultBusyCursor(IBusyCursor* cursor) { gCursor = cursor; }

}  // namespace pel
