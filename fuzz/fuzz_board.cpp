// Arbitrary bytes as a sequence of board operations: moves with and without
// the rules anywhere (also off the board), navigation, cutting, setup points,
// size changes, clearing and copying. Nothing may crash, hang or read out of
// bounds (negative start numbers, numbers beyond 16 bits and at the ends of
// the 32-bit range included).

#include <cstddef>
#include <cstdint>

#include "FuzzBytes.h"
#include "board/BadukTable.h"

namespace {

struct Reader : FuzzBytes {
  using FuzzBytes::FuzzBytes;
  int32_t Small() { return static_cast<int8_t>(Byte()); }
  int32_t Wide() {
    const uint32_t v = static_cast<uint32_t>(Byte()) | static_cast<uint32_t>(Byte()) << 8;
    return static_cast<int16_t>(v);
  }
  int32_t Full() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    return static_cast<int32_t>(v);
  }
};

// A step from n that stays in the 32-bit range.
int32_t Step(int32_t n, int32_t by) { return pel::SaturatedSum(n, by); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pel::ZBadukTable t;
  pel::ZBadukTable other;
  t.SetSoundEnabled(false);
  Reader in{data, size};
  int steps = 0;
  while (in.More() && ++steps < 2000) {
    switch (in.Byte() % 14) {
      case 0:
      case 1:
      case 2: {
        const int32_t x = in.Small();
        const int32_t y = in.Small();
        t.PlayMove(x, y, in.Wide(), true);
        break;
      }
      case 3: {
        const int32_t x = in.Small();
        const int32_t y = in.Small();
        t.PlayMove(x, y, 0, false);
        break;
      }
      case 4: t.SetOrderNo(Step(t.OrderNo(), in.Small())); break;
      case 5: t.SetOrderNo((in.Byte() & 1) ? in.Full() : in.Wide()); break;
      case 6: t.SetOrderNum(Step(t.OrderNum(), -(in.Byte() % 4))); break;
      case 7: {
        const int32_t x = in.Small();
        const int32_t y = in.Small();
        const auto type = static_cast<pel::stType>(in.Byte() % 8);
        const auto shape = static_cast<pel::shShape>(in.Byte() % 7);
        t.SetPoint(x, y, type, shape, (in.Byte() & 1) ? "7" : "", in.Byte() & 1);
        break;
      }
      case 8: t.SetBoardSize(in.Small()); break;
      case 9: t.ClearGame(in.Byte() & 1); break;
      case 10:
        t.SetStartOrderNo((in.Byte() & 1) ? in.Full() : in.Wide());
        t.SetStartStoneType(static_cast<pel::stType>(in.Byte() % 8));
        break;
      case 11:
        t.SetError(pel::erNone);
        // Times at the ends of their range, for the clock to tick on.
        if (in.Byte() & 1) {
          t.SetTimeBlack(in.Full());
          t.SetTimeWhite(in.Full());
        }
        break;
      case 12: other.CopyGameFrom(t, in.Byte() & 1); break;
      case 13: {
        const int32_t x = in.Small();
        const int32_t y = in.Small();
        t.SetViewRect(x, y, in.Small(), in.Small());
        t.SetMarkingNo(in.Small());
        t.FindMoveStone(in.Full());
        t.FindLastPutRecord(in.Small(), in.Small());
        t.ClockTick();
        break;
      }
    }
  }
  return 0;
}
