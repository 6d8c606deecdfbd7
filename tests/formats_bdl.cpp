#include <gtest/gtest.h>

#include "board/BadukTable.h"
#include "formats/BdlReader.h"
#include "text/Cp949.h"
#include "formats/RecordFile.h"
#include "formats_helpers.h"
#include "platform/Errors.h"

namespace pel {
namespace {

using test::Bytes;
using test::TBdlBuilder;

const std::string kNotRecord = "\xB1\xE2\xBA\xB8 \xC8\xAD\xC0\xCF\xC0\xCC \xBE\xC6\xB4\xD5\xB4\xCF\xB4\xD9.";

class BdlReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { table.SetUiServices(&ui); }
  void Load(const std::string& name, const std::string& bytes) {
    std::string info = "unchanged";
    const auto b = Bytes(bytes);
    LoadRecordData(table, name, b, info);
    EXPECT_EQ(info, "");
  }
  ZBadukTable table;
  test::TRecordingUi ui;
};

TBdlBuilder SamplePosition() {
  TBdlBuilder b;
  b.Stone(4, 4, stBlack, 300, shTriangle);
  b.Stone(16, 4, stWhite);
  b.Cell(10, 10, 3, 0, 'A', 0);
  b.Cell(11, 10, 3, 0, '\xB0', '\xA1');
  b.Cell(12, 10, 3, 6);
  b.Cell(13, 10, 3, 2);
  b.Cell(14, 10, 4, 1, 1, 1);
  b.Stone(1, 19, stBlack, 0, 9);  // shape byte beyond the known figures
  return b;
}

TEST_F(BdlReaderTest, CellKindsBecomePresetPoints) {
  Load("pos.bdt", SamplePosition().Build());
  struct Case {
    int x, y;
    const char* point;
  } cases[] = {
      {4, 4, "1/2//300/p"},     // shape then number, both kept
      {16, 4, "2/0//0/p"},      // no number
      {10, 10, "3/0/A/0/p"},    // text mark of one character
      {11, 10, "3/0/\xB0\xA1/0/p"},
      {12, 10, "4/3//0/p"},     // cross mark
      {13, 10, "4/0//0/p"},     // mark without a figure
      {14, 10, "0/0//0/-"},     // unknown kind stays empty
      {1, 19, "1/0//0/p"},      // unknown shape dropped
      {5, 5, "0/0//0/-"},
  };
  for (const Case& c : cases) EXPECT_EQ(test::PointText(table, c.x, c.y), c.point) << c.x << "," << c.y;
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_EQ(table.StartOrderNo(), 1);
  EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(BdlReaderTest, BothHeaderKindsGiveTheSamePosition) {
  TBdlBuilder b21 = SamplePosition();
  b21.View[0] = 3, b21.View[1] = 4, b21.View[2] = 10, b21.View[3] = 12;
  TBdlBuilder b10 = b21;
  b10.Magic = "%%BADUK10";
  Load("a.bdt", b21.Build());
  const std::string first = test::BoardText(table);
  const TRect view21 = table.ViewRect();
  Load("a.bdt", b10.Build());
  EXPECT_EQ(test::BoardText(table), first);
  EXPECT_EQ(table.ViewRect(), view21);
  EXPECT_EQ(table.ViewRect(), (TRect{3, 4, 10, 12}));
  EXPECT_NE(first, "");
  // The 10 header is 233 bytes shorter.
  EXPECT_EQ(b21.Build().size() - b10.Build().size(), 233u);
}

TEST_F(BdlReaderTest, WrongMagicIsRefusedWithAMessage) {
  for (std::string magic : {std::string("%%BADUK21 "), std::string("%%BADUK22"), std::string("%%BADUK2"),
                            std::string("")}) {
    ui.Boxes.clear();
    table.PlayMove(3, 3, 0, true);
    TBdlBuilder b = SamplePosition();
    b.Magic = magic;
    std::string bytes = b.Build();
    if (magic.size() == 10) bytes[9] = ' ';  // no 0 byte inside the ten magic bytes
    Load("x.bdl", bytes);
    ASSERT_EQ(ui.Boxes.size(), 1u) << magic;
    EXPECT_EQ(ui.Boxes[0].Text, kNotRecord);
    EXPECT_EQ(ui.Boxes[0].Flags, static_cast<uint32_t>(mbOK | mbIconError));
    EXPECT_EQ(test::BoardText(table), "") << magic;
    EXPECT_EQ(table.OrderNum(), 0);
  }
}

TEST_F(BdlReaderTest, MoveRecordsArePlayedWithTheRules) {
  TBdlBuilder b;
  b.Stone(10, 10, stWhite);  // setup stone, captured by the moves below
  b.Move(10, 9);    // 1 black
  b.Move(4, 4, 1);  // not a move: skipped, uses no number
  b.Move(1, 1);     // 2 white
  b.Move(9, 10);    // 3 black
  b.Move(20, 1);    // 4 white: a pass (column byte 19)
  b.Move(11, 10);   // 5 black
  b.Move(1, 2);     // 6 white
  b.Move(10, 11);   // 7 black takes the setup stone
  b.Move(10, 9);    // occupied: dropped by the rules
  std::string bytes = b.Build();
  bytes.append("\x01\x02\x03\x00\x00", 5);  // a short last record is dropped
  Load("GAME.bdl", bytes);
  EXPECT_EQ(table.OrderNum(), 7);
  EXPECT_EQ(table.DeadWhite(), 1);
  EXPECT_EQ(table.Stone(10, 10)->StoneType(), stNone);
  EXPECT_EQ(table.Stone(4, 4)->StoneType(), stNone);
  EXPECT_EQ(table.Stone(10, 9)->StoneOrderNo(), 1);
  EXPECT_EQ(table.Stone(1, 1)->StoneType(), stWhite);
  EXPECT_EQ(table.Stone(1, 1)->StoneOrderNo(), 2);
  EXPECT_EQ(table.Stone(11, 10)->StoneType(), stBlack);
  EXPECT_EQ(table.Stone(11, 10)->StoneOrderNo(), 5);
  EXPECT_EQ(table.Stone(3, 3)->StoneType(), stNone);  // the short record
  size_t passes = 0;
  for (const ZMoveRecord& r : table.MoveList()) passes += r.StoneType == stPass;
  EXPECT_EQ(passes, 1u);
}

TEST_F(BdlReaderTest, DiagramsReadNoMoveRecords) {
  TBdlBuilder b;
  b.Stone(4, 4, stBlack, 1);
  b.Move(5, 5);
  for (const char* name : {"game.bdt", "game.b07", "GAME.BDT", "game.x12"}) {
    Load(name, b.Build());
    EXPECT_EQ(table.OrderNum(), 0) << name;
    EXPECT_EQ(table.Stone(5, 5)->StoneType(), stNone) << name;
    EXPECT_EQ(table.Stone(4, 4)->StoneOrderNo(), 1) << name;
  }
  Load("game.BDL", b.Build());
  EXPECT_EQ(table.OrderNum(), 1);
  EXPECT_EQ(table.Stone(5, 5)->StoneType(), stBlack);
}

TEST_F(BdlReaderTest, SplitPartBecomesMovesWhenAsked) {
  // Stones 101..103 without gaps, the first white.
  TBdlBuilder b;
  b.Stone(3, 3, stWhite, 101);
  b.Stone(4, 4, stBlack, 102);
  b.Stone(5, 5, stWhite, 103);
  b.Stone(10, 10, stBlack);  // unnumbered setup stone stays
  table.SetMakeEvtOnLoad(true);
  Load("long.b02", b.Build());
  EXPECT_EQ(table.StartOrderNo(), 101);
  EXPECT_EQ(table.StartStoneType(), stWhite);
  EXPECT_EQ(table.OrderNum(), 103);
  EXPECT_EQ(table.Stone(5, 5)->StoneType(), stWhite);
  EXPECT_EQ(table.Stone(5, 5)->StoneOrderNo(), 103);
  EXPECT_TRUE(table.Stone(10, 10)->Preset());

  // Without the property the diagram stays a diagram.
  table.SetMakeEvtOnLoad(false);
  Load("long.b02", b.Build());
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_EQ(table.Stone(3, 3)->StoneOrderNo(), 101);
}

TEST_F(BdlReaderTest, ShortFilesCountMissingBytesAsZero) {
  TBdlBuilder b;
  b.Stone(1, 1, stBlack);
  b.Stone(1, 2, stWhite);  // cell 20, cut off below
  b.View[0] = 2, b.View[1] = 2, b.View[2] = 8, b.View[3] = 8;
  const std::string whole = b.Build();
  // Header, block and the first cell only.
  Load("cut.bdt", whole.substr(0, 46 + 233 + 4));
  EXPECT_EQ(test::BoardText(table), "1,1=1/0//0/p;");
  EXPECT_EQ(table.ViewRect(), (TRect{2, 2, 8, 8}));
  // The magic alone: an empty board, the whole view.
  Load("cut.bdl", whole.substr(0, 10));
  EXPECT_EQ(test::BoardText(table), "");
  // Both times the user is told the file was cut off.
  ASSERT_EQ(ui.Boxes.size(), 2u);
  for (const test::TShownBox& box : ui.Boxes) {
    EXPECT_EQ(box.Text, Utf8ToCp949("파일이 중간에 끊겨 바둑판의 일부만 읽었습니다."));
    EXPECT_EQ(box.Flags, mbOK | mbIconInformation);
  }
}

// Cut off inside its move records, a BDL file says how many moves it gave;
// the game information behind the moves is no cut-off record.
TEST_F(BdlReaderTest, CutInsideTheMovesTellsWhatWasRead) {
  TBdlBuilder b;
  for (int i = 1; i <= 5; ++i) b.Move(i, i);
  const std::string whole = b.Build();
  const struct {
    std::string bytes;
    int32_t moves;
    const char* box;  // UTF-8; empty: none
  } cases[] = {
      {whole, 5, ""},
      {whole.substr(0, whole.size() - 3), 4, "파일이 중간에 끊겨 앞의 수 4개만 읽었습니다."},
      {whole.substr(0, whole.size() - 8), 4, ""},
      {whole + "\r\n[Information]\r\nEVENT=x\r\n", 5, ""},
  };
  for (const auto& c : cases) {
    ui.Boxes.clear();
    Load("cut.bdl", c.bytes);
    EXPECT_EQ(table.OrderNum(), c.moves);
    if (*c.box == 0) {
      EXPECT_TRUE(ui.Boxes.empty()) << c.bytes.size();
      continue;
    }
    ASSERT_EQ(ui.Boxes.size(), 1u) << c.bytes.size();
    EXPECT_EQ(ui.Boxes[0].Text, Utf8ToCp949(c.box));
  }
}

TEST_F(BdlReaderTest, ParseKeepsOnlyMoveRecords) {
  TBdlBuilder b;
  b.Magic = "%%BADUK10";
  b.Move(1, 1);
  b.Move(2, 2, 7);
  b.Move(20, 20);
  const auto bytes = Bytes(b.Build());
  const TBdlImage image = ParseBdl(bytes, true);
  ASSERT_TRUE(image.IsRecord);
  ASSERT_EQ(image.Moves.size(), 2u);
  EXPECT_EQ(image.Moves[1].X, 19);
  EXPECT_TRUE(ParseBdl(bytes, false).Moves.empty());
}

TEST_F(BdlReaderTest, UnreadableFileIsAFileErrorOnACleanBoard) {
  // A typo in the name must not look like an empty game.
  std::string info;
  table.PlayMove(3, 3, 0, true);
  EXPECT_THROW(LoadRecordFile(table, "/nonexistent/folder/game.bdl", info), FileError);
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_EQ(table.Stone(3, 3)->StoneType(), stNone);
  EXPECT_TRUE(ui.Boxes.empty());
}

}  // namespace
}  // namespace pel
