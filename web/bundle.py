#!/usr/bin/env python3
"""Bundles the web control: pelmorat.js is the page's script with the core's
module factory inside it, pelmorat.wasm the core, and pelmorat-wasm.js the
core as base64 for pages opened from disk (browsers fetch nothing there).

    bundle.py CORE_JS HOST_JS BLANK_JPG OUTDIR [WASM_OPT]

The page's script also carries the ornament's JPEG (the browser decodes it),
and is minified with terser. With WASM_OPT the core is optimised for size
once more after Asyncify's instrumentation, which Emscripten's own pass
leaves a little larger than it need be.
"""

import base64
import os
import subprocess
import sys


def main():
    core_js, host_js, blank_jpg, outdir = sys.argv[1:5]
    core_wasm = os.path.splitext(core_js)[0] + ".wasm"
    with open(core_js, encoding="utf-8") as f:
        factory = f.read()
    with open(host_js, encoding="utf-8") as f:
        host = f.read()
    with open(blank_jpg, "rb") as f:
        blank = base64.b64encode(f.read()).decode("ascii")
    for marker in ("/*@CORE@*/", "/*@BLANK@*/"):
        if marker not in host:
            sys.exit("bundle.py: %s has no %s" % (host_js, marker))
    script = host.replace("/*@BLANK@*/", blank).replace("/*@CORE@*/", factory)
    out_js = os.path.join(outdir, "pelmorat.js")
    with open(out_js, "w", encoding="utf-8", newline="\n") as f:
        f.write(script)
    # terser from web/node_modules (scripts/setup.sh installs it).
    minify = os.path.join(os.path.dirname(os.path.abspath(host_js)), "tools", "minify.mjs")
    if subprocess.call(["node", minify, out_js]) != 0:
        sys.exit("bundle.py: minifying failed; run 'bash scripts/setup.sh' for web/node_modules")
    out_wasm = os.path.join(outdir, "pelmorat.wasm")
    if len(sys.argv) > 5 and sys.argv[5]:
        # The features Emscripten's module uses; wasm-opt assumes none by default.
        if subprocess.call([sys.argv[5], "-Oz", "--enable-mutable-globals", "--enable-sign-ext",
                            core_wasm, "-o", out_wasm]) != 0:
            sys.exit("bundle.py: wasm-opt failed")
        core_wasm = out_wasm
    with open(core_wasm, "rb") as f:
        wasm = f.read()
    if core_wasm != out_wasm:
        with open(out_wasm, "wb") as f:
            f.write(wasm)
    with open(os.path.join(outdir, "pelmorat-wasm.js"), "w", encoding="ascii", newline="\n") as f:
        f.write("window.PelmoratWasm=\"%s\";\n" % base64.b64encode(wasm).decode("ascii"))


if __name__ == "__main__":
    main()
