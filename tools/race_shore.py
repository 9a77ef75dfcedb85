"""The shore scenery of the race levels: islands, sand banks, cliffs, quays, piers,
breakwaters, rocks, trees, buildings and landmarks, all from the engine's primitive
meshes. Not a generator itself; race_levels.py builds each level's shore from the
feature list of its course (race_courses.py).

Every piece is a unit mesh stretched by its object's scale, so that all pieces of one
shape and material are drawn together whatever their sizes. What a craft must not pass
through is noted as a solid box besides; race_levels.py folds a level's solid boxes into
a few collision meshes, so that the racers' rays test a handful of objects, not hundreds.
"""
import math

from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)

LANE = 15.0          # half the width of the buoyed lane (as race_levels.py)
SHORE_MARGIN = 6.0   # open water between the lane's edge and anything solid
TREES = ("Palm", "Pine", "Mangrove")

# Materials the shore adds to the shared ones: (what it is for, values).
SHORE_MATERIALS = {
    "Grass": ("Meadows and river banks.", {"color": [0.34, 0.58, 0.24, 1], "specular": 0.02}),
    "Mud": ("Delta sand banks: wet, darker sand.", {"color": [0.62, 0.52, 0.36, 1], "specular": 0.1}),
    "Reed": ("Reeds and dry grass.", {"color": [0.66, 0.64, 0.34, 1], "specular": 0.0}),
    "Jungle": ("Mangrove canopies: deep, dense green.", {"color": [0.10, 0.34, 0.16, 1],
                                                         "specular": 0.05}),
    "Bark": ("Mangrove trunks and roots.", {"color": [0.30, 0.24, 0.18, 1], "specular": 0.0}),
    "Sandstone": ("Canyon walls: red-orange rock.", {"color": [0.70, 0.38, 0.22, 1],
                                                     "specular": 0.02}),
    "Basalt": ("Volcanic rock: nearly black.", {"color": [0.16, 0.14, 0.14, 1], "specular": 0.1}),
    "Lava": ("Glowing lava: unlit.", {"color": [1.0, 0.36, 0.06, 1], "unlit": True}),
    "Ice": ("Glacier ice and icebergs.", {"color": [0.78, 0.9, 0.98, 1], "specular": 0.8}),
    "Snow": ("Snow caps.", {"color": [0.96, 0.97, 1.0, 1], "specular": 0.2}),
    "Coral": ("Coral heads: pink.", {"color": [0.95, 0.42, 0.52, 1], "specular": 0.2}),
    "CoralGold": ("Coral heads: gold.", {"color": [0.98, 0.68, 0.22, 1], "specular": 0.2}),
    # The same as the ring levels' (tools/ring_levels.py writes it too).
    "Concrete": ("Piers and breakwaters.", {"color": [0.66, 0.65, 0.62, 1], "specular": 0.1}),
    "Brick": ("Harbour houses.", {"color": [0.62, 0.28, 0.2, 1], "specular": 0.02}),
    "Plaster": ("Town houses: warm pale plaster.", {"color": [0.92, 0.84, 0.7, 1],
                                                    "specular": 0.02}),
    "Roof": ("Roof tiles.", {"color": [0.5, 0.18, 0.14, 1], "specular": 0.1}),
    "Window": ("Lit windows: unlit warm yellow.", {"color": [1.0, 0.82, 0.42, 1], "unlit": True}),
    "Steel": ("Cranes, rigs and masts.", {"color": [0.36, 0.4, 0.46, 1], "specular": 0.6}),
    "Flag": ("Festival banners: unlit so they stay bright.", {"color": [0.95, 0.2, 0.45, 1],
                                                              "unlit": True}),
}


# ---- pieces -------------------------------------------------------------------------------------


def piece(name, position, shape, dims, material, rotation=None):
    """One mesh: a unit `shape` stretched to `dims` by the object's scale."""
    o = thing(name, position, [mesh(shape, [1, 1, 1], material)], rotation=rotation)
    o["scale"] = vec(*dims)
    return o


def turned(x, z, yaw):
    """(x, z) turned by `yaw` degrees about the vertical (as an object's rotation turns it)."""
    h = math.radians(yaw)
    return (x * math.cos(h) + z * math.sin(h), -x * math.sin(h) + z * math.cos(h))


class Shore:
    """What the builders make for one level: its scene objects and its solid boxes."""

    CELL = 50.0  # metres: the grid that finds the boxes near a place

    def __init__(self, course, level):
        self.course = course
        self.level = level
        self.groups = []   # (group name, objects)
        self.solids = []   # (x, y, z, yaw, sx, sy, sz): boxes about the vertical, world frame
        self.kept = []     # boxes to keep clear that are not shore: ramps, crates, the stands
        self.trees = set()
        self._cells = None

    def add(self, group, objects):
        if objects:
            self.groups.append((group, objects))

    def solid(self, x, y, z, yaw, sx, sy, sz):
        self.solids.append((x, y, z, yaw, sx, sy, sz))
        self._cells = None

    def keep_clear(self, x, z, yaw, sx, sz):
        """Water that other placements must leave alone, though nothing solid of the shore is
        there (a ramp, a row of crates, the start's stands)."""
        self.kept.append((x, 0, z, yaw, sx, 1, sz))
        self._cells = None

    def free(self, x, z, room):
        """Nothing of the shore, solid or kept clear, within `room` metres of (x, z): where the
        traffic and the water life may go."""
        if self._cells is None:
            self._cells = {}
            for box in self.solids + self.kept:
                r = math.hypot(box[4], box[6]) / 2
                for i in range(int(math.floor((box[0] - r) / self.CELL)),
                               int(math.floor((box[0] + r) / self.CELL)) + 1):
                    for j in range(int(math.floor((box[2] - r) / self.CELL)),
                                   int(math.floor((box[2] + r) / self.CELL)) + 1):
                        self._cells.setdefault((i, j), []).append(box)
        reach = int(math.ceil(room / self.CELL))
        ci, cj = int(math.floor(x / self.CELL)), int(math.floor(z / self.CELL))
        for i in range(ci - reach, ci + reach + 1):
            for j in range(cj - reach, cj + reach + 1):
                for box in self._cells.get((i, j), ()):
                    if _box_distance(box, x, z) < room:
                        return False
        return True

    def room(self, x, z, radius):
        """Open water between something of `radius` at (x, z) and the nearest lane edge."""
        return self.course.clearance(x, z) - radius - LANE

    def room_round(self, x, z, rx, rz, turn=0):
        """The least open water between the rim of an ellipse (radii rx, rz turned by `turn`)
        and a lane edge, measured at sixteen points of the rim."""
        rims = [turned(rx * math.cos(a), rz * math.sin(a), turn)
                for a in (k * math.pi / 8 for k in range(16))]
        return min(self.room(x + u, z + v, 0) for u, v in rims)

    def fits(self, x, z, radius, margin=SHORE_MARGIN):
        return self.room(x, z, radius) >= margin

    def objects(self):
        return [thing(name, [0, 0, 0], children=kids) for name, kids in self.groups]


def _box_distance(box, x, z):
    """Distance on the water from (x, z) to a box about the vertical (0 inside it)."""
    bx, _, bz, yaw, sx, _, sz = box
    u, v = turned(x - bx, z - bz, -yaw)
    du, dv = max(0.0, abs(u) - sx / 2), max(0.0, abs(v) - sz / 2)
    return math.hypot(du, dv)


def rnd(*keys):
    return noise("shore", *keys)


# ---- islands ------------------------------------------------------------------------------------


def island(shore, name, at, size, height, turn=0, hills=1, trees=0, tree="Palm", rocks=0,
           hut=False, crag=False, lighthouse=False, ground="Sand", top="Leaves", rock="Rock",
           snow=False, margin=13.0):
    """A dome of sand with a grassy top, hills, rocks, trees, and maybe a hut or a lighthouse."""
    cx, cz = at
    rx, rz = size[0] / 2, size[1] / 2
    room = shore.room_round(cx, cz, rx, rz, turn)
    assert room >= margin, "%s is %.0f m from the lane" % (name, room)
    h = height

    def ground_at(d):
        # Height of the top dome at a fraction d of the way to the beach.
        return -0.12 * h + 0.475 * h * math.sqrt(max(0.0, 1 - (d / 0.775) ** 2))
    kids = [piece("Beach", [0, -h * 0.25, 0], "Sphere", [rx * 2, h, rz * 2], ground)]
    if top:
        kids.append(piece("Top", [0, -h * 0.12, 0], "Sphere", [rx * 1.55, h * 0.95, rz * 1.55], top))
    for k in range(hills):
        a = rnd(name, "hill", k) * 2 * math.pi
        d = 0.2 * rnd(name, "hd", k)
        s = 0.35 + 0.2 * rnd(name, "hs", k)
        kids.append(piece("Hill%d" % k, [math.cos(a) * rx * d, 0, math.sin(a) * rz * d], "Sphere",
                          [rx * s * 2, h * (0.9 + 0.5 * rnd(name, "hh", k)), rz * s * 2],
                          top or ground))
    for r in range(rocks):
        a = rnd(name, "rock", r) * 2 * math.pi
        d = 0.6 + 0.3 * rnd(name, "rd", r)
        s = 3 + 6 * rnd(name, "rs", r)
        kids.append(piece("Rock%d" % r, [math.cos(a) * rx * d, s * 0.2, math.sin(a) * rz * d],
                          "Sphere", [s * 1.3, s, s * 1.1], rock, [0, rnd(name, "rr", r) * 360, 0]))
    if crag:
        kids.append(piece("Crag", [0, h * 0.2, 0], "Sphere", [rx * 0.9, h * 1.5, rz * 0.8], rock))
        if snow:
            kids.append(piece("Snow", [0, h * 0.75, 0], "Sphere", [rx * 0.5, h * 0.5, rz * 0.45],
                              "Snow"))
    if lighthouse:
        kids.append(lighthouse_tower("Lighthouse", [rx * 0.1, h * (0.95 if crag else 0.35) - 1, 0]))
    for p in range(trees):
        a = rnd(name, "tree", p) * 2 * math.pi
        d = 0.32 + 0.3 * rnd(name, "td", p)
        x, z = math.cos(a) * rx * d, math.sin(a) * rz * d
        kids.append(tree_at(shore, tree, "%s%d" % (tree, p), [x, ground_at(d) - 0.3, z],
                            rnd(name, "ty", p) * 360, 0.7 + 0.5 * rnd(name, "ts", p),
                            -8 + 16 * rnd(name, "tl", p) if tree == "Palm" else 0))
    if hut:
        kids.append(thing("Hut", [rx * 0.45, ground_at(0.5), -rz * 0.2], rotation=[0, 20, 0],
                          children=hut_pieces(rz)))
    shore.solid(cx, 0, cz, turn, rx * 1.4, 6, rz * 1.4)
    return thing(name, [cx, 0, cz], rotation=[0, turn, 0], children=kids)


def hut_pieces(reach):
    return [piece("Walls", [0, 1.4, 0], "Box", [5, 2.8, 4], "Wood"),
            piece("Roof", [0, 3.2, 0], "Box", [6, 0.6, 5], "Sand", [0, 0, 8]),
            piece("Jetty", [0, -0.6, 2 + min(reach * 0.4, 8)], "Box", [1.6, 0.3, min(reach * 0.8, 16)],
                  "Wood")]


def lighthouse_tower(name, position, scale=1.0):
    s = scale
    return thing(name, position, children=[
        piece("Tower", [0, 6 * s, 0], "Cylinder", [3 * s, 12 * s, 3 * s], "White"),
        piece("BandA", [0, 4 * s, 0], "Cylinder", [3.1 * s, 1.6 * s, 3.1 * s], "Red"),
        piece("BandB", [0, 8.5 * s, 0], "Cylinder", [3.1 * s, 1.6 * s, 3.1 * s], "Red"),
        piece("Lamp", [0, 13 * s, 0], "Cylinder", [2.2 * s, 2 * s, 2.2 * s], "Glow"),
        piece("Cap", [0, 14.5 * s, 0], "Sphere", [2.8 * s, 1.6 * s, 2.8 * s], "Red")])


def tree_at(shore, kind, name, position, yaw, size, lean=0):
    shore.trees.add(kind)
    return {"template": "templates/race/" + kind, "name": name, "position": vec(*position),
            "rotation": vec(0, yaw, lean), "scale": vec(size, size, size)}


# ---- along the route ------------------------------------------------------------------------------


def _steps(course, span, step):
    s0, s1 = span[0] * course.length, span[1] * course.length
    n = max(1, int(round((s1 - s0) / step)))
    return [s0 + (s1 - s0) * (k + 0.5) / n for k in range(n)], (s1 - s0) / n


def _fits_along(shore, x, z, heading, half_length, half_width, margin):
    """A piece of that footprint along `heading` keeps its margin from every lane (three probes)."""
    fx, fz = math.sin(math.radians(heading)), math.cos(math.radians(heading))
    return all(shore.fits(x + fx * t * half_length, z + fz * t * half_length, half_width, margin)
               for t in (-0.8, 0, 0.8))


def bank(shore, name, span, side, near, width, height=3.0, ground="Sand", top=None, tree=None,
         trees_per_piece=0, reeds=0, step=40.0):
    """A low bank of sand (or mud) beside the lane, `near` metres from the centre line."""
    course = shore.course
    spots, length = _steps(course, span, step)
    kids = []
    for k, s in enumerate(spots):
        x, z = course.side(s, side * (near + width / 2))
        heading = course.heading(s)
        if not _fits_along(shore, x, z, heading, length * 0.6, width * 0.4, SHORE_MARGIN):
            continue
        wide = width * (0.85 + 0.3 * rnd(name, "w", k))
        kids.append(piece("Bank%d" % k, [x, -height * 0.3, z], "Sphere",
                          [wide, height, length * 1.7], ground, [0, heading, 0]))
        if top:
            kids.append(piece("Top%d" % k, [x, -height * 0.18, z], "Sphere",
                              [wide * 0.6, height * 0.95, length * 1.2], top, [0, heading, 0]))
        for t in range(trees_per_piece):
            u = (rnd(name, "tu", k, t) - 0.5) * wide * 0.4
            v = (rnd(name, "tv", k, t) - 0.5) * length
            dx, dz = turned(u, v, heading)
            kids.append(tree_at(shore, tree, "Tree%d_%d" % (k, t), [x + dx, height * 0.35, z + dz],
                                rnd(name, "ty", k, t) * 360, 0.7 + 0.5 * rnd(name, "ts", k, t),
                                -6 + 12 * rnd(name, "tl", k, t) if tree == "Palm" else 0))
        for r in range(reeds):
            u = -side * wide * (0.3 + 0.15 * rnd(name, "ru", k, r))
            v = (rnd(name, "rv", k, r) - 0.5) * length
            dx, dz = turned(u, v, heading)
            kids.append(piece("Reeds%d_%d" % (k, r), [x + dx, 0.6, z + dz], "Cylinder",
                              [2.5, 2.2 + rnd(name, "rh", k, r), 2.5], "Reed"))
        shore.solid(x, 0, z, heading, wide * 0.75, 6, length * 1.05)
    shore.add(name, kids)


def cliff(shore, name, span, side, near, height, depth=30.0, rock="Rock", cap=None, boulders=1,
          step=36.0):
    """A wall of rock (or ice) beside the lane: tall blocks leaning back, with boulders at
    their foot and maybe a cap of snow."""
    course = shore.course
    spots, length = _steps(course, span, step)
    kids = []
    for k, s in enumerate(spots):
        x, z = course.side(s, side * (near + depth / 2))
        heading = course.heading(s)
        if not _fits_along(shore, x, z, heading, length * 0.55, depth * 0.5, SHORE_MARGIN - 2):
            continue
        tall = height * (0.75 + 0.5 * rnd(name, "h", k))
        lean = side * (4 + 6 * rnd(name, "l", k))
        kids.append(piece("Wall%d" % k, [x, tall / 2 - 2, z], "Box", [depth, tall, length * 1.15],
                          rock, [0, heading, lean]))
        if cap:
            kids.append(piece("Cap%d" % k, [x, tall - 2, z], "Sphere",
                              [depth * 1.05, 4 + 3 * rnd(name, "c", k), length * 1.2], cap,
                              [0, heading, lean]))
        for b in range(boulders):
            u = -side * depth * 0.5
            v = (rnd(name, "bv", k, b) - 0.5) * length
            dx, dz = turned(u, v, heading)
            size = 4 + 5 * rnd(name, "bs", k, b)
            if shore.fits(x + dx, z + dz, size * 0.6, SHORE_MARGIN - 2):
                kids.append(piece("Boulder%d_%d" % (k, b), [x + dx, size * 0.15, z + dz], "Sphere",
                                  [size * 1.3, size, size * 1.1], rock,
                                  [0, rnd(name, "br", k, b) * 360, 0]))
        shore.solid(x, tall / 2 - 2, z, heading, depth, tall, length * 1.1)
    shore.add(name, kids)


def building(name, position, yaw, width, depth, floors, walls="Plaster", lit=False, roof=True):
    """A house: walls, a roof ridge and, lit, rows of windows on the side facing the water."""
    high = 3.2 * floors
    kids = [piece("Walls", [0, high / 2, 0], "Box", [width, high, depth], walls)]
    if roof:
        kids.append(piece("Roof", [0, high, 0], "Box", [width * 1.02, depth * 0.42, depth * 0.42],
                          "Roof", [45, 0, 0]))
    else:
        kids.append(piece("Parapet", [0, high + 0.3, 0], "Box", [width + 0.4, 0.6, depth + 0.4],
                          "Concrete"))
    if lit:
        for f in range(floors):
            kids.append(piece("Windows%d" % f, [0, 1.7 + 3.2 * f, -depth / 2 - 0.05], "Box",
                              [width * 0.8, 1.1, 0.1], "Window"))
    return thing(name, position, rotation=[0, yaw, 0], children=kids)


def quay(shore, name, span, side, near, depth=26.0, height=1.6, houses=True, lit=False,
         walls=("Plaster", "Brick"), step=30.0, lamps=False):
    """A stone quay along the lane with a row of houses facing the water."""
    course = shore.course
    spots, length = _steps(course, span, step)
    kids = []
    for k, s in enumerate(spots):
        x, z = course.side(s, side * (near + depth / 2))
        heading = course.heading(s)
        if not _fits_along(shore, x, z, heading, length * 0.55, depth * 0.5, SHORE_MARGIN):
            continue
        kids.append(piece("Quay%d" % k, [x, height / 2 - 1, z], "Box",
                          [depth, height + 2, length * 1.06], "Concrete", [0, heading, 0]))
        if houses:
            floors = 2 + int(3 * rnd(name, "f", k))
            hx, hz = course.side(s, side * (near + depth * 0.62))
            # The house's front (its -z face) looks at the lane.
            yaw = heading + (90 if side > 0 else -90)
            kids.append(building("House%d" % k, [hx, height, hz], yaw, length * 0.9,
                                 depth * 0.55, floors, walls[k % len(walls)], lit))
        if lamps and k % 2 == 0:
            lx, lz = course.side(s, side * (near + 1.5))
            kids.append(lamp_post("Lamp%d" % k, [lx, height, lz]))
        shore.solid(x, 0, z, heading, depth, 6, length * 1.06)
    shore.add(name, kids)


def lamp_post(name, position, tall=6.0):
    return thing(name, position, children=[
        piece("Pole", [0, tall / 2, 0], "Cylinder", [0.25, tall, 0.25], "Steel"),
        piece("Lamp", [0, tall + 0.2, 0], "Sphere", [0.9, 0.9, 0.9], "Glow")])


def pier(shore, name, f, side, near, length, width=7.0, hut=True, lamps=False):
    """A wooden pier on posts, reaching from the shore toward the lane, its head `near` metres
    from the centre line."""
    course = shore.course
    s = f * course.length
    yaw = course.heading(s)  # its x axis points away from the lane's centre line
    cx, cz = course.side(s, side * (near + length / 2))
    assert shore.fits(*course.side(s, side * near), width / 2, SHORE_MARGIN), name
    kids = [piece("Deck", [0, 1.2, 0], "Box", [length, 0.35, width], "Wood")]
    for k in range(int(length // 6) + 1):
        u = -length / 2 + k * length / max(1, int(length // 6))
        for w in (-1, 1):
            kids.append(piece("Post%d%s" % (k, "LR"[w > 0]), [u, -0.2, w * (width / 2 - 0.3)],
                              "Cylinder", [0.4, 2.8, 0.4], "Wood"))
    head = -side * length / 2
    if hut:
        kids.append(piece("Shed", [head * 0.55, 2.8, 0], "Box", [4, 2.8, 4], "Wood"))
        kids.append(piece("ShedRoof", [head * 0.55, 4.4, 0], "Box", [4.6, 0.4, 4.6], "Roof"))
    if lamps:
        for k, u in enumerate((head * 0.95, head * 0.2)):
            kids.append(lamp_post("Lamp%d" % k, [u, 1.4, width / 2 - 0.4], 4.0))
    shore.solid(cx, 0.3, cz, yaw, length, 3.4, width)
    shore.add(name, [thing("Pier", [cx, 0, cz], rotation=[0, yaw, 0], children=kids)])


def jetty(shore, name, start, end, width=8.0, lamps=False, shed=True):
    """A long wooden jetty on posts between two points, a shed at its far end."""
    (x0, z0), (x1, z1) = start, end
    length = math.dist(start, end)
    yaw = yaw_of(x1 - x0, z1 - z0)
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    for t in (0, 0.25, 0.5, 0.75, 1):
        assert shore.fits(x0 + (x1 - x0) * t, z0 + (z1 - z0) * t, width / 2), name
    kids = [piece("Deck", [0, 1.2, 0], "Box", [width, 0.35, length], "Wood")]
    posts = max(1, int(length // 8))
    for k in range(posts + 1):
        v = -length / 2 + k * length / posts
        for w in (-1, 1):
            kids.append(piece("Post%d%s" % (k, "LR"[w > 0]), [w * (width / 2 - 0.3), -0.2, v],
                              "Cylinder", [0.45, 2.8, 0.45], "Wood"))
        if lamps and k % 3 == 0:
            kids.append(lamp_post("Lamp%d" % k, [width / 2 - 0.4, 1.4, v], 4.5))
    if shed:
        kids.append(piece("Shed", [0, 2.9, length / 2 - 4], "Box", [5, 3, 5], "Wood"))
        kids.append(piece("ShedRoof", [0, 4.6, length / 2 - 4], "Box", [5.6, 0.4, 5.6], "Roof"))
    shore.solid(cx, 0.3, cz, yaw, width, 3.4, length)
    shore.add(name, [thing("Jetty", [cx, 0, cz], rotation=[0, yaw, 0], children=kids)])


def moored(shore, name, span, side, near, every=45.0, paints=("White", "Blue", "Red")):
    """Boats moored in a row off a quay, bows along the lane."""
    course = shore.course
    spots, _ = _steps(course, span, every)
    kids = []
    for k, s in enumerate(spots):
        x, z = course.side(s, side * near)
        if not shore.fits(x, z, 4, SHORE_MARGIN - 2):
            continue
        yaw = course.heading(s) + (180 if k % 2 else 0)
        long = 9 + 5 * rnd(name, "l", k)
        paint = paints[k % len(paints)]
        kids.append(thing("Boat%d" % k, [x, 0, z], rotation=[0, yaw, 0], children=[
            piece("Hull", [0, -0.3, 0], "Hull", [long * 0.33, long * 0.16, long], paint),
            piece("Cabin", [0, 1.2, -long * 0.1], "Box", [long * 0.2, 1.4, long * 0.3], "White"),
            piece("Mast", [0, 4, long * 0.05], "Cylinder", [0.2, 7, 0.2], "Chrome")]))
        shore.solid(x, 0, z, yaw, long * 0.3, 6, long * 0.9)
    shore.add(name, kids)


def breakwater(shore, name, span, side, near, width=12.0, light=True, step=14.0):
    """A breakwater of piled rocks on a concrete core, with a lighthouse at its far end."""
    course = shore.course
    spots, length = _steps(course, span, step)
    kids, last = [], None
    for k, s in enumerate(spots):
        x, z = course.side(s, side * (near + width / 2))
        heading = course.heading(s)
        if not _fits_along(shore, x, z, heading, length * 0.6, width * 0.5, SHORE_MARGIN):
            continue
        kids.append(piece("Core%d" % k, [x, 0.5, z], "Box", [width * 0.5, 3, length * 1.1],
                          "Concrete", [0, heading, 0]))
        for b in range(3):
            u = (b - 1) * width * 0.32
            dx, dz = turned(u, 0, heading)
            size = width * (0.35 + 0.2 * rnd(name, "s", k, b))
            kids.append(piece("Rock%d_%d" % (k, b), [x + dx, 0.2, z + dz], "Sphere",
                              [size, size * 0.7, size * 1.2], "Rock",
                              [0, rnd(name, "r", k, b) * 360, 0]))
        shore.solid(x, 0, z, heading, width * 0.8, 6, length * 1.1)
        last = (x, z)
    if light and last:
        kids.append(lighthouse_tower("Lighthouse", [last[0], 1.5, last[1]]))
    shore.add(name, kids)


# ---- scattered things -----------------------------------------------------------------------------


def boulder(name, size, material="Rock"):
    return [piece(name, [0, size * 0.1, 0], "Sphere", [size * 1.3, size, size * 1.1], material)]


def coral(name, size):
    kids = [piece("Head", [0, -size * 0.05, 0], "Sphere", [size * 1.4, size, size * 1.2], "Coral")]
    for k, (dx, dz) in enumerate(((0.5, 0.3), (-0.4, 0.4), (0.1, -0.5))):
        kids.append(piece("Branch%d" % k, [dx * size, size * 0.15, dz * size], "Cylinder",
                          [size * 0.25, size * 0.9, size * 0.25], "CoralGold" if k % 2 else "Coral",
                          [18 * dz, 0, -18 * dx]))
    return kids


def iceberg(name, size):
    return [piece("Ice", [0, size * 0.05, 0], "Sphere", [size * 1.6, size * 0.9, size * 1.2], "Ice"),
            piece("Peak", [size * 0.2, size * 0.4, 0], "Box", [size * 0.7, size * 0.8, size * 0.6],
                  "Snow", [8, 30, 12])]


def lava_rock(name, size):
    return [piece("Rock", [0, size * 0.1, 0], "Sphere", [size * 1.3, size, size * 1.1], "Basalt"),
            piece("Glow", [0, size * 0.45, 0], "Sphere", [size * 0.5, size * 0.2, size * 0.5], "Lava")]


def sea_stack(name, size):
    """A tall column of rock standing out of the sea, seen from far off."""
    tall = size * 3
    return [piece("Column", [0, tall * 0.35, 0], "Sphere", [size * 1.2, tall, size], "Rock"),
            piece("Foot", [0, 0, 0], "Sphere", [size * 1.8, size * 0.8, size * 1.5], "Rock"),
            piece("Top", [0, tall * 0.82, 0], "Sphere", [size * 0.8, size * 0.5, size * 0.7],
                  "Grass")]


SCATTERED = {
    # kind: (pieces, solid, size range in metres)
    "rock": (boulder, True, (3, 9)),
    "coral": (coral, True, (4, 8)),
    "iceberg": (iceberg, True, (6, 16)),
    "lava": (lava_rock, True, (3, 8)),
    "stack": (sea_stack, True, (6, 12)),
}


def cay(shore, name, size):
    """A small sand cay with a palm or two: the lagoons' and reefs' landmarks near the lane."""
    kids = [piece("Sand", [0, -size * 0.12, 0], "Sphere", [size * 2.2, size * 0.5, size * 1.8],
                  "Sand")]
    for k in range(1 + int(2 * rnd(name, "palms"))):
        u, v = (rnd(name, "u", k) - 0.5) * size, (rnd(name, "v", k) - 0.5) * size * 0.8
        kids.append(tree_at(shore, "Palm", "Palm%d" % k, [u, size * 0.08, v],
                            rnd(name, "y", k) * 360, 0.8 + 0.4 * rnd(name, "s", k),
                            -10 + 20 * rnd(name, "l", k)))
    return kids


def scatter(shore, name, kind, count, near, far, span=(0.0, 1.0), side=0, tree_size=(0.8, 1.3)):
    """`count` things of a kind (a scattered rock, coral head, iceberg, sea stack, sand cay or
    a tree) between `near` and `far` metres from the centre line, on either side (or `side`),
    where they fit."""
    course = shore.course
    kids, tries = [], 0
    while len(kids) < count and tries < count * 12:
        tries += 1
        f = span[0] + (span[1] - span[0]) * rnd(name, "f", tries)
        s = f * course.length
        d = near + (far - near) * rnd(name, "d", tries)
        sd = side or (1 if rnd(name, "side", tries) < 0.5 else -1)
        x, z = course.side(s, sd * d)
        yaw = rnd(name, "y", tries) * 360
        if kind in TREES:
            if not shore.fits(x, z, 2.0, SHORE_MARGIN):
                continue
            size = tree_size[0] + (tree_size[1] - tree_size[0]) * rnd(name, "s", tries)
            root = tree_at(shore, kind, "%s%d" % (kind, len(kids)), [x, 0, z], yaw, size)
            if kind == "Mangrove":
                shore.solid(x, 0, z, yaw, 2.5 * size, 6, 2.5 * size)
            kids.append(root)
            continue
        if kind == "cay":
            size = 4 + 3 * rnd(name, "s", tries)
            if not shore.fits(x, z, size * 1.1, SHORE_MARGIN):
                continue
            kids.append(thing("Cay%d" % len(kids), [x, 0, z], rotation=[0, yaw, 0],
                              children=cay(shore, "%s%d" % (name, len(kids)), size)))
            shore.solid(x, 0, z, yaw, size * 1.6, 6, size * 1.3)
            continue
        make, solid, (lo, hi) = SCATTERED[kind]
        size = lo + (hi - lo) * rnd(name, "s", tries)
        if not shore.fits(x, z, size * 0.8, SHORE_MARGIN):
            continue
        kids.append(thing("%s%d" % (kind.title(), len(kids)), [x, 0, z], rotation=[0, yaw, 0],
                          children=make(kind, size)))
        if solid:
            shore.solid(x, 0, z, yaw, size * 0.9, 6, size * 0.8)
    shore.add(name, kids)


# ---- landmarks (far from the lane, or standing where the course leaves room) ------------------------


def mountain(shore, name, at, radius, height, rock="Rock", snow=None, top=None, lava=False):
    """A big cone of rock rising from the water: a ridge of stacked domes, maybe snow-capped or
    with a glowing crater."""
    x, z = at
    assert shore.fits(x, z, radius, SHORE_MARGIN + 10), "%s is too close to the lane" % name
    kids = [piece("Foot", [0, -height * 0.1, 0], "Sphere", [radius * 2, height * 0.7, radius * 2],
                  top or rock),
            piece("Flank", [0, height * 0.15, 0], "Sphere", [radius * 1.3, height * 1.0,
                                                              radius * 1.3], rock),
            piece("Peak", [0, height * 0.5, 0], "Sphere", [radius * 0.7, height * 0.7,
                                                            radius * 0.7], rock)]
    if snow:
        kids.append(piece("Snow", [0, height * 0.78, 0], "Sphere",
                          [radius * 0.45, height * 0.25, radius * 0.45], snow))
    if lava:
        kids.append(piece("Crater", [0, height * 0.84, 0], "Cylinder",
                          [radius * 0.3, height * 0.04, radius * 0.3], "Lava"))
        for k in range(3):
            a = k * 2.1 + 0.4
            kids.append(piece("Flow%d" % k, [math.cos(a) * radius * 0.32, height * 0.45,
                                             math.sin(a) * radius * 0.32], "Box",
                              [radius * 0.08, height * 0.7, radius * 0.04], "Lava",
                              [0, -math.degrees(a), 38]))
    shore.solid(x, 0, z, 0, radius * 1.4, 6, radius * 1.4)
    shore.add(name, [thing("Mountain", [x, 0, z], children=kids)])


def crane(name, position, yaw, tall=26.0):
    return thing(name, position, rotation=[0, yaw, 0], children=[
        piece("LegA", [-3, tall / 2, -3], "Box", [0.8, tall, 0.8], "Orange"),
        piece("LegB", [3, tall / 2, -3], "Box", [0.8, tall, 0.8], "Orange"),
        piece("LegC", [-3, tall / 2, 3], "Box", [0.8, tall, 0.8], "Orange"),
        piece("LegD", [3, tall / 2, 3], "Box", [0.8, tall, 0.8], "Orange"),
        piece("Cab", [0, tall + 1.5, 0], "Box", [8, 3, 8], "Orange"),
        piece("Boom", [0, tall + 2, -14], "Box", [1.4, 1.4, 36], "Orange")])


def containers(name, position, yaw, rows, cols, tiers):
    paints = ("Red", "Blue", "Green", "Yellow", "Orange", "White")
    kids = []
    for r in range(rows):
        for c in range(cols):
            for t in range(tiers):
                if rnd(name, r, c, t) < 0.25 * t:
                    continue
                kids.append(piece("Box%d_%d_%d" % (r, c, t), [c * 6.4, 1.3 + t * 2.6, r * 2.7],
                                  "Box", [6.1, 2.5, 2.45],
                                  paints[int(rnd(name, "p", r, c, t) * len(paints))]))
    return thing(name, position, rotation=[0, yaw, 0], children=kids)


def terminal(shore, name, at, size, yaw, cranes=2, stacks=3, lit=False):
    """A flat container terminal on its own pier: concrete, stacks of containers, cranes."""
    x, z = at
    room = shore.room(x, z, max(size) / 2)
    assert room >= SHORE_MARGIN, "%s is %.0f m from the lane" % (name, room)
    w, d = size
    kids = [piece("Apron", [0, 0.2, 0], "Box", [w, 3, d], "Concrete")]
    for k in range(stacks):
        kids.append(containers("Stack%d" % k, [-w * 0.35 + k * w * 0.28, 1.7, -d * 0.25], 0, 3, 3,
                               3))
    for k in range(cranes):
        kids.append(crane("Crane%d" % k, [-w * 0.3 + k * w * 0.5, 1.7, d * 0.3], 180))
    if lit:
        for k in range(4):
            kids.append(lamp_post("Lamp%d" % k, [-w * 0.45 + k * w * 0.3, 1.7, d * 0.46], 8))
    shore.solid(x, 0, z, yaw, w, 6, d)
    shore.add(name, [thing("Terminal", [x, 0, z], rotation=[0, yaw, 0], children=kids)])


def town(shore, name, at, yaw, rows, cols, lit=False, spacing=16.0, tall=(2, 6)):
    """Blocks of houses on a landmass: a town or a city seen from the water."""
    x, z = at
    w, d = cols * spacing + 12, rows * spacing + 12
    room = shore.room(x, z, max(w, d) / 2)
    assert room >= SHORE_MARGIN, "%s is %.0f m from the lane" % (name, room)
    kids = [piece("Ground", [0, -0.5, 0], "Box", [w, 3, d], "Concrete")]
    for r in range(rows):
        for c in range(cols):
            floors = tall[0] + int((tall[1] - tall[0] + 1) * rnd(name, r, c))
            kids.append(building("Block%d_%d" % (r, c),
                                 [(c - (cols - 1) / 2) * spacing, 1.0,
                                  (r - (rows - 1) / 2) * spacing],
                                 0, spacing * 0.7, spacing * 0.7, floors,
                                 ("Plaster", "Brick", "Concrete")[(r + c) % 3], lit,
                                 roof=floors < 4))
    shore.solid(x, 0, z, yaw, w, 8, d)
    shore.add(name, [thing("Town", [x, 0, z], rotation=[0, yaw, 0], children=kids)])


def wreck(shore, name, at, yaw, length=30.0):
    """A rusty ship aground, listing."""
    x, z = at
    assert shore.fits(x, z, length / 2, SHORE_MARGIN), name
    kids = [piece("Hull", [0, -1.5, 0], "Hull", [length * 0.22, length * 0.22, length], "Steel"),
            piece("Bridge", [0, 3.2, -length * 0.25], "Box", [length * 0.14, 4, length * 0.14],
                  "White"),
            piece("Funnel", [0, 6, -length * 0.32], "Cylinder", [1.8, 4, 1.8], "Red")]
    shore.solid(x, 0, z, yaw, length * 0.22, 6, length)
    shore.add(name, [thing("Wreck", [x, 0, z], rotation=[0, yaw, 18], children=kids)])


def platform(shore, name, at, yaw):
    """An offshore platform on four legs with a flare stack."""
    x, z = at
    assert shore.fits(x, z, 22, SHORE_MARGIN), name
    kids = []
    for k, (dx, dz) in enumerate(((-12, -12), (12, -12), (-12, 12), (12, 12))):
        kids.append(piece("Leg%d" % k, [dx, 8, dz], "Cylinder", [2.4, 22, 2.4], "Steel"))
    kids += [piece("Deck", [0, 19, 0], "Box", [32, 2, 32], "Steel"),
             piece("Block", [-6, 24, -4], "Box", [14, 8, 16], "White"),
             piece("Derrick", [8, 32, 6], "Box", [4, 24, 4], "Red"),
             piece("Flame", [8, 45, 6], "Sphere", [3, 5, 3], "Lava")]
    shore.solid(x, 0, z, yaw, 28, 6, 28)
    shore.add(name, [thing("Platform", [x, 0, z], rotation=[0, yaw, 0], children=kids)])


def marker_tower(name, position, colour="Red", lit=False):
    """A channel marker: a striped pole on a rock, with a light."""
    return thing(name, position, children=[
        piece("Rock", [0, 0, 0], "Sphere", [4, 2.4, 4], "Rock"),
        piece("Pole", [0, 4, 0], "Cylinder", [0.7, 7, 0.7], colour),
        piece("Band", [0, 5, 0], "Cylinder", [0.75, 1.2, 0.75], "White"),
        piece("Light", [0, 8, 0], "Sphere", [1.1, 1.1, 1.1], "Glow" if lit else colour)])


def markers(shore, name, count, near, colour="Red", lit=False):
    """Channel markers spread round the course, alternating sides."""
    course = shore.course
    kids = []
    for k in range(count):
        s = course.length * (k + 0.3) / count
        side = 1 if k % 2 else -1
        x, z = course.side(s, side * near)
        if shore.fits(x, z, 2.5, SHORE_MARGIN):
            kids.append(marker_tower("Marker%d" % k, [x, 0, z], colour, lit))
            shore.solid(x, 0, z, 0, 3, 6, 3)
    shore.add(name, kids)


def stands(shore, name, f, side, near, length=60.0, colour="Red"):
    """A spectators' stand on a pontoon beside the lane, with banners."""
    course = shore.course
    s = f * course.length
    x, z = course.side(s, side * (near + 6))
    heading = course.heading(s)
    assert shore.fits(x, z, 6, SHORE_MARGIN - 2), name
    yaw = heading + (0 if side > 0 else 180)
    kids = [piece("Pontoon", [0, 0.2, 0], "Box", [12, 0.6, length], "Wood"),
            piece("StepA", [1.5, 1.2, 0], "Box", [3, 1.6, length - 4], "White"),
            piece("StepB", [3.5, 2.2, 0], "Box", [3, 3.6, length - 4], "White"),
            piece("StepC", [5.5, 3.2, 0], "Box", [3, 5.6, length - 4], "White"),
            piece("Roof", [3.5, 8.0, 0], "Box", [8, 0.3, length - 2], colour, [0, 0, 6])]
    for k in range(int(length // 12)):
        v = -length / 2 + 6 + k * 12
        kids.append(piece("Banner%d" % k, [-0.8, 3.2, v], "Box", [0.2, 2.4, 8],
                          "Flag" if k % 2 else "Yellow"))
    shore.solid(x, 0, z, yaw, 12, 6, length)
    shore.add(name, [thing("Stand", [x, 0, z], rotation=[0, yaw, 0], children=kids)])


BUILDERS = {
    "island": island, "bank": bank, "cliff": cliff, "quay": quay, "pier": pier,
    "breakwater": breakwater, "scatter": scatter, "mountain": mountain, "terminal": terminal,
    "town": town, "wreck": wreck, "platform": platform, "markers": markers, "stands": stands,
    "jetty": jetty, "moored": moored,
}


def build(course, level, features):
    """The shore of one level from its course's feature list: [(builder, fields), ...]."""
    shore = Shore(course, level)
    for kind, fields in features:
        if kind == "island":
            shore.add(fields["name"], [island(shore, **fields)])
        else:
            BUILDERS[kind](shore, **fields)
    return shore


# ---- tree templates --------------------------------------------------------------------------------


def palm_template():
    tall = 8
    return {"name": "Palm", "children": [
        part("Trunk", [0, tall / 2, 0], "Cylinder", [0.55, tall, 0.55], "Wood"),
        part("Crown", [0, tall + 0.2, 0], "Sphere", [4.2, 1.1, 4.2], "Leaves"),
        part("FrondA", [0, tall - 0.2, 0], "Box", [6.5, 0.15, 1.0], "Leaves", [0, 30, 12]),
        part("FrondB", [0, tall - 0.2, 0], "Box", [6.5, 0.15, 1.0], "Leaves", [0, -40, -12]),
        part("FrondC", [0, tall - 0.2, 0], "Box", [1.0, 0.15, 6.5], "Leaves", [10, 0, 0])]}


def pine_template():
    return {"name": "Pine", "children": [
        part("Trunk", [0, 2, 0], "Cylinder", [0.6, 4, 0.6], "Wood"),
        part("Lower", [0, 5, 0], "Cylinder", [5, 3.2, 5], "Jungle"),
        part("Middle", [0, 7.6, 0], "Cylinder", [3.6, 2.8, 3.6], "Jungle"),
        part("Upper", [0, 9.8, 0], "Cylinder", [2.2, 2.4, 2.2], "Jungle"),
        part("Tip", [0, 11.6, 0], "Sphere", [1.2, 1.8, 1.2], "Jungle")]}


def mangrove_template():
    roots = [part("Root%d" % k, [math.cos(k * 2.1) * 1.2, 0.6, math.sin(k * 2.1) * 1.2], "Cylinder",
                  [0.25, 2.4, 0.25], "Bark", [math.sin(k * 2.1) * 28, 0, -math.cos(k * 2.1) * 28])
             for k in range(3)]
    return {"name": "Mangrove", "children": roots + [
        part("Trunk", [0, 3, 0], "Cylinder", [0.5, 4.4, 0.5], "Bark"),
        part("Canopy", [0, 6.2, 0], "Sphere", [7, 3.4, 6.4], "Jungle"),
        part("Crown", [0.8, 7.6, -0.5], "Sphere", [4.4, 2.6, 4.2], "Leaves")]}


TREE_TEMPLATES = {"Palm": (palm_template, "A palm tree, 8 m tall."),
                  "Pine": (pine_template, "A pine, 12 m tall."),
                  "Mangrove": (mangrove_template, "A mangrove on its stilt roots.")}
