/*
 * Keeps two maps in step, handle to component and component to handle. Handles come from a counter
 * starting at 1, so 0 can stand for none, and a removed handle is never given out again. Adding a
 * component that already has a handle returns that handle.
 */
#include "Handles.h"

#include <unordered_map>

namespace pel::web {

namespace {
int32_t gNext = 1;
std::unordered_map<int32_t, TComponent*> gByHandle;
std::unordered_map<const TComponent*, int32_t> gByComponent;
}  // namespace

int32_t AddHandle(TComponent& component) {
  if (auto it = gByComponent.find(&component); it != gByComponent.end()) return it->second;
  const int32_t h = gNext++;
  gByHandle[h] = &component;
  gByComponent[&component] = h;
  return h;
}

void RemoveHandle(int32_t handle) {
  auto it = gByHandle.find(handle);
  if (it == gByHandle.end()) return;
  // The reverse entry is erased through the iterator's component before the iterator itself is
  // erased.
  gByComponent.erase(it->second);
  gByHandle.erase(it);
}

TComponent* FindHandle(int32_t handle) {
  auto it = gByHandle.find(handle);
  return it == gByHandle.end() ? nullptr : it->second;
}

int32_t HandleOf(const TComponent* component) {
  auto it = gByComponent.find(component);
  return it == gByComponent.end() ? 0 : it->second;
}

}  // namespace pel::web
