#!/usr/bin/env python3
"""Bundles the web control: pelmorat.js is the page's script with the core's
module factory inside it, pelmorat.wasm the core, and pelmorat-wasm.js the
core as base64 for pages opened from disk (browsers fetch nothing there).

    bundle.py CORE_JS HOST_JS OUTDIR
"""

import base64
import os
import sys


def main():
    core_js, host_js, outdir = sys.argv[1:4]
    core_wasm = os.path.splitext(core_js)[0] + ".wasm"
    with open(core_js, encoding="utf-8") as f:
        factory = f.read()
    with open(host_js, encoding="utf-8") as f:
        host = f.read()
    marker = "/*@CORE@*/"
    if marker not in host:
        sys.exit("bundle.py: %s has no %s" % (host_js, marker))
    with open(os.path.join(outdir, "pelmorat.js"), "w", encoding="utf-8", newline="\n") as f:
        f.write(host.replace(marker, factory))
    with open(core_wasm, "rb") as f:
        wasm = f.read()
    with open(os.path.join(outdir, "pelmorat.wasm"), "wb") as f:
        f.write(wasm)
    with open(os.path.join(outdir, "pelmorat-wasm.js"), "w", encoding="ascii", newline="\n") as f:
        f.write("window.PelmoratWasm=\"%s\";\n" % base64.b64encode(wasm).decode("ascii"))


if __name__ == "__main__":
    main()
