#!/usr/bin/env python3
"""Writes the ring race content: the ten ring levels, the ring craft and the rings build.

Each level is its own course on open water: a line from the start to a finish arch, a
chain of rings along it (only the next one shows), the route the craft fall back to, the
position gates, two to four computer craft on fixed lines released at GO, the intro
camera's fly-by, three race cameras and the HUD with its screens. The first level list
(RingA1..RingA5) is a tropical lagoon, the second (RingB1..RingB5) a rocky harbour
coast; within a list the courses grow longer, the rings more and the opponents quicker.

    python3 tools/ring_levels.py            write under assets/
    python3 tools/ring_levels.py --check    compare with what is committed

Distances are metres, HUD layout is in the canvas's 1280 x 720 reference units.
"""
import math

import generated
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_craft import OPPONENTS
from race_levels import gate, island
from ring_course import Path
from ring_craft import RING_CRAFT, opponent_ring_template, player_ring_template, row_position
from ring_ads import ring_billboards
from ring_hud import HUD, CONTROLS, MANAGER, CAMERAS, hud_canvas, intro_shown, ring_pictures
from ring_scenery import environment, scenery

TOOL = "ring_levels.py"

LANE = 14.0          # half the width of the buoyed lane
RING_HEIGHT = 4.5    # centre of a ring above the water
RING_SIZE = 10.0     # outer diameter of a ring
ROUTE_SPACING = 40.0
GATE_SPACING = 150.0
LINE_SPACING = 25.0  # between the points of an opponent's line
MIN_RADIUS = 80.0    # no bend of a course is tighter: the heaviest craft makes it at speed

# The two level lists: the menu's order and progress key of each.
LISTS = {"A": "levelslockAA", "B": "levelslockBB"}

LEVELS = [
    {"list": "A", "number": 1, "title": "Coral Bay", "subtitle": "An easy start across the bay",
     "ctrl": [(0, 0), (0, 200), (60, 380), (200, 480), (380, 500), (520, 600), (560, 800),
              (500, 950)],
     "rings": 6, "opponents": ["Marlin", "Swordfish"], "speeds": [70, 76], "light": "Morning",
     "warning": True},
    {"list": "A", "number": 2, "title": "Palm Reach", "subtitle": "A long sweep round the palms",
     "ctrl": [(0, 0), (0, 220), (-60, 420), (-220, 560), (-430, 580), (-610, 480), (-680, 300),
              (-640, 120)],
     "rings": 7, "opponents": ["Marlin", "Barracuda"], "speeds": [74, 82], "light": "Noon",
     "warning": False},
    {"list": "A", "number": 3, "title": "Sandbar Slalom", "subtitle": "Left, right, left: keep the line",
     "ctrl": [(0, 0), (0, 160), (35, 340), (-35, 520), (35, 700), (-35, 880), (35, 1060), (0, 1240),
              (0, 1380)],
     "rings": 9, "opponents": ["Stingray", "Swordfish", "Marlin"], "speeds": [78, 84, 80], "light": "Noon",
     "warning": True},
    {"list": "A", "number": 4, "title": "Atoll Loop", "subtitle": "Round the atoll and home",
     "ctrl": [(0, 0), (0, 250), (80, 420), (250, 500), (450, 470), (580, 330), (600, 130),
              (520, -40), (360, -120), (180, -100)],
     "rings": 9, "opponents": ["Barracuda", "Swordfish", "Stingray"], "speeds": [90, 84, 80],
     "light": "Golden", "warning": False},
    {"list": "A", "number": 5, "title": "Lagoon Grand Prix", "subtitle": "The hairpin decides it",
     "ctrl": [(0, 0), (0, 300), (-50, 500), (-200, 600), (-380, 560), (-450, 410), (-380, 280),
              (-250, 200), (-190, 60), (-230, -90), (-370, -170), (-540, -150)],
     "rings": 11, "opponents": ["Tarpon", "Swordfish", "Barracuda"], "speeds": [96, 88, 92],
     "light": "Sunset", "warning": True},
    {"list": "B", "number": 1, "title": "Harbour Mouth", "subtitle": "Out past the breakwater",
     "ctrl": [(0, 0), (0, 180), (40, 340), (140, 460), (150, 620), (70, 760), (80, 920),
              (200, 1040)],
     "rings": 7, "opponents": ["Stingray", "Marlin"], "speeds": [76, 72], "light": "Overcast",
     "warning": True},
    {"list": "B", "number": 2, "title": "Cliff Coast", "subtitle": "Hug the cliffs to the point",
     "ctrl": [(0, 0), (0, 200), (-40, 380), (-10, 560), (80, 720), (60, 900), (-40, 1060),
              (-40, 1260), (40, 1420)],
     "rings": 8, "opponents": ["Swordfish", "Barracuda", "Stingray"], "speeds": [84, 90, 80],
     "light": "Harbour", "warning": False},
    {"list": "B", "number": 3, "title": "Twin Isles", "subtitle": "Through the channel and back",
     "ctrl": [(0, 0), (0, 200), (100, 360), (260, 420), (420, 390), (560, 470), (620, 640),
              (560, 820), (420, 900), (310, 1020), (300, 1200)],
     "rings": 9, "opponents": ["Tarpon", "Marlin", "Swordfish"], "speeds": [94, 86, 90],
     "light": "Harbour", "warning": True},
    {"list": "B", "number": 4, "title": "Lighthouse Spiral", "subtitle": "Circle the rock, tighter each turn",
     "ctrl": [(0, 0), (0, 250), (100, 450), (300, 520), (500, 430), (560, 230), (470, 60),
              (300, 20), (170, 110), (180, 280), (310, 370), (460, 330)],
     "rings": 10, "opponents": ["Barracuda", "Tarpon", "Stingray"], "speeds": [98, 94, 90],
     "light": "Dusk", "warning": False, "lighthouse": (340, 215)},
    {"list": "B", "number": 5, "title": "Fjord Run", "subtitle": "The long run to the falls",
     "ctrl": [(0, 0), (0, 250), (60, 450), (20, 650), (-80, 820), (-60, 1020), (40, 1200),
              (40, 1420), (-40, 1600), (-160, 1720), (-320, 1760)],
     "rings": 12, "opponents": ["Tarpon", "Barracuda", "Swordfish", "Stingray"],
     "speeds": [100, 98, 96, 92],
     "light": "Dusk", "warning": True},
]


def scene_name(level):
    return "Ring%s%d" % (level["list"], level["number"])


def theme(level):
    return "lagoon" if level["list"] == "A" else "harbour"


def race_seconds(path):
    """The level's clock: the course at 65 km/h, rounded up to 10 s, and 10 s more."""
    return int(math.ceil(path.length / 18.0 / 10.0) * 10) + 10


# ---- the course ------------------------------------------------------------------------------


def across(path, s, name, y, components=None, children=None, tag=None, layer=None, active=True):
    """An object standing across the lane at distance s, facing along the course."""
    x, z = path.at(s)
    return thing(name, [x, y, z], components, children, rotation=[0, path.heading(s), 0],
                 tag=tag, layer=layer, active=active)


def ring_spots(level, path):
    return path.spread(level["rings"], 130.0, path.length - 90.0)


def ring_model(number):
    """A hoop standing on the water with a float either side and its number on top."""
    top = RING_HEIGHT + RING_SIZE / 2
    return [
        part("Hoop", [0, RING_HEIGHT, 0], "Torus", [RING_SIZE, 0.9, RING_SIZE], "RingGlow",
             [90, 0, 0]),
        part("Rim", [0, RING_HEIGHT, 0.05], "Torus", [RING_SIZE - 0.5, 0.4, RING_SIZE - 0.5],
             "White", [90, 0, 0]),
        part("FloatL", [-RING_SIZE / 2, 0.2, 0], "Cylinder", [1.4, 1.0, 1.4], "Orange"),
        part("FloatR", [RING_SIZE / 2, 0.2, 0], "Cylinder", [1.4, 1.0, 1.4], "Orange"),
        thing("Number", [0, top + 1.6, -0.2], [
            {"type": "TextMesh", "text": str(number), "characterSize": 1.6,
             "anchor": "MiddleCenter", "color": [1, 1, 1, 1]}])]


def player_rings(level, path):
    kids = []
    for k, s in enumerate(ring_spots(level, path)):
        comps = [dict(trigger_box([RING_SIZE - 2, RING_SIZE - 2, 2]),
                      center=[0, RING_HEIGHT, 0])]
        if have("RingsGenerator"):
            comps.append(comp("RingsGenerator"))
        kids.append(across(path, s, "Ring%02d" % (k + 1), 0, comps, ring_model(k + 1),
                           layer="Course", active=k == 0))
    return thing("Rings", [0, 0, 0], children=kids)


def opponent_rings(level, path):
    """The opponents' own chain at the same places: unseen, as wide as the lane."""
    kids = []
    for k, s in enumerate(ring_spots(level, path)):
        comps = [dict(trigger_box([2 * LANE, 10, 3]), center=[0, 4, 0])]
        if have("AiRingsGenerator"):
            comps.append(comp("AiRingsGenerator", gameManager=MANAGER))
        kids.append(across(path, s, "AiRing%02d" % (k + 1), 0, comps, layer="Course",
                           active=k == 0))
    return thing("AiRings", [0, 0, 0], children=kids)


def route_spots(level, path):
    """Every ROUTE_SPACING metres, at each ring and twice on its way in (a craft that
    follows the route meets each ring square on), up to the finish and one beyond it, so
    that following the route crosses the line."""
    spots = set()
    for s in ring_spots(level, path):
        spots |= {round(s - 24, 1), round(s - 12, 1), round(s, 1)}
    count = int(path.length // ROUTE_SPACING)
    spots |= {round(k * ROUTE_SPACING, 1) for k in range(1, count + 1)}
    spots |= {round(path.length, 1), round(path.length + 40, 1)}
    ordered = sorted(spots)
    # Points closer than a few metres add nothing.
    kept = []
    for s in ordered:
        if kept and s - kept[-1] < 8:
            continue
        kept.append(s)
    return kept


def route(level, path):
    kids = [across(path, s, "P%03d" % k, 1.0) for k, s in enumerate(route_spots(level, path))]
    return thing("Route", [0, 0, 0], children=kids)


def position_gates(path):
    count = int((path.length - 60) // GATE_SPACING)
    kids = [across(path, 60 + GATE_SPACING * k, "Gate%02d" % (k + 1), 3,
                   [trigger_box([2 * LANE + 10, 10, 2])], tag="poscheck", layer="Course")
            for k in range(count + 1)]
    return thing("PositionGates", [0, 0, 0], children=kids)


def finish_line(path):
    comps = [trigger_box([2 * LANE + 12, 10, 2])]
    if have("gamefinishscript"):
        comps.append(comp("gamefinishscript", gamemanagerscript=MANAGER,
                          levelDataScript="LevelData"))
    return across(path, path.length, "FinishLine", 3, comps, layer="Course")


def finish_arch(path):
    return across(path, path.length, "FinishArch", 0,
                  children=gate("Arch", 2 * LANE + 8, 11, "White", "RingGlow", "FINISH",
                                checker=True))


def start_gate(path):
    # Far enough ahead that the race camera behind the start sees it whole.
    return across(path, 45, "StartGate", 0,
                  children=gate("Gate", 2 * LANE + 8, 9, "Chrome", "Teal", "RING RACE"))


# ---- the racers ------------------------------------------------------------------------------


# Grid places beside and behind the player: (metres back, metres to the right).
GRID = [(0, -7), (0, 7), (-9, -3.5), (-9, 3.5)]


def opponent_line_offset(k):
    return [-4.5, 4.5, -2, 2][k]


def opponent_lines(level, path):
    lines = []
    for k, name in enumerate(level["opponents"]):
        o = opponent_line_offset(k)
        count = int(path.length // LINE_SPACING)
        pts = [thing("L%03d" % i, vec(*_lift(path.side(LINE_SPACING * (i + 1), o))))
               for i in range(count)]
        # The last point lies beyond the finish, so every line crosses it.
        pts.append(thing("L%03d" % count, vec(*_lift(path.side(path.length + 40, o)))))
        lines.append(thing(name, [0, 0, 0], children=pts))
    return thing("OpponentLines", [0, 0, 0], children=lines)


def _lift(xz):
    return (xz[0], 0.0, xz[1])


def opponents(level, path):
    kids = []
    for k, name in enumerate(level["opponents"]):
        back, right = GRID[k]
        x, z = path.side(back, right)
        family = next(f for n, f, _ in OPPONENTS if n == name)
        count = int(path.length // LINE_SPACING) + 1
        line = ["OpponentLines/%s/L%03d" % (name, i) for i in range(count)]
        speed = level["speeds"][k]
        kids.append({"template": "templates/rings/" + name, "name": name,
                     "position": vec(x, 0.3, z), "rotation": vec(0, path.heading(0), 0),
                     "overrides": {":WaypointDriver.waypoints": line,
                                   ":VehicleController.maxSpeed": speed,
                                   "PosCanvas/Row:RectTransform.anchoredPosition":
                                       row_position(k + 1)}})
    return thing("Opponents", [0, 0, 0], children=kids)


def spawn_point(path):
    x, z = path.at(0)
    return thing("SpawnPoint", [x, 0.3, z], rotation=[0, path.heading(0), 0], tag="SpawnPoint")


# ---- cameras ------------------------------------------------------------------------------


def follow_camera(name, distance, height, fov, active):
    return thing(name, [0, height, -distance], [
        {"type": "Camera", "fieldOfView": fov, "farClipPlane": 1800},
        {"type": "FollowCamera", "targetTag": "Player", "distance": distance, "height": height,
         "lookAtHeight": 1.2}], active=active)


def race_cameras():
    comps = []
    if have("CameraController"):
        comps.append(comp("CameraController", PlayerCam=CAMERAS + "/PlayerCam",
                          FarCam=CAMERAS + "/FarCam"))
    return thing(CAMERAS, [0, 0, 0], comps, [
        follow_camera("FarCam", 15, 6.5, 58, True),
        follow_camera("PlayerCam", 7, 2.6, 62, False)])


def look_from(eye, at):
    dx, dy, dz = at[0] - eye[0], at[1] - eye[1], at[2] - eye[2]
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return vec(pitch, yaw_of(dx, dz), 0)


def intro_camera(level, path):
    """The fly-by: the grid from ahead, then high over the middle of the course, then from
    behind the grid towards the first ring."""
    views = []
    sx, sz = path.side(40, 24)
    views.append(((sx, 8, sz), _lift(path.at(-4))))
    mid = path.length * 0.5
    mx, mz = path.side(mid, -70)
    views.append(((mx, 32, mz), _lift(path.at(mid + 160))))
    bx, bz = path.at(-28)
    views.append(((bx, 7, bz), _lift(path.at(60))))
    spots = [thing("POS%d" % (k + 1), vec(*eye), rotation=look_from(eye, (at[0], 3, at[2])))
             for k, (eye, at) in enumerate(views)]
    comps = [{"type": "Camera", "fieldOfView": 55, "farClipPlane": 2400, "depth": 2}]
    if have("StartCamAnimationz"):
        comps.append(comp("StartCamAnimationz", POS1="IntroViews/POS1", POS2="IntroViews/POS2",
                          POS3="IntroViews/POS3"))
    eye, at = views[0]
    # Starts where the first view is; shown by the race 3.5 s in.
    return [thing("IntroCamera", vec(*eye), comps, rotation=look_from(eye, (at[0], 3, at[2])),
                  active=False),
            thing("IntroViews", [0, 0, 0], children=spots)]


# ---- managers ------------------------------------------------------------------------------


def manager(level, path):
    comps = []
    timer = race_seconds(path)
    if have("GameManager"):
        comps.append(comp(
            "GameManager", levelDataScript="LevelData", startCamera="IntroCamera",
            disableitem=intro_shown(), timer=timer,
            PlayerCars=["resources/RingCraft/" + n for n in RING_CRAFT],
            toatalPalyerCar=len(RING_CRAFT),
            arrayRings=["Rings/Ring%02d" % (k + 1) for k in range(level["rings"])],
            AIarrayRings=["AiRings/AiRing%02d" % (k + 1) for k in range(level["rings"])],
            checkPointSound=MANAGER + "/RingSound", boolrings=level["warning"],
            currentLevel=level["number"]))
    if have("RaceRankShow"):
        comps.append(comp("RaceRankShow", TotalAIVehcles=len(level["opponents"])))
    return thing(MANAGER, [0, 0, 0], comps, [
        thing("RingSound", [0, 0, 0], [{"type": "AudioSource", "clip": "audio/checkpoint",
                                        "playOnAwake": False, "volume": 0.8}])])


def level_data(level):
    if not have("LevelData"):
        return thing("LevelData", [0, 0, 0])
    names = level["opponents"]
    return thing("LevelData", [0, 0, 0], [comp(
        "LevelData", TotalAiShips=len(names), checkWaypoint="Route",
        waypoints=["OpponentLines/" + n for n in names],
        Shipscontrol=["Opponents/" + n for n in names])])


def level_scene(level):
    path = Path(level["ctrl"])
    assert path.tightest() >= MIN_RADIUS, "%s bends at %.0f m" % (scene_name(level),
                                                                   path.tightest())
    info = dict(level, timer=race_seconds(path), rings_warning=level["warning"],
                title="%s-%d  %s" % (level["list"], level["number"], level["title"]))
    objects = [
        manager(level, path),
        level_data(level),
        # The ring levels steer with the on-screen wheel they show.
        thing("KitSettings", [0, 0, 0], [{"type": "VehicleSettings", "useSteeringWheel": True}]),
        spawn_point(path),
        route(level, path),
        player_rings(level, path),
        opponent_rings(level, path),
        position_gates(path),
        finish_line(path),
        opponent_lines(level, path),
        opponents(level, path),
    ] + environment(level["light"], path) + scenery(level, path, LANE) + [
        start_gate(path),
        finish_arch(path),
        race_cameras(),
    ] + intro_camera(level, path) + [hud_canvas(info), ring_billboards(path)]
    return {"name": scene_name(level), "objects": objects}


def build_list():
    scenes = [{"name": "Splash", "file": "scenes/rings/Splash.json"},
              {"name": "RingMenu", "file": "scenes/rings/RingMenu.json"}]
    scenes += [{"name": scene_name(v), "file": "scenes/rings/%s.json" % scene_name(v)}
               for v in LEVELS]
    return {"scenes": scenes}


NEW_MATERIALS = {
    "RingGlow": ("Rings and their banners: unlit warm orange.",
                 {"color": [1.0, 0.62, 0.1, 1], "unlit": True}),
    "Cliff": ("Dark coastal cliffs.", {"color": [0.36, 0.34, 0.33, 1], "specular": 0.05}),
    "Pine": ("Pine woods on the headlands.", {"color": [0.14, 0.32, 0.2, 1], "specular": 0.0}),
    "Concrete": ("Piers and breakwaters.", {"color": [0.66, 0.65, 0.62, 1], "specular": 0.1}),
}


def make():
    files = {}
    for v in LEVELS:
        about = "Ring level %s-%d, \"%s\": %s (progress key %s)." % (
            v["list"], v["number"], v["title"], theme(v), LISTS[v["list"]])
        files["scenes/rings/%s.json" % scene_name(v)] = as_json(level_scene(v), about, TOOL)
    for family in RING_CRAFT:
        files["resources/RingCraft/%s.json" % family] = as_json(
            player_ring_template(family), 'Ring racing craft "%s".' % family, TOOL)
    for name, family, paint in OPPONENTS:
        files["templates/rings/%s.json" % name] = as_json(
            opponent_ring_template(name, family, paint),
            'Ring race opponent "%s": the %s, painted %s.' % (name, family, paint.lower()), TOOL)
    files["builds/rings.json"] = as_json(
        build_list(), "The ring-race build: consent splash, the ring-race menu, then the ring "
        "levels of both lists.", TOOL)
    for name, (about, values) in NEW_MATERIALS.items():
        files["materials/%s.json" % name] = ("// %s\n%s\n" % (about, json.dumps(values))).encode()
    files.update(ring_pictures())
    return files


if __name__ == "__main__":
    raise SystemExit(generated.main(__doc__.splitlines()[0], "assets", make, folder=True))
