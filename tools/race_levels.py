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
import json
import math
import struct
import zlib

import generated

# Component types that exist in the game today. A scene naming a type the game
# does not register fails to load, so the parts that need one of these are
# written only once it is here; add a name when its component lands.
AVAILABLE = {
    "EngineSound", "SoundManager", "CameraManager", "ReplayManager", "RacerName",
    "RacerPointer",
}


def have(type_name):
    return type_name in AVAILABLE


# ---- numbers and shapes ------------------------------------------------------------------------


def r3(v):
    """Rounded for the file: three decimals, no negative zero."""
    x = round(v, 3)
    return 0.0 if x == 0 else x


def vec(*xs):
    return [r3(x) for x in xs]


def yaw_of(dx, dz):
    """Heading in degrees about the vertical, 0 along +z, 90 along +x."""
    return math.degrees(math.atan2(dx, dz))


# ---- the course --------------------------------------------------------------------------------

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


# ---- small deterministic noise (the scenery's irregularity, same on every machine) --------------


def noise(*keys):
    h = 2166136261
    for k in keys:
        for ch in str(k).encode():
            h = ((h ^ ch) * 16777619) & 0xffffffff
    h ^= h >> 13
    h = (h * 1274126177) & 0xffffffff
    return (h & 0xffff) / 65535.0


# ---- scene-file helpers --------------------------------------------------------------------


def mesh(shape, size, material):
    return {"type": "MeshRenderer", "mesh": shape, "size": [r3(v) for v in size],
            "material": "materials/" + material}


def thing(name, position, components=None, children=None, rotation=None, tag=None, layer=None,
          active=True):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if any(r3(v) for v in position):
        o["position"] = [r3(v) for v in position]
    if rotation is not None:
        o["rotation"] = [r3(v) for v in rotation]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def part(name, position, shape, size, material, rotation=None):
    return thing(name, position, [mesh(shape, size, material)], rotation=rotation)


def trigger_box(size):
    return {"type": "BoxCollider", "isTrigger": True, "size": [r3(v) for v in size]}


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


def call(target, type_name, method, arg=None):
    c = {"target": target, "type": type_name, "method": method}
    if arg is not None:
        c["arg"] = str(arg)
    return c


# ---- UI helpers (reference units, origin at the anchor) ------------------------------------------

INK = [1, 1, 1, 1]
SHADE = [0.02, 0.06, 0.12, 0.62]
DEEP = [0.02, 0.09, 0.18, 0.92]
GOLD = [1.0, 0.8, 0.18, 1]
ORANGE = [0.98, 0.55, 0.12, 1]
TEAL = [0.1, 0.6, 0.68, 1]
GREEN = [0.2, 0.7, 0.32, 1]
RED = [0.85, 0.2, 0.18, 1]
GREY = [0.36, 0.4, 0.46, 1]
PALE = [0.78, 0.86, 0.92, 1]

ANCHORS = {"c": (0.5, 0.5), "tl": (0, 1), "tr": (1, 1), "bl": (0, 0), "br": (1, 0),
           "t": (0.5, 1), "b": (0.5, 0), "l": (0, 0.5), "r": (1, 0.5)}


def rect(pos=(0, 0), size=(100, 100), anchor="c", pivot=None):
    a = ANCHORS[anchor]
    r = {"anchorMin": list(a), "anchorMax": list(a), "anchoredPosition": [r3(v) for v in pos],
         "sizeDelta": [r3(v) for v in size]}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def full():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
            "sizeDelta": [0, 0]}


def ui(name, r, components=None, children=None, active=True, tag=None):
    o = {"name": name, "layer": "UI"}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    o["rect"] = r
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def text_comp(value, size=28, color=INK, align="MiddleCenter", bold=False):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
            "bold": bold, "raycastTarget": False, "wrapping": False}


# Chinese twins of the HUD's fixed captions (labels the race writes to have their own).
ZH = {"GAS": "油门", "BRAKE": "刹车", "HANDBRAKE": "手刹", "CAM": "视角", "RESET": "复位",
      "PAUSED": "暂停", "RESUME": "继续", "RESTART": "重新开始", "MAIN MENU": "主菜单",
      "RACE RESULTS": "比赛结果", "POS": "名次", "RACER": "赛手", "CRAFT": "赛艇",
      "BEST LAP": "最佳圈", "TIME": "时间", "REPLAY": "回放", "STARTING GRID": "起跑顺序",
      "START": "开始", "CASH WON": "赢得现金", "Tilt to steer": "倾斜转向",
      "More Games": "更多游戏", "Sponsor": "赞助"}


def label(name, value, pos=(0, 0), size=(300, 50), font=28, color=INK, align="MiddleCenter",
          bold=False, anchor="c", active=True):
    comps = [text_comp(value, font, color, align, bold)]
    if value in ZH:
        comps.append({"type": "LanguageText", "Englishtext": value, "Chinesetext": ZH[value]})
    return ui(name, rect(pos, size, anchor), comps, active=active)


def image(color, sprite=None, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = "pictures/hud/" + sprite
    c.update(extra)
    return c


def panel(name, r, color=SHADE, children=None, active=True, sprite=None):
    return ui(name, r, [image(color, sprite)], children, active)


def button(name, caption, calls, pos, size, color=TEAL, font=30, anchor="c", sprite=None,
           extra=None, children=None, active=True):
    comps = [image(color, sprite, raycast=True), {"type": "Button", "onClick": calls}]
    comps += extra or []
    kids = [label("Label", caption, size=size, font=font, bold=True)] if caption else []
    kids += children or []
    return ui(name, rect(pos, size, anchor), comps, kids, active)


# ---- pictures for the HUD (white shapes, tinted by the image colour) ----------------------------


def _png(w, h, rgba):
    """A PNG of RGBA rows, with stored deflate blocks so the bytes never depend on zlib's build."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw += rgba[y * w * 4:(y + 1) * w * 4]
    raw = bytes(raw)
    z = bytearray(b"\x78\x01")
    i = 0
    while True:
        block = raw[i:i + 65535]
        i += len(block)
        last = i >= len(raw)
        z += bytes([1 if last else 0]) + struct.pack("<HH", len(block), len(block) ^ 0xffff) + block
        if last:
            break
    z += struct.pack(">I", zlib.adler32(raw) & 0xffffffff)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", bytes(z)) + chunk(b"IEND", b""))


def _picture(size, coverage):
    """White pixels whose alpha is coverage(x, y) in -1..1 units, 4x4 supersampled."""
    px = bytearray()
    for j in range(size):
        for i in range(size):
            a = 0.0
            for sj in range(4):
                for si in range(4):
                    x = ((i + (si + 0.5) / 4) / size) * 2 - 1
                    y = 1 - ((j + (sj + 0.5) / 4) / size) * 2
                    a += coverage(x, y)
            px += bytes([255, 255, 255, int(round(255 * a / 16))])
    return _png(size, size, px)


def _disc(x, y):
    return 1.0 if x * x + y * y <= 0.96 else 0.0


def _ring(x, y):
    r = math.hypot(x, y)
    if 0.82 <= r <= 0.97:
        return 1.0
    # Ticks of a dial round the lower three quarters.
    a = math.degrees(math.atan2(y, x)) % 360
    if 0.66 <= r < 0.82 and not 240 < a < 300:
        return 1.0 if (a % 22.5) < 2.2 else 0.0
    return 0.0


def _wheel(x, y):
    r = math.hypot(x, y)
    if 0.74 <= r <= 0.97 or r <= 0.22:
        return 1.0
    # Three spokes: left, right and down.
    if r < 0.8 and ((abs(y) < 0.08) or (y < 0 and abs(x) < 0.08)):
        return 1.0
    return 0.0


def _grip(x, y):
    # A round button with a darker rim: a rim ring at full alpha, the face a little lighter.
    r = math.hypot(x, y)
    if r > 0.97:
        return 0.0
    return 1.0 if r > 0.86 else 0.72


PICTURES = {"round": _disc, "dial": _ring, "wheel": _wheel, "button": _grip}


def pictures():
    return {"pictures/hud/%s.png" % name: _picture(128, f) for name, f in sorted(PICTURES.items())}


# ---- the racers ------------------------------------------------------------------------------

# The garage's three craft with the handling the kit tuned for them (a race
# needs no change), and the first garage paint of each.
CRAFT = {
    "Speeder": {"about": "light and quick to turn, the lowest top speed", "paint": "Red",
                "mass": 350, "comZ": 0.1, "engineTorque": 1300, "maxSpeed": 105,
                "maxSteerAngle": 34, "highSpeedSteerAngle": 10, "grip": 1.0},
    "Rocket": {"about": "heavy and fast on the straights, wide in the turns", "paint": "Orange",
               "mass": 450, "comZ": -0.1, "engineTorque": 2000, "maxSpeed": 130,
               "maxSteerAngle": 26, "highSpeedSteerAngle": 6, "grip": 0.9},
    "Racer": {"about": "balanced, with the most grip in the turns", "paint": "Yellow",
              "mass": 400, "comZ": 0.0, "engineTorque": 1700, "maxSpeed": 120,
              "maxSteerAngle": 30, "highSpeedSteerAngle": 8, "grip": 1.2},
}

# The computer racers: (name, the kit craft they are, paint). More of them
# than a race can hold opponents, so a full grid needs no repeats.
OPPONENTS = [("Marlin", "Speeder", "Blue"), ("Barracuda", "Rocket", "Green"),
             ("Swordfish", "Racer", "Purple"), ("Stingray", "Speeder", "Teal"),
             ("Tarpon", "Rocket", "White")]

# Paints this content adds to the shared materials.
NEW_MATERIALS = {
    "Purple": ("Paint: royal purple.", {"color": [0.45, 0.20, 0.70, 1], "specular": 0.5}),
    "Teal": ("Paint: sea teal.", {"color": [0.05, 0.60, 0.62, 1], "specular": 0.5}),
    "Beacon": ("Markers over racers: unlit green.", {"color": [0.30, 1.00, 0.40, 1], "unlit": True}),
}


def craft_body(family, paint):
    """What a craft looks like: hull, deck, screen, rider and engine, in its paint."""
    if family == "Speeder":
        shapes = [("Hull", [0, 0.35, 0.1], "Hull", [1.7, 0.75, 3.9], paint),
                  ("Deck", [0, 0.78, -0.4], "Box", [1.3, 0.18, 2.2], "White"),
                  ("Stripe", [0, 0.77, 1.05], "Box", [0.5, 0.16, 1.2], "White"),
                  ("Screen", [0, 1.0, 0.55], "Box", [1.1, 0.45, 0.06], "Glass", [-35, 0, 0]),
                  ("Rider", [0, 1.35, -0.35], "Capsule", [0.5, 1.1, 0.45], "DarkGrey"),
                  ("Helmet", [0, 1.95, -0.3], "Sphere", [0.42, 0.42, 0.42], paint),
                  ("Engine", [0, 0.75, -1.75], "Cylinder", [0.55, 0.7, 0.55], "Chrome")]
    elif family == "Rocket":
        shapes = [("Hull", [0, 0.35, 0.2], "Hull", [1.6, 0.7, 4.5], paint),
                  ("Deck", [0, 0.75, -0.6], "Box", [1.2, 0.16, 2.3], "DarkGrey"),
                  ("Fin", [0, 1.25, -1.7], "Box", [0.12, 0.9, 0.8], paint),
                  ("Screen", [0, 0.98, 0.5], "Box", [1.0, 0.4, 0.06], "Glass", [-40, 0, 0]),
                  ("Rider", [0, 1.3, -0.5], "Capsule", [0.5, 1.1, 0.45], "White"),
                  ("Helmet", [0, 1.9, -0.45], "Sphere", [0.42, 0.42, 0.42], "White"),
                  ("Engine", [0, 0.7, -2.05], "Cylinder", [0.6, 0.6, 0.6], "DarkGrey")]
    else:
        shapes = [("PontoonL", [-0.6, 0.3, 0], "Hull", [0.65, 0.6, 4.0], paint),
                  ("PontoonR", [0.6, 0.3, 0], "Hull", [0.65, 0.6, 4.0], paint),
                  ("Deck", [0, 0.72, -0.2], "Box", [1.7, 0.2, 2.8], "White"),
                  ("Screen", [0, 0.98, 0.75], "Box", [1.3, 0.42, 0.06], "Glass", [-35, 0, 0]),
                  ("Rider", [0, 1.3, -0.3], "Capsule", [0.5, 1.1, 0.45], "DarkGrey"),
                  ("Helmet", [0, 1.9, -0.25], "Sphere", [0.42, 0.42, 0.42], paint),
                  ("EngineL", [-0.55, 0.7, -1.75], "Cylinder", [0.4, 0.6, 0.4], "Chrome"),
                  ("EngineR", [0.55, 0.7, -1.75], "Cylinder", [0.4, 0.6, 0.4], "Chrome")]
    kids = [part(s[0], s[1], s[2], s[3], s[4], s[5] if len(s) > 5 else None) for s in shapes]
    return thing("Body", [0, 0, 0], children=kids)


def flames(family):
    """The nitro flames behind the engine: off until the nitro lights them."""
    z = -2.45 if family == "Rocket" else -2.15
    return thing("Flames", [0, 0.75, z], tag="nos", active=False, children=[
        part("Core", [0, 0, -0.3], "Capsule", [0.35, 0.9, 0.35], "Glow", [90, 0, 0]),
        part("Outer", [0, 0, -0.55], "Capsule", [0.55, 1.3, 0.55], "Orange", [90, 0, 0])])


def race_components(family, player):
    """What a racer root carries besides its body and the kit's controller."""
    comps = [comp("Statistics", racerDetails={"racerName": "", "vehicleName": family}),
             comp("ProgressTracker")]
    if player:
        comps.append(comp("PlayerControl", inputType="Automatic"))
        # Waiting for a hand-over (a finish or a knock-out): with its rays at hull height.
        comps.append(comp("OpponentControl", enabled=False, sensorHeight=0.6))
    else:
        # Rays at hull height: they meet the other craft's hulls, not the water.
        comps.append(comp("OpponentControl", sensorHeight=0.6))
    if have("EngineSound"):
        comps.append(comp("EngineSound", engineClip="audio/engine_hum", volume=0.45))
    return comps


def kit_wheel(name, x, z, grip):
    return {"name": name, "position": [x, 0.5, z], "components": [{
        "type": "WheelCollider", "radius": 0.35, "suspensionDistance": 0.3,
        "suspensionSpring": {"spring": 20000, "damper": 2000, "targetPosition": 0.5},
        "forwardFriction": {"stiffness": 1.0},
        "sidewaysFriction": {"extremumSlip": 0.15, "stiffness": grip}}]}


def player_template(family):
    c = CRAFT[family]
    wheels = "%s/Wheels/" % family
    # Rear tyres hold a fifth more than the front ones: a hard turn slides a
    # little at the nose instead of spinning the craft round.
    rear = r3(c["grip"] * 1.2)
    return {
        "name": family,
        "tag": "Player",
        "components": [
            {"type": "Rigidbody", "mass": c["mass"], "drag": 0.05, "angularDrag": 0.5,
             "centerOfMass": [0, -0.2, c["comZ"]]},
            {"type": "VehicleController", "engineTorque": c["engineTorque"],
             "maxSpeed": c["maxSpeed"], "maxSteerAngle": c["maxSteerAngle"],
             "highSpeedSteerAngle": c["highSpeedSteerAngle"], "wheelDrive": "Rear",
             "aiControlled": False, "frontLeftWheel": wheels + "FL",
             "frontRightWheel": wheels + "FR", "rearLeftWheel": wheels + "RL",
             "rearRightWheel": wheels + "RR"},
        ] + race_components(family, True),
        "children": [
            # Tagged too: triggers that test the entering collider see the player.
            {"name": "Hull", "tag": "Player", "position": [0, 0.6, 0],
             "components": [{"type": "BoxCollider", "size": [1.6, 0.7, 3.6]}]},
            {"name": "Wheels", "children": [
                kit_wheel("FL", -0.7, 1.3, c["grip"]), kit_wheel("FR", 0.7, 1.3, c["grip"]),
                kit_wheel("RL", -0.7, -1.3, rear), kit_wheel("RR", 0.7, -1.3, rear)]},
            craft_body(family, c["paint"]),
            flames(family),
            stern_display(family),
        ],
    }


def stern_display(family):
    """Speed and gear on the stern, read by the chase camera; the HUD fills them."""
    z = -2.5 if family == "Rocket" else -2.2
    text = lambda name, y, size: {"name": name, "position": [0, y, 0], "components": [
        {"type": "TextMesh", "text": "", "characterSize": size, "anchor": "MiddleCenter",
         "color": [0.08, 0.1, 0.16, 1]}]}
    return thing("SternDisplay", [0, 0.8, z],
                 children=[text("3DSpeedText", 0.12, 0.14), text("3DGearText", -0.1, 0.11)])


def opponent_template(name, family, paint):
    # The kit's computer craft of that family, with a racer's parts and a paint.
    return {"template": "resources/Opponents/Opponent" + family, "name": name,
            "components": race_components(family, False),
            "children": [craft_body(family, paint)]}


def pointer_template(name, material, scale, height):
    # A stepped cone pointing down at the racer.
    steps = [part("Step%d" % k, [0, 0.16 * k * scale, 0], "Cylinder",
                  [(0.18 + 0.16 * k) * scale, 0.17 * scale, (0.18 + 0.16 * k) * scale], material)
             for k in range(5)]
    return {"name": name, "components": [comp("RacerPointer", offset=[0, height, 0])],
            "children": steps}


def name_template():
    return {"name": "RacerName", "components": [comp("RacerName", offset=[0, 3.1, 0])],
            "children": [{"name": "Label", "components": [
                {"type": "TextMesh", "text": "", "characterSize": 0.32, "anchor": "MiddleCenter",
                 "color": [1, 1, 1, 1]}]}]}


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
GRID_SLOTS = 6  # one more than the menu's largest field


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


# ---- the HUD ---------------------------------------------------------------------------------

HUD = "HudCanvas"
RACE = HUD + "/RacePanel"
CONTROLS = HUD + "/Controller Buttons"


def ui_call(method, arg=None):
    return call(HUD, "RaceUI", method, arg)


STANDING_ROWS = 5  # the menu's largest field


def left(node):
    """Measures the node's offset from its anchor to its left edge."""
    node["rect"]["pivot"] = [0, 0.5]
    return node


def race_panel():
    """The running race: position, lap, times, standings, countdown, messages, gauges."""
    rows = []
    for i in range(STANDING_ROWS):
        rows.append(panel("Row%d" % (i + 1), rect((20, -168 - 40 * i), (270, 36), "tl", (0, 1)),
                          SHADE, [
            label("Position", str(i + 1), (6, 0), (40, 36), 24, GOLD, bold=True, anchor="l"),
            label("Name", "", (50, 0), (214, 36), 22, align="MiddleLeft", anchor="l")]))
    for row in rows:
        for kid in row["children"]:
            left(kid)
    times = panel("Times", rect((-20, -112), (330, 150), "tr", (1, 1)), SHADE, [
        label("Current", "Current 00:00:00", (-14, -20), (310, 32), 24, align="MiddleRight",
              anchor="tr"),
        label("Last", "Last --:--:--", (-14, -54), (310, 30), 22, PALE, align="MiddleRight",
              anchor="tr"),
        label("Best", "Best --:--:--", (-14, -86), (310, 30), 22, PALE, align="MiddleRight",
              anchor="tr"),
        label("Total", "Total 00:00:00", (-14, -120), (310, 32), 24, GOLD, align="MiddleRight",
              bold=True, anchor="tr")])
    for kid in times["children"]:
        kid["rect"]["pivot"] = [1, 0.5]
    dial = ui("Speedometer", rect((0, 112), (210, 210), "b"), [image([1, 1, 1, 0.9], "dial")], [
        ui("Face", rect((0, 0), (168, 168)), [image([0.02, 0.06, 0.12, 0.55], "round")]),
        ui("Needle", rect((0, 0), (80, 7), "c", (1, 0.5)), [image(ORANGE)]),
        ui("Hub", rect((0, 0), (18, 18)), [image(INK, "round")]),
        label("Speed", "0KMH", (0, -36), (190, 44), 34, bold=True),
        panel("GearBox", rect((0, 58), (64, 40)), [0.02, 0.06, 0.12, 0.7], [
            label("Gear", "1", (0, 0), (64, 40), 30, GOLD, bold=True)])])
    return ui("RacePanel", full(), None, [
        panel("PositionBox", rect((20, -20), (270, 134), "tl", (0, 1)), SHADE, [
            left(label("Rank", "Pos 1/5", (16, -40), (250, 62), 50, GOLD, "MiddleLeft", True,
                       "tl")),
            left(label("Lap", "Lap 1/3", (16, -100), (250, 44), 32, INK, "MiddleLeft", True,
                       "tl"))]),
        ui("Standings", full(), None, rows),
        times,
        dial,
        ui("WrongWayBanner", rect((0, 96), (560, 86)),
           [image([0.75, 0.08, 0.06, 0.82], enabled=False)]),
        label("WrongWay", "", (0, 96), (560, 86), 54, INK, bold=True),
        label("RaceInfo", "", (0, 190), (900, 60), 38, INK, bold=True),
        label("Countdown", "", (0, 40), (700, 300), 220, GOLD, bold=True),
        label("FinishedText", "", (0, 60), (1000, 120), 84, GOLD, bold=True),
    ])


def round_button(name, caption, pos, size, color, anchor="br", font=26, comps=None, kids=None,
                 active=True):
    c = [image(color, "button", raycast=True)] + (comps or [])
    k = [label("Label", caption, size=(size, size), font=font, bold=True)] + (kids or [])
    return ui(name, rect(pos, (size, size), anchor), c, k, active)


def top_buttons():
    """The pause, respawn and camera buttons at the top right: (name, caption, x)."""
    return [("Pause", "II", -56), ("Respawn", "RESET", -142), ("Camera", "CAM", -228)]


def controls_panel():
    """The touch controls: the kit's pedals and wheel, the game's gear selector and nitro."""
    gas = round_button("Gas", "GAS", (-130, 135), 200, GREEN, font=34, comps=[
        {"type": "TouchButton", "role": "Gas"}, {"type": "Button"},
        comp("UIButton", buttonAction="Accelerate")])
    brake = round_button("Brake", "BRAKE", (-320, 100), 150, RED, font=26, comps=[
        {"type": "TouchButton", "role": "Brake"}, {"type": "Button"},
        comp("UIButton", buttonAction="Brake")])
    handbrake = round_button("Handbrake", "HANDBRAKE", (-315, 250), 104, GREY, font=16,
                             comps=[{"type": "TouchButton", "role": "Handbrake"},
                                    comp("UIButton", buttonAction="Handbrake")])
    nos = ui("NOSBoat", rect((-130, 320), (118, 118), "br"), None, [
        ui("NOSimage", full(), [
            image([1.0, 0.45, 0.08, 1], "round", raycast=True, fillMethod="Radial360",
                  fillAmount=1.0),
            {"type": "Button"}, comp("UIButton", buttonAction="Nitro")],
           [label("Label", "NOS", size=(118, 118), font=30, bold=True)])])
    gears = []
    for name, caption, x in (("Forward", "F", -330), ("Neutral", "N", -270), ("Reverse", "R", -210)):
        if have("AccelerateControl"):
            method = {"Forward": "Accelerator", "Neutral": "Brake", "Reverse": "Reverse"}[name]
            gears.append(button(name + "Gear", caption,
                                [call(CONTROLS, "AccelerateControl", method)], (x, 370), (52, 52),
                                GREY, 26, anchor="br"))
    indicators = [ui(name + "Image", rect((x, 370), (60, 60), "br"), [image([1, 0.8, 0.2, 0.55])],
                     active=False)
                  for name, x in (("Forward", -330), ("Reverse", -210), ("Neutral", -270))]
    wheel = ui("SteeringWheel", rect((200, 180), (300, 300), "bl"), [
        image([1, 1, 1, 0.72], "wheel", raycast=True), {"type": "SteeringWheel"}])
    touch = ui("TouchSteer", full(), None, [wheel])
    tilt = ui("TiltSteer", full(), None, [
        label("Hint", "Tilt to steer", (200, 80), (300, 40), 24, PALE, anchor="bl")],
        active=False)
    # The game's own buttons for pause, respawn and camera, where the HUD's are.
    mobile = []
    for name, caption, x in top_buttons():
        action = {"Pause": "Pause", "Respawn": "Respawn", "Camera": "SwitchCamera"}[name]
        mobile.append(ui(name, rect((x, -52), (76, 76), "tr"), [
            image(GREY, "button", raycast=True), comp("UIButton", buttonAction=action)],
            [label("Label", caption, size=(76, 76), font=22 if len(caption) > 2 else 30,
                   bold=True)]))
    return ui("Controller Buttons", full(), [
        comp("MobileControlManager", touchPanel=CONTROLS + "/TouchSteer",
             tiltPanel=CONTROLS + "/TiltSteer")],
        [touch, tilt, gas, brake, handbrake] + indicators + gears + [nos] + mobile)


def hud_buttons():
    """Respawn_UI, Pause_UI and Camera_UI: the HUD's own copies of the panel's top buttons."""
    out = []
    for name, caption, x in top_buttons():
        # Camera_UI's click goes to the camera switcher, wired in the level.
        # Drawn like the panel's button below it, so showing and hiding it is not seen.
        out.append(ui(name + "_UI", rect((x, -52), (76, 76), "tr"), [
            image(GREY, "button", raycast=True), {"type": "Button", "onClick": []}],
            [label("Label", caption, size=(76, 76), font=22 if len(caption) > 2 else 30,
                   bold=True)]))
    return out


def dim(name, children, active=False):
    return panel(name, full(), [0, 0, 0, 0.6], children, active)


def box(children, size, color=DEEP):
    return panel("Box", rect((0, 0), size), color, children)


def pause_panel():
    return dim("PausePanel", [box([
        label("Title", "PAUSED", (0, 140), (460, 80), 64, GOLD, bold=True),
        button("Resume", "RESUME", [ui_call("PauseResume")], (0, 40), (340, 80), GREEN, 34),
        button("Restart", "RESTART", [ui_call("Restart")], (0, -60), (340, 80), TEAL, 34),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (0, -160), (340, 80), GREY, 34)],
        (520, 440))])


def fail_panel():
    return dim("FailPanel", [box([
        label("Title", "KNOCKED OUT", (0, 120), (620, 90), 64, RED, bold=True),
        label("Reason", "You were knocked out of the race.", (0, 40), (620, 50), 28),
        button("Restart", "RESTART", [ui_call("Restart")], (-150, -110), (260, 80), TEAL, 32),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (150, -110), (260, 80), GREY, 32)],
        (680, 360))])


RESULT_COLUMNS = [("Position", "POS", -400, 70), ("Name", "RACER", -210, 280),
                  ("VehicleName", "CRAFT", 20, 160), ("BestLapTime", "BEST LAP", 190, 170),
                  ("TotalTime", "TIME", 370, 170)]


def results_row(name, values, y, color, font, header=False):
    kids = []
    for (field, caption, x, width), value in zip(RESULT_COLUMNS, values):
        kids.append(label(field, value, (x, 0), (width, 40), font,
                          GOLD if header or field == "Position" else color, bold=header))
    return panel(name, rect((0, y), (900, 44)), [1, 1, 1, 0.06] if not header else
                 [1, 1, 1, 0.14], kids)


def complete_panel():
    rows = [results_row("Header", [c[1] for c in RESULT_COLUMNS], 150, INK, 22, True)]
    rows += [results_row("Row%d" % (i + 1), [str(i + 1), "", "", "", ""], 100 - 50 * i, INK, 24)
             for i in range(STANDING_ROWS)]
    promos = [("MoreGames", "More Games", "traffic", -330), ("PromoOne", "Harbour Hopper",
                                                             "promoGameOne", -110),
              ("PromoTwo", "Reef Rally", "promoGameTwo", 110), ("Sponsor", "Sponsor", "ads", 330)]
    return dim("CompletePanel", [box([
        label("Title", "RACE RESULTS", (0, 262), (700, 70), 56, GOLD, bold=True),
        ui("ResultsPanel", rect((0, 60), (920, 320)), None, rows),
        label("RewardCurrency", "", (0, -140), (700, 40), 30, GOLD, bold=True),
        label("RewardVehicle", "", (-230, -176), (440, 30), 22, PALE),
        label("RewardTrack", "", (230, -176), (440, 30), 22, PALE),
        button("Restart", "RESTART", [ui_call("Restart")], (-160, -232), (280, 66), TEAL, 30),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (160, -232), (280, 66), GREY, 30)]
        + [button(n, c, [ui_call(m)], (x, -292), (200, 36), [0.2, 0.26, 0.34, 1], 18)
           for n, c, m, x in promos], (1000, 660))])


def replay_panel():
    return ui("ReplayPanel", full(), None, [
        left(label("Title", "REPLAY", (30, -40), (300, 60), 44, GOLD, "MiddleLeft", True, "tl")),
        panel("ProgressBack", rect((0, 40), (800, 16), "b"), [0, 0, 0, 0.5]),
        ui("Progress", rect((0, 40), (800, 16), "b"),
           [image(ORANGE, fillMethod="Horizontal", fillAmount=0.0)]),
        button("Restart", "RESTART", [ui_call("Restart")], (-130, -40), (220, 60), TEAL, 26,
               anchor="t"),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (130, -40), (220, 60), GREY, 26,
               anchor="t")], active=False)


def hud_fields():
    def row(path, fields):
        return {f[0].lower() + f[1:]: "%s/%s" % (path, f) for f in fields}
    standings = [row(RACE + "/Standings/Row%d" % (i + 1), ["Position", "Name"])
                 for i in range(STANDING_ROWS)]
    results = [row(HUD + "/CompletePanel/Box/ResultsPanel/Row%d" % (i + 1),
                   [c[0] for c in RESULT_COLUMNS]) for i in range(STANDING_ROWS)]
    return {
        "racePanel": RACE,
        "pausePanel": HUD + "/PausePanel",
        "racingUI": {
            "rank": RACE + "/PositionBox/Rank", "lap": RACE + "/PositionBox/Lap",
            "currentLapTime": RACE + "/Times/Current", "previousLapTime": RACE + "/Times/Last",
            "bestLapTime": RACE + "/Times/Best", "totalTime": RACE + "/Times/Total",
            "countdown": RACE + "/Countdown", "raceInfo": RACE + "/RaceInfo",
            "finishedText": RACE + "/FinishedText", "inRaceStandings": standings,
            "playerColor": [0.4, 1, 0.45, 1], "normalColor": INK,
            "wrongwayText": RACE + "/WrongWay", "wrongwayImage": RACE + "/WrongWayBanner"},
        "vehicleUI": {"currentSpeed": RACE + "/Speedometer/Speed",
                      "currentGear": RACE + "/Speedometer/GearBox/Gear",
                      "needle": RACE + "/Speedometer/Needle"},
        "ControlsPanel": CONTROLS,
        "failRacePanel": HUD + "/FailPanel",
        "failTitle": HUD + "/FailPanel/Box/Title",
        "failReason": HUD + "/FailPanel/Box/Reason",
        "raceCompletePanel": HUD + "/CompletePanel",
        "raceResultsPanel": HUD + "/CompletePanel/Box/ResultsPanel",
        "raceResults": results,
        "rewardTexts": {"rewardCurrency": HUD + "/CompletePanel/Box/RewardCurrency",
                        "rewardVehicle": HUD + "/CompletePanel/Box/RewardVehicle",
                        "rewardTrack": HUD + "/CompletePanel/Box/RewardTrack"},
        "replayPanel": HUD + "/ReplayPanel",
        "progressBar": HUD + "/ReplayPanel/Progress",
        "screenFade": HUD + "/ScreenFade",
    }


def grid_fields():
    """The RaceUI fields that reach into the other canvas: set where both are in one scene."""
    grid = [{f[0].lower() + f[1:]: "Canvas/Starting Grid Panel/Row%d/%s" % (i + 1, f)
             for f in ("Position", "Name", "VehicleName")} for i in range(GRID_SLOTS)]
    return {":RaceUI.startingGridPanel": "Canvas/Starting Grid Panel",
            ":RaceUI.startingGrid": grid}


def hud_canvas():
    return ui(HUD, {}, [{"type": "Canvas", "sortingOrder": 1}, comp("RaceUI", **hud_fields())],
              [race_panel(), controls_panel()] + hud_buttons()
              + [pause_panel(), fail_panel(), complete_panel(), replay_panel(),
                 # Clear at load: the race's first fade makes it black, then fades it away.
                 ui("ScreenFade", full(), [image([0, 0, 0, 0])])])


def side_canvas():
    """The win-cash banner and the starting grid."""
    grid_rows = []
    for i in range(GRID_SLOTS):
        grid_rows.append(panel("Row%d" % (i + 1), rect((0, 150 - 52 * i), (560, 46)),
                               [1, 1, 1, 0.08], [
            label("Position", "", (-240, 0), (60, 40), 26, GOLD, bold=True),
            label("Name", "", (-40, 0), (300, 40), 26),
            label("VehicleName", "", (190, 0), (160, 40), 22, PALE)]))
    # Its click goes to the HUD on the other canvas: wired where both are in one scene.
    start = [button("Start", "START", [], (0, -230), (300, 80), ORANGE, 36)]
    return ui("Canvas", {}, [{"type": "Canvas", "sortingOrder": 0}], [
        panel("CashUIPanel", rect((0, -150), (460, 150), "t"), [0.08, 0.06, 0.0, 0.85], [
            label("Caption", "CASH WON", (0, 38), (420, 44), 30, INK, bold=True),
            label("CashAddText", "1000+", (0, -22), (420, 70), 60, GOLD, bold=True)],
            active=False),
        panel("Starting Grid Panel", rect((0, 0), (640, 620)), DEEP, [
            label("Title", "STARTING GRID", (0, 245), (600, 70), 50, GOLD, bold=True)]
            + grid_rows + start, active=False),
    ])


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
    ] + cameras(course) + [
        {"template": "templates/race/HudCanvas", "overrides": hud_overrides()},
        {"template": "templates/race/Canvas", "overrides": {
            "Starting Grid Panel/Start:Button.onClick": [ui_call("StartCountDown", 1)]}},
        # The race's ad placements live on this object; leaving the race removes it.
        thing("AdsCaller", [0, 0, 0], tag="ADS"),
    ]
    return {"name": "Level%02d" % level, "objects": objects}


def dump(value, level=0, column=0, width=120):
    """JSON with whatever fits on a line kept on one line, the rest one entry a line."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if column + len(flat) <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (level + 1)
    if isinstance(value, dict):
        items = []
        for k, v in value.items():
            key = "%s%s: " % (pad, json.dumps(k, ensure_ascii=False))
            items.append(key + dump(v, level + 1, len(key), width))
        return "{\n" + ",\n".join(items) + "\n" + " " * level + "}"
    items = [pad + dump(v, level + 1, len(pad), width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * level + "]"


def buoy_template(colour):
    return {"name": "Buoy" + colour, "children": [
        part("Float", [0, 0.35, 0], "Cylinder", [0.9, 1.1, 0.9], colour),
        part("Cap", [0, 1.0, 0], "Sphere", [0.7, 0.5, 0.7], "White")]}


def palm_template():
    tall = 8
    return {"name": "Palm", "children": [
        part("Trunk", [0, tall / 2, 0], "Cylinder", [0.55, tall, 0.55], "Wood"),
        part("Crown", [0, tall + 0.2, 0], "Sphere", [4.2, 1.1, 4.2], "Leaves"),
        part("FrondA", [0, tall - 0.2, 0], "Box", [6.5, 0.15, 1.0], "Leaves", [0, 30, 12]),
        part("FrondB", [0, tall - 0.2, 0], "Box", [6.5, 0.15, 1.0], "Leaves", [0, -40, -12]),
        part("FrondC", [0, tall - 0.2, 0], "Box", [1.0, 0.15, 6.5], "Leaves", [10, 0, 0])]}


def as_json(doc, about):
    head = "// Generated by tools/race_levels.py: edit that file, not this one.\n"
    if about:
        head += "// %s\n" % about
    return (head + dump(doc) + "\n").encode("utf-8")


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
    return files


if __name__ == "__main__":
    raise SystemExit(generated.main(__doc__.splitlines()[0], "assets", make, folder=True))
