// The Data string: the whole game as ";"-ended P, V, S, O and D entries.

#include <array>
#include <string>

#include "board/BadukTable.h"
#include "text/GenUtils.h"
#include "platform/BusyCursor.h"

namespace pel {

namespace {

const char* ColourLetter(stType t) { return t == stBlack ? "B" : t == stWhite ? "W" : "X"; }

void AppendInt(std::string& out, int32_t v) { out += std::to_string(v); }

// The format has no escaping: a label's ";" or "," would end its entry or
// field early and could let the rest read as entries of its own. Such bytes
// are left out, so the label reads back without them and nothing else changes.
std::string EntryText(stType type, const std::string& label, int32_t orderNo) {
  if (label.empty()) {
    // A setup stone's move number has no field of its own; carried as its label.
    if ((type == stBlack || type == stWhite) && orderNo != 0) return std::to_string(orderNo);
    return {};
  }
  std::string text;
  for (char c : label)
    if (c != ';' && c != ',') text += c;
  return text;
}

int32_t NumberField(std::string_view& fields, int32_t def) { return IntegerTextDef(CutTokenView(fields, ","), def); }

}  // namespace

std::string ZBadukTable::GetDataString() {
  SetOrderNo(FOrderNum);

  std::string out;
  if (FStartStoneType == stBlack || FStartStoneType == stWhite) {
    out += FStartStoneType == stBlack ? "P=B," : "P=W,";
    AppendInt(out, FStartOrderNo);
    out += ';';
  }

  out += "V=";
  AppendInt(out, FViewRect.Left);
  out += ',';
  AppendInt(out, FViewRect.Top);
  out += ',';
  AppendInt(out, FViewRect.Right);
  out += ',';
  AppendInt(out, FViewRect.Bottom);
  out += ';';

  // The setup as it was before the moves: a setup stone that a move captured
  // is written from the record of its capture, ahead of the D entry that
  // takes it off again, so it survives a round trip.
  std::array<std::array<const ZMoveRecord*, kGridSize + 1>, kGridSize + 1> captured{};
  for (const ZMoveRecord& r : FMoveList) {
    if (r.Kind != 0 && r.WasPreset && OnBoard(r.X, r.Y) && !captured[r.X][r.Y]) captured[r.X][r.Y] = &r;
  }
  int32_t count = 0;
  auto entry = [&](int32_t x, int32_t y, stType type, shShape shape, const std::string& text) {
    out += 'S';
    AppendInt(out, ++count);
    out += '=';
    AppendInt(out, x);
    out += ',';
    AppendInt(out, y);
    out += ',';
    AppendInt(out, type);
    out += ',';
    AppendInt(out, shape);
    out += ',';
    out += text;
    out += ';';
  };
  for (int32_t y = 1; y <= FBoardSize; ++y) {
    for (int32_t x = 1; x <= FBoardSize; ++x) {
      const ZBadukStone& p = At(x, y);
      if (p.StoneType() != stNone && p.Preset()) {
        entry(x, y, p.StoneType(), p.StoneShape(), EntryText(p.StoneType(), p.StoneChar(), p.StoneOrderNo()));
      } else if (const ZMoveRecord* r = captured[x][y]) {
        entry(x, y, r->StoneType, r->Shape, EntryText(r->StoneType, RemovedLabel(*r), r->StoneNo));
      }
    }
  }

  const bool withSeconds = FTimeBlack > 0 && FTimeWhite > 0;
  for (const ZMoveRecord& r : FMoveList) {
    out += r.Kind == 0 ? 'O' : 'D';
    AppendInt(out, r.MoveNo);
    out += '=';
    out += ColourLetter(r.StoneType);
    out += ',';
    AppendInt(out, r.X);
    out += ',';
    AppendInt(out, r.Y);
    if (r.Kind == 0 && withSeconds) {
      out += ',';
      AppendInt(out, r.Seconds);
    }
    out += ';';
  }
  return out;
}

bool ZBadukTable::SetDataString(std::string_view data) {
  ClearGame(false);
  if (data.empty()) return false;

  TBusyScope busy(DefaultBusyCursor());
  const bool sound = FSoundEnabled;
  FSoundEnabled = false;

  // Whether any entry was taken: a text without one is not a game at all.
  bool taken = false;
  std::string_view text = data;
  for (;;) {
    std::string_view fields = CutTokenTrimView(text, ";");
    if (fields.empty()) break;
    const std::string_view key = CutTokenView(fields, "=");
    if (key.empty()) continue;

    // Cases that skip their entry leave with break; those that take it set taken.
    switch (key[0]) {
      case 'O': {
        CutTokenView(fields, ",");  // colour letter: colours alternate instead
        int32_t x = 0, y = 0;
        const bool xRead = TryIntegerText(CutTokenView(fields, ","), x);
        const bool yRead = TryIntegerText(CutTokenView(fields, ","), y);
        const int32_t seconds = IntegerTextDef(fields, 0);
        // A pass is written with the point 0, 0; other points off the board,
        // and entries without a point, are skipped.
        const bool pass = xRead && yRead && x == 0 && y == 0;
        if (!pass && !OnBoard(x, y)) break;
        if (ZMoveRecord* r = PlayMove(x, y, 0, false)) r->Seconds = static_cast<int16_t>(seconds);
        // Any number of seconds may stand here: the sums stop at the ends of their range.
        if (FCurrStoneType == stBlack) FTimeBlack = SaturatedSum(FTimeBlack, seconds);
        else if (FCurrStoneType == stWhite) FTimeWhite = SaturatedSum(FTimeWhite, seconds);
        taken = true;
        break;
      }
      case 'D': {
        const stType colour = CutTokenView(fields, ",") == "B" ? stBlack : stWhite;
        const int32_t x = NumberField(fields, 0);
        const int32_t y = NumberField(fields, 0);
        if (!OnBoard(x, y)) break;
        if (colour == stBlack) ++FDeadBlack;
        else ++FDeadWhite;
        AddMoveRecord(1, x, y, colour);
        taken = true;
        break;
      }
      case 'S': {
        const int32_t x = NumberField(fields, 0);
        const int32_t y = NumberField(fields, 0);
        const int32_t type = NumberField(fields, 0);
        const int32_t shape = NumberField(fields, 0);
        const std::string_view label = CutTokenView(fields, ",");
        if (!OnBoard(x, y)) break;
        // Values outside the enumerations must not reach the board.
        if (type < stNone || type > stPass || shape < shNone || shape > shRect) break;
        SetPoint(x, y, static_cast<stType>(type), static_cast<shShape>(shape), label, true);
        taken = true;
        break;
      }
      case 'P': {
        FStartStoneType = CutTokenView(fields, ",") == "W" ? stWhite : stBlack;
        SetStartOrderNo(NumberField(fields, 1));
        taken = true;
        break;
      }
      case 'V': {
        const int32_t left = NumberField(fields, 1);
        const int32_t top = NumberField(fields, 1);
        const int32_t right = NumberField(fields, 20);
        const int32_t bottom = NumberField(fields, 20);
        SetViewRect(left, top, right, bottom);
        taken = true;
        break;
      }
      default:
        break;
    }
  }

  FSoundEnabled = sound;
  return taken;
}

}  // namespace pel
