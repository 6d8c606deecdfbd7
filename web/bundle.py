#!/usr/bin/env python3
"""Bundles the web control.

    bundle.py main CORE_JS HOST_JS BLANK_JPG OUTDIR [WASM_OPT]
    bundle.py async CORE_JS HOST_JS BLANK_JPG OUTDIR [WASM_OPT]

main: pelmorat.js is the page's script with the core's module factory inside
it, pelmorat.wasm the core, and pelmorat-wasm.js the core as base64 for pages
opened from disk (browsers fetch nothing there). The page's script also
carries the ornament's JPEG (the browser decodes it).

async: pelmorat-async.js is the Asyncify build for engines without JSPI, its
factory and its bytes in one script (window.PelmoratAsync).

Scripts are minified with terser. With WASM_OPT the core is optimised for
size once more, which Emscripten's own pass leaves a little larger than it
need be.
"""

import base64
import os
import subprocess
import sys

# The features Emscripten's modules use; wasm-opt assumes none by default.
FEATURES = ["--enable-mutable-globals", "--enable-sign-ext", "--enable-exception-handling"]


def minify(host_js, path):
    # terser from web/node_modules (scripts/setup.sh installs it).
    tool = os.path.join(os.path.dirname(os.path.abspath(host_js)), "tools", "minify.mjs")
    if subprocess.call(["node", tool, path]) != 0:
        sys.exit("bundle.py: minifying failed; run 'bash scripts/setup.sh' for web/node_modules")


# Writes the core to out_wasm (optimised once more when there is wasm-opt); its bytes.
def optimised_wasm(core_wasm, out_wasm, wasm_opt):
    if wasm_opt:
        if subprocess.call([wasm_opt, "-Oz", *FEATURES, core_wasm, "-o", out_wasm]) != 0:
            sys.exit("bundle.py: wasm-opt failed")
        with open(out_wasm, "rb") as f:
            return f.read()
    with open(core_wasm, "rb") as f:
        wasm = f.read()
    with open(out_wasm, "wb") as f:
        f.write(wasm)
    return wasm


def main():
    mode, core_js, host_js, blank_jpg, outdir = sys.argv[1:6]
    wasm_opt = sys.argv[6] if len(sys.argv) > 6 else ""
    core_wasm = os.path.splitext(core_js)[0] + ".wasm"
    with open(core_js, encoding="utf-8") as f:
        factory = f.read()
    if mode == "async":
        wasm = optimised_wasm(core_wasm, os.path.join(outdir, "pelmorat-async.wasm"), wasm_opt)
        out_js = os.path.join(outdir, "pelmorat-async.js")
        with open(out_js, "w", encoding="utf-8", newline="\n") as f:
            f.write("window.PelmoratAsync=(function(){%s\nreturn{core:PelmoratCore,wasm:\"%s\"};})();\n"
                    % (factory, base64.b64encode(wasm).decode("ascii")))
        minify(host_js, out_js)
        return
    with open(host_js, encoding="utf-8") as f:
        host = f.read()
    with open(blank_jpg, "rb") as f:
        blank = base64.b64encode(f.read()).decode("ascii")
    for marker in ("/*@CORE@*/", "/*@BLANK@*/"):
        if marker not in host:
            sys.exit("bundle.py: %s has no %s" % (host_js, marker))
    out_js = os.path.join(outdir, "pelmorat.js")
    with open(out_js, "w", encoding="utf-8", newline="\n") as f:
        f.write(host.replace("/*@BLANK@*/", blank).replace("/*@CORE@*/", factory))
    minify(host_js, out_js)
    out_wasm = os.path.join(outdir, "pelmorat.wasm")
    wasm = optimised_wasm(core_wasm, out_wasm, wasm_opt)
    with open(os.path.join(outdir, "pelmorat-wasm.js"), "w", encoding="ascii", newline="\n") as f:
        f.write("window.PelmoratWasm=\"%s\";\n" % base64.b64encode(wasm).decode("ascii"))


if __name__ == "__main__":
    main()
