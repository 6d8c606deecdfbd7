#!/usr/bin/env python3
"""Turns the asset files of src/resources into C++ arrays for the build.

The build runs this (CMake custom commands); its output lands in the build
directory and is never committed. The hand-written sources that include it
are src/resources/EmbeddedMedia.cpp and src/resources/EmbeddedPictures.cpp.

    embed_assets.py media MEDIA_DIR OUT_INC [--packed]
    embed_assets.py pictures PICTURES_DIR OUT_INC [--apart OUT_BIN]

media: the board's five media (MEDIA_DIR/*.bmp, .jpg, .wav) as they are, with
the ornament's pixels as libjpeg gave them when the media were made
(JPG_BLANK.ppm), for hosts without a JPEG decoder. --packed (the web build)
stores them so that the page's gzip squeezes them: the wood's palette indices
column by column, each as its difference from the straight line through the
two above it (the grain runs down the board), the stones' rows as differences
from the row above. The ornament is left out: the page's script carries the
JPEG and the browser decodes it. The sound comes as its 8-bit samples, without
the WAVE file around them: the page's core plays them and needs no WAVE reader.

pictures: the editor's pictures (PICTURES_DIR/*.bmp) and a table of them by
name. --apart (the web's split build) leaves out those only the editor shows
(the help picture, the stone dialog's) and writes them one after another to
OUT_BIN, which travels in pelmorat-extra.wasm; the table says where each is.

A file is rewritten only when its text changes, so an unchanged asset
rebuilds nothing.
"""

import os
import re
import struct
import sys

MEDIA = ("BMP_TABLEWOOD.bmp", "BMP_STONEBLACK_OPAQ.bmp", "BMP_STONEWHITE_OPAQ.bmp", "JPG_BLANK.jpg", "WAV_SETSTONE.wav")
# Shown only by the editor (the help panel, the stone dialog).
APART = ("help.bmp", "prohibition.bmp")
APART_PREFIX = "shape_"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write_if_changed(path, data):
    if os.path.exists(path) and read(path) == data:
        return
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def array(name, data, aligned=True):
    lines = ["%sconst uint8_t %s[%d] = {" % ("alignas(4) " if aligned else "", name, len(data))]
    for k in range(0, len(data), 24):
        lines.append("    " + ",".join(str(b) for b in data[k:k + 24]) + ",")
    lines.append("};")
    return "\n".join(lines)


def identifier(name):
    return "k" + re.sub(r"[^0-9A-Za-z]", "_", name)


# ---------------------------------------------------------------- the ornament's pixels

def parse_ppm(data):
    """Width, height and RGB triples (rows top-down) of a binary PPM with maxval 255."""
    fields, i = [], 0
    while len(fields) < 4:
        while data[i:i + 1].isspace():
            i += 1
        if data[i:i + 1] == b"#":
            i = data.index(b"\n", i)
            continue
        j = i
        while not data[j:j + 1].isspace():
            j += 1
        fields.append(data[i:j])
        i = j
    magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    pixels = data[i + 1:]
    if magic != b"P6" or maxval != 255 or len(pixels) != width * height * 3:
        sys.exit("embed_assets.py: JPG_BLANK.ppm must be a binary PPM of 8-bit channels")
    return width, height, pixels


# ---------------------------------------------------------------- packed media

def decode_rle8(bmp):
    off = struct.unpack_from("<I", bmp, 10)[0]
    width, height = struct.unpack_from("<ii", bmp, 18)
    if struct.unpack_from("<HI", bmp, 28) != (8, 1):
        sys.exit("embed_assets.py: the wood must be an RLE-8 bitmap")
    palette = bmp[54:off]
    rows = [[0] * width for _ in range(height)]
    i, x, y = off, 0, 0  # y counts bottom-up rows
    while i + 1 < len(bmp):
        a, b = bmp[i], bmp[i + 1]
        i += 2
        if a:
            for _ in range(a):
                rows[y][x] = b
                x += 1
        elif b == 0:
            x, y = 0, y + 1
        elif b == 1:
            break
        elif b == 2:
            x, y = x + bmp[i], y + bmp[i + 1]
            i += 2
        else:
            for k in range(b):
                rows[y][x] = bmp[i + k]
                x += 1
            i += b + (b & 1)
    return width, height, palette, rows[::-1]  # top-down


def guess(rows, x, y):
    up = rows[y - 1][x] if y >= 1 else 0
    up2 = rows[y - 2][x] if y >= 2 else 0
    return 2 * up - up2 if y >= 2 else up


def column_residuals(rows):
    """Column by column, top-down: each index less 2 * the one above less the one above that."""
    out = bytearray()
    for x in range(len(rows[0])):
        for y in range(len(rows)):
            out.append((rows[y][x] - guess(rows, x, y)) & 255)
    return bytes(out)


def rebuild(residuals, width, height):
    """What EmbeddedMedia.cpp does; checked here so the stored bytes give the same picture."""
    rows = [[0] * width for _ in range(height)]
    k = 0
    for x in range(width):
        for y in range(height):
            rows[y][x] = (residuals[k] + guess(rows, x, y)) & 255
            k += 1
    return rows


def bmp_stride(bmp):
    width = struct.unpack_from("<i", bmp, 18)[0]
    bits = struct.unpack_from("<H", bmp, 28)[0]
    return (width * bits + 31) // 32 * 4


def rows_as_residuals(bmp):
    """A bitmap file with each byte of its rows less the byte above it (the header as it is)."""
    off, stride = struct.unpack_from("<I", bmp, 10)[0], bmp_stride(bmp)
    out = bytearray(bmp)
    for k in range(off + stride, len(bmp)):
        out[k] = (bmp[k] - bmp[k - stride]) & 255
    return bytes(out)


def rows_rebuilt(stored):
    """What EmbeddedMedia.cpp does."""
    off, stride = struct.unpack_from("<I", stored, 10)[0], bmp_stride(stored)
    out = bytearray(stored)
    for k in range(off + stride, len(out)):
        out[k] = (out[k] + out[k - stride]) & 255
    return bytes(out)


def media(media_dir, packed):
    def file(name):
        return read(os.path.join(media_dir, name))

    parts = ["// Generated from src/resources/media by tools/embed_assets.py%s; do not edit."
             % (" --packed" if packed else "")]
    if not packed:
        for name in MEDIA:
            parts.append(array(identifier(os.path.splitext(name)[0]), file(name)))
        width, height, rgb = parse_ppm(file("JPG_BLANK.ppm"))
        parts.append("constexpr int kBlankWidth = %d, kBlankHeight = %d;" % (width, height))
        parts.append(array("kBlankRgb", rgb))
        return parts
    ww, wh, palette, rows = decode_rle8(file("BMP_TABLEWOOD.bmp"))
    residuals = column_residuals(rows)
    if rebuild(residuals, ww, wh) != rows:
        sys.exit("embed_assets.py: the packed wood does not give the same picture")
    parts.append("constexpr int kWoodWidth = %d, kWoodHeight = %d, kWoodColours = %d;" % (ww, wh, len(palette) // 4))
    parts.append(array("kWoodPalette", palette, aligned=False))
    parts.append(array("kWoodResiduals", residuals, aligned=False))
    for name in ("BMP_STONEBLACK_OPAQ", "BMP_STONEWHITE_OPAQ"):
        stored = rows_as_residuals(file(name + ".bmp"))
        if rows_rebuilt(stored) != file(name + ".bmp"):
            sys.exit("embed_assets.py: the packed %s does not give the same file" % name)
        parts.append(array("k" + name, stored, aligned=False))
    channels, rate, samples = wave_pcm8(file("WAV_SETSTONE.wav"))
    parts.append("constexpr uint16_t kStoneSoundChannels = %d;\nconstexpr uint32_t kStoneSoundRate = %d;"
                 % (channels, rate))
    parts.append(array("kStoneSoundPcm8", samples, aligned=False))
    return parts


def wave_pcm8(wave):
    """The channels, rate and sample bytes of an 8-bit PCM WAVE file."""
    if wave[:4] != b"RIFF" or wave[8:12] != b"WAVE":
        sys.exit("embed_assets.py: WAV_SETSTONE.wav is no WAVE file")
    pos, fmt = 12, None
    while pos + 8 <= len(wave):
        tag, size = wave[pos:pos + 4], struct.unpack_from("<I", wave, pos + 4)[0]
        body = wave[pos + 8:pos + 8 + size]
        if tag == b"fmt ":
            fmt = struct.unpack_from("<HHIIHH", body)
        elif tag == b"data" and fmt:
            if fmt[0] != 1 or fmt[5] != 8:
                sys.exit("embed_assets.py: the packed sound must be 8-bit PCM")
            return fmt[1], fmt[2], body[:len(body) - len(body) % fmt[1]]
        pos += 8 + size + (size & 1)
    sys.exit("embed_assets.py: WAV_SETSTONE.wav has no samples")


# ---------------------------------------------------------------- pictures

def pictures(pictures_dir, apart_out):
    names = sorted(n for n in os.listdir(pictures_dir) if n.endswith(".bmp"))
    apart = [n for n in names if n in APART or n.startswith(APART_PREFIX)] if apart_out else []
    kept = [n for n in names if n not in apart]
    parts = ["// Generated from src/resources/pictures by tools/embed_assets.py; do not edit."]
    for name in kept:
        parts.append(array(identifier(name), read(os.path.join(pictures_dir, name))))
    parts.append("const Entry kFiles[] = {")
    parts += ['    {"%s", %s},' % (n, identifier(n)) for n in kept]
    parts.append("};")
    if apart_out:
        blob, entries = bytearray(), []
        for name in apart:
            data = read(os.path.join(pictures_dir, name))
            entries.append('    {"%s", %d, %d},' % (name, len(blob), len(data)))
            blob += data
        write_if_changed(apart_out, bytes(blob))
        parts.append("constexpr size_t kApartSize = %d;" % len(blob))
        parts.append("const ApartEntry kApartFiles[] = {")
        parts += entries
        parts.append("};")
    return parts


def main(argv):
    if len(argv) < 4 or argv[1] not in ("media", "pictures"):
        sys.exit(__doc__)
    kind, source, out, rest = argv[1], argv[2], argv[3], argv[4:]
    if kind == "media" and rest in ([], ["--packed"]):
        parts = media(source, rest == ["--packed"])
    elif kind == "pictures" and (rest == [] or (len(rest) == 2 and rest[0] == "--apart")):
        parts = pictures(source, rest[1] if rest else None)
    else:
        sys.exit(__doc__)
    write_if_changed(out, ("\n".join(parts) + "\n").encode())


if __name__ == "__main__":
    main(sys.argv)
