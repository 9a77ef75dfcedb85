"""The race HUD and its screens, shared by every level. Not a generator itself;
race_levels.py writes it."""
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from race_ads import with_hud_ads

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


def race_panel():
    """The running race: position, lap, times, standings, countdown, messages, gauges."""
    rows = []
    for i in range(STANDING_ROWS):
        rows.append(panel("Row%d" % (i + 1), rect((20, -168 - 40 * i), (270, 36), "tl", (0, 1)),
                          SHADE, [
            label("Position", str(i + 1), (6, 0), (40, 36), 24, GOLD, bold=True, anchor="l"),
            label("Name", "", (50, 0), (214, 36), 22, align="MiddleLeft", anchor="l")]))
    for row in rows:
        for kid in row["children"]:
            left(kid)
    times = panel("Times", rect((-20, -112), (330, 150), "tr", (1, 1)), SHADE, [
        label("Current", "Current 00:00:00", (-14, -20), (310, 32), 24, align="MiddleRight",
              anchor="tr"),
        label("Last", "Last --:--:--", (-14, -54), (310, 30), 22, PALE, align="MiddleRight",
              anchor="tr"),
        label("Best", "Best --:--:--", (-14, -86), (310, 30), 22, PALE, align="MiddleRight",
              anchor="tr"),
        label("Total", "Total 00:00:00", (-14, -120), (310, 32), 24, GOLD, align="MiddleRight",
              bold=True, anchor="tr")])
    for kid in times["children"]:
        kid["rect"]["pivot"] = [1, 0.5]
    dial = ui("Speedometer", rect((0, 112), (210, 210), "b"), [image([1, 1, 1, 0.9], "dial")], [
        ui("Face", rect((0, 0), (168, 168)), [image([0.02, 0.06, 0.12, 0.55], "round")]),
        ui("Needle", rect((0, 0), (80, 7), "c", (1, 0.5)), [image(ORANGE)]),
        ui("Hub", rect((0, 0), (18, 18)), [image(INK, "round")]),
        label("Speed", "0KMH", (0, -36), (190, 44), 34, bold=True),
        panel("GearBox", rect((0, 58), (64, 40)), [0.02, 0.06, 0.12, 0.7], [
            label("Gear", "1", (0, 0), (64, 40), 30, GOLD, bold=True)])])
    return ui("RacePanel", full(), None, [
        panel("PositionBox", rect((20, -20), (270, 134), "tl", (0, 1)), SHADE, [
            left(label("Rank", "Pos 1/5", (16, -40), (250, 62), 50, GOLD, "MiddleLeft", True,
                       "tl")),
            left(label("Lap", "Lap 1/3", (16, -100), (250, 44), 32, INK, "MiddleLeft", True,
                       "tl"))]),
        ui("Standings", full(), None, rows),
        times,
        dial,
        ui("WrongWayBanner", rect((0, 96), (560, 86)),
           [image([0.75, 0.08, 0.06, 0.82], enabled=False)]),
        label("WrongWay", "", (0, 96), (560, 86), 54, INK, bold=True),
        label("RaceInfo", "", (0, 190), (900, 60), 38, INK, bold=True),
        label("Countdown", "", (0, 40), (700, 300), 220, GOLD, bold=True),
        label("FinishedText", "", (0, 60), (1000, 120), 84, GOLD, bold=True),
    ])


def round_button(name, caption, pos, size, color, anchor="br", font=26, comps=None, kids=None,
                 active=True):
    c = [image(color, "button", raycast=True)] + (comps or [])
    k = [label("Label", caption, size=(size, size), font=font, bold=True)] + (kids or [])
    return ui(name, rect(pos, (size, size), anchor), c, k, active)


def top_buttons():
    """The pause, respawn and camera buttons at the top right: (name, caption, x)."""
    return [("Pause", "II", -56), ("Respawn", "RESET", -142), ("Camera", "CAM", -228)]


def controls_panel():
    """The touch controls: the kit's pedals and wheel, the game's gear selector and nitro."""
    gas = round_button("Gas", "GAS", (-130, 135), 200, GREEN, font=34, comps=[
        {"type": "TouchButton", "role": "Gas"}, {"type": "Button"},
        comp("UIButton", buttonAction="Accelerate")])
    brake = round_button("Brake", "BRAKE", (-320, 100), 150, RED, font=26, comps=[
        {"type": "TouchButton", "role": "Brake"}, {"type": "Button"},
        comp("UIButton", buttonAction="Brake")])
    handbrake = round_button("Handbrake", "HANDBRAKE", (-315, 250), 104, GREY, font=16,
                             comps=[{"type": "TouchButton", "role": "Handbrake"},
                                    comp("UIButton", buttonAction="Handbrake")])
    # The nitro charge fills the button round from the top; the dark disc shows what is empty.
    nitro_comps = [image([1.0, 0.45, 0.08, 1], "round", raycast=True, fillMethod="Radial360",
                         fillOrigin=2, fillAmount=1.0),
                   {"type": "Button"}, comp("UIButton", buttonAction="Nitro")]
    if have("CheckNosBtn"):
        nitro_comps.append(comp("CheckNosBtn"))
    nos = ui("NOSBoat", rect((-130, 320), (118, 118), "br"), [image([0.05, 0.07, 0.1, 0.7], "round")],
             [ui("NOSimage", full(), nitro_comps,
                 [label("Label", "NOS", size=(118, 118), font=30, bold=True)])])
    # The gear selector, a row over the brake: each position's halo shows behind its button.
    gear_x = {"Forward": -400, "Neutral": -340, "Reverse": -280}
    gears = []
    if have("AccelerateControl"):
        for name, caption, method in (("Forward", "F", "Accelerator"), ("Neutral", "N", "Brake"),
                                      ("Reverse", "R", "Reverse")):
            gears.append(button(name + "Gear", caption, [call(HUD, "AccelerateControl", method)],
                                (gear_x[name], 392), (50, 50), GREY, 26, anchor="br",
                                sprite="button"))
    indicators = [ui(name + "Image", rect((gear_x[name], 392), (66, 66), "br"),
                     [image(GOLD, "round")], active=False)
                  for name in ("Forward", "Reverse", "Neutral")]
    wheel = ui("SteeringWheel", rect((200, 180), (300, 300), "bl"), [
        image([1, 1, 1, 0.72], "wheel", raycast=True), {"type": "SteeringWheel"}])
    touch = ui("TouchSteer", full(), None, [wheel])
    tilt = ui("TiltSteer", full(), None, [
        label("Hint", "Tilt to steer", (200, 80), (300, 40), 24, PALE, anchor="bl")],
        active=False)
    # The game's own buttons for pause, respawn and camera, where the HUD's are.
    mobile = []
    for name, caption, x in top_buttons():
        action = {"Pause": "Pause", "Respawn": "Respawn", "Camera": "SwitchCamera"}[name]
        mobile.append(ui(name, rect((x, -52), (76, 76), "tr"), [
            image(GREY, "button", raycast=True), comp("UIButton", buttonAction=action)],
            [label("Label", caption, size=(76, 76), font=22 if len(caption) > 2 else 30,
                   bold=True)]))
    return ui("Controller Buttons", full(), [
        comp("MobileControlManager", touchPanel=CONTROLS + "/TouchSteer",
             tiltPanel=CONTROLS + "/TiltSteer")],
        [touch, tilt, gas, brake, handbrake] + indicators + gears + [nos] + mobile)


def hud_buttons():
    """Respawn_UI, Pause_UI and Camera_UI: the HUD's own copies of the panel's top buttons."""
    out = []
    for name, caption, x in top_buttons():
        # Camera_UI's click goes to the camera switcher, wired in the level.
        # Drawn like the panel's button below it, so showing and hiding it is not seen.
        out.append(ui(name + "_UI", rect((x, -52), (76, 76), "tr"), [
            image(GREY, "button", raycast=True), {"type": "Button", "onClick": []}],
            [label("Label", caption, size=(76, 76), font=22 if len(caption) > 2 else 30,
                   bold=True)]))
    return out


def dim(name, children, active=False):
    return panel(name, full(), [0, 0, 0, 0.6], children, active)


def box(children, size, color=DEEP):
    return panel("Box", rect((0, 0), size), color, children)


def pause_panel():
    return dim("PausePanel", [box([
        label("Title", "PAUSED", (0, 140), (460, 80), 64, GOLD, bold=True),
        button("Resume", "RESUME", [ui_call("PauseResume")], (0, 40), (340, 80), GREEN, 34),
        button("Restart", "RESTART", [ui_call("Restart")], (0, -60), (340, 80), TEAL, 34),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (0, -160), (340, 80), GREY, 34)],
        (520, 440))])


def fail_panel():
    return dim("FailPanel", [box([
        label("Title", "KNOCKED OUT", (0, 120), (620, 90), 64, RED, bold=True),
        label("Reason", "You were knocked out of the race.", (0, 40), (620, 50), 28),
        button("Restart", "RESTART", [ui_call("Restart")], (-150, -110), (260, 80), TEAL, 32),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (150, -110), (260, 80), GREY, 32)],
        (680, 360))])


RESULT_COLUMNS = [("Position", "POS", -400, 70), ("Name", "RACER", -210, 280),
                  ("VehicleName", "CRAFT", 20, 160), ("BestLapTime", "BEST LAP", 190, 170),
                  ("TotalTime", "TIME", 370, 170)]


def results_row(name, values, y, color, font, header=False):
    kids = []
    for (field, caption, x, width), value in zip(RESULT_COLUMNS, values):
        kids.append(label(field, value, (x, 0), (width, 40), font,
                          GOLD if header or field == "Position" else color, bold=header))
    return panel(name, rect((0, y), (900, 44)), [1, 1, 1, 0.06] if not header else
                 [1, 1, 1, 0.14], kids)


def complete_panel():
    rows = [results_row("Header", [c[1] for c in RESULT_COLUMNS], 150, INK, 22, True)]
    rows += [results_row("Row%d" % (i + 1), [str(i + 1), "", "", "", ""], 100 - 50 * i, INK, 24)
             for i in range(STANDING_ROWS)]
    promos = [("MoreGames", "More Games", "traffic", -330), ("PromoOne", "Harbour Hopper",
                                                             "promoGameOne", -110),
              ("PromoTwo", "Reef Rally", "promoGameTwo", 110), ("Sponsor", "Sponsor", "ads", 330)]
    return dim("CompletePanel", [box([
        label("Title", "RACE RESULTS", (0, 262), (700, 70), 56, GOLD, bold=True),
        ui("ResultsPanel", rect((0, 60), (920, 320)), None, rows),
        label("RewardCurrency", "", (0, -140), (700, 40), 30, GOLD, bold=True),
        label("RewardVehicle", "", (-230, -176), (440, 30), 22, PALE),
        label("RewardTrack", "", (230, -176), (440, 30), 22, PALE),
        button("Restart", "RESTART", [ui_call("Restart")], (-160, -232), (280, 66), TEAL, 30),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (160, -232), (280, 66), GREY, 30)]
        + [button(n, c, [ui_call(m)], (x, -292), (200, 36), [0.2, 0.26, 0.34, 1], 18)
           for n, c, m, x in promos], (1000, 660))])


def replay_panel():
    return ui("ReplayPanel", full(), None, [
        left(label("Title", "REPLAY", (30, -40), (300, 60), 44, GOLD, "MiddleLeft", True, "tl")),
        panel("ProgressBack", rect((0, 40), (800, 16), "b"), [0, 0, 0, 0.5]),
        ui("Progress", rect((0, 40), (800, 16), "b"),
           [image(ORANGE, fillMethod="Horizontal", fillAmount=0.0)]),
        button("Restart", "RESTART", [ui_call("Restart")], (-130, -40), (220, 60), TEAL, 26,
               anchor="t"),
        button("Exit", "MAIN MENU", [ui_call("Exit")], (130, -40), (220, 60), GREY, 26,
               anchor="t")], active=False)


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
            label("Position", "", (-240, 0), (60, 40), 26, GOLD, bold=True),
            label("Name", "", (-40, 0), (300, 40), 26),
            label("VehicleName", "", (190, 0), (160, 40), 22, PALE)]))
    # Its click goes to the HUD on the other canvas: wired where both are in one scene.
    start = [button("Start", "START", [], (0, -230), (300, 80), ORANGE, 36)]
    return ui("Canvas", {}, [{"type": "Canvas", "sortingOrder": 0}], [
        panel("CashUIPanel", rect((0, -150), (460, 150), "t"), [0.08, 0.06, 0.0, 0.85], [
            label("Caption", "CASH WON", (0, 38), (420, 44), 30, INK, bold=True),
            label("CashAddText", "1000+", (0, -22), (420, 70), 60, GOLD, bold=True)],
            active=False),
        panel("Starting Grid Panel", rect((0, 0), (640, 620)), DEEP, [
            label("Title", "STARTING GRID", (0, 245), (600, 70), 50, GOLD, bold=True)]
            + grid_rows + start, active=False),
    ])
