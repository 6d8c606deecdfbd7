// Every kind of record, and made-up games of every shape, written as SGF and
// opened again as the editor opens it: the same position at every move, the
// same start position as far as SGF holds it, the information in SGF's words
// and the commentary.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "formats/GameInfo.h"
#include "formats/RecordWriter.h"
#include "formats_helpers.h"
#include "game_generator.h"
#include "widgets/Controls.h"
#include "writers_helpers.h"

namespace pel {
namespace {

using test::K;

// A point as SGF holds it: a stone with the number or label it shows, else
// its shape; a label; a mark. A plus is a "+" label, territory is not read.
std::string Held(const ZBadukStone& p) {
  const stType t = p.StoneType();
  const std::string text = p.StoneOrderNo() != 0 ? std::to_string(p.StoneOrderNo()) : p.StoneChar();
  const std::string shape = p.StoneShape() == shPlus ? ":+" : p.StoneShape() != shNone ? "/" + std::to_string(p.StoneShape()) : "";
  switch (t) {
    case stBlack:
    case stWhite: return std::string(t == stBlack ? "X" : "O") + (text.empty() ? shape : ":" + text);
    case stChar: return "L:" + p.StoneChar();
    case stInfo: return p.StoneShape() == shPlus ? "L:+" : p.StoneShape() != shNone ? "M" + shape : ".";
    default: return ".";
  }
}

struct TGame {
  int32_t StartOrderNo = 0, OrderNum = 0;
  stType StartStoneType = stNone;
  std::string Start;               // the start position, as SGF holds it
  std::vector<std::string> Moves;  // stones and captures after each move
};

TGame Snapshot(ZBadukTable& t) {
  TGame g{t.StartOrderNo(), t.OrderNum(), t.StartStoneType(), {}, {}};
  for (int32_t n = t.StartOrderNo() - 1; n <= t.OrderNum(); ++n) {
    t.SetOrderNo(n);
    std::string s = std::to_string(t.DeadBlack()) + "," + std::to_string(t.DeadWhite()) + ":";
    for (int32_t y = 1; y <= t.BoardSize(); ++y)
      for (int32_t x = 1; x <= t.BoardSize(); ++x) {
        const ZBadukStone& p = *t.Stone(x, y);
        if (n == t.StartOrderNo() - 1) g.Start += Held(p) + " ";
        s += p.StoneType() == stBlack ? 'X' : p.StoneType() == stWhite ? 'O' : '.';
      }
    g.Moves.push_back(s);
  }
  return g;
}

void ExpectSameGame(const TGame& a, const TGame& b, const std::string& what) {
  EXPECT_EQ(a.StartOrderNo, b.StartOrderNo) << what;
  EXPECT_EQ(a.StartStoneType, b.StartStoneType) << what;
  EXPECT_EQ(a.OrderNum, b.OrderNum) << what;
  EXPECT_EQ(a.Start, b.Start) << what;
  ASSERT_EQ(a.Moves.size(), b.Moves.size()) << what;
  for (size_t i = 0; i < a.Moves.size(); ++i)
    EXPECT_EQ(a.Moves[i], b.Moves[i]) << what << " after move " << a.StartOrderNo - 1 + static_cast<int32_t>(i);
}

std::string Memo(const test::TEditor& e) { return e.form->Part<TMemo>("MemoText").Text(); }

TEST(SgfRoundTripTest, EverySampleComesBackInBothCharsets) {
  // The information as it comes back: the edition rides in the event, dates
  // and results in SGF's forms, the times in the game comment; the move
  // count is the board's again.
  const std::map<std::string, std::pair<std::string, std::string>> info = {
      {"hanbit", {";제12회 한빛배 바둑왕전;결승 3번기 제1국;박서진 9단;;이도현 7단;;", ";2026-03-14;서울 한국기원;B+R;"}},
      {"chungram", {";제5회 청람배 신예최강전;준결승;최유나 5단;;정민호 6단;;", ";2025-11-02;부산 해운대;W+T;"}},
  };
  test::TTempDir dir;
  for (const std::string& name : test::ExampleNames()) {
    test::TEditor first;
    first.Open(test::Example(name));
    const std::string comment = Memo(first);
    const TInfoFields fields = SplitInfoString(first.form->GetInfoString());
    const TGame was = Snapshot(first.Table());
    const auto& [head, tail] = info.at(name.substr(0, name.find('.')));
    const std::string expectedInfo = K(head) + std::to_string(was.OrderNum) + K(tail);
    std::string times;
    if (!fields[ifBTime].empty()) times = K("흑 소비시간: ") + fields[ifBTime];
    if (!fields[ifWTime].empty()) times += (times.empty() ? "" : "\r\n") + K("백 소비시간: ") + fields[ifWTime];
    const std::string expectedComment = times.empty() ? comment : comment.empty() ? times : times + "\r\n" + comment;
    for (TSgfCharset cs : {TSgfCharset::csUtf8, TSgfCharset::csEucKr}) {
      const std::string what = name + (cs == TSgfCharset::csUtf8 ? " utf-8" : " euc-kr");
      test::TEditor second;
      second.Open(dir.Write(name + ".sgf", WriteSgf(first.Table(), {first.form->GetInfoString(), comment}, cs)));
      EXPECT_TRUE(second.host.Boxes.empty() && second.host.Errors.empty()) << what;
      ExpectSameGame(was, Snapshot(second.Table()), what);
      EXPECT_EQ(second.form->GetInfoString(), expectedInfo) << what;
      EXPECT_EQ(Memo(second), expectedComment) << what;
    }
  }
}

TEST(SgfRoundTripTest, MadeUpGamesOfEveryShapeComeBack) {
  const test::TGameStyle styles[] = {
      {19, 250, 0, false, false, 1, 0},   {19, 200, 5, true, false, 1, 0},   {19, 120, 0, true, true, 1, 9},
      {9, 160, 0, false, false, 1, 6},    {9, 90, 3, true, true, 57, 0},     {13, 150, 2, false, true, 200, 12},
      {15, 180, 0, true, false, 1, 30},   {19, 0, 9, true, true, 1, 0},
      // Late starts: the range's end is the last move's number.
      {19, 80, 0, false, true, 10000, 0}, {9, 68, 2, true, false, 32700, 7},
  };
  test::TTempDir dir;
  uint32_t seed = 100;
  for (const test::TGameStyle& style : styles) {
    const std::string what = "seed " + std::to_string(seed);
    ZBadukTable t;
    test::GenerateGame(t, seed++, style);
    const TGame was = Snapshot(t);
    test::TEditor back;
    back.Open(dir.Write(what + ".sgf", WriteSgf(t, {";;;Kim 3d;;Lee ;;;;;;", "Line one\r\nline two"})));
    ExpectSameGame(was, Snapshot(back.Table()), what);
    EXPECT_EQ(Memo(back), "Line one\r\nline two") << what;
  }
}

TEST(SgfRoundTripTest, AMoveOnAnOccupiedPointKeepsEveryLaterMove) {
  // Move 3 is played on Black's stone 1 and move 5 on a label: SGF gets the
  // one as played and a pass for the other, so moves 4 and 6 keep their
  // numbers and colours.
  ZBadukTable t;
  t.SetDataString("S1=9,9,3,0,A;O1=B,4,4;O2=W,16,16;O3=B,4,4;O4=W,3,3;O5=B,9,9;O6=W,5,5;");
  ASSERT_EQ(t.ReplaceList(), K("●3-●1, "));
  const TGame was = Snapshot(t);
  test::TTempDir dir;
  test::TEditor back;
  back.Open(dir.Write("replaced.sgf", WriteSgf(t, {})));
  ExpectSameGame(was, Snapshot(back.Table()), "replaced");
  EXPECT_EQ(Memo(back), K("이미 돌이 있는 자리에 둔 수: ●3-●1"));
}

}  // namespace
}  // namespace pel
