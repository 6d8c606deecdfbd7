// The sample records in examples/: every kind loads, the kinds written from
// the same game agree, and the game information is where the editor looks.

#include <gtest/gtest.h>

#include <filesystem>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "formats/RecordFile.h"
#include "formats_helpers.h"
#include "text/ProfileFile.h"

namespace pel {
namespace {

std::string Example(const char* name) {
  return (std::filesystem::path(PELMORAT_SOURCE_DIR) / "examples" / name).string();
}

struct TLoadedExample {
  std::string board;  // stones only
  int orderNum = 0, deadBlack = 0, deadWhite = 0;
  std::string info;
  std::vector<std::string> boxes;  // UTF-8
};

TLoadedExample LoadExample(const char* name, bool makeMoves = false) {
  ZBadukTable table;
  test::TRecordingUi ui;
  table.SetUiServices(&ui);
  table.SetMakeEvtOnLoad(makeMoves);
  TLoadedExample out;
  LoadRecordFile(table, Example(name), out.info);
  for (int y = 1; y <= 19; ++y)
    for (int x = 1; x <= 19; ++x) {
      const stType t = table.Stone(x, y)->StoneType();
      out.board += t == stBlack ? 'X' : t == stWhite ? 'O' : '.';
    }
  out.orderNum = table.OrderNum();
  out.deadBlack = table.DeadBlack();
  out.deadWhite = table.DeadWhite();
  for (const test::TShownBox& box : ui.Boxes) out.boxes.push_back(Cp949ToUtf8(box.Text));
  return out;
}

void ExpectSameGame(const TLoadedExample& a, const TLoadedExample& b, const char* what) {
  EXPECT_EQ(a.board, b.board) << what;
  EXPECT_EQ(a.orderNum, b.orderNum) << what;
  EXPECT_EQ(a.deadBlack, b.deadBlack) << what;
  EXPECT_EQ(a.deadWhite, b.deadWhite) << what;
}

TEST(ExamplesTest, KindsOfOneGameAgree) {
  const TLoadedExample sgf = LoadExample("hanbit.sgf");
  EXPECT_EQ(sgf.info, Utf8ToCp949(";제12회 한빛배 바둑왕전;결승 3번기 제1국;박서진 9단;;이도현 7단;;;2026-03-14;"
                                  "서울 한국기원;흑 불계승;"));
  EXPECT_GT(sgf.orderNum, 150);
  EXPECT_GT(sgf.deadBlack + sgf.deadWhite, 0);
  ExpectSameGame(sgf, LoadExample("hanbit.bdl"), "bdl");
  ExpectSameGame(sgf, LoadExample("hanbit.bdw"), "bdw");
  // The second split part turns its numbered stones back into the moves
  // from 101 on; the stones before stand as setup stones.
  const TLoadedExample part = LoadExample("hanbit.b02", true);
  EXPECT_EQ(part.board, sgf.board);
  EXPECT_EQ(part.orderNum, sgf.orderNum);

  const TLoadedExample mgt = LoadExample("chungram.mgt");
  EXPECT_EQ(mgt.info, Utf8ToCp949(";제5회 청람배 신예최강전;준결승;최유나 5단;;정민호 6단;;;2025-11-02;부산 해운대;백 시간승;"));
  ExpectSameGame(mgt, LoadExample("chungram.bdx"), "bdx");
  EXPECT_GT(mgt.deadBlack + mgt.deadWhite, 0);
}

TEST(ExamplesTest, DiagramsShowTheFirstHundredMoves) {
  const TLoadedExample bdt = LoadExample("hanbit.bdt");
  EXPECT_EQ(bdt.orderNum, 0);
  EXPECT_EQ(LoadExample("hanbit.b01").board, bdt.board);
  // The EPS diagram has the same stones but one, which carries a Korean label.
  const TLoadedExample eps = LoadExample("hanbit.bdt.eps");
  size_t differ = 0;
  for (size_t i = 0; i < bdt.board.size(); ++i) differ += bdt.board[i] != eps.board[i];
  EXPECT_EQ(differ, 1u);
}

TEST(ExamplesTest, EveryKindLoadsQuietlyAndCarriesItsInformation) {
  for (const char* name : {"hanbit.sgf", "hanbit.bdl", "hanbit.bdw", "hanbit.bdt", "hanbit.bdt.eps", "hanbit.b01",
                           "hanbit.b02", "chungram.mgt", "chungram.bdx"}) {
    EXPECT_EQ(LoadExample(name).boxes, std::vector<std::string>{}) << name;
    if (RecordKindOf(name) == TRecordKind::rkSgf) continue;
    const std::string title = ReadProfileString(Example(name), "INFORMATION", Utf8ToCp949("기전명"));
    EXPECT_NE(title, "") << name;
    EXPECT_EQ(ReadProfileString(Example(name), "INFORMATION", Utf8ToCp949("대국일")).substr(0, 3), "202") << name;
  }
}

}  // namespace
}  // namespace pel
