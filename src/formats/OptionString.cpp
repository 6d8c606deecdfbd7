// The Option string: the board's display options as key=value; entries.

#include <cstdio>
#include <string>

#include "board/BadukTable.h"
#include "text/GenUtils.h"

namespace pel {

std::string ZBadukTable::OptionString() const {
  // Entries come in a fixed order, each ended by ";", as SetOptionString splits them.
  std::string out = "BoardSize=" + std::to_string(FBoardSize) + ";BoardColor=";
  if (FShowImageTable) {
    out += "WoodColor";
  } else {
    char hex[16];
    // The colour is "$" and at least six upper-case hex digits, zero-padded: 0x00A0B0 gives
    // "$00A0B0".
    std::snprintf(hex, sizeof hex, "$%.6X", static_cast<unsigned>(FColor));
    out += hex;
  }
  out += ";ShowOrderNo=";
  out += FShowOrderNo ? '1' : '0';
  out += ";ShowRuller=";
  out += FShowRuller ? '1' : '0';
  out += ";SoundEnabled=";
  out += FSoundEnabled ? '1' : '0';
  out += ';';
  return out;
}

void ZBadukTable::SetOptionString(std::string_view options) {
  std::string_view text = options;
  // Unknown keys are skipped; 19 and 0xFFFFFF are the defaults handed to the text readers for
  // BoardSize and BoardColor.
  while (!text.empty()) {
    std::string_view value = CutTokenView(text, ";");
    const std::string_view key = CutTokenView(value, "=");
    if (key == "BoardSize") {
      SetBoardSize(IntegerTextDef(value, 19));
    } else if (key == "BoardColor") {
      const bool wood = value == "WoodColor";
      // WoodColor turns both image flags on; any other colour turns both off and sets the colour.
      FShowImageTable = wood;
      FShowImageStone = wood;
      if (!wood) SetColor(static_cast<TColor>(HexTextToInt(value, 0xFFFFFF)));
    } else if (key == "ShowOrderNo") {
      SetShowOrderNo(value == "1");
    } else if (key == "ShowRuller") {
      SetShowRuller(value == "1");
    } else if (key == "SoundEnabled") {
      // Sound goes straight to the field, while the other options go through their setters.
      FSoundEnabled = value == "1";
    }
  }
}

}  // namespace pel
