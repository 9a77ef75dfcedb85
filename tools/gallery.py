#!/usr/bin/env python3
"""Makes the README's gallery: plays every docs/gallery/*.scenario with the real renderer
(offscreen, 1280 x 720) and writes the screenshots it takes to docs/gallery/, shrunk.

    python3 tools/gallery.py                      build the game if needed, remake every picture
    python3 tools/gallery.py --wakerace PATH      use that binary, build nothing
    python3 tools/gallery.py race_start results   only those scenarios

A scenario takes its pictures with `screenshot NAME.png` (a bare file name: it runs in a
temporary folder) and uses only the script protocol of docs/automation.md. A scenario
whose lines fail to run, or whose checks fail, stops the run: a picture of the wrong
moment is worse than none.

The pictures are shrunk with Pillow (Debian's python3-pil, installed by
`scripts/deps gallery`): scaled to WIDTH and reduced to a palette of COLOURS colours.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GALLERY = ROOT / "docs" / "gallery"
SIZE = "1280x720"
# Shown at this width in the README, half of a 1080-line phone's width or so.
WIDTH = 960
COLOURS = 256
SYSTEM_PYTHON = "/usr/bin/python3"


def pillow():
    """Pillow's Image module, installed first when missing; under Debian's own python3,
    where the package lives, when this interpreter (a pyenv or a venv, say) has none."""
    try:
        from PIL import Image
        return Image
    except ImportError:
        pass
    if not os.environ.get("WR_GALLERY_REEXEC"):
        subprocess.run([str(ROOT / "scripts" / "deps"), "gallery"], check=True)
        try:
            from PIL import Image
            return Image
        except ImportError:
            pass
        if os.path.exists(SYSTEM_PYTHON) and \
                os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
            os.environ["WR_GALLERY_REEXEC"] = "1"
            os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, __file__] + sys.argv[1:])
    sys.exit("gallery: Pillow is missing; install it with scripts/deps gallery")


def build():
    """Builds the release binary as ./play does and returns its path."""
    subprocess.run([str(ROOT / "scripts" / "deps")], check=True)
    subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "release", "-j", str(os.cpu_count() or 2),
                    "--target", "wakerace"], cwd=ROOT, check=True)
    return ROOT / "build" / "release" / "wakerace"


def play(wakerace, scenario, folder):
    """Runs one scenario in `folder`; returns the pictures it took there."""
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    result = subprocess.run([str(wakerace), "script", "--render", "--size", SIZE,
                             str(scenario)], cwd=folder, env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        sys.stdout.write(result.stdout)
        sys.exit("gallery: %s did not run cleanly (exit %d)" % (scenario.name, result.returncode))
    pictures = sorted(Path(folder).glob("*.png"))
    if not pictures:
        sys.exit("gallery: %s took no screenshot" % scenario.name)
    return pictures


def shrink(image_module, source, target):
    picture = image_module.open(source).convert("RGB")
    height = round(picture.height * WIDTH / picture.width)
    picture = picture.resize((WIDTH, height), image_module.Resampling.LANCZOS)
    # Maximum coverage keeps small areas of strong colour (gold labels, paint chips) that a
    # median cut or an octree gives to a neighbour; a few k-means passes then take out the
    # banding of the sky and the water.
    picture = picture.quantize(COLOURS, method=image_module.Quantize.MAXCOVERAGE, kmeans=3)
    picture.save(target, optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--wakerace", type=Path, help="the game binary (default: build it)")
    parser.add_argument("names", nargs="*", help="scenario names without .scenario")
    args = parser.parse_args()
    image_module = pillow()
    scenarios = sorted(GALLERY.glob("*.scenario"))
    if args.names:
        unknown = set(args.names) - {s.stem for s in scenarios}
        if unknown:
            sys.exit("gallery: no scenario %s in %s" % (", ".join(sorted(unknown)), GALLERY))
        scenarios = [s for s in scenarios if s.stem in args.names]
    wakerace = args.wakerace.resolve() if args.wakerace else build()
    for scenario in scenarios:
        folder = tempfile.mkdtemp(prefix="wakerace-gallery-")
        try:
            for picture in play(wakerace, scenario, folder):
                target = GALLERY / picture.name
                shrink(image_module, picture, target)
                print("%s: %s (%d KB)" % (scenario.name, target.relative_to(ROOT),
                                         target.stat().st_size // 1024))
        finally:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
