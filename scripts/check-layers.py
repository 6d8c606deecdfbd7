#!/usr/bin/env python3
"""Fails when a file of the core includes a folder its layer may not.

The layers are declared in src/LAYERS. Every folder of src/ must be declared
there, and each folder may name only folders declared below it, so the table
itself cannot hold a cycle. Usage: check-layers.py [root] (default: the repo).
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".inc")


def read_layers(path):
    """Returns the folders top to bottom and what each may include; errors as a list."""
    order, allowed, errors = [], {}, []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            name, sep, rest = line.partition(":")
            name = name.strip()
            if not sep or not name or name in allowed:
                errors.append(f"{path}:{number}: expected one 'folder: folders below it' per folder")
                continue
            order.append(name)
            allowed[name] = set(rest.split())
    for name in order:
        below = set(order[order.index(name) + 1:])
        for used in sorted(allowed[name] - below):
            errors.append(f"{path}: {name} may include only folders listed below it, not {used}")
    return order, allowed, errors


def check(root):
    src = os.path.join(root, "src")
    order, allowed, errors = read_layers(os.path.join(src, "LAYERS"))
    for folder in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, folder)) and folder not in allowed:
            errors.append(f"src/{folder}: not declared in src/LAYERS")
    for folder in order:
        top = os.path.join(src, folder)
        for dirpath, _, files in os.walk(top):
            for file in sorted(files):
                if not file.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(dirpath, file)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        head = target.split("/", 1)[0]
                        if ".." in target.split("/"):
                            errors.append(f"{rel}:{number}: includes {target} by a relative path")
                        elif "/" in target and head in allowed and head != folder and head not in allowed[folder]:
                            errors.append(f"{rel}:{number}: {folder}/ may not include {target}")
    return errors


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    errors = check(root)
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"{len(errors)} layering violation(s); see src/LAYERS", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
