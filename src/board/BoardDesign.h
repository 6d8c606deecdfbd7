#pragma once
// How a form sets up its board: the look, the input and the display
// options, written once in the board's entry of the form's description.

#include <cstdint>

#include "board/Types.h"
#include "platform/Color.h"

namespace pel {

class ZBadukTable;

struct TBoardDesign {
  TColor Color = clWindow;
  TBorderStyle BorderStyle = bsNone;
  int32_t StartOrderNo = 0;
  stType StartStoneType = stNone;
  bool ShowMarkingNo = false;
  bool ShowImageTable = false;  // the wooden board and stones
  bool ShowImageStone = false;
  bool ShowStone = false;
  bool ShowImageBack = false;
  ZInputmode InputMode = modeGame;
  ZAlignH AlignHorizontal = ahLeft;
  ZAlignV AlignVertical = avTop;
  bool RecordTime = false;
  bool MakeEvtOnLoad = false;
  stType MyStoneType = stNone;
  bool InputStatic = false;
  int32_t BoardSize = 19;
  bool ShowOrderNo = false;
  bool ShowRuller = false;
  bool SoundEnabled = false;
};

// The editor's boards: wood, move numbers, the ruler and the sound on,
// editing, centred in the control.
inline constexpr TBoardDesign kEditorBoardDesign{
    .Color = RGB(253, 210, 124),
    .StartOrderNo = 1,
    .StartStoneType = stBlack,
    .ShowMarkingNo = true,
    .ShowImageTable = true,
    .ShowImageStone = true,
    .ShowStone = true,
    .InputMode = modeEdit,
    .AlignHorizontal = ahCenter,
    .AlignVertical = avCenter,
    .ShowOrderNo = true,
    .ShowRuller = true,
    .SoundEnabled = true,
};

// Sets the board up as the design says, in the order the setters expect
// (the size and the ruler last, each laying the board out once).
void ApplyBoardDesign(ZBadukTable& t, const TBoardDesign& d);

}  // namespace pel
