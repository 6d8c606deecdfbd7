"""Games played through GNU Go's GTP interface, shared by the generators of
test games and sample records. GNU Go is only the opponent and the referee:
it decides which moves are legal and what they capture."""

import os
import random
import shutil
import subprocess

LETTERS = "ABCDEFGHJKLMNOPQRST"  # GTP columns skip "I"


def find_gnugo():
    path = shutil.which("gnugo") or ("/usr/games/gnugo" if os.path.exists("/usr/games/gnugo") else None)
    if not path:
        raise SystemExit("gnugo not found: install the Debian package gnugo (scripts/setup.sh does)")
    return path


class Gtp:
    def __init__(self, *args):
        self.proc = subprocess.Popen([find_gnugo(), "--mode", "gtp", *args], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if line == "":
                raise RuntimeError("gnugo ended")
            if line.strip() == "" and lines:
                break
            if line.strip() or lines:
                lines.append(line.rstrip("\n"))
        reply = "\n".join(lines)
        return reply[0] == "=", reply[1:].strip()

    def close(self):
        self.send("quit")
        self.proc.wait()


def to_gtp(x, y):
    """Board point (column, row from the top, both 1..19) to a GTP vertex."""
    return f"{LETTERS[x - 1]}{20 - y}"


def from_gtp(vertex):
    vertex = vertex.upper()
    return LETTERS.index(vertex[0]) + 1, 20 - int(vertex[1:])


def stones(gtp, colour):
    ok, reply = gtp.send(f"list_stones {colour}")
    return {from_gtp(v) for v in reply.split()} if ok and reply else set()


def self_play(seed, level, max_moves):
    """GNU Go against itself; stops at its first pass or resignation."""
    gtp = Gtp("--seed", str(seed), "--level", str(level))
    gtp.send("boardsize 19")
    gtp.send("clear_board")
    moves = []
    colour = "black"
    while len(moves) < max_moves:
        ok, reply = gtp.send(f"genmove {colour}")
        if not ok or reply.upper() in ("PASS", "RESIGN"):
            break
        moves.append(from_gtp(reply))
        colour = "white" if colour == "black" else "black"
    gtp.close()
    return moves


def random_game(seed, max_moves):
    """Random legal moves that never fill a point surrounded by the mover's
    own stones: long games full of captures, and never a pass."""
    rng = random.Random(seed)
    gtp = Gtp()
    gtp.send("boardsize 19")
    gtp.send("clear_board")
    moves = []
    colour = "black"
    while len(moves) < max_moves:
        own = stones(gtp, colour)
        other = stones(gtp, "white" if colour == "black" else "black")
        empty = [(x, y) for y in range(1, 20) for x in range(1, 20) if (x, y) not in own and (x, y) not in other]
        rng.shuffle(empty)
        played = None
        for x, y in empty:
            nbrs = [(x + dx, y + dy) for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1))
                    if 1 <= x + dx <= 19 and 1 <= y + dy <= 19]
            if all(n in own for n in nbrs):
                continue
            ok, _ = gtp.send(f"play {colour} {to_gtp(x, y)}")
            if ok:
                played = (x, y)
                break
        if played is None:
            break
        moves.append(played)
        colour = "white" if colour == "black" else "black"
    gtp.close()
    return moves


def sgf_point(x, y):
    return chr(ord("a") + x - 1) + chr(ord("a") + y - 1)
