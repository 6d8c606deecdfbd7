// Diagrams written as EPS by one converter: stones are circles, marks and
// numbers are strings shown on them. No PostScript is interpreted.

#include <cmath>
#include <string>

#include "board/BadukTable.h"
#include "text/ByteStream.h"
#include "text/GenUtils.h"
#include "formats/RecordFile.h"
#include "platform/Errors.h"

namespace pel {

namespace {

constexpr std::string_view kLine1 = "%%!PS-Adobe-2.0";
constexpr std::string_view kLine2 = "%%Creator: VARNIK Convert";
constexpr std::string_view kEndProlog = "%%EndProlog";

// The first count pieces of a line cut at single blanks; missing ones are empty.
void CutPieces(std::string line, std::string* pieces, int count) {
  for (int i = 0; i < count; ++i) pieces[i] = CutToken(line, " ");
}

// A grid line every 14 units; a centre up to 4 before or 9 behind still counts.
// 0 when the text gives no point on the board.
int32_t GridIndex(const std::string& text) {
  const double v = std::nearbyint(TextToFloatDef(text, 0.0));  // halves to the even neighbour
  if (!(v >= -4.0 && v <= 19.0 * 14.0 + 9.0)) return 0;
  return (static_cast<int32_t>(v) + 4) / 14;
}

// The text between the first open and the next close character of a piece;
// empty when either is missing.
std::string Enclosed(const std::string& piece, char open, char close) {
  const size_t b = piece.find(open);
  if (b == std::string::npos) return {};
  const size_t e = piece.find(close, b + 1);
  if (e == std::string::npos) return {};
  return piece.substr(b + 1, e - b - 1);
}

class TEpsReader {
 public:
  explicit TEpsReader(ZBadukTable& table) : table_(table) {}

  bool Read(ByteStream& stream) {
    if (ReadTextLine(stream) != kLine1) return false;
    if (ReadTextLine(stream) != kLine2) return false;
    bool body = false;
    while (!stream.AtEnd()) {
      const std::string line = ReadTextLine(stream);
      if (!body) {
        body = line == kEndProlog;
        continue;
      }
      if (line.find(" fo ") != std::string::npos) Circle(line);
      if (line.find("show") != std::string::npos) Label(line);
    }
    table_.RebuildMovesFromNumbers(minNo_, maxNo_);
    return true;
  }

 private:
  void Circle(const std::string& line) {
    std::string p[11];
    CutPieces(line, p, 11);
    if (p[4] == "7.00") {
      const int32_t x = GridIndex(p[2]);
      const int32_t y = GridIndex(p[3]);
      // A stone off the board is dropped, and its labels with it.
      current_ = (x >= 1 && x <= 19 && y >= 1 && y <= 19) ? table_.Stone(x, y) : nullptr;
      if (current_) {
        current_->SetStoneType(stBlack);
        current_->SetPreset(true);
      }
    } else if (p[4] == "6.50") {
      if (current_) current_->SetStoneType(stWhite);
    }
  }

  void Label(const std::string& line) {
    std::string p[5];
    CutPieces(line, p, 5);
    const std::string& label = p[3];
    if (label.empty() || !current_) return;
    if (label[0] == '(') {
      const std::string text = Enclosed(label, '(', ')');
      if (text.empty()) return;
      switch (text[0]) {
        case 'a': current_->SetStoneShape(shCircle); return;
        case 'b': current_->SetStoneShape(shTriangle); return;
        case 'c': current_->SetStoneShape(shCross); return;
        case 'd': current_->SetStoneShape(shPlus); return;
        case 'e': current_->SetStoneShape(shRect); return;
        case 'f':
          current_->SetStoneType(stInfo);
          current_->SetStoneShape(shCross);
          return;
        default: break;
      }
      current_->SetStoneChar(text);
      if (IsIntegerText(text)) {
        int32_t no = 0;
        if (!TryIntegerText(text, no)) throw NotAnInteger(text);
        if (no < minNo_) minNo_ = no;
        if (no > maxNo_) maxNo_ = no;
        // The number on a stone is its move: keep it as the stone's number
        // too, so rebuilding the moves from the diagram can find the stone.
        const stType t = current_->StoneType();
        if (t == stBlack || t == stWhite) current_->SetStoneOrderNo(no);
      }
    } else if (label[0] == '<') {
      // One CP949 character as four hexadecimal digits; a 0 byte is left out.
      const std::string hex = Enclosed(label, '<', '>');
      const std::string_view h(hex);
      const int32_t first = HexTextToInt(h.substr(0, 2), 0);
      const int32_t second = HexTextToInt(h.size() > 2 ? h.substr(2, 2) : std::string_view(), 0);
      std::string text;
      if (first != 0) text.push_back(static_cast<char>(first));
      if (second != 0) text.push_back(static_cast<char>(second));
      current_->SetStoneChar(text);
    }
  }

  ZBadukTable& table_;
  ZBadukStone* current_ = nullptr;
  int32_t minNo_ = 999;
  int32_t maxNo_ = 0;
};

}  // namespace

bool ReadEpsData(ZBadukTable& table, std::span<const uint8_t> bytes) {
  ByteStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  return TEpsReader(table).Read(stream);
}

}  // namespace pel
