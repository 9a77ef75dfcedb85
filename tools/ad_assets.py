#!/usr/bin/env python3
"""Writes the house ads' pictures and the course billboards that show them.

The stand-in ad network serves the studio's own games (assets/ads/catalogue.json
names them): each has a square picture for banners and full-screen ads, and a
wide poster for the billboards the race levels put up beside the course. The
pictures are drawn here from a few shapes, so they stay small and exact.

    python3 tools/ad_assets.py            write under assets/
    python3 tools/ad_assets.py --check    compare with what is committed
"""
import json
import math

import generated
from race_parts import _png, dump, part, r3

PICTURES = "ads/pictures/"
BILLBOARDS = "templates/ads/"

# ---- painting ----------------------------------------------------------------------------------
# A picture is layers over a background: each layer a colour and a coverage test in
# 0..1 units (x to the right, y up), sampled 3 x 3 per pixel.


def _mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def paint(width, height, background, layers, samples=3):
    px = bytearray()
    for j in range(height):
        for i in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sj in range(samples):
                for si in range(samples):
                    x = (i + (si + 0.5) / samples) / width
                    y = 1 - (j + (sj + 0.5) / samples) / height
                    c = list(background(x, y))
                    for colour, covers in layers:
                        if covers(x, y):
                            a = colour[3]
                            c = [c[k] * (1 - a) + colour[k] * a for k in range(3)] + [
                                c[3] + (1 - c[3]) * a]
                    for k in range(4):
                        acc[k] += c[k]
            n = samples * samples
            px += bytes(int(round(255 * max(0.0, min(1.0, v / n)))) for v in acc)
    return _png(width, height, px)


def gradient(top, bottom, split=None, sea_top=None, sea_bottom=None):
    """Sky from `top` to `bottom`; below `split` a sea from `sea_top` to `sea_bottom`."""
    def colour(x, y):
        if split is not None and y < split:
            return _mix(sea_bottom, sea_top, y / split) + (1,)
        t = (y - (split or 0)) / (1 - (split or 0))
        return _mix(bottom, top, t) + (1,)
    return colour


def rounded(colour_fn, radius=0.18):
    """The square's corners cut round (transparent), for icons."""
    def colour(x, y):
        dx = max(radius - x, 0, x - (1 - radius))
        dy = max(radius - y, 0, y - (1 - radius))
        if dx * dx + dy * dy > radius * radius:
            return (0, 0, 0, 0)
        return colour_fn(x, y)
    return colour


def disc(cx, cy, r, aspect=1.0):
    return lambda x, y: ((x - cx) * aspect) ** 2 + (y - cy) ** 2 <= r * r


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def polygon(points):
    def inside(x, y):
        hit = False
        for k in range(len(points)):
            (ax, ay), (bx, by) = points[k], points[k - 1]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                hit = not hit
        return hit
    return inside


def below_wave(base, amplitude, waves, phase=0.0):
    return lambda x, y: y <= base + amplitude * math.sin(2 * math.pi * (waves * x + phase))


def band(shape_a, shape_b):
    """In the first shape but not the second."""
    return lambda x, y: shape_a(x, y) and not shape_b(x, y)


def moved(shape, dx, dy, scale=1.0):
    return lambda x, y: shape((x - dx) / scale, (y - dy) / scale)


# ---- motifs (in a unit square, drawn at any place and size) -------------------------------------


def speedboat(hull, deck):
    return [(hull, polygon([(0.08, 0.42), (0.92, 0.42), (0.80, 0.30), (0.20, 0.30)])),
            (deck, polygon([(0.30, 0.42), (0.62, 0.42), (0.56, 0.55), (0.38, 0.55)])),
            ((0.85, 0.93, 1.0, 1), polygon([(0.42, 0.45), (0.54, 0.45), (0.52, 0.52),
                                            (0.44, 0.52)]))]


def wake(colour):
    return [(colour, polygon([(0.0, 0.30), (0.20, 0.34), (0.20, 0.30), (0.0, 0.22)])),
            (colour, polygon([(0.0, 0.38), (0.12, 0.38), (0.18, 0.33), (0.0, 0.31)]))]


def jetski(body, rider):
    return [(body, polygon([(0.15, 0.40), (0.85, 0.40), (0.75, 0.30), (0.25, 0.32)])),
            (body, polygon([(0.55, 0.40), (0.70, 0.40), (0.66, 0.52), (0.60, 0.52)])),
            (rider, disc(0.45, 0.67, 0.045)),
            (rider, polygon([(0.42, 0.62), (0.49, 0.62), (0.53, 0.44), (0.39, 0.44)])),
            (rider, polygon([(0.47, 0.59), (0.62, 0.54), (0.62, 0.51), (0.46, 0.55)]))]


def fish(body, fin):
    return [(body, disc(0.50, 0.50, 0.22, aspect=0.7)),
            (fin, polygon([(0.30, 0.50), (0.12, 0.64), (0.12, 0.36)])),
            ((1, 1, 1, 1), disc(0.62, 0.55, 0.035)),
            ((0.05, 0.05, 0.1, 1), disc(0.625, 0.55, 0.018))]


def coral(colour):
    return [(colour, box(0.70, 0.05, 0.74, 0.32)), (colour, disc(0.72, 0.34, 0.05)),
            (colour, box(0.78, 0.05, 0.81, 0.24)), (colour, disc(0.795, 0.26, 0.04)),
            (colour, box(0.20, 0.05, 0.23, 0.20)), (colour, disc(0.215, 0.22, 0.035))]


def pier(colour):
    return [(colour, box(0.58, 0.30, 0.98, 0.36))] + [
        (colour, box(x, 0.10, x + 0.035, 0.36)) for x in (0.62, 0.76, 0.90)]


def surfer(board, body):
    return [(board, polygon([(0.28, 0.46), (0.72, 0.54), (0.70, 0.50), (0.30, 0.43)])),
            (body, disc(0.52, 0.78, 0.055)),
            (body, polygon([(0.47, 0.73), (0.57, 0.73), (0.60, 0.52), (0.44, 0.50)])),
            (body, polygon([(0.44, 0.68), (0.30, 0.62), (0.31, 0.60), (0.46, 0.65)])),
            (body, polygon([(0.58, 0.68), (0.72, 0.74), (0.71, 0.71), (0.57, 0.65)]))]


def bolt(colour):
    return [(colour, polygon([(0.78, 0.95), (0.66, 0.72), (0.74, 0.72), (0.64, 0.55),
                              (0.84, 0.78), (0.76, 0.78), (0.86, 0.95)]))]


def walls(colour):
    return [(colour, polygon([(0.0, 0.2), (0.22, 0.36), (0.22, 1.0), (0.0, 1.0)])),
            (colour, polygon([(1.0, 0.2), (0.78, 0.36), (0.78, 1.0), (1.0, 1.0)]))]


def star(colour, cx, cy, r):
    pts = []
    for k in range(10):
        a = math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [(colour, polygon(pts))]


WATER = (0.20, 0.55, 0.85)
FOAM = (0.92, 0.97, 1.0, 1)

# The advertised games: (sky top, sky bottom, sea top, sea bottom, motif layers, extras).
GAMES = {
    "wakerace-pro": ((0.10, 0.30, 0.60), (0.55, 0.80, 0.95), (0.10, 0.45, 0.70),
                     (0.02, 0.20, 0.40),
                     wake(FOAM) + speedboat((0.95, 0.75, 0.15, 1), (0.98, 0.98, 0.98, 1))
                     + star((1.0, 0.85, 0.2, 1), 0.80, 0.80, 0.11)),
    "harbour-hopper": ((0.95, 0.55, 0.30), (0.98, 0.85, 0.60), (0.20, 0.45, 0.60),
                       (0.05, 0.22, 0.35),
                       pier((0.40, 0.26, 0.14, 1))
                       + [(c, moved(s, -0.10, 0.22, 1.0)) for c, s in
                          speedboat((0.85, 0.20, 0.12, 1), (1, 1, 1, 1))]),
    "reef-runner": ((0.15, 0.65, 0.75), (0.45, 0.85, 0.85), (0.10, 0.55, 0.70),
                    (0.03, 0.25, 0.45),
                    coral((0.95, 0.40, 0.45, 1)) + fish((1.0, 0.62, 0.10, 1), (0.95, 0.45, 0.05, 1))),
    "jetski-rally": ((0.30, 0.20, 0.55), (0.95, 0.55, 0.45), (0.15, 0.35, 0.60),
                     (0.05, 0.12, 0.30),
                     wake(FOAM) + jetski((0.20, 0.85, 0.35, 1), (0.10, 0.10, 0.12, 1))),
    "canal-chase": ((0.55, 0.70, 0.85), (0.85, 0.90, 0.95), (0.25, 0.45, 0.45),
                    (0.10, 0.25, 0.25),
                    walls((0.62, 0.36, 0.26, 1))
                    + speedboat((0.15, 0.30, 0.75, 1), (0.95, 0.95, 0.95, 1))),
    "storm-surfer": ((0.12, 0.14, 0.22), (0.35, 0.40, 0.50), (0.15, 0.30, 0.40),
                     (0.04, 0.10, 0.18),
                     bolt((1.0, 0.92, 0.30, 1))
                     + [(FOAM, band(below_wave(0.48, 0.06, 1.3, 0.1), below_wave(0.40, 0.06, 1.3, 0.1)))]
                     + surfer((0.95, 0.35, 0.15, 1), (0.08, 0.08, 0.10, 1))),
}

# Titles on the billboards, and which games the course billboards advertise, in turn.
TITLES = {"wakerace-pro": "WAKERACE PRO", "harbour-hopper": "HARBOUR HOPPER",
          "reef-runner": "REEF RUNNER", "jetski-rally": "JETSKI RALLY",
          "canal-chase": "CANAL CHASE", "storm-surfer": "STORM SURFER"}
BILLBOARD_GAMES = ["harbour-hopper", "reef-runner", "jetski-rally", "wakerace-pro"]


def scene_layers(game, width_over_height):
    """The game's layers, with the motif squeezed into a square at the left of a wide picture."""
    sky_top, sky_bottom, sea_top, sea_bottom, motif = GAMES[game]
    background = gradient(sky_top, sky_bottom, 0.34, sea_top, sea_bottom)
    waves = [((1, 1, 1, 0.18), band(below_wave(0.34, 0.015, 4 * width_over_height),
                                    below_wave(0.31, 0.015, 4 * width_over_height, 0.3)))]
    if width_over_height == 1:
        return background, waves + motif

    def squeeze(shape):
        # The motif fills the square at the left of the wide picture.
        return lambda x, y: shape(x * width_over_height, y)
    sun = [((1.0, 0.95, 0.70, 0.85), disc(0.88, 0.80, 0.09, aspect=width_over_height))]
    return background, waves + sun + [(c, squeeze(s)) for c, s in motif]


def icon(game):
    background, layers = scene_layers(game, 1)
    return paint(96, 96, rounded(background), layers)


def poster(game):
    background, layers = scene_layers(game, 2)
    return paint(256, 128, background, layers, samples=2)


# ---- billboards ---------------------------------------------------------------------------------

BOARD = (9.0, 4.5)  # width and height of the poster board in metres
LEGS = 3.0          # height of the board's lower edge above the water


def poster_material(game):
    return {"texture": PICTURES + game + "-poster", "unlit": True}


def billboard(k, game):
    w, h = BOARD
    centre = LEGS + h / 2
    return {"name": "Billboard%d" % (k + 1), "children": [
        part("LegLeft", [-w * 0.35, centre / 2, 0.2], "Cylinder", [0.3, centre, 0.3], "Chrome"),
        part("LegRight", [w * 0.35, centre / 2, 0.2], "Cylinder", [0.3, centre, 0.3], "Chrome"),
        part("Frame", [0, centre, 0.12], "Box", [w + 0.4, h + 0.4, 0.2], "DarkGrey"),
        # The poster faces -z: its picture reads left to right from there.
        part("Poster", [0, centre, 0], "Box", [w, h, 0.06], "AdPoster" + material_name(game)),
        {"name": "Title", "position": [r3(w * 0.24), r3(LEGS + h * 0.3), -0.1],
         "components": [{"type": "TextMesh", "text": TITLES[game], "characterSize": 0.62,
                         "anchor": "MiddleCenter", "color": [1, 1, 1, 1]}]},
    ]}


def material_name(game):
    return "".join(p.capitalize() for p in game.split("-"))


def billboard_templates():
    return ["%sBillboard%d" % (BILLBOARDS, k + 1) for k in range(len(BILLBOARD_GAMES))]


def as_json(doc, about):
    return ("// Generated by tools/ad_assets.py: edit that file, not this one.\n// %s\n%s\n"
            % (about, dump(doc))).encode("utf-8")


def make():
    files = {}
    for game in sorted(GAMES):
        files[PICTURES + game + ".png"] = icon(game)
        files[PICTURES + game + "-poster.png"] = poster(game)
    for k, game in enumerate(BILLBOARD_GAMES):
        files["materials/AdPoster%s.json" % material_name(game)] = (
            "// The billboard poster of %s: unlit, the picture as it is.\n%s\n"
            % (TITLES[game].title(), json.dumps(poster_material(game)))).encode()
        files[BILLBOARDS + "Billboard%d.json" % (k + 1)] = as_json(
            billboard(k, game), "A course billboard advertising %s." % TITLES[game].title())
    return files


if __name__ == "__main__":
    raise SystemExit(generated.main(__doc__.splitlines()[0], "assets", make, folder=True))
