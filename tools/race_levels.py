#!/usr/bin/env python3
"""Writes the circuit race content: the twelve level scenes, the racers' templates and the HUD pictures.

Every level is the same course on open water (a closed loop of about 2.3 km
with a long start straight, a hairpin, S-bends and sweepers round two
islands), shown as a variant of its level number: mirrored, driven the other
way round, and in one of three lights. Each scene carries the whole race:
managers, route, grid, checkpoints, finish line, brake zones, nitro
triggers, scenery, cameras and the HUD with its screens.

The player's craft live in resources/PlayerVehicles (the garage's names), the
computer racers in resources/Opponents/Race*; both keep the kit's physics
values of the plain craft and add what a race needs and a body to look at.

    python3 tools/race_levels.py            write under assets/
    python3 tools/race_levels.py --check    compare with what is committed

HUD layout is in the canvas's 1280 x 720 reference units.
"""
import math

import generated
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_craft import *  # noqa: F401,F403
from race_hud import *  # noqa: F401,F403
from race_stunts import buoy_rings, stunt_files
from race_ads import ads_caller
import race_traffic
import race_scenery


# Control points of the course centre line (x, z) in metres, clockwise from
# the south end of the start straight. The route runs through a smooth curve
# laid through them.
COURSE = [(0, -230), (0, -90), (0, 50), (0, 190),
          (18, 282), (85, 328), (160, 300), (182, 225),
          (160, 150), (178, 72), (250, 28), (350, 34),
          (450, 72), (545, 62), (612, 0), (622, -95), (580, -180),
          (490, -228), (390, -205), (300, -238), (245, -318), (160, -362), (70, -345),
          (18, -300)]
FINISH = (0.0, 0.0)     # on the start straight; route node 0 sits on it
NODE_SPACING = 40.0     # metres between route nodes
LANE = 15.0             # half the width of the buoyed lane
SHARP_RADIUS = 70.0     # bends tighter than this get a brake zone


def _centripetal(p0, p1, p2, p3, t):
    """A point of the centripetal Catmull-Rom segment p1-p2 (no loops or cusps)."""
    def knot(ti, a, b):
        return ti + max(math.dist(a, b), 1e-6) ** 0.5
    t0 = 0.0
    t1 = knot(t0, p0, p1)
    t2 = knot(t1, p1, p2)
    t3 = knot(t2, p2, p3)
    tt = t1 + (t2 - t1) * t

    def lerp(a, b, ta, tb):
        return tuple((tb - tt) / (tb - ta) * x + (tt - ta) / (tb - ta) * y for x, y in zip(a, b))
    a1, a2, a3 = lerp(p0, p1, t0, t1), lerp(p1, p2, t1, t2), lerp(p2, p3, t2, t3)
    return lerp(lerp(a1, a2, t0, t2), lerp(a2, a3, t1, t3), t1, t2)


class Course:
    """The centre line as a dense closed polyline, measured along its length."""

    def __init__(self, ctrl, mirror, reverse):
        pts = list(ctrl)
        if mirror:
            pts = [(-x, z) for x, z in pts]
        if reverse:
            pts = pts[::-1]
        n = len(pts)
        dense = []
        for i in range(n):
            p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
            dense += [_centripetal(p0, p1, p2, p3, k / 64) for k in range(64)]
        # Start the loop at the finish line.
        k0 = min(range(len(dense)), key=lambda k: math.dist(dense[k], FINISH))
        dense = dense[k0:] + dense[:k0]
        dense[0] = FINISH
        self.pts = dense
        self.acc = [0.0]
        for i in range(1, len(dense) + 1):
            self.acc.append(self.acc[-1] + math.dist(dense[i - 1], dense[i % len(dense)]))
        self.length = self.acc[-1]

    def at(self, s):
        """(x, z) at route distance s, wrapped round the loop."""
        s %= self.length
        lo, hi = 0, len(self.pts)
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.acc[mid] <= s:
                lo = mid
            else:
                hi = mid
        a, b = self.pts[lo], self.pts[(lo + 1) % len(self.pts)]
        seg = self.acc[lo + 1] - self.acc[lo]
        t = 0 if seg == 0 else (s - self.acc[lo]) / seg
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)

    def heading(self, s):
        a, b = self.at(s - 1), self.at(s + 1)
        return yaw_of(b[0] - a[0], b[1] - a[1])

    def side(self, s, offset):
        """The point `offset` metres to the right of the centre line."""
        x, z = self.at(s)
        h = math.radians(self.heading(s))
        return (x + math.cos(h) * offset, z - math.sin(h) * offset)

    def radius(self, s, span=12.0):
        """Signed turn radius at s (positive turning right); large on straights."""
        a, b, c = self.at(s - span), self.at(s), self.at(s + span)
        ab, bc, ca = math.dist(a, b), math.dist(b, c), math.dist(c, a)
        cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        if abs(cross) < 1e-9:
            return 1e9
        return -ab * bc * ca / (2 * cross)

    def clearance(self, x, z):
        return min(math.dist((x, z), p) for p in self.pts)

    def nodes(self):
        count = max(8, round(self.length / NODE_SPACING))
        return [self.at(self.length * k / count) for k in range(count)]

    def _runs(self, test, step=5.0):
        """(start, end) route distances of the runs where test(s) holds, joined across the line."""
        marks = [test(k * step) for k in range(int(self.length // step))]
        runs, k = [], 0
        while k < len(marks):
            if marks[k]:
                j = k
                while j + 1 < len(marks) and marks[j + 1]:
                    j += 1
                runs.append([k * step, j * step])
                k = j + 1
            else:
                k += 1
        if len(runs) > 1 and runs[0][0] == 0 and runs[-1][1] >= self.length - 2 * step:
            last = runs.pop()
            runs[0][0] = last[0] - self.length
        return runs

    def sharp_bends(self):
        """(start, end) route distances of the bends (turning tighter than 120 m) whose
        tightest point is below SHARP_RADIUS; bends closer than 40 m count as one."""
        bends = []
        for a, b in self._runs(lambda s: abs(self.radius(s)) < 120):
            if min(abs(self.radius(s)) for s in range(int(a), int(b) + 1, 5)) >= SHARP_RADIUS:
                continue
            if bends and a - bends[-1][1] < 40:
                bends[-1][1] = b
            else:
                bends.append([a, b])
        return [tuple(x) for x in bends]

    def straights(self, min_length=100.0):
        """(start, end) route distances of the stretches with no bend tighter than 160 m."""
        return [tuple(r) for r in self._runs(lambda s: abs(self.radius(s, 20)) > 160)
                if r[1] - r[0] >= min_length]


# Islands: centre (x, z) before mirroring, footprint radii, height, and what grows there.
ISLANDS = [
    {"name": "PalmIsland", "at": (290, -95), "size": (120, 80), "height": 12, "turn": 15,
     "hills": 2, "palms": 9, "rocks": 5, "hut": True, "crag": False, "lighthouse": False},
    {"name": "HairpinIsle", "at": (88, 228), "size": (52, 40), "height": 8, "turn": -20,
     "hills": 1, "palms": 4, "rocks": 2, "hut": False, "crag": False, "lighthouse": False},
    {"name": "EastRocks", "at": (735, -40), "size": (70, 46), "height": 14, "turn": 30,
     "hills": 0, "palms": 2, "rocks": 6, "hut": False, "crag": True, "lighthouse": False},
    {"name": "SouthKey", "at": (330, -440), "size": (90, 50), "height": 9, "turn": -10,
     "hills": 1, "palms": 6, "rocks": 3, "hut": False, "crag": False, "lighthouse": False},
    {"name": "WestBank", "at": (-150, 60), "size": (80, 150), "height": 10, "turn": 5,
     "hills": 3, "palms": 8, "rocks": 3, "hut": True, "crag": False, "lighthouse": False},
    {"name": "NorthRock", "at": (120, 430), "size": (46, 36), "height": 14, "turn": 40,
     "hills": 0, "palms": 0, "rocks": 5, "hut": False, "crag": True, "lighthouse": True},
]
MIN_ISLAND_CLEARANCE = 28.0  # open water between an island's beach and the lane's centre line



# ---- level variants ----------------------------------------------------------------------------

LIGHTS = {
    "Day": {"sun": [50, -35, 0], "sunColor": [1, 0.97, 0.9, 1], "intensity": 1.05,
            "top": [0.22, 0.47, 0.85, 1], "horizon": [0.7, 0.83, 0.95, 1],
            "ambient": [0.42, 0.48, 0.56, 1], "fog": [0.7, 0.82, 0.92, 1],
            "deep": [0.03, 0.2, 0.34, 1], "shallow": [0.1, 0.47, 0.56, 1]},
    "Golden": {"sun": [20, 65, 0], "sunColor": [1, 0.84, 0.62, 1], "intensity": 1.0,
               "top": [0.28, 0.42, 0.72, 1], "horizon": [0.98, 0.78, 0.56, 1],
               "ambient": [0.46, 0.42, 0.4, 1], "fog": [0.95, 0.8, 0.64, 1],
               "deep": [0.05, 0.18, 0.3, 1], "shallow": [0.2, 0.42, 0.48, 1]},
    "Dusk": {"sun": [9, -115, 0], "sunColor": [1, 0.62, 0.46, 1], "intensity": 0.85,
             "top": [0.12, 0.15, 0.36, 1], "horizon": [0.86, 0.48, 0.38, 1],
             "ambient": [0.34, 0.3, 0.38, 1], "fog": [0.62, 0.42, 0.44, 1],
             "deep": [0.04, 0.1, 0.2, 1], "shallow": [0.16, 0.26, 0.36, 1]},
}


def variant(level):
    """How level N shows the course: mirrored, reversed, and its light."""
    i = level - 1
    return {"mirror": i % 2 == 1, "reverse": (i // 2) % 2 == 1,
            "light": ("Day", "Golden", "Dusk")[i // 4]}


# ---- the course in the scene ---------------------------------------------------------------------


def across(course, s, name, size, y, components, tag=None, children=None):
    """An object standing across the lane at route distance s, facing along the route."""
    x, z = course.at(s)
    return thing(name, [x, y, z], components, children, rotation=[0, course.heading(s), 0],
                 tag=tag)


def route(course):
    nodes = course.nodes()
    names = ["N%02d" % k for k in range(len(nodes))]
    kids = []
    for k, (x, z) in enumerate(nodes):
        nx, nz = nodes[(k + 1) % len(nodes)]
        kids.append(thing(names[k], [x, 0, z], rotation=[0, yaw_of(nx - x, nz - z), 0]))
    # Names sort as the route runs, so the design tool's name order agrees.
    assert names == sorted(names)
    return thing("Route", [0, 0, 0], [comp("WaypointCircuit", waypointList={
        "items": ["Route/" + n for n in names]})], kids)


def spawn_points(course):
    # Two staggered columns behind the finish line, front slot first.
    kids = []
    for i in range(GRID_SLOTS):
        s = -(12 + 9 * i)
        x, z = course.side(s, -5 if i % 2 == 0 else 5)
        kids.append(thing("Grid%d" % (i + 1), [x, 0.3, z], rotation=[0, course.heading(s), 0]))
    return thing("SpawnPoints", [0, 0, 0], children=kids)


CHECKPOINTS = 6


def checkpoint_spots(course):
    return [course.length * (k + 0.5) / CHECKPOINTS for k in range(CHECKPOINTS)]


def checkpoint_seconds(course):
    """(starting clock, seconds each checkpoint adds): a brisk but fair pace."""
    leg = course.length / CHECKPOINTS
    return round(leg * 0.5 / 14 + 8), round(leg / 18)


def checkpoints(course):
    _, add = checkpoint_seconds(course)
    kids = [across(course, s, "CP%d" % (k + 1), None, 3,
                   [trigger_box([2 * LANE + 14, 10, 3]),
                    comp("Checkpoint", checkpointType="TimeCheckpoint", timeToAdd=add)])
            for k, s in enumerate(checkpoint_spots(course))]
    return thing("Checkpoints", [0, 0, 0], children=kids)


def gate(name, width, height, post, beam, caption=None, checker=False):
    """Two posts and a banner across the lane, in the gate's own frame."""
    half = width / 2
    kids = [part("PostL", [-half, height / 2, 0], "Cylinder", [0.9, height, 0.9], post),
            part("PostR", [half, height / 2, 0], "Cylinder", [0.9, height, 0.9], post),
            part("Banner", [0, height - 0.9, 0], "Box", [width, 1.8, 0.5], beam)]
    if checker:
        squares = int(width // 1.8)
        for k in range(squares):
            for row in range(2):
                if (k + row) % 2 == 0:
                    kids.append(part("Check%d_%d" % (row, k),
                                     [-half + 0.9 + k * (width - 1.8) / max(1, squares - 1),
                                      height - 1.35 + row * 0.9, -0.3],
                                     "Box", [0.9, 0.9, 0.1], "DarkGrey"))
    if caption:
        # Unturned, it reads from the side the racers come from.
        kids.append(thing("Caption", [0, height + 1.4, -0.3], [
            {"type": "TextMesh", "text": caption, "characterSize": 2.2, "anchor": "MiddleCenter",
             "color": [1, 1, 1, 1]}]))
    return kids


def checkpoint_markers(course):
    kids = [across(course, s, "Gate%d" % (k + 1), None, 0, None,
                   children=gate("Gate", 2 * LANE + 6, 8, "Yellow", "Yellow", "CHECKPOINT"))
            for k, s in enumerate(checkpoint_spots(course))]
    return thing("CheckPointObjects", [0, 0, 0], children=kids)


def finish_line(course):
    return across(course, 0, "FinishLine", None, 2, [trigger_box([2 * LANE + 14, 10, 2])],
                  tag="FinishLine")


def finish_arch(course):
    kids = gate("Arch", 2 * LANE + 8, 10, "White", "White", "FINISH", checker=True)
    # A start light gantry a little before the line, and the grid's painted bays.
    return across(course, 0, "FinishArch", None, 0, None, children=kids)


def chord_box(course, s0, s1, margin):
    """Centre, heading and size of a box along the route from s0 to s1 that holds the lane."""
    (x0, z0), (x1, z1) = course.at(s0), course.at(s1)
    h = math.radians(yaw_of(x1 - x0, z1 - z0))
    fx, fz = math.sin(h), math.cos(h)
    rx, rz = math.cos(h), -math.sin(h)
    us, vs = [], []
    k = 0
    while s0 + k * 4 <= s1:
        x, z = course.at(s0 + k * 4)
        us.append((x - x0) * rx + (z - z0) * rz)
        vs.append((x - x0) * fx + (z - z0) * fz)
        k += 1
    u0, u1 = min(us) - margin, max(us) + margin
    v0, v1 = min(vs), max(vs)
    cu, cv = (u0 + u1) / 2, (v0 + v1) / 2
    return ((x0 + rx * cu + fx * cv, z0 + rz * cu + fz * cv), math.degrees(h),
            (u1 - u0, 8, max(4, v1 - v0)))


def brake_zones(course):
    kids = []
    for k, (a, b) in enumerate(course.sharp_bends()):
        tightest = min(abs(course.radius(a + t)) for t in range(0, int(b - a) + 1, 5))
        # A speed the craft hold through a bend of that radius, in the kit's km/h.
        speed = max(45, min(85, round(3.6 * math.sqrt(5.5 * tightest))))
        (x, z), heading, size = chord_box(course, a - 45, (a + b) / 2, LANE + 3)
        kids.append(thing("BrakeZone%d" % (k + 1), [x, 2, z],
                          [trigger_box(size), comp("Brakezone", targetSpeed=speed)],
                          rotation=[0, heading, 0]))
    return thing("BrakeZones", [0, 0, 0], children=kids)


def nitro_triggers(course):
    kids = [across(course, a + 30, "Nitro%d" % (k + 1), None, 2,
                   [trigger_box([2 * LANE + 6, 6, 4])], tag="NitroTrigger")
            for k, (a, b) in enumerate(course.straights())]
    return thing("NitroTriggers", [0, 0, 0], children=kids)


def buoys(course):
    kids = []
    s, k = 0.0, 0
    while s < course.length - 10:
        tight = abs(course.radius(s)) < 150
        for side, offset in (("L", -LANE), ("R", LANE)):
            x, z = course.side(s, offset)
            colour = "Orange" if k % 2 == 0 else "Yellow"
            kids.append({"template": "templates/race/Buoy" + colour,
                         "name": "Buoy%s%03d" % (side, k), "position": vec(x, 0, z)})
        s += 22 if tight else 40
        k += 1
    return thing("Buoys", [0, 0, 0], children=kids)


def island(spec, mirror, course):
    cx, cz = spec["at"]
    turn = spec["turn"]
    if mirror:
        cx, turn = -cx, -turn
    rx, rz = spec["size"][0] / 2, spec["size"][1] / 2
    room = course.clearance(cx, cz) - max(rx, rz)
    assert room >= MIN_ISLAND_CLEARANCE, "%s is %.0f m from the lane" % (spec["name"], room)
    h = spec["height"]
    name = spec["name"]

    def ground(d):
        # Height of the grass dome at a fraction d of the way to the beach.
        return -0.12 * h + 0.475 * h * math.sqrt(max(0.0, 1 - (d / 0.775) ** 2))
    kids = [part("Sand", [0, -h * 0.25, 0], "Sphere", [rx * 2, h, rz * 2], "Sand"),
            part("Grass", [0, -h * 0.12, 0], "Sphere", [rx * 1.55, h * 0.95, rz * 1.55], "Leaves")]
    for k in range(spec["hills"]):
        a = noise(name, "hill", k) * 2 * math.pi
        d = 0.2 * noise(name, "hd", k)
        size = 0.35 + 0.2 * noise(name, "hs", k)
        kids.append(part("Hill%d" % k, [math.cos(a) * rx * d, 0, math.sin(a) * rz * d], "Sphere",
                         [rx * size * 2, h * (0.9 + 0.5 * noise(name, "hh", k)), rz * size * 2],
                         "Leaves"))
    for r in range(spec["rocks"]):
        a = noise(name, "rock", r) * 2 * math.pi
        d = 0.6 + 0.3 * noise(name, "rd", r)
        size = 3 + 6 * noise(name, "rs", r)
        kids.append(part("Rock%d" % r, [math.cos(a) * rx * d, size * 0.2, math.sin(a) * rz * d],
                         "Sphere", [size * 1.3, size, size * 1.1], "Rock",
                         [0, noise(name, "rr", r) * 360, 0]))
    if spec["crag"]:
        kids.append(part("Crag", [0, h * 0.2, 0], "Sphere", [rx * 0.9, h * 1.5, rz * 0.8], "Rock"))
    if spec["lighthouse"]:
        top = h * 0.2 + h * 0.75
        kids.append(thing("Lighthouse", [rx * 0.1, top - 1, 0], children=[
            part("Tower", [0, 6, 0], "Cylinder", [3, 12, 3], "White"),
            part("BandA", [0, 4, 0], "Cylinder", [3.1, 1.6, 3.1], "Red"),
            part("BandB", [0, 8.5, 0], "Cylinder", [3.1, 1.6, 3.1], "Red"),
            part("Lamp", [0, 13, 0], "Cylinder", [2.2, 2, 2.2], "Glow"),
            part("Cap", [0, 14.5, 0], "Sphere", [2.8, 1.6, 2.8], "Red")]))
    for p in range(spec["palms"]):
        a = noise(name, "palm", p) * 2 * math.pi
        d = 0.32 + 0.3 * noise(name, "pd", p)
        lean = -8 + 16 * noise(name, "pl", p)
        x, z = math.cos(a) * rx * d, math.sin(a) * rz * d
        kids.append({"template": "templates/race/Palm", "name": "Palm%d" % p,
                     "position": vec(x, ground(d) - 0.3, z),
                     "rotation": vec(0, noise(name, "py", p) * 360, lean),
                     "scale": vec(*[0.7 + 0.5 * noise(name, "pt", p)] * 3)})
    if spec["hut"]:
        kids.append(thing("Hut", [rx * 0.45, ground(0.5), -rz * 0.2], rotation=[0, 20, 0], children=[
            part("Walls", [0, 1.4, 0], "Box", [5, 2.8, 4], "Wood"),
            part("Roof", [0, 3.2, 0], "Box", [6, 0.6, 5], "Sand", [0, 0, 8]),
            part("Jetty", [0, -0.6, rz * 0.55], "Box", [1.6, 0.3, rz * 0.8], "Wood")]))
    # Solid where the island stands out of the water; the craft hit it, not drive through.
    kids.append(thing("Shore", [0, 0, 0], [{"type": "BoxCollider",
                                            "size": [r3(rx * 1.4), 6, r3(rz * 1.4)]}]))
    return thing(name, [cx, 0, cz], rotation=[0, turn, 0], children=kids)


def islands(course, mirror):
    return thing("Islands", [0, 0, 0], children=[island(s, mirror, course) for s in ISLANDS])


def grandstand(course):
    # A pontoon with a stand beside the start, on the outside of the straight.
    s = -60
    x, z = course.side(s, -(LANE + 14))
    return thing("Grandstand", [x, 0, z], rotation=[0, course.heading(s), 0], children=[
        part("Pontoon", [0, 0.2, 0], "Box", [10, 0.6, 48], "Wood"),
        part("StepA", [-1.5, 1.2, 0], "Box", [3, 1.6, 44], "White"),
        part("StepB", [-3.5, 2.2, 0], "Box", [3, 3.6, 44], "White"),
        part("Roof", [-2.5, 6.5, 0], "Box", [7, 0.3, 46], "Red", [0, 0, -6]),
        part("PoleA", [0.8, 3.2, -20], "Cylinder", [0.3, 6.4, 0.3], "Chrome"),
        part("PoleB", [0.8, 3.2, 20], "Cylinder", [0.3, 6.4, 0.3], "Chrome"),
        thing("Sign", [1.2, 8.2, 0], [{"type": "TextMesh", "text": "WAKERACE", "characterSize": 2.6,
                                      "anchor": "MiddleCenter", "color": [1, 0.8, 0.2, 1]}],
              rotation=[0, -90, 0])])


def cinematic_spots(course):
    kids = []
    for k in range(8):
        s = course.length * k / 8 + 25
        x, z = course.side(s, (LANE + 12) * (1 if k % 2 else -1))
        kids.append(thing("Spot%d" % (k + 1), [x, 5, z]))
    return thing("CinematicSpots", [0, 0, 0], children=kids)


def cameras(course):
    gx, gz = course.side(-40, 22)
    lx, lz = course.at(-26)
    sx, sz = course.at(-45)
    return [
        thing("PlayerCamera", [sx, 4, sz], [
            {"type": "Camera", "fieldOfView": 60, "farClipPlane": 1400},
            {"type": "FollowCamera", "targetTag": "Player", "distance": 7, "height": 2.5,
             "lookAtHeight": 1}], tag="MainCamera", rotation=[10, course.heading(0), 0]),
        # The grid from the side, off until the camera switcher picks it.
        thing("StartingGridCamera", [gx, 6, gz], [
            {"type": "Camera", "enabled": False, "fieldOfView": 50, "farClipPlane": 1400}],
            rotation=[12, yaw_of(lx - gx, lz - gz), 0]),
        thing("CinematicCamera", [sx, 5, sz], [
            {"type": "Camera", "enabled": False, "fieldOfView": 45, "farClipPlane": 1400}]),
        cinematic_spots(course),
    ]


def environment(light):
    L = LIGHTS[light]
    return [
        thing("Sun", [0, 0, 0], [{"type": "Light", "color": L["sunColor"],
                                  "intensity": L["intensity"]}], rotation=L["sun"]),
        thing("Sky", [0, 0, 0], [{"type": "Skybox", "topColor": L["top"],
                                  "horizonColor": L["horizon"], "ambientColor": L["ambient"],
                                  "fog": True, "fogColor": L["fog"], "fogStart": 150,
                                  "fogEnd": 1100}]),
        # Layer 10: the kit's wheels run on this collider, its top at height 0.
        thing("Water", [0, 0, 0], [
            {"type": "Water", "size": [2600, 2600], "deepColor": L["deep"],
             "shallowColor": L["shallow"]}], layer="Water", children=[
            thing("Surface", [0, -0.5, 0], [{"type": "BoxCollider", "size": [2600, 1, 2600]}],
                  layer="Water")]),
    ]


# ---- managers and the level ------------------------------------------------------------------


def rewards(level):
    # Reward currency for the first three places; grows with the level.
    first = 1000 + 250 * (level - 1)
    return [{"currency": first}, {"currency": first // 2}, {"currency": first // 4}]


def managers(course, level):
    start, _ = checkpoint_seconds(course)
    fields = {
        "pathContainer": "Route", "spawnpointContainer": "SpawnPoints",
        "checkpointContainer": "Checkpoints", "timeTrialStartPoint": "TimeTrialStart",
        "playerCar": "resources/PlayerVehicles/Speeder",
        "opponentCars": ["resources/Opponents/" + o[0] for o in OPPONENTS],
        "raceRewards": rewards(level),
        "initialCheckpointTime": start,
        # The garage's craft and the player's name come from the stored preferences.
        "loadRacePreferences": True,
    }
    if have("RacerPointer"):
        fields["playerPointer"] = "templates/race/PlayerPointer"
        fields["opponentPointer"] = "templates/race/OpponentPointer"
    if have("RacerName"):
        fields["racerName"] = "templates/race/RacerName"
    comps = [comp("RaceManager", **fields), comp("RankManager"), comp("DataLoader"),
             comp("InputManager")]
    if have("SoundManager"):
        comps.append(comp("SoundManager", music="audio/music_loop",
                          countdownSound="audio/countdown_beep", startSound="audio/start_horn",
                          checkpointSound="audio/checkpoint", speedTrapSound="audio/checkpoint"))
    if have("CameraManager"):
        comps.append(comp("CameraManager", playerCamera="PlayerCamera",
                          startingGridCamera="StartingGridCamera",
                          cinematicCamera="CinematicCamera",
                          cinematicSpots=["CinematicSpots/Spot%d" % (k + 1) for k in range(8)]))
    if have("ReplayManager"):
        comps.append(comp("ReplayManager"))
    return thing("RaceManager", [0, 0, 0], comps)


def hud_overrides():
    o = grid_fields()
    if have("CameraManager"):
        o["Camera_UI:Button.onClick"] = [call("RaceManager", "CameraManager", "SwitchCamera")]
    return o


def level_scene(level):
    v = variant(level)
    course = Course(COURSE, v["mirror"], v["reverse"])
    tx, tz = course.at(-8)
    objects = [
        managers(course, level),
        route(course),
        spawn_points(course),
        thing("TimeTrialStart", [tx, 0.3, tz], rotation=[0, course.heading(-8), 0]),
        checkpoints(course),
        checkpoint_markers(course),
        finish_line(course),
        brake_zones(course),
        nitro_triggers(course),
    ] + environment(v["light"]) + [
        islands(course, v["mirror"]),
        buoys(course),
        finish_arch(course),
        grandstand(course),
    ] + race_scenery.objects(course, level) + cameras(course) + [
        {"template": "templates/race/HudCanvas", "overrides": hud_overrides()},
        {"template": "templates/race/Canvas", "overrides": {
            "Starting Grid Panel/Start:Button.onClick": [ui_call("StartCountDown", 1)]}},
        # The race's ad placements live on this object; leaving the race removes it.
        ads_caller(course),
    ] + race_traffic.traffic(course, level)
    return {"name": "Level%02d" % level, "objects": objects}


def buoy_template(colour):
    return {"name": "Buoy" + colour, "children": [
        part("Float", [0, 0.35, 0], "Cylinder", [0.9, 1.1, 0.9], colour),
        part("Cap", [0, 1.0, 0], "Sphere", [0.7, 0.5, 0.7], "White")] + buoy_rings()}


def palm_template():
    tall = 8
    return {"name": "Palm", "children": [
        part("Trunk", [0, tall / 2, 0], "Cylinder", [0.55, tall, 0.55], "Wood"),
        part("Crown", [0, tall + 0.2, 0], "Sphere", [4.2, 1.1, 4.2], "Leaves"),
        part("FrondA", [0, tall - 0.2, 0], "Box", [6.5, 0.15, 1.0], "Leaves", [0, 30, 12]),
        part("FrondB", [0, tall - 0.2, 0], "Box", [6.5, 0.15, 1.0], "Leaves", [0, -40, -12]),
        part("FrondC", [0, tall - 0.2, 0], "Box", [1.0, 0.15, 6.5], "Leaves", [10, 0, 0])]}


def make():
    files = {}
    for level in range(1, 13):
        v = variant(level)
        about = "Level %d: the course%s%s, %s light." % (
            level, " mirrored" if v["mirror"] else "", " driven the other way" if v["reverse"]
            else "", v["light"].lower())
        files["scenes/Level%02d.json" % level] = as_json(level_scene(level), about)
    for family, c in CRAFT.items():
        files["resources/PlayerVehicles/%s.json" % family] = as_json(
            player_template(family), 'Player craft "%s": %s.' % (family, c["about"]))
    for name, family, paint in OPPONENTS:
        files["resources/Opponents/%s.json" % name] = as_json(
            opponent_template(name, family, paint),
            'Computer racer "%s": the kit\'s %s, painted %s.' % (name, family, paint.lower()))
    if have("RacerPointer"):
        files["templates/race/PlayerPointer.json"] = as_json(
            pointer_template("PlayerPointer", "Beacon", 0.7, 2.8), "The marker over the player's craft.")
        files["templates/race/OpponentPointer.json"] = as_json(
            pointer_template("OpponentPointer", "Orange", 0.6, 4.0), "The marker over each opponent.")
    if have("RacerName"):
        files["templates/race/RacerName.json"] = as_json(name_template(),
                                                         "The name plate over each opponent.")
    files["templates/race/HudCanvas.json"] = as_json(
        hud_canvas(), "The race HUD with its screens, shared by every level.")
    files["templates/race/Canvas.json"] = as_json(
        side_canvas(), "The win-cash banner and the starting grid, shared by every level.")
    for colour in ("Orange", "Yellow"):
        files["templates/race/Buoy%s.json" % colour] = as_json(
            buoy_template(colour), "A lane buoy.")
    files["templates/race/Palm.json"] = as_json(palm_template(), "A palm tree, 8 m tall.")
    for name, (about, values) in NEW_MATERIALS.items():
        files["materials/%s.json" % name] = ("// %s\n%s\n" % (about, json.dumps(values))).encode()
    files.update(pictures())
    files.update(stunt_files())
    files.update(race_traffic.templates())
    files.update(race_scenery.templates())
    return files


if __name__ == "__main__":
    raise SystemExit(generated.main(__doc__.splitlines()[0], "assets", make, folder=True))
