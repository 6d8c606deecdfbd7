#!/usr/bin/env python3
"""Composes the sample game records in examples/: one file of every kind the
board reads, from two games that GNU Go plays against itself (fixed seeds).
The game information is our own invention; Korean text is written in CP949,
as the files of this system are.

  python3 tools/make_examples.py          # plays the games, writes examples/*
  python3 tools/make_examples.py --reuse  # takes the moves from the SGF/MGT written before
"""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gnugo_games as g  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "examples")

# Two invented games: the information of each and how GNU Go plays it.
GAMES = {
    "hanbit": dict(seed=7, level=3, moves=190, info={
        "기수": "12", "기전명": "제12회 한빛배 바둑왕전", "단계": "결승 3번기 제1국",
        "흑번": "박서진", "흑기력": "9단", "흑소비시간": "2시간 41분",
        "백번": "이도현", "백기력": "7단", "백소비시간": "2시간 55분",
        "대국일": "2026/03/14", "대국장소": "서울 한국기원", "대국결과": "흑 불계승"}),
    "chungram": dict(seed=19, level=3, moves=160, info={
        "기수": "5", "기전명": "제5회 청람배 신예최강전", "단계": "준결승",
        "흑번": "최유나", "흑기력": "5단", "흑소비시간": "1시간 12분",
        "백번": "정민호", "백기력": "6단", "백소비시간": "1시간 30분",
        "대국일": "2025/11/02", "대국장소": "부산 해운대", "대국결과": "백 시간승"}),
}
INFO_KEYS = ["기수", "기전명", "단계", "흑번", "흑기력", "흑소비시간", "백번", "백기력", "백소비시간",
             "총수", "대국일", "대국장소", "대국결과"]


def cp949(text):
    return text.encode("cp949")


class Board:
    """Plays the moves with captures, keeping each stone's move number and
    the stones every move took (column by column, as the board records them)."""

    def __init__(self):
        self.points = {}  # (x, y) -> (colour 1 black / 2 white, move number)
        self.captures = []  # per move: list of ((x, y), colour)

    def group(self, start):
        colour = self.points[start][0]
        seen, todo, libs = {start}, [start], 0
        while todo:
            x, y = todo.pop()
            for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                if not (1 <= n[0] <= 19 and 1 <= n[1] <= 19) or n in seen:
                    continue
                if n not in self.points:
                    libs += 1
                elif self.points[n][0] == colour:
                    seen.add(n)
                    todo.append(n)
        return seen, libs

    def play(self, x, y, number):
        colour = 1 if number % 2 == 1 else 2
        assert (x, y) not in self.points
        self.points[(x, y)] = (colour, number)
        taken = set()
        for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if n in self.points and self.points[n][0] != colour:
                stones, libs = self.group(n)
                if libs == 0:
                    taken |= stones
        removed = [(p, self.points[p][0]) for p in sorted(taken)]
        for p, _ in removed:
            del self.points[p]
        assert self.group((x, y))[1] > 0, "suicide"
        self.captures.append(removed)


def replay(moves, upto):
    board = Board()
    for i, (x, y) in enumerate(moves[:upto]):
        board.play(x, y, i + 1)
    return board


def information(info, moves):
    values = dict(info, 총수=str(len(moves)))
    # A line break first, so the section starts a line of its own behind binary data.
    lines = ["", "[INFORMATION]"] + [f"{k}={values[k]}" for k in INFO_KEYS]
    return cp949("\r\n".join(lines) + "\r\n")


def bdl_bytes(points, number_from=1, moves=(), view=(0, 0, 0, 0)):
    """Header "%%BADUK21", the skipped block, 361 cells, then move records.
    Stones numbered below number_from are written without a number."""
    out = bytearray(b"%%BADUK21\0")
    out += bytes(32)
    out += bytes(view)
    out += bytes(233)
    for y in range(1, 20):
        for x in range(1, 20):
            if (x, y) in points:
                colour, number = points[(x, y)]
                out += struct.pack("<BBH", colour, 0, number if number >= number_from else 0)
            else:
                out += bytes(4)
    for i, (x, y) in enumerate(moves):
        out += struct.pack("<BBBBI", 1 + i % 2, x - 1, y - 1, 0, 0)
    return bytes(out)


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
    print(f"{name}: {len(data)} bytes")


def sgf_text(info, moves, roman=None):
    """Properties stand on the first line: the reader does not see a property
    that begins a new line. With roman names, PB and PW hold those and the
    Korean name lines below them give the names the board shows. No KM: the
    board has no place for a komi, and a reader tells the user of every one it
    drops, where a sample should open without a word."""
    black, white = roman or (info["흑번"], info["백번"])
    date = info["대국일"].replace("/", "-")
    head = (f"(;GM[1]FF[4]CA[CP949]SZ[19]EV[{info['기전명']}]RO[{info['단계']}]"
            f"PB[{black}]BR[{info['흑기력']}]PW[{white}]WR[{info['백기력']}]DT[{date}]"
            f"PC[{info['대국장소']}]RE[{info['대국결과']}]\r\n")
    if roman:
        head += f"흑:{info['흑번']}\r\n백:{info['백번']}\r\n"
    body = ""
    for i, (x, y) in enumerate(moves):
        body += f";{'BW'[i % 2]}[{g.sgf_point(x, y)}]"
        if i % 10 == 9:
            body += "\r\n"
    # The record ends with a comment node holding the result.
    return cp949(head + body + f"\r\n;C[{info['대국결과']}])\r\n")


def data_string(moves):
    """The Data string of the game, a few entries a line, as BDW files hold it."""
    board = Board()
    entries = ["P=B,1;", "V=1,1,20,20;"]
    for i, (x, y) in enumerate(moves):
        board.play(x, y, i + 1)
        entries.append(f"O{i + 1}={'BW'[i % 2]},{x},{y};")
        for (cx, cy), colour in sorted(board.captures[-1], key=lambda c: (c[0][0], c[0][1])):
            entries.append(f"D{i + 1}={'BW'[colour - 1]},{cx},{cy};")
    return "\r\n".join("".join(entries[i:i + 8]) for i in range(0, len(entries), 8)) + "\r\n"


def eps_text(title, points, marks, korean):
    """The diagram as the converter draws it: a 14-unit grid, stones as circles
    of radius 7 (white ones filled again with radius 6.5), numbers as strings."""
    lines = ["%%!PS-Adobe-2.0", "%%Creator: VARNIK Convert", f"%%Title: {title}",
             "%%BoundingBox: 0 0 280 280", "%%Pages: 1",
             "/n {newpath} def /k {0 setgray} def /w {1 setgray} def",
             "/m {moveto} def /l {lineto} def /fo {0 360 arc} def",
             "/cshow {gsave currentpoint translate 1 -1 scale",
             " dup stringwidth pop 2 div neg -2.5 moveto show grestore} def",
             "0 280 translate 1 -1 scale", "%%EndProlog", "0.5 setlinewidth k"]
    for i in range(1, 20):
        lines.append(f"n {i * 14}.00 14.00 m {i * 14}.00 266.00 l stroke")
        lines.append(f"n 14.00 {i * 14}.00 m 266.00 {i * 14}.00 l stroke")
    lines.append("/Helvetica findfont 7 scalefont setfont")
    for (x, y), (colour, number) in sorted(points.items(), key=lambda p: p[1][1]):
        cx, cy = f"{x * 14}.00", f"{y * 14}.00"
        lines.append(f"n k {cx} {cy} 7.00 fo fill")
        if colour == 2:
            lines.append(f"n w {cx} {cy} 6.50 fo fill")
        lines.append("w" if colour == 1 else "k")
        if (x, y) in marks:
            lines.append("/ZapfDingbats findfont 8 scalefont setfont")
            lines.append(f"{cx} {cy} m ({marks[(x, y)]}) cshow")
            lines.append("/Helvetica findfont 7 scalefont setfont")
        elif (x, y) in korean:
            lines.append("/Gulim findfont 8 scalefont setfont")
            lines.append(f"{cx} {cy} m <{cp949(korean[(x, y)]).hex().upper()}> cshow")
            lines.append("/Helvetica findfont 7 scalefont setfont")
        elif number:
            lines.append(f"{cx} {cy} m ({number}) cshow")
    lines += ["showpage", "%%Trailer", "%%EOF"]
    return cp949("\r\n".join(lines) + "\r\n")


def read_moves(path):
    text = open(path, "rb").read().decode("cp949")
    return [(ord(n[2]) - 96, ord(n[3]) - 96) for n in text.replace("\r\n", "").split(";")
            if len(n) == 5 and n[0] in "BW" and n[1] == "[" and n[4] == "]"]


def main():
    os.makedirs(OUT, exist_ok=True)
    played = {}
    for name, game in GAMES.items():
        if "--reuse" in sys.argv:
            played[name] = read_moves(os.path.join(OUT, name + (".sgf" if name == "hanbit" else ".mgt")))
        else:
            played[name] = g.self_play(game["seed"], game["level"], game["moves"])
        board = replay(played[name], len(played[name]))
        print(name, len(played[name]), "moves,", sum(len(c) for c in board.captures), "stones taken")

    # Game one: SGF, BDL, BDW, a BDT diagram of its first 100 moves, the same
    # diagram as EPS, and the game in two split parts.
    moves, info = played["hanbit"], GAMES["hanbit"]["info"]
    write("hanbit.sgf", sgf_text(info, moves))
    write("hanbit.bdl", bdl_bytes({}, moves=moves) + information(info, moves))
    write("hanbit.bdw", cp949(data_string(moves)) + information(info, moves))
    first = replay(moves, 100).points
    write("hanbit.bdt", bdl_bytes(first) + information(info, moves[:100]))
    stones = sorted(first.items(), key=lambda p: p[1][1])
    marks = {stones[-1][0]: "b", stones[-2][0]: "a"}  # triangle and circle on the last two moves
    korean = {stones[0][0]: "가"}  # a Korean label, written in hexadecimal
    write("hanbit.bdt.eps", eps_text("hanbit.bdt", first, marks, korean) + information(info, moves[:100]))
    write("hanbit.b01", bdl_bytes(first) + information(info, moves[:100]))
    write("hanbit.b02", bdl_bytes(replay(moves, len(moves)).points, number_from=101) + information(info, moves))

    # Game two: MGT with the Korean name lines, and BDX.
    moves, info = played["chungram"], GAMES["chungram"]["info"]
    write("chungram.mgt", sgf_text(info, moves, roman=("Choi Yuna", "Jeong Minho")))
    bdx = ["[MAIN]", f"EVENTNUM={len(moves)}"] + [f"O{i + 1}={1 + i % 2},{x - 1},{y - 1}"
                                                  for i, (x, y) in enumerate(moves)]
    write("chungram.bdx", cp949("\r\n".join(bdx) + "\r\n\r\n") + information(info, moves))


if __name__ == "__main__":
    main()
