#!/usr/bin/env python3
"""Bundles the web control.

    bundle.py main CORE_JS OUTDIR WASM_OPT PAGE_CONSTANTS BLANK_JPG WASM_SPLIT READER_FUNCTIONS APART_PICTURES
    bundle.py async CORE_JS OUTDIR WASM_OPT

main: pelmorat.js is the page's script (the modules of web/js, bundled and
minified by web/tools/bundle.mjs) with the core's module factory inside it,
the core's constants it speaks in (PAGE_CONSTANTS, written at build time),
the signatures of the split's placeholders (pelmorat-split.js) and the
ornament's JPEG (the browser decodes it); pelmorat.wasm is the core
and pelmorat-extra.wasm the rest of it, and pelmorat-wasm.js both as base64
for pages opened from disk (browsers fetch nothing there).

The core is split in two with wasm-split: pelmorat.wasm keeps the functions
named in READER_FUNCTIONS (what showing and reading a game runs, see
web/tools/split-profile.mjs) and every exported one; the others are in
pelmorat-extra.wasm, which the page loads the first time one of them is
called. Names are those of Emscripten's symbol map (CORE_JS.symbols). The
pictures only the editor shows (APART_PICTURES, from tools/embed_assets.py)
travel in pelmorat-extra.wasm as the custom section "pelmorat-pictures",
which the page copies to where the core keeps them.

async: pelmorat-async.js is the Asyncify build for engines without JSPI, its
factory and its bytes in one script (window.PelmoratAsync), minified with
terser.

WASM_OPT optimises the core for size once more, which Emscripten's own pass
leaves a little larger than it need be.
"""

import base64
import os
import subprocess
import sys
import tempfile

# The features Emscripten's modules use; wasm-opt assumes none by default.
FEATURES = ["--enable-mutable-globals", "--enable-sign-ext", "--enable-exception-handling"]
# Functions up to this size (in Binaryen's measure) are inlined wherever they
# are called: -Oz keeps the core's accessors out of line, and inlining them
# makes it smaller still (0.7 KB gzipped at 5; more grows it) and runs fewer
# calls.
INLINING = "--always-inline-max-function-size=5"


TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tools")


# A tool of web/tools with node; its packages are in web/node_modules (scripts/setup.sh installs them).
def node_tool(name, *args):
    if subprocess.call(["node", os.path.join(TOOLS, name), *args]) != 0:
        sys.exit("bundle.py: %s failed; run 'bash scripts/setup.sh' for web/node_modules" % name)


# Writes the core to out_wasm, optimised once more and with its data in one
# segment; its bytes.
def optimised_wasm(core_wasm, out_wasm, wasm_opt):
    if subprocess.call([wasm_opt, "-Oz", *FEATURES, INLINING, core_wasm, "-o", out_wasm]) != 0:
        sys.exit("bundle.py: wasm-opt failed")
    with open(out_wasm, "rb") as f:
        wasm = one_data_segment(f.read())
    with open(out_wasm, "wb") as f:
        f.write(wasm)
    return wasm


# ---------------------------------------------------------------- the wasm format

# A LEB128 number at data[i]: its value and the index after it.
def leb(data, i, signed=False):
    value = shift = 0
    while True:
        b = data[i]
        i += 1
        value |= (b & 0x7F) << shift
        shift += 7
        if not b & 0x80:
            return (value - (1 << shift) if signed and b & 0x40 else value), i


def leb_bytes(value, signed=False):
    out = bytearray()
    while True:
        b = value & 0x7F
        value >>= 7
        done = (value == 0 and not b & 0x40) or (value == -1 and b & 0x40) if signed else value == 0
        if done:
            out.append(b)
            return bytes(out)
        out.append(b | 0x80)


# The module's sections: (id, where its header starts, where its contents start, where it ends).
def sections(wasm):
    i = 8
    while i < len(wasm):
        size, start = leb(wasm, i + 1)
        yield wasm[i], i, start, start + size
        i = start + size


def custom_section(name, payload):
    body = leb_bytes(len(name)) + name.encode("ascii") + payload
    return b"\0" + leb_bytes(len(body)) + body


# wasm-opt cuts the data into thousands of segments around runs of zeros;
# their headers (offsets) compress badly, the zeros between them very well.
# One active segment over the whole span writes the same memory.
def one_data_segment(wasm):
    out = bytearray(wasm[:8])
    for section, header, start, end in sections(wasm):
        if section == 12:
            return wasm  # a data count (bulk memory): the segments stay as they are
        if section != 11:
            out += wasm[header:end]
            continue
        count, j = leb(wasm, start)
        segments = []
        for _ in range(count):
            flags, j = leb(wasm, j)
            if flags != 0 or wasm[j] != 0x41:
                return wasm  # only plain active segments at constant offsets are merged
            offset, j = leb(wasm, j + 1, signed=True)
            n, j = leb(wasm, j + 1)  # past the end of the offset's expression
            segments.append((offset, wasm[j:j + n]))
            j += n
        if not segments:
            return wasm
        low = min(o for o, _ in segments)
        memory = bytearray(max(o + len(b) for o, b in segments) - low)
        for o, b in segments:
            memory[o - low:o - low + len(b)] = b
        body = leb_bytes(1) + b"\0\x41" + leb_bytes(low, signed=True) + b"\x0b" + leb_bytes(len(memory)) + memory
        out += bytes([11]) + leb_bytes(len(body)) + body
    return bytes(out)


# The module's count of imported functions and the indices of its exported ones.
def imports_and_exports(wasm):
    def past_limits(j):
        flags, j = leb(wasm, j)
        _, j = leb(wasm, j)
        return leb(wasm, j)[1] if flags & 1 else j

    imported, exported = 0, set()
    for section, _, start, _ in sections(wasm):
        if section not in (2, 7):
            continue
        count, j = leb(wasm, start)
        for _ in range(count):
            for _ in range(2 if section == 2 else 1):  # module and field names, or the export's name
                n, j = leb(wasm, j)
                j += n
            kind = wasm[j]
            j += 1
            if section == 7:
                index, j = leb(wasm, j)
                if kind == 0:
                    exported.add(index)
            elif kind == 0:  # function: its type
                j = leb(wasm, j)[1]
                imported += 1
            elif kind == 1:  # table: its element type and limits
                j = past_limits(j + 1)
            elif kind == 2:  # memory
                j = past_limits(j)
            elif kind == 3:  # global: its type and mutability
                j += 2
            elif kind == 4:  # tag: its attribute and type
                j = leb(wasm, j + 1)[1]
    return imported, exported


# The signatures of the reader's part's placeholders (its imports from "p",
# named by their index in the function table), for the page's script that
# makes them (web/js/trampolines.js): SIGS, each "params>results" in the
# letters of VALUE_LETTERS, and SLOTS, a character for each table index: "."
# where there is no placeholder, else its signature's place in SIGS.
VALUE_LETTERS = {0x7F: "i", 0x7E: "j", 0x7D: "f", 0x7C: "d"}
SIG_ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"


def placeholder_signatures(wasm):
    types, slots = [], {}
    for section, _, start, _ in sections(wasm):
        if section == 1:
            count, j = leb(wasm, start)
            for _ in range(count):
                if wasm[j] != 0x60:
                    sys.exit("bundle.py: a type that is no function's")
                n, j = leb(wasm, j + 1)
                params = wasm[j:j + n]
                n, j = leb(wasm, j + n)
                types.append((params, wasm[j:j + n]))
                j += n
        elif section == 2:
            count, j = leb(wasm, start)
            for _ in range(count):
                n, j = leb(wasm, j)
                module = wasm[j:j + n]
                n, j = leb(wasm, j + n)
                name = wasm[j:j + n]
                j += n
                if wasm[j] != 0:
                    sys.exit("bundle.py: the reader's part imports more than functions")
                t, j = leb(wasm, j + 1)
                if module == b"p":
                    slots[int(name)] = t
    sigs = []
    for t in sorted(set(slots.values())):
        params, results = types[t]
        if len(results) > 1 or any(v not in VALUE_LETTERS for v in params + results):
            sys.exit("bundle.py: a placeholder of a type the page cannot make")
        sigs.append((t, "".join(VALUE_LETTERS[v] for v in params) + ">" + "".join(VALUE_LETTERS[v] for v in results)))
    if len(sigs) > len(SIG_ALPHABET):
        sys.exit("bundle.py: more placeholder signatures than letters for them")
    place = {t: SIG_ALPHABET[i] for i, (t, _) in enumerate(sigs)}
    text = "".join(place[slots[k]] if k in slots else "." for k in range(max(slots) + 1)) if slots else ""
    return ",".join(sig for _, sig in sigs), text


# Splits core_wasm into the reader's part and the rest; their bytes, optimised.
def split_core(core_wasm, symbols, reader_functions, outdir, wasm_opt, wasm_split):
    with open(core_wasm, "rb") as f:
        imported, exported = imports_and_exports(f.read())
    with open(reader_functions, encoding="utf-8") as f:
        wanted = {line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")}
    keep = set(exported)
    with open(symbols, encoding="utf-8") as f:
        for line in f:
            index, _, name = line.rstrip("\n").partition(":")
            if name in wanted:
                # Its first call must bring the extra module, which carries the pictures.
                if "ApartPictures" in name:
                    sys.exit("bundle.py: %s must stay out of pelmorat.wasm: drop it from %s" % (name, reader_functions))
                keep.add(int(index))
    with tempfile.TemporaryDirectory() as tmp:
        # Binaryen names a module's unnamed functions by their index among the defined ones.
        keep_file = os.path.join(tmp, "keep.txt")
        with open(keep_file, "w", encoding="ascii") as f:
            f.write("\n".join(str(k - imported) for k in sorted(keep) if k >= imported) + "\n")
        primary, secondary = os.path.join(tmp, "primary.wasm"), os.path.join(tmp, "secondary.wasm")
        if subprocess.call([wasm_split, *FEATURES, core_wasm, "--keep-funcs=@" + keep_file, "-o1", primary,
                            "-o2", secondary, "--placeholder-namespace=p", "--import-namespace=m", "--quiet"]) != 0:
            sys.exit("bundle.py: wasm-split failed")
        return (optimised_wasm(primary, os.path.join(outdir, "pelmorat.wasm"), wasm_opt),
                optimised_wasm(secondary, os.path.join(outdir, "pelmorat-extra.wasm"), wasm_opt))


def main():
    mode, core_js, outdir, wasm_opt = sys.argv[1:5]
    core_wasm = os.path.splitext(core_js)[0] + ".wasm"
    if mode == "async":
        with open(core_js, encoding="utf-8") as f:
            factory = f.read()
        wasm = optimised_wasm(core_wasm, os.path.join(outdir, "pelmorat-async.wasm"), wasm_opt)
        out_js = os.path.join(outdir, "pelmorat-async.js")
        with open(out_js, "w", encoding="utf-8", newline="\n") as f:
            f.write("window.PelmoratAsync=(function(){%s\nreturn{core:PelmoratCore,wasm:\"%s\"};})();\n"
                    % (factory, base64.b64encode(wasm).decode("ascii")))
        node_tool("minify.mjs", out_js)
        return
    constants, blank_jpg, wasm_split, reader_functions, apart_pictures = sys.argv[5:10]
    wasm, extra = split_core(core_wasm, core_js + ".symbols", reader_functions, outdir, wasm_opt, wasm_split)
    sigs, slots = placeholder_signatures(wasm)
    split_js = os.path.join(os.path.dirname(core_js), "pelmorat-split.js")
    with open(split_js, "w", encoding="ascii", newline="\n") as f:
        f.write("export const SIGS = '%s';\nexport const SLOTS = '%s';\n" % (sigs, slots))
    node_tool("bundle.mjs", constants, core_js, blank_jpg, os.path.join(outdir, "pelmorat.js"), split_js)
    with open(apart_pictures, "rb") as f:
        extra += custom_section("pelmorat-pictures", f.read())
    with open(os.path.join(outdir, "pelmorat-extra.wasm"), "wb") as f:
        f.write(extra)
    with open(os.path.join(outdir, "pelmorat-wasm.js"), "w", encoding="ascii", newline="\n") as f:
        f.write("window.PelmoratWasm=\"%s\";\nwindow.PelmoratWasmExtra=\"%s\";\n"
                % (base64.b64encode(wasm).decode("ascii"), base64.b64encode(extra).decode("ascii")))


if __name__ == "__main__":
    main()
