#!/usr/bin/env python3
"""Writes the games in the styles real SGF writers use, for the replay test
that compares our reader with GNU Go: tests/data/sgf-styles/. Each game is
random legal play refereed by GNU Go (captures, passes, handicap); each file
dresses it in one style: comments, clock times and marks, passes, handicap
stones, variations, no ";" before the root, CR LF lines, UTF-8 (with and
without a byte-order mark), EUC-KR, UTF-16, old long identifiers, a
collection of two games. Where GNU Go cannot read a style (no root ";",
Korean name lines, UTF-16), referee/ holds the same game written plainly for
it. Seeds are fixed, so the files repeat."""

import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gnugo_games as g  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "sgf-styles")
REFEREE = os.path.join(OUT, "referee")


def vertex(x, y, size):
    return f"{g.LETTERS[x - 1]}{size + 1 - y}"


def from_vertex(v, size):
    v = v.upper()
    return g.LETTERS.index(v[0]) + 1, size + 1 - int(v[1:])


def point(p):
    return "" if p is None else g.sgf_point(*p)


class Game:
    """Moves as (colour "B"/"W", (x, y) or None for a pass), after setup stones."""

    def __init__(self, size, black=(), white=(), first="B"):
        self.size = size
        self.black = list(black)
        self.white = list(white)
        self.first = first
        self.moves = []


def play(seed, size, count, black=(), white=(), first="B", pass_rate=0.0):
    """Random legal moves that never fill the mover's own eye; now and then a
    pass. Setup stones reach GNU Go through a file it loads."""
    rng = random.Random(seed)
    game = Game(size, black, white, first)
    gtp = g.Gtp()
    setup = f"(;GM[1]FF[4]SZ[{size}]"
    if black:
        setup += "AB" + "".join(f"[{point(p)}]" for p in black)
    if white:
        setup += "AW" + "".join(f"[{point(p)}]" for p in white)
    setup += f"PL[{first}])"
    with tempfile.NamedTemporaryFile("w", suffix=".sgf", delete=False) as f:
        f.write(setup)
    ok, reply = gtp.send(f"loadsgf {f.name}")
    os.unlink(f.name)
    assert ok, reply
    colour = first
    name = {"B": "black", "W": "white"}
    while len(game.moves) < count:
        if rng.random() < pass_rate:
            gtp.send(f"play {name[colour]} pass")
            game.moves.append((colour, None))
        else:
            def stones(c):
                ok, reply = gtp.send(f"list_stones {c}")
                return {from_vertex(v, size) for v in reply.split()} if ok and reply else set()
            own = stones(name[colour])
            other = stones(name["W" if colour == "B" else "B"])
            empty = [(x, y) for y in range(1, size + 1) for x in range(1, size + 1)
                     if (x, y) not in own and (x, y) not in other]
            rng.shuffle(empty)
            played = None
            for x, y in empty:
                nbrs = [(x + dx, y + dy) for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1))
                        if 1 <= x + dx <= size and 1 <= y + dy <= size]
                if all(n in own for n in nbrs):
                    continue
                ok, _ = gtp.send(f"play {name[colour]} {vertex(x, y, size)}")
                if ok:
                    played = (x, y)
                    break
            if played is None:
                break
            game.moves.append((colour, played))
        colour = "W" if colour == "B" else "B"
    gtp.close()
    return game


def setup_props(game):
    out = ""
    if game.black:
        out += "AB" + "".join(f"[{point(p)}]" for p in game.black)
    if game.white:
        out += "AW" + "".join(f"[{point(p)}]" for p in game.white)
    return out


def plain(game, root="GM[1]FF[4]", eol="\n", per_line=10, node=None):
    """The game as most programs write it; node(i, colour, p) may add to a move node."""
    text = f"(;{root}SZ[{game.size}]{setup_props(game)}{eol}"
    for i, (c, p) in enumerate(game.moves):
        text += f";{c}[{point(p)}]" + (node(i, c, p) if node else "")
        if i % per_line == per_line - 1:
            text += eol
    return text + ")" + eol


def write(name, data, referee=None):
    os.makedirs(REFEREE, exist_ok=True)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("ascii"))
    if referee is not None:
        with open(os.path.join(REFEREE, name), "wb") as f:
            f.write(referee.encode("utf-8") if isinstance(referee, str) else referee)
    print(name)


def escape(text):
    return text.replace("\\", "\\\\").replace("]", "\\]")


def main():
    # Comments on moves with escapes, several lines and a soft line break;
    # Korean in code page 949 without CA; a comment node behind the last move.
    game = play(31, 19, 400)
    notes = {0: "first move", 9: "a [bracket\\] and a \\\\ backslash",
             49: "two\nlines", 99: "soft \\\nbreak", 149: "\xc8\xe6 \xc1\xc1\xc0\xba \xbc\xf6"}

    def commented(i, c, p):
        return f"C[{notes[i]}]" if i in notes else ""
    body = plain(game, root="GM[1]FF[4]GC[game comment]C[root comment]", node=commented)
    write("comments.sgf", (body[:-2] + ";C[\xb9\xe9 \xba\xd2\xb0\xe8\xbd\xc2])\n").encode("latin-1"))

    # Clock times and marks on every move, as a server export writes them.
    game = play(32, 19, 400)

    def timed(i, c, p):
        extra = f"{c}L[{1800 - i * 3.5:.3f}]"
        if i % 7 == 0:
            extra += f"O{c}[{5 - i % 5}]"
        if i % 11 == 0 and p:
            extra += f"CR[{point(p)}]"
        if i % 13 == 0 and p:
            extra += f"LB[{point(p)}:A]"
        return extra
    write("times-marks.sgf", plain(game, root="GM[1]FF[4]CA[UTF-8]AP[Server:3]ST[2]\nRU[Japanese]KM[6.50]"
                                             "TM[1800]OT[5x30 byo-yomi]\nPW[white]PB[black]WR[3d]BR[2d]"
                                             "DT[2024-01-01]PC[server]RE[W+R]", node=timed, per_line=1))

    # Passes written both ways, on a 9 board.
    game = play(33, 9, 140, pass_rate=0.06)
    text = "(;GM[1]FF[4]SZ[9]KM[5.5]\n"
    for i, (c, p) in enumerate(game.moves):
        text += f";{c}[{point(p) if p else ('tt' if i % 2 else '')}]"
    write("passes-9.sgf", text + ")\n")

    # Handicap: four stones, PL and white first.
    stones = [(4, 4), (16, 4), (4, 16), (16, 16)]
    game = play(34, 19, 400, black=stones, first="W")
    write("handicap.sgf", plain(game, root="GM[1]FF[4]HA[4]PL[W]"))

    # Setup in the second node, a compressed list among it, white first without PL, 13 board.
    black = [(1, 1), (2, 1), (3, 1), (1, 2), (2, 2), (3, 2), (10, 4)]
    white = [(4, 1), (4, 2), (1, 3), (2, 3), (3, 3), (4, 10)]
    game = play(35, 13, 250, black=black, white=white, first="W")
    text = "(;GM[1]FF[4]SZ[13]\n;AB[aa:cb][jd]AW[da:db][ac:cc][dj]\n"
    text += "".join(f";{c}[{point(p)}]" for c, p in game.moves) + ")\n"
    write("setup-node-13.sgf", text)

    # Variations at the root, along the main line, nested, and inside variations.
    game = play(36, 19, 400)
    rng = random.Random(36)
    nodes = [f";{c}[{point(p)}]" for c, p in game.moves]

    def alt(colour, length, nest):
        side = "".join(f";{'BW'[(i + (colour == 'W')) % 2]}[{g.sgf_point(rng.randint(1, 19), rng.randint(1, 19))}]"
                       for i in range(length))
        if nest:
            return side + "(" + alt(colour, 2, False) + ")(" + alt(colour, 3, False) + ")"
        return side
    branches = [0, 30, 31, 90, 150]
    text, tail = "(;GM[1]FF[4]SZ[19]C[root]", ""
    last = 0
    for b in branches:
        text += "".join(nodes[last:b]) + "\n("
        colour = game.moves[b][0]
        tail = ")(" + alt(colour, 4, b % 2 == 0) + ")" + tail
        last = b
    write("variations.sgf", text + "".join(nodes[last:]) + tail + ")\n")

    # No ";" before the root node, as some Korean and Japanese programs write.
    game = play(37, 19, 400)
    body = plain(game, root="GM[1]FF[4]PB[Kim]PW[Lee]")
    write("no-root-semicolon.sgf", "(" + body[2:], referee=body)

    # CR LF lines, one property a line, and Korean name lines in an MGT file.
    game = play(38, 19, 400)
    root = "GM[1]\r\nFF[4]\r\nPB[Choi]\r\nPW[Jeong]\r\n\xc8\xe6:\xc3\xd6\xc0\xaf\xb3\xaa\r\n\xb9\xe9:\xc1\xa4\xb9\xce\xc8\xa3\r\n"
    body = plain(game, root=root, eol="\r\n", per_line=1)
    write("crlf-names.mgt", body.encode("latin-1"), referee=plain(game, eol="\r\n", per_line=1))

    # UTF-8 with CA, Korean names and comments, on a 13 board; and with a mark but no CA.
    game = play(39, 13, 250)
    korean = "PB[박서진]PW[이도현]EV[제1회 한빛배]C[대국 시작]"

    def note(i, c, p):
        return "C[좋은 수]" if i % 40 == 5 else ""
    write("utf8-13.sgf", plain(game, root="GM[1]FF[4]CA[UTF-8]" + korean, node=note).encode("utf-8"))
    game = play(40, 19, 400)
    write("utf8-bom.sgf", b"\xef\xbb\xbf" + plain(game, root="GM[1]FF[4]" + korean, node=note).encode("utf-8"))

    # EUC-KR named by CA.
    game = play(41, 19, 400)
    write("euc-kr.sgf", plain(game, root="GM[1]FF[4]CA[EUC-KR]" + korean, node=note).encode("cp949"))

    # UTF-16 both ways round, with the byte-order mark.
    for seed, name, codec in ((42, "utf16le.sgf", "utf-16-le"), (43, "utf16be.sgf", "utf-16-be")):
        game = play(seed, 19, 400)
        body = plain(game, root="GM[1]FF[4]CA[UTF-16]" + korean, node=note)
        write(name, "\ufeff".encode(codec) + body.encode(codec), referee=body.replace("CA[UTF-16]", "CA[UTF-8]"))

    # Old long identifiers (lower-case letters ignored) on a 15 board.
    game = play(44, 15, 300)
    text = "(;GaMe[1]FileFormat[3]SiZe[15]PlayerBlack[Kim]PlayerWhite[Lee]\n"
    text += "".join(f";{'Black' if c == 'B' else 'White'}[{point(p)}]" for c, p in game.moves) + ")\n"
    write("old-identifiers-15.sgf", text)

    # A collection: the first game is read, the second only counted.
    first, second = play(45, 19, 400), play(46, 19, 80)
    write("collection.sgf", plain(first) + plain(second))


if __name__ == "__main__":
    main()
