#!/usr/bin/env python3
"""Writes the circuit race content: the twelve level scenes, the racers' templates and the HUD pictures.

Each level is its own course (tools/race_courses.py): a closed loop of its own shape
and length, from the short, easy Lagoon (1.3 km) to the Grand Prix (5 km), each a
named place with its own sky, water and shore (race_shore.py builds the shore from
the course's feature list). Every scene carries the whole race on the shared
template: managers, route, grid, checkpoints, finish line, brake zones before the
sharp bends and nitro triggers on the straights for the computer drivers, jump
ramps ("inAir", "inAirShort", "RightinAir", "LeftinAir" triggers over a deck the
craft ride up), floating crates tagged "crate", lane buoys, the shore with its
collision meshes, the traffic (race_traffic.py) and the water life
(race_scenery.py) placed clear of the shore, cameras and the HUD with its screens.
The generator checks what the drivers need of a course: a straight start, no bend
tighter than they can take (TIGHTEST), two legs of the loop no closer than LEG_GAP,
ramps on straights with their high side outward, and nothing solid within
6 m of the lane's edge (race_shore.SHORE_MARGIN).

The player's craft live in resources/PlayerVehicles (the garage's names), the
computer racers in resources/Opponents/Race*; both keep the kit's physics
values of the plain craft and add what a race needs and a body to look at.

    python3 tools/race_levels.py            write under assets/
    python3 tools/race_levels.py --check    compare with what is committed

HUD layout is in the canvas's 1280 x 720 reference units.
"""
import math

import generated
import race_shore
from race_courses import COURSES
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_craft import *  # noqa: F401,F403
from race_hud import *  # noqa: F401,F403
from race_stunts import buoy_rings, stunt_files
from race_ads import ads_caller
import race_traffic
import race_scenery

NODE_SPACING = 40.0     # metres between route nodes
LANE = race_shore.LANE  # half the width of the buoyed lane
SHARP_RADIUS = 70.0     # bends tighter than this get a brake zone
TIGHTEST = 38.0         # no bend of a course is tighter: the computer drivers' limit
LEG_GAP = 90.0          # centre lines of two legs of a course lie at least this far apart


class Course(MeasuredLine):
    """The centre line as a dense closed polyline from the finish line, measured along its length."""

    CELL = 60.0  # metres: the grid that finds the centre line's points near a place

    def __init__(self, ctrl):
        pts = list(ctrl)
        n = len(pts)
        dense = []
        for i in range(n):
            p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
            dense += [centripetal(p0, p1, p2, p3, k / 64) for k in range(64)]
        # The loop starts at the first control point: the finish line.
        dense[0] = pts[0]
        super().__init__(dense, closed=True)
        self.cells = {}
        for i, p in enumerate(dense):
            self.cells.setdefault(self._cell(p), []).append(i)

    def _cell(self, p):
        return (int(math.floor(p[0] / self.CELL)), int(math.floor(p[1] / self.CELL)))

    def at(self, s):
        """(x, z) at route distance s, wrapped round the loop."""
        return self._on(s % self.length)

    def heading(self, s):
        a, b = self.at(s - 1), self.at(s + 1)
        return yaw_of(b[0] - a[0], b[1] - a[1])

    radius = MeasuredLine.signed_radius

    def clearance(self, x, z):
        """Distance from (x, z) to the nearest point of the centre line."""
        cx, cz = self._cell((x, z))
        best = None
        ring = 0
        while True:
            for i in range(cx - ring, cx + ring + 1):
                for j in range(cz - ring, cz + ring + 1):
                    if max(abs(i - cx), abs(j - cz)) != ring:
                        continue
                    for k in self.cells.get((i, j), ()):
                        d = math.dist((x, z), self.pts[k])
                        if best is None or d < best:
                            best = d
            # Anything in a further ring lies at least `ring` cells away.
            if best is not None and best <= ring * self.CELL:
                return best
            ring += 1
            if ring > 200:
                return best if best is not None else 1e9

    def bounds(self):
        xs = [p[0] for p in self.pts]
        zs = [p[1] for p in self.pts]
        return min(xs), min(zs), max(xs), max(zs)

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

    def straight_at(self, s, before=60.0, after=80.0, radius=200.0):
        """No bend tighter than `radius` from `before` metres before s to `after` metres past it."""
        return all(abs(self.radius(s + d, 20)) > radius
                   for d in range(-int(before), int(after), 5))

    def check(self, name):
        """What the computer drivers need of a course, or an AssertionError naming the fault."""
        assert self.straight_at(0, 65, 60, 150), "%s: the start is not on a straight" % name
        tight = min((abs(self.radius(k * 5.0)), k * 5.0) for k in range(int(self.length // 5)))
        assert tight[0] >= TIGHTEST, "%s: a %.0f m bend at %.0f m" % (name, tight[0], tight[1])
        reach = int(math.ceil(LEG_GAP / self.CELL))
        for i in range(0, len(self.pts), 4):
            ci, cj = self._cell(self.pts[i])
            for a in range(ci - reach, ci + reach + 1):
                for b in range(cj - reach, cj + reach + 1):
                    for j in self.cells.get((a, b), ()):
                        along = abs(self.acc[i] - self.acc[j])
                        along = min(along, self.length - along)
                        gap = math.dist(self.pts[i], self.pts[j])
                        assert along <= 2.5 * LEG_GAP or gap >= LEG_GAP, \
                            "%s: the legs at %.0f m and %.0f m are %.0f m apart" % (
                                name, self.acc[i], self.acc[j], gap)
# ---- the course in the scene ---------------------------------------------------------------------


def across(course, s, name, size, y, components, tag=None, children=None):
    """An object standing across the lane at route distance s, facing along the route."""
    x, z = course.at(s)
    return thing(name, [x, y, z], components, children, rotation=[0, course.heading(s), 0],
                 tag=tag)


def route(course):
    nodes = course.nodes()
    names = ["N%03d" % k for k in range(len(nodes))]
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


def buoys(course, lit):
    kids = []
    s, k = 0.0, 0
    while s < course.length - 10:
        tight = abs(course.radius(s)) < 150
        for side, offset in (("L", -LANE), ("R", LANE)):
            x, z = course.side(s, offset)
            colour = "Orange" if k % 2 == 0 else "Yellow"
            kids.append({"template": "templates/race/Buoy" + colour + ("Lit" if lit else ""),
                         "name": "Buoy%s%03d" % (side, k), "position": vec(x, 0, z)})
        s += 26 if tight else 48
        k += 1
    return thing("Buoys", [0, 0, 0], children=kids)




# ---- shared with the ring levels -----------------------------------------------------------------

MIN_ISLAND_CLEARANCE = 28.0  # open water between an island's beach and the lane's centre line


def island(spec, mirror, course):
    """A palm island of the ring levels' kind (tools/ring_scenery.py builds theirs with it):
    its spec's centre, size, height, turn, hills, rocks, palms, hut, crag and lighthouse, kept
    MIN_ISLAND_CLEARANCE from the course's centre line; the circuit levels' shore is
    race_shore.py's."""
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


# ---- jump ramps and crates ---------------------------------------------------------------------

# kind: (trigger tag, length along the route, width, lip height, bank in degrees)
RAMPS = {
    "jump": ("inAir", 14.0, 10.0, 2.2, 0),
    "short": ("inAirShort", 10.0, 9.0, 1.2, 0),
    "roll right": ("RightinAir", 12.0, 9.0, 1.8, 8),
    "roll left": ("LeftinAir", 12.0, 9.0, 1.8, -8),
}
RAMP_FOOT = -0.3   # the deck starts under the surface, so the craft run onto it smoothly
RAMP_DECK = 0.8    # thickness of the deck


def ramp(course, name, k, f, kind, offset):
    """A kicker the craft ride up and leave in the air: a sloping deck (solid), side rails,
    and a trigger over the deck tagged for what the craft do in the air."""
    tag, length, width, lip, bank = RAMPS[kind]
    s = f * course.length
    assert course.straight_at(s, 50, 70, 150), "%s: ramp %d (%s) is not on a straight" % (
        name, k + 1, kind)
    rise = lip - RAMP_FOOT
    pitch = math.degrees(math.atan2(rise, length))
    deck = math.hypot(rise, length)
    p = math.radians(pitch)
    # The deck's top face runs from RAMP_FOOT at the near end to `lip` at the far end.
    centre = [0, RAMP_FOOT + rise / 2 - RAMP_DECK / 2 * math.cos(p), RAMP_DECK / 2 * math.sin(p)]
    # A roll ramp's high side throws the craft over: right rolls rise on the left. It stands
    # off the centre line with its high side outward, so a driver who clips its inner edge
    # meets the low side.
    assert bank * offset <= 0, "%s: ramp %d (%s) has its high side inward" % (name, k + 1, kind)
    x, z = course.side(s, offset)
    kids = [thing("Deck", centre, [
        {"type": "BoxCollider", "size": vec(width, RAMP_DECK, deck)},
        mesh("Box", [width, RAMP_DECK, deck], "Orange")], rotation=[-pitch, 0, -bank])]
    for side in (-1, 1):
        kids.append(part("Rail" + ("L" if side < 0 else "R"),
                         [side * (width / 2 + 0.2), centre[1] + 0.5, centre[2]], "Box",
                         [0.4, RAMP_DECK + 1.0, deck], "White", [-pitch, 0, -bank]))
    # A white stripe across the lip, lying on the deck.
    v = length / 2 - 0.6
    kids.append(part("Stripe", [0, RAMP_FOOT + rise * (v + length / 2) / length + 0.06, v], "Box",
                     [width - 0.2, 0.1, 1.0], "White", [-pitch, 0, -bank]))
    kids.append(thing("AirTrigger", [0, lip / 2 + 1.5, 0.5],
                      [trigger_box([width + 1, lip + 5, length + 3])], tag=tag))
    return thing("Ramp%d" % (k + 1), [x, 0, z], rotation=[0, course.heading(s), 0],
                 children=kids)


def ramps(course, name, spec):
    return thing("Ramps", [0, 0, 0],
                 children=[ramp(course, name, k, *r) for k, r in enumerate(spec)])


CRATE = 1.2        # edge of a crate, metres
CRATE_GAP = 2.6    # centre to centre in a row
CRATE_FLOAT = 0.12  # a crate hovers this far over the surface: it never touches the water box


def crates(course, spec):
    kids = []
    for k, (f, offset, count) in enumerate(spec):
        s = f * course.length
        for i in range(count):
            u = offset + (i - (count - 1) / 2) * CRATE_GAP
            x, z = course.side(s + 3 * (i % 2), u)
            kids.append({"template": "templates/race/Crate", "name": "Crate%d_%d" % (k + 1, i + 1),
                         "position": vec(x, CRATE / 2 + CRATE_FLOAT, z),
                         "rotation": vec(0, course.heading(s) + 25 * noise("crate", k, i), 0)})
    return thing("Crates", [0, 0, 0], children=kids)


def crate_template():
    # Afloat without gravity just over the surface, so that a crate waiting in the lane costs
    # the physics no resting contact; light enough that a racer knocks it away, and drag
    # brings it to rest again.
    return {"name": "Crate", "tag": "crate", "components": [
        {"type": "Rigidbody", "mass": 12, "drag": 0.8, "angularDrag": 2, "useGravity": False},
        {"type": "BoxCollider", "size": [CRATE, CRATE, CRATE]}], "children": [
        part("Box", [0, 0, 0], "Box", [CRATE, CRATE, CRATE], "Wood"),
        part("BandA", [0, 0, 0], "Box", [CRATE + 0.04, 0.16, CRATE + 0.04], "DarkGrey"),
        part("BandB", [0, 0, 0], "Box", [0.16, CRATE + 0.04, CRATE + 0.04], "DarkGrey")]}


# ---- what is solid ------------------------------------------------------------------------------

# Metres over the water where the shore's solid boxes begin: a hull (up to about 0.9 m)
# still meets their sides, the wheels' rays (from about 0.45 m down) pass under.
SOLID_FLOOR = 0.62
SOLID_TILE = 150.0  # metres: the shore's collision is one mesh per tile of the water this wide


def box_corners(x, y, z, yaw, sx, sy, sz):
    h = math.radians(yaw)
    c, s = math.cos(h), math.sin(h)
    out = []
    for dy in (-0.5, 0.5):
        for dx, dz in ((-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)):
            u, v = dx * sx, dz * sz
            out.append((x + u * c + v * s, y + dy * sy, z - u * s + v * c))
    return out


# The 12 triangles of a box whose corners box_corners() lists, turning outward.
BOX_TRIANGLES = [0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7]


def lifted(box):
    """The box from SOLID_FLOOR up."""
    x, y, z, yaw, sx, sy, sz = box
    bottom, top = max(y - sy / 2, SOLID_FLOOR), y + sy / 2
    return (x, (bottom + top) / 2, z, yaw, sx, top - bottom, sz)


def solid_ground(solids):
    """The shore's solid boxes as static collision meshes, one per tile of the water: a few
    objects for the racers' rays to test, each through its own bounding-volume tree, and only
    the bodies near a tile meet it. Lifted, their bounds start above the wheels' short rays,
    which meet only the water and the ramps."""
    tiles = {}
    for b in map(lifted, solids):
        tiles.setdefault((math.floor(b[0] / SOLID_TILE), math.floor(b[2] / SOLID_TILE)), []).append(b)
    kids = []
    for (i, j), boxes in sorted(tiles.items()):
        vertices, triangles = [], []
        for b in boxes:
            base = len(vertices)
            vertices += [vec(*p) for p in box_corners(*b)]
            triangles += [base + t for t in BOX_TRIANGLES]
        kids.append(thing("Tile%d_%d" % (i, j), [0, 0, 0], [
            {"type": "MeshCollider", "vertices": vertices, "triangles": triangles}]))
    return thing("Solid", [0, 0, 0], children=kids)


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


def environment(sky, course):
    """Sun, sky and fog of the level, and the water, a good way past the course on every side."""
    x0, z0, x1, z1 = course.bounds()
    size = round(max(x1 - x0, z1 - z0) + 2600, -2)
    centre = [round((x0 + x1) / 2), 0, round((z0 + z1) / 2)]
    return [
        thing("Sun", [0, 0, 0], [{"type": "Light", "color": sky["sunColor"],
                                  "intensity": sky["intensity"]}], rotation=sky["sun"]),
        thing("Sky", [0, 0, 0], [{"type": "Skybox", "topColor": sky["top"],
                                  "horizonColor": sky["horizon"], "ambientColor": sky["ambient"],
                                  "sunSize": sky["sunSize"], "fog": True, "fogColor": sky["fog"],
                                  "fogStart": 150, "fogEnd": sky["fogEnd"]}]),
        # Layer 10: the kit's wheels run on this collider, its top at height 0.
        thing("Water", centre, [
            {"type": "Water", "size": [size, size], "deepColor": sky["deep"],
             "shallowColor": sky["shallow"], "waveHeight": sky["waves"]}], layer="Water",
              children=[thing("Surface", [0, -0.5, 0], [{"type": "BoxCollider",
                                                         "size": [size, 1, size]}],
                              layer="Water")]),
    ]


def dark(sky):
    """A night sky: lamps and lit buoys are worth their glow."""
    return sum(sky["horizon"][:3]) < 0.8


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
    spec = COURSES[level - 1]
    course = Course(spec["points"])
    course.check(spec["name"])
    shore = race_shore.build(course, level, spec["features"])
    keep_clear(course, shore, spec)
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
    ] + environment(spec["sky"], course) + [
        ramps(course, spec["name"], spec["ramps"]),
        crates(course, spec["crates"]),
        solid_ground(shore.solids),
        buoys(course, dark(spec["sky"])),
        finish_arch(course),
        grandstand(course),
    ] + shore.objects() + race_scenery.objects(course, level, shore) + cameras(course) + [
        {"template": "templates/race/HudCanvas", "overrides": hud_overrides()},
        {"template": "templates/race/Canvas", "overrides": {
            "Starting Grid Panel/Start:Button.onClick": [ui_call("StartCountDown", 1)]}},
        # The race's ad placements live on this object; leaving the race removes it.
        ads_caller(course, shore),
    ] + race_traffic.traffic(course, level, shore)
    return {"name": "Level%02d" % level, "objects": objects}, course, shore


def keep_clear(course, shore, spec):
    """The water the traffic and the water life leave to the race: the ramps with their run-up
    and landing, the crate rows, and the start with its grid, arch and grandstand."""
    for f, kind, offset in spec["ramps"]:
        s = f * course.length
        x, z = course.side(s + 10, offset)
        shore.keep_clear(x, z, course.heading(s), RAMPS[kind][2] + 6, 70)
    for f, offset, count in spec["crates"]:
        s = f * course.length
        x, z = course.side(s, offset)
        shore.keep_clear(x, z, course.heading(s), count * CRATE_GAP + 6, 12)
    x, z = course.side(-40, -LANE)
    shore.keep_clear(x, z, course.heading(-40), 2 * LANE + 40, 120)


def buoy_template(colour, lit):
    # The float is the buoy's own mesh, half under water: a lane holds hundreds of buoys,
    # and every object counts in the frame.
    return {"name": "Buoy" + colour + ("Lit" if lit else ""),
            "components": [mesh("Cylinder", [0.9, 1.8, 0.9], colour)], "children": [
        part("Cap", [0, 1.0, 0], "Sphere", [0.7, 0.5, 0.7], "Glow" if lit else "White")]
        + buoy_rings()}


def make():
    files = {}
    for level in range(1, 13):
        spec = COURSES[level - 1]
        scene, course, _ = level_scene(level)
        about = "Level %d, %s: %s (%.1f km)." % (level, spec["name"], spec["about"],
                                                 course.length / 1000)
        files["scenes/Level%02d.json" % level] = as_json(scene, about)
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
        for lit in (False, True):
            files["templates/race/Buoy%s%s.json" % (colour, "Lit" if lit else "")] = as_json(
                buoy_template(colour, lit), "A lane buoy%s." % (" with a lamp" if lit else ""))
    for name, (template, about) in race_shore.TREE_TEMPLATES.items():
        files["templates/race/%s.json" % name] = as_json(template(), about)
    files["templates/race/Crate.json"] = as_json(
        crate_template(), "A floating crate: the player's craft smashes it.")
    materials = dict(NEW_MATERIALS)
    materials.update(race_shore.SHORE_MATERIALS)
    for name, (about, values) in materials.items():
        files["materials/%s.json" % name] = ("// %s\n%s\n" % (about, json.dumps(values))).encode()
    files.update(pictures())
    files.update(stunt_files())
    files.update(race_traffic.templates())
    files.update(race_scenery.templates())
    return files


if __name__ == "__main__":
    raise SystemExit(generated.main(__doc__.splitlines()[0], "assets", make, folder=True))
