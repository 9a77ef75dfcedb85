"""What makes a ring level a place: light, sky and water, the buoyed lane, islands and the
coast behind them, the borders that send a stray craft back. Not a generator itself;
ring_levels.py writes the levels."""
import math

from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_levels import island

LIGHTS = {
    # The lagoon: clear turquoise water over sand.
    "Morning": {"sun": [35, 60, 0], "sunColor": [1, 0.94, 0.84, 1], "intensity": 1.0,
                "top": [0.26, 0.52, 0.88, 1], "horizon": [0.78, 0.88, 0.96, 1],
                "ambient": [0.46, 0.52, 0.58, 1], "fog": [0.76, 0.86, 0.94, 1],
                "deep": [0.02, 0.34, 0.44, 1], "shallow": [0.14, 0.66, 0.64, 1]},
    "Noon": {"sun": [62, -30, 0], "sunColor": [1, 0.98, 0.92, 1], "intensity": 1.1,
             "top": [0.16, 0.44, 0.86, 1], "horizon": [0.66, 0.84, 0.97, 1],
             "ambient": [0.46, 0.52, 0.6, 1], "fog": [0.68, 0.84, 0.95, 1],
             "deep": [0.0, 0.3, 0.46, 1], "shallow": [0.1, 0.7, 0.7, 1]},
    "Golden": {"sun": [22, 120, 0], "sunColor": [1, 0.84, 0.6, 1], "intensity": 1.0,
               "top": [0.3, 0.44, 0.74, 1], "horizon": [0.98, 0.8, 0.58, 1],
               "ambient": [0.48, 0.44, 0.42, 1], "fog": [0.94, 0.8, 0.64, 1],
               "deep": [0.03, 0.26, 0.36, 1], "shallow": [0.2, 0.54, 0.54, 1]},
    "Sunset": {"sun": [8, -70, 0], "sunColor": [1, 0.6, 0.42, 1], "intensity": 0.9,
               "top": [0.2, 0.2, 0.44, 1], "horizon": [0.98, 0.56, 0.36, 1],
               "ambient": [0.4, 0.34, 0.4, 1], "fog": [0.8, 0.5, 0.44, 1],
               "deep": [0.04, 0.18, 0.3, 1], "shallow": [0.22, 0.4, 0.46, 1]},
    # The harbour coast: deeper, greener water under a northern sky.
    "Overcast": {"sun": [45, 20, 0], "sunColor": [0.92, 0.94, 0.96, 1], "intensity": 0.85,
                 "top": [0.5, 0.58, 0.66, 1], "horizon": [0.78, 0.82, 0.86, 1],
                 "ambient": [0.5, 0.52, 0.56, 1], "fog": [0.72, 0.76, 0.8, 1],
                 "deep": [0.03, 0.15, 0.2, 1], "shallow": [0.1, 0.3, 0.34, 1]},
    "Harbour": {"sun": [40, 150, 0], "sunColor": [1, 0.95, 0.86, 1], "intensity": 1.0,
                "top": [0.24, 0.44, 0.72, 1], "horizon": [0.72, 0.8, 0.88, 1],
                "ambient": [0.44, 0.48, 0.54, 1], "fog": [0.7, 0.78, 0.86, 1],
                "deep": [0.02, 0.16, 0.26, 1], "shallow": [0.08, 0.34, 0.4, 1]},
    "Dusk": {"sun": [10, -120, 0], "sunColor": [1, 0.66, 0.5, 1], "intensity": 0.8,
             "top": [0.1, 0.14, 0.34, 1], "horizon": [0.8, 0.46, 0.4, 1],
             "ambient": [0.32, 0.3, 0.38, 1], "fog": [0.56, 0.4, 0.44, 1],
             "deep": [0.03, 0.09, 0.18, 1], "shallow": [0.14, 0.24, 0.34, 1]},
}


def environment(light, path):
    L = LIGHTS[light]
    x0, z0, x1, z1 = path.bounds(500)
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    return [
        thing("Sun", [0, 0, 0], [{"type": "Light", "color": L["sunColor"],
                                  "intensity": L["intensity"]}], rotation=L["sun"]),
        thing("Sky", [0, 0, 0], [{"type": "Skybox", "topColor": L["top"],
                                  "horizonColor": L["horizon"], "ambientColor": L["ambient"],
                                  "fog": True, "fogColor": L["fog"], "fogStart": 180,
                                  "fogEnd": 1500}]),
        # Layer 10: the kit's wheels run on this collider, its top at height 0.
        thing("Water", [cx, 0, cz], [
            {"type": "Water", "size": [r3(x1 - x0 + 3000), r3(z1 - z0 + 3000)],
             "deepColor": L["deep"], "shallowColor": L["shallow"]}], layer="Water", children=[
            thing("Surface", [0, -0.5, 0], [{"type": "BoxCollider",
                                             "size": [r3(x1 - x0), 1, r3(z1 - z0)]}],
                  layer="Water")]),
    ]


# ---- the lane ------------------------------------------------------------------------------


def buoys(path, lane):
    kids = []
    s, k = 16.0, 0
    while s < path.length - 6:
        tight = path.radius(s) < 150
        for side, offset in (("L", -lane), ("R", lane)):
            x, z = path.side(s, offset)
            colour = "Orange" if k % 2 == 0 else "Yellow"
            kids.append({"template": "templates/race/Buoy" + colour,
                         "name": "Buoy%s%03d" % (side, k), "position": vec(x, 0, z)})
        s += 20 if tight else 34
        k += 1
    return thing("Buoys", [0, 0, 0], children=kids)


# ---- islands, coast and borders ----------------------------------------------------------------

BORDER_LAYER = "Course"


def border(name, position, size, rotation=None):
    """A craft entering this is put back on the route."""
    return thing(name, position, [trigger_box(size)], rotation=rotation, tag="Border",
                 layer=BORDER_LAYER)


def island_specs(level, path, count):
    """Islands on open water beside the course, never nearer the lane than 34 m."""
    name = "%s%d" % (level["list"], level["number"])
    rocky = level["list"] == "B"
    out = []
    tries = 0
    while len(out) < count and tries < 400:
        tries += 1
        s = noise(name, "s", tries) * path.length
        side = 1 if noise(name, "side", tries) < 0.5 else -1
        d = 70 + 190 * noise(name, "d", tries)
        rx = 22 + 40 * noise(name, "rx", tries)
        rz = 18 + 30 * noise(name, "rz", tries)
        cx, cz = path.side(s, side * d)
        if path.clearance(cx, cz) - max(rx, rz) < 34:
            continue
        if any(math.dist((cx, cz), o["at"]) < max(rx, rz) + max(o["size"]) / 2 + 25
               for o in out):
            continue
        k = len(out)
        out.append({"name": "Isle%d" % (k + 1), "at": (cx, cz), "size": (rx * 2, rz * 2),
                    "height": 7 + 8 * noise(name, "h", k), "turn": noise(name, "t", k) * 360,
                    "hills": 0 if rocky else 1 + int(noise(name, "hi", k) * 2),
                    "palms": 0 if rocky else 2 + int(noise(name, "p", k) * 6),
                    "rocks": 3 + int(noise(name, "r", k) * (5 if rocky else 3)),
                    "hut": not rocky and k % 3 == 0, "crag": rocky, "lighthouse": False})
    return out


def islands(level, path):
    kids = []
    specs = island_specs(level, path, 7)
    if level.get("lighthouse"):
        x, z = level["lighthouse"]
        specs.append({"name": "LighthouseRock", "at": (x, z), "size": (46, 40), "height": 14,
                      "turn": 20, "hills": 0, "palms": 0, "rocks": 5, "hut": False,
                      "crag": True, "lighthouse": True})
    for spec in specs:
        isle = island(spec, False, path)
        rx, rz = spec["size"][0] / 2, spec["size"][1] / 2
        isle["children"].append(border("Border", [0, 2, 0], [r3(rx * 1.6), 10, r3(rz * 1.6)]))
        kids.append(isle)
    return thing("Islands", [0, 0, 0], children=kids)


def coast(level, path):
    """A long shore beyond the islands on one side: sand hills and palms in the lagoon,
    cliffs with pines on the harbour coast."""
    rocky = level["list"] == "B"
    name = "%s%d" % (level["list"], level["number"])
    x0, z0, x1, z1 = path.bounds(0)
    # Along the long side of the course's box, on the left of the first heading.
    along_x = (x1 - x0) >= (z1 - z0)
    kids = []
    span = (x1 - x0) if along_x else (z1 - z0)
    count = int((span + 900) // 110) + 1
    for k in range(count):
        t = -450 + 110 * k
        jitter = 60 * noise(name, "cj", k)
        if along_x:
            cx, cz = x0 + t, z1 + 330 + jitter
        else:
            cx, cz = x0 - 330 - jitter, z0 + t
        if path.clearance(cx, cz) < 200:
            continue
        h = (38 + 40 * noise(name, "ch", k)) if rocky else (14 + 12 * noise(name, "ch", k))
        w = 140 + 60 * noise(name, "cw", k)
        body = "Cliff" if rocky else "Sand"
        top = "Pine" if rocky else "Leaves"
        hill = [part("Base", [0, -h * 0.2, 0], "Sphere", [w, h * 1.4, w * 0.8], body),
                part("Top", [0, h * 0.35, 0], "Sphere", [w * 0.7, h * 0.7, w * 0.5], top)]
        kids.append(thing("Hill%02d" % k, [cx, 0, cz], rotation=[0, 360 * noise(name, "cr", k), 0],
                          children=hill))
    return thing("Coast", [0, 0, 0], children=kids)


def outer_borders(path):
    x0, z0, x1, z1 = path.bounds(180)
    w, d = x1 - x0, z1 - z0
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    return thing("Borders", [0, 0, 0], children=[
        border("North", [cx, 2, z1], [r3(w + 40), 20, 20]),
        border("South", [cx, 2, z0], [r3(w + 40), 20, 20]),
        border("East", [x1, 2, cz], [20, 20, r3(d + 40)]),
        border("West", [x0, 2, cz], [20, 20, r3(d + 40)])])


def harbour(path, lane):
    """Breakwaters either side of the start and a few moored boats: the harbour levels."""
    kids = []
    for side in (-1, 1):
        x, z = path.side(-40, side * (lane + 30))
        kids.append(thing("Breakwater%s" % ("L" if side < 0 else "R"), [x, 0, z],
                          rotation=[0, path.heading(0), 0], children=[
            part("Wall", [0, 1.2, 0], "Box", [10, 3.4, 160], "Concrete"),
            part("Light", [0, 4.5, 78], "Cylinder", [1.6, 4, 1.6], "Red" if side < 0 else "Green"),
            part("Lamp", [0, 7, 78], "Sphere", [1.2, 1.2, 1.2], "Glow")]))
        for k in range(3):
            bx, bz = path.side(-60 - 30 * k, side * (lane + 14))
            kids.append(thing("Moored%s%d" % ("L" if side < 0 else "R", k), [bx, 0, bz],
                              rotation=[0, path.heading(0) + 90 * side, 0], children=[
                part("Hull", [0, 0.5, 0], "Hull", [3, 1.4, 9], "White"),
                part("Cabin", [0, 1.7, -1], "Box", [2.2, 1.2, 3], "Blue" if k % 2 else "Red"),
                part("Mast", [0, 5, 0.5], "Cylinder", [0.2, 8, 0.2], "Chrome")]))
    return thing("Harbour", [0, 0, 0], children=kids)


def scenery(level, path, lane):
    out = [buoys(path, lane), islands(level, path), coast(level, path), outer_borders(path)]
    if level["list"] == "B" and level["number"] == 1:
        out.append(harbour(path, lane))
    return out
