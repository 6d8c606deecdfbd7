#include "formats/SgfReader.h"

#include "board/BadukTable.h"
#include "formats/GenUtils.h"
#include "formats/RecordFile.h"

namespace pel {

namespace {

// CutToken and CutTokenTrim on a view into the text, with the same results:
// a long game cut node by node must not copy its rest on every cut.
std::string_view TrimView(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view CutView(std::string_view& text, std::string_view separator) {
  const size_t p = text.find(separator);
  if (p == std::string_view::npos) {
    std::string_view token = text;
    text = {};
    return token;
  }
  std::string_view token = text.substr(0, p);
  text.remove_prefix(p + separator.size());
  return token;
}

std::string_view CutViewTrim(std::string_view& text, std::string_view separator) {
  text = TrimView(text);
  return TrimView(CutView(text, separator));
}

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
  CutViewTrim(rest, ";");  // whatever stands before the first node, normally "("
  const std::string_view firstNode = CutViewTrim(rest, ";");

  std::string_view ev, pb, br, pw, wr, dt;
  std::string_view props = firstNode;
  while (!props.empty()) {
    // Keys are compared as cut, so a property on a new line begins with the line break.
    const std::string_view key = CutView(props, "[");
    const std::string_view value = CutView(props, "]");
    if (key == "DT") dt = value;
    else if (key == "PB") pb = value;
    else if (key == "PW") pw = value;
    else if (key == "BR") br = value;
    else if (key == "WR") wr = value;
    else if (key == "EV") ev = value;
  }

  std::string_view lines = firstNode;
  CutViewTrim(lines, "\n");
  while (!lines.empty()) {
    const std::string_view key = CutViewTrim(lines, ":");
    const std::string_view value = CutViewTrim(lines, "\n");
    if (key == kBlackKey) pb = value;
    else if (key == kWhiteKey) pw = value;
  }

  game.Info.reserve(32 + ev.size() + pb.size() + br.size() + pw.size() + wr.size() + dt.size());
  game.Info.append(";").append(ev).append(";;");
  game.Info.append(pb).append(" ").append(br).append(";;");
  game.Info.append(pw).append(" ").append(wr).append(";;;");
  game.Info.append(dt).append(";;;");

  while (!rest.empty()) {
    const std::string_view node = CutViewTrim(rest, ";");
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
