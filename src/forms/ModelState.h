#pragma once
// A component's state as one JSON object: what `tavolin control read`
// prints and what the page mirrors, with the same keys. The fields that
// apply to the component's kind come in a fixed order:
//   visible, enabled, text, readOnly, maxLength, caption, itemsKept, items,
//   itemIndex, tabVisible, active, activePage, checked, down, interval,
//   value, minValue, maxValue, closed, modalResult, activeControl, left,
//   top, width, height; for a board also OrderNo, OrderNum, StartOrderNo,
//   InputMode, ShowOrderNo, ShowRuller, SoundEnabled and ViewRect.
// Texts are UTF-8; buttons and menu items give what they show (their
// action's state where they run one).

#include <functional>
#include <string>

#include "text/Json.h"

namespace pel {

class TComponent;
class TItemList;

// How the reader of the state knows other components and item lists.
struct TStateReader {
  // Writes a reference to another component; by default its name (null for none).
  std::function<void(JsonWriter& json, const TComponent* other)> Reference;
  // The first item of a list to write: a reader that keeps the items it was
  // sent gets the newer ones only, after "itemsKept" (how many it keeps).
  // By default every item, and no "itemsKept".
  std::function<int(const TItemList& list, const TComponent& owner)> FirstItem;
};

void WriteModelState(JsonWriter& json, const TComponent& component, const TStateReader& reader = {});
std::string ModelStateJson(const TComponent& component, const TStateReader& reader = {});

}  // namespace pel
