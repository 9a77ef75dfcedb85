"""The player craft's air-time, crash and spray parts: the air sounds, the spray of a fast
craft and the ripples of a slow one, each wheel's splash, the land and water wheel models,
and the sparks of a broken crate. Not a generator itself; race_levels.py writes them."""
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)

SPARKS = "templates/race/MetalSparks"

# Translucent water and glowing sparks, added to the shared materials.
STUNT_MATERIALS = {
    "Spray": ("Thrown water: bright white drops.",
              {"color": [0.95, 0.98, 1.00, 0.72], "unlit": True}),
    "Mist": ("Fine spray hanging in the air: faint white.",
             {"color": [0.92, 0.96, 1.00, 0.36], "specular": 0.3}),
    "Foam": ("Wake foam on the water: white, a little see-through.",
             {"color": [0.96, 0.98, 1.00, 0.7], "unlit": True}),
    "Ripple": ("Rings on calm water round an idling craft: pale and faint.",
               {"color": [0.86, 0.94, 1.00, 0.42], "specular": 0.5}),
    "Spark": ("Metal sparks: unlit yellow-orange.", {"color": [1.00, 0.80, 0.32, 1], "unlit": True}),
    "Rubber": ("Wheel tyres: near black, matte.", {"color": [0.07, 0.07, 0.08, 1], "specular": 0.05}),
}

# Where each family's hull ends: bow and stern along z, half the beam.
HULLS = {"Speeder": (2.05, -1.85, 0.85), "Rocket": (2.45, -2.05, 0.8), "Racer": (2.0, -2.0, 0.95)}

WHEELS = ("FL", "FR", "RL", "RR")


def droplets(name, start, velocity, count, size, grow, material="Spray"):
    """Drops thrown from `start` with `velocity` (m/s), spaced along their fall at 0.08 s,
    each a little bigger than the one before: a splash read as a string of drops."""
    drops = []
    for k in range(count):
        t = 0.06 + 0.08 * k
        x, y, z = (start[i] + velocity[i] * t for i in range(3))
        y -= 4.9 * t * t
        d = size * (1 + grow * k)
        drops.append(part("%s%d" % (name, k), [x, max(y, 0.05), z], "Sphere",
                          [d, d * 0.8, d * 1.3], material))
    return drops


def spray(family):
    """Water thrown up by a fast craft: drops fanning off both sides of the bow, a thin
    rooster tail behind the engine and a V of foam on the water. Low and thin, so the chase
    camera still sees the craft through it. Hidden until the craft is fast."""
    bow, stern, beam = HULLS[family]
    pieces = []
    for side, sx in (("L", -1), ("R", 1)):
        # Two strings of drops a side: one thrown high, one flatter and further back.
        pieces += droplets("Bow" + side, [sx * beam, 0.3, bow - 0.9], [sx * 4.5, 3.2, -2.5], 5,
                           0.16, 0.35)
        pieces += droplets("Fan" + side, [sx * beam, 0.25, bow - 1.4], [sx * 5.5, 2.0, -4.0], 4,
                           0.12, 0.4)
        pieces += [
            part("Sheet" + side, [sx * (beam + 0.3), 0.22, -0.2], "Sphere", [0.08, 0.4, 2.2],
                 "Mist", [0, sx * 10, -sx * 60]),
            part("Wake" + side, [sx * 1.5, 0.02, stern - 3.3], "Box", [0.18, 0.02, 5.6], "Foam",
                 [0, -sx * 13, 0]),
        ]
    pieces += droplets("Tail", [0, 0.35, stern - 0.2], [0, 5.0, -5.0], 5, 0.16, 0.25)
    pieces.append(part("Churn", [0, 0.02, stern - 2.4], "Sphere", [1.1, 0.04, 3.4], "Foam"))
    return thing("Spray", [0, 0, 0], children=pieces, active=False)


def ripples(family):
    """Rings on the water round a craft at rest."""
    bow, stern, beam = HULLS[family]
    length = bow - stern
    mid = (bow + stern) / 2
    return thing("Ripples", [0, 0, 0], children=[
        part("Inner", [0, 0.03, mid], "Torus", [2 * beam + 1.0, 0.07, length + 1.0], "Ripple"),
        part("Outer", [0, 0.02, mid], "Torus", [2 * beam + 2.6, 0.05, length + 2.8], "Ripple")])


# Side (-1 left, 1 right) and z of each wheel, as the kit's craft mount them.
WHEEL_SPOTS = {"FL": (-1, 1.3), "FR": (1, 1.3), "RL": (-1, -1.3), "RR": (1, -1.3)}


def tyres(family):
    """Wheel models for land (ramps, decks) and water models (spray rails) at each wheel;
    the wheels' ground contact picks which four show. On the water at first."""
    _, _, beam = HULLS[family]
    kids = []
    for w, (sx, z) in WHEEL_SPOTS.items():
        land = part("Land" + w, [sx * (beam - 0.05), 0.2, z], "Cylinder", [0.5, 0.22, 0.5],
                    "Rubber", [0, 0, 90])
        land["components"][0]["enabled"] = False
        kids.append(land)
    for w, (sx, z) in WHEEL_SPOTS.items():
        kids.append(part("Water" + w, [sx * (beam - 0.02), 0.1, z], "Box", [0.1, 0.08, 0.8],
                         "Chrome"))
    return thing("Tyres", [0, 0, 0], children=kids)


def tyre_refs(family):
    return ["%s/Tyres/%s%s" % (family, kind, w) for kind in ("Land", "Water") for w in WHEELS]


def wheel_splash(sx):
    """The two splash pieces a wheel throws out to its side on the water at speed: a thin
    sheet and a drop beyond it."""
    return [part("Splash", [sx * 0.4, -0.3, -0.4], "Sphere", [0.06, 0.3, 0.8], "Mist",
                 [0, sx * 20, -sx * 55]),
            part("SplashMist", [sx * 0.75, -0.1, -0.8], "Sphere", [0.14, 0.11, 0.18], "Spray")]


def with_stunts(template, family):
    """Adds the air-time, crash and spray parts to a player craft template (in place)."""
    root = family
    comps, kids = template["components"], template["children"]
    # The air sounds' own source: full volume, apart from the engine hum's.
    comps.insert(1, {"type": "AudioSource", "playOnAwake": False, "volume": 1})
    if have("PLayerCol"):
        comps.append(comp("PLayerCol", Metal_effectPrefab=SPARKS, AirSound1="audio/air_whoosh",
                          AirSound2="audio/air_swoop", Player=root, PlayerObj=root))
    if have("WaterEffcetControoler"):
        comps.append(comp("WaterEffcetControoler", Speedparticles=root + "/Spray",
                          Stopparticles=root + "/Ripples", PLayerColScript=root))
    if have("CarStablizerInAir"):
        w = root + "/Wheels/"
        comps.append(comp("CarStablizerInAir", FrontLeftWheelObj=w + "FL",
                          FrontRightWheelObj=w + "FR", RearLeftWheelObj=w + "RL",
                          RearRightWheelObj=w + "RR", Player=root))
    kids += [spray(family), ripples(family), tyres(family)]
    if have("DetectingCollisionWithGround"):
        wheels = next(k for k in kids if k["name"] == "Wheels")
        for wheel in wheels["children"]:
            name = wheel["name"]
            sx, _ = WHEEL_SPOTS[name]
            splash = [dict(p, active=False) for p in wheel_splash(sx)]
            wheel["children"] = wheel.get("children", []) + splash
            path = "%s/Wheels/%s/" % (root, name)
            wheel["components"].append(comp(
                "DetectingCollisionWithGround", wc=root + "/Wheels/" + name,
                WaterParticles=[path + "Splash", path + "SplashMist"], vehicle=root,
                Tyres=tyre_refs(family)))
    return template


def sparks_template():
    """A burst of sparks flying off a struck crate, its up axis along the hit's normal."""
    rays = []
    for k in range(7):
        a = 360.0 * k / 7 + 20 * noise("spark", k)
        tilt = 25 + 35 * noise("tilt", k)  # away from the normal, degrees
        length = 0.5 + 0.5 * noise("len", k)
        reach = 0.1 + length / 2
        t = math.radians(tilt)
        rays.append(thing("Ray%d" % k, [0, 0, 0], rotation=[0, a, 0], children=[
            part("Spark", [0, reach * math.cos(t), reach * math.sin(t)], "Box",
                 [0.05, length, 0.05], "Spark", [tilt, 0, 0])]))
    flash = part("Flash", [0, 0.15, 0], "Sphere", [0.55, 0.4, 0.55], "Glow")
    return {"name": "MetalSparks", "children": [flash] + rays}


def stunt_files():
    files = {}
    if have("PLayerCol"):
        files[SPARKS + ".json"] = as_json(sparks_template(),
                                          "Sparks off a crate the player's craft breaks.")
    for name, (about, values) in STUNT_MATERIALS.items():
        files["materials/%s.json" % name] = ("// %s\n%s\n" % (about, json.dumps(values))).encode()
    return files
