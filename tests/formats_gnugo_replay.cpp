// Long games replayed through the SGF reader must end in the position and
// with the capture counts that GNU Go reaches for the same moves.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

std::string FindGnugo() {
  for (const char* dir : {"/usr/games", "/usr/bin", "/usr/local/bin", "/usr/local/games"}) {
    const fs::path p = fs::path(dir) / "gnugo";
    if (fs::exists(p)) return p.string();
  }
  return {};
}

// GTP vertex ("Q16", columns without "I") to column and row from the top.
std::pair<int, int> FromVertex(const std::string& v) {
  static const std::string letters = "ABCDEFGHJKLMNOPQRST";
  return {static_cast<int>(letters.find(v[0])) + 1, 20 - std::stoi(v.substr(1))};
}

struct TGnugoPosition {
  TPoints Black, White;
  int BlackCaptured = -1;  // stones black took
  int WhiteCaptured = -1;
};

// One GNU Go run for every game: each file loaded up to, not including,
// the given move, then its stones and captures listed.
bool AskGnugo(const std::string& gnugo, const std::vector<std::pair<std::string, int>>& games,
              std::vector<TGnugoPosition>& out, const test::TTempDir& dir) {
  std::string script;
  for (const auto& [sgf, stopBefore] : games)
    script += "loadsgf " + sgf + " " + std::to_string(stopBefore) +
              "\nlist_stones black\nlist_stones white\ncaptures black\ncaptures white\n";
  const std::string commands = dir.Write("commands.gtp", script + "quit\n");
  FILE* pipe = ::popen((gnugo + " --mode gtp < " + commands + " 2>/dev/null").c_str(), "r");
  if (!pipe) return false;
  std::string reply;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) reply.append(buf, n);
  if (::pclose(pipe) != 0) return false;

  std::vector<std::string> answers;
  std::istringstream lines(reply);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '?') return false;
    if (!line.empty() && line[0] == '=') answers.push_back(line.size() > 2 ? line.substr(2) : "");
  }
  if (answers.size() < games.size() * 5) return false;
  out.assign(games.size(), {});
  for (size_t g = 0; g < games.size(); ++g) {
    const std::string* a = &answers[g * 5];
    for (int colour = 0; colour < 2; ++colour) {
      std::istringstream vs(a[1 + colour]);
      for (std::string v; vs >> v;) (colour == 0 ? out[g].Black : out[g].White).insert(FromVertex(v));
    }
    out[g].BlackCaptured = std::stoi(a[3]);
    out[g].WhiteCaptured = std::stoi(a[4]);
  }
  return true;
}

int CountMoveNodes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  int n = 0;
  for (size_t i = 0; i + 2 < text.size(); ++i)
    n += text[i] == ';' && (text[i + 1] == 'B' || text[i + 1] == 'W') && text[i + 2] == '[';
  return n;
}

TEST(GnugoReplayTest, LongGamesEndAsGnugoSays) {
  const std::string gnugo = FindGnugo();
  if (gnugo.empty()) GTEST_SKIP() << "gnugo is not installed (scripts/setup.sh installs the Debian package)";
  const fs::path games = fs::path(PELMORAT_SOURCE_DIR) / "tests" / "data" / "games";
  test::TTempDir dir;
  // The last node carries the closing ")" and is not read as a move.
  std::vector<std::pair<std::string, int>> files;
  for (const auto& entry : fs::directory_iterator(games))
    if (entry.path().extension() == ".sgf") files.push_back({entry.path().string(), CountMoveNodes(entry.path().string())});
  ASSERT_GE(files.size(), 3u);
  std::vector<TGnugoPosition> expected;
  ASSERT_TRUE(AskGnugo(gnugo, files, expected, dir));

  for (size_t g = 0; g < files.size(); ++g) {
    const auto& [path, nodes] = files[g];
    ZBadukTable table;
    std::string info;
    LoadRecordFile(table, path, info);
    TPoints black, white;
    for (int y = 1; y <= 19; ++y)
      for (int x = 1; x <= 19; ++x) {
        const stType t = table.Stone(x, y)->StoneType();
        if (t == stBlack) black.insert({x, y});
        if (t == stWhite) white.insert({x, y});
      }
    EXPECT_EQ(table.OrderNum(), nodes - 1) << path;
    EXPECT_EQ(black, expected[g].Black) << path;
    EXPECT_EQ(white, expected[g].White) << path;
    EXPECT_EQ(table.DeadWhite(), expected[g].BlackCaptured) << path;
    EXPECT_EQ(table.DeadBlack(), expected[g].WhiteCaptured) << path;
    EXPECT_GT(expected[g].BlackCaptured + expected[g].WhiteCaptured, 0) << path << ": a game without captures proves little";
  }
}

}  // namespace
}  // namespace pel
