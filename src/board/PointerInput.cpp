// What a click does in each input mode, the four pointer messages and the
// hover outline.
#include "board/BadukTable.h"
#include "board/BoardView.h"
#include "platform/UiServices.h"

namespace pel {

namespace {
// Bit of the keys value that Shift sets in the pointer messages.
constexpr int32_t kKeyShift = 4;
// Bit of the keys value that Control sets.
constexpr int32_t kKeyControl = 8;
}  // namespace

// A zoom selection takes the press first. In view mode a click acts on the press; every other mode
// waits for the release.
void ZBadukTable::MouseLeftDown(int32_t px, int32_t py, int32_t keys) {
  if (ZoomPress(px, py)) return;
  if (FInputMode == modeView) HandleClick(px, py, keys, 1);
}

void ZBadukTable::MouseLeftUp(int32_t px, int32_t py, int32_t keys) {
  if (ZoomRelease()) return;
  // The counterpart of MouseLeftDown: a non-view click acts on release, so a press and release
  // never both act.
  if (FInputMode != modeView) HandleClick(px, py, keys, 1);
}

void ZBadukTable::MouseRightDown(int32_t px, int32_t py, int32_t keys) {
  // The primary button owns a selection in progress.
  if (ZoomSelecting()) return;
  if (FInputMode != modeView) {
    // The right button passes 2, which HandleClick casts to stType as white, just as the left
    // button's 1 gives black.
    HandleClick(px, py, keys, 2);
    return;
  }
  // With a popup menu the host shows it instead of going back a move.
  if (!FHasPopupMenu) SetOrderNo(FOrderNo - 1);
}

void ZBadukTable::MouseMove(int32_t px, int32_t py, int32_t keys) {
  (void)keys;
  if (ZoomMove(px, py)) return;
  // FCurrStoneType holds the colour of the last move played, so in game mode the outline follows
  // the pointer only when that move was not the user's.
  if (FInputMode == modeEdit || (FInputMode == modeGame && FMyStoneType != FCurrStoneType)) {
    bool inside = false;
    const TPoint p = PointAtPixel(px, py, inside);
    // A point outside the view leaves the old hover point in place.
    if (inside) SetHoverPoint(p.X, p.Y);
  }
}

void ZBadukTable::SetHoverPoint(int32_t x, int32_t y) {
  // An unchanged point returns early, so moving within one point causes no redraw.
  if (x == FHoverX && y == FHoverY) return;
  // Coordinates of 0 or less mean there is no hover point yet, so there is nothing to redraw as
  // unlit.
  if (FHoverX > 0 && FHoverY > 0) {
    if (const ZBadukStone* old = Stone(FHoverX, FHoverY)) old->RedrawPoint(false);
  }
  if (const ZBadukStone* now = Stone(x, y)) now->RedrawPoint(true);
  FHoverX = x;
  FHoverY = y;
}

void ZBadukTable::HandleClick(int32_t px, int32_t py, int32_t keys, uint8_t button) {
  // The error is cleared first, so FLastError below reflects only this click's move.
  SetError(erNone);
  bool inside = false;
  const TPoint p = PointAtPixel(px, py, inside);
  if (!inside) return;
  const int32_t x = p.X;
  const int32_t y = p.Y;
  // Inside the view means 1..BoardSize + 1, so the grid index is valid.
  ZBadukStone& point = At(x, y);
  const stType t = point.StoneType();
  const bool empty = t == stNone;
  const bool onBoard = OnBoard(x, y);

  switch (FInputMode) {
    case modeGame: {
      if (!empty || !onBoard) return;
      // It is the user's turn when the last move was the other colour, or, before any move, when
      // the user plays the start colour.
      const bool myTurn = (FCurrStoneType == stBlack && FMyStoneType == stWhite) ||
                          (FCurrStoneType == stWhite && FMyStoneType == stBlack) ||
                          (FCurrStoneType == stNone && FMyStoneType == FStartStoneType);
      if (!myTurn) return;
      PlayMove(x, y, 0, true);
      // The click is reported only if PlayMove set no ko or suicide error.
      if (FLastError == erNone && OnClickStone) OnClickStone(this, x, y, keys, FCurrStoneType);
      return;
    }
    case modeEdit: {
      // While an earlier move is shown a click only brings back the last one.
      if (FOrderNo < FOrderNum) {
        SetOrderNo(FOrderNum);
        return;
      }
      // The host hears the click before the point changes; button 1 or 2 is passed as black or
      // white.
      if (OnClickStone) OnClickStone(this, x, y, keys, static_cast<stType>(button));
      // With static input or Control, a stone is set directly on an empty board point and marked
      // preset.
      if (FInputStatic || (keys & kKeyControl)) {
        if (empty && onBoard) {
          point.SetStoneType(static_cast<stType>(button));
          point.SetPreset(true);
        }
        // Shift reports the point's stone without opening the stone editor.
        if (keys & kKeyShift) {
          if (OnPutStone) OnPutStone(this, x, y, point.StoneType());
          return;
        }
        // Only preset points go to the stone editor, so a Control-click on an occupied, unpreset
        // point changes nothing.
        if (point.Preset()) {
          UiServices().EditStone(point);
          if (OnPutStone) OnPutStone(this, x, y, point.StoneType());
        }
        return;
      }
      // Shift on a preset stone erases it; played stones are not erased this way.
      if ((keys & kKeyShift) && !empty && point.Preset()) {
        point.SetStoneType(stNone);
        if (OnPutStone) OnPutStone(this, x, y, stNone);
        return;
      }
      // A move is played only when keys is 0 or 1, so Control or Shift never plays here.
      if (empty && onBoard && (keys == 0 || keys == 1)) PlayMove(x, y, 0, true);
      return;
    }
    case modeView:
      // In view mode every click on the board advances one move and moves the hover to the clicked
      // point.
      SetOrderNo(FOrderNo + 1);
      SetHoverPoint(x, y);
      if (OnClickStone) OnClickStone(this, x, y, keys, static_cast<stType>(button));
      return;
    case modeHousing:
    case modeQuiz:
      // The host gets the point's own stone type, not the button.
      if (OnClickStone) OnClickStone(this, x, y, keys, t);
      return;
  }
}

}  // namespace pel
