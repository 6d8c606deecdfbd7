// tavolin render: the board as a PNG, read back and checked at a few pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "PngWriter.h"
#include "render/Media.h"
#include "cli_run.h"

namespace {

using pel::test::RunTavolin;
using pel::test::ShellQuote;
using pel::test::TCliRun;

pel::Bitmap ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  pel::Bitmap bmp;
  EXPECT_TRUE(pel::DecodePng(bytes, bmp)) << path;
  return bmp;
}

std::string TempPng(const char* name) {
  return (testing::TempDir() + "/" + name + "-" + std::to_string(getpid()) + ".png");
}

TEST(CliRender, EditorBoardWithStones) {
  const std::string out = TempPng("editor");
  const TCliRun r = RunTavolin({"render", "--data", "O1=B,4,4;O2=W,16,16;", "-o", out});
  ASSERT_EQ(r.status, 0) << r.err;
  const pel::Bitmap bmp = ReadPng(out);
  ASSERT_EQ(bmp.Width(), 341);
  ASSERT_EQ(bmp.Height(), 340);
  // The free column right of the ruler shows the board colour.
  EXPECT_EQ(bmp.Pixel(340, 100), pel::RGB(253, 210, 124));
  // Black stone at (4, 4): its cell is (51, 51, 68, 68); the white one at (16, 16).
  // Off-centre, clear of the move numbers and the last-move mark.
  EXPECT_LT(pel::GetR(bmp.Pixel(55, 55)), 90);
  EXPECT_GT(pel::GetR(bmp.Pixel(267, 263)), 170);
  EXPECT_GT(pel::GetB(bmp.Pixel(267, 263)), 150);  // grey-white, not wood
  // The corner cell is wood only.
  const pel::Bitmap& wood = pel::WoodImage();
  EXPECT_EQ(bmp.Pixel(330, 330), wood.Pixel(330 % 233, 330 % 233));
  std::remove(out.c_str());
}

TEST(CliRender, SizeViewAndOrnament) {
  const std::string out = TempPng("zoom");
  const TCliRun r = RunTavolin({"render", "--size", "300x200", "--view", "1,1,5,5", "--image-back", "--options",
                         "BoardSize=9;", "--data", "O1=B,3,3;", "-o", out});
  ASSERT_EQ(r.status, 0) << r.err;
  const pel::Bitmap bmp = ReadPng(out);
  ASSERT_EQ(bmp.Width(), 300);
  ASSERT_EQ(bmp.Height(), 200);
  // 5 x 5 cells of 40 pixels centred: x = 50..249; the sides show the ornament, not the colour.
  EXPECT_NE(bmp.Pixel(10, 100), pel::RGB(253, 210, 124));
  EXPECT_NE(bmp.Pixel(290, 100), pel::RGB(253, 210, 124));
  EXPECT_LT(pel::GetR(bmp.Pixel(140, 90)), 90);  // the black stone at (3, 3), centre (150, 100)
  std::remove(out.c_str());
}

TEST(CliRender, UsageErrors) {
  struct Case {
    std::initializer_list<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"render", "--data", "O1=B,4,4;"}, "-o"},
      {{"render", "-o", "/tmp/x.png"}, "no game"},
      {{"render", "--size", "300", "--data", "O1=B,4,4;", "-o", "/tmp/x.png"}, "--size"},
      {{"render", "--size", "0x10", "--data", "O1=B,4,4;", "-o", "/tmp/x.png"}, "--size"},
      {{"render", "--size", "-3x10", "--data", "O1=B,4,4;", "-o", "/tmp/x.png"}, "--size"},
      {{"render", "--view", "1,2,3", "--data", "O1=B,4,4;", "-o", "/tmp/x.png"}, "--view"},
      {{"render", "--move", "x", "--data", "O1=B,4,4;", "-o", "/tmp/x.png"}, "--move"},
      {{"render", "--bogus", "--data", "O1=B,4,4;", "-o", "/tmp/x.png"}, "--bogus"},
  };
  for (const Case& c : cases) {
    const TCliRun r = RunTavolin(c.args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(CliRender, UnwritableOutputFails) {
  const TCliRun r = RunTavolin({"render", "--data", "O1=B,4,4;", "-o", "/nonexistent-dir/x.png"});
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(r.err.empty());
}

TEST(CliRender, HelpListsTheCommand) {
  std::string cmd = std::string(PELMORAT_TAVOLIN) + " --help";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  EXPECT_NE(out.find("tavolin render"), std::string::npos);
}

}  // namespace
