#pragma once
// The game told in words, for readers who cannot see the board: the move
// on show and the stones on the board, by the usual coordinates. Every host
// says the same words. Texts are code page 949.

#include <cstdint>
#include <string>

namespace pel {

class ZBadukTable;

// "D4": the column letter A..T without I, the row counted from the bottom
// of a board of boardSize; empty for a point off that board.
std::string PointName(int32_t x, int32_t y, int32_t boardSize);

// The move on show: "흑 17 D4", "백 18 통과", "흑 19 Q16, 2점 따냄";
// "첫 수 전" before the first move.
std::string MoveAnnouncement(const ZBadukTable& table);

// The stones on the board in reading order, from the top row down and left
// to right: "흑 2점: D16, Q4. 백 1점: C3."; "빈 바둑판" without stones.
std::string PositionText(const ZBadukTable& table);

}  // namespace pel
