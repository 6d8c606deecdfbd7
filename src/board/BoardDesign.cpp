/*
 * Copies every field of a board design onto a board through its setters, one call per field, so a
 * board takes a form's whole setup in a single call.
 */
#include "board/BoardDesign.h"

#include "board/BadukTable.h"

namespace pel {

void ApplyBoardDesign(ZBadukTable& t, const TBoardDesign& d) {
  // The setters run in the design's field order. A new field needs its own call here, or the board
  // keeps whatever value it had for it.
  t.SetColor(d.Color);
  t.SetBorderStyle(d.BorderStyle);
  t.SetStartOrderNo(d.StartOrderNo);
  t.SetStartStoneType(d.StartStoneType);
  t.SetShowMarkingNo(d.ShowMarkingNo);
  t.SetShowImageTable(d.ShowImageTable);
  t.SetShowImageStone(d.ShowImageStone);
  t.SetShowStone(d.ShowStone);
  t.SetShowImageBack(d.ShowImageBack);
  t.SetInputMode(d.InputMode);
  t.SetAlignHorizontal(d.AlignHorizontal);
  t.SetAlignVertical(d.AlignVertical);
  t.SetRecordTime(d.RecordTime);
  t.SetMakeEvtOnLoad(d.MakeEvtOnLoad);
  t.SetMyStoneType(d.MyStoneType);
  t.SetInputStatic(d.InputStatic);
  t.SetBoardSize(d.BoardSize);
  t.SetShowOrderNo(d.ShowOrderNo);
  t.SetShowRuller(d.ShowRuller);
  t.SetSoundEnabled(d.SoundEnabled);
}

}  // namespace pel
