/*
 * Turns the table's state into the texts read aloud. The move announcement asks the table for the
 * move now on show and its summary. It then joins the colour word, the move number, the point name
 * or the pass word, and the capture count. The position text scans the board from row 1 to the
 * last row, left to right, and keeps one list of names for each colour. Both texts name points
 * through PointName and use the fixed code page 949 words declared here.
 */
#include "board/MoveSpeech.h"

#include "board/BadukTable.h"

namespace pel {

namespace {

// Code page 949 bytes of the words.
constexpr const char* kBlack = "\xC8\xE6";                                   // 흑
constexpr const char* kWhite = "\xB9\xE9";                                   // 백
constexpr const char* kPass = "\xC5\xEB\xB0\xFA";                            // 통과
constexpr const char* kStones = "\xC1\xA1";                                  // 점
constexpr const char* kCaptured = "\xC1\xA1" " " "\xB5\xFB\xB3\xBF";         // 점 따냄
constexpr const char* kBeforeFirst = "\xC3\xB9" " " "\xBC\xF6" " " "\xC0\xFC";  // 첫 수 전
constexpr const char* kEmptyBoard = "\xBA\xF3" " " "\xB9\xD9\xB5\xCF\xC6\xC7";  // 빈 바둑판

// Any value other than white gives the black word, including none or pass, so callers check for
// black or white first.
const char* ColourWord(stType t) { return t == stWhite ? kWhite : kBlack; }

}  // namespace

std::string MoveAnnouncement(const ZBadukTable& table) {
  const int32_t n = table.OrderNo();
  const ZMoveSummary m = table.SummarizeMove(n);
  // When the table finds no move at the number: a number below the start, or an empty game, gives
  // the before-first words; otherwise the text is the bare number, e.g. "17".
  if (!m.Found) return n < table.StartOrderNo() || !table.HasMoves() ? kBeforeFirst : std::to_string(n);
  // Only a black or white move gets a colour word and a space; any other colour starts the text
  // with the number itself.
  std::string text = m.Colour == stBlack || m.Colour == stWhite ? std::string(ColourWord(m.Colour)) + " " : "";
  text += std::to_string(n);
  const std::string point = m.Pass ? kPass : PointName(m.X, m.Y, table.BoardSize());
  // PointName returns an empty string for a point off the board, so no trailing space or name is
  // added in that case.
  if (!point.empty()) text += " " + point;
  // For example, 2 captures add ", 2" followed by the capture words.
  if (m.Captures > 0) text += ", " + std::to_string(m.Captures) + kCaptured;
  return text;
}

std::string PositionText(const ZBadukTable& table) {
  std::string names[2];
  int32_t counts[2] = {0, 0};
  const int32_t size = table.BoardSize();
  for (int32_t y = 1; y <= size; ++y) {
    for (int32_t x = 1; x <= size; ++x) {
      const ZBadukStone* s = table.Stone(x, y);
      // Points without a grid entry, labels and marks are skipped, so only black and white stones
      // are counted.
      if (!s || (s->StoneType() != stBlack && s->StoneType() != stWhite)) continue;
      const size_t i = s->StoneType() == stBlack ? 0 : 1;
      // The post-increment reads 0 for the first stone of a colour, so no comma goes before it:
      // D16 and then Q4 give "D16, Q4".
      names[i] += (counts[i]++ ? ", " : "") + PointName(x, y, size);
    }
  }
  std::string text;
  for (size_t i = 0; i < 2; ++i) {
    if (counts[i] == 0) continue;
    // A single space separates the black sentence from the white one.
    if (!text.empty()) text += ' ';
    text += std::string(i == 0 ? kBlack : kWhite) + " " + std::to_string(counts[i]) + kStones + ": " + names[i] + ".";
  }
  // Both counts are zero here, so the empty-board words are returned.
  return text.empty() ? kEmptyBoard : text;
}

}  // namespace pel
