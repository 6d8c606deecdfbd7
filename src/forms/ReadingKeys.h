#pragma once
// The keys that read through a game, the same in every host: one move with
// Left and Right, the first and the last with Home and End, ten moves with
// PageUp and PageDown, one move a notch of the wheel, and P for the stones
// in words. They come after the form's shortcuts and never reach a control
// that takes typing or picks from a list.

#include <cstdint>
#include <span>

#include "widgets/FormDesc.h"

namespace pel {

class TControl;

enum TReadingStep : uint8_t {
  rsNone,
  rsBack,        // one move back
  rsForward,     // one move forward
  rsFirst,       // the game's first move
  rsLast,        // its last move
  rsBackTen,     // ten moves back
  rsForwardTen,  // ten moves forward
  rsReadStones,  // the stones said in words, where the host speaks
};

struct TReadingKey {
  TShortCut Chord;
  TReadingStep Step;
};

// The whole map, for hosts that list it and for tests.
std::span<const TReadingKey> ReadingKeys();

// The step a chord reads, rsNone for any other chord (a modifier held
// included: those chords are the form's).
TReadingStep ReadingStepOf(TShortCut chord);

// A control with the focus that keeps plain keys to itself: edits, memos,
// combo boxes, spin edits and radio groups use the arrows and Home/End.
bool KeepsPlainKeys(const TControl& focused);

// Whole notches in a wheel turn of `delta` (120 a notch, positive away from
// the user); the rest stays in `pending` for the next turn, so fine-grained
// wheels step as often as notched ones.
int32_t WheelNotches(int32_t delta, int32_t& pending);

}  // namespace pel
