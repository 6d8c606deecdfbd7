// Whole games read by the SGF reader must be played as GNU Go plays the same
// file: the same moves and passes in order, the same final position and the
// same capture counts. The games come in every style real writers use
// (tools/make_sgf_styles.py); where GNU Go cannot read a style, it reads the
// same game written plainly (sgf-styles/referee/).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "board/BadukTable.h"
#include "formats/RecordFile.h"
#include "formats_helpers.h"

namespace pel {
namespace {

namespace fs = std::filesystem;
using TPoints = std::set<std::pair<int, int>>;

const std::string kLetters = "ABCDEFGHJKLMNOPQRST";  // GTP columns skip "I"

std::string FindGnugo() {
  for (const char* dir : {"/usr/games", "/usr/bin", "/usr/local/bin", "/usr/local/games"}) {
    const fs::path p = fs::path(dir) / "gnugo";
    if (fs::exists(p)) return p.string();
  }
  return {};
}

// GTP vertex ("Q16") to column and row from the top, and back.
std::pair<int, int> FromVertex(const std::string& v, int size) {
  return {static_cast<int>(kLetters.find(v[0])) + 1, size + 1 - std::stoi(v.substr(1))};
}
std::string ToVertex(int x, int y, int size) { return kLetters.substr(static_cast<size_t>(x - 1), 1) + std::to_string(size + 1 - y); }

struct TPlayed {
  int Size = 0;
  std::vector<std::string> Moves;  // "B Q16", "W D4", "PASS", in play order
  TPoints Black, White;
  int BlackCaptured = -1;  // stones black took
  int WhiteCaptured = -1;
};

// GTP answers: each begins with "=" or "?" and ends at an empty line.
std::vector<std::string> SplitAnswers(const std::string& reply, bool& failed) {
  std::vector<std::string> answers;
  std::istringstream lines(reply);
  bool open = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) {
      open = false;
      continue;
    }
    if (!open && (line[0] == '=' || line[0] == '?')) {
      failed = failed || line[0] == '?';
      answers.push_back(line.size() > 2 ? line.substr(2) : "");
      open = true;
    } else if (open) {
      answers.back() += "\n" + line;
    }
  }
  return answers;
}

// One GNU Go run for all files.
bool AskGnugo(const std::string& gnugo, const std::vector<std::string>& files, std::vector<TPlayed>& out,
              const test::TTempDir& dir) {
  constexpr size_t kAsked = 7;
  std::string script;
  for (const std::string& f : files)
    script += "loadsgf " + f +
              "\nquery_boardsize\nmove_history\nlist_stones black\nlist_stones white\ncaptures black\ncaptures white\n";
  const std::string commands = dir.Write("commands.gtp", script + "quit\n");
  FILE* pipe = ::popen((gnugo + " --mode gtp < " + commands + " 2>/dev/null").c_str(), "r");
  if (!pipe) return false;
  std::string reply;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) reply.append(buf, n);
  if (::pclose(pipe) != 0) return false;

  bool failed = false;
  const std::vector<std::string> answers = SplitAnswers(reply, failed);
  if (failed || answers.size() < files.size() * kAsked) return false;
  out.assign(files.size(), {});
  for (size_t g = 0; g < files.size(); ++g) {
    const std::string* a = &answers[g * kAsked];
    TPlayed& p = out[g];
    p.Size = std::stoi(a[1]);
    // move_history lists the last move first.
    std::istringstream history(a[2]);
    for (std::string colour, v; history >> colour >> v;)
      p.Moves.insert(p.Moves.begin(), v == "PASS" ? v : (colour == "black" ? "B " : "W ") + v);
    for (int colour = 0; colour < 2; ++colour) {
      std::istringstream vs(a[3 + colour]);
      for (std::string v; vs >> v;) (colour == 0 ? p.Black : p.White).insert(FromVertex(v, p.Size));
    }
    p.BlackCaptured = std::stoi(a[5]);
    p.WhiteCaptured = std::stoi(a[6]);
  }
  return true;
}

TEST(GnugoReplayTest, GamesInEveryStyleEndAsGnugoSays) {
  const std::string gnugo = FindGnugo();
  if (gnugo.empty()) GTEST_SKIP() << "gnugo is not installed (scripts/setup.sh installs the Debian package)";
  const fs::path data = fs::path(PELMORAT_SOURCE_DIR) / "tests" / "data";
  std::vector<std::string> files, referees;
  for (const char* folder : {"games", "sgf-styles"}) {
    for (const auto& entry : fs::directory_iterator(data / folder)) {
      const fs::path& p = entry.path();
      if (p.extension() != ".sgf" && p.extension() != ".mgt") continue;
      files.push_back(p.string());
      const fs::path twin = p.parent_path() / "referee" / p.filename();
      referees.push_back(fs::exists(twin) ? twin.string() : p.string());
    }
  }
  ASSERT_GE(files.size(), 20u);
  test::TTempDir dir;
  std::vector<TPlayed> expected;
  ASSERT_TRUE(AskGnugo(gnugo, referees, expected, dir));

  for (size_t g = 0; g < files.size(); ++g) {
    const std::string& path = files[g];
    const TPlayed& want = expected[g];
    ZBadukTable table;
    test::TRecordingUi ui;
    table.SetUiServices(&ui);
    TRecordLoad load;
    LoadRecordFile(table, path, load);
    for (const test::TShownBox& box : ui.Boxes) EXPECT_EQ(box.Flags & 0xF0, mbIconInformation) << path;
    EXPECT_TRUE(load.HasComment) << path;

    ASSERT_EQ(table.BoardSize(), want.Size) << path;
    std::vector<std::string> moves;
    for (const ZMoveRecord& r : table.MoveList()) {
      if (r.Kind != 0) continue;
      moves.push_back(r.StoneType == stPass ? "PASS"
                                            : (r.StoneType == stBlack ? "B " : "W ") + ToVertex(r.X, r.Y, want.Size));
    }
    // GNU Go remembers only the last 450 moves or so of a long game.
    const size_t common = std::min(moves.size(), want.Moves.size());
    EXPECT_TRUE(moves.size() == want.Moves.size() || common >= 400) << path << ": " << moves.size();
    EXPECT_EQ(std::vector<std::string>(moves.end() - static_cast<std::ptrdiff_t>(common), moves.end()),
              std::vector<std::string>(want.Moves.end() - static_cast<std::ptrdiff_t>(common), want.Moves.end()))
        << path;
    TPoints black, white;
    for (int y = 1; y <= want.Size; ++y)
      for (int x = 1; x <= want.Size; ++x) {
        const stType t = table.Stone(x, y)->StoneType();
        if (t == stBlack) black.insert({x, y});
        if (t == stWhite) white.insert({x, y});
      }
    EXPECT_EQ(black, want.Black) << path;
    EXPECT_EQ(white, want.White) << path;
    EXPECT_EQ(table.DeadWhite(), want.BlackCaptured) << path;
    EXPECT_EQ(table.DeadBlack(), want.WhiteCaptured) << path;
    EXPECT_GT(want.BlackCaptured + want.WhiteCaptured, 0) << path << ": a game without captures proves little";
  }
}

}  // namespace
}  // namespace pel
