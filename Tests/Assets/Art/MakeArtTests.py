#!/usr/bin/env python3
"""make_art.py on a copy of the art: its check passes on the committed files, names each file that is
out of step with the script, and writing the art again brings the copy back in step."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "Assets", "Art")


class MakeArt(unittest.TestCase):
    def setUp(self):
        self.copy_art()

    def copy_art(self):
        self.root = tempfile.mkdtemp(prefix="make-art-")
        self.addCleanup(shutil.rmtree, self.root)
        self.art = os.path.join(self.root, "Assets", "Art")
        shutil.copytree(SOURCE, self.art)

    def run_script(self, *arguments):
        return subprocess.run([sys.executable, "Assets/Art/make_art.py", *arguments], cwd=self.root,
                              capture_output=True, text=True)

    def named(self, result):
        """The files the check names, without the closing advice."""
        return sorted(line.split(" ", 1)[0] for line in result.stderr.splitlines()
                      if not line.startswith("make_art.py --check:"))

    def edit(self, path, old, new):
        full = os.path.join(self.art, path)
        with open(full) as source:
            text = source.read()
        self.assertIn(old, text)
        with open(full, "w") as target:
            target.write(text.replace(old, new, 1))

    def test_the_committed_art_passes_the_check(self):
        result = self.run_script("--check")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")

    def test_the_check_fails_naming_each_file_out_of_step_with_the_script(self):
        def stray():
            with open(os.path.join(self.art, "Icons", "extra.svg"), "w") as target:
                target.write("<svg/>\n")

        cases = [
            ("an edited SVG", lambda: self.edit("Miners/miner_07_powered.svg", 'stroke-width="3.5"', 'stroke-width="3"'),
             {"Assets/Art/Miners/miner_07_powered.svg": "differs"}),
            ("an edited palette", lambda: self.edit("Palette.h", "0x141A3A", "0x141A3B"),
             {"Assets/Art/Palette.h": "differs"}),
            ("an edited badge", lambda: self.edit("ArtGeometry.h", "0.78f", "0.8f"),
             {"Assets/Art/ArtGeometry.h": "differs"}),
            ("a removed SVG", lambda: os.remove(os.path.join(self.art, "Wheel", "wheel_face_12.svg")),
             {"Assets/Art/Wheel/wheel_face_12.svg": "is missing"}),
            ("an SVG the script does not make", stray, {"Assets/Art/Icons/extra.svg": "is not made"}),
        ]
        for name, spoil, faults in cases:
            with self.subTest(name):
                self.copy_art()
                spoil()
                result = self.run_script("--check")
                self.assertEqual(result.returncode, 1)
                self.assertEqual(self.named(result), sorted(faults))
                for path, fault in faults.items():
                    self.assertIn(f"{path} {fault}", result.stderr)

    def test_a_colour_changed_in_the_script_alone_fails_in_the_header_and_the_art(self):
        self.edit("make_art.py", '"#ffc93c"', '"#ffc93d"')
        result = self.run_script("--check")
        self.assertEqual(result.returncode, 1)
        named = self.named(result)
        for path in ["Assets/Art/Palette.h", "Assets/Art/Icons/coin.svg", "Assets/Art/Field/cell_highlight.svg"]:
            self.assertIn(path, named)
        self.assertNotIn("Assets/Art/ArtGeometry.h", named)
        self.assertNotIn("Assets/Art/UI/dim.svg", named)

    def test_writing_the_art_again_brings_it_back_in_step_and_leaves_the_rest_untouched(self):
        self.edit("Palette.h", "0x141A3A", "0x141A3B")
        self.edit("Icons/coin.svg", "<defs>", "<defs> ")
        os.remove(os.path.join(self.art, "ArtGeometry.h"))
        untouched = os.path.join(self.art, "Field", "cell_empty.svg")
        os.utime(untouched, (1_000_000_000, 1_000_000_000))

        written = self.run_script()
        self.assertEqual(written.returncode, 0, written.stderr)
        self.assertEqual(self.run_script("--check").returncode, 0)
        self.assertEqual(os.stat(untouched).st_mtime, 1_000_000_000)
        for path in ["Palette.h", "Icons/coin.svg", "ArtGeometry.h"]:
            with open(os.path.join(self.art, path), "rb") as written_file, \
                    open(os.path.join(SOURCE, path), "rb") as committed:
                self.assertEqual(written_file.read(), committed.read(), path)

    def test_an_unknown_argument_writes_nothing(self):
        os.remove(os.path.join(self.art, "UI", "dim.svg"))
        result = self.run_script("--chek")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("usage", result.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.art, "UI", "dim.svg")))


if __name__ == "__main__":
    unittest.main()
