#pragma once
// The game told in words, for readers who cannot see the board: the move
// on show and the stones on the board, named as the ruler shows them
// (PointNames.h). Every host says the same words. Texts are code page 949.

#include <cstdint>
#include <string>

#include "board/PointNames.h"

namespace pel {

class ZBadukTable;

// The move on show: "흑 17 D4", "백 18 통과", "흑 19 Q16, 2점 따냄";
// "첫 수 전" before the first move.
std::string MoveAnnouncement(const ZBadukTable& table);

// The stones on the board in reading order, from the top row down and left
// to right: "흑 2점: D16, Q4. 백 1점: C3."; "빈 바둑판" without stones.
std::string PositionText(const ZBadukTable& table);

}  // namespace pel
