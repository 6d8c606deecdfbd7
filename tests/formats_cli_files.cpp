// tavolin takes a record file wherever it takes --data: the position, the
// loader's messages on stderr, and the exit status of the load.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "formats_helpers.h"
#include "cli_run.h"

namespace {

using pel::test::RunTavolin;
using pel::test::ShellQuote;
using pel::test::TCliRun;

// The path is built from PELMORAT_SOURCE_DIR, so the examples in the source tree are found
// whatever the working directory is.
std::string Example(const char* name) { return std::string(PELMORAT_SOURCE_DIR) + "/examples/" + name; }

TEST(CliRecordFileTest, CommandsReadRecordFiles) {
  pel::test::TTempDir dir;
  const TCliRun show = RunTavolin({"show", Example("hanbit.bdl")});
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_NE(show.out.find("OrderNum=178"), std::string::npos) << show.out;

  const TCliRun data = RunTavolin({"data", Example("chungram.mgt")});
  EXPECT_EQ(data.status, 0);
  // rfind starting at position 0 can only match at index 0, so this checks that the output begins
  // with the given data string.
  EXPECT_EQ(data.out.rfind("P=B,1;V=1,1,20,20;O1=B,16,4;", 0), 0u) << data.out;

  const TCliRun both = RunTavolin({"data", "--data", "O1=B,4,4;", Example("hanbit.sgf")});
  // Giving both --data and a record file exits with 2, which is kept apart from the status 1 of a
  // load that failed.
  EXPECT_EQ(both.status, 2);
}

// Each case must exit with 1, print nothing on stdout and name its cause on stderr. The causes are
// an unsupported extension, a wrong BDL magic, a missing file (the message carries its name), a
// BDX field that is not an integer and an unsupported SGF board size.
TEST(CliRecordFileTest, FailedLoadsSayWhyAndExitWithOne) {
  pel::test::TTempDir dir;
  struct Case {
    std::string file, message;
  } cases[] = {
      {dir.Write("notes.txt", "(;B[aa])"), "아직 지원되지 않는 파일 형식입니다"},
      {dir.Write("bad.bdl", "%%BADUK99"), "기보 화일이 아닙니다."},
      {dir.Path("missing.sgf"), "missing.sgf"},
      {dir.Write("bad.bdx", "[MAIN]\nEVENTNUM=1\nO1=0,x,1\n"), "'x'"},
      {dir.Write("seven.sgf", "(;SZ[7];B[aa])"), "지원되지 않는 바둑판 크기입니다 (SZ[7])"},
  };
  for (const Case& c : cases) {
    const TCliRun r = RunTavolin({"show", c.file});
    EXPECT_EQ(r.status, 1) << c.file;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.file << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.file;
  }
}

// What a reader skipped is a note, not a failure.
TEST(CliRecordFileTest, ReaderNotesGoToStderrAndTheLoadSucceeds) {
  pel::test::TTempDir dir;
  // The second game tree is skipped with a note that begins "tavolin: ". The exit status stays 0
  // and the two moves of the first tree are loaded.
  const TCliRun r = RunTavolin({"show", dir.Write("two.sgf", "(;B[aa];W[bb])(;B[cc])")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("tavolin: 기보의 일부를 읽지 않았습니다: 파일 안의 다른 대국 1개."), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("OrderNum=2 "), std::string::npos) << r.out;
}

TEST(CliRecordFileTest, MakeMovesTurnsADiagramIntoMoves) {
  pel::test::TTempDir dir;
  const TCliRun part = RunTavolin({"show", "--make-moves", Example("hanbit.b02")});
  EXPECT_EQ(part.status, 0) << part.err;
  // hanbit.b02 starts its numbers at 101, so with --make-moves the moves run from 101 to 178.
  EXPECT_NE(part.out.find("OrderNum=178 StartOrderNo=101"), std::string::npos) << part.out;

  // Stones 1 and 3: without a terminal the question for 2 is cancelled.
  pel::test::TBdlBuilder b;
  b.Stone(3, 3, pel::stBlack, 1);
  b.Stone(5, 5, pel::stBlack, 3);
  const TCliRun gap = RunTavolin({"show", "--make-moves", dir.Write("gap.bdt", b.Build())});
  EXPECT_EQ(gap.status, 0);
  // Because number 2 is missing, only stone 1 becomes a move.
  EXPECT_NE(gap.out.find("OrderNum=1 "), std::string::npos) << gap.out;
  // This reuses the file written above; without --make-moves it stays a diagram with no moves.
  const TCliRun plain = RunTavolin({"show", dir.Path("gap.bdt")});
  EXPECT_NE(plain.out.find("OrderNum=0 "), std::string::npos) << plain.out;
}

}  // namespace
