#include <gtest/gtest.h>

#include "board/BadukTable.h"
#include "formats/RecordFile.h"
#include "formats/SgfReader.h"
#include "formats_helpers.h"
#include "platform/Errors.h"

namespace pel {
namespace {

using test::Bytes;

struct TLoaded {
  std::string Info;
  std::string Moves;  // "B4,16 W16,4 ..." in play order, passes and captures left out
};

TLoaded LoadSgf(ZBadukTable& table, std::string_view text, const char* name = "game.sgf") {
  TLoaded out;
  const auto bytes = Bytes(text);
  LoadRecordData(table, name, bytes, out.Info);
  for (const ZMoveRecord& r : table.MoveList()) {
    if (r.Kind != 0) continue;
    if (!out.Moves.empty()) out.Moves += ' ';
    out.Moves += (r.StoneType == stBlack ? "B" : "W") + std::to_string(r.X) + "," + std::to_string(r.Y);
  }
  return out;
}

TEST(SgfReaderTest, SubsetAsTheFilesWriteIt) {
  struct Case {
    const char* name;
    std::string text;
    const char* info;
    const char* moves;
  } cases[] = {
      {"six properties and two moves",
       "(;EV[Cup]PB[Kim]BR[3d]PW[Lee]WR[5d]DT[2000-01-01];B[pd];W[dp];)",
       ";Cup;;Kim 3d;;Lee 5d;;;2000-01-01;;;", "B16,4 W4,16"},
      {"last node with the bracket attached is six bytes",
       "(;EV[Cup]PB[Kim]BR[3d]PW[Lee]WR[5d]DT[2000-01-01];B[pd];W[dp])",
       ";Cup;;Kim 3d;;Lee 5d;;;2000-01-01;;;", "B16,4"},
      {"no properties", "(;GM[1]SZ[19];B[aa])", ";;; ;; ;;;;;;", ""},
      {"no node at all", "(B[aa])", ";;; ;; ;;;;;;", ""},
      {"property on a new line is not recognised", "(;GM[1]\r\nPB[Kim];B[ss];)", ";;; ;; ;;;;;;", "B19,19"},
      {"later value wins", "(;PB[A]PB[B];)", ";;;B ;; ;;;;;;", ""},
      {"Korean name lines override", "(;PB[Kim]PW[Lee]\r\n\xC8\xE6:\xB9\xDA\r\n\xB9\xE9: \xC0\xCC \r\n;)",
       ";;;\xB9\xDA ;;\xC0\xCC ;;;;;;", ""},
      {"name lines with LF only", "(;PB[Kim]\n\xC8\xE6:\xB9\xDA\n;)", ";;;\xB9\xDA ;; ;;;;;;", ""},
      {"name line on the first line is dropped", "(;\xC8\xE6:\xB9\xDA\r\nPB[Kim];)", ";;; ;; ;;;;;;", ""},
      {"skipped nodes use no number",
       "(;;B[pd]C[good];B[tt];B[];b[cc];B[c c];W[dd];W[ee];\r\n  B[ff]  ;W[gg)",
       ";;; ;; ;;;;;;", "B4,4 W5,5 B6,6"},
      {"letter only has to be there", "(;;W[aa];W[bb];B[cc])", ";;; ;; ;;;;;;", "B1,1 W2,2"},
      {"a 0 byte ends the text", std::string("(;EV[A];B[aa];\0W[bb];)", 22), ";A;; ;; ;;;;;;", "B1,1"},
      {"escaped bracket ends the value", "(;EV[a\\]b]DT[d];)", ";a\\;; ;; ;;;;;;", ""},
  };
  for (const Case& c : cases) {
    ZBadukTable table;
    const TLoaded got = LoadSgf(table, c.text);
    EXPECT_EQ(got.Info, c.info) << c.name;
    EXPECT_EQ(got.Moves, c.moves) << c.name;
  }
}

TEST(SgfReaderTest, MovesFollowTheRules) {
  ZBadukTable table;
  // Corner capture, then a refused suicide and an occupied point: neither
  // uses a number, and white is still due.
  const TLoaded got = LoadSgf(table, "(;GM[1];B[ba];W[aa];B[ab];W[aa];B[ab];B[cc];)", "GAME.MGT");
  EXPECT_EQ(got.Moves, "B2,1 W1,1 B1,2 W3,3");
  EXPECT_EQ(table.DeadWhite(), 1);
  EXPECT_EQ(table.Stone(1, 1)->StoneType(), stNone);
  EXPECT_EQ(table.OrderNum(), 4);
}

TEST(SgfReaderTest, UnreadableFileIsAPlatformError) {
  ZBadukTable table;
  std::string info = "old";
  EXPECT_THROW(LoadRecordFile(table, "/nonexistent/folder/game.sgf", info), FileError);
  EXPECT_EQ(info, "");
  EXPECT_TRUE(table.ShowStone());
  EXPECT_TRUE(table.SoundEnabled());
}

TEST(SgfReaderTest, ReadsFromDisk) {
  test::TTempDir dir;
  const std::string path = dir.Write("k.sgf", "(;EV[\xB1\xB9\xBC\xF6\xC0\xFC];B[dd];W[pp];B[dp];)\r\n");
  ZBadukTable table;
  std::string info;
  LoadRecordFile(table, path, info);
  EXPECT_EQ(info, ";\xB1\xB9\xBC\xF6\xC0\xFC;; ;; ;;;;;;");
  EXPECT_EQ(table.OrderNum(), 3);
}

TEST(SgfReaderTest, RecordTextJoinsLinesWithCrLf) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a\r\nb", "a\r\nb"}, {"a\nb", "a\r\nb"}, {"a\rb", "a\r\nb"},   {"a\n\nb", "a\r\n\r\nb"},
      {"a\r\n", "a"},       {"", ""},           {std::string("a\0\nb", 4), "a"}, {std::string("a\n\0b", 4), "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordText(Bytes(c.in)), c.out) << c.in;
}

}  // namespace
}  // namespace pel
