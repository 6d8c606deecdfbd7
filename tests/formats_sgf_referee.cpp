// Outside referees for the SGF writer: GNU Go loads each written game and
// reaches our final position and capture counts; sgf2dg turns it into a
// diagram without a complaint. Skipped when they are not installed
// (scripts/setup.sh installs both).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "formats/RecordWriter.h"
#include "formats_helpers.h"
#include "game_generator.h"
#include "writers_helpers.h"

namespace pel {
namespace {

namespace fs = std::filesystem;
using TPoints = std::set<std::pair<int, int>>;

std::string FindTool(const char* name) {
  for (const char* dir : {"/usr/games", "/usr/bin", "/usr/local/bin", "/usr/local/games"}) {
    const fs::path p = fs::path(dir) / name;
    if (fs::exists(p)) return p.string();
  }
  return {};
}

std::string RunCapture(const std::string& cmd, int& status) {
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (!pipe) {
    status = -1;
    return {};
  }
  std::string out;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  status = ::pclose(pipe);
  return out;
}

struct TPosition {
  TPoints Black, White;
  int BlackTook = 0;  // stones Black captured
  int WhiteTook = 0;
  bool operator==(const TPosition&) const = default;
};

// GTP vertex ("Q16", columns without "I") on a board of the given size.
std::pair<int, int> FromVertex(const std::string& v, int size) {
  static const std::string letters = "ABCDEFGHJKLMNOPQRST";
  return {static_cast<int>(letters.find(v[0])) + 1, size + 1 - std::stoi(v.substr(1))};
}

// One GNU Go run for all games: load each, list its stones and captures.
// Empty when all went well, else what GNU Go said.
std::string AskGnugo(const std::string& gnugo, const std::vector<std::pair<std::string, int>>& games,
                     std::vector<TPosition>& out, const test::TTempDir& dir) {
  std::string script;
  for (const auto& g : games)
    script += "loadsgf " + g.first + "\nlist_stones black\nlist_stones white\ncaptures black\ncaptures white\n";
  const std::string commands = dir.Write("commands.gtp", script + "quit\n");
  int status = 0;
  const std::string reply = RunCapture(gnugo + " --mode gtp < " + commands + " 2>/dev/null", status);
  if (status != 0) return "gnugo failed:\n" + reply;
  std::vector<std::string> answers;
  std::istringstream lines(reply);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '?') return line + " (answer " + std::to_string(answers.size()) + ")";
    if (!line.empty() && line[0] == '=') answers.push_back(line.size() > 2 ? line.substr(2) : "");
  }
  if (answers.size() < games.size() * 5) return "too few answers:\n" + reply;
  out.assign(games.size(), {});
  for (size_t g = 0; g < games.size(); ++g) {
    const std::string* a = &answers[g * 5];
    for (int colour = 0; colour < 2; ++colour) {
      std::istringstream vs(a[1 + colour]);
      for (std::string v; vs >> v;) (colour == 0 ? out[g].Black : out[g].White).insert(FromVertex(v, games[g].second));
    }
    out[g].BlackTook = std::stoi(a[3]);
    out[g].WhiteTook = std::stoi(a[4]);
  }
  return {};
}

TPosition FinalPosition(ZBadukTable& t) {
  t.SetOrderNo(t.OrderNum());
  TPosition p;
  for (int y = 1; y <= t.BoardSize(); ++y)
    for (int x = 1; x <= t.BoardSize(); ++x) {
      const stType s = t.Stone(x, y)->StoneType();
      if (s == stBlack) p.Black.insert({x, y});
      if (s == stWhite) p.White.insert({x, y});
    }
  p.BlackTook = t.DeadWhite();
  p.WhiteTook = t.DeadBlack();
  return p;
}

struct TWritten {
  std::string Name, Path;
  int Size = 19;
  TPosition Ours;
};

// The samples with moves, opened as the editor opens them, and made-up games
// in every shape the writer knows: handicap, marks, passes, White first, a
// late start, a small board.
std::vector<TWritten> WrittenGames(const test::TTempDir& dir) {
  std::vector<TWritten> games;
  for (const char* name : {"hanbit.sgf", "hanbit.bdl", "hanbit.bdw", "chungram.mgt", "chungram.bdx"}) {
    test::TEditor editor;
    editor.Open(test::Example(name));
    const std::string sgf = WriteSgf(editor.Table(), {editor.form->GetInfoString(), editor.form->GetCommentText()});
    games.push_back({name, dir.Write(std::string(name) + ".sgf", sgf), 19, FinalPosition(editor.Table())});
  }
  const test::TGameStyle styles[] = {
      {19, 220, 0, false, false, 1, 0},  {19, 200, 4, true, false, 1, 0}, {19, 160, 0, false, true, 1, 15},
      {9, 150, 0, false, false, 1, 10},  {9, 140, 2, true, true, 31, 0},  {13, 180, 0, true, false, 1, 25},
  };
  uint32_t seed = 1;
  for (const test::TGameStyle& style : styles) {
    ZBadukTable t;
    test::GenerateGame(t, seed, style);
    const std::string name = "generated-" + std::to_string(seed++);
    games.push_back({name, dir.Write(name + ".sgf", WriteSgf(t, {})), style.Size, FinalPosition(t)});
  }
  return games;
}

TEST(SgfRefereeTest, GnugoReachesOurFinalPosition) {
  const std::string gnugo = FindTool("gnugo");
  if (gnugo.empty()) GTEST_SKIP() << "gnugo is not installed (scripts/setup.sh installs the Debian package)";
  test::TTempDir dir;
  const std::vector<TWritten> games = WrittenGames(dir);
  std::vector<std::pair<std::string, int>> files;
  for (const TWritten& g : games) files.push_back({g.Path, g.Size});
  std::vector<TPosition> theirs;
  ASSERT_EQ(AskGnugo(gnugo, files, theirs, dir), "");
  int captures = 0;
  for (size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(theirs[i].Black, games[i].Ours.Black) << games[i].Name;
    EXPECT_EQ(theirs[i].White, games[i].Ours.White) << games[i].Name;
    EXPECT_EQ(theirs[i].BlackTook, games[i].Ours.BlackTook) << games[i].Name;
    EXPECT_EQ(theirs[i].WhiteTook, games[i].Ours.WhiteTook) << games[i].Name;
    captures += theirs[i].BlackTook + theirs[i].WhiteTook;
  }
  EXPECT_GT(captures, 50) << "games without captures prove little";
}

TEST(SgfRefereeTest, Sgf2dgConvertsWithoutComplaint) {
  const std::string sgf2dg = FindTool("sgf2dg");
  if (sgf2dg.empty()) GTEST_SKIP() << "sgf2dg is not installed (scripts/setup.sh installs the Debian package)";
  test::TTempDir dir;
  for (const TWritten& g : WrittenGames(dir)) {
    int status = 0;
    const std::string said =
        RunCapture(sgf2dg + " -i " + g.Path + " -o " + dir.Path(g.Name + ".tex") + " 2>&1", status);
    EXPECT_EQ(status, 0) << g.Name << "\n" << said;
    // It tells its progress and, as packaged, warns about itself; anything else is a complaint.
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
      const bool progress = line.rfind("Parsing Diagram", 0) == 0 || line.rfind("Converting Diagram", 0) == 0;
      const bool itself = line.find("masks earlier declaration") != std::string::npos;
      EXPECT_TRUE(progress || itself) << g.Name << ": " << line;
    }
    EXPECT_GT(fs::file_size(dir.Path(g.Name + ".tex")), 1000u) << g.Name;
  }
}

}  // namespace
}  // namespace pel
