// Which faces are Korean, and which face a font's text is drawn with.
#include <gtest/gtest.h>

#include "platform/Glyphs.h"

namespace pel {
namespace {

TEST(KoreanFaces, ByName) {
  struct Case {
    const char* name;
    bool korean;
  };
  const Case cases[] = {
      {"\xB1\xBC\xB8\xB2", true},  // 굴림 in code page 949
      {"굴림", true},               // and in UTF-8, as the descriptions write it
      {"Gulim", true},   {"GULIM", true},   {"dotum", true},  {"Batang", true}, {"GungSuh", true},
      {"Arial", false},  {"", false},       {"gulimche", false}, {"gul", false}, {"Times New Roman", false},
      {" gulim", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsKoreanFace(c.name), c.korean) << c.name;
}

TEST(KoreanFaces, HangulTextTakesTheKoreanFaceInAnyFont) {
  struct Case {
    const char* face;
    const char* text;
    bool korean;
  };
  const Case cases[] = {
      {"Arial", "A1", false},
      {"Arial", "\xC8\xE6", true},  // 흑
      {"Arial", "", false},
      {"dotum", "12", true},
      {"\xB1\xBC\xB8\xB2", "abc", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DrawsWithKoreanFace(GlyphFont{c.face, 12, 0}, c.text), c.korean) << c.face << " / " << c.text;
}

}  // namespace
}  // namespace pel
