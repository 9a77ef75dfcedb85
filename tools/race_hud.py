"""The race HUD and its screens, shared by every level. Not a generator itself;
race_levels.py writes it. Colours, type sizes, the button and panel pictures and the icons
are the menu's, from tools/ui_style.py; the dial, the wheel and the nitro track are the
HUD's own pictures."""
import ui_style as skin
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_parts import PICTURES
from race_ads import with_hud_ads

P = skin.PALETTE
F = skin.FONT
INK, PALE, GOLD = P["ink"], P["ink_muted"], P["gold"]
ORANGE, TEAL, GREEN, GREY, RED = (P["primary"], P["secondary"], P["success"], P["neutral"],
                                  P["danger"])
DEEP = P["panel_deep"]
# The read-outs over the water: the deep panel colour, a little see-through.
SHADE = DEEP[:3] + [0.82]

# ---- the HUD ---------------------------------------------------------------------------------

HUD = "HudCanvas"
RACE = HUD + "/RacePanel"
CONTROLS = HUD + "/Controller Buttons"


def ui_call(method, arg=None):
    return call(HUD, "RaceUI", method, arg)


STANDING_ROWS = 5  # the menu's largest field


def left(node):
    """Measures the node's offset from its anchor to its left edge."""
    node["rect"]["pivot"] = [0, 0.5]
    return node


# ---- the HUD's own pictures (white shapes on clear, tinted by the image colour; -1..1 with
# y up): what the skin's icons do not cover.


def _reset_icon(x, y):
    # A circular arrow: a ring open at the top right with its head there.
    r = math.hypot(x, y)
    a = math.degrees(math.atan2(y, x)) % 360
    ring = 0.48 <= r <= 0.72 and not 20 < a < 75
    # The arrow head: a triangle pointing down at the ring's open end.
    hx, hy = x - 0.62, y - 0.22
    head = -0.36 + abs(hx) * 1.2 <= hy <= 0.0
    return 1.0 if ring or head else 0.0


def _thick_ring(x, y):
    # The nitro charge's track round its button.
    return 1.0 if 0.74 <= math.hypot(x, y) <= 0.97 else 0.0


HUD_ICONS = {"ring": _thick_ring, "icon_reset": _reset_icon}
PICTURES.update(HUD_ICONS)

# Chinese twins of the HUD's own captions beside the shared ones.
ZH.update({"NITRO": "氮气", "RACE COMPLETE": "比赛完成", "MORE GAMES": "更多游戏",
           "All our games": "我们的全部游戏"})


def icon(name, size, color=INK, at=(0, 0)):
    """One of the skin's icons by the button's name, or the HUD's own reset arrow."""
    picture = name.lower()
    if picture == "reset":
        return ui(name, rect(at, (size, size)), [image(color, "icon_reset")])
    return ui(name, rect(at, (size, size)), [skin.icon(picture, color)])


def face(color, piece="panel", raycast=False):
    """An Image of the skin: a sliced piece (button, panel, pill) in a colour."""
    return {"type": "Image", **skin.skin(piece, color, raycast)}


def disc(color, raycast=True):
    return {"type": "Image", **skin.disc("round", color, raycast)}


def panel(name, r, color=SHADE, children=None, active=True, piece="panel"):
    return ui(name, r, [face(color, piece)], children, active)


def button(name, caption, calls, pos, size, color=TEAL, font=F["button"], anchor="c"):
    """A skinned button: its face, the pressed picture while held, its label."""
    comps = [face(color, "button", raycast=True),
             {"type": "Button", "onClick": calls, **skin.button_press("button")}]
    kids = [label("Label", caption, size=size, font=font, bold=True)] if caption else []
    return ui(name, rect(pos, size, anchor), comps, kids)


# ---- the running race ----------------------------------------------------------------------
# Laid out for a 720-unit high screen that may be as little as 652 high (19.5:9): the top
# row (position, times, the three small buttons) and the bottom row (steering, speed,
# pedals) keep clear of each other and of the craft in the lower middle.

STANDINGS_TOP = -146


def race_panel():
    """The running race: position, lap, times, standings, countdown, messages, gauges."""
    rows = []
    for i in range(STANDING_ROWS):
        rows.append(panel("Row%d" % (i + 1), rect((20, STANDINGS_TOP - 32 * i), (230, 30), "tl",
                                                  (0, 1)), DEEP[:3] + [0.6], [
            label("Position", str(i + 1), (6, 0), (32, 30), F["caption"] + 1, GOLD, bold=True,
                  anchor="l"),
            label("Name", "", (38, 0), (184, 30), F["caption"], align="MiddleLeft", anchor="l")],
            piece="pill"))
    for row in rows:
        for kid in row["children"]:
            left(kid)
    position = panel("PositionBox", rect((20, -16), (230, 120), "tl", (0, 1)), SHADE, [
        left(label("Rank", "Pos 1/5", (14, -38), (210, 60), F["heading"] + 10, GOLD, "MiddleLeft",
                   True, "tl")),
        left(label("Lap", "Lap 1/3", (14, -94), (210, 40), F["button"], INK, "MiddleLeft", True,
                   "tl"))])
    # The clock at the top right under the small buttons (the top middle is the gameplay
    # banner's): the race's total big, this lap, the last and the best below it.
    times = panel("Times", rect((-20, -96), (300, 112), "tr", (1, 1)), SHADE, [
        label("Total", "Total 00:00:00", (-14, -22), (276, 34), F["body"] + 4, GOLD,
              "MiddleRight", True, "tr"),
        label("Current", "Current 00:00:00", (-14, -52), (276, 26), F["caption"] + 1, INK,
              "MiddleRight", anchor="tr"),
        label("Last", "Last --:--:--", (-14, -76), (276, 22), F["caption"] - 2, PALE,
              "MiddleRight", anchor="tr"),
        label("Best", "Best --:--:--", (-14, -98), (276, 22), F["caption"] - 2, PALE,
              "MiddleRight", anchor="tr")])
    for kid in times["children"]:
        kid["rect"]["pivot"] = [1, 0.5]
    # Speed and gear low in the middle, under the craft.
    dial = ui("Speedometer", rect((0, 88), (168, 168), "b"), [image([1, 1, 1, 0.9], "dial")], [
        ui("Face", rect((0, 0), (136, 136)), [image(DEEP[:3] + [0.62], "round")]),
        ui("Needle", rect((0, 0), (62, 6), "c", (1, 0.5)), [image(ORANGE)]),
        ui("Hub", rect((0, 0), (14, 14)), [image(INK, "round")]),
        label("Speed", "0KMH", (0, -32), (160, 36), F["body"] + 4, bold=True),
        panel("GearBox", rect((0, 44), (48, 34)), DEEP, [
            label("Gear", "1", (0, 0), (48, 34), F["body"] + 2, GOLD, bold=True)], piece="pill")])
    return ui("RacePanel", full(), None, [
        position,
        ui("Standings", full(), None, rows),
        times,
        dial,
        ui("WrongWayBanner", rect((0, 80), (520, 80)),
           [dict(face(RED[:3] + [0.85]), enabled=False)]),
        label("WrongWay", "", (0, 80), (520, 80), F["title"], INK, bold=True),
        label("RaceInfo", "", (0, 150), (860, 54), F["heading"] - 2, INK, bold=True),
        # Big and in the middle of the screen, over the water ahead of the craft.
        label("Countdown", "", (0, 50), (600, 290), 240, GOLD, bold=True),
        label("FinishedText", "", (0, 20), (1000, 110), F["display"] - 4, GOLD, bold=True),
    ])


def round_button(name, caption, pos, size, color, anchor="br", font=26, comps=None, kids=None,
                 active=True, glyph=None):
    """A round touch button: its icon over a short caption, or the caption alone."""
    c = [disc(color)] + (comps or [])
    if glyph:
        k = [icon(glyph, size * 0.44, at=(0, size * 0.09)),
             label("Label", caption, (0, -size * 0.28), (size, font + 6), font, bold=True)]
    else:
        k = [label("Label", caption, size=(size, size), font=font, bold=True)]
    return ui(name, rect(pos, (size, size), anchor), c, k + (kids or []), active)


def top_buttons():
    """The pause, respawn and camera buttons at the top right: (name, icon, x)."""
    return [("Pause", "Pause", -52), ("Respawn", "Reset", -132), ("Camera", "Camera", -212)]


def small_button(name, glyph, x, comps):
    return ui(name, rect((x, -48), (70, 70), "tr"), [disc(GREY)] + comps, [icon(glyph, 34)])


# The right thumb's cluster from the bottom right corner, and the left thumb's wheel.
GAS_AT, GAS_SIZE = (-118, 118), 184
BRAKE_AT, BRAKE_SIZE = (-300, 84), 132
HANDBRAKE_AT, HANDBRAKE_SIZE = (-296, 214), 84
NITRO_AT, NITRO_SIZE = (-124, 300), 116
GEAR_Y = 396
WHEEL_AT, WHEEL_SIZE = (168, 150), 260


def controls_panel():
    """The touch controls for two thumbs: the kit's wheel under the left one; the pedals,
    nitro and the game's gear selector under the right one."""
    gas = round_button("Gas", "GAS", GAS_AT, GAS_SIZE, GREEN, font=F["body"], glyph="Gas", comps=[
        {"type": "TouchButton", "role": "Gas"}, {"type": "Button"},
        comp("UIButton", buttonAction="Accelerate")])
    brake = round_button("Brake", "BRAKE", BRAKE_AT, BRAKE_SIZE, RED, font=F["caption"] - 1,
                         glyph="Brake",
                         comps=[{"type": "TouchButton", "role": "Brake"}, {"type": "Button"},
                                comp("UIButton", buttonAction="Brake")])
    handbrake = round_button("Handbrake", "P", HANDBRAKE_AT, HANDBRAKE_SIZE, GREY,
                             font=F["heading"],
                             comps=[{"type": "TouchButton", "role": "Handbrake"},
                                    comp("UIButton", buttonAction="Handbrake")])
    # The nitro charge fills a ring round the button from the top; the dark disc under it
    # shows what is still empty.
    nitro_comps = [image(ORANGE, "ring", raycast=True, fillMethod="Radial360",
                         fillOrigin=2, fillAmount=1.0),
                   {"type": "Button"}, comp("UIButton", buttonAction="Nitro")]
    if have("CheckNosBtn"):
        nitro_comps.append(comp("CheckNosBtn"))
    n = NITRO_SIZE
    nos = ui("NOSBoat", rect(NITRO_AT, (n, n), "br"), [disc(DEEP[:3] + [0.7], raycast=False)],
             [ui("NOSimage", full(), nitro_comps, [
                 icon("Nitro", n * 0.42, GOLD, (0, n * 0.08)),
                 label("Label", "NITRO", (0, -n * 0.27), (n, 22), F["caption"] - 2, bold=True)])])
    # The gear selector, a row over the pedals: each position's halo shows behind its button.
    gear_x = {"Forward": -330, "Neutral": -270, "Reverse": -210}
    gears = []
    if have("AccelerateControl"):
        for name, caption, method in (("Forward", "F", "Accelerator"), ("Neutral", "N", "Brake"),
                                      ("Reverse", "R", "Reverse")):
            gears.append(ui(name + "Gear", rect((gear_x[name], GEAR_Y), (50, 50), "br"), [
                disc(GREY), {"type": "Button",
                             "onClick": [call(HUD, "AccelerateControl", method)]}],
                [label("Label", caption, size=(50, 50), font=F["body"] + 2, bold=True)]))
    indicators = [ui(name + "Image", rect((gear_x[name], GEAR_Y), (64, 64), "br"),
                     [disc(GOLD, raycast=False)], active=False)
                  for name in ("Forward", "Reverse", "Neutral")]
    wheel = ui("SteeringWheel", rect(WHEEL_AT, (WHEEL_SIZE, WHEEL_SIZE), "bl"), [
        image([1, 1, 1, 0.72], "wheel", raycast=True), {"type": "SteeringWheel"}])
    touch = ui("TouchSteer", full(), None, [wheel])
    tilt = ui("TiltSteer", full(), None, [
        label("Hint", "Tilt to steer", (WHEEL_AT[0], 60), (300, 40), F["body"], PALE,
              anchor="bl")],
        active=False)
    # The game's own buttons for pause, respawn and camera, where the HUD's are.
    mobile = []
    for name, glyph, x in top_buttons():
        action = {"Pause": "Pause", "Respawn": "Respawn", "Camera": "SwitchCamera"}[name]
        mobile.append(small_button(name, glyph, x, [comp("UIButton", buttonAction=action)]))
    return ui("Controller Buttons", full(), [
        comp("MobileControlManager", touchPanel=CONTROLS + "/TouchSteer",
             tiltPanel=CONTROLS + "/TiltSteer")],
        [touch, tilt, gas, brake, handbrake] + indicators + gears + [nos] + mobile)


def hud_buttons():
    """Respawn_UI, Pause_UI and Camera_UI: the HUD's own copies of the panel's top buttons."""
    # Camera_UI's click goes to the camera switcher, wired in the level. Drawn like the
    # panel's button below it, so showing and hiding it is not seen.
    return [small_button(name + "_UI", glyph, x, [{"type": "Button", "onClick": []}])
            for name, glyph, x in top_buttons()]


def dim(name, children, active=False):
    return ui(name, full(), [image(P["dim"])], children, active)


def box(children, size, color=DEEP):
    return panel("Box", rect((0, 0), size), color, children)


def pause_panel():
    return dim("PausePanel", [box([
        label("Title", "PAUSED", (0, 140), (460, 80), F["title"] + 10, GOLD, bold=True),
        button("Resume", "RESUME", [ui_call("PauseResume")], (0, 40), (340, 80), GREEN,
               F["button"] + 2),
        button("Restart", "RESTART", [ui_call("Restart")], (0, -60), (340, 80), TEAL,
               F["button"] + 2),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (0, -160), (340, 80), GREY,
               F["button"] + 2)],
        (520, 440))])


def fail_panel():
    return dim("FailPanel", [box([
        label("Title", "KNOCKED OUT", (0, 120), (620, 90), F["title"] + 10, RED, bold=True),
        label("Reason", "You were knocked out of the race.", (0, 40), (620, 50), F["body"] + 4),
        button("Restart", "RESTART", [ui_call("Restart")], (-150, -110), (260, 80), TEAL,
               F["button"] + 2),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (150, -110), (260, 80), GREY,
               F["button"] + 2)],
        (680, 360))])


RESULT_COLUMNS = [("Position", "POS", -390, 70), ("Name", "RACER", -200, 290),
                  ("VehicleName", "CRAFT", 30, 160), ("BestLapTime", "BEST LAP", 200, 170),
                  ("TotalTime", "TIME", 370, 170)]
RESULT_ROW = 40


def results_row(name, values, y, color, font, header=False):
    kids = []
    for (field, caption, x, width), value in zip(RESULT_COLUMNS, values):
        kids.append(label(field, value, (x, 0), (width, RESULT_ROW - 4), font,
                          GOLD if header or field == "Position" else color, bold=header))
    # Only the header has a bar: rows of racers a race does not have stay empty, unseen.
    comps = [face([1, 1, 1, 0.14], "pill")] if header else None
    return ui(name, rect((0, y), (900, RESULT_ROW)), comps, kids)


def complete_panel():
    """The results: a table of the racers in their order, the reward, the way on, and the
    store pages of the studio's other games. 600 high, so it fits a 19.5:9 phone."""
    top = 100
    rows = [results_row("Header", [c[1] for c in RESULT_COLUMNS], top, INK, F["caption"] + 1,
                        True)]
    rows += [results_row("Row%d" % (i + 1), [str(i + 1), "", "", "", ""],
                         top - RESULT_ROW * (i + 1) - 4, INK, F["body"])
             for i in range(STANDING_ROWS)]
    promos = [("MoreGames", "All our games", "traffic", -330),
              ("PromoOne", "Harbour Hopper", "promoGameOne", -110),
              ("PromoTwo", "Reef Rally", "promoGameTwo", 110), ("Sponsor", "Sponsor", "ads", 330)]
    return dim("CompletePanel", [box([
        label("Title", "RACE RESULTS", (0, 246), (700, 64), F["title"], GOLD, bold=True),
        ui("ResultsPanel", rect((0, 64), (920, 280)), [face([0, 0, 0, 0.22])], rows),
        label("RewardCurrency", "", (0, -104), (700, 40), F["button"], GOLD, bold=True),
        label("RewardVehicle", "", (-230, -136), (440, 28), F["caption"] + 1, PALE),
        label("RewardTrack", "", (230, -136), (440, 28), F["caption"] + 1, PALE),
        button("Restart", "RESTART", [ui_call("Restart")], (-160, -182), (280, 62), TEAL,
               F["button"]),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (160, -182), (280, 62), GREY,
               F["button"]),
        label("MoreCaption", "MORE GAMES", (0, -238), (400, 22), F["caption"] - 3, PALE,
              bold=True)]
        + [button(n, c, [ui_call(m)], (x, -264), (200, 32), P["panel"], F["caption"] - 2)
           for n, c, m, x in promos], (980, 600))])


def replay_panel():
    return ui("ReplayPanel", full(), None, [
        left(label("Title", "REPLAY", (30, -40), (300, 60), F["heading"] + 8, GOLD, "MiddleLeft",
                   True, "tl")),
        panel("ProgressBack", rect((0, 40), (800, 16), "b"), [0, 0, 0, 0.5], piece="pill"),
        ui("Progress", rect((0, 40), (800, 16), "b"),
           [image(ORANGE, fillMethod="Horizontal", fillAmount=0.0)]),
        button("Restart", "RESTART", [ui_call("Restart")], (-130, -40), (220, 60), TEAL,
               F["body"] + 2, anchor="t"),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (130, -40), (220, 60), GREY,
               F["body"] + 2, anchor="t")], active=False)


def hud_fields():
    def row(path, fields):
        return {f[0].lower() + f[1:]: "%s/%s" % (path, f) for f in fields}
    standings = [row(RACE + "/Standings/Row%d" % (i + 1), ["Position", "Name"])
                 for i in range(STANDING_ROWS)]
    results = [row(HUD + "/CompletePanel/Box/ResultsPanel/Row%d" % (i + 1),
                   [c[0] for c in RESULT_COLUMNS]) for i in range(STANDING_ROWS)]
    return {
        "racePanel": RACE,
        "pausePanel": HUD + "/PausePanel",
        "racingUI": {
            "rank": RACE + "/PositionBox/Rank", "lap": RACE + "/PositionBox/Lap",
            "currentLapTime": RACE + "/Times/Current", "previousLapTime": RACE + "/Times/Last",
            "bestLapTime": RACE + "/Times/Best", "totalTime": RACE + "/Times/Total",
            "countdown": RACE + "/Countdown", "raceInfo": RACE + "/RaceInfo",
            "finishedText": RACE + "/FinishedText", "inRaceStandings": standings,
            "playerColor": [0.4, 1, 0.45, 1], "normalColor": INK,
            "wrongwayText": RACE + "/WrongWay", "wrongwayImage": RACE + "/WrongWayBanner"},
        "vehicleUI": {"currentSpeed": RACE + "/Speedometer/Speed",
                      "currentGear": RACE + "/Speedometer/GearBox/Gear",
                      "needle": RACE + "/Speedometer/Needle"},
        "ControlsPanel": CONTROLS,
        "failRacePanel": HUD + "/FailPanel",
        "failTitle": HUD + "/FailPanel/Box/Title",
        "failReason": HUD + "/FailPanel/Box/Reason",
        "raceCompletePanel": HUD + "/CompletePanel",
        "raceResultsPanel": HUD + "/CompletePanel/Box/ResultsPanel",
        "raceResults": results,
        "rewardTexts": {"rewardCurrency": HUD + "/CompletePanel/Box/RewardCurrency",
                        "rewardVehicle": HUD + "/CompletePanel/Box/RewardVehicle",
                        "rewardTrack": HUD + "/CompletePanel/Box/RewardTrack"},
        "replayPanel": HUD + "/ReplayPanel",
        "progressBar": HUD + "/ReplayPanel/Progress",
        "screenFade": HUD + "/ScreenFade",
    }


def grid_fields():
    """The RaceUI fields that reach into the other canvas: set where both are in one scene."""
    grid = [{f[0].lower() + f[1:]: "Canvas/Starting Grid Panel/Row%d/%s" % (i + 1, f)
             for f in ("Position", "Name", "VehicleName")} for i in range(GRID_SLOTS)]
    return {":RaceUI.startingGridPanel": "Canvas/Starting Grid Panel",
            ":RaceUI.startingGrid": grid}


def hud_canvas():
    comps = [{"type": "Canvas", "sortingOrder": 1}, comp("RaceUI", **hud_fields())]
    # The scene's gear selector and nitro live on the HUD, which stays active all race.
    comps += [comp(t) for t in ("AccelerateControl", "NOSController") if have(t)]
    return ui(HUD, {}, comps,
              [race_panel(), controls_panel()] + hud_buttons()
              + with_hud_ads([pause_panel(), fail_panel(), complete_panel(), replay_panel()]) + [
                 # Clear at load: the race's first fade makes it black, then fades it away.
                 ui("ScreenFade", full(), [image([0, 0, 0, 0])])])


def side_canvas():
    """The win-cash banner and the starting grid."""
    grid_rows = []
    for i in range(GRID_SLOTS):
        grid_rows.append(panel("Row%d" % (i + 1), rect((0, 150 - 52 * i), (560, 46)),
                               [1, 1, 1, 0.08], [
            label("Position", "", (-240, 0), (60, 40), F["body"] + 2, GOLD, bold=True),
            label("Name", "", (-40, 0), (300, 40), F["body"] + 2),
            label("VehicleName", "", (190, 0), (160, 40), F["caption"] + 3, PALE)],
            piece="pill"))
    # Its click goes to the HUD on the other canvas: wired where both are in one scene.
    start = [button("Start", "START", [], (0, -230), (300, 80), ORANGE, F["heading"])]
    return ui("Canvas", {}, [{"type": "Canvas", "sortingOrder": 0}], [
        panel("CashUIPanel", rect((0, -150), (460, 150), "t"), DEEP, [
            label("Caption", "CASH WON", (0, 38), (420, 44), F["button"], INK, bold=True),
            label("CashAddText", "1000+", (0, -22), (420, 70), F["title"] + 10, GOLD, bold=True)],
            active=False),
        # 590 high: it fits a 19.5:9 phone too.
        panel("Starting Grid Panel", rect((0, 0), (640, 590)), DEEP, [
            label("Title", "STARTING GRID", (0, 236), (600, 70), F["title"], GOLD, bold=True)]
            + grid_rows + start, active=False),
    ])
