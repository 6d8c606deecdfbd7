#pragma once
// The codes the page's script and this host's exports speak in across the
// boundary; the page imports them from the generated constants module.

#include <cstdint>

namespace pel::web {

// A member's value in pel_invoke and pel_result.
enum TValueKind : int32_t { vkEmpty = 0, vkBool = 1, vkInt16 = 2, vkInt32 = 3, vkText = 4, vkFont = 5 };

// The surface's own events (pel_surface).
enum TSurfaceEvent : int32_t { seActivate, seDeactivate, seClick, seDblClick, seKeyPress, sePaint };

// Pointer input on a board (pel_mouse).
enum TPointerEvent : int32_t { pePress, peRelease, peMove };

// Touch input on a board (pel_touch): a long press, or a sideways swipe.
enum TTouchEvent : int32_t { teLongPress, teSwipe };

// A board in words (pel_board_words): the move on show, or the stones on it.
enum TBoardWords : int32_t { bwMove, bwPosition };

}  // namespace pel::web
