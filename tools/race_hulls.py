"""What the garage's three craft look like: a light runabout (Speeder), a deep-V racer
(Racer) and a catamaran (Rocket), each with its paint, windscreen, engine cowl and seat,
and the rider figure that sits on them. Not a generator itself; race_craft.py and
ring_menu.py build their templates from it.

Every craft is laid out in its own frame: bow towards +z, the water line a little above
y = 0 (where the kit's craft float), the rider's seat over the place SEATS names. The
parts that take the craft's paint are the ones `paint_parts` lists, so a repaint (the
garage's four paints, an opponent's drawn paint) reaches the whole livery.
"""
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)

# The trim every craft shares, added to the shared materials.
HULL_MATERIALS = {
    "Carbon": ("Engine cowls, seats and dashes: glossy near black.",
               {"color": [0.06, 0.065, 0.075, 1], "specular": 0.8}),
    "Deck": ("Non-slip cockpit floors: dark warm grey, matt.",
             {"color": [0.24, 0.23, 0.22, 1], "specular": 0.05}),
    "Vinyl": ("Seat cushions: cream vinyl.", {"color": [0.9, 0.86, 0.76, 1], "specular": 0.35}),
}

# Where each family's rider sits and the engine the propellers turn under:
# (seat z, seat lift over the common seat height, propeller x offsets, propeller z).
SEATS = {"Speeder": (-0.45, 0.0, [0], -2.42), "Racer": (-0.75, 0.02, [0], -2.62),
         "Rocket": (-0.55, 0.04, [-0.7, 0.7], -2.68)}
SEAT_HEIGHT = 0.86

# The trim colour each paint wears beside it: white on dark and strong paints, dark on pale.
TRIM = {"White": "Carbon", "Yellow": "Carbon", "Chrome": "Carbon"}


def trim_of(paint):
    return TRIM.get(paint, "White")


def _parts(specs):
    return [part(s[0], s[1], s[2], s[3], s[4], s[5] if len(s) > 5 else None) for s in specs]


def _speeder(paint):
    """A light runabout: a full-bowed shallow-V hull, an open cockpit behind a wrap-round
    windscreen, a console, a bench seat and an outboard motor on the transom."""
    trim = trim_of(paint)
    return [
        ("Hull", [0, 0.3, 0], "Hull", [1.76, 0.78, 4.1], paint),
        # A stripe along the straight part of the sides, laid on their slope.
        ("StripeL", [-0.84, 0.44, -0.85], "Box", [0.02, 0.1, 2.3], trim, [0, 0, 20]),
        ("StripeR", [0.84, 0.44, -0.85], "Box", [0.02, 0.1, 2.3], trim, [0, 0, -20]),
        ("Floor", [0, 0.585, -0.85], "Box", [1.42, 0.03, 2.25], "Deck"),
        ("GunwaleL", [-0.8, 0.64, -0.85], "Box", [0.14, 0.12, 2.3], trim),
        ("GunwaleR", [0.8, 0.64, -0.85], "Box", [0.14, 0.12, 2.3], trim),
        ("Transom", [0, 0.64, -2.0], "Box", [1.46, 0.12, 0.12], trim),
        ("Console", [0, 0.82, 0.22], "Box", [0.52, 0.46, 0.42], trim),
        ("Dash", [0, 1.08, 0.28], "Wedge", [0.52, 0.12, 0.34], "Carbon"),
        ("Screen", [0, 1.02, 0.5], "Box", [1.16, 0.4, 0.035], "Glass", [-32, 0, 0]),
        ("ScreenL", [-0.66, 0.94, 0.3], "Box", [0.035, 0.3, 0.5], "Glass", [-10, 28, 0]),
        ("ScreenR", [0.66, 0.94, 0.3], "Box", [0.035, 0.3, 0.5], "Glass", [-10, -28, 0]),
        ("ScreenRail", [0, 1.2, 0.4], "Box", [1.18, 0.03, 0.05], "Chrome", [-32, 0, 0]),
        ("Seat", [0, 0.72, -0.5], "Box", [0.56, 0.22, 0.8], "Vinyl"),
        ("Cleat", [0, 0.72, 1.55], "Box", [0.08, 0.06, 0.3], "Chrome"),
        # The outboard: its cowl over the transom, low enough to leave the rider in view
        # of the chase camera, and the leg down into the water.
        ("Cowl", [0, 0.9, -2.3], "Capsule", [0.46, 0.54, 0.56], "Carbon"),
        ("CowlTop", [0, 1.12, -2.3], "Sphere", [0.42, 0.16, 0.5], paint),
        ("CowlBand", [0, 0.86, -2.3], "Cylinder", [0.48, 0.07, 0.58], trim),
        ("Leg", [0, 0.32, -2.36], "Box", [0.12, 0.7, 0.2], "Carbon"),
        ("Bracket", [0, 0.6, -2.12], "Box", [0.28, 0.16, 0.16], "Chrome"),
    ]


def _racer(paint):
    """A deep-V racer: a long fine bow with twin stripes, a low cockpit behind a wedge
    dash and a short screen, an engine hatch with two air scoops and a stern drive."""
    trim = trim_of(paint)
    return [
        ("Hull", [0, 0.3, 0], "VeeHull", [1.64, 0.92, 4.7], paint),
        ("StripeL", [-0.2, 0.772, 0.75], "Box", [0.12, 0.02, 2.9], trim),
        ("StripeR", [0.2, 0.772, 0.75], "Box", [0.12, 0.02, 2.9], trim),
        ("SideL", [-0.825, 0.52, -0.9], "Box", [0.02, 0.12, 2.6], trim),
        ("SideR", [0.825, 0.52, -0.9], "Box", [0.02, 0.12, 2.6], trim),
        ("Cockpit", [0, 0.775, -0.75], "Box", [1.2, 0.03, 1.3], "Deck"),
        ("Dash", [0, 0.9, -0.05], "Wedge", [1.3, 0.28, 0.9], "Carbon"),
        ("Screen", [0, 1.1, -0.38], "Box", [1.1, 0.3, 0.035], "Glass", [-42, 0, 0]),
        ("Seat", [0, 0.82, -0.8], "Box", [0.5, 0.16, 0.7], "Carbon"),
        ("Hatch", [0, 0.83, -1.85], "Box", [1.3, 0.14, 1.15], trim),
        ("ScoopL", [-0.34, 0.99, -1.7], "Wedge", [0.3, 0.2, 0.62], "Carbon", [0, 180, 0]),
        ("ScoopR", [0.34, 0.99, -1.7], "Wedge", [0.3, 0.2, 0.62], "Carbon", [0, 180, 0]),
        ("ExhaustL", [-0.42, 0.62, -2.38], "Cylinder", [0.14, 0.2, 0.14], "Chrome", [90, 0, 0]),
        ("ExhaustR", [0.42, 0.62, -2.38], "Cylinder", [0.14, 0.2, 0.14], "Chrome", [90, 0, 0]),
        ("Drive", [0, 0.12, -2.48], "Box", [0.12, 0.3, 0.3], "Carbon"),
        ("Fin", [0, 1.12, -2.25], "Wedge", [0.05, 0.34, 0.5], paint),
    ]


def _rocket(paint):
    """A catamaran: two slim deep-V pontoons bridged by a deck, a centre pod with a canopy
    in front of the rider, a tail wing on struts and an outboard on each pontoon."""
    trim = trim_of(paint)
    specs = [
        ("PontoonL", [-0.7, 0.28, 0], "VeeHull", [0.62, 0.78, 4.7], paint),
        ("PontoonR", [0.7, 0.28, 0], "VeeHull", [0.62, 0.78, 4.7], paint),
        # The deck bridging the pontoons, the centre hull on it and the cockpit's canopy.
        ("Deck", [0, 0.62, -0.45], "Box", [1.3, 0.12, 3.2], paint),
        ("Hull", [0, 0.7, 0.1], "Capsule", [0.86, 3.4, 0.44], paint, [90, 0, 0]),
        ("Cockpit", [0, 0.98, 0.55], "Sphere", [0.72, 0.42, 1.2], "Glass"),
        ("Seat", [0, 0.86, -0.6], "Box", [0.5, 0.14, 0.7], "Carbon"),
        ("Wing", [0, 1.18, -2.3], "Box", [2.1, 0.06, 0.46], trim, [-6, 0, 0]),
        ("WingPlateL", [-1.06, 1.1, -2.32], "Box", [0.04, 0.34, 0.62], paint),
        ("WingPlateR", [1.06, 1.1, -2.32], "Box", [0.04, 0.34, 0.62], paint),
        ("StrutL", [-0.4, 0.9, -2.25], "Box", [0.06, 0.5, 0.24], "Carbon"),
        ("StrutR", [0.4, 0.9, -2.25], "Box", [0.06, 0.5, 0.24], "Carbon"),
    ]
    for side, x in (("L", -0.7), ("R", 0.7)):
        specs += [("Cowl" + side, [x, 0.9, -2.55], "Capsule", [0.4, 0.56, 0.46], "Carbon"),
                  ("CowlTop" + side, [x, 1.12, -2.55], "Sphere", [0.36, 0.16, 0.42], paint),
                  ("Leg" + side, [x, 0.34, -2.6], "Box", [0.12, 0.62, 0.2], "Carbon")]
    return specs


LOOKS = {"Speeder": _speeder, "Racer": _racer, "Rocket": _rocket}

# Where each family's engine ends (the stern display, the nitro flames): z, and the
# exhausts' (x, y) the flames leave from.
EXHAUSTS = {"Speeder": (-2.6, [(0, 0.9)]), "Racer": (-2.5, [(-0.42, 0.62), (0.42, 0.62)]),
            "Rocket": (-2.8, [(-0.7, 0.9), (0.7, 0.9)])}


# The garage's four paints of each craft, material assets under assets/materials; the first
# is the one the craft is built in.
GARAGE_PAINTS = {"Speeder": ["Red", "Blue", "Yellow", "DarkGrey"],
                 "Rocket": ["Orange", "Green", "White", "Chrome"],
                 "Racer": ["Yellow", "DarkGrey", "Green", "Red"]}


def paint_parts(family):
    """Names of the body's parts in the craft's paint (those a repaint changes)."""
    probe = "__paint__"
    return [s[0] for s in LOOKS[family](probe) if s[4] == probe]


# ---- the rider ---------------------------------------------------------------------------

RIDER_PARTS = ["Costume/Torso", "Costume/Torso/Head", "Costume/Torso/ArmL", "Costume/Torso/ArmR",
               "Costume/LegL", "Costume/LegR"]
# The rider's joints where they stand at rest (local to their parents).
JOINTS = {"Costume/Torso": [0, 0.16, 0], "Costume/Torso/Head": [0, 0.7, 0.02],
          "Costume/Torso/ArmL": [-0.26, 0.6, 0.02], "Costume/Torso/ArmR": [0.26, 0.6, 0.02],
          "Costume/LegL": [-0.13, 0.08, 0.04], "Costume/LegR": [0.13, 0.08, 0.04]}


def limb(name, joint, segments, rotation=None):
    """A joint with its meshes: (name, position, shape, size, material, rotation)."""
    return thing(name, joint, children=[part(*sg) for sg in segments], rotation=rotation)


def costume(paint, pose=None, at=None):
    """The rider: legs astride, torso, helmeted head and arms to the bars. `pose` turns its
    joints (Euler degrees by joint path) for a rider that no animator moves."""
    pose = pose or {}
    arm = [("Upper", [0, -0.02, 0.2], "Capsule", [0.13, 0.46, 0.13], "Suit", [72, 0, 0]),
           ("Glove", [0, -0.1, 0.45], "Sphere", [0.14, 0.14, 0.14], "DarkGrey")]
    leg = [("Thigh", [0, -0.04, 0.24], "Capsule", [0.17, 0.56, 0.17], "Suit", [78, 0, 0]),
           ("Shin", [0, -0.26, 0.48], "Capsule", [0.15, 0.5, 0.15], "Suit", [8, 0, 0])]
    j = JOINTS

    def joint(path, name, segments):
        return limb(name, (at or {}).get(path, j[path]), segments, pose.get(path))
    torso = joint("Costume/Torso", "Torso", [
        ("Chest", [0, 0.34, 0], "Capsule", [0.42, 0.72, 0.3], "Suit", None),
        ("Vest", [0, 0.4, 0.01], "Capsule", [0.47, 0.5, 0.35], paint, None),
        ("Number", [0, 0.42, -0.18], "Box", [0.24, 0.2, 0.02], "White", None)])
    torso["children"] += [
        joint("Costume/Torso/Head", "Head", [
            ("Helmet", [0, 0.17, 0], "Sphere", [0.36, 0.38, 0.4], paint, None),
            ("Crest", [0, 0.25, -0.02], "Box", [0.08, 0.2, 0.38], "White", None),
            ("Visor", [0, 0.18, 0.16], "Box", [0.28, 0.11, 0.1], "Carbon", None)]),
        joint("Costume/Torso/ArmL", "ArmL", arm), joint("Costume/Torso/ArmR", "ArmR", arm)]
    return thing("Costume", [0, SEAT_HEIGHT, 0], children=[
        part("Hips", [0, 0.08, 0], "Box", [0.4, 0.2, 0.32], "Suit"),
        joint("Costume/LegL", "LegL", leg), joint("Costume/LegR", "LegR", leg), torso])


def bars():
    return part("Bars", [0, SEAT_HEIGHT + 0.42, 0.62], "Cylinder", [0.05, 0.74, 0.05], "DarkGrey",
                [0, 0, 90])


# The pose of a rider nobody animates: tucked down over the bars, as at full throttle.
RACING_POSE = {"Costume/Torso": [40, 0, 0], "Costume/Torso/Head": [-34, 0, 0],
               "Costume/Torso/ArmL": [-28, 0, 0], "Costume/Torso/ArmR": [-28, 0, 0],
               "Costume/LegL": [-12, 0, 0], "Costume/LegR": [-12, 0, 0]}
RACING_AT = {"Costume/Torso": [0, 0.1, 0.06]}


def seated_rider(family, paint):
    """A rider fixed in the racing tuck, for craft that no player steers."""
    seat_z, lift = SEATS[family][0], SEATS[family][1]
    return thing("Rider", [0, lift, seat_z],
                 children=[costume(paint, RACING_POSE, RACING_AT), bars()])


def craft_body(family, paint, rider=True):
    """What a craft looks like: hull, deck, screen, seat and engine, in its paint, with a
    rider in the racing tuck. Without `rider` the seat is left for an animated one."""
    kids = _parts(LOOKS[family](paint))
    if rider:
        kids.append(seated_rider(family, paint))
    return thing("Body", [0, 0, 0], children=kids)


def hull_files():
    return {"materials/%s.json" % name: ("// %s\n%s\n" % (about, json.dumps(values))).encode()
            for name, (about, values) in HULL_MATERIALS.items()}
