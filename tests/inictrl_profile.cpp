/*
 * Tests the profile text reader and writer and the file helpers built on them. ProfileText parses
 * a text and answers Value lookups. ProfileTextWithValue returns a new text with one key set.
 * ReadProfileString, WriteProfileString and ProfileFileExists apply the same rules to files on
 * disk. The cases pin down the line rules, the 1024-byte value cap, byte-exact replacement, and a
 * file write that either completes or leaves the old file whole.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "text/ProfileFile.h"

using namespace pel;

namespace {

struct ReadCase {
  const char* name;
  std::string text;
  std::string section;
  std::string key;
  std::string expected;
};

}  // namespace

// Section and key names match regardless of ASCII case, and both LF and CRLF end lines. Blanks
// around names and values are trimmed, and one outer pair of matching quotes is removed. The first
// matching section and key win. A key before any section, a comment and a line without = never
// match.
TEST(ProfileRead, OperatingSystemRules) {
  const ReadCase cases[] = {
      {"exact", "[Info]\r\nName=Kim\r\n", "Info", "Name", "Kim"},
      {"case of section and key", "[Info]\r\nName=Kim\r\n", "iNFO", "NAME", "Kim"},
      {"LF line ends", "[Info]\nA=1\nName=Kim\n", "Info", "Name", "Kim"},
      {"no final line end", "[Info]\r\nName=Kim", "Info", "Name", "Kim"},
      {"blanks trimmed", "[Info]\r\n  Name \t=   Kim Lee  \r\n", "Info", "Name", "Kim Lee"},
      {"blank section name", "  [ Info ]  \r\nName=Kim\r\n", "Info", "Name", "Kim"},
      {"double quotes", "[S]\r\nK=  \"  a b \"  \r\n", "S", "K", "  a b "},
      {"single quotes", "[S]\r\nK='x'\r\n", "S", "K", "x"},
      {"only one pair", "[S]\r\nK=\"\"x\"\"\r\n", "S", "K", "\"x\""},
      {"mixed quotes stay", "[S]\r\nK=\"x'\r\n", "S", "K", "\"x'"},
      {"lone quote stays", "[S]\r\nK=\"\r\n", "S", "K", "\""},
      {"empty quotes", "[S]\r\nK=\"\"\r\n", "S", "K", ""},
      {"value keeps =", "[S]\r\nK=a=b\r\n", "S", "K", "a=b"},
      {"missing key", "[S]\r\nK=1\r\n", "S", "L", ""},
      {"missing section", "[S]\r\nK=1\r\n", "T", "K", ""},
      {"key of the next section", "[S]\r\nA=1\r\n[T]\r\nK=2\r\n", "S", "K", ""},
      {"key before any section", "K=1\r\n[S]\r\n", "S", "K", ""},
      {"first key wins", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "1"},
      {"first section wins", "[S]\r\nA=1\r\n[s]\r\nK=2\r\n", "S", "K", ""},
      {"comment line", "[S]\r\n;K=1\r\n", "S", ";K", ""},
      {"line without =", "[S]\r\nK\r\n", "S", "K", ""},
      {"unclosed bracket is no section", "[S]\r\n[T\r\nK=1\r\n", "S", "K", "1"},
      {"CP949 value untouched", "[S]\r\nK=\xC8\xE6 \xB9\xE9\r\n", "S", "K", "\xC8\xE6 \xB9\xE9"},
      {"CP949 key", "[\xC1\xA4\xBA\xB8]\r\n\xC0\xCC\xB8\xA7=x\r\n", "\xC1\xA4\xBA\xB8", "\xC0\xCC\xB8\xA7", "x"},
      // 0x81 0x41 and 0x81 0x61 are two different syllables, not two cases of one.
      {"trail byte is no letter", "[S]\r\n\x81\x61=x\r\n", "S", "\x81\x41", ""},
      {"empty file", "", "S", "K", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileText(c.text).Value(c.section, c.key), c.expected) << c.name;
  }
}

// Values over 1024 bytes are cut, but never in the middle of a two-byte pair. An x followed by
// pairs starts a pair at offset 1023, so only 1023 bytes are kept. A value of exactly 1024 bytes
// with no line end is kept whole.
TEST(ProfileRead, ValueIsCutTo1024BytesWithoutSplittingACharacter) {
  std::string ascii(1500, 'x');
  EXPECT_EQ(ProfileText("[S]\r\nK=" + ascii + "\r\n").Value("S", "K"), std::string(1024, 'x'));

  std::string korean = "x";
  for (int i = 0; i < 600; ++i) korean += "\xB0\xA1";
  std::string read = ProfileText("[S]\r\nK=" + korean + "\r\n").Value("S", "K");
  EXPECT_EQ(read.size(), 1023u);
  EXPECT_EQ(read, korean.substr(0, 1023));

  std::string exact(1024, 'y');
  EXPECT_EQ(ProfileText("[S]\r\nK=" + exact).Value("S", "K"), exact);
}

namespace {

struct WriteCase {
  const char* name;
  std::string before;
  std::string section;
  std::string key;
  std::string value;
  std::string after;
};

}  // namespace

// A replaced key's line becomes Key=Value in the caller's spelling, and every other byte stays, LF
// endings included. A new key goes straight after the section's last non-blank line, and a new
// section goes at the end with CRLF. Each CR and LF in a value becomes a blank.
TEST(ProfileWrite, ReplacesAppendsAndCreates) {
  const WriteCase cases[] = {
      {"new file", "", "S", "K", "V", "[S]\r\nK=V\r\n"},
      {"replace keeps other bytes", "[S]\nA=1\nk = old \n[T]\nk=x\n", "s", "K", "new",
       "[S]\nA=1\nK=new\n[T]\nk=x\n"},
      {"add key after the section's last line", "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n", "S", "C", "3",
       "[S]\r\nA=1\r\nC=3\r\n\r\n[T]\r\nB=2\r\n"},
      {"add key to an empty section", "[S]\r\n[T]\r\n", "S", "K", "1", "[S]\r\nK=1\r\n[T]\r\n"},
      {"add key to an unterminated last line", "[S]\r\nA=1", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
      {"add section at the end", "[S]\r\nA=1\r\n", "T", "B", "2", "[S]\r\nA=1\r\n[T]\r\nB=2\r\n"},
      {"add section after an unterminated line", "[S]\r\nA=1", "T", "B", "2",
       "[S]\r\nA=1\r\n[T]\r\nB=2\r\n"},
      {"only the first section of a name", "[S]\r\nA=1\r\n[S]\r\nK=2\r\n", "S", "K", "3",
       "[S]\r\nA=1\r\nK=3\r\n[S]\r\nK=2\r\n"},
      {"comment is not the key", "[S]\r\n;K=1\r\n", "S", ";K", "2", "[S]\r\n;K=1\r\n;K=2\r\n"},
      {"line breaks in a value stay on one line", "", "S", "K", "a\r\nb\nc", "[S]\r\nK=a  b c\r\n"},
      {"CP949 bytes untouched", "[S]\r\nK=\xB0\xA1\r\n", "S", "K", "\xC8\xE6", "[S]\r\nK=\xC8\xE6\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileTextWithValue(c.before, c.section, c.key, c.value), c.after) << c.name;
  }
}

TEST(ProfileWrite, WrittenValuesReadBack) {
  std::string text;
  for (int i = 0; i < 20; ++i) {
    text = ProfileTextWithValue(text, i % 2 ? "Odd" : "Even", "K" + std::to_string(i), std::to_string(i * i));
  }
  // A section and key in a different case replace K4 in place instead of adding a new line.
  text = ProfileTextWithValue(text, "even", "k4", "replaced");
  ProfileText profile(text);
  EXPECT_EQ(profile.Value("Odd", "K7"), "49");
  EXPECT_EQ(profile.Value("Even", "K4"), "replaced");
  EXPECT_EQ(profile.Value("Even", "K7"), "");
}

class ProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed is part of the folder name, so runs with different seeds use different
    // folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("pelmorat_profile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir_;
};

TEST_F(ProfileFileTest, MissingFileReadsEmptyAndWriteCreatesIt) {
  std::string path = Path("new.ini");
  EXPECT_FALSE(ProfileFileExists(path));
  EXPECT_EQ(ReadProfileString(path, "S", "K"), "");

  ASSERT_TRUE(WriteProfileString(path, "S", "K", "v1"));
  ASSERT_TRUE(WriteProfileString(path, "S", "L", "v2"));
  ASSERT_TRUE(WriteProfileString(path, "s", "k", "v3"));
  EXPECT_TRUE(ProfileFileExists(path));
  // Writing an existing key keeps its place but takes the new spelling, so k=v3 stays ahead of L.
  EXPECT_EQ(Slurp(path), "[S]\r\nk=v3\r\nL=v2\r\n");
  EXPECT_EQ(ReadProfileString(path, "S", "K"), "v3");
}

TEST_F(ProfileFileTest, DirectoriesAreNotFilesAndAreNotCreated) {
  EXPECT_FALSE(ProfileFileExists(dir_.string()));
  EXPECT_EQ(ReadProfileString(dir_.string(), "S", "K"), "");
  // Writes do not create missing folders, and they fail for an empty path.
  EXPECT_FALSE(WriteProfileString(Path("missing/dir.ini"), "S", "K", "v"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
  EXPECT_FALSE(WriteProfileString("", "S", "K", "v"));
}

// A failed write must leave the original bytes and no temporary file; a write through a link must
// keep the link and the target's permissions.
TEST_F(ProfileFileTest, AWriteThatFailsLeavesTheOldFileWhole) {
  namespace fs = std::filesystem;
  const std::string path = Path("settings.ini");
  ASSERT_TRUE(WriteProfileString(path, "S", "K", "old"));
  const std::string before = Slurp(path);
  {
    // Files may grow to 64 bytes, as on a nearly full disk; the write fails
    // with an error instead of the signal that would end the test.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit was{};
    ::getrlimit(RLIMIT_FSIZE, &was);
    rlimit small = was;
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = WriteProfileString(path, "S", "L", std::string(1000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(written);
  }
  EXPECT_EQ(Slurp(path), before);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"settings.ini"}) << "no temporary file is left";

  // A symbolic link is written through and stays a link; the file keeps its permissions.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  // A relative link target, resolved inside the same folder.
  fs::create_symlink("settings.ini", dir_ / "link.ini");
  ASSERT_TRUE(WriteProfileString(Path("link.ini"), "S", "K", "new"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.ini"));
  EXPECT_EQ(ReadProfileString(path, "S", "K"), "new");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}
