#!/usr/bin/env python3
"""Writes the long games that the replay test compares with GNU Go:
tests/data/games/*.sgf. Two games of GNU Go against itself and three of
random legal moves (many captures). Seeds are fixed, so the files repeat."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gnugo_games as g  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "games")


def write_sgf(name, moves, comment):
    lines = [f"(;GM[1]FF[4]SZ[19]KM[6.5]GN[{comment}]PB[Black]PW[White]"]
    line = ""
    for i, (x, y) in enumerate(moves):
        line += f";{'BW'[i % 2]}[{g.sgf_point(x, y)}]"
        if i % 12 == 11:
            lines.append(line)
            line = ""
    lines.append(line + ")")
    with open(os.path.join(OUT, name), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print(name, len(moves), "moves")


def main():
    os.makedirs(OUT, exist_ok=True)
    for seed in (11, 12):
        write_sgf(f"selfplay-{seed}.sgf", g.self_play(seed, 1, 400), f"GNU Go self-play, seed {seed}")
    for seed in (21, 22, 23):
        write_sgf(f"random-{seed}.sgf", g.random_game(seed, 700), f"random legal moves, seed {seed}")


if __name__ == "__main__":
    main()
