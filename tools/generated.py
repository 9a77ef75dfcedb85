"""The command line every asset generator in tools/ shares.

A generator builds its files in memory and hands them to `main`, which writes
them or compares them with what is committed:

    python3 tools/NAME.py                 write to the committed place
    python3 tools/NAME.py --output PATH   write somewhere else
    python3 tools/NAME.py --check         exit 1, naming each file that differs,
                                          when the committed files are not what
                                          the generator makes now

A generator of one file returns its bytes; a generator of a folder returns a
dict of file name to bytes. The default place is relative to the repository,
so a generator runs the same from any working directory. Every generator that
imports this module gets a ctest case running its --check (tests/CMakeLists.txt),
so a committed file never drifts from its generator.
"""
import argparse
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def _files(made, output, folder):
    """(path, bytes) pairs of what the generator made, under `output`."""
    if not folder:
        if not isinstance(made, bytes):
            raise TypeError("a one-file generator returns bytes")
        return [(output, made)]
    if not isinstance(made, dict):
        raise TypeError("a folder generator returns a dict of file name to bytes")
    return [(os.path.join(output, name), data) for name, data in sorted(made.items())]


def _shown(path):
    """The path as a message shows it: from the repository root when it lies inside."""
    rel = os.path.relpath(os.path.abspath(path), ROOT)
    return path if rel.startswith("..") else rel


def _read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def check(files, tool):
    """Prints each file that differs from what would be written; 0 when none does."""
    bad = 0
    for path, data in files:
        old = _read(path)
        if old == data:
            continue
        bad += 1
        why = "is missing" if old is None else "differs from what %s writes" % tool
        print("%s %s" % (_shown(path), why))
    if bad:
        print("run python3 %s to write %s, then commit" % (tool, "them" if bad > 1 else "it"))
        return 1
    return 0


def write(files):
    for path, data in files:
        if _read(path) == data:
            print("%s unchanged" % _shown(path))
            continue
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print("%s written" % _shown(path))
    return 0


def main(description, default, make, folder=False, argv=None):
    """Parses the command line, runs `make()` and writes or checks what it made.

    `default` is the committed file (or folder, with `folder`) relative to the
    repository root. Returns the exit status.
    """
    tool = os.path.relpath(os.path.abspath(sys.argv[0]), ROOT)
    what = "folder" if folder else "file"
    parser = argparse.ArgumentParser(prog="python3 " + tool, description=description)
    parser.add_argument("--output", "-o", metavar="FOLDER" if folder else "FILE",
                        default=os.path.join(ROOT, default),
                        help="where to write (default: the committed %s, %s)" % (what, default))
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1, naming the files that differ, when the "
                             "%s at --output is not what this generator makes" % what)
    args = parser.parse_args(argv)
    files = _files(make(), args.output, folder)
    return check(files, tool) if args.check else write(files)
