"""Life on the water of the circuit race levels: work boats, a ferry and fishing boats
on their own waypoint loops beside the racing lane or across it, a jet ski running
between pontoons, and the opponents' dressing (air time, a drawn paint, the splash).
Not a generator itself; race_levels.py writes what it makes.

The boats keep to a band of open water 21 to 27 m from the course's centre line
(the lane is 15 m each side), leave the start and finish stretch alone and cross
the lane only on straights.
"""
import json
import math

from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_water import rooster_tail, wake

LANE = 15.0                     # the racing lane's half width, as the levels lay it out
NEAR, FAR = LANE + 6, LANE + 12  # the two legs of a loop beside the lane
CLEAR = LANE + 4                # no traffic point closer than this to any part of the lane
SHORE_ROOM = 8.0                # and none closer than this to the shore, the ramps or the crates
START_ZONE = (-150.0, 60.0)     # route distances round the line: grid, grandstand, arch
PLAYER_TAG, TRAFFIC_TAG, CROWD_TAG = "Player", "AITraffic", "crowdcontroller"
# The boats' own height: all three sensor rays then meet a craft's hull
# (from 0.2 to 0.9 above the water), the lowest one too.
RIDE = 0.4

PAINTS = ["Red", "Blue", "Green", "Orange", "Yellow", "Purple", "Teal", "White"]

MATERIALS = {
    "LampRed": ("Brake lights: unlit red.", {"color": [1.0, 0.16, 0.1, 1], "unlit": True}),
}

# What each kind of boat is: size, pace and how far its rays look. A boat turns
# at `damping` and arrives within `arrive` of a waypoint.
BOATS = {
    "WorkBoat": {"about": "a small harbour work boat", "length": 7.0, "beam": 2.6,
                 "speed": 5.0, "damping": 1.6, "reach": 9.0, "origin": 2.0, "arrive": 4.0},
    "Ferry": {"about": "a two-deck ferry", "length": 14.0, "beam": 4.6,
              "speed": 4.0, "damping": 0.9, "reach": 12.0, "origin": 4.0, "arrive": 6.0},
    "FishingBoat": {"about": "a fishing boat with its mast and nets", "length": 8.0, "beam": 2.8,
                    "speed": 3.5, "damping": 1.4, "reach": 9.0, "origin": 2.5, "arrive": 4.0},
}


# ---- what the boats look like (in the boat's frame, the water line at -RIDE) ------------------


def _work_boat():
    w = -RIDE
    return [("Hull", [0, w + 0.1, 0], "Hull", [2.6, 1.3, 7.0], "Orange"),
            ("Deck", [0, w + 1.0, -0.6], "Box", [2.2, 0.15, 4.6], "Wood"),
            ("Cabin", [0, w + 1.8, 0.6], "Box", [1.8, 1.5, 2.2], "White"),
            ("Windows", [0, w + 2.15, 1.72], "Box", [1.6, 0.5, 0.05], "Glass"),
            ("Roof", [0, w + 2.62, 0.6], "Box", [2.0, 0.14, 2.5], "Orange"),
            ("Mast", [0, w + 3.4, 0.2], "Cylinder", [0.12, 1.6, 0.12], "Chrome"),
            ("FenderL", [-1.32, w + 0.9, -0.8], "Torus", [0.55, 0.2, 0.55], "DarkGrey", [0, 0, 90]),
            ("FenderR", [1.32, w + 0.9, -0.8], "Torus", [0.55, 0.2, 0.55], "DarkGrey", [0, 0, 90]),
            ("Crate", [0, w + 1.35, -2.2], "Box", [1.0, 0.6, 0.8], "Wood")]


def _ferry():
    w = -RIDE
    parts = [("Hull", [0, w + 0.2, 0], "Hull", [4.6, 1.8, 14.0], "Blue"),
             ("Deck", [0, w + 1.5, -0.5], "Box", [4.2, 0.2, 11.0], "White"),
             ("LowerCabin", [0, w + 2.5, -0.3], "Box", [3.8, 1.8, 8.0], "White"),
             ("UpperCabin", [0, w + 4.0, 0.4], "Box", [3.2, 1.2, 4.8], "White"),
             ("Bridge", [0, w + 4.3, 2.9], "Box", [3.0, 0.7, 0.06], "Glass"),
             ("Band", [0, w + 2.9, -0.3], "Box", [3.85, 0.5, 8.05], "Glass"),
             ("Funnel", [0, w + 5.2, -1.0], "Cylinder", [0.9, 1.6, 0.9], "Red"),
             ("RailL", [-2.05, w + 2.0, -0.5], "Box", [0.06, 0.8, 10.5], "Chrome"),
             ("RailR", [2.05, w + 2.0, -0.5], "Box", [0.06, 0.8, 10.5], "Chrome")]
    return parts


def _fishing_boat():
    w = -RIDE
    return [("Hull", [0, w + 0.1, 0], "Hull", [2.8, 1.4, 8.0], "Green"),
            ("Deck", [0, w + 1.05, 0.4], "Box", [2.4, 0.15, 5.0], "Wood"),
            ("Wheelhouse", [0, w + 1.9, -2.0], "Box", [1.8, 1.6, 1.8], "White"),
            ("Windows", [0, w + 2.3, -1.08], "Box", [1.6, 0.5, 0.05], "Glass"),
            ("Mast", [0, w + 3.2, 0.9], "Cylinder", [0.16, 4.2, 0.16], "Wood"),
            ("Boom", [0, w + 2.6, 2.0], "Cylinder", [0.1, 2.4, 0.1], "Wood", [60, 0, 0]),
            ("Nets", [0.4, w + 1.35, 1.8], "Box", [1.2, 0.45, 1.4], "DarkGrey"),
            ("Buoy", [-0.8, w + 1.4, 2.4], "Sphere", [0.45, 0.45, 0.45], "Orange")]


LOOKS = {"WorkBoat": _work_boat, "Ferry": _ferry, "FishingBoat": _fishing_boat}


def _mesh_part(spec):
    return part(spec[0], spec[1], spec[2], spec[3], spec[4], spec[5] if len(spec) > 5 else None)


def boat_template(kind):
    b = BOATS[kind]
    half, w = b["length"] / 2, -RIDE
    kids = [
        # Solid from below the water line to the deck: the craft run into it, the rays see it.
        thing("Collider", [0, w + 0.75, 0],
              [{"type": "BoxCollider", "size": vec(b["beam"], 1.9, b["length"] * 0.95)}],
              tag=TRAFFIC_TAG),
        thing("Body", [0, 0, 0], children=[_mesh_part(s) for s in LOOKS[kind]()]),
        # A boat under way leaves a faint wake, wider and longer the bigger it is.
        thing("Wake", [0, 0, 0], children=wake(-half + 0.3, b["beam"] * 1.8, b["length"] * 1.8,
                                               "WakeSoft", w + 0.1)),
        thing("Headlight", [0, w + 1.6, half - 0.4],
              [mesh("Sphere", [0.45, 0.45, 0.2], "Glow")], active=False),
        thing("BreakLight", [0, w + 1.5, -half + 0.2], children=[
            part("LampL", [-b["beam"] * 0.3, 0, 0], "Box", [0.35, 0.25, 0.1], "LampRed"),
            part("LampR", [b["beam"] * 0.3, 0, 0], "Box", [0.35, 0.25, 0.1], "LampRed")],
            active=False),
    ]
    if kind == "Ferry":
        # The ferry is the harbour's crowd controller: passing a traffic gate, it
        # sends the fishing fleet out or calls it in.
        kids.append(thing("CrowdController", [0, w + 1.2, 0],
                          [{"type": "BoxCollider", "size": [1, 1, 1]}], tag=CROWD_TAG))
    return {
        "name": "Traffic" + kind,
        "tag": TRAFFIC_TAG,
        "components": [
            # Moved by its own position each frame; the body lets contacts with craft count.
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "AudioSource", "clip": "audio/start_horn", "playOnAwake": False,
             "volume": 0.7},
            comp("WaterAITraffic", carSpeed=b["speed"], damping=b["damping"],
                 SensorOrigin=b["origin"], SensorHeight=0.3, SensorLength=b["reach"],
                 DistanceFromWaypoint=b["arrive"], PlayerTag=PLAYER_TAG, AITrafficTag=TRAFFIC_TAG,
                 Headlight="./Headlight", BreakLight="./BreakLight"),
        ],
        "children": kids,
    }


def jet_ski_template():
    # A decoration on its own marks: no collider, it never meets a craft.
    return {"name": "TrafficJetSki",
            "components": [comp("MovingCar", Player=".")],
            "children": [thing("Body", [0, 0, 0], children=[
                part("Hull", [0, 0.15, 0], "Hull", [1.1, 0.55, 3.0], "Yellow"),
                part("Seat", [0, 0.6, -0.4], "Box", [0.5, 0.2, 1.2], "DarkGrey"),
                part("Rider", [0, 1.15, -0.3], "Capsule", [0.45, 1.0, 0.4], "Red"),
                part("Helmet", [0, 1.75, -0.25], "Sphere", [0.38, 0.38, 0.38], "White")]),
                thing("Spray", [0, 0, 0], children=rooster_tail(-1.4, 0.5) + wake(-1.4, 3, 8))]}


def pontoon(name, position, heading):
    return thing(name, position, children=[
        part("Deck", [0, 0.15, 0], "Box", [3, 0.3, 3], "Wood"),
        part("Pole", [1.2, 1.6, 1.2], "Cylinder", [0.15, 3.0, 0.15], "White"),
        part("Flag", [1.2, 2.8, 1.6], "Box", [0.05, 0.5, 0.8], "Red")],
        rotation=[0, heading, 0])


# ---- the opponents' dressing -------------------------------------------------------------------


def opponent_dressing(name, paint, hull_parts):
    """The opponent's components beyond racing: air time after ramps, one of four paints
    drawn for its hull (its own the likeliest, drawn as the second) and the splash."""
    comps = []
    if have("AIStuntControl"):
        comps.append(comp("AIStuntControl", AIBoatRig=".", AiBoatObj="."))
    if have("AIShipTextChange"):
        others = sorted((p for p in PAINTS if p != paint), key=lambda p: noise(name, "paint", p))
        mats = ["materials/" + p for p in (others[0], paint, others[1], others[2])]
        comps.append(comp("AIShipTextChange", ThisObjMaterials=["./Body/" + p for p in hull_parts],
                          MatObj1=mats[0], MatObj2=mats[1], MatObj3=mats[2], MatObj4=mats[3]))
    if have("AiShipWaterSplashController"):
        comps.append(comp("AiShipWaterSplashController", WaterSplashEffect="./WaterSplash"))
    return comps


# ---- where the traffic goes on a course ------------------------------------------------------


class _Water:
    """What a course leaves free: distances to the lane and to traffic placed so far."""

    def __init__(self, course, shore=None):
        self.course = course
        self.shore = shore
        self.step = 6.0
        self.line = [course.at(k * self.step) for k in range(int(course.length // self.step))]
        self.taken = []

    def clear_of_lane(self, x, z):
        if self.shore is not None and not self.shore.free(x, z, SHORE_ROOM):
            return False
        return all(math.hypot(x - a, z - b) >= CLEAR for a, b in self.line)

    def clear_of_traffic(self, x, z, room=14.0):
        return all(math.hypot(x - a, z - b) >= room for a, b in self.taken)

    def in_start_zone(self, s):
        s %= self.course.length
        return s > self.course.length + START_ZONE[0] or s < START_ZONE[1]

    def straight(self, s, span=30.0, turn=20.0):
        d = abs((self.course.heading(s + span) - self.course.heading(s - span) + 180) % 360 - 180)
        return d <= turn


def _densify(points, spacing=8.0):
    """The points with the legs between them sampled every few metres (for the checks)."""
    out = []
    for a, b in zip(points, points[1:]):
        n = max(1, int(math.dist(a, b) // spacing))
        out += [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(n)]
    return out + [points[-1]]


def _beside(water, s0, length, sign):
    """Out along the near leg, back along the far one, ending where it began."""
    c = water.course
    out = [c.side(s0 + length * k / 4, sign * NEAR) for k in range(5)]
    back = [c.side(s0 + length * (4 - k) / 4, sign * FAR) for k in range(5)]
    pts = out + back + [out[0]]
    spots = _densify(pts)
    ok = all(not water.in_start_zone(s0 + length * k / 8) for k in range(9)) and all(
        water.clear_of_lane(x, z) and water.clear_of_traffic(x, z) for x, z in spots)
    return pts if ok else None


def _crossing(water, sa, length):
    """Across the lane at sa, along the far side, back across at sa + length, home again."""
    c = water.course
    sb = sa + length
    if not (water.straight(sa) and water.straight(sb)):
        return None
    if any(water.in_start_zone(sa + length * k / 8) for k in range(9)):
        return None
    far = [c.side(sa + length * k / 4, FAR) for k in range(5)]
    near = [c.side(sb - length * k / 4, -FAR) for k in range(5)]
    pts = near[-1:] + far + near
    beside = _densify(far) + _densify(near)
    if not all(water.clear_of_lane(x, z) and water.clear_of_traffic(x, z) for x, z in beside):
        return None
    # Each crossing meets the lane at its own place only, not some other part of it.
    for s, (a, b) in ((sa, (near[-1], far[0])), (sb, (far[-1], near[0]))):
        for x, z in _densify([a, b], 4.0):
            nearest = min(range(len(water.line)),
                          key=lambda k: math.hypot(x - water.line[k][0], z - water.line[k][1]))
            gap = abs((nearest * water.step - s + c.length / 2) % c.length - c.length / 2)
            if gap > 40:
                return None
    return pts


def _find(water, make, level, key, tries=48):
    """The first route distance round the course, from a start of the level's own, where
    make() fits, with the points it made; (None, None) when there is none."""
    c = water.course
    first = noise(level, key) * c.length
    for k in range(tries):
        s = (first + k * c.length / tries) % c.length
        pts = make(s)
        if pts:
            water.taken += _densify(pts)
            return s, pts
    return None, None


def _path(name, points):
    return thing(name, [0, 0, 0], children=[
        thing("W%02d" % k, [x, RIDE, z]) for k, (x, z) in enumerate(points)])


def _boat(kind, name, points, parent):
    (x0, z0), (x1, z1) = points[0], points[1]
    return {"template": "templates/race/Traffic" + kind, "name": name,
            "position": vec(x0, RIDE, z0), "rotation": vec(0, yaw_of(x1 - x0, z1 - z0), 0),
            "overrides": {":WaterAITraffic.PathGroup": "%s/%sPath" % (parent, name)}}


def _jet_ski_run(water, level):
    """Three marks in a long triangle beside the lane, a pontoon off each, and the jet ski."""
    c = water.course
    sign = 1 if level % 2 else -1
    legs = [(0, NEAR), (150, NEAR), (75, FAR)]  # route distance from the start, offset

    def marks(s):
        pts = [c.side(s + ds, sign * off) for ds, off in legs]
        spots = _densify(pts + pts[:1])
        ok = all(not water.in_start_zone(s + 150 * k / 6) for k in range(7)) and all(
            water.clear_of_lane(x, z) and water.clear_of_traffic(x, z) for x, z in spots)
        return pts if ok else None
    s0, pts = _find(water, marks, level, "jetski")
    if not pts:
        return []
    kids = []
    for k, ((x, z), (ds, off)) in enumerate(zip(pts, legs)):
        px, pz = pts[k - 1]
        heading = yaw_of(x - px, z - pz)
        kids.append(thing("Mark%d" % (k + 1), [x, 0, z], rotation=[0, heading, 0]))
        # The pontoon stands off the mark, on the side away from the lane.
        ox, oz = c.side(s0 + ds, sign * (off + 5))
        kids.append(pontoon("Pontoon%d" % (k + 1), [ox, 0, oz], heading))
    (x0, z0), (x1, z1) = pts[2], pts[0]
    ski = {"template": "templates/race/TrafficJetSki", "name": "JetSki",
           "position": vec(x0, 0, z0), "rotation": vec(0, yaw_of(x1 - x0, z1 - z0), 0),
           "overrides": {":MovingCar.Targets": ["Traffic/JetSkiRun/Mark%d" % (k + 1)
                                                for k in range(3)]}}
    return [thing("JetSkiRun", [0, 0, 0], children=kids), ski]


def traffic(course, level, shore=None):
    """The level's traffic as one scene object: boats with their waypoint loops, on every
    third level a ferry whose passing switches a fishing fleet, and a jet ski run; clear of
    the level's shore (race_shore.Shore) when one is given."""
    if not have("WaterAITraffic"):
        return []
    water = _Water(course, shore)
    root = "Traffic"
    kids = []

    def add(kind, name, pts, parent=root, into=None):
        (into if into is not None else kids).extend(
            [_path(name + "Path", pts), _boat(kind, name, pts, parent)])

    # Across the lane where it runs nearly straight, the two crossings a little apart.
    _, cross = _find(water, lambda s: next(
        (p for p in (_crossing(water, s, n) for n in (180, 140, 230, 110)) if p), None),
        level, "cross")
    if cross:
        add("WorkBoat", "Crosser", cross)
    side = 1 if level % 2 else -1
    _, fishing = _find(water, lambda s: _beside(water, s, 200, -side), level, "fishing")
    if fishing:
        add("FishingBoat", "Trawler", fishing)
    if level % 3 == 2 and have("trafficcontrol"):
        _, ferry = _find(water, lambda s: _beside(water, s, 320, side), level, "ferry")
        if ferry:
            add("Ferry", "Ferry", ferry)
            kids.append(_fleet_gate(ferry))
            fleet = []
            for k in range(2):
                _, pts = _find(water, lambda s: _beside(water, s, 120, -side), level, "fleet%d" % k)
                if pts:
                    add("FishingBoat", "Fisher%d" % (k + 1), pts, root + "/FishingFleet", fleet)
            kids.append(thing("FishingFleet", [0, 0, 0], children=fleet))
    else:
        _, work = _find(water, lambda s: _beside(water, s, 240, side), level, "work")
        if work:
            add("WorkBoat", "Tender", work)
    if have("MovingCar"):
        kids += _jet_ski_run(water, level)
    return [thing(root, [0, 0, 0], children=kids)]


def _fleet_gate(ferry):
    """A traffic gate across the ferry's far leg, half-way along it."""
    (ax, az), (bx, bz) = ferry[6], ferry[7]
    x, z = (ax + bx) / 2, (az + bz) / 2
    return thing("FleetGate", [x, 2, z],
                 [trigger_box([16, 6, 3]), comp("trafficcontrol", TrafficCars="Traffic/FishingFleet")],
                 rotation=[0, yaw_of(bx - ax, bz - az), 0])


def templates():
    """The traffic's templates and materials by their path under assets/."""
    files = {}
    for name, (about, values) in MATERIALS.items():
        files["materials/%s.json" % name] = ("// %s\n%s\n" % (about, json.dumps(values))).encode()
    if have("WaterAITraffic"):
        for kind, b in BOATS.items():
            files["templates/race/Traffic%s.json" % kind] = as_json(
                boat_template(kind), "A traffic boat: %s." % b["about"])
    if have("MovingCar"):
        files["templates/race/TrafficJetSki.json"] = as_json(
            jet_ski_template(), "A jet ski running between its marks.")
    return files
