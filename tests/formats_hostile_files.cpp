// Record files as a careless or hostile user hands them over: names that
// lead nowhere, devices, pipes, links, files far too large, and garbage under
// the name of a record.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "board/BadukTable.h"
#include "formats/RecordFile.h"
#include "formats_helpers.h"
#include "platform/Errors.h"

namespace pel {
namespace {

using test::Bytes;

// "기보 화일이 너무 큽니다. 64MB가 넘는 화일은 열지 않습니다."
const std::string kTooLarge =
    "\xB1\xE2\xBA\xB8 \xC8\xAD\xC0\xCF\xC0\xCC \xB3\xCA\xB9\xAB \xC5\xAE\xB4\xCF\xB4\xD9. 64MB"
    "\xB0\xA1 \xB3\xD1\xB4\xC2 \xC8\xAD\xC0\xCF\xC0\xBA \xBF\xAD\xC1\xF6 \xBE\xCA\xBD\xC0\xB4\xCF\xB4\xD9.";
// "화일에서 읽을 수 있는 기보를 찾지 못했습니다."
const std::string kNothingFound =
    "\xC8\xAD\xC0\xCF\xBF\xA1\xBC\xAD \xC0\xD0\xC0\xBB \xBC\xF6 \xC0\xD6\xB4\xC2 \xB1\xE2\xBA\xB8"
    "\xB8\xA6 \xC3\xA3\xC1\xF6 \xB8\xF8\xC7\xDF\xBD\xC0\xB4\xCF\xB4\xD9.";
// "기보 화일이 아닙니다."
const std::string kNotRecord = "\xB1\xE2\xBA\xB8 \xC8\xAD\xC0\xCF\xC0\xCC \xBE\xC6\xB4\xD5\xB4\xCF\xB4\xD9.";

const char* const kEveryKind[] = {"bdl", "bdt", "b01", "x12", "sgf", "mgt", "bdx", "bdw", "eps"};

class HostileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.SetUiServices(&ui);
    table.PlayMove(3, 3, 0, true);  // every load clears it first
  }
  // Loads the file; true when it threw the platform's file error.
  bool ThrowsFileError(const std::string& path) {
    TRecordLoad result;
    try {
      LoadRecordFile(table, path, result);
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      return true;
    }
    return false;
  }
  ZBadukTable table;
  test::TRecordingUi ui;
  test::TTempDir dir;
};

TEST_F(HostileFileTest, EveryKindReportsAFileThatCannotBeOpened) {
  for (const char* ext : kEveryKind) {
    const std::string missing = dir.Path(std::string("typo.") + ext);
    EXPECT_TRUE(ThrowsFileError(missing)) << ext;
    EXPECT_EQ(table.Stone(3, 3)->StoneType(), stNone) << ext;
    EXPECT_TRUE(table.SoundEnabled() && table.ShowStone()) << ext;
  }
  EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(HostileFileTest, OnlyRegularFilesAreOpened) {
  // A device that never ends, a link to it, and a pipe without a writer
  // (opening it would block): refused before anything is read.
  std::filesystem::create_symlink("/dev/zero", dir.Path("zero.bdw"));
  ASSERT_EQ(::mkfifo(dir.Path("pipe.sgf").c_str(), 0600), 0);
  const std::string files[] = {"/dev/zero", dir.Path("zero.bdw"), dir.Path("pipe.sgf")};
  for (const std::string& file : files) {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadFileBytes(file, bytes), TFileRead::frCannotOpen) << file;
  }
  EXPECT_TRUE(ThrowsFileError(dir.Path("zero.bdw")));
  EXPECT_TRUE(ThrowsFileError(dir.Path("pipe.sgf")));
  // A link to a regular file is that file.
  const std::string real = dir.Write("real.bdw", "O1=B,4,4;");
  std::filesystem::create_symlink(real, dir.Path("link.bdw"));
  EXPECT_FALSE(ThrowsFileError(dir.Path("link.bdw")));
  EXPECT_EQ(table.Stone(4, 4)->StoneType(), stBlack);
}

TEST_F(HostileFileTest, SizeLimitHoldsToTheByte) {
  const std::string file = dir.Write("ten.bdw", "O1=B,4,4;\n");
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ReadFileBytes(file, bytes, 10), TFileRead::frRead);
  EXPECT_EQ(bytes.size(), 10u);
  EXPECT_EQ(ReadFileBytes(file, bytes, 9), TFileRead::frTooLarge);
  EXPECT_TRUE(bytes.empty());
}

TEST_F(HostileFileTest, FilesAboveTheLimitAreRefusedWithAMessage) {
  // A sparse file one byte above the limit: refused without being read.
  const std::string file = dir.Write("huge.bdl", "%%BADUK21");
  std::filesystem::resize_file(file, kMaxRecordFileSize + 1);
  TRecordLoad result;
  LoadRecordFile(table, file, result);
  ASSERT_EQ(ui.Boxes.size(), 1u);
  EXPECT_EQ(ui.Boxes[0].Text, kTooLarge);
  EXPECT_EQ(ui.Boxes[0].Flags, static_cast<uint32_t>(mbOK | mbIconError));
  EXPECT_EQ(table.Stone(3, 3)->StoneType(), stNone);
  EXPECT_TRUE(table.SoundEnabled() && table.ShowStone());
  // The file entry points of the readers refuse it the same way.
  EXPECT_FALSE(ReadBdlFile(table, file));
  EXPECT_EQ(ui.Boxes.size(), 2u);
  EXPECT_THROW(ReadBdwFile(table, dir.Path("none.bdw")), FileError);
}

TEST_F(HostileFileTest, GarbageIsReportedAnEmptyGameIsNot) {
  static const char kGarbage[] = "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe random bytes; more = noise, 12";
  const std::string garbage(kGarbage, sizeof kGarbage - 1);
  test::TBdlBuilder emptyBdl;
  struct Case {
    const char* name;
    std::string bytes;
    bool nothing;
    std::string box;  // the one box shown, if any
  } cases[] = {
      {"garbage.eps", garbage, true, kNothingFound},
      {"garbage.bdw", garbage, true, kNothingFound},
      {"garbage.bdx", garbage, true, kNothingFound},
      {"empty.bdw", "", true, kNothingFound},
      {"other.bdx", "[Desktop Entry]\nName=x\n", true, kNothingFound},
      // The record magic is missing: the reader's own error says so.
      {"garbage.bdl", garbage, true, kNotRecord},
      {"garbage.b02", garbage, true, kNotRecord},
      // Empty but valid games.
      {"empty.eps", "%%!PS-Adobe-2.0\r\n%%Creator: VARNIK Convert\r\n", false, ""},
      {"view.bdw", "V=1,1,20,20;", false, ""},
      {"zero.bdx", "[MAIN]\nEVENTNUM=0\n", false, ""},
      {"info.bdx", "[INFORMATION]\nBLACK=x\n", false, ""},
      {"board.bdl", emptyBdl.Build(), false, ""},
  };
  for (const Case& c : cases) {
    ui.Boxes.clear();
    TRecordLoad result;
    LoadRecordFile(table, dir.Write(c.name, c.bytes), result);
    EXPECT_EQ(result.FoundNothing, c.nothing) << c.name;
    if (c.box.empty()) {
      EXPECT_TRUE(ui.Boxes.empty()) << c.name;
    } else {
      ASSERT_EQ(ui.Boxes.size(), 1u) << c.name;
      EXPECT_EQ(ui.Boxes[0].Text, c.box) << c.name;
      const uint32_t icon = c.box == kNothingFound ? mbIconInformation : mbIconError;
      EXPECT_EQ(ui.Boxes[0].Flags, static_cast<uint32_t>(mbOK | icon)) << c.name;
    }
    EXPECT_EQ(table.OrderNum(), 0) << c.name;
  }
}

TEST_F(HostileFileTest, BytesInMemoryAreCheckedTheSameWay) {
  const auto bytes = Bytes("not a diagram at all");
  TRecordLoad result;
  LoadRecordData(table, "g.eps", bytes, result);
  EXPECT_TRUE(result.FoundNothing);
  ASSERT_EQ(ui.Boxes.size(), 1u);
  EXPECT_EQ(ui.Boxes[0].Text, kNothingFound);
}

}  // namespace
}  // namespace pel
