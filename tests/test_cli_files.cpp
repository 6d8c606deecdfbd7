// tavolin's files and streams under an unlucky user: a full disk, a hard
// link to the input, a FIFO or a device as output, standard output that
// cannot be written, files that cannot be read, each said with its reason, and
// a record from standard input.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "formats_helpers.h"

namespace {

using pel::test::ReadAll;
using pel::test::RunTavolin;
using pel::test::RunTavolinIn;
using pel::test::ShellQuote;
using pel::test::TCliRun;
using pel::test::TCliSetting;

namespace fs = std::filesystem;

// Samples are looked up under PELMORAT_SOURCE_DIR, so the tests do not depend on the working
// folder.
std::string Example(const char* name) { return (fs::path(PELMORAT_SOURCE_DIR) / "examples" / name).string(); }

// Copies a sample into the test's folder, under as when it is given, creating its subfolders
// first. overwrite_existing allows copying onto a name that already exists.
std::string Copy(const pel::test::TTempDir& dir, const char* name, const std::string& as = {}) {
  const std::string to = dir.Path(as.empty() ? name : as);
  fs::create_directories(fs::path(to).parent_path());
  fs::copy_file(Example(name), to, fs::copy_options::overwrite_existing);
  return to;
}

// A long game as a Data string: its SGF is tens of kilobytes.
std::string LongGame(int moves) {
  // Move i goes to column i*7 mod 19 + 1 and row i*11 mod 19 + 1, with colours alternating and
  // black first. For example, i = 1 gives O2=W,8,12. Points repeat after 19 moves, but the string
  // only needs to be long: 4000 moves make the converted SGF go past the 16 KB limit of the
  // full-disk test.
  std::string data = "P=B,1;";
  for (int i = 0; i < moves; ++i)
    data += "O" + std::to_string(i + 1) + "=" + (i % 2 ? "W" : "B") + "," + std::to_string(i * 7 % 19 + 1) + "," +
            std::to_string(i * 11 % 19 + 1) + ";";
  return data;
}

// The names in a folder, the hidden ones (temporary files) included.
std::vector<std::string> Names(const std::string& folder) {
  // directory_iterator leaves out "." and ".." but lists dot files, so a leftover temporary file
  // shows up. Sorting makes the comparison independent of the order the folder lists its entries.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Two moves, used wherever a small valid game is enough.
constexpr const char* kData = "O1=B,4,4;O2=W,16,16;";

// Each test gets its own TTempDir through the fixture member dir.
class CliFiles : public ::testing::Test {
 protected:
  // A stand-in for the web build; its wasm is large enough not to fit a full disk.
  void MakeWebBuild() {
    // Small text files stand for the scripts. The wasm is 64 * 1024 = 65536 bytes, four times the
    // 16 KB limit, so copying it is what fails for page.
    fs::create_directories(dir.Path("web"));
    for (const char* name : {"pelmorat.js", "pelmorat-wasm.js", "pelmorat-async.js", "pelmorat-extra.wasm"})
      dir.Write("web/" + std::string(name), std::string("// ") + name + "\n");
    dir.Write("web/pelmorat.wasm", std::string(64 * 1024, 'w'));
  }
  pel::test::TTempDir dir;
};

// A hard link and a symbolic link both reach the same file as the input, so convert refuses them
// just as it refuses the input's own path. The record keeps its bytes.
TEST_F(CliFiles, AHardOrSymbolicLinkToTheInputIsTheInput) {
  const std::string game = Copy(dir, "hanbit.bdw", "game.bdw");
  const std::string before = ReadAll(game);
  fs::create_hard_link(game, dir.Path("copy.sgf"));
  fs::create_symlink(game, dir.Path("link.sgf"));
  for (const char* name : {"copy.sgf", "link.sgf"}) {
    const TCliRun r = RunTavolin({"convert", game, "-o", dir.Path(name)});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_NE(r.err.find("will not overwrite an input"), std::string::npos) << name << ": " << r.err;
    EXPECT_EQ(ReadAll(game), before) << name;
  }
  // render and page read a record file too, and leave it as it was.
  MakeWebBuild();
  // render and page refuse the record file itself and both of its links, naming the output and the
  // record file in the message.
  for (const std::string& out : {game, dir.Path("copy.sgf"), dir.Path("link.sgf")}) {
    const std::vector<std::string> commands[] = {{"render", game, "-o", out},
                                                 {"page", "--web", dir.Path("web"), game, "-o", out}};
    for (const auto& args : commands) {
      const TCliRun r = RunTavolin(args);
      EXPECT_EQ(r.status, 1) << args[0] << " -o " << out;
      EXPECT_NE(r.err.find("cannot write " + out + ": it is the record file " + game), std::string::npos) << r.err;
      EXPECT_EQ(ReadAll(game), before) << args[0] << " -o " << out;
    }
  }
  // Into a folder: the output's natural name is a hard link of another input.
  const std::string other = Copy(dir, "hanbit.sgf", "in/other.sgf");
  fs::create_directories(dir.Path("out"));
  fs::create_hard_link(other, dir.Path("out/game.sgf"));
  const std::string otherBefore = ReadAll(other);
  const TCliRun r = RunTavolin({"convert", game, other, "-d", dir.Path("out")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadAll(other), otherBefore);
  EXPECT_TRUE(fs::exists(dir.Path("out/game.bdw.sgf")));
}

// Each command runs twice under a 16 KB file-size limit. The first run goes into an empty folder,
// which must stay empty, without even a temporary file. The second goes over the good output of an
// unlimited run, whose files and names must stay exactly as they were.
TEST_F(CliFiles, AFullDiskLeavesNoCutOffFileAndKeepsTheOldOne) {
  MakeWebBuild();
  const std::string game = dir.Write("long.bdw", LongGame(4000));
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::string> written;  // relative to the output folder
  };
  const Case cases[] = {
      {"convert", {"convert", game, "-o", dir.Path("out/long.sgf")}, {"long.sgf"}},
      {"render", {"render", "--size", "1200x1200", "--data", kData, "-o", dir.Path("out/board.png")}, {"board.png"}},
      {"page",
       {"page", "--web", dir.Path("web"), "--data", kData, "-o", dir.Path("out/game.html")},
       {"game.html", "pelmorat.js", "pelmorat.wasm"}},
  };
  for (const Case& c : cases) {
    // Nothing there yet: nothing is left behind, not even a temporary file.
    fs::remove_all(dir.Path("out"));
    fs::create_directories(dir.Path("out"));
    TCliSetting limited;
    limited.fileSizeLimit = 16 * 1024;
    TCliRun r = RunTavolinIn(limited, c.args);
    EXPECT_EQ(r.status, 1) << c.what << ": " << r.err;
    // The size limit makes the failing write report "File too large", and the command must pass
    // that reason on.
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << c.what << ": " << r.err;
    EXPECT_EQ(Names(dir.Path("out")), std::vector<std::string>{}) << c.what;

    // A good output of an earlier run stays as it was.
    r = RunTavolin(c.args);
    ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
    std::vector<std::string> before;
    for (const std::string& name : c.written) before.push_back(ReadAll(dir.Path("out/" + name)));
    // The names are taken after the good run, so the failed run may neither add a file nor remove
    // one.
    const std::vector<std::string> names = Names(dir.Path("out"));
    r = RunTavolinIn(limited, c.args);
    EXPECT_EQ(r.status, 1) << c.what;
    for (size_t i = 0; i < c.written.size(); ++i)
      EXPECT_EQ(ReadAll(dir.Path("out/" + c.written[i])), before[i]) << c.what << ": " << c.written[i];
    EXPECT_EQ(Names(dir.Path("out")), names) << c.what;
  }
}

// unshare -r maps the user to root in a new user namespace, and -m gives it its own mount
// namespace, so mount works without privileges. The first call only probes whether that is allowed
// here.
TEST_F(CliFiles, ASmallFileSystemRunsFullAsADiskDoes) {
  // A file system of its own in a namespace of its own, where that is allowed.
  if (std::system("unshare -rm true >/dev/null 2>&1") != 0) GTEST_SKIP() << "no user namespaces here";
  const std::string game = dir.Write("long.bdw", LongGame(4000));
  const std::string disk = dir.Path("disk");
  fs::create_directories(disk);
  // exit 99 marks a failed mount, so it can be told apart from the converter's own status. The
  // shell then prints status=, the folder listing and the old file's content, in that order, which
  // the test matches as the one block "status=1\nlong.sgf\nold".
  const std::string script = "mount -t tmpfs -o size=16k none " + ShellQuote(disk) + " || exit 99; cd " +
                             ShellQuote(PELMORAT_SOURCE_DIR) + "; printf old > " + ShellQuote(disk + "/long.sgf") +
                             "; " + ShellQuote(PELMORAT_TAVOLIN) + " convert " + ShellQuote(game) + " -o " +
                             ShellQuote(disk + "/long.sgf") + "; echo status=$?; ls -A " + ShellQuote(disk) +
                             "; cat " + ShellQuote(disk + "/long.sgf");
  const std::string log = dir.Path("log");
  const int st = std::system(("unshare -rm sh -c " + ShellQuote(script) + " >" + ShellQuote(log) + " 2>&1").c_str());
  const std::string seen = ReadAll(log);
  // A status of 99 means tmpfs could not be mounted, so the test is skipped rather than failed.
  if (WIFEXITED(st) && WEXITSTATUS(st) == 99) GTEST_SKIP() << "no tmpfs here: " << seen;
  EXPECT_NE(seen.find("No space left on device"), std::string::npos) << seen;
  EXPECT_NE(seen.find("status=1\nlong.sgf\nold"), std::string::npos) << seen;
}

// A FIFO, a device or a folder given as output is refused with status 1 and its reason. A writer
// that opened the FIFO would block until a reader came, so each run uses a setting whose seconds
// is 20.
TEST_F(CliFiles, OutputsThatAreNoRegularFilesAreRefused) {
  MakeWebBuild();
  const std::string game = Copy(dir, "hanbit.bdw");
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  fs::create_directories(dir.Path("folder.png"));
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  const Case cases[] = {
      {{"convert", game, "-o", dir.Path("fifo")}, "it is a FIFO"},
      {{"render", "--data", kData, "-o", dir.Path("fifo")}, "it is a FIFO"},
      {{"page", "--web", dir.Path("web"), "--data", kData, "-o", dir.Path("fifo")}, "it is a FIFO"},
      {{"convert", game, "-o", "/dev/null"}, "it is a device"},
      {{"render", "--data", kData, "-o", dir.Path("folder.png")}, "it is a folder"},
  };
  for (const Case& c : cases) {
    TCliSetting quick;
    quick.seconds = 20;
    const TCliRun r = RunTavolinIn(quick, c.args);
    EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.args.back() << ": " << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
  }
  // The FIFO must still be a FIFO afterwards, not replaced by a regular file.
  EXPECT_TRUE(fs::is_fifo(dir.Path("fifo")));
}

// Each command runs twice: once with stdout on /dev/full, where every write fails with ENOSPC, and
// once with stdout closed. Each run must exit non-zero and mention "standard output" on stderr.
// The input "board\n" is the script that control reads from standard input, and render with "-o -"
// writes its image to stdout.
TEST_F(CliFiles, StandardOutputThatCannotBeWrittenIsAnError) {
  const std::string game = Copy(dir, "hanbit.bdw");
  const std::string sgf = Copy(dir, "hanbit.sgf");
  const std::vector<std::vector<std::string>> commands = {
      {"data", game},
      {"show", game},
      {"info", sgf},
      {"snippet", "--data", kData},
      {"options", "BoardSize=9;"},
      {"control"},
      {"convert", game, sgf, "-d", dir.Path("out")},
      {"render", "--data", kData, "-o", "-"},
      {"--help"},
  };
  for (const bool closed : {false, true}) {
    for (const auto& args : commands) {
      TCliSetting setting;
      setting.input = "board\n";
      if (closed) setting.closedOutput = true;
      else setting.output = "/dev/full";
      const TCliRun r = RunTavolinIn(setting, args);
      EXPECT_NE(r.status, 0) << args[0] << (closed ? " (closed)" : " (full)");
      EXPECT_NE(r.err.find("standard output"), std::string::npos) << args[0] << ": " << r.err;
    }
  }
}

TEST_F(CliFiles, MessagesNameTheFileAndTheReason) {
  // The last entry is a relative symbolic link named after itself, so resolving it goes round
  // forever.
  ASSERT_EQ(::mkfifo(dir.Path("fifo.sgf").c_str(), 0600), 0);
  fs::create_directories(dir.Path("folder.sgf"));
  fs::create_symlink("loop.sgf", dir.Path("loop.sgf"));
  // Sparse: 65 MB on paper, nothing on the disk.
  fs::resize_file(dir.Write("huge.bdw", ""), (std::uintmax_t{65} << 20));
  struct Case {
    std::string file, reason;
  };
  const Case cases[] = {
      {dir.Path("folder.sgf"), "it is a folder"},
      {dir.Path("fifo.sgf"), "it is a FIFO"},
      {"/dev/zero", "it is a device"},
      {dir.Path("loop.sgf"), "its symbolic links go round in a loop"},
      {dir.Path("typo.sgf"), "it does not exist"},
      {dir.Path("huge.bdw"), "it is larger than 64 MB"},
  };
  // show, info and snippet report Cannot open file "NAME": REASON, while convert reports NAME:
  // cannot read it: REASON. All of them exit with status 1.
  for (const Case& c : cases) {
    for (const char* command : {"show", "info", "snippet"}) {
      const TCliRun r = RunTavolin({command, c.file});
      EXPECT_EQ(r.status, 1) << command << " " << c.file;
      EXPECT_NE(r.err.find("Cannot open file \"" + c.file + "\": " + c.reason), std::string::npos)
          << command << ": " << r.err;
    }
    const TCliRun r = RunTavolin({"convert", c.file, "-o", dir.Path("out.sgf")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.file + ": cannot read it: " + c.reason), std::string::npos) << r.err;
  }
  // Mode 0 does not stop root from reading a file, so the permission check runs only for other
  // users.
  if (::geteuid() != 0) {
    const std::string locked = Copy(dir, "hanbit.sgf", "locked.sgf");
    ::chmod(locked.c_str(), 0);
    EXPECT_NE(RunTavolin({"show", locked}).err.find("permission denied"), std::string::npos);
  }
  // A name never reaches the terminal with its control characters.
  const std::string hostile = dir.Path("a\x1b[31mb.sgf");
  for (const auto& args : std::vector<std::vector<std::string>>{{"show", hostile},
                                                                {"convert", hostile, "-o", dir.Path("x.sgf")},
                                                                {"control", hostile},
                                                                {"render", "--data", kData, "-o", hostile + "/x.png"}}) {
    const TCliRun r = RunTavolin(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << args[0] << ": " << r.err;
    EXPECT_NE(r.err.find("a\\x1b[31mb.sgf"), std::string::npos) << args[0] << ": " << r.err;
  }
}

// garbage given as a Data string and as a file's content must both fail with status 1. render and
// page also need an output path, and no failed run may create x.png or the site folder.
TEST_F(CliFiles, TheSameInputFailsTheSameWayFromEitherSource) {
  const std::string garbage = "garbage";
  const std::string file = dir.Write("garbage.bdw", garbage);
  MakeWebBuild();
  for (const char* command : {"data", "show", "render", "snippet", "page"}) {
    std::vector<std::string> fromData{command, "--data", garbage}, fromFile{command, file};
    if (std::string(command) == "render") {
      for (auto* args : {&fromData, &fromFile}) args->insert(args->end(), {"-o", dir.Path("x.png")});
    }
    if (std::string(command) == "page") {
      for (auto* args : {&fromData, &fromFile})
        args->insert(args->end(), {"--web", dir.Path("web"), "-o", dir.Path("site/x.html")});
    }
    const TCliRun a = RunTavolin(fromData), b = RunTavolin(fromFile);
    EXPECT_EQ(a.status, 1) << command << ": " << a.err;
    EXPECT_EQ(b.status, 1) << command << ": " << b.err;
    // Only the --data run is checked for an empty stdout.
    EXPECT_EQ(a.out, "") << command;
  }
  EXPECT_FALSE(fs::exists(dir.Path("x.png")));
  EXPECT_FALSE(fs::exists(dir.Path("site")));
  // A control script above the size limit: the same from a file and from standard input.
  const std::string big = dir.Write("big.txt", "");
  // One byte over 64 MB, sparse like huge.bdw. inputFile pipes the same file into standard input,
  // so both routes meet the same limit.
  fs::resize_file(big, (std::uintmax_t{64} << 20) + 1);
  const TCliRun fromFile = RunTavolin({"control", big});
  TCliSetting piped;
  piped.inputFile = big;
  const TCliRun fromStdin = RunTavolinIn(piped, {"control"});
  EXPECT_EQ(fromFile.status, 1);
  EXPECT_EQ(fromStdin.status, 1);
  EXPECT_NE(fromFile.err.find("it is larger than 64 MB"), std::string::npos) << fromFile.err;
  EXPECT_NE(fromStdin.err.find("it is larger than 64 MB"), std::string::npos) << fromStdin.err;
}

// --move takes 0 up to the game's move count, which is 178 here. -1 and 179 sit just outside the
// range, while 99999 and the lowest int must not wrap into it. Each is a usage error (2) whose
// message gives the range, and both ends of the range are accepted.
TEST_F(CliFiles, AMoveOutsideTheGameIsAUsageError) {
  const std::string game = Copy(dir, "hanbit.bdw");
  for (const char* move : {"-1", "179", "99999", "-2147483648"}) {
    for (const char* command : {"show", "render"}) {
      std::vector<std::string> args{command, "--move", move, game};
      if (std::string(command) == "render") args.insert(args.end(), {"-o", dir.Path("x.png")});
      const TCliRun r = RunTavolin(args);
      EXPECT_EQ(r.status, 2) << command << " --move " << move;
      EXPECT_NE(r.err.find("from 0 to 178"), std::string::npos) << r.err;
    }
  }
  EXPECT_FALSE(fs::exists(dir.Path("x.png")));
  for (const char* move : {"0", "178"}) EXPECT_EQ(RunTavolin({"show", "--move", move, game}).status, 0) << move;
}

// Runs the command with the named file as its standard input, as in tavolin ARGS < FILE.
TCliRun FromStdin(const std::string& file, const std::vector<std::string>& args) {
  TCliSetting piped;
  piped.inputFile = file;
  return RunTavolinIn(piped, args);
}

// "-" as a record file: standard input, the content picking the reader, gives
// what the file itself gives.
TEST_F(CliFiles, StandardInputReadsEveryKindAsItsFile) {
  // Each sample is run once by name and once through "-". show, info and snippet must print the
  // same non-empty output with status 0, and convert must write the same SGF. flags go only to
  // show, here --make-moves for the b02 sample.
  struct Case {
    const char* file;
    std::vector<std::string> flags;
  } cases[] = {
      {"hanbit.sgf", {}},     {"chungram.mgt", {}}, {"hanbit.bdl", {}},
      {"hanbit.bdt", {}},     {"hanbit.b02", {"--make-moves"}},
      {"hanbit.bdw", {}},     {"chungram.bdx", {}}, {"hanbit.bdt.eps", {}},
  };
  for (const Case& c : cases) {
    for (const char* command : {"show", "info", "snippet"}) {
      std::vector<std::string> fromFile{command}, fromStdin{command};
      if (std::string(command) == "show") {
        fromFile.insert(fromFile.end(), c.flags.begin(), c.flags.end());
        fromStdin.insert(fromStdin.end(), c.flags.begin(), c.flags.end());
      }
      fromFile.push_back(Example(c.file));
      fromStdin.push_back("-");
      const TCliRun a = RunTavolin(fromFile), b = FromStdin(Example(c.file), fromStdin);
      EXPECT_EQ(a.status, 0) << command << " " << c.file << ": " << a.err;
      EXPECT_EQ(b.status, 0) << command << " - < " << c.file << ": " << b.err;
      // Without this check, two equally empty outputs would pass the comparison below.
      EXPECT_FALSE(b.out.empty()) << command << " " << c.file;
      EXPECT_EQ(b.out, a.out) << command << " " << c.file;
    }
    const TCliRun a = RunTavolin({"convert", Example(c.file), "-o", dir.Path("a.sgf")});
    const TCliRun b = FromStdin(Example(c.file), {"convert", "-", "-o", dir.Path("b.sgf")});
    EXPECT_EQ(a.status, 0) << c.file << ": " << a.err;
    EXPECT_EQ(b.status, 0) << c.file << ": " << b.err;
    EXPECT_EQ(ReadAll(dir.Path("b.sgf")), ReadAll(dir.Path("a.sgf"))) << c.file;
    // "-o -" is standard output, not a file named "-".
    const TCliRun piped = FromStdin(Example(c.file), {"convert", "-", "-o", "-"});
    EXPECT_EQ(piped.status, 0) << c.file << ": " << piped.err;
    EXPECT_EQ(piped.out, ReadAll(dir.Path("a.sgf"))) << c.file;
    // The check looks in the working folder, where a file named "-" would have been created.
    EXPECT_FALSE(fs::exists("-"));
  }
}

// Inputs that no reader takes fail with the unsupported-format message, status 1 and nothing on
// stdout: empty input, plain text, and text in parentheses. convert writes no file for them.
TEST_F(CliFiles, StandardInputNoReaderTakesIsRefused) {
  const std::string unsupported = "아직 지원되지 않는 파일 형식입니다";
  for (const char* bytes : {"", "hello, world\n", "(not a game)"}) {
    const std::string input = dir.Write("in", bytes);
    for (const char* command : {"show", "info", "snippet"}) {
      const TCliRun r = FromStdin(input, {command, "-"});
      EXPECT_EQ(r.status, 1) << command << " '" << bytes << "'";
      EXPECT_NE(r.err.find(unsupported), std::string::npos) << command << ": " << r.err;
      EXPECT_EQ(r.out, "") << command;
    }
    const TCliRun r = FromStdin(input, {"convert", "-", "-o", dir.Path("out.sgf")});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_FALSE(fs::exists(dir.Path("out.sgf")));
  }
  // Standard input has no name to make an output's name of.
  EXPECT_EQ(RunTavolin({"convert", "-", "-d", dir.Path("out")}, "(;B[aa])").status, 2);
  // The size limit of a record file holds for standard input too.
  const std::string big = dir.Write("big", "");
  // One byte over 64 MB. The message names standard input where a file name would otherwise stand.
  fs::resize_file(big, (std::uintmax_t{64} << 20) + 1);
  const TCliRun r = FromStdin(big, {"show", "-"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("standard input: it is larger than 64 MB"), std::string::npos) << r.err;
}

}  // namespace
