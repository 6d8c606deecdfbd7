// Board points by name, as the ruler shows them: printed and typed.
#include <gtest/gtest.h>

#include "board/BadukTable.h"
#include "board/PointNames.h"

namespace pel {
namespace {

// A point outside 1 to size on either axis, such as x 10 on a 9 board, or 0 or 20 on a 19 board,
// gets an empty name.
TEST(PointNames, NamesAsTheRulerShowsThem) {
  struct Case {
    int32_t x, y, size;
    const char* name;
  };
  // The letter of the column, I included; the row counted from the top.
  const Case cases[] = {
      {4, 16, 19, "D16"}, {16, 4, 19, "P4"}, {1, 1, 19, "A1"}, {1, 19, 19, "A19"}, {9, 10, 19, "I10"},
      {19, 19, 19, "S19"}, {9, 9, 9, "I9"},  {13, 13, 13, "M13"}, {10, 1, 9, ""},   {14, 1, 13, ""},
      {0, 3, 19, ""},      {3, 0, 19, ""},   {3, 20, 19, ""},     {20, 3, 19, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PointName(c.x, c.y, c.size), c.name) << c.x << "," << c.y << " of " << c.size;
}

// For each size, every name equals the label at (x,20) joined to the label at (20,y), and parsing
// it gives the same point back.
TEST(PointNames, EveryNameIsTheRulersLetterAndNumber) {
  for (int32_t size : {9, 13, 19}) {
    ZBadukTable t;
    t.SetBoardSize(size);
    for (int32_t y = 1; y <= size; ++y)
      for (int32_t x = 1; x <= size; ++x) {
        const std::string name = PointName(x, y, size);
        EXPECT_EQ(name, t.Stone(x, 20)->StoneChar() + t.Stone(20, y)->StoneChar()) << x << "," << y;
        int32_t px = 0, py = 0;
        ASSERT_TRUE(ParsePointName(name, px, py)) << name;
        EXPECT_EQ(px, x) << name;
        EXPECT_EQ(py, y) << name;
      }
  }
}

// Accepted: a letter and row in either case, with a leading zero or outer spaces, or "x,y" with
// spaces around the numbers. Refused: T past S, rows outside 1 to 19, a lone letter, a half pair,
// signs, a space inside, trailing text, three numbers, blank input, and digits without a comma.
TEST(PointNames, TypedPoints) {
  struct Case {
    const char* text;
    bool ok;
    int32_t x, y;
  };
  const Case cases[] = {
      {"D4", true, 4, 4},      {"s19", true, 19, 19}, {" i9 ", true, 9, 9}, {" 3 , 18 ", true, 3, 18},
      {"19,1", true, 19, 1},   {"D04", true, 4, 4},   {"T1", false, 0, 0},  {"A0", false, 0, 0},
      {"A20", false, 0, 0},    {"A", false, 0, 0},    {"4,", false, 0, 0},  {",4", false, 0, 0},
      {"A+1", false, 0, 0},    {"D 4", false, 0, 0},  {"D4x", false, 0, 0}, {"4,4,4", false, 0, 0},
      {"0,5", false, 0, 0},    {"5,20", false, 0, 0}, {"-1,5", false, 0, 0}, {"", false, 0, 0},
      {"  ", false, 0, 0},     {"44", false, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t x = -1, y = -1;
    EXPECT_EQ(ParsePointName(c.text, x, y), c.ok) << c.text;
    // A refused text leaves the point as it was.
    EXPECT_EQ(x, c.ok ? c.x : -1) << c.text;
    EXPECT_EQ(y, c.ok ? c.y : -1) << c.text;
  }
}

}  // namespace
}  // namespace pel
