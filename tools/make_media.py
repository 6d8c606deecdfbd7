#!/usr/bin/env python3
"""Makes the board's five media.

Rerun from the repository root after changing anything here:

    python3 tools/make_media.py                # rewrites src/resources/media/*
    python3 tools/make_media.py --preview DIR  # also writes PNG views of the pictures and a mock board

Needs Python 3 (standard library only) and cjpeg/djpeg (Debian libjpeg-turbo-progs) for
the ornament, which is stored as a progressive JPEG. Every random choice uses a fixed seed,
so a rerun with the same libjpeg gives the same bytes. The build never runs this script;
its output is committed, and the build embeds it (tools/embed_assets.py).

Media:
  BMP_TABLEWOOD        250 x 250, 8 bpp, 256-colour palette (32 tones used), RLE-8: pale wood, vertical grain
  BMP_STONEBLACK_OPAQ  50 x 50, 24 bpp: black stone on the key colour RGB(255, 208, 128)
  BMP_STONEWHITE_OPAQ  50 x 50, 24 bpp: white stone on the same key colour
  JPG_BLANK            100 x 80 progressive JPEG: grey-green relief scrolls, tileable
  WAV_SETSTONE         PCM mono 11025 Hz 8 bit, 1710 sample bytes: a stone's click on wood
  JPG_BLANK.ppm        the ornament's pixels as libjpeg decodes them, for hosts without a JPEG decoder
"""

import argparse
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MEDIA_DIR = os.path.join(ROOT, "src", "resources", "media")

KEY = (255, 208, 128)
WOOD_MEAN = (253, 211, 121)
WOOD_TONES, WOOD_STEP = 32, 8


def clamp(v, lo=0, hi=255):
    return lo if v < lo else hi if v > hi else v


def smoothstep(a, b, x):
    t = clamp((x - a) / (b - a), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def lerp(a, b, t):
    return a + (b - a) * t


class PeriodicNoise2D:
    """Smooth value noise on a grid that wraps after nx by ny cells."""

    def __init__(self, rng, nx, ny):
        self.nx, self.ny = nx, ny
        self.v = [[rng.random() * 2 - 1 for _ in range(nx)] for _ in range(ny)]

    def at(self, u, v):
        # u, v in cells; wraps.
        x0 = math.floor(u)
        y0 = math.floor(v)
        fx = u - x0
        fy = v - y0
        fx = fx * fx * (3 - 2 * fx)
        fy = fy * fy * (3 - 2 * fy)
        x0 %= self.nx
        y0 %= self.ny
        x1 = (x0 + 1) % self.nx
        y1 = (y0 + 1) % self.ny
        a = lerp(self.v[y0][x0], self.v[y0][x1], fx)
        b = lerp(self.v[y1][x0], self.v[y1][x1], fx)
        return lerp(a, b, fy)


# ---------------------------------------------------------------- file writers

def bmp_rle8(width, height, palette, rows):
    """rows: top-down lists of palette indices. Returns a BI_RLE8 .bmp file."""
    body = bytearray()
    for y in range(height - 1, -1, -1):  # bottom-up
        body += rle8_encode_row(rows[y])
        body += b"\x00\x00" if y > 0 else b"\x00\x01"
    pal = bytearray()
    for r, g, b in palette:
        pal += bytes((b, g, r, 0))
    assert len(palette) == 256
    off = 14 + 40 + len(pal)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(body), 2835, 2835, 256, 0)
    head = struct.pack("<2sIHHI", b"BM", off + len(body), 0, 0, off)
    return bytes(head + info + pal + body)


def rle8_encode_row(row):
    out = bytearray()
    n = len(row)
    i = 0

    def run_len(at):
        k = 1
        while at + k < n and k < 255 and row[at + k] == row[at]:
            k += 1
        return k

    while i < n:
        r = run_len(i)
        if r >= 2:
            out += bytes((r, row[i]))
            i += r
            continue
        # Literal stretch up to the next run of three or more.
        j = i
        while j < n and j - i < 255:
            if run_len(j) >= 3:
                break
            j += 1
        lit = row[i:j]
        if len(lit) >= 3:
            out += bytes((0, len(lit))) + bytes(lit)
            if len(lit) & 1:
                out += b"\x00"  # absolute runs end on a word boundary
        else:
            for v in lit:
                out += bytes((1, v))
        i = j
    return out


def bmp_24(width, height, pixels):
    """pixels: top-down rows of (r, g, b). Uncompressed bottom-up 24-bit .bmp."""
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for r, g, b in pixels[y]:
            row += bytes((b, g, r))
        row += b"\x00" * (stride - len(row))
        body += row
    off = 14 + 40
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", off + len(body), 0, 0, off)
    return bytes(head + info + body)


def ppm(width, height, pixels):
    out = bytearray(b"P6\n%d %d\n255\n" % (width, height))
    for row in pixels:
        for p in row:
            out += bytes(p)
    return bytes(out)


def parse_ppm(data):
    # Header of djpeg's output: magic, width, height, maxval, each followed by whitespace.
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    assert fields[0] == b"P6" and fields[3] == b"255"
    w, h = int(fields[1]), int(fields[2])
    return w, h, data[pos:pos + w * h * 3]


def png(width, height, pixels):
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw += bytes(p)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def wav_pcm8(rate, samples):
    data = bytes(samples)
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


# ---------------------------------------------------------------- wood

def make_wood():
    W = H = 250
    rng = random.Random(7301)
    # Grain boundaries across the board: fine early wood, narrow darker late wood.
    bounds = [-40.0]
    while bounds[-1] < W + 40:
        bounds.append(bounds[-1] + rng.uniform(5.0, 13.0))
    strength = []
    for _ in bounds:
        s = rng.uniform(0.25, 0.55)
        if rng.random() < 0.16:
            s = rng.uniform(0.85, 1.05)  # an occasional pronounced late-wood line
        strength.append(s)
    fibre = PeriodicNoise2D(rng, 125, 6)    # thin fibres, long along the grain
    broad = PeriodicNoise2D(rng, 5, 4)      # soft clouding
    wave = PeriodicNoise2D(rng, 4, 5)       # waviness of the grain
    phase = rng.uniform(0, 2 * math.pi)

    t = [[0.0] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            u = (x + 2.4 * math.sin(2 * math.pi * (y / 250.0 + x / 600.0) + phase)
                 + 2.8 * wave.at(x / 62.5, y / 50.0))
            # Which growth band, and where inside it.
            lo, hi = 0, len(bounds) - 1
            while hi - lo > 1:
                mid = (lo + hi) // 2
                if bounds[mid] <= u:
                    lo = mid
                else:
                    hi = mid
            f = (u - bounds[lo]) / (bounds[lo + 1] - bounds[lo])
            band = smoothstep(0.55, 0.93, f) * (1 - smoothstep(0.93, 1.0, f))
            v = 0.18 + 0.55 * strength[lo] * band
            v += 0.07 * fibre.at(u / 2.0, y / 41.7)
            # Hair-fine lines inside the early wood.
            v += 0.035 * max(0.0, math.sin(2 * math.pi * u / 2.7 + 1.7 * fibre.at(u / 9.0, y / 83.3)))
            v += 0.09 * broad.at(x / 50.0, y / 62.5)
            t[y][x] = clamp(v, 0.0, 1.0)

    # 32 tones, every 8th index: finer steps do not show on the grain, and
    # evenly spaced indices keep the picture small once compressed.
    top = WOOD_STEP * (WOOD_TONES - 1)
    idx = [[WOOD_STEP * int(round(t[y][x] * (WOOD_TONES - 1))) for x in range(W)] for y in range(H)]
    mean_t = sum(sum(r) for r in idx) / (W * H * float(top))
    # Palette: a ramp from the lightest to the darkest tone, placed so the mean hits WOOD_MEAN.
    span = (6.0, 62.0, 70.0)
    light = [WOOD_MEAN[c] + span[c] * mean_t for c in range(3)]
    light[0] = min(light[0], 255.0)
    palette = []
    for i in range(256):
        s = min(i, top) / float(top)
        palette.append(tuple(int(round(clamp(light[c] - span[c] * s))) for c in range(3)))
    pixels = [[palette[v] for v in row] for row in idx]
    return W, H, palette, idx, pixels


# ---------------------------------------------------------------- stones

def shade_stone(kind, nx, ny, nz):
    lx, ly, lz = -0.45, -0.55, 0.70
    ln = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / ln, ly / ln, lz / ln
    hx, hy, hz = lx, ly, lz + 1
    hn = math.sqrt(hx * hx + hy * hy + hz * hz)
    hx, hy, hz = hx / hn, hy / hn, hz / hn
    diff = max(0.0, nx * lx + ny * ly + nz * lz)
    nh = max(0.0, nx * hx + ny * hy + nz * hz)
    # Warm light thrown back from the board onto the lower right.
    bounce = max(0.0, 0.5 * nx + 0.6 * ny - 0.1) ** 2
    if kind == "black":
        base = 9 + 16 * diff
        specular = 100 * nh ** 30 + 22 * nh ** 8
        r = base + specular + 16 * bounce
        g = base + specular + 12 * bounce
        b = base + specular + 8 * bounce + 3
    else:
        lum = 0.62 + 0.40 * diff
        specular = 30 * nh ** 24
        r = 236 * lum + specular + 14 * bounce
        g = 231 * lum + specular + 9 * bounce
        b = 231 * lum + specular + 3 * bounce
    return (r, g, b)


def make_stone(kind):
    N = 50
    cx = cy = 25.0
    R = 23.9
    ss = 6
    pixels = []
    for y in range(N):
        row = []
        for x in range(N):
            acc = [0.0, 0.0, 0.0]
            for j in range(ss):
                for i in range(ss):
                    sx = x + (i + 0.5) / ss
                    sy = y + (j + 0.5) / ss
                    dx, dy = (sx - cx) / R, (sy - cy) / R
                    d2 = dx * dx + dy * dy
                    if d2 >= 1.0:
                        col = KEY
                    else:
                        col = shade_stone(kind, dx, dy, math.sqrt(1 - d2))
                    for c in range(3):
                        acc[c] += col[c]
            row.append(tuple(int(round(clamp(a / (ss * ss)))) for a in acc))
        pixels.append(row)
    for y in range(8):
        for x in range(8):
            assert pixels[y][x] == KEY
    for x, y in ((0, 0), (N - 1, 0), (0, N - 1), (N - 1, N - 1)):
        assert pixels[y][x] == KEY
    return N, N, pixels


# ---------------------------------------------------------------- ornament

def bezier(p0, p1, p2, p3, n):
    pts = []
    for k in range(n + 1):
        t = k / n
        u = 1 - t
        pts.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return pts


def spiral(cx, cy, r_out, r_in, turns, start, n):
    pts = []
    for k in range(n + 1):
        s = k / n
        a = start + s * turns * 2 * math.pi
        r = r_out * (r_in / r_out) ** s
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ornament_strokes():
    """Strokes of one quadrant (0..50 x 0..40); the tile mirrors it both ways."""
    strokes = []
    # Main scroll: an arm from the middle of the tile curls into a spiral.
    sp = spiral(19.0, 21.0, 12.5, 2.2, 1.55, -0.5 * math.pi, 90)
    arm = bezier((50.0, 33.0), (40.0, 33.0), (32.0, 30.0), sp[0], 30)
    arm = list(reversed(arm))
    # The arm is traced from the spiral's outside towards the tile centre.
    path = list(reversed(sp)) + arm[1:]
    widths = []
    for k in range(len(path)):
        s = k / (len(path) - 1)
        widths.append(1.3 + 1.7 * smoothstep(0.0, 0.55, s))
    strokes.append((path, widths))
    # A palmette on the tile's centre line, standing on the arch: a middle leaf and two
    # side leaves curving outwards.
    mid = bezier((50.0, 31.0), (50.0, 24.0), (50.0, 17.0), (50.0, 9.5), 24)
    strokes.append((mid, [lerp(2.3, 0.7, (k / 24.0) ** 1.3) for k in range(25)]))
    side = bezier((49.0, 31.0), (45.0, 27.0), (40.0, 22.0), (41.5, 13.5), 24)
    strokes.append((side, [lerp(2.0, 0.6, (k / 24.0) ** 1.3) for k in range(25)]))
    # Tendril from the scroll towards the tile's corner.
    tendril = bezier((8.4, 12.0), (6.5, 6.0), (1.0, 5.5), (0.0, 0.0), 20)
    strokes.append((tendril, [lerp(1.6, 1.1, k / 20.0) for k in range(21)]))
    beads = [(0.0, 0.0, 3.0), (50.0, 40.0, 2.4), (0.0, 40.0, 2.0), (27.0, 40.0, 1.3)]
    return strokes, beads


def make_ornament():
    W, H = 100, 80
    S = 3  # supersampling
    strokes, beads = ornament_strokes()
    segs = []
    for path, widths in strokes:
        for k in range(len(path) - 1):
            segs.append((path[k], path[k + 1], widths[k], widths[k + 1]))

    QW, QH = 50 * S + 1, 40 * S + 1
    quad = [[0.0] * QW for _ in range(QH)]
    for qy in range(QH):
        py = qy / S
        for qx in range(QW):
            px = qx / S
            h = 0.0
            for (ax, ay), (bx, by), wa, wb in segs:
                w = max(wa, wb)
                if px < min(ax, bx) - w or px > max(ax, bx) + w or py < min(ay, by) - w or py > max(ay, by) + w:
                    continue
                dx, dy = bx - ax, by - ay
                ll = dx * dx + dy * dy
                t = 0.0 if ll == 0 else clamp(((px - ax) * dx + (py - ay) * dy) / ll, 0.0, 1.0)
                ex, ey = px - (ax + t * dx), py - (ay + t * dy)
                d = math.sqrt(ex * ex + ey * ey)
                wt = lerp(wa, wb, t)
                if d < wt:
                    h = max(h, wt * math.sqrt(1 - (d / wt) ** 2))
            for bx, by, r in beads:
                d2 = (px - bx) ** 2 + (py - by) ** 2
                if d2 < r * r:
                    h = max(h, math.sqrt(r * r - d2) * 1.1)
            quad[qy][qx] = h

    FW, FH = W * S, H * S
    rng = random.Random(5120)
    grain = PeriodicNoise2D(rng, 50, 40)
    height = [[0.0] * FW for _ in range(FH)]
    for y in range(FH):
        qy = y if y <= 40 * S else FH - y
        for x in range(FW):
            qx = x if x <= 50 * S else FW - x
            height[y][x] = quad[qy][qx] + 0.08 * grain.at(x * 50.0 / FW, y * 40.0 / FH)

    # Soft blur of the height for the shadowing around the raised strokes.
    def blur(img, rad):
        out = [[0.0] * FW for _ in range(FH)]
        tmp = [[0.0] * FW for _ in range(FH)]
        n = 2 * rad + 1
        for y in range(FH):
            row = img[y]
            for x in range(FW):
                tmp[y][x] = sum(row[(x + k) % FW] for k in range(-rad, rad + 1)) / n
        for y in range(FH):
            for x in range(FW):
                out[y][x] = sum(tmp[(y + k) % FH][x] for k in range(-rad, rad + 1)) / n
        return out

    soft = blur(blur(height, 2 * S), 2 * S)

    lx, ly, lz = -0.55, -0.6, 0.58
    ln = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / ln, ly / ln, lz / ln
    base = (148, 160, 136)
    big = [[None] * FW for _ in range(FH)]
    for y in range(FH):
        for x in range(FW):
            gx = (height[y][(x + 1) % FW] - height[y][(x - 1) % FW]) * S / 2
            gy = (height[(y + 1) % FH][x] - height[(y - 1) % FH][x]) * S / 2
            nx, ny, nz = -gx * 0.9, -gy * 0.9, 1.0
            nn = math.sqrt(nx * nx + ny * ny + nz * nz)
            i = (nx * lx + ny * ly + nz * lz) / nn / lz
            occl = clamp(1.0 - 0.22 * max(0.0, soft[y][x] - height[y][x]), 0.55, 1.0)
            # Cast shadow: a stroke up-left of here darkens the ground.
            sx, sy = int(x - 2 * S) % FW, int(y - 2 * S) % FH
            cast = 1.0 - 0.18 * smoothstep(0.3, 1.5, height[sy][sx] - height[y][x])
            raised = smoothstep(0.2, 1.2, height[y][x])
            lit = (0.30 + 0.70 * i) * occl * cast
            col = tuple(base[c] * lit * (1 + 0.10 * raised) for c in range(3))
            big[y][x] = col
    pixels = []
    for y in range(H):
        row = []
        for x in range(W):
            acc = [0.0, 0.0, 0.0]
            for j in range(S):
                for i in range(S):
                    p = big[y * S + j][x * S + i]
                    for c in range(3):
                        acc[c] += p[c]
            row.append(tuple(int(round(clamp(a / (S * S)))) for a in acc))
        pixels.append(row)
    return W, H, pixels


def encode_jpeg(width, height, pixels):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "blank.ppm")
        dst = os.path.join(tmp, "blank.jpg")
        with open(src, "wb") as f:
            f.write(ppm(width, height, pixels))
        subprocess.run(["cjpeg", "-progressive", "-quality", "80", "-outfile", dst, src], check=True)
        with open(dst, "rb") as f:
            jpg = f.read()
    assert b"\xff\xc2" in jpg, "cjpeg did not write a progressive frame"
    return jpg


def decode_jpeg(jpg):
    out = subprocess.run(["djpeg", "-ppm"], input=jpg, stdout=subprocess.PIPE, check=True).stdout
    return parse_ppm(out)


# ---------------------------------------------------------------- sound

def make_click():
    rate = 11025
    n = 1710
    rng = random.Random(1189)
    modes = [(1200.0, 0.010, 0.85, 0.3), (2800.0, 0.0045, 0.55, 1.1), (640.0, 0.014, 0.35, 2.0),
             (4100.0, 0.0025, 0.30, 0.7)]
    raw = []
    prev = 0.0
    for k in range(n):
        t = k / rate
        noise = rng.uniform(-1, 1)
        hp = noise - prev  # brighter transient
        prev = noise
        v = 0.9 * hp * math.exp(-t / 0.0012)
        for f, tau, a, ph in modes:
            v += a * math.sin(2 * math.pi * f * t + ph) * math.exp(-t / tau)
        # Fade to rest well inside the clip.
        v *= 1.0 - smoothstep(0.060, 0.095, t)
        raw.append(v)
    peak = max(abs(v) for v in raw)
    return rate, [int(clamp(round(128 + 127.49 * v / peak), 0, 255)) for v in raw]


# ---------------------------------------------------------------- decoded ornament

def ppm_bytes(width, height, rgb):
    return b"P6\n%d %d\n255\n" % (width, height) + bytes(rgb)


def scale_area(pixels, n_out):
    n_in = len(pixels)
    out = []
    for y in range(n_out):
        y0, y1 = y * n_in // n_out, max(y * n_in // n_out + 1, (y + 1) * n_in // n_out)
        row = []
        for x in range(n_out):
            x0, x1 = x * n_in // n_out, max(x * n_in // n_out + 1, (x + 1) * n_in // n_out)
            acc = [0, 0, 0]
            for yy in range(y0, y1):
                for xx in range(x0, x1):
                    for c in range(3):
                        acc[c] += pixels[yy][xx][c]
            k = (y1 - y0) * (x1 - x0)
            row.append(tuple(int(round(a / k)) for a in acc))
        out.append(row)
    return out


def mock_board(wood, black, white, blank, size=9, cell=28, margin=40):
    """A small board the way the control lays it out: ornament around, wood cells, stones."""
    n = size * cell
    W = H = n + 2 * margin
    img = [[blank[y % len(blank)][x % len(blank[0])] for x in range(W)] for y in range(H)]
    stones = {(2, 2): black, (6, 6): white, (2, 6): white, (6, 2): black, (4, 4): black, (4, 5): white,
              (5, 4): black, (5, 5): white, (3, 4): white}
    if size == 19:
        stones = {(3, 3): black, (15, 3): white, (3, 15): white, (15, 15): black, (2, 5): black, (5, 2): white,
                  (16, 13): white, (13, 16): black, (9, 9): black, (9, 10): white, (10, 9): white, (10, 10): black}
    sb = scale_area(black, cell)
    sw = scale_area(white, cell)
    key_b, key_w = sb[0][0], sw[0][0]
    m = 250 - cell
    for gy in range(size):
        for gx in range(size):
            L, T = margin + gx * cell, margin + gy * cell
            for y in range(cell):
                for x in range(cell):
                    img[T + y][L + x] = wood[(T % m) + y][(L % m) + x]
            # Grid lines through the cell centre, stopping at the board's edge.
            c = cell // 2
            for k in range(cell):
                if (gx > 0 or k >= c) and (gx < size - 1 or k <= c):
                    img[T + c][L + k] = (0, 0, 0)
                if (gy > 0 or k >= c) and (gy < size - 1 or k <= c):
                    img[T + k][L + c] = (0, 0, 0)
            st = stones.get((gx, gy))
            if st is not None:
                pic, key = (sb, key_b) if st is black else (sw, key_w)
                for y in range(cell):
                    for x in range(cell):
                        if pic[y][x] != key:
                            img[T + y][L + x] = pic[y][x]
    return W, H, img


def zoom(pixels, k):
    return [[p for p in row for _ in range(k)] for row in pixels for _ in range(k)]


def write_previews(outdir, wood, black, white, blank):
    os.makedirs(outdir, exist_ok=True)

    def save(name, px):
        with open(os.path.join(outdir, name), "wb") as f:
            f.write(png(len(px[0]), len(px), px))

    save("wood.png", wood)
    save("stones.png", [a + b for a, b in zip(zoom(black, 4), zoom(white, 4))])
    tiled = [[blank[y % 80][x % 100] for x in range(300)] for y in range(240)]
    save("blank-tiled.png", zoom(tiled, 2))
    _, _, board = mock_board(wood, black, white, blank)
    save("board.png", board)
    _, _, big = mock_board(wood, black, white, blank, size=7, cell=46, margin=50)
    save("board-large.png", big)
    _, _, editor = mock_board(wood, black, white, blank, size=19, cell=17, margin=30)
    save("board-19.png", editor)
    save("media-preview.png", overview(editor, black, white, blank))


def overview(board, black, white, blank):
    """The mock board with the stone pictures and one ornament tile beside it, both doubled."""
    bh, bw = len(board), len(board[0])
    pad = 12
    W = bw + 3 * pad + 200
    img = [[(236, 236, 232)] * W for _ in range(bh)]
    for y in range(bh):
        img[y][:bw] = board[y]
    x0 = bw + 2 * pad
    for pic, dx, dy in ((zoom(black, 2), 0, pad), (zoom(white, 2), 100, pad), (zoom(blank, 2), 0, 2 * pad + 100)):
        for y, row in enumerate(pic):
            img[dy + y][x0 + dx:x0 + dx + len(row)] = row
    return img


# ---------------------------------------------------------------- main

def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--preview", metavar="DIR", help="also write PNG views of the pictures to DIR")
    args = ap.parse_args()

    os.makedirs(MEDIA_DIR, exist_ok=True)
    ww, wh, palette, idx, wood = make_wood()
    wood_bmp = bmp_rle8(ww, wh, palette, idx)
    sw_, sh_, black = make_stone("black")
    black_bmp = bmp_24(sw_, sh_, black)
    _, _, white = make_stone("white")
    white_bmp = bmp_24(sw_, sh_, white)
    bw, bh, blank = make_ornament()
    blank_jpg = encode_jpeg(bw, bh, blank)
    dw, dh, blank_rgb = decode_jpeg(blank_jpg)
    assert (dw, dh) == (bw, bh)
    rate, samples = make_click()
    click_wav = wav_pcm8(rate, samples)

    resources = [("BMP_TABLEWOOD", wood_bmp), ("BMP_STONEBLACK_OPAQ", black_bmp),
                 ("BMP_STONEWHITE_OPAQ", white_bmp), ("JPG_BLANK", blank_jpg), ("WAV_SETSTONE", click_wav)]
    ext = {"BMP": ".bmp", "JPG": ".jpg", "WAV": ".wav"}
    for name, data in resources:
        with open(os.path.join(MEDIA_DIR, name + ext[name[:3]]), "wb") as f:
            f.write(data)
    with open(os.path.join(MEDIA_DIR, "JPG_BLANK.ppm"), "wb") as f:
        f.write(ppm_bytes(dw, dh, blank_rgb))

    mean = [sum(p[c] for row in wood for p in row) / (ww * wh) for c in range(3)]
    print("wood mean RGB %.1f %.1f %.1f, RLE-8 %d bytes" % (mean[0], mean[1], mean[2], len(wood_bmp)))
    print("stone centres", black[25][25], white[25][25], "JPEG %d bytes" % len(blank_jpg))

    if args.preview:
        decoded = [[tuple(blank_rgb[(y * dw + x) * 3:(y * dw + x) * 3 + 3]) for x in range(dw)] for y in range(dh)]
        write_previews(args.preview, wood, black, white, decoded)
        print("previews in", args.preview)


if __name__ == "__main__":
    sys.exit(main())
