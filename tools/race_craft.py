"""The racers' templates of the circuit race: the player's craft and the computer racers,
the markers and name plates over them. Not a generator itself; race_levels.py writes them."""
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_stunts import with_stunts
from race_traffic import opponent_dressing, opponent_splash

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
    "Suit": ("The riders' wetsuits: deep navy, matt.", {"color": [0.07, 0.10, 0.22, 1],
                                                        "specular": 0.1}),
}


def craft_body(family, paint, rider=True):
    """What a craft looks like: hull, deck, screen, rider and engine, in its paint. Without
    `rider` the seat is left for an animated one."""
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
    if not rider:
        shapes = [sh for sh in shapes if sh[0] not in ("Rider", "Helmet")]
    kids = [part(s[0], s[1], s[2], s[3], s[4], s[5] if len(s) > 5 else None) for s in shapes]
    return thing("Body", [0, 0, 0], children=kids)


# ---- the player's rider --------------------------------------------------------------------

# Where each family's rider sits (on the deck, over the seat) and the engine the propellers
# turn under: (seat z, propeller x offsets, propeller z).
SEATS = {"Speeder": (-0.35, [0], -2.0), "Rocket": (-0.5, [0], -2.3),
         "Racer": (-0.3, [-0.55, 0.55], -2.0)}
SEAT_HEIGHT = 0.86
RIDER_PARTS = ["Costume/Torso", "Costume/Torso/Head", "Costume/Torso/ArmL", "Costume/Torso/ArmR",
               "Costume/LegL", "Costume/LegR"]
# The rider's joints where they stand at rest (local to their parents).
JOINTS = {"Costume/Torso": [0, 0.16, 0], "Costume/Torso/Head": [0, 0.7, 0.02],
          "Costume/Torso/ArmL": [-0.26, 0.6, 0.02], "Costume/Torso/ArmR": [0.26, 0.6, 0.02],
          "Costume/LegL": [-0.13, 0.08, 0.04], "Costume/LegR": [0.13, 0.08, 0.04]}
# The "AnimCounter" poses: each joint's turn (Euler degrees); the torso also drops a
# little when tucked. Positive z leans to the left.
POSES = [
    ("Idle", 0, {"Costume/Torso": [12, 0, 0], "Costume/Torso/Head": [-10, 0, 0]}),
    ("Accelerate", 1, {"Costume/Torso": [40, 0, 0], "Costume/Torso/Head": [-34, 0, 0],
                       "Costume/Torso/ArmL": [-28, 0, 0], "Costume/Torso/ArmR": [-28, 0, 0],
                       "Costume/LegL": [-12, 0, 0], "Costume/LegR": [-12, 0, 0]}),
    ("LeanLeft", 2, {"Costume/Torso": [16, 0, 24], "Costume/Torso/Head": [-10, 0, -12],
                     "Costume/Torso/ArmL": [-14, 0, -8], "Costume/Torso/ArmR": [12, 0, -8],
                     "Costume/LegL": [0, 0, 8], "Costume/LegR": [0, 0, 8]}),
    ("LeanRight", 3, {"Costume/Torso": [16, 0, -24], "Costume/Torso/Head": [-10, 0, 12],
                      "Costume/Torso/ArmL": [12, 0, 8], "Costume/Torso/ArmR": [-14, 0, 8],
                      "Costume/LegL": [0, 0, -8], "Costume/LegR": [0, 0, -8]}),
    ("Brake", 4, {"Costume/Torso": [-24, 0, 0], "Costume/Torso/Head": [14, 0, 0],
                  "Costume/Torso/ArmL": [30, 0, 0], "Costume/Torso/ArmR": [30, 0, 0],
                  "Costume/LegL": [-18, 0, 0], "Costume/LegR": [-18, 0, 0]}),
]
TUCK = {"Costume/Torso": [0, 0.1, 0.06]}  # where the tucked torso's joint moves to


def rider_animator():
    states = []
    for name, value, turns in POSES:
        parts = []
        for path in RIDER_PARTS:
            at = TUCK[path] if name == "Accelerate" and path in TUCK else JOINTS[path]
            parts.append({"target": "./" + path, "localPosition": vec(*at),
                          "localEulerAngles": vec(*turns.get(path, [0, 0, 0]))})
        states.append({"name": name, "parameter": "AnimCounter", "value": value, "parts": parts})
    return comp("Animator", blendTime=0.15, parameters=[{"name": "AnimCounter", "value": 0}],
                states=states)


def limb(name, joint, segments):
    """A joint with its meshes: (name, position, shape, size, material, rotation)."""
    return thing(name, joint, children=[part(*sg) for sg in segments])


def rider(family, paint):
    """The animated rider on the seat: legs astride, torso, helmeted head and arms to the
    bars. The costume is what leans sideways; the places beside it are where it goes."""
    seat_z = SEATS[family][0]
    arm = [("Upper", [0, -0.02, 0.2], "Capsule", [0.13, 0.46, 0.13], "Suit", [72, 0, 0]),
           ("Glove", [0, -0.1, 0.45], "Sphere", [0.14, 0.14, 0.14], "DarkGrey")]
    leg = [("Thigh", [0, -0.04, 0.24], "Capsule", [0.17, 0.56, 0.17], "Suit", [78, 0, 0]),
           ("Shin", [0, -0.26, 0.48], "Capsule", [0.15, 0.5, 0.15], "Suit", [8, 0, 0])]
    j = JOINTS
    torso = limb("Torso", j["Costume/Torso"], [
        ("Chest", [0, 0.34, 0], "Capsule", [0.42, 0.72, 0.3], "Suit", None),
        ("Vest", [0, 0.4, 0.01], "Capsule", [0.47, 0.5, 0.35], paint, None)])
    torso["children"] += [
        limb("Head", j["Costume/Torso/Head"], [
            ("Helmet", [0, 0.17, 0], "Sphere", [0.36, 0.38, 0.4], paint, None),
            ("Visor", [0, 0.18, 0.16], "Box", [0.26, 0.1, 0.1], "Glass", None)]),
        limb("ArmL", j["Costume/Torso/ArmL"], arm), limb("ArmR", j["Costume/Torso/ArmR"], arm)]
    costume = thing("Costume", [0, SEAT_HEIGHT, 0], children=[
        part("Hips", [0, 0.08, 0], "Box", [0.4, 0.2, 0.32], "Suit"),
        limb("LegL", j["Costume/LegL"], leg), limb("LegR", j["Costume/LegR"], leg), torso])
    places = [thing("HomePos", [0, SEAT_HEIGHT, 0]),
              thing("LeftPos", [-0.22, SEAT_HEIGHT - 0.03, 0]),
              thing("RightPos", [0.22, SEAT_HEIGHT - 0.03, 0])]
    bars = part("Bars", [0, SEAT_HEIGHT + 0.42, 0.62], "Cylinder", [0.05, 0.74, 0.05], "DarkGrey",
                [0, 0, 90])
    comps = [rider_animator()]
    if have("BoatRacerAnimationController"):
        comps.append(comp("BoatRacerAnimationController", anim=".", costume="./Costume",
                          costumeleftpos="./LeftPos", costumeRightpos="./RightPos",
                          costumeorigpos="./HomePos"))
    return thing("Rider", [0, 0, seat_z], comps, [costume, bars] + places)


def propellers(family):
    """The propellers under the stern, spun with the gear selector. Each turns about its own
    x axis, laid along the craft's length."""
    _, xs, z = SEATS[family]
    out = []
    for k, x in enumerate(xs):
        comps = [comp("RotatingPlayerCarTyre")] if have("RotatingPlayerCarTyre") else None
        out.append(thing("Propeller" if len(xs) == 1 else "Propeller%d" % (k + 1),
                         [x, 0.28, z], comps, rotation=[0, 90, 0], children=[
            part("Hub", [0, 0, 0], "Cylinder", [0.14, 0.2, 0.14], "Chrome", [0, 0, 90]),
            part("BladeA", [0, 0, 0], "Box", [0.04, 0.56, 0.1], "Chrome", [30, 0, 0]),
            part("BladeB", [0, 0, 0], "Box", [0.04, 0.56, 0.1], "Chrome", [-60, 0, 0])]))
    return out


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
        # Every craft hums from its own stern (engine_hum()), heard coming up and going by.
        comps.append(comp("EngineSound", engineClip="audio/engine_hum", volume=0.45,
                          playerOnly=False, source="./EngineHum"))
    return comps


def engine_hum():
    """The hum's source, placed in 3-D: full volume out to the chase camera, fading beyond."""
    if not have("EngineSound"):
        return []
    return [thing("EngineHum", [0, 0.75, -1.8], [{"type": "AudioSource", "playOnAwake": False,
                                                   "spatialBlend": 1, "minDistance": 10}])]


def kit_wheel(name, x, z, grip):
    return {"name": name, "position": [x, 0.5, z], "components": [{
        "type": "WheelCollider", "radius": 0.35, "suspensionDistance": 0.3,
        "suspensionSpring": {"spring": 20000, "damper": 2000, "targetPosition": 0.5},
        "forwardFriction": {"stiffness": 1.0},
        "sidewaysFriction": {"extremumSlip": 0.15, "stiffness": grip}}]}


def player_template(family):
    return with_stunts(player_craft(family), family)


def player_craft(family):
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
            craft_body(family, c["paint"], rider=False),
            rider(family, c["paint"]),
            flames(family),
            stern_display(family),
        ] + propellers(family) + engine_hum(),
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
    # The kit's computer craft of that family, with a racer's parts, a paint and the
    # opponents' dressing (air time, a paint drawn for the hull pieces, the splash).
    body = craft_body(family, paint)
    hull = [k["name"] for k in body["children"] if k["name"] in ("Hull", "Fin", "PontoonL", "PontoonR")]
    return {"template": "resources/Opponents/Opponent" + family, "name": name,
            "components": race_components(family, False) + opponent_dressing(name, paint, hull),
            "children": [body] + opponent_splash() + engine_hum()}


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
