// The Data string: the whole game as ";"-ended P, V, S, O and D entries.

#include <array>
#include <cstdint>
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
  auto move = [&](char kind, int32_t number, stType colour, int32_t x, int32_t y, bool seconds, int32_t s) {
    out += kind;
    AppendInt(out, number);
    out += '=';
    out += ColourLetter(colour);
    out += ',';
    AppendInt(out, x);
    out += ',';
    AppendInt(out, y);
    if (seconds) {
      out += ',';
      AppendInt(out, s);
    }
    out += ';';
  };
  // A move played on an occupied point has no record but used up its number:
  // written again in its place, it reads back the same way, and the moves
  // after it keep their numbers and colours.
  size_t used = 0;
  auto usedUpTo = [&](int32_t number) {
    for (; used < FUsedNumbers.size() && FUsedNumbers[used].Number < number; ++used) {
      const TUsedNumber& u = FUsedNumbers[used];
      move('O', u.Number, u.Colour, u.X, u.Y, withSeconds, u.Seconds);
    }
  };
  for (const ZMoveRecord& r : FMoveList) {
    usedUpTo(r.MoveNo);
    move(r.Kind == 0 ? 'O' : 'D', r.MoveNo, r.StoneType, r.X, r.Y, r.Kind == 0 && withSeconds, r.Seconds);
  }
  usedUpTo(INT32_MAX);
  return out;
}

bool ZBadukTable::SetDataString(std::string_view data, TDataReport* report) {
  ClearGame(false);
  TDataReport refused;
  if (!report) report = &refused;
  *report = TDataReport{};
  if (data.empty()) return false;

  TBusyScope busy(DefaultBusyCursor());
  const bool sound = FSoundEnabled;
  FSoundEnabled = false;

  // Whether any entry was taken: a text without one is not a game at all.
  bool taken = false;
  std::string_view text = data;
  for (;;) {
    // The last entry needs no ";", but one that cannot be read there is a
    // text cut off in its middle.
    const bool last = text.find(';') == std::string_view::npos;
    std::string_view fields = CutTokenTrimView(text, ";");
    if (fields.empty()) break;
    const std::string_view key = CutTokenView(fields, "=");
    if (key.empty()) continue;

    // Cases that skip their entry leave with break; those that take it set taken.
    bool entryTaken = false;
    switch (key[0]) {
      case 'O': {
        CutTokenView(fields, ",");  // colour letter: colours alternate instead
        int32_t x = 0, y = 0;
        const bool xRead = TryIntegerText(CutTokenView(fields, ","), x);
        const bool yRead = TryIntegerText(CutTokenView(fields, ","), y);
        // Any number of seconds may stand here: a record holds 16 bits, the
        // sums 32, and each stops at the ends of its range instead of wrapping.
        const int32_t seconds = IntegerTextDef(fields, 0);
        const auto held = static_cast<int16_t>(seconds > INT16_MAX ? INT16_MAX : seconds < INT16_MIN ? INT16_MIN : seconds);
        // A pass is written with the point 0, 0; other points off the board,
        // and entries without a point, are skipped.
        const bool pass = xRead && yRead && x == 0 && y == 0;
        if (!pass && !OnBoard(x, y)) break;
        if (!NumberLeft()) {
          ++report->MovesPastLast;
          entryTaken = true;
          break;
        }
        if (ZMoveRecord* r = PlayMove(x, y, 0, false)) r->Seconds = held;
        else if (!FUsedNumbers.empty() && FUsedNumbers.back().Number == FOrderNum) FUsedNumbers.back().Seconds = held;
        if (FCurrStoneType == stBlack) FTimeBlack = SaturatedSum(FTimeBlack, seconds);
        else if (FCurrStoneType == stWhite) FTimeWhite = SaturatedSum(FTimeWhite, seconds);
        entryTaken = true;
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
        entryTaken = true;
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
        entryTaken = true;
        break;
      }
      case 'P': {
        // The start acts on the first move only: behind it the moves are
        // numbered already, and a new start would renumber none of them.
        if (HasMoves()) {
          ++report->StartsRefused;
          entryTaken = true;
          break;
        }
        FStartStoneType = CutTokenView(fields, ",") == "W" ? stWhite : stBlack;
        if (!SetStartOrderNo(NumberField(fields, 1))) ++report->StartsRefused;
        entryTaken = true;
        break;
      }
      case 'V': {
        const int32_t left = NumberField(fields, 1);
        const int32_t top = NumberField(fields, 1);
        const int32_t right = NumberField(fields, 20);
        const int32_t bottom = NumberField(fields, 20);
        SetViewRect(left, top, right, bottom);
        entryTaken = true;
        break;
      }
      default:
        break;
    }
    taken = taken || entryTaken;
    if (last && !entryTaken && std::string_view("ODSPV").find(key[0]) != std::string_view::npos)
      report->CutOff = true;
  }

  FSoundEnabled = sound;
  return taken;
}

}  // namespace pel
