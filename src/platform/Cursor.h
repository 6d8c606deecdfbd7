#pragma once
// Pointer shapes a board asks its window for.

#include <cstdint>

namespace pel {

enum TCursorShape : uint8_t { crDefault, crHandPoint, crCross };

}  // namespace pel
