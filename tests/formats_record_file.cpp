/*
 * Tests how a record's kind is chosen: by extension first, and by sniffed content only when the
 * name has none. They also check what every load does around reading: one busy span on the cursor,
 * the board cleared first, sound and stone display off while reading and on afterwards, and a
 * warning box for kinds no reader takes. The last group checks how the BDW reader joins lines.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "board/BadukTable.h"
#include "formats/RecordFile.h"
#include "text/Cp949.h"
#include "formats_helpers.h"
#include "platform/BusyCursor.h"
#include "platform/Errors.h"

namespace pel {
namespace {

using test::Bytes;

// The text expected in the warning box for an unsupported kind.
const std::string kUnsupported =
    "\xBE\xC6\xC1\xF7 \xC1\xF6\xBF\xF8\xB5\xC7\xC1\xF6 \xBE\xCA\xB4\xC2 \xC6\xC4\xC0\xCF "
    "\xC7\xFC\xBD\xC4\xC0\xD4\xB4\xCF\xB4\xD9";

TEST(RecordFileTest, ExtensionChoosesTheReader) {
  using K = TRecordKind;
  struct Case {
    const char* name;
    K kind;
  } cases[] = {
      {"GAME.bdl", K::rkBdl},        {"game.BDL", K::rkBdl},         {"game.bdt", K::rkBdt},
      {"game.b07", K::rkSplitPart},  {"game.x12", K::rkSplitPart},   {"game.b1", K::rkSplitPart},
      {"game.b012", K::rkSplitPart}, {"game.b00", K::rkNone},        {"game.txt", K::rkNone},
      {"game.b", K::rkNone},         {"game.b-1", K::rkNone},        {"game.bdt.eps", K::rkEps},
      {"dir.v2/file", K::rkNone},    {"dir.v2\\file", K::rkNone},    {"dir/game.SgF", K::rkSgf},
      {"c:\\a.b\\g.mgt", K::rkSgf},  {"g.Bdx", K::rkBdx},            {"g.bdw", K::rkBdw},
      {"game", K::rkNone},           {"game.", K::rkNone},           {".bdl", K::rkBdl},
      {"game.bdl.bak", K::rkNone},
  };
  // The kind comes from the last extension of the last path part, ignoring case. Split parts are b
  // or x with a positive number, so b00 and b-1 give none. mgt shares the SGF reader, and a dot in
  // a folder name or a trailing .bak gives none.
  for (const Case& c : cases) EXPECT_EQ(RecordKindOf(c.name), c.kind) << c.name;
  EXPECT_EQ(RecordExtension("a.b/c.d.e"), ".e");
  EXPECT_EQ(RecordExtension("a.b/c"), "");
}

TEST(RecordFileTest, ContentChoosesTheReaderWhenTheNameHasNoExtension) {
  using K = TRecordKind;
  test::TBdlBuilder bdl;
  bdl.Move(4, 4);
  test::TBdlBuilder bdt;
  bdt.Stone(4, 4, stBlack, 1);
  bdt.Tail = Bytes("\r\n[INFORMATION]\r\n");
  test::TBdlBuilder bdl10;
  bdl10.Magic = "%%BADUK10";
  bdl10.Move(4, 4);
  test::TBdlBuilder blank;
  blank.Magic = "%%BADUK21 ";
  blank.Move(4, 4);
  // BDL-family images are told apart by what follows the 361 cells: move records mean BDL, while
  // text or nothing means BDT. The magic must be followed by its 0 byte. A game tree needs a
  // parenthesis then a semicolon, optionally after a byte order mark and blanks.
  struct Case {
    const char* what;
    std::string bytes;
    K kind;
  } cases[] = {
      {"moves behind the board", bdl.Build(), K::rkBdl},
      {"the older magic, moves behind the board", bdl10.Build(), K::rkBdl},
      {"information text behind the board", bdt.Build(), K::rkBdt},
      {"nothing behind the board", test::TBdlBuilder().Build(), K::rkBdt},
      {"a blank instead of the magic's 0 byte", blank.Build(), K::rkNone},
      {"a game tree", "(;GM[1]SZ[19];B[pd])", K::rkSgf},
      {"a game tree after a byte order mark and blanks", "\xEF\xBB\xBF \r\n( ;B[aa])", K::rkSgf},
      {"a parenthesis without a node", "(hello)", K::rkNone},
      {"PostScript", "%!PS-Adobe-2.0 EPSF-2.0\n", K::rkEps},
      {"the converter's PostScript", "%%!PS-Adobe-2.0\n%%Creator: VARNIK Convert\n", K::rkEps},
      {"INI text", "[MAIN]\r\nEVENTNUM=1\r\nO1=0,3,3\r\n", K::rkBdx},
      {"a Data string", "  P=B,1;O1=B,4,4;", K::rkBdw},
      {"words", "hello world", K::rkNone},
      {"nothing", "", K::rkNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SniffRecordKind(Bytes(c.bytes)), c.kind) << c.what;
    // The name "-" has no extension, so RecordKindOf falls back to the same sniffing.
    EXPECT_EQ(RecordKindOf("-", Bytes(c.bytes)), c.kind) << c.what;
  }
  // An extension decides alone, whatever the bytes hold.
  EXPECT_EQ(RecordKindOf("game.txt", Bytes("(;B[aa])")), K::rkNone);
  EXPECT_EQ(RecordKindOf("game.bdw", Bytes("(;B[aa])")), K::rkBdw);
}

class TCountingCursor : public IBusyCursor {
 public:
  // Each busy span appears as +-, so one load gives exactly one pair.
  void SetBusy(bool busy) override { Calls += busy ? "+" : "-"; }
  std::string Calls;
};

class RecordFileLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.SetUiServices(&ui);
    SetDefaultBusyCursor(&cursor);
    // A stone from before, which every load clears.
    table.PlayMove(3, 3, 0, true);
    // Turned off here so the tests can see that a load switches both back on.
    table.SetSoundEnabled(false);
    table.SetShowStone(false);
  }
  // SetDefaultBusyCursor is global; resetting it keeps later tests from reaching this fixture's
  // freed cursor.
  void TearDown() override { SetDefaultBusyCursor(nullptr); }
  ZBadukTable table;
  test::TRecordingUi ui;
  TCountingCursor cursor;
};

TEST_F(RecordFileLoadTest, UnknownKindWarnsAndLoadsNothing) {
  std::string info = "old";
  const auto bytes = Bytes("(;B[aa])");
  LoadRecordData(table, "game.txt", bytes, info);
  ASSERT_EQ(ui.Boxes.size(), 1u);
  EXPECT_EQ(ui.Boxes[0].Text, kUnsupported);
  EXPECT_EQ(ui.Boxes[0].Flags, static_cast<uint32_t>(mbOK | mbIconWarning));
  // The information string is emptied and the old stone removed, though nothing was read.
  EXPECT_EQ(info, "");
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_EQ(table.Stone(3, 3)->StoneType(), stNone);
  EXPECT_TRUE(table.SoundEnabled());
  EXPECT_TRUE(table.ShowStone());
  EXPECT_EQ(cursor.Calls, "+-");
}

TEST_F(RecordFileLoadTest, BytesWithoutAnExtensionAreReadByTheirKind) {
  TRecordLoad load;
  // Neither name has an extension, so the bytes pick the reader, which is reported in load.Kind.
  LoadRecordData(table, "-", Bytes("(;PB[Kim]PW[Lee];B[aa];W[bb])"), load);
  EXPECT_EQ(load.Kind, TRecordKind::rkSgf);
  EXPECT_EQ(table.OrderNum(), 2);
  EXPECT_FALSE(load.Info.empty());
  LoadRecordData(table, "picked", Bytes("O1=B,4,4;O2=W,16,16;O3=B,3,3;"), load);
  EXPECT_EQ(load.Kind, TRecordKind::rkBdw);
  EXPECT_EQ(table.OrderNum(), 3);
  EXPECT_TRUE(ui.Boxes.empty());
  // Content no reader takes gets the same warning as an unknown extension.
  LoadRecordData(table, "-", Bytes("hello"), load);
  EXPECT_EQ(load.Kind, TRecordKind::rkNone);
  // A failed sniff still clears the board from the previous load.
  EXPECT_EQ(table.OrderNum(), 0);
  ASSERT_EQ(ui.Boxes.size(), 1u);
  EXPECT_EQ(ui.Boxes[0].Text, kUnsupported);
}

TEST(RecordFileTest, WhyAFileCannotBeOpened) {
  test::TTempDir dir;
  std::filesystem::create_directories(dir.Path("folder.sgf"));
  const std::string file = dir.Write("game.sgf", "(;B[aa])");
  const std::pair<std::string, const char*> cases[] = {
      {dir.Path("none.sgf"), "파일이 없습니다."},
      {dir.Path("folder.sgf"), "폴더입니다."},
      {"/dev/null", "일반 파일이 아닙니다."},
  };
  for (const auto& [path, why] : cases) EXPECT_EQ(Cp949ToUtf8(CannotOpenReason(path)), why) << path;
  // Without the right to read (root reads anything, so only checked when it cannot).
  std::filesystem::permissions(file, std::filesystem::perms::none);
  // If the file opens anyway, as it does for root, the permission case is skipped.
  if (std::FILE* f = std::fopen(file.c_str(), "rb")) std::fclose(f);
  else EXPECT_EQ(Cp949ToUtf8(CannotOpenReason(file)), "읽을 권한이 없습니다.");
}

TEST_F(RecordFileLoadTest, QuietWhileReadingAndRestoredAfterAnError) {
  bool quiet = true;
  int moves = 0;
  // Called for each stone placed; quiet stays true only if every placement saw sound and display
  // both off.
  table.OnPutStone = [&](ZBadukTable* t, int32_t, int32_t, stType) {
    quiet = quiet && !t->SoundEnabled() && !t->ShowStone();
    ++moves;
  };
  test::TTempDir dir;
  std::string info;
  LoadRecordFile(table, dir.Write("g.sgf", "(;;B[aa];W[bb];)"), info);
  // The empty nodes give no moves, so only B[aa] and W[bb] count.
  EXPECT_EQ(moves, 2);
  EXPECT_TRUE(quiet);
  EXPECT_TRUE(table.SoundEnabled() && table.ShowStone());

  table.SetSoundEnabled(false);
  table.SetShowStone(false);
  EXPECT_THROW(LoadRecordFile(table, dir.Path("none.bdw"), info), FileError);
  EXPECT_TRUE(table.SoundEnabled() && table.ShowStone());
  EXPECT_EQ(table.OrderNum(), 0);  // cleared before the error
  // The failing load still closes its busy span, which gives the second +- pair.
  EXPECT_EQ(cursor.Calls, "+-+-");
}

TEST_F(RecordFileLoadTest, FoldersAreFilesThatCannotBeOpened) {
  test::TTempDir dir;
  std::filesystem::create_directories(dir.Path("game.sgf"));
  std::filesystem::create_directories(dir.Path("game.bdl"));
  std::string info;
  // A folder named like a record fails as a file error, and no message box is shown.
  EXPECT_THROW(LoadRecordFile(table, dir.Path("game.sgf"), info), FileError);
  EXPECT_THROW(LoadRecordFile(table, dir.Path("game.bdl"), info), FileError);
  EXPECT_TRUE(ui.Boxes.empty());
}

TEST(BdwReaderTest, LinesJoinIntoTheDataString) {
  struct Case {
    const char* name;
    std::string text;
    int moves;
  } cases[] = {
      {"CR LF between entries", "P=B,1;\r\nO1=B,4,4;\r\nO2=W,16,16;", 2},
      {"LF only", "P=B,1;\nO1=B,4,4;\nO2=W,16,16;\n", 2},
      {"CR only", "P=B,1;\rO1=B,4,4;\rO2=W,16,16;\r", 2},
      {"0 byte ends the text", std::string("P=B,1;\r\nO1=B,4,4;\0O2=W,16,16;", 29), 1},
      {"break inside an entry spoils it", "P=B,1;O1=B,4\r\n,4;O2=W,16,16;", 1},
      {"information section behind the entries", "O1=B,4,4;O2=W,16,16;\r\n[INFORMATION]\r\nkey=value\r\n", 2},
  };
  for (const Case& c : cases) {
    ZBadukTable table;
    std::string info;
    const auto bytes = Bytes(c.text);
    LoadRecordData(table, "g.BDW", bytes, info);
    EXPECT_EQ(table.OrderNum(), c.moves) << c.name;
    // Every style of line break vanishes between entries. A 0 byte ends the text, which keeps O1
    // but not O2. A break inside O1 spoils that entry alone, leaving only O2 and an empty 4,4. The
    // name check picks out the 0-byte case, whose length 29 is given because the literal contains
    // the 0.
    EXPECT_EQ(table.Stone(4, 4)->StoneType(), c.moves == 2 || c.name[0] == '0' ? stBlack : stNone) << c.name;
  }
}

}  // namespace
}  // namespace pel
