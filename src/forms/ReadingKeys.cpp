/*
 * Maps key chords to reading steps through one constant table, tells which focused controls keep
 * plain keys, and turns wheel deltas into whole notches, carrying the remainder in the caller's
 * counter.
 */
#include "forms/ReadingKeys.h"

#include "widgets/Controls.h"

namespace pel {

namespace {

constexpr TReadingKey kReadingKeys[] = {
    {kcLeft, rsBack},       {kcRight, rsForward},  {kcHome, rsFirst}, {kcEnd, rsLast},
    {kcPrior, rsBackTen},   {kcNext, rsForwardTen}, {'P', rsReadStones},
};

constexpr int32_t kNotch = 120;

}  // namespace

std::span<const TReadingKey> ReadingKeys() { return kReadingKeys; }

TReadingStep ReadingStepOf(TShortCut chord) {
  for (const TReadingKey& k : kReadingKeys)
    if (k.Chord == chord) return k.Step;
  return rsNone;
}

bool KeepsPlainKeys(const TControl& focused) {
  return dynamic_cast<const TEdit*>(&focused) || dynamic_cast<const TMemo*>(&focused) ||
         dynamic_cast<const TComboBox*>(&focused) || dynamic_cast<const TSpinEdit*>(&focused) ||
         dynamic_cast<const TRadioGroup*>(&focused);
}

int32_t WheelNotches(int32_t delta, int32_t& pending) {
  // A turn back against the rest starts afresh: half a notch one way and
  // half the other is no step.
  if ((delta > 0 && pending < 0) || (delta < 0 && pending > 0)) pending = 0;
  // Example: pending 60 and delta 200 give 260, so 2 notches with 20 left. Pending -60 and delta
  // -200 give -2 and -20, since division truncates toward zero.
  const int64_t total = static_cast<int64_t>(pending) + delta;
  const int64_t notches = total / kNotch;
  pending = static_cast<int32_t>(total - notches * kNotch);
  return static_cast<int32_t>(notches);
}

}  // namespace pel
