"""Tests of the generators' shared command line (tools/generated.py).

The ctest cases that run each generator's --check only mean something if
--check really fails on a difference; this is where that is shown.
"""
import contextlib
import io
import os
import tempfile
import unittest

import generated


def run(argv, make, folder=False):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = generated.main("test generator", "unused", make, folder=folder, argv=argv)
    return status, out.getvalue()


class OneFile(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.dir.name, "scene.json")

    def tearDown(self):
        self.dir.cleanup()

    def test_writes_then_checks_clean(self):
        self.assertEqual(run(["--output", self.path], lambda: b"A\n")[0], 0)
        with open(self.path, "rb") as f:
            self.assertEqual(f.read(), b"A\n")
        self.assertEqual(run(["--output", self.path, "--check"], lambda: b"A\n"), (0, ""))

    def test_check_fails_on_a_difference_and_names_the_file(self):
        with open(self.path, "wb") as f:
            f.write(b"old\n")
        status, out = run(["--output", self.path, "--check"], lambda: b"new\n")
        self.assertEqual(status, 1)
        self.assertIn(self.path + " differs", out)
        with open(self.path, "rb") as f:
            self.assertEqual(f.read(), b"old\n", "--check must not write")

    def test_check_fails_on_a_missing_file(self):
        status, out = run(["--output", self.path, "--check"], lambda: b"A\n")
        self.assertEqual(status, 1)
        self.assertIn(self.path + " is missing", out)
        self.assertFalse(os.path.exists(self.path))

    def test_help_writes_nothing(self):
        made = []
        with self.assertRaises(SystemExit) as exit_, contextlib.redirect_stdout(io.StringIO()):
            generated.main("test generator", self.path, lambda: made.append(1) or b"A",
                           argv=["--help"])
        self.assertEqual(exit_.exception.code, 0)
        self.assertEqual(made, [])
        self.assertFalse(os.path.exists(self.path))

    def test_an_unknown_argument_writes_nothing(self):
        with self.assertRaises(SystemExit) as exit_, \
                contextlib.redirect_stderr(io.StringIO()):
            generated.main("test generator", self.path, lambda: b"A", argv=["stray"])
        self.assertNotEqual(exit_.exception.code, 0)
        self.assertFalse(os.path.exists(self.path))


class Folder(unittest.TestCase):
    def test_check_names_only_the_files_that_differ(self):
        with tempfile.TemporaryDirectory() as d:
            clips = {"a.wav": b"1", "b.wav": b"2"}
            self.assertEqual(run(["-o", d], lambda: clips, folder=True)[0], 0)
            self.assertEqual(run(["-o", d, "--check"], lambda: clips, folder=True), (0, ""))
            status, out = run(["-o", d, "--check"], lambda: {"a.wav": b"1", "b.wav": b"3"},
                              folder=True)
            self.assertEqual(status, 1)
            self.assertIn(os.path.join(d, "b.wav") + " differs", out)
            self.assertNotIn("a.wav", out)


if __name__ == "__main__":
    unittest.main()
