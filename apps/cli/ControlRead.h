#pragma once
// What `read NAME` prints of a control model: one JSON object with the
// fields that apply to its kind, always in the same order.

#include <string>

namespace pel {
class TComponent;
}

namespace pel::cli {

// visible, enabled, text, caption, items, itemIndex, tabVisible, active,
// checked, down, interval, value, left, top, width, height; for a board
// also OrderNo, OrderNum, StartOrderNo, InputMode, ShowOrderNo, ShowRuller,
// SoundEnabled and ViewRect. Texts as UTF-8 JSON strings.
std::string ReadModel(const TComponent& component);

}  // namespace pel::cli
