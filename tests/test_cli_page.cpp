// tavolin page: the snippet in a page, the web build's files beside it or inside it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats_helpers.h"
#include "cli_run.h"

namespace {

using pel::test::ReadAll;
using pel::test::RunTavolin;
using pel::test::ShellQuote;
using pel::test::TCliRun;

namespace fs = std::filesystem;

// One black and one white stone, shared by the snippet in SetUp and every page run, so the page
// must contain that snippet verbatim.
constexpr const char* kData = "O1=B,4,4;O2=W,16,16;";
// Small stand-ins for the web build: what matters is that they arrive unchanged.
const std::pair<const char*, std::string_view> kWebFiles[] = {
    {"pelmorat.js", "window.PelmoratWeb={};\n"},
    {"pelmorat.wasm", std::string_view("\0asm\1\0\0\0", 8)},
    {"pelmorat-wasm.js", "window.PelmoratWasm=\"AGFzbQ==\";\n"},
    {"pelmorat-async.js", "window.PelmoratAsync={};\n"},
    {"pelmorat-extra.wasm", std::string_view("\0asm\1\0\0\0\1", 9)},
};

class CliPage : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir.Path("web"));
    fs::create_directories(dir.Path("out"));
    for (const auto& [name, bytes] : kWebFiles) dir.Write("web/" + std::string(name), bytes);
    snippet = RunTavolin({"snippet", "--data", kData}).out;
    // An assert in SetUp stops the test before its body runs.
    ASSERT_NE(snippet.find("<OBJECT"), std::string::npos);
  }
  pel::test::TTempDir dir;
  std::string snippet;
};

TEST_F(CliPage, WritesThePageAndCopiesTheWebControlBesideIt) {
  const std::string page = dir.Path("out/game.html");
  const TCliRun r = RunTavolin({"page", "--web", dir.Path("web"), "--data", kData, "-o", page});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string html = ReadAll(page);
  // The snippet sits between "<body>\r\n" and "</body>", with CRLF after the opening tag.
  EXPECT_NE(html.find("<body>\r\n" + snippet + "</body>"), std::string::npos);
  EXPECT_NE(html.find("<script src=\"pelmorat.js\"></script>"), std::string::npos);
  // Each web file must land beside the page byte for byte.
  for (const auto& [name, bytes] : kWebFiles)
    EXPECT_EQ(ReadAll(dir.Path("out/" + std::string(name))), ReadAll(dir.Path("web/" + std::string(name)))) << name;
}

TEST_F(CliPage, InlinePageCarriesTheScriptsAndNothingBesideIt) {
  const std::string page = dir.Path("out/game.html");
  const TCliRun r = RunTavolin({"page", "--inline", "--web", dir.Path("web"), "--data", kData, "-o", page});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string html = ReadAll(page);
  EXPECT_NE(html.find(snippet), std::string::npos);
  // Inline mode pastes the script files' text unchanged inside bare script tags.
  EXPECT_NE(html.find("<script>window.PelmoratWasm=\"AGFzbQ==\";\n</script>"), std::string::npos);
  EXPECT_NE(html.find("<script>window.PelmoratWeb={};\n</script>"), std::string::npos);
  // No web file is copied into out.
  for (const auto& [name, bytes] : kWebFiles) EXPECT_FALSE(fs::exists(dir.Path("out/" + std::string(name)))) << name;
}

TEST_F(CliPage, MissingWebBuildWritesNothing) {
  // With one file gone the run fails with status 1, names that file and the build script, and
  // leaves out empty: neither the page nor any copy is written.
  fs::remove(dir.Path("web/pelmorat.wasm"));
  const std::string page = dir.Path("out/game.html");
  const TCliRun r = RunTavolin({"page", "--web", dir.Path("web"), "--data", kData, "-o", page});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("pelmorat.wasm"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("scripts/build-web.sh"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_empty(dir.Path("out")));
}

TEST_F(CliPage, APageNamedLikeAScriptBesideItIsRefused) {
  const std::string page = dir.Path("out/pelmorat.js");
  const TCliRun r = RunTavolin({"page", "--web", dir.Path("web"), "--data", kData, "-o", page});
  // A page that would be overwritten by a copied script is a usage error, status 2, and nothing is
  // written.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("pelmorat.js"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_empty(dir.Path("out")));
}

TEST_F(CliPage, NoPageIsLeftWhenItsScriptsCannotBeWritten) {
  // A folder where a script must go: the copy fails, and the page is not written.
  fs::create_directories(dir.Path("out/pelmorat-wasm.js"));
  const std::string page = dir.Path("out/game.html");
  const TCliRun r = RunTavolin({"page", "--web", dir.Path("web"), "--data", kData, "-o", page});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("pelmorat-wasm.js"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(page));
}

TEST_F(CliPage, MakesTheFoldersThePageGoesIn) {
  // Beside the page and inside it alike: the folder chain is made, then filled.
  for (const bool inlined : {false, true}) {
    const std::string page = dir.Path(std::string(inlined ? "in" : "beside") + "/a/b/game.html");
    std::vector<std::string> args{"page", "--web", dir.Path("web"), "--data", kData, "-o", page};
    // --inline goes right after the command name.
    if (inlined) args.insert(args.begin() + 1, "--inline");
    const TCliRun r = RunTavolin(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(ReadAll(page).find(snippet), std::string::npos);
    // pelmorat.js sits beside the page only in the copying mode.
    EXPECT_EQ(fs::exists(fs::path(page).parent_path() / "pelmorat.js"), !inlined);
  }
}

TEST_F(CliPage, AFileInThePlaceOfItsFolderIsNamed) {
  // A plain file at out/taken stops the folder chain, and the error must name that path.
  dir.Write("out/taken", "a file");
  const TCliRun r = RunTavolin({"page", "--web", dir.Path("web"), "--data", kData, "-o", dir.Path("out/taken/game.html")});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot create the folder"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("out/taken"), std::string::npos) << r.err;
}

TEST_F(CliPage, WarnsThatTheSnippetShowsEveryBoardAsNineteenLines) {
  const struct {
    const char* sgf;
    bool warned;
  } cases[] = {
      {"(;GM[1]FF[4]SZ[9];B[ee];W[cc])", true},
      {"(;GM[1]FF[4]SZ[13];B[gg])", true},
      {"(;GM[1]FF[4]SZ[19];B[pd])", false},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same game.sgf and page, so each run checks only its own warning.
    const std::string sgf = dir.Write("game.sgf", c.sgf);
    const std::string page = dir.Path("out/game.html");
    const TCliRun r = RunTavolin({"page", "--web", dir.Path("web"), sgf, "-o", page});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(page)) << c.sgf;
    // Sizes 9 and 13 warn and 19 does not; the page is written either way.
    EXPECT_EQ(r.err.find("warning") != std::string::npos, c.warned) << c.sgf << ": " << r.err;
    if (c.warned) EXPECT_NE(r.err.find("19x19"), std::string::npos) << r.err;
  }
}

}  // namespace
