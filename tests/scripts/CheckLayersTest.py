#!/usr/bin/env python3
"""The layer check on small trees: a tree that keeps the table passes, and each include that
breaks it fails the check with the file, the include and the rule.

Usage: CheckLayersTest.py PATH-TO-check-layers
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "scripts/check-layers").resolve()
TABLE = CHECKER.parent / "layers.txt"

# Every part, each including what its layers allow: headers below it, two layers down, the
# C++ library and the system headers it alone may use.
CLEAN_TREE = {
    "framework/base/CString.h": ["<string>"],
    "framework/ui/toolkit.h": ['"framework/base/CString.h"'],
    "framework/ui/windows/CWnd.h": ['"framework/base/CString.h"', '"framework/ui/docview/CView.h"'],
    "framework/ui/docview/CView.h": ['"framework/ui/windows/CWnd.h"'],
    "framework/ui/windows/CWnd.cpp": ['"framework/ui/toolkit.h"'],
    "toolkit/headless/HeadlessToolkit.h": ['"framework/ui/toolkit.h"'],
    "toolkit/pdf/PdfSurface.h": ['"framework/ui/windows/CWnd.h"'],
    "toolkit/wx/WxToolkit.h": ['"framework/ui/toolkit.h"', '"toolkit/pdf/PdfSurface.h"',
                               "<wx/frame.h>", "<gtk/gtk.h>", "<cairo-pdf.h>", "<cups/cups.h>"],
    "data/CZokelDoc.h": ['"framework/ui/docview/CView.h"', "<vector>"],
    "view/CZokelView.h": ['"data/CZokelDoc.h"', '"framework/base/CString.h"'],
    "listtools/CSearchDlg.cpp": ['"view/CZokelView.h"', '"data/CZokelDoc.h"'],
    "print/ZokelViewPrint.cpp": ['"view/CZokelView.h"'],
    "app/CZokelApp.h": ['"listtools/CSearchDlg.h"', '"print/ZokelViewPrint.h"'],
    "main.cpp": ['"app/CZokelApp.h"', '"toolkit/wx/WxToolkit.h"', "<wx/app.h>"],
    "zokel-tool/main.cpp": ['"listtools/CSearchDlg.h"', '"data/CZokelDoc.h"',
                            '"toolkit/headless/HeadlessToolkit.h"', '"toolkit/pdf/PdfSurface.h"'],
}

# file, the include added to it, the rule the check must name.
BROKEN = [
    ("data/CPerson.cpp", '"view/CZokelView.h"', "data builds on framework/ui, not on view"),
    ("data/CZokelDoc.cpp", "<view/CZokelView.h>", "data builds on framework/ui, not on view"),
    ("listtools/CExportDlg.cpp", '"app/resource.h"', "listtools builds on view, not on app"),
    ("view/CZokelView.cpp", '"listtools/CSearchDlg.h"', "view builds on data, not on listtools"),
    ("print/ZokelViewPrint.cpp", '"listtools/CSearchDlg.h"', "print builds on view, not on listtools"),
    ("framework/ui/list/CListCtrl.cpp", '"data/CZokelDoc.h"',
     "framework/ui builds on framework/base, not on data"),
    ("framework/base/CFile.cpp", '"framework/ui/windows/CWnd.h"',
     "framework/base builds on nothing, not on framework/ui"),
    ("toolkit/headless/HeadlessToolkit.cpp", '"toolkit/wx/WxToolkit.h"',
     "toolkit/headless builds on framework/ui, not on toolkit/wx"),
    ("zokel-tool/main.cpp", '"toolkit/wx/WxToolkit.h"',
     "zokel-tool builds on listtools, print, toolkit/headless, toolkit/pdf, not on toolkit/wx"),
    ("app/CZokelApp.cpp", "<wx/string.h>", "only toolkit/wx main.cpp may include it"),
    ("data/CZokelDoc.cpp", '"wx/string.h"', "only toolkit/wx main.cpp may include it"),
    ("main.cpp", "<gtk/gtk.h>", "only toolkit/wx may include it"),
    ("toolkit/headless/RecordingSurface.cpp", "<cairo.h>", "only toolkit/wx toolkit/pdf may include it"),
    ("view/CZokelView.cpp", '"framework/ui/toolkit.h"',
     "only framework/ui toolkit/headless toolkit/pdf toolkit/wx may include it"),
    ("view/CZokelView.cpp", '"support/TempFolder.h"', "it is in no part of the table"),
]


def allowed_exceptions():
    """The includes the table keeps against its rules: a clean tree has each of them."""
    pattern = re.compile(r"^allow\s+(\S+):\s*(.+?)\s*(#.*)?$")
    matches = (pattern.match(line) for line in TABLE.read_text(encoding="utf-8").splitlines())
    return [(m.group(1), header) for m in matches if m for header in m.group(2).split()]


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.make_clean_tree()

    def make_clean_tree(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = pathlib.Path(folder.name)
        files = {path: list(includes) for path, includes in CLEAN_TREE.items()}
        for path, header in allowed_exceptions():
            files.setdefault(path, []).append(header)
        for path, includes in files.items():
            self.write(path, includes)

    def write(self, path, includes):
        file = self.root / "src" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("".join(f"#include {header}\n" for header in includes) + "int x;\n")

    def add_include(self, path, header):
        file = self.root / "src" / path
        old = file.read_text() if file.exists() else ""
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(old + f"  #  include {header}  // added\n")
        return len(old.splitlines()) + 1

    def check(self):
        return subprocess.run([str(CHECKER), str(self.root)], capture_output=True, text=True)

    def test_a_tree_that_keeps_the_layering_passes(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")

    def test_each_include_against_the_table_fails_with_file_include_and_rule(self):
        for path, header, rule in BROKEN:
            with self.subTest(path=path, header=header):
                self.make_clean_tree()
                line = self.add_include(path, header)
                result = self.check()
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(f"src/{path}:{line}: #include {header}: {rule}\n", result.stderr)
                self.assertEqual(len(result.stderr.splitlines()), 2, result.stderr)

    def test_a_file_outside_every_part_fails(self):
        self.write("extras/Helper.cpp", ['"framework/base/CString.h"'])
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/extras/Helper.cpp: in no part of layers.txt", result.stderr)

    def test_an_exception_that_is_no_longer_needed_fails(self):
        exceptions = allowed_exceptions()
        if not exceptions:
            self.skipTest("the table keeps no exception")
        path, header = exceptions[0]
        (self.root / "src" / path).write_text("int x;\n")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"allow {path}: {header} is no longer needed", result.stderr)


if __name__ == "__main__":
    unittest.main()
