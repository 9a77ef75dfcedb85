"""The race levels' water life and scenery helpers: floating barrels, boxes and
debris, bobbing marker buoys, a shark that shows when the player comes by, a
scrolling ticker and flags, a spinning sign, a windmill with a water wheel and
a crowd on a spectator pontoon. Not a generator itself; race_levels.py places
these with `objects(course, level)` and writes `templates()`.

Everything stays outside the racing lane, built from primitive meshes and kept
to a few dozen objects a level: these scenes must hold their frame rate on a
software renderer.
"""
import json
import math

import race_traffic
# _png: the shared picture writer (stored deflate blocks: the same bytes on every machine).
from race_parts import _png, as_json, comp, have, mesh, noise, part, thing, vec

LANE = 15.0         # half width of the buoyed lane, as the courses lay it
WATER_LEVEL = 0.0   # the race scenes' water surface (its collider's top, where the wheels run)
FLOATING = "Floating"  # the layer of bodies that float by force: it passes through the water

# ---- looks ---------------------------------------------------------------------------------------

MATERIALS = {
    "Rust": ("Old steel drums: rusty red.", {"color": [0.55, 0.22, 0.12, 1], "specular": 0.15}),
    "SharkSkin": ("The shark: blue-grey, a little glossy.",
                  {"color": [0.38, 0.44, 0.5, 1], "specular": 0.45}),
    "Ticker": ("A sign with arrows running along it.",
               {"color": [1, 1, 1, 1], "texture": "pictures/scenery/arrows", "textureScale": [6, 1],
                "unlit": True}),
    "Chequer": ("Chequered flags.", {"color": [1, 1, 1, 1], "texture": "pictures/scenery/chequer",
                                     "textureScale": [2, 2], "specular": 0.0}),
}

SPECTATOR_COLOURS = ["Red", "Blue", "Yellow", "White", "Green", "Orange", "Teal", "Purple"]


def _arrows():
    """Yellow chevrons on a dark band, pointing along +u (a ticker scrolls them)."""
    w, h = 32, 16
    px = bytearray()
    for y in range(h):
        for x in range(w):
            # A chevron: |y - centre| + x folded into one period.
            d = (x + abs(y - (h - 1) / 2)) % 16
            on = d < 6
            px += bytes([250, 200, 30, 255] if on else [25, 30, 40, 255])
    return _png(w, h, px)


def _chequer():
    w = h = 16
    px = bytearray()
    for y in range(h):
        for x in range(w):
            px += bytes([240, 240, 240, 255] if (x // 4 + y // 4) % 2 == 0 else [20, 20, 24, 255])
    return _png(w, h, px)


PICTURES = {"pictures/scenery/arrows.png": _arrows, "pictures/scenery/chequer.png": _chequer}

# ---- templates -----------------------------------------------------------------------------------


def _floater(name, children, collider, mass, heights, damp=0.06, offset=(0, 0, 0)):
    """A body kept afloat by an uplift at the water level (FloatingObjectz). The uplift is
    added once a frame and used once a physics step, so at 60 frames and 50 steps a second
    a body settles where k = mass / 1.2: a little over 1.2 kg rides partly under."""
    comps = [comp("Rigidbody", mass=mass, drag=0.6, angularDrag=0.8), collider]
    if have("FloatingObjectz"):
        comps.append(comp("FloatingObjectz", waterLevel=WATER_LEVEL, floatHeight=heights[0],
                          floatHeight2=heights[1], buoyancyCentreOffset=vec(*offset),
                          bounceDamp=damp))
    return {"name": name, "layer": FLOATING, "components": comps, "children": children}


def barrel_template():
    # On its side, as drums float: its axis rests 0.1 or 0.25 m under, as the height switches.
    return _floater("Barrel", [
        part("Drum", [0, 0, 0], "Cylinder", [0.8, 1.1, 0.8], "Rust", [0, 0, 90]),
        part("BandL", [-0.3, 0, 0], "Cylinder", [0.84, 0.08, 0.84], "DarkGrey", [0, 0, 90]),
        part("BandR", [0.3, 0, 0], "Cylinder", [0.84, 0.08, 0.84], "DarkGrey", [0, 0, 90])],
        comp("CapsuleCollider", radius=0.4, height=1.1, direction=0), 1.35, (0.8, 2.0))


def box_template():
    return _floater("CargoBox", [
        part("Box", [0, 0, 0], "Box", [1, 1, 1], "Wood"),
        part("Lid", [0, 0.51, 0], "Box", [0.8, 0.04, 0.8], "Orange")],
        comp("BoxCollider", size=[1, 1, 1]), 1.4, (0.9, 1.8))


def marker_buoy_template():
    # A tall float that bobs beside the lane, its lamp on top; the low centre of mass
    # that FloatingObjectz sets keeps it upright.
    return _floater("MarkerBuoy", [
        part("Float", [0, 0, 0], "Cylinder", [1.0, 1.2, 1.0], "Red"),
        part("Band", [0, 0.35, 0], "Cylinder", [1.04, 0.25, 1.04], "White"),
        part("Mast", [0, 1.2, 0], "Cylinder", [0.14, 1.4, 0.14], "DarkGrey"),
        part("Lamp", [0, 2.0, 0], "Sphere", [0.35, 0.35, 0.35], "Glow")],
        comp("CapsuleCollider", radius=0.5, height=1.4, direction=1), 1.4, (1.0, 1.6), 0.1)


def _drifter(name, children, collider, mass):
    """A body whose velocity bobs and drifts it (floating_object_csharp). Weightless and
    through the water surface: a body resting on the water costs the physics a contact
    every step, and while the racers go fast, when the component lets go, its drag
    brings it to rest where it is."""
    comps = [comp("Rigidbody", mass=mass, drag=1.5, angularDrag=1.0, useGravity=False),
             collider]
    if have("floating_object_csharp"):
        comps.append(comp("floating_object_csharp", verticalSpeed=1, verticalDistance=0.25,
                          horizontalSpeed=0.3, spinSpeed=0.4))
    return {"name": name, "layer": FLOATING, "components": comps, "children": children}


def plank_template():
    return _drifter("Plank", [part("Board", [0, 0.1, 0], "Box", [2.2, 0.18, 0.45], "Wood"),
                              part("Board2", [0.3, 0.1, 0.5], "Box", [1.6, 0.18, 0.4], "Wood",
                                   [0, 12, 0])],
                    comp("BoxCollider", center=[0.15, 0.1, 0.25], size=[2.2, 0.18, 1.0]), 6)


def lifebuoy_template():
    return _drifter("Lifebuoy", [
        part("Ring", [0, 0.1, 0], "Torus", [1.0, 0.24, 1.0], "White"),
        part("StripeA", [0, 0.12, 0.38], "Box", [0.26, 0.26, 0.2], "Red"),
        part("StripeB", [0, 0.12, -0.38], "Box", [0.26, 0.26, 0.2], "Red"),
        part("StripeC", [0.38, 0.12, 0], "Box", [0.2, 0.26, 0.26], "Red"),
        part("StripeD", [-0.38, 0.12, 0], "Box", [0.2, 0.26, 0.26], "Red")],
        comp("BoxCollider", center=[0, 0.1, 0], size=[1.0, 0.24, 1.0]), 3)


def tyre_template():
    return _drifter("OldTyre", [part("Tyre", [0, 0.15, 0], "Torus", [1.1, 0.34, 1.1], "DarkGrey")],
                    comp("BoxCollider", center=[0, 0.15, 0], size=[1.1, 0.3, 1.1]), 4)


TEMPLATES = {
    "Barrel": (barrel_template, "A drum floating on its side."),
    "CargoBox": (box_template, "A wooden box afloat."),
    "MarkerBuoy": (marker_buoy_template, "A tall marker buoy that bobs beside the lane."),
    "Plank": (plank_template, "Two boards of driftwood."),
    "Lifebuoy": (lifebuoy_template, "A lost lifebuoy."),
    "OldTyre": (tyre_template, "An old tyre adrift."),
}


def templates():
    """The scenery's templates, materials and pictures as {path under assets/: bytes}."""
    files = {}
    for name, (make, about) in TEMPLATES.items():
        files["templates/scenery/%s.json" % name] = as_json(make(), about)
    for name, (about, values) in MATERIALS.items():
        files["materials/%s.json" % name] = ("// %s\n%s\n" % (about, json.dumps(values))).encode()
    for path, draw in PICTURES.items():
        files[path] = draw()
    return files


# ---- where things go -----------------------------------------------------------------------------


class _Clearance:
    """Distances from the course's centre line and from the level's traffic: every point of
    the boats' waypoint loops and the jet ski's run, and their pontoons."""

    def __init__(self, course, level, shore=None):
        count = max(16, int(course.length // 8))
        self.lane = [course.at(course.length * k / count) for k in range(count)]
        self.shore = shore
        self.traffic = _traffic_points(race_traffic.traffic(course, level, shore))

    def free(self, x, z, room):
        """Nothing of the level's shore (nor its ramps and crates) within `room` of (x, z)."""
        return self.shore is None or self.shore.free(x, z, room)

    def of_lane(self, x, z):
        return min(math.dist((x, z), p) for p in self.lane)

    def of_traffic(self, x, z):
        return min((math.dist((x, z), p) for p in self.traffic), default=1e9)


def _traffic_points(objects):
    """Points every 4 m along each loop of waypoints (a "...Path" object's children, in
    order and back to the first) and at every other traffic object."""
    pts = []

    def walk(o):
        kids = o.get("children", [])
        if o.get("name", "").endswith("Path") or o.get("name") == "JetSkiRun":
            ring = [(k["position"][0], k["position"][2]) for k in kids if "position" in k]
            for a, b in zip(ring, ring[1:] + ring[:1]):
                n = max(1, int(math.dist(a, b) // 4))
                pts.extend((a[0] + (b[0] - a[0]) * t / n, a[1] + (b[1] - a[1]) * t / n)
                           for t in range(n))
        elif "position" in o:
            pts.append((o["position"][0], o["position"][2]))
        for k in kids:
            walk(k)
    for o in objects:
        walk(o)
    return pts


def _spot(course, clear, s, offset, margin, room, tries=20):
    """(s, (x, z)): a place `offset` metres right of the route at s or, failing that, further
    along, that keeps LANE + margin from every part of the route (bends and nearby legs
    included) and `room` from the traffic and the shore; (s, None) when none of the tries
    does."""
    for _ in range(tries):
        x, z = course.side(s, offset)
        if clear.of_lane(x, z) >= LANE + margin and clear.of_traffic(x, z) >= room and \
                clear.free(x, z, room):
            return s, (x, z)
        s += course.length * 0.05
    return s, None


def _along(course, level, key, count, start=0.12, end=0.92):
    """`count` route distances spread over a part of the loop, shifted per level."""
    span = end - start
    return [course.length * (start + span * (k + 0.25 + 0.5 * noise(level, key, k)) / count)
            for k in range(count)]


def _instance(template, name, position, yaw=0.0):
    return {"template": "templates/scenery/" + template, "name": name,
            "position": vec(*position), "rotation": vec(0, yaw, 0)}


# Offsets from the centre line. The traffic keeps to 21-27 m beside the lane and crosses it on
# straights; bodies stay clear of its loops, so that no boat brakes for a barrel for good.
NEAR_EDGE = LANE + 2.5   # between the lane's buoys and the traffic's near leg
OUT_BEYOND = LANE + 20   # beyond the traffic's far leg


def floating_objects(course, level, clear=None):
    """Two barrels and a box adrift together off one side of the lane."""
    clear = clear or _Clearance(course, level)
    side = 1 if level % 2 == 0 else -1
    s, spot = _spot(course, clear, course.length * (0.2 + 0.2 * noise(level, "float")),
                    side * OUT_BEYOND, 12, 12)
    kids = []
    if spot:
        for j, kind in enumerate(("Barrel", "CargoBox", "Barrel")):
            x, z = course.side(s + 7 * j, side * (OUT_BEYOND + 3 * j + 2 * noise(level, "fo", j)))
            kids.append(_instance(kind, "%s%d" % (kind, j), (x, -0.1, z),
                                  360 * noise(level, "fy", j)))
    return thing("FloatingObjects", [0, 0, 0], children=kids)


def marker_buoys(course, level, clear=None):
    """Two tall buoys bobbing just outside the lane's buoys."""
    clear = clear or _Clearance(course, level)
    kids = []
    for k, s in enumerate(_along(course, level, "buoy", 2, 0.45, 0.95)):
        side = -1 if (k + level) % 2 == 0 else 1
        _, spot = _spot(course, clear, s, side * NEAR_EDGE, 1.5, 6)
        if spot:
            kids.append(_instance("MarkerBuoy", "MarkerBuoy%d" % k, (spot[0], 0, spot[1])))
    return thing("MarkerBuoys", [0, 0, 0], children=kids)


def debris(course, level, clear=None):
    """Driftwood, a lost lifebuoy or an old tyre, further out."""
    clear = clear or _Clearance(course, level)
    kind = ("Plank", "Lifebuoy", "OldTyre")[level % 3]
    side = 1 if level % 2 else -1
    _, spot = _spot(course, clear, course.length * (0.6 + 0.25 * noise(level, "debris")),
                    side * (OUT_BEYOND + 3 * noise(level, "dd")), 12, 12)
    kids = [_instance(kind, kind, (spot[0], 0.05, spot[1]), 360 * noise(level, "dy"))] if spot else []
    return thing("Debris", [0, 0, 0], children=kids)


SHARK_CIRCLE = 5.0  # radius the shark swims round its pivot
SHARK_AHEAD = 60.0  # metres from its trigger: about two seconds at racing speed


def shark_body():
    """The shark in its own frame, nose along +z, back just out of the water."""
    return [
        part("Body", [0, -0.25, 0], "Capsule", [0.9, 3.4, 0.8], "SharkSkin", [90, 0, 0]),
        part("Snout", [0, -0.3, 1.6], "Sphere", [0.6, 0.45, 0.7], "SharkSkin"),
        part("Fin", [0, 0.45, -0.1], "Box", [0.1, 1.0, 0.7], "SharkSkin", [-25, 0, 0]),
        part("Tail", [0, 0.1, -1.85], "Box", [0.1, 1.1, 0.5], "SharkSkin", [30, 0, 0]),
        part("FinL", [-0.6, -0.45, 0.4], "Box", [0.7, 0.06, 0.35], "SharkSkin", [0, 0, 20]),
        part("FinR", [0.6, -0.45, 0.4], "Box", [0.7, 0.06, 0.35], "SharkSkin", [0, 0, -20])]


def splash():
    """White water where the shark breaks the surface, gone 2.5 s after it shows (in the
    craft's wake foam)."""
    kids = [part("Ring", [0, 0.05, 0], "Torus", [3.2, 0.4, 3.2], "Foam")]
    for k in range(5):
        a = 2 * math.pi * k / 5
        kids.append(part("Spray%d" % k, [1.3 * math.cos(a), 0.5, 1.3 * math.sin(a)], "Sphere",
                         [0.7, 1.0, 0.7], "Foam"))
    comps = [comp("DisableObjecta")] if have("DisableObjecta") else []
    return thing("Splash", [SHARK_CIRCLE, 0, 0], comps, kids)


def shark(course, level, clear=None):
    """A trigger across the lane and, ahead of it beside the lane, a shark circling a pivot:
    hidden until the player's craft enters the trigger."""
    clear = clear or _Clearance(course, level)
    side = 1 if level % 2 else -1
    ahead, spot = _spot(course, clear, course.length * (0.3 + 0.3 * noise(level, "shark")) +
                        SHARK_AHEAD, side * (NEAR_EDGE + 2 + SHARK_CIRCLE), SHARK_CIRCLE + 2,
                        SHARK_CIRCLE + 8, 12)
    if not spot:
        return []
    s = ahead - SHARK_AHEAD
    pivot_comps = [comp("Rotate")] if have("Rotate") else []
    # Nose along the circle: the pivot turns clockwise seen from above.
    body = thing("Fish", [SHARK_CIRCLE, 0, 0], children=shark_body(), rotation=[0, 180, 0])
    body["scale"] = vec(1.3, 1.3, 1.3)  # big enough to read at racing speed
    fish = thing("Shark", [spot[0], WATER_LEVEL, spot[1]], rotation=[0, course.heading(ahead), 0],
                 active=False, children=[thing("Pivot", [0, 0, 0], pivot_comps, [body]), splash()])
    x, z = course.at(s)
    trigger_comps = [{"type": "BoxCollider", "isTrigger": True, "size": [2 * LANE + 14, 8, 4]}]
    if have("shrkAnimationScript"):
        trigger_comps.append(comp("shrkAnimationScript", Shark="SharkWaters/Shark"))
    zone = thing("SharkTrigger", [x, 2, z], trigger_comps, rotation=[0, course.heading(s), 0])
    return [thing("SharkWaters", [0, 0, 0], children=[zone, fish])]


def _facing_lane(course, s, side):
    """Heading that turns an object's +z toward the lane from the side it stands on."""
    return course.heading(s) - 90 * side


def signs(course, level, clear=None):
    """A ticker board with running arrows, chequered flags and a sign spinning on a pole,
    all just outside the lane's buoys."""
    clear = clear or _Clearance(course, level)
    kids = []
    scroll = [comp("ScrollingTextures", horizontalScrollSpeed=-0.5, verticalScrollSpeed=0)] \
        if have("ScrollingTextures") else []
    side = -1 if level % 2 else 1
    s, spot = _spot(course, clear, course.length * (0.15 + 0.1 * noise(level, "ticker")),
                    side * (NEAR_EDGE + 1), 2, 6)
    if spot:
        kids.append(thing("Ticker", [spot[0], 0, spot[1]],
                          rotation=[0, _facing_lane(course, s, side), 0], children=[
            part("PostL", [-4.2, 2, 0], "Cylinder", [0.3, 4, 0.3], "Chrome"),
            part("PostR", [4.2, 2, 0], "Cylinder", [0.3, 4, 0.3], "Chrome"),
            thing("Board", [0, 3.4, 0], [mesh("Box", [8, 1.2, 0.2], "Ticker")] + scroll)]))
        flag_scroll = [comp("ScrollingTextures", horizontalScrollSpeed=0.35,
                            verticalScrollSpeed=0.08)] if have("ScrollingTextures") else []
        for k in range(2):
            fs = s + 14 + 10 * k
            x, z = course.side(fs, side * NEAR_EDGE)
            if clear.of_lane(x, z) < LANE + 1.5 or clear.of_traffic(x, z) < 4 or \
                    not clear.free(x, z, 3):
                continue
            kids.append(thing("Flag%d" % k, [x, 0, z],
                              rotation=[0, _facing_lane(course, fs, side), 0], children=[
                part("Pole", [0, 3, 0], "Cylinder", [0.15, 6, 0.15], "White"),
                thing("Cloth", [0.9, 5.2, 0], [mesh("Box", [1.8, 1.1, 0.04], "Chequer")] +
                      flag_scroll)]))
    _, spot = _spot(course, clear, course.length * (0.62 + 0.1 * noise(level, "spin")),
                    -side * (NEAR_EDGE + 2), 3.5, 6)
    if spot:
        spin = [comp("Rotate")] if have("Rotate") else []
        kids.append(thing("SpinningSign", [spot[0], 0, spot[1]], children=[
            part("Pole", [0, 3, 0], "Cylinder", [0.3, 6, 0.3], "Chrome"),
            thing("Sign", [0, 6.6, 0], spin, [
                part("Board", [0, 0, 0], "Box", [4, 1.4, 0.25], "Yellow"),
                thing("Front", [0, 0, -0.16], [{"type": "TextMesh", "text": "WAKERACE",
                                                "characterSize": 0.9, "anchor": "MiddleCenter",
                                                "color": [0.1, 0.12, 0.2, 1]}]),
                thing("Back", [0, 0, 0.16], [{"type": "TextMesh", "text": "WAKERACE",
                                              "characterSize": 0.9, "anchor": "MiddleCenter",
                                              "color": [0.1, 0.12, 0.2, 1]}],
                      rotation=[0, 180, 0])])]))
    return thing("Signs", [0, 0, 0], children=kids)


def windmill(course, level, clear=None):
    """A windmill on a rock islet with a water wheel at its foot, well out."""
    clear = clear or _Clearance(course, level)
    side = 1 if level % 3 else -1
    s, spot = _spot(course, clear, course.length * (0.4 + 0.2 * noise(level, "mill")),
                    side * (LANE + 32), 24, 14)
    if not spot:
        return []
    rotor = [comp("RotationScript")] if have("RotationScript") else []
    wheel = [comp("RotatingTyres")] if have("RotatingTyres") else []
    blades = [part("Blade%d" % k, [0, 0, 0], "Box", [7.5, 0.12, 0.7], "White", [0, yaw, 0])
              for k, yaw in enumerate((0, 90))]
    paddles = [part("Paddle%d" % k, [0, 0, 0], "Box", [0.9, 2.6, 0.18], "Wood", [45 * k, 0, 0])
               for k in range(4)]
    return [thing("Windmill", [spot[0], 0, spot[1]],
                  rotation=[0, _facing_lane(course, s, side), 0], children=[
        part("Islet", [0, -1.2, 0], "Sphere", [10, 4, 9], "Rock"),
        part("Tower", [0, 4.5, 0], "Cylinder", [2.4, 8, 2.4], "White"),
        part("Cap", [0, 8.9, 0], "Sphere", [2.8, 1.6, 2.8], "Red"),
        # The rotor's up axis points at the lane: turning about it spins the blades.
        thing("Rotor", [0, 8, 1.5], rotor, [part("Hub", [0, 0, 0], "Cylinder", [0.6, 0.4, 0.6],
                                                  "DarkGrey")] + blades, rotation=[90, 0, 0]),
        # Its own x is the axle, along the islet's shore.
        thing("WaterWheel", [0, 0.6, 4.9], wheel, [
            part("Rim", [0, 0, 0], "Torus", [2.6, 0.25, 2.6], "DarkGrey", [0, 0, 90])] + paddles),
    ])]


def spectators(course, level, clear=None):
    """A pontoon with a small stand and its crowd (CrowdData names the crowd), beyond the
    traffic."""
    clear = clear or _Clearance(course, level)
    side = -1 if level % 2 == 0 else 1
    s, spot = _spot(course, clear, course.length * (0.5 + 0.12 * noise(level, "crowd")),
                    side * (OUT_BEYOND + 3), 17, 12)
    if not spot:
        return []
    # The stand's own +z faces the lane: the rows climb away from it.
    people = []
    for row in range(2):
        for k in range(7):
            colour = SPECTATOR_COLOURS[int(noise(level, "c", row, k) * len(SPECTATOR_COLOURS))
                                       % len(SPECTATOR_COLOURS)]
            people.append(part("Fan%d_%d" % (row, k), [-6 + 2 * k, 1.7 + row * 1.2, 0.6 - row * 1.4],
                               "Capsule", [0.5, 1.2, 0.5], colour))
    crowd = thing("Crowd", [0, 0, 0], children=people)
    comps = [comp("CrowdData", Crowd="./Crowd")] if have("CrowdData") else []
    return [thing("Spectators", [spot[0], 0, spot[1]],
                  rotation=[0, _facing_lane(course, s, side), 0], components=comps, children=[
        part("Pontoon", [0, 0.2, -0.4], "Box", [16, 0.6, 6], "Wood"),
        part("StepA", [0, 0.8, 0.6], "Box", [15, 0.6, 1.4], "White"),
        part("StepB", [0, 1.4, -0.8], "Box", [15, 1.8, 1.4], "White"),
        part("Roof", [0, 4.6, -0.4], "Box", [16, 0.2, 4.2], "Blue", [-8, 0, 0]),
        part("PoleL", [-7.6, 2.4, -2.2], "Cylinder", [0.2, 4.4, 0.2], "Chrome"),
        part("PoleR", [7.6, 2.4, -2.2], "Cylinder", [0.2, 4.4, 0.2], "Chrome"),
        crowd])]


def objects(course, level, shore=None):
    """Every scenery object of level `level` on its course, as scene objects; clear of the
    level's shore (race_shore.Shore) when one is given."""
    clear = _Clearance(course, level, shore)
    return ([floating_objects(course, level, clear), marker_buoys(course, level, clear),
             debris(course, level, clear), signs(course, level, clear)]
            + shark(course, level, clear) + windmill(course, level, clear)
            + spectators(course, level, clear))
