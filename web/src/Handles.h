#pragma once
// The numbers the page knows components by. A number is never reused while
// the page may still hold it, so input for a component that has gone finds
// nothing and is dropped.

#include <cstdint>

namespace pel {
class TComponent;
}

namespace pel::web {

int32_t AddHandle(TComponent& component);
void RemoveHandle(int32_t handle);
// Null when the handle is unknown or its component has gone.
TComponent* FindHandle(int32_t handle);
template <class T>
T* Find(int32_t handle) {
  return dynamic_cast<T*>(FindHandle(handle));
}
// The handle of a component, 0 when it has none.
int32_t HandleOf(const TComponent* component);

}  // namespace pel::web
