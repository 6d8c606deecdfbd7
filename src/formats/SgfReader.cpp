#include "formats/SgfReader.h"

#include "board/BadukTable.h"
#include "formats/GenUtils.h"
#include "formats/RecordFile.h"

namespace pel {

namespace {

bool IsBoardLetter(char c) { return c >= 'a' && c <= 's'; }

// "B[pd]" or "W[pd]", exactly five bytes.
bool IsMoveNode(std::string_view node) {
  return node.size() == 5 && (node[0] == 'B' || node[0] == 'W') && node[1] == '[' && IsBoardLetter(node[2]) &&
         IsBoardLetter(node[3]) && node[4] == ']';
}

constexpr std::string_view kBlackKey = "\xC8\xE6";  // "흑"
constexpr std::string_view kWhiteKey = "\xB9\xE9";  // "백"

}  // namespace

TSgfGame ParseSgf(std::string_view text) {
  TSgfGame game;
  std::string_view rest = text;
  CutTokenTrimView(rest, ";");  // whatever stands before the first node, normally "("
  const std::string_view firstNode = CutTokenTrimView(rest, ";");

  std::string_view ev, pb, br, pw, wr, dt;
  std::string_view props = firstNode;
  while (!props.empty()) {
    // Keys are compared as cut, so a property on a new line begins with the line break.
    const std::string_view key = CutTokenView(props, "[");
    const std::string_view value = CutTokenView(props, "]");
    if (key == "DT") dt = value;
    else if (key == "PB") pb = value;
    else if (key == "PW") pw = value;
    else if (key == "BR") br = value;
    else if (key == "WR") wr = value;
    else if (key == "EV") ev = value;
  }

  std::string_view lines = firstNode;
  CutTokenTrimView(lines, "\n");
  while (!lines.empty()) {
    const std::string_view key = CutTokenTrimView(lines, ":");
    const std::string_view value = CutTokenTrimView(lines, "\n");
    if (key == kBlackKey) pb = value;
    else if (key == kWhiteKey) pw = value;
  }

  game.Info.reserve(32 + ev.size() + pb.size() + br.size() + pw.size() + wr.size() + dt.size());
  game.Info.append(";").append(ev).append(";;");
  game.Info.append(pb).append(" ").append(br).append(";;");
  game.Info.append(pw).append(" ").append(wr).append(";;;");
  game.Info.append(dt).append(";;;");

  while (!rest.empty()) {
    const std::string_view node = CutTokenTrimView(rest, ";");
    if (IsMoveNode(node))
      game.Moves.push_back({static_cast<uint8_t>(node[2] - 'a' + 1), static_cast<uint8_t>(node[3] - 'a' + 1)});
  }
  return game;
}

void ReadSgfData(ZBadukTable& table, std::span<const uint8_t> bytes, std::string& info) {
  const std::string text = RecordText(bytes);
  TSgfGame game = ParseSgf(text);
  info = std::move(game.Info);
  // The letter only has to be there: colours alternate from black.
  for (const TSgfMove& m : game.Moves) table.PlayMove(m.X, m.Y, 0, true);
}

}  // namespace pel
