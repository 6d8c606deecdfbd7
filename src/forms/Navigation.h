#pragma once
// What the editor and the replay window share: the jump box, its list of
// move numbers, and auto-play.

#include <functional>
#include <string_view>

namespace pel {

class IUiServices;
class TComboBox;
class TTimerControl;
class ZBadukTable;

// Keeps the jump list equal to the move numbers from the first move to the
// last, one decimal item each, and empty for a game without moves. Each call costs the items it adds or drops,
// so following a game move by move stays linear.
void SyncJumpList(TComboBox& combo, const ZBadukTable& table);

// A jump box text: only "0" to "9", "+" and "-" and not empty goes to that
// move; other texts are ignored. Such a text that is no integer is reported
// with the standard error box and the board does not move.
void JumpToText(std::string_view text, ZBadukTable& table, IUiServices& ui);

// The interval box changed: empty stops the timer; a number of seconds sets
// the interval and starts it, after one step at once. An interval of 0
// gives that one step only.
void StartAutoPlay(TComboBox& combo, TTimerControl& timer, const std::function<void()>& step);

// One auto-play step; at the last move the box is cleared and the timer stops.
void AutoPlayStep(ZBadukTable& table, TComboBox& combo, TTimerControl& timer);

}  // namespace pel
