// tavolin takes a record file wherever it takes --data: the position, the
// loader's messages on stderr, and the exit status of the load.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "formats_helpers.h"

namespace {

struct TRun {
  int status = -1;
  std::string out, err;
};

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// stdin is not a terminal here, so a missing move is never asked for.
TRun Tavolin(const std::vector<std::string>& args, const pel::test::TTempDir& dir) {
  std::string cmd = PELMORAT_TAVOLIN;
  for (const auto& a : args) cmd += " " + Quote(a);
  const std::string errFile = dir.Path("stderr.txt");
  cmd += " 2>" + Quote(errFile) + " </dev/null";
  TRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  if (FILE* e = std::fopen(errFile.c_str(), "rb")) {
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, e)) > 0;) r.err.append(buf, n);
    std::fclose(e);
  }
  return r;
}

std::string Example(const char* name) { return std::string(PELMORAT_SOURCE_DIR) + "/examples/" + name; }

TEST(CliRecordFileTest, CommandsReadRecordFiles) {
  pel::test::TTempDir dir;
  const TRun show = Tavolin({"show", Example("hanbit.bdl")}, dir);
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_NE(show.out.find("OrderNum=178"), std::string::npos) << show.out;

  const TRun data = Tavolin({"data", Example("chungram.mgt")}, dir);
  EXPECT_EQ(data.status, 0);
  EXPECT_EQ(data.out.rfind("P=B,1;V=1,1,20,20;O1=B,16,4;", 0), 0u) << data.out;

  const TRun both = Tavolin({"data", "--data", "O1=B,4,4;", Example("hanbit.sgf")}, dir);
  EXPECT_EQ(both.status, 2);
}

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
    const TRun r = Tavolin({"show", c.file}, dir);
    EXPECT_EQ(r.status, 1) << c.file;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.file << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.file;
  }
}

// What a reader skipped is a note, not a failure.
TEST(CliRecordFileTest, ReaderNotesGoToStderrAndTheLoadSucceeds) {
  pel::test::TTempDir dir;
  const TRun r = Tavolin({"show", dir.Write("two.sgf", "(;B[aa];W[bb])(;B[cc])")}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("tavolin: 기보의 일부를 읽지 않았습니다: 파일 안의 다른 대국 1개."), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("OrderNum=2 "), std::string::npos) << r.out;
}

TEST(CliRecordFileTest, MakeMovesTurnsADiagramIntoMoves) {
  pel::test::TTempDir dir;
  const TRun part = Tavolin({"show", "--make-moves", Example("hanbit.b02")}, dir);
  EXPECT_EQ(part.status, 0) << part.err;
  EXPECT_NE(part.out.find("OrderNum=178 StartOrderNo=101"), std::string::npos) << part.out;

  // Stones 1 and 3: without a terminal the question for 2 is cancelled.
  pel::test::TBdlBuilder b;
  b.Stone(3, 3, pel::stBlack, 1);
  b.Stone(5, 5, pel::stBlack, 3);
  const TRun gap = Tavolin({"show", "--make-moves", dir.Write("gap.bdt", b.Build())}, dir);
  EXPECT_EQ(gap.status, 0);
  EXPECT_NE(gap.out.find("OrderNum=1 "), std::string::npos) << gap.out;
  const TRun plain = Tavolin({"show", dir.Path("gap.bdt")}, dir);
  EXPECT_NE(plain.out.find("OrderNum=0 "), std::string::npos) << plain.out;
}

}  // namespace
