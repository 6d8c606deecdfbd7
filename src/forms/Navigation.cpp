#include "forms/Navigation.h"

#include <charconv>
#include <cmath>
#include <string>

#include "board/BadukTable.h"
#include "text/GenUtils.h"
#include "platform/Errors.h"
#include "widgets/FormControls.h"
#include "platform/UiServices.h"

namespace pel {

namespace {

int32_t ItemNumber(const std::string& item) {
  int32_t n = 0;
  std::from_chars(item.data(), item.data() + item.size(), n);
  return n;
}

}  // namespace

void SyncJumpList(TComboBox& combo, const ZBadukTable& table) {
  // One item for each number the game holds, and none without a move: the
  // numbers lie in one 16-bit range, so the list never outgrows the game.
  const int64_t first = table.StartOrderNo();
  const int64_t last = table.OrderNum();
  const int64_t wanted = table.HasMoves() ? last - first + 1 : 0;
  // A list of another game (another first move) starts over.
  if (combo.ItemCount() > 0 && ItemNumber(combo.Items().front()) != first) combo.ClearItems();
  if (combo.ItemCount() > wanted) combo.TruncateItems(static_cast<int>(wanted));
  for (int64_t n = first + combo.ItemCount(); n <= last; ++n) combo.AddItem(std::to_string(n));
}

void JumpToText(std::string_view text, ZBadukTable& table, IUiServices& ui) {
  if (!IsIntegerText(text)) return;
  int32_t n = 0;
  if (!TryIntegerText(text, n)) {
    // The platform's conversion error, in the user's language.
    ui.ShowError(NotAnInteger(std::string(text)).what());
    return;
  }
  table.SetOrderNo(n);
}

void StartAutoPlay(TComboBox& combo, TTimerControl& timer, const std::function<void()>& step) {
  const std::string& text = combo.Text();
  if (text.empty()) {
    timer.SetEnabled(false);
    return;
  }
  const double seconds = TextToFloatDef(text, 0.0);
  // Halves go to the even neighbour, as the platform's rounding does.
  const double ms = std::nearbyint(seconds * 1000.0);
  timer.SetInterval(ms > 0 && ms < 2147483647.0 ? static_cast<int32_t>(ms) : 0);
  timer.SetEnabled(true);
  step();
}

void AutoPlayStep(ZBadukTable& table, TComboBox& combo, TTimerControl& timer) {
  table.SetOrderNo(table.OrderNo() + 1);
  if (table.OrderNo() >= table.OrderNum()) {
    combo.SetItemIndex(-1);
    timer.SetEnabled(false);
  }
}

}  // namespace pel
