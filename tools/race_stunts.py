"""The player craft's air-time, crash and spray parts: the air sounds, the spray of a fast
craft and the ripples of a slow one, each wheel's splash, the land and water wheel models,
and the sparks of a broken crate. Not a generator itself; race_levels.py writes them."""
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_water import bow_spray, burst, crown, rings, rooster_tail, wake, water_files

SPARKS = "templates/race/MetalSparks"
SPLASH = "templates/race/Splash"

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

# Where each family's hull ends: bow and stern along z, half the beam, and how big its
# spray and wake are (the catamaran's twin engines throw the most).
HULLS = {"Speeder": (2.05, -2.05, 0.88, 0.9), "Racer": (2.35, -2.35, 0.82, 1.0),
         "Rocket": (2.35, -2.35, 1.0, 1.15)}

WHEELS = ("FL", "FR", "RL", "RR")


def spray(family):
    """What a fast craft throws up: sheets of spray off the bow, a rooster tail behind the
    engine and the wake's V of foam spreading back. Thin and see-through, so the chase
    camera still sees the craft through them. Hidden until the craft is fast."""
    bow, stern, beam, size = HULLS[family]
    # Where the planing bow meets the water, a third of the way back, a little in from the
    # deck's edge.
    pieces = bow_spray(beam * 0.82, bow - 1.5, size)
    pieces += rooster_tail(stern - 0.2, size)
    pieces += wake(stern + 0.2, 5.5 * size, 16 * size)
    return thing("Spray", [0, 0, 0], children=pieces, active=False)


def ripples(family):
    """Rings on the water round a craft at rest."""
    bow, stern, _, _ = HULLS[family]
    ring = rings(bow - stern + 2.2)
    ring[0]["position"][2] = r3((bow + stern) / 2)
    return thing("Ripples", [0, 0, 0], children=ring)


# Side (-1 left, 1 right) and z of each wheel, as the kit's craft mount them.
WHEEL_SPOTS = {"FL": (-1, 1.3), "FR": (1, 1.3), "RL": (-1, -1.3), "RR": (1, -1.3)}


def tyres(family):
    """Wheel models for land (ramps, decks) and water models (spray rails) at each wheel;
    the wheels' ground contact picks which four show. On the water at first."""
    _, _, beam, _ = HULLS[family]
    kids = []
    for w, (sx, z) in WHEEL_SPOTS.items():
        land = part("Land" + w, [sx * (beam - 0.05), 0.2, z], "Cylinder", [0.5, 0.22, 0.5],
                    "Rubber", [0, 0, 90])
        land["components"][0]["enabled"] = False
        kids.append(land)
    for w, (sx, z) in WHEEL_SPOTS.items():
        # Spray rails along the bottom, at the water line under the hull's side.
        kids.append(part("Water" + w, [sx * beam * 0.72, 0.04, z], "Box", [0.06, 0.05, 0.8],
                         "Carbon"))
    return thing("Tyres", [0, 0, 0], children=kids)


def tyre_refs(family):
    return ["%s/Tyres/%s%s" % (family, kind, w) for kind in ("Land", "Water") for w in WHEELS]


def wheel_splash(sx):
    """The two splash pieces a wheel throws out to its side on the water at speed: a low
    sheet of spray and a streak of foam beside it."""
    sheet = thing("Splash", [sx * 0.25, -0.45, 0], children=[
        part("Sheet", [0, 0.2, -0.35], "Plane", [0.8, 1, 0.4], "BowSpray" if sx < 0 else "BowSprayR",
             [-90, -sx * 90, 0])], rotation=[0, -sx * 20, -sx * 35])
    foam = part("SplashMist", [sx * 0.45, -0.42, -0.5], "Plane", [0.5, 1, 1.4], "WakeSoft")
    return [sheet, foam]


def landing_splash(wheels):
    """The splash a craft throws up coming down on the water after a jump."""
    return comp("LandingSplash", wheels=[wheels + w for w in WHEELS], splashPrefab=SPLASH)


def splash_template():
    """Where a craft lands on the water: a crown of water, a ring of foam and a burst of
    drops, for the moment before it is removed."""
    drops = []
    for k in range(10):
        a = 360.0 * k / 10 + 15 * noise("splash", k)
        reach = 1.3 + 0.9 * noise("reach", k)
        t = math.radians(a)
        d = 0.08 + 0.08 * noise("size", k)
        drops.append(part("Drop%d" % k, [reach * math.sin(t), 0.9 + 0.8 * noise("up", k),
                                          reach * math.cos(t)], "Sphere", [d, d * 1.3, d], "Spray"))
    return {"name": "Splash", "components": [heard_here("audio/splash")],
            "children": crown(3.2, 1.6) + drops}


def heard_here(clip):
    """The sound of an effect, played once where it happens."""
    return comp("AudioSource", clip=clip, playOnAwake=True, spatialBlend=1, minDistance=8)


def opponent_splash(family):
    """An opponent's bow spray and wake, as the player's; off until the race is on. No
    rooster tail: seen from further off it hardly shows, and every blended surface costs a
    draw of its own."""
    bow, stern, beam, size = HULLS[family]
    pieces = bow_spray(beam * 0.82, bow - 1.5, size * 0.9)
    pieces += wake(stern + 0.2, 5.0 * size, 14 * size)
    return [thing("WaterSplash", [0, 0, 0], active=False, children=pieces)]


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
    if have("LandingSplash"):
        comps.append(landing_splash(root + "/Wheels/"))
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
    # The crate floats: its break flings water too, facing back along the blow.
    return {"name": "MetalSparks", "components": [heard_here("audio/crate_hit")],
            "children": [flash] + rays + burst(2.6)}


def buoy_rings():
    """The rings the chop makes round a buoy."""
    return rings(2.6, name="Ripples")


def stunt_files():
    files = water_files()
    if have("PLayerCol"):
        files[SPARKS + ".json"] = as_json(sparks_template(),
                                          "Sparks and spray off a crate the player's craft breaks.")
    if have("LandingSplash"):
        files[SPLASH + ".json"] = as_json(splash_template(),
                                          "The splash of a craft landing on the water.")
    for name, (about, values) in STUNT_MATERIALS.items():
        files["materials/%s.json" % name] = ("// %s\n%s\n" % (about, json.dumps(values))).encode()
    return files
