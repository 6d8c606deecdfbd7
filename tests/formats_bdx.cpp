/*
 * Loads BDX text records from memory under the name game.bdx and checks the moves played, the
 * board and any conversion error. LoadBdx gives each case a fresh table and packs the outcome into
 * one struct, so a table-driven test can compare every result at once. The cases show how the
 * reader behaves: moves come only from the [MAIN] section, EVENTNUM sets how many O<n> lines are
 * read, and coordinates off the board become passes.
 */
#include <gtest/gtest.h>

#include "board/BadukTable.h"
#include "formats/RecordFile.h"
#include "formats_helpers.h"
#include "platform/Errors.h"
#include "text/Cp949.h"

namespace pel {
namespace {

using test::Bytes;

// The defaults, zero moves and empty strings, are what a case expects when the load throws before
// any stone is placed.
struct TBdxResult {
  int moves = 0;
  std::string error;  // the conversion error's text, UTF-8
  std::string board;
};

// Only ConversionError is caught, so any other exception fails the test. The count and board are
// read after the catch, so a load that stops at a missing O3 still reports the two moves it played
// first.
TBdxResult LoadBdx(const std::string& text) {
  ZBadukTable table;
  TBdxResult out;
  std::string info;
  const auto bytes = Bytes(text);
  try {
    LoadRecordData(table, "game.bdx", bytes, info);
  } catch (const ConversionError& e) {
    out.error = Cp949ToUtf8(e.what());
  }
  out.moves = table.OrderNum();
  out.board = test::BoardText(table);
  return out;
}

// In the first case, "O1=7,3,3" becomes "4,4=1/0//1/-": the file's 0-based 3,3 is the board's 4,4,
// the first move is black even though its first field is 7, and the stone carries move number 1.
TEST(BdxReaderTest, MovesFromTheMainSection) {
  struct Case {
    const char* name;
    std::string text;
    int moves;
    const char* error;  // in the user's language
    const char* board;
  } cases[] = {
      {"two moves, first numbers unused", "[MAIN]\r\nEVENTNUM=2\r\nO1=7,3,3\r\nO2=0,15,15\r\n", 2, "",
       "4,4=1/0//1/-;16,16=2/0//2/-;"},
      {"names in any case, blanks around values", "[main]\nEventNum = 2 \no1= 0, 3, 3\nO2=0,15,15,99,x\n", 2, "",
       "4,4=1/0//1/-;16,16=2/0//2/-;"},
      {"no EVENTNUM, no moves", "[MAIN]\r\nO1=0,3,3\r\n", 0, "", ""},
      {"EVENTNUM not an integer", "[MAIN]\r\nEVENTNUM=2x\r\nO1=0,3,3\r\n", 0, "", ""},
      {"missing O3 stops after two moves", "[MAIN]\r\nEVENTNUM=3\r\nO1=0,3,3\r\nO2=0,15,15\r\n", 2,
       "파일이 중간에 끊겼습니다: 수 3개 중 3번째 수(O3)가 없습니다.",
       "4,4=1/0//1/-;16,16=2/0//2/-;"},
      {"empty field", "[MAIN]\r\nEVENTNUM=2\r\nO1=0,,3\r\nO2=0,15,15\r\n", 0, "''은(는) 올바른 정수가 아닙니다.", ""},
      {"trailing blank in a field", "[MAIN]\r\nEVENTNUM=1\r\nO1=0,3 ,3\r\n", 0, "'3 '은(는) 올바른 정수가 아닙니다.", ""},
      {"off the board is a pass", "[MAIN]\r\nEVENTNUM=3\r\nO1=0,19,3\r\nO2=0,-1,3\r\nO3=0,2147483647,0\r\n", 3, "",
       ""},
      {"other sections are ignored", "[INFORMATION]\r\nEVENTNUM=1\r\nO1=0,3,3\r\n[MAIN]\r\nEVENTNUM=1\r\nO1=0,4,4\r\n", 1,
       "", "5,5=1/0//1/-;"},
      {"huge EVENTNUM ends at the first missing move", "[MAIN]\r\nEVENTNUM=2147483647\r\nO1=0,0,0\r\n", 1,
       "파일이 중간에 끊겼습니다: 수 2147483647개 중 2번째 수(O2)가 없습니다.",
       "1,1=1/0//1/-;"},
  };
  for (const Case& c : cases) {
    const TBdxResult got = LoadBdx(c.text);
    EXPECT_EQ(got.moves, c.moves) << c.name;
    EXPECT_EQ(got.error, c.error) << c.name;
    EXPECT_EQ(got.board, c.board) << c.name;
  }
}

// O1 puts black at file 1,0 (board 2,1) and O2 puts white in the corner at 1,1. O3 puts black at
// 1,2, which takes the corner stone's last liberty, so only moves 1 and 3 stay on the board. The
// [INFORMATION] section after [MAIN] does not change the moves.
TEST(BdxReaderTest, CapturesFollowTheRules) {
  const TBdxResult got =
      LoadBdx("[MAIN]\r\nEVENTNUM=3\r\nO1=1,1,0\r\nO2=2,0,0\r\nO3=1,0,1\r\n[INFORMATION]\r\nkey=value\r\n");
  EXPECT_EQ(got.moves, 3);
  EXPECT_EQ(got.board, "2,1=1/0//1/-;1,2=1/0//3/-;");
}

// When the file cannot be opened, the loader throws FileError rather than ConversionError, and the
// table has no moves.
TEST(BdxReaderTest, UnreadableFileIsAFileError) {
  ZBadukTable table;
  std::string info;
  EXPECT_THROW(LoadRecordFile(table, "/nonexistent/folder/game.bdx", info), FileError);
  EXPECT_EQ(table.OrderNum(), 0);
}

}  // namespace
}  // namespace pel
