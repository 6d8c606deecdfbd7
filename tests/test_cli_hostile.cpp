// tavolin with hostile input: honest exit statuses, control characters kept
// off the terminal, lost characters owned up to, and pictures to stdout.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "formats_helpers.h"
#include "cli_run.h"

namespace {

using pel::test::RunTavolin;
using pel::test::ShellQuote;
using pel::test::TCliRun;

// stdout on a pseudo-terminal (output processing off, so bytes arrive as
// written); stderr to /dev/null.
TCliRun TavolinOnTerminal(const std::vector<std::string>& args) {
  // An early return hands back r untouched, with no child started and nothing read, when the
  // pseudo-terminal cannot be set up.
  TCliRun r;
  // O_NOCTTY keeps the master from becoming this test process's controlling terminal.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return r;
  // ptsname may return a static buffer, so the name is copied into a string before fork.
  const std::string slaveName = ::ptsname(master);
  std::vector<std::string> argv{PELMORAT_TAVOLIN};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  // execv wants char*, so the pointers come from argv's own strings; argv is not changed
  // afterwards, so they stay valid until the exec.
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setsid();
    // After setsid the child has no controlling terminal, and opening the slave without O_NOCTTY
    // makes it the new session's terminal.
    const int slave = ::open(slaveName.c_str(), O_RDWR);
    termios mode;
    // 126 marks a failed terminal setup and 127 a failed execv; neither equals the statuses 0, 1
    // or 2 that the tests expect.
    if (slave < 0 || ::tcgetattr(slave, &mode) != 0) ::_exit(126);
    // Clearing OPOST stops the terminal from turning each "\n" into "\r\n", so the expected
    // strings compare byte for byte.
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    ::tcsetattr(slave, TCSANOW, &mode);
    // stdin and stderr go to /dev/null, so only stdout reaches the master.
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(slave, 1);
    ::dup2(null, 2);
    ::execv(cargv[0], cargv.data());
    ::_exit(127);
  }
  char buf[4096];
  // The master is drained before waitpid, so the child cannot block on a full terminal buffer
  // while the parent waits for it.
  for (;;) {
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n > 0) r.out.append(buf, static_cast<size_t>(n));
    else if (n < 0 && errno == EINTR) continue;
    else break;  // EIO once the program has closed the terminal
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  ::close(master);
  // A child killed by a signal gets -1, which matches no status any test expects.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The next search starts one byte past the last hit, so overlapping matches count: "aa" occurs 3
  // times in "aaaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(CliHostile, AFileThatCannotBeOpenedFailsForEveryKind) {
  pel::test::TTempDir dir;
  // The missing file behaves the same under every extension: status 1, "Cannot open file", no PNG,
  // and status 1 from data too.
  for (const char* ext : {"bdl", "bdt", "b01", "bdx", "bdw", "sgf", "mgt", "eps"}) {
    const std::string missing = dir.Path(std::string("typo.") + ext);
    const std::string png = dir.Path("out.png");
    const TCliRun render = RunTavolin({"render", missing, "-o", png});
    EXPECT_EQ(render.status, 1) << ext;
    EXPECT_NE(render.err.find("Cannot open file"), std::string::npos) << ext << ": " << render.err;
    // One output path serves every extension; no run creates it, so the check stays meaningful on
    // each pass.
    EXPECT_FALSE(std::filesystem::exists(png)) << ext << ": no picture of an empty board";
    EXPECT_EQ(RunTavolin({"data", missing}).status, 1) << ext;
  }
}

TEST(CliHostile, GarbageFailsAnEmptyGameDoesNot) {
  pel::test::TTempDir dir;
  // "화일에서 읽을 수 있는 기보를 찾지 못했습니다." in UTF-8
  const std::string nothing = "화일에서 읽을 수 있는 기보를 찾지 못했습니다.";
  // Bytes that no reader accepts, stored under three extensions.
  const std::string garbage = "\x7f" "ELF\x02\x01\x01 not a record; x=1, [y]";
  for (const char* name : {"junk.eps", "junk.bdw", "junk.bdx"}) {
    const TCliRun r = RunTavolin({"show", dir.Write(name, garbage)});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_NE(r.err.find(nothing), std::string::npos) << name << ": " << r.err;
    EXPECT_EQ(r.out, "") << name;
  }
  // A record with a header but no moves counts as a game, so it shows with status 0 and a silent
  // stderr.
  const TCliRun empty = RunTavolin({"show", dir.Write("empty.bdw", "P=B,1;V=1,1,20,20;")});
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.err, "");
}

TEST(CliHostile, PipesAndDevicesAreRefusedAtOnce) {
  pel::test::TTempDir dir;
  // A fifo waits for a writer and /dev/zero never ends, so reading either would hang; the program
  // must refuse both with status 1.
  ASSERT_EQ(::mkfifo(dir.Path("pipe.bdl").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir.Path("zero.bdw"));
  for (const char* name : {"pipe.bdl", "zero.bdw"}) {
    const TCliRun r = RunTavolin({"show", dir.Path(name)});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_NE(r.err.find("Cannot open file"), std::string::npos) << name << ": " << r.err;
  }
}

// A label that would clear the screen and colour what follows.
const std::string kHostileLabel = "S1=4,4,3,0,\x1b[2J\x1b[31mred\r\nX;O1=B,5,5;";

TEST(CliHostile, ControlCharactersAreEscapedOnATerminalOnly) {
  pel::test::TTempDir dir;
  // Into a pipe the Data string passes byte for byte.
  const TCliRun piped = RunTavolin({"data", "--data", kHostileLabel});
  EXPECT_EQ(piped.status, 0);
  // The data command puts the P and V header first and adds a final newline.
  EXPECT_EQ(piped.out, "P=B,1;V=1,1,20,20;S1=4,4,3,0,\x1b[2J\x1b[31mred\r\nX;O1=B,5,5;\n");

  const TCliRun shown = TavolinOnTerminal({"data", "--data", kHostileLabel});
  EXPECT_EQ(shown.status, 0);
  // On a terminal, ESC, CR and LF inside the data are printed as \x escapes, while the closing
  // newline stays raw.
  EXPECT_EQ(shown.out, "P=B,1;V=1,1,20,20;S1=4,4,3,0,\\x1b[2J\\x1b[31mred\\x0d\\x0aX;O1=B,5,5;\n");
  // show writes its lines and counters as they are.
  const TCliRun board = TavolinOnTerminal({"show", "--options", "BoardSize=9;", "--data", kHostileLabel});
  EXPECT_EQ(board.status, 0);
  // With BoardSize=9 each row is nine dots plus a newline, so two rows make the first 20 bytes.
  EXPECT_EQ(board.out.substr(0, 20), ".........\n.........\n");
  EXPECT_EQ(board.out.find('\x1b'), std::string::npos);
}

TEST(CliHostile, LostCharactersAreReportedOncePerRun) {
  pel::test::TTempDir dir;
  // é and an emoji have no code page 949 form; "\xff" is no UTF-8 at all.
  const TCliRun lossy = RunTavolin({"data", "--options", "BoardSize=9;\xf0\x9f\x98\x80", "--data", "S1=4,4,3,0,caf\xc3\xa9\xff;"});
  EXPECT_EQ(lossy.status, 0);
  // é and the stray \xff each become one '?'.
  EXPECT_NE(lossy.out.find("S1=4,4,3,0,caf??;"), std::string::npos) << lossy.out;
  // Three lost characters from two arguments still make exactly one warning.
  EXPECT_EQ(Count(lossy.err, "warning"), 1u) << lossy.err;
  EXPECT_NE(lossy.err.find("'?'"), std::string::npos) << lossy.err;

  // A Hangul syllable has a code page 949 form, so nothing is lost and stderr stays empty.
  const TCliRun clean = RunTavolin({"data", "--data", "S1=4,4,3,0,가;"});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.err, "");
  EXPECT_NE(RunTavolin({"options", "BoardColor=$00FF00;\xc3\xa9"}).err.find("warning"), std::string::npos);
}

// One line a file for what code page 949 could not hold, whatever the text
// came from: the file, --data, --info or --text.
TEST(CliHostile, LostCharactersAreToldOnOneLineAFile) {
  pel::test::TTempDir dir;
  const std::string latin = dir.Write("latin.sgf", "(;CA[ISO-8859-1]SZ[19]PB[M\xfcller];B[pd])");
  const std::string clean = dir.Write("clean.sgf", "(;SZ[19]PB[Kim];B[pd])");
  const std::string info = ";;;M\xc3\xbcller;;;;;;;;;";  // ü
  const std::string snowman = "\xe2\x98\x83";
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> told;
  } cases[] = {
      {"the file", {"snippet", latin}, {"글자 1개를"}},
      {"--info and --text", {"snippet", "--info", info, "--text", snowman, clean}, {"--info, --text: 2 characters"}},
      {"the file and --info", {"snippet", "--info", info, latin}, {"글자 1개를", "--info: 1 character "}},
      {"--data and --text", {"snippet", "--text", snowman, "--data", "O1=B,4,4;"}, {"--text: 1 character "}},
  };
  for (const auto& c : cases) {
    const TCliRun r = RunTavolin(c.args);
    // Exactly one line on stderr, even when two sources lose characters.
    EXPECT_EQ(Count(r.err, "\n"), 1u) << c.name << ": " << r.err;
    for (const std::string& part : c.told) EXPECT_NE(r.err.find(part), std::string::npos) << c.name << ": " << r.err;
  }
  const TCliRun snippet = RunTavolin({"snippet", "--info", info, latin});
  // The character the file lost is printed as '?' in the snippet.
  EXPECT_NE(snippet.out.find("M?ller"), std::string::npos) << snippet.out;
}

TEST(CliHostile, RenderWritesToStandardOutputWithDash) {
  pel::test::TTempDir dir;
  const TCliRun r = RunTavolin({"render", "--size", "100x90", "--data", "O1=B,4,4;", "-o", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  // A file named "-" would appear in the working directory.
  EXPECT_FALSE(std::filesystem::exists("-")) << "no file named \"-\"";
  pel::Bitmap bmp;
  // The bytes on stdout must decode as a PNG of the size that was asked for.
  ASSERT_TRUE(pel::DecodePng(std::vector<uint8_t>(r.out.begin(), r.out.end()), bmp));
  EXPECT_EQ(bmp.Width(), 100);
  EXPECT_EQ(bmp.Height(), 90);
  // A picture is not written onto a terminal.
  const TCliRun tty = TavolinOnTerminal({"render", "--data", "O1=B,4,4;", "-o", "-"});
  // Status 2 with nothing written: the program refuses before any PNG bytes reach the terminal.
  EXPECT_EQ(tty.status, 2);
  EXPECT_EQ(tty.out, "");
}

}  // namespace
