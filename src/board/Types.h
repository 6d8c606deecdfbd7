#pragma once
// Enumerations, small value types and event types of the board.
// The ordinals are stored in the Data string and in record files: never reorder.

#include <cstdint>
#include <functional>

#include "platform/Color.h"
#include "platform/Cursor.h"
#include "platform/Rect.h"

namespace pel {

class ZBadukTable;

enum stType : uint8_t { stNone, stBlack, stWhite, stChar, stInfo, stHousing, stPass };
enum shShape : uint8_t { shNone, shCircle, shTriangle, shCross, shPlus, shRect };
enum flFlag : uint8_t {
  flNone,
  flTemp,
  flBlackDead,
  flWhiteDead,
  flBlackStone,
  flWhiteStone,
  flBlackArea,
  flWhiteArea,
  flEmptyArea,
  flEmptyUser
};
enum ZInputmode : uint8_t { modeGame, modeEdit, modeView, modeHousing, modeQuiz };
enum ZAlignH : uint8_t { ahLeft, ahCenter, ahRight };
enum ZAlignV : uint8_t { avTop, avCenter, avBottom };
enum ZBadukError : uint8_t { erNone, erSuicide, erKo };
enum TBorderStyle : uint8_t { bsNone, bsSingle };

// a + b, held at the ends of the 32-bit range instead of overflowing.
constexpr int32_t SaturatedSum(int32_t a, int64_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}

// A system colour (top bit set); the host maps it to a real colour.
constexpr TColor clWindow = 0x80000005u;

// Events: Sender first, raised only when assigned.
using ZNotifyEvent = std::function<void(ZBadukTable* Sender)>;
using ZNotifyStone = std::function<void(ZBadukTable* Sender, int32_t posx, int32_t posy, stType typ)>;
using ZNotifyClick =
    std::function<void(ZBadukTable* Sender, int32_t posx, int32_t posy, int32_t Key, stType typ)>;
using ZNotifyError = std::function<void(ZBadukTable* Sender, ZBadukError error)>;
using ZNotifyDeadStone =
    std::function<void(ZBadukTable* Sender, int32_t posx, int32_t posy, stType st, int32_t deadnum)>;

}  // namespace pel
