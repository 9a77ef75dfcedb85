"""The ring race's craft: the player's three racing templates (the menu's order) and the
computer craft that race them on fixed lines. Not a generator itself; ring_levels.py
writes them. Handling and looks are the circuit race's (race_craft.py)."""
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_craft import CRAFT, OPPONENTS, craft_body, kit_wheel

# The menu's craft in its order: the stored "selectcar" indexes this list.
RING_CRAFT = ["Speeder", "Racer", "Rocket"]

# How close a craft must come to a route point for it to count as reached: the lane's
# half width, so every line through the lane reaches every point.
ROUTE_REACH = 14.0


def position_label(height):
    """The small place label over a craft ("2nd"), hidden until the race shows it."""
    return thing("PosCanvas", [0, height, 0], active=False, children=[
        thing("Label", [0, 0, 0], [
            {"type": "TextMesh", "text": "", "characterSize": 0.5, "fontSize": 48,
             "anchor": "MiddleCenter", "color": [1, 0.85, 0.2, 1]}])])


def positioning(root):
    if not have("CarPositioning"):
        return []
    return [comp("CarPositioning", postionText=root + "/PosCanvas/Label",
                 PosCanvas=root + "/PosCanvas")]


def hull(tag):
    # One collider only: a trigger that counts what enters it (the finish line) sees the
    # craft once.
    return {"name": "Hull", "tag": tag, "position": [0, 0.6, 0],
            "components": [{"type": "BoxCollider", "size": [1.6, 0.7, 3.6]}]}


def wheels(family, grip):
    rear = r3(grip * 1.2)
    return {"name": "Wheels", "children": [
        kit_wheel("FL", -0.7, 1.3, grip), kit_wheel("FR", 0.7, 1.3, grip),
        kit_wheel("RL", -0.7, -1.3, rear), kit_wheel("RR", 0.7, -1.3, rear)]}


def vehicle(root, c, **extra):
    w = root + "/Wheels/"
    v = {"type": "VehicleController", "engineTorque": c["engineTorque"],
         "maxSpeed": c["maxSpeed"], "maxSteerAngle": c["maxSteerAngle"],
         "highSpeedSteerAngle": c["highSpeedSteerAngle"], "wheelDrive": "Rear",
         "frontLeftWheel": w + "FL", "frontRightWheel": w + "FR", "rearLeftWheel": w + "RL",
         "rearRightWheel": w + "RR"}
    v.update(extra)
    return v


def body_of(c):
    return {"type": "Rigidbody", "mass": c["mass"], "drag": 0.05, "angularDrag": 0.5,
            "centerOfMass": [0, -0.2, c["comZ"]]}


def side_camera():
    """The race's side view rides on the craft, off until the camera button picks it."""
    return thing("SideCam", [7, 2.4, 0.5], [
        {"type": "Camera", "fieldOfView": 55, "farClipPlane": 1600, "depth": 1}],
        rotation=[12, -94, 0], tag="sidecam", active=False)


def player_ring_template(family):
    c = CRAFT[family]
    comps = [body_of(c), vehicle(family, c, aiControlled=False)]
    if have("checkpointa"):
        comps.append(comp("checkpointa", DstanceFromPoint=ROUTE_REACH))
    comps += positioning(family)
    return {"name": family, "tag": "Player", "components": comps, "children": [
        hull("Player"), wheels(family, c["grip"]), craft_body(family, c["paint"]),
        side_camera(), position_label(2.9)]}


def opponent_ring_template(name, family, paint):
    """A computer craft: held at the start until the race releases it, then it follows the
    line the level gives its driver."""
    c = CRAFT[family]
    comps = [body_of(c), vehicle(name, c, aiControlled=True, canControl=False),
             {"type": "WaypointDriver", "reachDistance": 9, "cornerGas": 0.45, "slowAngle": 24,
              "fullLockAngle": 30}]
    if have("AIcheckpoint"):
        comps.append(comp("AIcheckpoint", DstanceFromPoint=ROUTE_REACH))
    comps += positioning(name)
    kids = [hull("aiship"), wheels(family, c["grip"]), craft_body(family, paint),
            position_label(3.1)]
    if have("AIcheckpoint"):
        # What the player's craft touches to be sent back: a little wider than the hull,
        # on a layer that meets craft only (rings, gates and the finish never see it).
        kids.append({"name": "Bumper", "layer": "CraftSensor", "position": [0, 0.6, 0],
                     "components": [trigger_box([2.6, 1.2, 4.6])]})
    return {"name": name, "tag": "aiship", "components": comps, "children": kids}

