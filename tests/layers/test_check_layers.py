#!/usr/bin/env python3
"""The layer check finds each kind of fault in a small tree and passes a clean one."""
import importlib.util
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check_layers", os.path.join(HERE, "..", "..", "scripts", "check-layers.py"))
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

LAYERS = "top: low\nlow:\n"


def tree(test, files):
    root = tempfile.mkdtemp()
    test.addCleanup(shutil.rmtree, root)
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    return root


class CheckLayers(unittest.TestCase):
    def test_clean_tree_passes(self):
        root = tree(self, {"src/LAYERS": LAYERS, "src/top/A.h": '#include "low/B.h"\n#include "top/C.h"\n#include <vector>\n',
                     "src/low/B.h": '#include "low/D.h"\n'})
        self.assertEqual(check_layers.check(root), [])

    def test_faults(self):
        cases = [
            ("upward include", {"src/LAYERS": LAYERS, "src/top/A.h": "", "src/low/B.cpp": '#include "top/A.h"\n'},
             "src/low/B.cpp:1: low/ may not include top/A.h"),
            ("angle include", {"src/LAYERS": LAYERS, "src/top/A.h": "", "src/low/B.cpp": '// x\n#include <top/A.h>\n'},
             "src/low/B.cpp:2: low/ may not include top/A.h"),
            ("relative include", {"src/LAYERS": LAYERS, "src/top/A.h": '#include "../low/B.h"\n', "src/low/B.h": ""},
             "includes ../low/B.h by a relative path"),
            ("undeclared folder", {"src/LAYERS": LAYERS, "src/top/A.h": "", "src/low/B.h": "", "src/new/C.h": ""},
             "src/new: not declared in src/LAYERS"),
            ("table points up", {"src/LAYERS": "top:\nlow: top\n", "src/top/A.h": "", "src/low/B.h": '#include "top/A.h"\n'},
             "low may include only folders listed below it, not top"),
        ]
        for name, files, message in cases:
            with self.subTest(name):
                errors = check_layers.check(tree(self, files))
                self.assertTrue(any(message in e for e in errors), errors)

    def test_command_fails_on_a_fault(self):
        root = tree(self, {"src/LAYERS": LAYERS, "src/top/A.h": "", "src/low/B.cpp": '#include "top/A.h"\n'})
        sys.argv = ["check-layers.py", root]
        self.assertEqual(check_layers.main(), 1)


if __name__ == "__main__":
    unittest.main()
