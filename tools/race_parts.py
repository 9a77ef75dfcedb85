"""The scene-file vocabulary the race content generators share: numbers, objects,
components, UI pieces, pictures and the file layout. Not a generator itself."""
import json
import math
import struct
import zlib


# Component types that exist in the game today. A scene naming a type the game
# does not register fails to load, so the parts that need one of these are
# written only once it is here; add a name when its component lands.
AVAILABLE = {
    "EngineSound", "SoundManager", "CameraManager", "ReplayManager", "RacerName",
    "RacerPointer", "PLayerCol", "WaterEffcetControoler", "CarStablizerInAir",
    "DetectingCollisionWithGround", "jumpcontrol",
    "WaterAITraffic", "AIStuntControl", "AIShipTextChange", "AiShipWaterSplashController",
    "trafficcontrol", "MovingCar", "PlayerTextChange", "DestroyeAIShips",
    "AccelerateControl", "RotatingPlayerCarTyre", "NOSController", "CheckNosBtn",
    "BoatRacerAnimationController", "LandingSplash",
    # ring races
    "GameManager", "RingsGenerator", "AiRingsGenerator", "gamefinishscript", "StartCamAnimationz",
    "RaceStartNumber", "CameraController", "LevelData", "checkpointa", "AIcheckpoint",
    "EasyDifficultyTrigger", "CarPositioning", "RaceRankShow",
    "FloatingObjectz", "floating_object_csharp", "ScrollingTextures", "Rotate", "RotationScript",
    "RotatingTyres", "shrkAnimationScript", "DisableObjecta", "UiAnchor", "TESTSCRIPT", "CrowdData",
    # Ad placements.
    "Banner1EnableAndDisableScript", "Banner2EnableAndDisableScript",
    "ExtraBigBannerLeftEnableAndDisableScript", "ExtraBigBannerRightEnableAndDisableScript",
    "BannerGamePlayEnable", "InterstitailPreLoadEnableAndDisableScript",
    "InterstitailSimpleEnableAndDisableScript", "AdsActivatorDeActovatorScript", "InGameAdsScript",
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


def centripetal(p0, p1, p2, p3, t):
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


class MeasuredLine:
    """A dense polyline of (x, z) points measured along its length, closed into a loop or
    open; subclasses say where a distance lies beyond it (`at`) and which way it runs
    (`heading`)."""

    def __init__(self, dense, closed):
        self.pts = dense
        self.closed = closed
        segments = len(dense) if closed else len(dense) - 1
        self.acc = [0.0]
        for i in range(1, segments + 1):
            self.acc.append(self.acc[-1] + math.dist(dense[i - 1], dense[i % len(dense)]))
        self.length = self.acc[-1]

    def _on(self, s):
        """(x, z) at distance s, 0 <= s <= length."""
        lo, hi = 0, len(self.pts) if self.closed else len(self.pts) - 1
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

    def side(self, s, offset):
        """The point `offset` metres to the right of the centre line."""
        x, z = self.at(s)
        h = math.radians(self.heading(s))
        return (x + math.cos(h) * offset, z - math.sin(h) * offset)

    def signed_radius(self, s, span=12.0):
        """Turn radius at s, positive turning right; large on straights."""
        a, b, c = self.at(s - span), self.at(s), self.at(s + span)
        ab, bc, ca = math.dist(a, b), math.dist(b, c), math.dist(c, a)
        cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        if abs(cross) < 1e-9:
            return 1e9
        return -ab * bc * ca / (2 * cross)


# ---- small deterministic noise (the scenery's irregularity, same on every machine) --------------


def noise(*keys):
    h = 2166136261
    for k in keys:
        for ch in str(k).encode():
            h = ((h ^ ch) * 16777619) & 0xffffffff
    h ^= h >> 13
    h = (h * 1274126177) & 0xffffffff
    return (h & 0xffff) / 65535.0


GRID_SLOTS = 6  # spawn slots on every grid: one more than the menu's largest field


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


def as_json(doc, about, tool="race_levels.py"):
    head = "// Generated by tools/%s: edit that file, not this one.\n" % tool
    if about:
        head += "// %s\n" % about
    return (head + dump(doc) + "\n").encode("utf-8")
