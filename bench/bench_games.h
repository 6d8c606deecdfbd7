#pragma once
// Long games for the benchmarks: 3,600 moves that the rules all accept, as
// SGF text and as a BDL file's bytes.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "board/BadukTable.h"

namespace pel::bench {

struct TMove {
  int x, y;
};

// Liberties of the group at (x, y), counting (px, py) as holding `as`.
inline int Liberties(const pel::ZBadukTable& t, int x, int y, int px, int py, pel::stType as) {
  auto at = [&](int cx, int cy) { return cx == px && cy == py ? as : t.Stone(cx, cy)->StoneType(); };
  const pel::stType colour = at(x, y);
  bool seen[20][20] = {};
  std::vector<std::pair<int, int>> todo{{x, y}};
  seen[x][y] = true;
  int libs = 0;
  while (!todo.empty()) {
    const auto [cx, cy] = todo.back();
    todo.pop_back();
    const int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& s : d) {
      const int nx = cx + s[0], ny = cy + s[1];
      if (nx < 1 || nx > 19 || ny < 1 || ny > 19 || seen[nx][ny]) continue;
      seen[nx][ny] = true;
      const pel::stType n = at(nx, ny);
      if (n == pel::stNone) ++libs;
      else if (n == colour) todo.push_back({nx, ny});
    }
  }
  return libs;
}

// Whether the rules take the move: not occupied, not a suicide, no ko retake.
inline bool Legal(const pel::ZBadukTable& t, int x, int y, pel::stType mover) {
  if (t.Stone(x, y)->StoneType() != pel::stNone) return false;
  if (t.KoOrderNo() == t.OrderNum() && t.KoPoint() == pel::TPoint{x, y}) return false;
  const pel::stType enemy = mover == pel::stBlack ? pel::stWhite : pel::stBlack;
  const int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : d) {
    const int nx = x + s[0], ny = y + s[1];
    if (nx >= 1 && nx <= 19 && ny >= 1 && ny <= 19 && t.Stone(nx, ny)->StoneType() == enemy &&
        Liberties(t, nx, ny, x, y, mover) == 0)
      return true;  // takes stones
  }
  return Liberties(t, x, y, x, y, mover) > 0;
}

// A game of `count` moves that the rules all accept: random legal points,
// often one surrounded by the mover's own stones, so groups keep dying and
// the board empties again. Where only a pass would do (SGF here has none),
// the game goes back twenty moves and goes on differently.
inline const std::vector<TMove>& LongGame(size_t count) {
  static std::vector<TMove> game;
  if (game.size() == count) return game;
  game.clear();
  std::mt19937 rng(7);
  pel::ZBadukTable table;
  table.SetSoundEnabled(false);
  auto play = [&](int x, int y) {
    table.PlayMove(x, y, 0, true);
    game.push_back({x, y});
  };
  while (game.size() < count) {
    const pel::stType mover = game.empty() ? pel::stBlack : (game.size() % 2 == 0 ? pel::stBlack : pel::stWhite);
    std::vector<TMove> open, eyes;
    for (int y = 1; y <= 19; ++y)
      for (int x = 1; x <= 19; ++x) {
        if (!Legal(table, x, y, mover)) continue;
        bool eye = true;
        const int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& s : d) {
          const int nx = x + s[0], ny = y + s[1];
          if (nx >= 1 && nx <= 19 && ny >= 1 && ny <= 19 && table.Stone(nx, ny)->StoneType() != mover) eye = false;
        }
        (eye ? eyes : open).push_back({x, y});
      }
    if (!open.empty() && (eyes.empty() || rng() % 2 != 0)) {
      const TMove m = open[rng() % open.size()];
      play(m.x, m.y);
    } else if (!eyes.empty()) {
      const TMove m = eyes[rng() % eyes.size()];
      play(m.x, m.y);
    } else {
      const std::vector<TMove> keep(game.begin(), game.end() - static_cast<long>(std::min<size_t>(20, game.size())));
      game.clear();
      table.ClearGame(false);
      for (const TMove& m : keep) play(m.x, m.y);
    }
  }
  return game;
}

inline std::string SgfText(const std::vector<TMove>& moves) {
  std::string s = "(;GM[1]SZ[19]EV[Bench]PB[Black]PW[White]\r\n";
  for (size_t i = 0; i < moves.size(); ++i) {
    s += i % 2 == 0 ? ";B[" : ";W[";
    s += static_cast<char>('a' + moves[i].x - 1);
    s += static_cast<char>('a' + moves[i].y - 1);
    s += i % 10 == 9 ? "]\r\n" : "]";
  }
  return s + ";)\r\n";
}

inline std::vector<uint8_t> BdlBytes(const std::vector<TMove>& moves) {
  std::vector<uint8_t> b(46 + 233 + 361 * 4, 0);
  const std::string magic = "%%BADUK21";
  std::copy(magic.begin(), magic.end(), b.begin());
  for (const TMove& m : moves) {
    const uint8_t rec[8] = {1, static_cast<uint8_t>(m.x - 1), static_cast<uint8_t>(m.y - 1), 0, 0, 0, 0, 0};
    b.insert(b.end(), rec, rec + 8);
  }
  return b;
}

}  // namespace pel::bench
