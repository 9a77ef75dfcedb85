"""The racers' templates of the circuit race: the player's craft and the computer racers,
the markers and name plates over them. Not a generator itself; race_levels.py writes them."""
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_hulls import (EXHAUSTS, GARAGE_PAINTS, HULL_MATERIALS, JOINTS, RIDER_PARTS, SEAT_HEIGHT,
                        SEATS, bars, costume, craft_body, paint_parts)
from race_stunts import landing_splash, opponent_splash, with_stunts
from race_traffic import opponent_dressing

# The garage's three craft with the handling the kit tuned for them (a race
# needs no change); each is built in its first garage paint.
CRAFT = {
    "Speeder": {"about": "light and quick to turn, the lowest top speed",
                "mass": 350, "comZ": 0.1, "engineTorque": 1300, "maxSpeed": 105,
                "maxSteerAngle": 34, "highSpeedSteerAngle": 10, "grip": 1.0},
    "Rocket": {"about": "heavy and fast on the straights, wide in the turns",
               "mass": 450, "comZ": -0.1, "engineTorque": 2000, "maxSpeed": 130,
               "maxSteerAngle": 26, "highSpeedSteerAngle": 6, "grip": 0.9},
    "Racer": {"about": "balanced, with the most grip in the turns",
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
    "NamePlate": ("The plate behind a racer's name: dark, see-through, unlit.",
                  {"color": [0.02, 0.05, 0.1, 0.55], "unlit": True}),
    "FlameCore": ("Nitro flame, its white-hot core: unlit.",
                  {"color": [1.0, 1.0, 0.9, 0.97], "unlit": True}),
    "Flame": ("Nitro flame: white-hot at the nozzle through yellow and orange to nothing.",
              {"color": [1, 1, 1, 0.95], "unlit": True, "texture": "pictures/fx/flame"}),
    "FlameGlow": ("Nitro flame, its outer glow: the flame's colours, faint.",
                  {"color": [1, 0.8, 0.5, 0.4], "unlit": True, "texture": "pictures/fx/flame"}),
}
NEW_MATERIALS.update(HULL_MATERIALS)


# ---- the player's rider --------------------------------------------------------------------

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


def rider(family, paint):
    """The animated rider on the seat. The costume is what leans sideways; the places
    beside it are where it goes."""
    seat_z, lift = SEATS[family][0], SEATS[family][1]
    places = [thing("HomePos", [0, SEAT_HEIGHT, 0]),
              thing("LeftPos", [-0.22, SEAT_HEIGHT - 0.03, 0]),
              thing("RightPos", [0.22, SEAT_HEIGHT - 0.03, 0])]
    comps = [rider_animator()]
    if have("BoatRacerAnimationController"):
        comps.append(comp("BoatRacerAnimationController", anim=".", costume="./Costume",
                          costumeleftpos="./LeftPos", costumeRightpos="./RightPos",
                          costumeorigpos="./HomePos"))
    return thing("Rider", [0, lift, seat_z], comps, [costume(paint), bars()] + places)


def propellers(family):
    """The propellers under the stern, spun with the gear selector. Each turns about its own
    x axis, laid along the craft's length."""
    _, _, xs, z = SEATS[family]
    out = []
    for k, x in enumerate(xs):
        comps = [comp("RotatingPlayerCarTyre")] if have("RotatingPlayerCarTyre") else None
        out.append(thing("Propeller" if len(xs) == 1 else "Propeller%d" % (k + 1),
                         [x, 0.1, z], comps, rotation=[0, 90, 0], children=[
            part("Hub", [0, 0, 0], "Cylinder", [0.14, 0.2, 0.14], "Chrome", [0, 0, 90]),
            part("BladeA", [0, 0, 0], "Box", [0.04, 0.56, 0.1], "Chrome", [30, 0, 0]),
            part("BladeB", [0, 0, 0], "Box", [0.04, 0.56, 0.1], "Chrome", [-60, 0, 0])]))
    return out


def flames(family):
    """The nitro flames out of the exhausts: off until the nitro lights them. Each jet is a
    white-hot core in a yellow flame in an orange glow, longer than the craft is wide, so
    it reads from the chase camera at a glance."""
    z, exhausts = EXHAUSTS[family]
    kids = []
    for k, (x, y) in enumerate(exhausts):
        tag = "" if len(exhausts) == 1 else str(k + 1)
        # Long ellipsoids laid along the craft, the nozzle end forward (their top pole: the
        # picture's top row, white-hot), fading to nothing at the tail.
        kids += [
            part("Core" + tag, [x, y, -0.3], "Sphere", [0.2, 0.2, 0.7], "FlameCore"),
            part("Flame" + tag, [x, y, -0.78], "Sphere", [0.4, 1.7, 0.4], "Flame", [90, 0, 0]),
            part("Glow" + tag, [x, y, -1.0], "Sphere", [0.62, 2.3, 0.62], "FlameGlow",
                 [90, 0, 0])]
    return thing("Flames", [0, 0, z], tag="nos", active=False, children=kids)


def race_components(family, player):
    """What a racer root carries besides its body and the kit's controller."""
    comps = [comp("Statistics", racerDetails={"racerName": "", "vehicleName": family}),
             comp("ProgressTracker")]
    if player:
        comps.append(comp("PlayerControl", inputType="Automatic"))
        if have("PlayerTextChange"):
            # The garage's paint, put on the parts it paints there.
            paints = GARAGE_PAINTS[family]
            comps.append(comp("PlayerTextChange",
                              ThisObjMaterials=["./Body/" + p for p in paint_parts(family)],
                              **{"MatObj%d" % (m + 1): "materials/" + paints[m] for m in range(4)}))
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
            craft_body(family, GARAGE_PAINTS[family][0], rider=False),
            rider(family, GARAGE_PAINTS[family][0]),
            flames(family),
            stern_display(family),
        ] + propellers(family) + engine_hum(),
    }


# Where the stern display sits: (height, z) on the back of the outboard or the transom.
DISPLAYS = {"Speeder": (0.9, -2.6), "Racer": (0.64, -2.37), "Rocket": (0.6, -2.07)}


def stern_display(family):
    """Speed and gear on a dark plate at the stern, read by the chase camera; the HUD
    fills them."""
    y, z = DISPLAYS[family]
    text = lambda name, dy, size: {"name": name, "position": [0, dy, -0.02], "components": [
        {"type": "TextMesh", "text": "", "characterSize": size, "anchor": "MiddleCenter",
         "color": [1, 1, 1, 1]}]}
    return thing("SternDisplay", [0, y, z], children=[
        part("Plate", [0, 0, 0], "Box", [0.46, 0.3, 0.02], "Carbon"),
        text("3DSpeedText", 0.06, 0.12), text("3DGearText", -0.08, 0.1)])


def opponent_template(name, family, paint):
    # The kit's computer craft of that family, with a racer's parts, a paint and the
    # opponents' dressing (air time, a paint drawn for the hull pieces, the splash).
    body = craft_body(family, paint)
    return {"template": "resources/Opponents/Opponent" + family, "name": name,
            "components": (race_components(family, False)
                           + opponent_dressing(name, paint, paint_parts(family))
                           + ([landing_splash("./Wheels/")] if have("LandingSplash") else [])),
            "children": [body] + (opponent_splash(family)
                                  if have("AiShipWaterSplashController") else []) + engine_hum()}


def pointer_template(name, material, scale, height):
    # A stepped cone pointing down at the racer.
    steps = [part("Step%d" % k, [0, 0.16 * k * scale, 0], "Cylinder",
                  [(0.18 + 0.16 * k) * scale, 0.17 * scale, (0.18 + 0.16 * k) * scale], material)
             for k in range(5)]
    return {"name": name, "components": [comp("RacerPointer", offset=[0, height, 0])],
            "children": steps}


def name_template():
    """The name over an opponent: white on a dark plate, big enough to read at racing
    distance; the plate turns to the camera with it."""
    return {"name": "RacerName", "components": [comp("RacerName", offset=[0, 3.1, 0],
                                                     backing="./Plate")],
            "children": [
                {"name": "Label", "components": [
                    {"type": "TextMesh", "text": "", "characterSize": 0.42,
                     "anchor": "MiddleCenter", "color": [1, 1, 1, 1]}]},
                # Behind the text as the camera sees it: the plate turns with the camera.
                part("Plate", [0, 0, 0.04], "Box", [3.4, 0.62, 0.02], "NamePlate")]}
