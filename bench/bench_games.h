#pragma once
// Long games for the benchmarks: 3,600 moves that the rules all accept, as
// SGF text and as a BDL file's bytes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "board/BadukTable.h"

namespace pel::bench {

struct TMove {
  int x, y;
};

// The stones of a 19-line board, [x][y] for 1..19, with a border of none.
using TBoard = std::array<std::array<pel::stType, 21>, 21>;

inline bool OnBoard(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The group at (x, y) and its number of liberties.
inline int Group(const TBoard& b, int x, int y, std::vector<TMove>* stones = nullptr) {
  const pel::stType colour = b[x][y];
  bool seen[21][21] = {};
  std::vector<TMove> todo{{x, y}};
  seen[x][y] = true;
  int libs = 0;
  while (!todo.empty()) {
    const TMove c = todo.back();
    todo.pop_back();
    if (stones) stones->push_back(c);
    for (const auto& s : kSides) {
      const int nx = c.x + s[0], ny = c.y + s[1];
      if (!OnBoard(nx, ny) || seen[nx][ny]) continue;
      seen[nx][ny] = true;
      if (b[nx][ny] == pel::stNone) ++libs;
      else if (b[nx][ny] == colour) todo.push_back({nx, ny});
    }
  }
  return libs;
}

inline pel::stType Enemy(pel::stType mover) { return mover == pel::stBlack ? pel::stWhite : pel::stBlack; }

// Whether the rules take the move: not occupied, not a suicide, not the
// point `ko` forbids.
inline bool Legal(TBoard b, TMove ko, int x, int y, pel::stType mover) {
  if (b[x][y] != pel::stNone || (ko.x == x && ko.y == y)) return false;
  b[x][y] = mover;
  for (const auto& s : kSides) {
    const int nx = x + s[0], ny = y + s[1];
    if (OnBoard(nx, ny) && b[nx][ny] == Enemy(mover) && Group(b, nx, ny) == 0) return true;  // takes stones
  }
  return Group(b, x, y) > 0;
}

// The board after a legal move, and the point a single capture forbids next
// (or none; a lone capture that is no ko only forbids more than the rules).
inline TBoard Played(TBoard b, int x, int y, pel::stType mover, TMove& ko) {
  b[x][y] = mover;
  std::vector<TMove> taken;
  for (const auto& s : kSides) {
    const int nx = x + s[0], ny = y + s[1];
    if (!OnBoard(nx, ny) || b[nx][ny] != Enemy(mover)) continue;
    std::vector<TMove> group;
    if (Group(b, nx, ny, &group) != 0) continue;
    for (const TMove& g : group) b[g.x][g.y] = pel::stNone;
    taken.insert(taken.end(), group.begin(), group.end());
  }
  ko = taken.size() == 1 ? taken[0] : TMove{0, 0};
  return b;
}

// Whether `mover` has any move but a pass.
inline bool CanMove(const TBoard& b, TMove ko, pel::stType mover) {
  for (int y = 1; y <= 19; ++y)
    for (int x = 1; x <= 19; ++x)
      if (Legal(b, ko, x, y, mover)) return true;
  return false;
}

// A game of `count` moves that the rules all accept: random legal points,
// often one surrounded by the mover's own stones, so groups keep dying and
// the board empties again. SGF here has no pass, and random play now and
// then builds one group over the whole board with the other side's stones
// only in its eyes, where the other side has nothing but a pass. No move is
// chosen that leaves the other side without one; where every move would,
// the fill was decided some moves before, so the game goes back and goes on
// differently, each time further while it meets the same end (going back a
// fixed twenty moves met it again and again: the cliff past 6,600 moves).
inline const std::vector<TMove>& LongGame(size_t count) {
  static std::vector<TMove> game;
  if (game.size() == count) return game;
  game.clear();
  std::mt19937 rng(7);
  auto mover_at = [](size_t n) { return n % 2 == 0 ? pel::stBlack : pel::stWhite; };
  TBoard board{};
  TMove ko{0, 0};
  auto replay = [&] {
    for (auto& column : board) column.fill(pel::stNone);
    ko = {0, 0};
    for (size_t i = 0; i < game.size(); ++i) board = Played(board, game[i].x, game[i].y, mover_at(i), ko);
  };
  replay();
  size_t last_end = 0, back = 20;
  while (game.size() < count) {
    const pel::stType mover = mover_at(game.size());
    std::vector<TMove> open, eyes;
    for (int y = 1; y <= 19; ++y)
      for (int x = 1; x <= 19; ++x) {
        if (!Legal(board, ko, x, y, mover)) continue;
        bool eye = true;
        for (const auto& s : kSides) {
          const int nx = x + s[0], ny = y + s[1];
          if (OnBoard(nx, ny) && board[nx][ny] != mover) eye = false;
        }
        (eye ? eyes : open).push_back({x, y});
      }
    // Draw from one list, or the other when it is empty, until a move
    // leaves the other side a move of its own.
    bool played = false;
    while (!played && !(open.empty() && eyes.empty())) {
      std::vector<TMove>& from = !open.empty() && (eyes.empty() || rng() % 2 != 0) ? open : eyes;
      const size_t i = rng() % from.size();
      const TMove m = from[i];
      from.erase(from.begin() + static_cast<long>(i));
      TMove next_ko;
      const TBoard after = Played(board, m.x, m.y, mover, next_ko);
      if (!CanMove(after, next_ko, Enemy(mover))) continue;
      game.push_back(m);
      board = after;
      ko = next_ko;
      played = true;
    }
    if (played) continue;
    // A dead end met again before the game got past the last one: go back
    // twice as far as last time, up to a few hundred moves.
    if (game.size() > last_end) back = 20;
    else back = std::min<size_t>(back * 2, 640);
    last_end = game.size();
    game.resize(game.size() - std::min(back, game.size()));
    replay();
  }
  // The rules of the board take every move, or the game is no benchmark.
  pel::ZBadukTable table;
  table.SetSoundEnabled(false);
  for (const TMove& m : game)
    if (!table.PlayMove(m.x, m.y, 0, true)) std::abort();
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
