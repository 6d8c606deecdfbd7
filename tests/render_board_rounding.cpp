// Text sizes from floating factors: which way a half goes depends on how the
// factor was held, and a wrong way changes a label by a whole pixel.
#include <gtest/gtest.h>

#include "render/BoardPainter.h"

namespace pel {
namespace {

struct RoundCase {
  const char* what;
  int32_t (*fn)(int32_t);
  int32_t in;
  int32_t out;
};

TEST(BoardRounding, HalvesGoTheWayTheFactorWasHeld) {
  const RoundCase cases[] = {
      {"0.7 x 15 = 10.5 goes down", RoundTimes07, 15, 10},
      {"0.7 x 5 = 3.5 goes down", RoundTimes07, 5, 3},
      {"0.7 x 14 = 9.8", RoundTimes07, 14, 10},
      {"0.7 x 16 = 11.2", RoundTimes07, 16, 11},
      {"0.9 x 15 = 13.5 goes down", RoundTimes09, 15, 13},
      {"0.9 x 17 = 15.3", RoundTimes09, 17, 15},
      {"0.9 x 5 = 4.5 goes down", RoundTimes09, 5, 4},
      {"0.8 x 17 = 13.6", RoundTimes08, 17, 14},
      {"0.8 x 62 = 49.6", RoundTimes08, 62, 50},
      {"0.5 x 17 = 8.5 to even", RoundHalf, 17, 8},
      {"0.5 x 19 = 9.5 to even", RoundHalf, 19, 10},
      {"0.5 x 0", RoundHalf, 0, 0},
  };
  for (const RoundCase& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.what;
}

TEST(BoardRounding, NumberWidthsByLength) {
  struct WidthCase {
    size_t chars;
    int32_t size;
    int32_t width;
  } cases[] = {
      {1, 14, 6},   // 5.6
      {1, 5, 2},    // 0.4 x 5 = 2 exactly
      {2, 15, 5},   // 4.5 goes up
      {2, 5, 2},    // 1.5 goes up
      {3, 14, 4},   // 3.5 to even
      {3, 10, 2},   // 2.5 to even
      {3, 13, 3},   // 3.25
      {4, 15, 3},   // 0.2 x 15 = 3
      {4, 25, 5},
      {4, 13, 3},   // 2.6
      {4, 5, 1},    // 0.2 x 5 = 1
      {4, 35, 7},
      {4, 12, 2},   // 2.4
      {4, 2, 0},    // 0.4
      {5, 15, 2},   // 1.5 goes up
      {5, 25, 3},   // 2.5 goes up
      {6, 15, 0},   // six and more: the face's own width
      {0, 15, 0},
  };
  for (const WidthCase& c : cases)
    EXPECT_EQ(NumberGlyphWidth(c.chars, c.size), c.width) << c.chars << " chars at " << c.size;
}

TEST(BoardRounding, SystemColoursDrawWhite) {
  EXPECT_EQ(DrawColor(0x80000005u), clWhite);
  EXPECT_EQ(DrawColor(RGB(253, 210, 124)), RGB(253, 210, 124));
}

}  // namespace
}  // namespace pel
