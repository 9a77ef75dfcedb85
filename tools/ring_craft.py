"""The ring race's craft: the player's three racing templates (the menu's order) and the
computer craft that race them on fixed lines. Not a generator itself; ring_levels.py
writes them. Handling and looks are the circuit race's (race_craft.py)."""
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_craft import CRAFT, craft_body, kit_wheel, propellers, rider
from race_hulls import GARAGE_PAINTS
from race_stunts import with_stunts

# The menu's craft in its order: the stored "selectcar" indexes this list.
RING_CRAFT = ["Speeder", "Racer", "Rocket"]

# The craft's origin rides this far above its kit build: the ring race puts a craft whose
# origin is below the water back on its route, so the origin must stay above it afloat.
RIDE = 0.5

# How close a craft must come to a route point for it to count as reached: the lane's
# half width, so every line through the lane reaches every point.
ROUTE_REACH = 14.0


# The place labels: the engine draws text on screen canvases only, so each craft's label
# is a row of a standings list at the top left of the screen, under the score, instead of
# a plate over the craft. The player's row is the first; a level puts each opponent's
# row in its own slot.
ROW_TOP = -170
ROW_STEP = 38


def row_position(slot):
    return [20, ROW_TOP - ROW_STEP * slot]


def position_label(root, caption, slot, highlight):
    """The craft's place label ("2nd") in its standings row, hidden until the race shows it."""
    row = ui("Row", rect(row_position(slot), (230, 34), "tl", (0, 1)),
             [image(HIGHLIGHT if highlight else SHADE)], [
        label("Name", caption, (12, 0), (150, 34), 22, INK, "MiddleLeft", bold=highlight,
              anchor="l"),
        label("Label", "", (-10, 0), (70, 34), 24, GOLD, "MiddleRight", bold=True, anchor="r")])
    for kid, pivot in zip(row["children"], ([0, 0.5], [1, 0.5])):
        kid["rect"]["pivot"] = pivot
    return ui("PosCanvas", {}, [{"type": "Canvas", "sortingOrder": 2}], [row], active=False)


HIGHLIGHT = [0.1, 0.45, 0.5, 0.8]


def positioning(root):
    if not have("CarPositioning"):
        return []
    return [comp("CarPositioning", postionText=root + "/PosCanvas/Row/Label",
                 PosCanvas=root + "/PosCanvas")]


def hull(tag):
    # One collider only: a trigger that counts what enters it (the finish line) sees the
    # craft once.
    return {"name": "Hull", "tag": tag, "position": [0, 0.6, 0],
            "components": [{"type": "BoxCollider", "size": [1.6, 0.7, 3.6]}]}


def wheels(grip):
    rear = r3(grip * 1.2)
    return {"name": "Wheels", "children": [
        kit_wheel("FL", -0.7, 1.3, grip), kit_wheel("FR", 0.7, 1.3, grip),
        kit_wheel("RL", -0.7, -1.3, rear), kit_wheel("RR", 0.7, -1.3, rear)]}


def lowered(kids):
    """The kit build's parts, placed RIDE below the craft's origin."""
    for kid in kids:
        x, y, z = kid.get("position", [0, 0, 0])
        kid["position"] = vec(x, y - RIDE, z)
    return kids


def vehicle(root, c, **extra):
    w = root + "/Wheels/"
    v = {"type": "VehicleController", "engineTorque": c["engineTorque"],
         "maxSpeed": c["maxSpeed"], "maxSteerAngle": c["maxSteerAngle"],
         "highSpeedSteerAngle": c["highSpeedSteerAngle"], "wheelDrive": "Rear",
         "frontLeftWheel": w + "FL", "frontRightWheel": w + "FR", "rearLeftWheel": w + "RL",
         "rearRightWheel": w + "RR"}
    v.update(extra)
    return v


def rigid_body(c):
    return {"type": "Rigidbody", "mass": c["mass"], "drag": 0.05, "angularDrag": 0.5,
            "centerOfMass": [0, r3(-0.2 - RIDE), c["comZ"]]}


def side_camera():
    """The race's side view rides on the craft, off until the camera button picks it."""
    return thing("SideCam", [7, 2.4, 0.5], [
        {"type": "Camera", "fieldOfView": 55, "farClipPlane": 1600, "depth": 1}],
        rotation=[12, -94, 0], tag="sidecam", active=False)


def player_ring_template(family):
    """The circuit's player craft as the ring race spawns it: the same handling, rider,
    propellers, air time, spray and wheel models, with the ring race's route and place."""
    c = CRAFT[family]
    comps = [rigid_body(c), vehicle(family, c, aiControlled=False)]
    if have("checkpointa"):
        comps.append(comp("checkpointa", DstanceFromPoint=ROUTE_REACH))
    comps += positioning(family)
    craft = {"name": family, "tag": "Player", "components": comps, "children": [
        hull("Player"), wheels(c["grip"]), craft_body(family, GARAGE_PAINTS[family][0], rider=False),
        rider(family, GARAGE_PAINTS[family][0])] + propellers(family)}
    with_stunts(craft, family)
    lowered(craft["children"])
    craft["children"] += [side_camera(), position_label(family, "YOU", 0, True)]
    return craft


def opponent_ring_template(name, family, paint):
    """A computer craft: held at the start until the race releases it, then it follows the
    line the level gives its driver."""
    c = CRAFT[family]
    comps = [rigid_body(c), vehicle(name, c, aiControlled=True, canControl=False),
             {"type": "WaypointDriver", "reachDistance": 9, "cornerGas": 0.45, "slowAngle": 24,
              "fullLockAngle": 30}]
    if have("AIcheckpoint"):
        comps.append(comp("AIcheckpoint", DstanceFromPoint=ROUTE_REACH))
    comps += positioning(name)
    kids = [hull("aiship"), wheels(c["grip"]), craft_body(family, paint)]
    if have("AIcheckpoint"):
        # What the player's craft touches to be sent back: a little wider than the hull,
        # on a layer that meets craft only (rings, gates and the finish never see it).
        kids.append({"name": "Bumper", "layer": "CraftSensor", "position": [0, 0.6, 0],
                     "components": [trigger_box([2.6, 1.2, 4.6])]})
    lowered(kids)
    kids.append(position_label(name, name.upper(), 1, False))
    return {"name": name, "tag": "aiship", "components": comps, "children": kids}
