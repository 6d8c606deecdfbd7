// tavolin convert: files in, SGF or BDW out, failures reported and skipped.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "text/Cp949.h"
#include "formats_helpers.h"
#include "cli_run.h"

namespace {

using pel::test::ReadAll;
using pel::test::RunTavolin;
using pel::test::ShellQuote;
using pel::test::TCliRun;

namespace fs = std::filesystem;

// Samples are looked up under PELMORAT_SOURCE_DIR, a path macro defined outside this file, so the
// tests do not depend on the working folder.
std::string Example(const char* name) { return (fs::path(PELMORAT_SOURCE_DIR) / "examples" / name).string(); }

// A copy of a sample in the test's folder, so nothing in the source tree is touched.
std::string Copy(const pel::test::TTempDir& dir, const char* name, const std::string& as = {}) {
  // With an empty as, the copy keeps the sample's name. A relative as such as "a/hanbit.bdl"
  // places it in a subfolder, which the next line creates because copy_file makes no folders.
  const std::string to = dir.Path(as.empty() ? name : as);
  fs::create_directories(fs::path(to).parent_path());
  // overwrite_existing lets a test copy a sample onto a name that already exists without copy_file
  // throwing.
  fs::copy_file(Example(name), to, fs::copy_options::overwrite_existing);
  return to;
}

// Counts move nodes by the three characters ";B[" or ";W[", so root and setup properties are not
// counted. For example, "(;FF[4];B[pd];W[dp])" gives 2. The bound i + 2 < size keeps sgf[i + 2] in
// range, and an input shorter than three characters gives 0 without the loop running.
int CountMoves(const std::string& sgf) {
  int n = 0;
  // The bool result of the test adds 1 or 0 to n.
  for (size_t i = 0; i + 2 < sgf.size(); ++i) n += sgf[i] == ';' && (sgf[i + 1] == 'B' || sgf[i + 1] == 'W') && sgf[i + 2] == '[';
  return n;
}

TEST(CliConvert, OneFileWithItsInformationToOut) {
  pel::test::TTempDir dir;
  const std::string in = Copy(dir, "hanbit.bdl");
  // With -o and a single input, the output goes to exactly that path and nothing is printed on
  // stdout.
  const TCliRun r = RunTavolin({"convert", in, "-o", dir.Path("game.sgf")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string sgf = ReadAll(dir.Path("game.sgf"));
  // rfind from position 0 can only match at the very start, so this checks that the file begins
  // with the SGF root header. The text after the colon in AP is left unchecked.
  EXPECT_EQ(sgf.rfind("(;FF[4]GM[1]CA[UTF-8]AP[Pelmorat:", 0), 0u);
  // The INFORMATION section of the BDL file reached the writer.
  for (const char* prop : {"EV[제12회 한빛배 바둑왕전]", "PB[박서진]BR[9단]", "DT[2026-03-14]", "RE[B+R]",
                           "GC[흑 소비시간: 2시간 41분\r\n백 소비시간: 2시간 55분]"})
    EXPECT_NE(sgf.find(prop), std::string::npos) << prop;
  // 178 is the move count of this game, the same number the info test finds in the eighth Info
  // field.
  EXPECT_EQ(CountMoves(sgf), 178);
}

// Six inputs, four of which fail in different ways: wrong content behind a BDL-like header, a
// missing path, an unsupported extension, and an SGF holding no game. Failures are skipped and the
// good files are still written. Any failure makes the exit status 1.
TEST(CliConvert, ManyFilesIntoAFolderSkipTheUnreadable) {
  pel::test::TTempDir dir;
  std::ofstream(dir.Path("broken.bdl")) << "%%BADUK99 not a record";
  std::ofstream(dir.Path("notes.txt")) << "hello";
  std::ofstream(dir.Path("letter.sgf")) << "Dear reader, no game here.";
  const TCliRun r = RunTavolin({"convert", Copy(dir, "hanbit.bdl"), dir.Path("broken.bdl"), dir.Path("missing.sgf"),
                                  Copy(dir, "chungram.bdx"), dir.Path("notes.txt"), dir.Path("letter.sgf"), "-d",
                                  dir.Path("out")});
  EXPECT_EQ(r.status, 1);
  // The summary line goes to stdout even when some files failed, while the reason for each failure
  // goes to stderr.
  EXPECT_EQ(r.out, "6 files: 2 written, 4 failed\n");
  EXPECT_EQ(CountMoves(ReadAll(dir.Path("out/hanbit.sgf"))), 178);
  EXPECT_EQ(CountMoves(ReadAll(dir.Path("out/chungram.sgf"))), 160);
  // A failed input leaves no output file behind, not even an empty one.
  EXPECT_FALSE(fs::exists(dir.Path("out/broken.sgf")));
  EXPECT_FALSE(fs::exists(dir.Path("out/notes.sgf")));
  EXPECT_FALSE(fs::exists(dir.Path("out/letter.sgf")));
  // Each failure names its file and says why.
  for (const std::string& line : {dir.Path("broken.bdl") + ": 기보 화일이 아닙니다.",
                                  dir.Path("missing.sgf") + ": cannot read it: it does not exist",
                                  dir.Path("notes.txt") + ": 아직 지원되지 않는 파일 형식입니다",
                                  dir.Path("letter.sgf") + ": 기보에 수도 배치도 없습니다."})
    EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
  // No progress line without a terminal.
  EXPECT_EQ(r.err.find('\r'), std::string::npos);
}

TEST(CliConvert, BdwForTheEditorAndCp949Sgf) {
  pel::test::TTempDir dir;
  const std::string mgt = Copy(dir, "chungram.mgt");
  // --to bdw with -d names each output after its input with a .bdw extension. The BDW text is
  // CP949 with CR LF line ends, so the expected lines are converted with Utf8ToCp949 before
  // searching for them.
  TCliRun r = RunTavolin({"convert", "--to", "bdw", mgt, "-d", dir.Path("bdw")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string bdw = ReadAll(dir.Path("bdw/chungram.bdw"));
  EXPECT_NE(bdw.find(pel::Utf8ToCp949("[INFORMATION]\r\n기수=5\r\n기전명=제5회 청람배 신예최강전\r\n")),
            std::string::npos);
  EXPECT_NE(bdw.find(pel::Utf8ToCp949("흑번=최유나\r\n")), std::string::npos);
  // data prints the game as a Data string. An equal string from the MGT and from its BDW shows
  // that no move or setup was lost on the way.
  const std::string fromMgt = RunTavolin({"data", mgt}).out;
  EXPECT_EQ(RunTavolin({"data", dir.Path("bdw/chungram.bdw")}).out, fromMgt);
  // -o chooses BDW by the extension too.
  r = RunTavolin({"convert", mgt, "-o", dir.Path("one.bdw")});
  ASSERT_EQ(r.status, 0) << r.err;
  // Same bytes as the -d run, so choosing the format by flag or by extension writes the same file.
  EXPECT_EQ(ReadAll(dir.Path("one.bdw")), bdw);

  // --charset cp949 changes both the CA property and the bytes of the text values, so the player
  // name is searched for in CP949.
  r = RunTavolin({"convert", "--charset", "cp949", mgt, "-o", dir.Path("euc.sgf")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string euc = ReadAll(dir.Path("euc.sgf"));
  EXPECT_NE(euc.find("CA[EUC-KR]"), std::string::npos);
  EXPECT_NE(euc.find("PB[" + pel::Utf8ToCp949("최유나") + "]"), std::string::npos);
}

// Writing onto an input is refused before anything is written. The status is 1 and the file keeps
// its bytes.
TEST(CliConvert, NeverOverwritesAnInput) {
  pel::test::TTempDir dir;
  const std::string sgf = Copy(dir, "hanbit.sgf");
  const std::string before = ReadAll(sgf);
  TCliRun r = RunTavolin({"convert", sgf, "-o", sgf});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("will not overwrite an input"), std::string::npos) << r.err;
  EXPECT_EQ(ReadAll(sgf), before);

  // Into its own folder: the input keeps its name, the output takes the whole name.
  const std::string bdl = Copy(dir, "hanbit.bdl", "a/hanbit.bdl");
  const std::string bdw = Copy(dir, "hanbit.bdw", "b/hanbit.bdw");
  // When an input's natural output name is already taken, by an input or by an earlier output, the
  // whole input name plus .sgf is used. Here hanbit.sgf would write onto itself, so it gets
  // hanbit.sgf.sgf. hanbit.bdl and hanbit.bdw would take that same hanbit.sgf, so they get
  // hanbit.bdl.sgf and hanbit.bdw.sgf. The run still ends with status 0.
  r = RunTavolin({"convert", sgf, bdl, bdw, "-d", dir.Path("")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadAll(sgf), before);
  EXPECT_EQ(CountMoves(ReadAll(dir.Path("hanbit.sgf.sgf"))), CountMoves(before));
  EXPECT_EQ(CountMoves(ReadAll(dir.Path("hanbit.bdl.sgf"))), 178);
  EXPECT_EQ(CountMoves(ReadAll(dir.Path("hanbit.bdw.sgf"))), 178);
  // Three inputs of one name: the third has no name left.
  const std::vector<std::string> same = {Copy(dir, "hanbit.bdl", "x/g.bdl"), Copy(dir, "hanbit.bdl", "y/g.bdl"),
                                         Copy(dir, "hanbit.bdl", "z/g.bdl")};
  // x/g.bdl takes g.sgf, and y/g.bdl finds it taken and takes g.bdl.sgf. z/g.bdl finds both names
  // taken, so it fails rather than overwriting either. The other two are still written.
  r = RunTavolin({"convert", same[0], same[1], same[2], "-d", dir.Path("same")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "3 files: 2 written, 1 failed\n");
  EXPECT_NE(r.err.find(same[2] + ": its output would overwrite"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::exists(dir.Path("same/g.sgf")) && fs::exists(dir.Path("same/g.bdl.sgf")));
}

TEST(CliConvert, UsageErrorsExitWithTwo) {
  pel::test::TTempDir dir;
  const std::string in = Copy(dir, "hanbit.sgf");
  // In order: no input; no output given; both -o and -d; two inputs for a single -o; an unknown
  // target format; an unknown charset.
  const std::vector<std::vector<std::string>> cases = {
      {"convert", "-o", dir.Path("x.sgf")},
      {"convert", in},
      {"convert", in, "-o", dir.Path("x.sgf"), "-d", dir.Path("d")},
      {"convert", in, in, "-o", dir.Path("x.sgf")},
      {"convert", "--to", "txt", in, "-o", dir.Path("x.sgf")},
      {"convert", "--charset", "latin1", in, "-o", dir.Path("x.sgf")},
  };
  for (const auto& args : cases) {
    const TCliRun r = RunTavolin(args);
    // The argument count is logged so the failing case can be told apart in the output.
    EXPECT_EQ(r.status, 2) << args.size() << " args: " << r.err;
  }
  // A usage error stops the run before any output is written.
  EXPECT_FALSE(fs::exists(dir.Path("x.sgf")));
}

TEST(CliConvert, ATerminalSeesTheProgress) {
  // The test is skipped rather than failed where the script command is not installed.
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "script (util-linux) is missing";
  pel::test::TTempDir dir;
  // The command is built as one shell string, so every path is quoted with ShellQuote. A space or
  // quote in the temporary folder would otherwise split the arguments.
  std::string cmd = std::string(PELMORAT_TAVOLIN) + " convert " + ShellQuote(Copy(dir, "hanbit.bdl")) + " " +
                    ShellQuote(Copy(dir, "chungram.bdx")) + " -d " + ShellQuote(dir.Path("out"));
  const std::string log = dir.Path("typescript");
  // script runs the converter inside a pseudo-terminal and keeps everything it showed in the log
  // file, so progress hidden from a pipe becomes visible. -q silences script's own messages, -e
  // passes on the child's exit status, and -c gives the command to run.
  const int st = std::system(("script -qec " + ShellQuote(cmd) + " " + ShellQuote(log) + " >/dev/null 2>&1").c_str());
  // WIFEXITED is checked first, because WEXITSTATUS means something only after a normal exit.
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
  const std::string screen = ReadAll(log);
  // Each progress line shows the position and the total in brackets before the input's path. The
  // summary follows at the end.
  for (const std::string& seen : {"[1/2] " + dir.Path("hanbit.bdl"), "[2/2] " + dir.Path("chungram.bdx"),
                                  std::string("2 files: 2 written, 0 failed")})
    EXPECT_NE(screen.find(seen), std::string::npos) << seen << "\n" << screen;
}

}  // namespace

// Everything a file's target lost, said once for that file: what the reader
// could not put on the board and what the target format cannot hold; the
// game information as the file held it (the editor shows it so too).
TEST(CliConvert, OneLineAFileNamesWhatTheTargetLost) {
  pel::test::TTempDir dir;
  // One game holding what a BDW cannot take: a variation off the main line, komi, a handicap and a
  // comment. The moves themselves convert, so the status is 0 and the whole report is a single
  // stderr line.
  const std::string sgf = dir.Write("lost.sgf", "(;SZ[19]KM[6.5]HA[2]PB[Kim]C[note];B[pd](;W[dp])(;W[dd]))");
  // Each move carries a third number after its coordinates, which SGF has no place for. The
  // INFORMATION keys are CP949 bytes written as escapes.
  const std::string bdw = dir.Write("timed.bdw",
                                    "P=B,1;O1=B,4,4,10;O2=W,16,16,20;\r\n[INFORMATION]\r\n"
                                    "\xC3\xD1\xBC\xF6=211\r\n\xB4\xEB\xB1\xB9\xB0\xE1\xB0\xFA=W+R\r\n");  // 총수, 대국결과
  TCliRun r = RunTavolin({"convert", sgf, "--to", "bdw", "-o", dir.Path("lost.bdw")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "tavolin convert: " + sgf +
                       ": 기보의 일부를 읽지 않았습니다: 본 줄기 밖의 변화도 1개, 덤(KM[6.5]), 접바둑 치석 수(HA[2]). "
                       "BDW 파일에는 해설(내용)을 담을 수 없어 뺐습니다.\n");
  r = RunTavolin({"convert", bdw, "-o", dir.Path("timed.sgf")});
  ASSERT_EQ(r.status, 0) << r.err;
  // The lost move times are reported once for the file, although both moves carry one.
  EXPECT_EQ(r.err, "tavolin convert: " + bdw + ": SGF 파일에는 수마다 쓴 시간을 담을 수 없어 뺐습니다.\n");
  // BDW to BDW keeps the count and the result as the file held them.
  r = RunTavolin({"convert", bdw, "--to", "bdw", "-o", dir.Path("again.bdw")});
  ASSERT_EQ(r.status, 0) << r.err;
  // Converting back with Cp949ToUtf8 lets the checks use plain UTF-8 text. The count 211 is not
  // the file's two moves, so a count recomputed from the moves would fail here.
  const std::string again = pel::Cp949ToUtf8(ReadAll(dir.Path("again.bdw")));
  EXPECT_NE(again.find("총수=211\r\n"), std::string::npos) << again;
  EXPECT_NE(again.find("대국결과=W+R\r\n"), std::string::npos) << again;
}
