"""What moving craft do to the water: the wake, the bow spray, the rooster tail, the
rings round a craft at rest or a buoy, and the splash of a landing or a broken crate.
Each is a few flat textured quads (cheap on any renderer) in the craft's frame, with the
pictures drawn here. Not a generator itself; race_levels.py writes what it makes.

Quads are `Plane` meshes: x across, z along, facing up; their picture's top row lies at
+z. A quad seen from both sides is two planes back to back.
"""
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_parts import _png

FX = "pictures/fx/"

# The effects' surfaces: lit foam lies on the water; thrown spray glows a little in any
# light, so it is unlit and a touch blue.
FX_MATERIALS = {
    "Wake": ("Wake foam behind a craft.",
             {"color": [1, 1, 1, 0.92], "specular": 0.0, "texture": FX + "wake"}),
    "WakeSoft": ("The faint wake of a slow boat.",
                 {"color": [1, 1, 1, 0.55], "specular": 0.0, "texture": FX + "wake"}),
    "BowSpray": ("Spray thrown off the bow.",
                 {"color": [0.93, 0.97, 1, 0.85], "unlit": True, "texture": FX + "spray"}),
    "BowSprayR": ("Spray thrown off the bow, its picture mirrored for the right side.",
                  {"color": [0.93, 0.97, 1, 0.85], "unlit": True, "texture": FX + "spray",
                   "textureScale": [-1, 1], "textureOffset": [1, 0]}),
    "Plume": ("The rooster tail over a fast craft's wake.",
              {"color": [0.93, 0.97, 1, 0.8], "unlit": True, "texture": FX + "plume"}),
    "Rings": ("Rings on the water round something afloat.",
              {"color": [1, 1, 1, 0.7], "specular": 0.0, "texture": FX + "rings"}),
    "Burst": ("Water flung out from a hit.",
              {"color": [0.95, 0.98, 1, 0.9], "unlit": True, "texture": FX + "burst"}),
    "Crown": ("The crown of a splash.",
              {"color": [0.95, 0.98, 1, 0.9], "unlit": True, "texture": FX + "crown"}),
}


# ---- pictures ------------------------------------------------------------------------------


def _hash(*keys):
    return noise("fx", *keys)


def _value_noise(x, y, key, period):
    """Smooth noise in 0..1, repeating every `period` cells along x."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def corner(i, j):
        return _hash(key, (ix + i) % period, iy + j)
    top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx
    bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx
    return top + (bottom - top) * sy


def _streaks(u, t, key):
    """Foam broken into streaks along the flow: fine across, long along it."""
    return (0.6 * _value_noise(u * 24, t * 5, key, 24) +
            0.4 * _value_noise(u * 52, t * 11, key + "f", 52))


def _smooth(a, b, x):
    t = min(1.0, max(0.0, (x - a) / (b - a)))
    return t * t * (3 - 2 * t)


def _band(x, centre, half):
    """1 at the centre of a soft band, 0 beyond `half` from it."""
    d = abs(x - centre) / half
    return 0.0 if d >= 1 else (1 - d * d) ** 2


def _rgba(w, h, alpha, splats=()):
    """White pixels whose alpha is alpha(u, t) (u across 0..1, t down the picture 0..1)
    plus soft round drops: (u, t, radius in u units, strength)."""
    a = [[alpha((i + 0.5) / w, (j + 0.5) / h) for i in range(w)] for j in range(h)]
    for (cu, ct, r, k) in splats:
        rx, ry = r * w, r * w
        x0, x1 = max(0, int(cu * w - rx - 1)), min(w, int(cu * w + rx + 2))
        y0, y1 = max(0, int(ct * h - ry - 1)), min(h, int(ct * h + ry + 2))
        for j in range(y0, y1):
            for i in range(x0, x1):
                d = math.hypot((i + 0.5 - cu * w) / rx, (j + 0.5 - ct * h) / ry)
                if d < 1:
                    a[j][i] = max(a[j][i], k * (1 - d * d) ** 2)
    px = bytearray()
    for row in a:
        for v in row:
            px += bytes([255, 255, 255, int(round(255 * min(1.0, max(0.0, v))))])
    return _png(w, h, px)


def _wake(u, t):
    """Top row at the transom, bottom row far behind: the churned trail down the middle
    and the two arms of the V spreading to the corners, all thinning out with distance."""
    fade = (1 - t) ** 1.3 * _smooth(0.0, 0.04, t)
    trail = _band(u, 0.5, 0.07 + 0.14 * t) * (0.55 + 0.45 * _streaks(u, t, "trail"))
    arm = 0.0
    for side in (-1, 1):
        arm = max(arm, _band(u, 0.5 + side * (0.1 + 0.36 * t), 0.025 + 0.05 * t))
    arm *= 0.6 + 0.4 * _streaks(u, t, "arm")
    edge = _smooth(0.0, 0.06, u) * _smooth(0.0, 0.06, 1 - u)
    # Clear between the arms and the trail: the renderer skips such texels cheaply.
    a = max(trail * 0.95, arm * 0.9) * fade * edge
    return a if a > 0.03 else 0.0


def _spray(u, t):
    """A sheet of spray seen from the side, thrown from the lower left corner (the bow,
    low) up and away: a smooth veil, densest near its root, thinning to its edge."""
    x, y = u, 1 - t
    r = math.hypot(x, y)
    ang = math.degrees(math.atan2(y, x + 1e-6))
    veil = _smooth(6, 20, ang) * _smooth(66, 44, ang) * (1 - _smooth(0.35, 0.92, r))
    ribs = 0.85 + 0.15 * math.cos(math.radians(ang) * 26)
    return veil * ribs * 0.85


def _spray_drops():
    """Drops flung off the veil's edge, bigger and fewer further out."""
    drops = []
    for k in range(24):
        r = 0.55 + 0.42 * _hash("sr", k)
        ang = math.radians(12 + 50 * _hash("sa", k))
        size = 0.012 + 0.02 * _hash("ss", k) * r
        drops.append((r * math.cos(ang), 1 - r * math.sin(ang), size, 0.8))
    return drops


def _plume(u, t):
    """The rooster tail from behind: a fan of spray from a narrow root at the bottom,
    widest and softest at the top."""
    y = 1 - t
    half = 0.07 + 0.36 * y ** 0.75
    d = abs(u - 0.5) / half
    body = (1 - _smooth(0.5, 1.0, d)) * _smooth(0.0, 0.1, y) * (1 - _smooth(0.5, 0.95, y))
    ribs = 0.8 + 0.2 * math.cos((u - 0.5) / half * 9)
    return body * ribs * 0.85


def _plume_drops():
    """Clumps of spray round the plume's top and sides."""
    drops = []
    for k in range(24):
        y = 0.45 + 0.5 * _hash("py", k)
        half = 0.07 + 0.36 * y ** 0.75
        u = 0.5 + (2 * _hash("pu", k) - 1) * half * 1.05
        drops.append((u, 1 - y, 0.02 + 0.03 * _hash("ps", k), 0.7))
    return drops


def _rings(u, t):
    """Two soft rings, fading outwards, clear in the middle."""
    r = math.hypot(u - 0.5, t - 0.5) * 2
    return 0.9 * _band(r, 0.55, 0.09) + 0.55 * _band(r, 0.84, 0.08)


def _crown(u, t):
    """A splash's crown seen from the side: a wall of water, taller at its edges."""
    y = 1 - t
    x = abs(u - 0.5) * 2
    top = 0.3 + 0.45 * x ** 1.6
    wall = (1 - _smooth(top - 0.12, top, y)) * _smooth(1.0, 0.8, x)
    return wall * (0.8 + 0.2 * math.cos(u * 40)) * 0.9


def _crown_drops():
    drops = []
    for k in range(26):
        x = 2 * _hash("cx", k) - 1
        top = 0.3 + 0.45 * abs(x) ** 1.6
        y = min(0.96, top + 0.05 + 0.25 * _hash("cy", k))
        drops.append((0.5 + x * 0.48, 1 - y, 0.02 + 0.03 * _hash("cs", k), 0.9))
    return drops


def _burst(u, t):
    """Water flung out from a hit, seen along the blow: spikes round a bright middle."""
    x, y = 2 * u - 1, 2 * t - 1
    r = math.hypot(x, y)
    a = math.atan2(y, x)
    spikes = 0.5 + 0.5 * math.cos(a * 11 + 2.3 * math.sin(a * 3))
    reach = 0.45 + 0.5 * spikes
    core = 1 - _smooth(0.15, 0.45, r)
    ray = (1 - _smooth(reach - 0.25, reach, r)) * _smooth(0.5, 0.9, spikes)
    return min(1.0, core * 0.9 + ray * 0.8) * (1 - _smooth(0.9, 1.0, r))


def _burst_drops():
    drops = []
    for k in range(18):
        a = 2 * math.pi * _hash("ba", k)
        r = 0.55 + 0.35 * _hash("br", k)
        drops.append((0.5 + 0.5 * r * math.cos(a), 0.5 + 0.5 * r * math.sin(a),
                      0.02 + 0.025 * _hash("bs", k), 0.85))
    return drops


def _flame_colour(t):
    """Down the flame from the nozzle (t = 0): white-hot, yellow, orange, then red fading
    out: (r, g, b, a)."""
    stops = [(0.0, (1, 1, 0.92, 1)), (0.18, (1, 0.9, 0.4, 1)), (0.5, (1, 0.55, 0.12, 0.85)),
             (0.8, (0.95, 0.25, 0.05, 0.4)), (1.0, (0.9, 0.15, 0.05, 0))]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            k = (t - t0) / (t1 - t0)
            return [a + (b - a) * k for a, b in zip(c0, c1)]
    return list(stops[-1][1])


def _flame_png(w=4, h=64):
    px = bytearray()
    for j in range(h):
        r, g, b, a = _flame_colour((j + 0.5) / h)
        px += bytes([int(round(255 * v)) for v in (r, g, b, a)] * w)
    return _png(w, h, px)


PICTURES = {"wake": (64, 128, _wake, ()), "spray": (128, 128, _spray, _spray_drops()),
            "plume": (96, 128, _plume, _plume_drops()), "rings": (64, 64, _rings, ()),
            "crown": (128, 96, _crown, _crown_drops()), "burst": (96, 96, _burst, _burst_drops())}


# ---- the effects as parts ------------------------------------------------------------------


def quad(name, position, size, material, rotation=None, both_sides=False):
    """A flat picture: `size` (width, length) in its own x-z plane, facing its up axis."""
    face = part(name, position, "Plane", [size[0], 1, size[1]], material, rotation)
    if not both_sides:
        return [face]
    back = dict(face, name=name + "Back")
    back["rotation"] = vec(*[a + b for a, b in zip(rotation or [0, 0, 0], [0, 0, 180])])
    return [face, back]


def wake(stern, width, length, material="Wake", height=0.1):
    """The wake from the transom (z = stern) back, lying just over the water."""
    return quad("Wake", [0, height, stern - length / 2], (width, length), material)


def bow_spray(beam, z, size=1.0):
    """Sheets of spray off both sides of the bow, leaning out and spreading back, seen
    from either side. Each sheet's root (its picture's lower left corner) sits at the hull
    where the bow meets the water; the right sheet shows the picture mirrored."""
    w, h = 2.4 * size, 1.2 * size
    out = []
    for side, sx in (("L", -1), ("R", 1)):
        # Stood up and turned so the picture's left edge points forward and its face out.
        sheet = quad("Sheet", [0, h / 2, -w / 2], (w, h), "BowSpray" if sx < 0 else "BowSprayR",
                     [-90, -sx * 90, 0], both_sides=True)
        out.append(thing("Spray" + side, [sx * beam, 0.05, z], children=sheet,
                         rotation=[0, -sx * 50, -sx * 30]))
    return out


def rooster_tail(stern, size=1.0):
    """A fan of spray standing up behind the engine, facing back along the wake: low
    enough to leave the chase camera's view of the craft clear."""
    w, h = 1.5 * size, 1.4 * size
    return quad("RoosterTail", [0, 0.02 + h / 2, stern - 2.0 * size], (w, h), "Plume", [-90, 0, 0],
                both_sides=True)


def rings(diameter, height=0.06, name="Rings"):
    return quad(name, [0, height, 0], (diameter, diameter), "Rings")


def crown(diameter, height):
    """Two crossed crowns and a ring of foam: a splash seen from any side."""
    out = []
    for k, yaw in enumerate((0, 90)):
        out += quad("Crown%d" % k, [0, height / 2, 0], (diameter, height), "Crown",
                    [-90, yaw, 0], both_sides=True)
    return out + rings(diameter * 1.3, name="Foam")


def burst(diameter):
    """Water flung out from a hit, facing along the object's up axis (seen from both
    sides)."""
    return quad("Burst", [0, 0.05, 0], (diameter, diameter), "Burst", both_sides=True)


def water_files():
    files = {FX + "%s.png" % name: _rgba(w, h, f, drops)
             for name, (w, h, f, drops) in PICTURES.items()}
    files[FX + "flame.png"] = _flame_png()
    for name, (about, values) in FX_MATERIALS.items():
        files["materials/%s.json" % name] = ("// %s\n%s\n" % (about, json.dumps(values))).encode()
    return files
