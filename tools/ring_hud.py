"""The ring race's HUD canvas with its screens and the start-number pictures. Not a generator
itself; ring_levels.py writes it into every level (the level's timer and title differ).

Every object the ring-race manager looks up by path is here under its exact name; the
buttons of the pause, complete and failed screens get their clicks from the manager when
it starts, the others are bound below. Colours, type sizes, the button and panel pictures
and the icons are the circuit menu's, from tools/ui_style.py."""
import math

import ui_style as skin
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from ring_ads import with_ring_hud_ads

HUD = "HudCanvas"
CONTROLS = HUD + "/Controller Buttons"
MANAGER = "GameManager"      # the scene object carrying the ring-race manager
CAMERAS = "RaceCameras"      # the scene object carrying the camera switcher

P = skin.PALETTE
F = skin.FONT
INK, MUTED, GOLD = P["ink"], P["ink_muted"], P["gold"]
PANEL_DEEP, DIM = P["panel_deep"], P["dim"]
ORANGE, TEAL, GREEN, GREY, RED = (P["primary"], P["secondary"], P["success"], P["neutral"],
                                  P["danger"])
# The read-outs over the water: the deep panel colour, a little more see-through.
READOUT = PANEL_DEEP[:3] + [0.82]


def ring_picture(name):
    return "pictures/rings/" + name


def sprite_image(color, picture, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast,
         "sprite": ring_picture(picture)}
    c.update(extra)
    return c


def manager_call(method):
    return call(MANAGER, "GameManager", method)


def camera_call(method):
    return call(CAMERAS, "CameraController", method)


def bound(calls_if_registered, type_name):
    """A click list that names a ring component only once the game registers it."""
    return calls_if_registered if have(type_name) else []


def face(color, piece="button", raycast=False):
    """An Image of the skin: a sliced piece (button, panel, pill) in a colour."""
    return {"type": "Image", **skin.skin(piece, color, raycast)}


def skin_icon(name, picture, pos, size, color=INK):
    return ui(name, rect(pos, (size, size)), [skin.icon(picture, color)])


def skin_button(name, caption, calls, pos, size, color=TEAL, font=F["button"], anchor="c"):
    """A skinned button: its face, the pressed picture while held, its label."""
    comps = [face(color, raycast=True),
             {"type": "Button", "onClick": calls, **skin.button_press("button")}]
    kids = [label("Label", caption, size=size, font=font, bold=True)]
    return ui(name, rect(pos, size, anchor), comps, kids)


def round_button(name, caption, pos, size, color, anchor="br", font=F["caption"], comps=None,
                 active=True, glyph=None):
    """A round button of the skin: its icon over a short caption, or the caption alone. The
    drive buttons start hidden and show when the intro ends."""
    c = [{"type": "Image", **skin.disc("round", color)}] + (comps or [])
    if glyph:
        kids = [skin_icon("Icon", glyph, (0, size * 0.1), size * 0.42),
                label("Label", caption, (0, -size * 0.26), (size * 0.8, font + 6), font,
                      bold=True)]
    else:
        kids = [label("Label", caption, size=(size, size), font=font, bold=True)]
    return ui(name, rect(pos, (size, size), anchor), c, kids, active)


# ---- the race HUD ------------------------------------------------------------------------------


def score_box():
    """The running score, top left; shown when the intro ends."""
    return ui("points", rect((20, -20), (230, 96), "tl", (0, 1)), [face(READOUT, "panel")], [
        skin_icon("Icon", "star", (-84, 24), 24, GOLD),
        label("Caption", "SCORE", (-26, 24), (110, 30), F["caption"], MUTED, bold=True),
        label("Score", "0", (0, -14), (210, 56), F["title"] - 4, GOLD, bold=True)],
        active=False)


def hits_slider():
    """Remaining hits, under the score: full at the level's start."""
    path = HUD + "/hits slider"
    return ui("hits slider", rect((20, -128), (230, 26), "tl", (0, 1)), [
        face(READOUT, "pill"),
        {"type": "Slider", "minValue": 0, "maxValue": 5, "wholeNumbers": True, "value": 5,
         "interactable": False, "fillRect": path + "/Fill Area/Fill"}], [
        ui("Fill Area", rect((0, 0), (-8, -8)) | {"anchorMin": [0, 0], "anchorMax": [1, 1]}, None,
           [ui("Fill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                        "sizeDelta": [0, 0]}, [face(RED, "pill")])]),
        label("Caption", "HITS", (0, 0), (220, 26), F["caption"] - 2, INK, bold=True)],
        active=False)


def clock(timer):
    """The count-down clock, top centre, over its own box; it shows the level's time until
    it runs."""
    s = int(timer)
    start = "%02d:%02d:%02d" % (s // 60, s % 60, int(timer * 100) % 100)
    return [ui("ClockBox", rect((0, -55), (250, 70), "t"), [face(READOUT, "pill")],
               active=False),
            label("TextTimer", start, (0, -55), (240, 64), F["heading"] + 8, INK, bold=True,
                  anchor="t", active=False)]


def dashboard():
    """The speed dial at the bottom centre, shown when the intro ends."""
    return ui("Dashboard", rect((0, 100), (180, 180), "b"), [image([1, 1, 1, 0.85], "dial")], [
        ui("Face", rect((0, 0), (144, 144)), [image([0.02, 0.06, 0.12, 0.55], "round")]),
        ui("Needle", rect((0, 0), (64, 6), "c", (1, 0.5)), [image(ORANGE)],
           ) | {"rotation": [0, 0, -30]},
        ui("Hub", rect((0, 0), (16, 16)), [image(INK, "round")]),
        label("Unit", "KM/H", (0, -40), (120, 30), F["caption"], MUTED, bold=True)])


def steering_panel():
    """The kit's on-screen wheel, bottom left."""
    return ui("SteeringWheelPanel", rect((190, 170), (300, 300), "bl"), None, [
        ui("SteeringWheel", full(), [image([1, 1, 1, 0.72], "wheel", raycast=True),
                                     {"type": "SteeringWheel"}])])


GEARS = [("Forward", "F", "Accelerator", -330), ("Neutral", "N", "Brake", -270),
         ("Reverse", "R", "Reverse", -210)]


def controller_buttons():
    """The kit's drive buttons, the gear selector with its three indicators, the camera button.
    The drive buttons and the selector are hidden until the intro ends, like the rest."""
    gas = round_button("Gas", "GAS", (-130, 135), 200, GREEN, font=F["body"], glyph="gas",
                       comps=[{"type": "TouchButton", "role": "Gas"}, {"type": "Button"}],
                       active=False)
    brake = round_button("Brake", "BRAKE", (-320, 100), 150, RED, glyph="brake",
                         comps=[{"type": "TouchButton", "role": "Brake"}, {"type": "Button"}],
                         active=False)
    handbrake = round_button("Handbrake", "P", (-315, 250), 104, GREY, font=F["heading"],
                             comps=[{"type": "TouchButton", "role": "Handbrake"}], active=False)
    # The lit ring behind the latched gear's button: drawn first, the buttons over it.
    indicators = [ui(name + "Image", rect((x, 372), (66, 66), "br"),
                     [{"type": "Image", **skin.disc("round", GOLD[:3] + [0.9], False)}])
                  for name, _, _, x in (GEARS[0], GEARS[2], GEARS[1])]
    gears = [ui(name + "Gear", rect((x, 372), (52, 52), "br"), [
        {"type": "Image", **skin.disc("round", PANEL_DEEP)},
        {"type": "Button", "onClick": bound([manager_call(method)], "GameManager")}],
        [label("Label", caption, size=(52, 52), font=F["body"], bold=True)])
        for name, caption, method, x in GEARS]
    camera = icon_button("Change Camera Button", "camera", (-56, -140), bound(
        [camera_call("CameraChange_Click")], "CameraController"))
    selector = ui("GearSelector", full(), None, gears, active=False)
    return ui("Controller Buttons", full(), None,
              [gas, brake, handbrake] + indicators + [selector, camera])


def icon_button(name, glyph, pos, calls=None, active=True):
    """A small round button at the top right with one of the skin's icons."""
    return ui(name, rect(pos, (76, 76), "tr"), [
        {"type": "Image", **skin.disc("round", GREY)},
        {"type": "Button", "onClick": calls or []}],
        [skin_icon("Icon", glyph, (0, 2), 38)], active)


def pause_button():
    return icon_button("PauseButton", "pause", (-56, -52), active=False)


def skip_button():
    calls = bound([camera_call("SkipBtn_Click")], "CameraController")
    # Top right: the pause button's place, which shows only once the intro is over.
    return skin_button("skipbutton", "SKIP  >>", calls, (-130, -56), (220, 64), READOUT,
                       F["button"] - 2, anchor="tr")


def start_number():
    """1, 2, 3 and GO, one picture at a time, in the middle of the screen."""
    comps = [sprite_image(GOLD, "Number1")]
    if have("RaceStartNumber"):
        comps.append(comp("RaceStartNumber", NumerImg1=ring_picture("Number1"),
                          NumerImg2=ring_picture("Number2"), NumerImg3=ring_picture("Number3"),
                          GoImg=ring_picture("Go"), ThisImage=HUD + "/StartNumber"))
    # Above the craft the race camera follows.
    return ui("StartNumber", rect((0, 150), (220, 220)), comps)


def ring_warning(shown):
    """The warning of the levels that use it; an empty label on the others."""
    return label("texttouchrings", "DO NOT MISS THE RINGS" if shown else "", (0, 130),
                 (900, 70), F["heading"] + 8, ORANGE, bold=True)


def loading_panel(title, subtitle):
    # It takes the pointer: nothing under the loading screen can be pressed.
    return ui("LoadingPanel", full(), [image(P["sea"], raycast=True)], [
        label("Mode", "RING RACE", (0, 150), (800, 70), F["heading"] + 4, MUTED, bold=True),
        label("Title", title, (0, 60), (1000, 110), F["display"] + 8, GOLD, bold=True),
        label("Subtitle", subtitle, (0, -30), (1000, 50), F["button"] + 2, INK),
        ui("Ring", rect((0, -150), (120, 120)), [sprite_image(ORANGE, "RingIcon")]),
        label("Loading", "LOADING...", (0, -250), (600, 50), F["button"], MUTED, bold=True)])


# ---- the screens -------------------------------------------------------------------------------


# The screens' boxes sit a little low, leaving room above them for the finish message.
BOX_Y = -40


def screen(name, title, color, size, buttons, extra=()):
    """A dimmed screen with a box; its buttons sit directly under it, where the manager
    looks for them."""
    kids = [ui("Box", rect((0, BOX_Y), size), [face(PANEL_DEEP, "panel")]),
            label("Title", title, (0, BOX_Y + size[1] / 2 - 60), (size[0] - 40, 80),
                  F["title"] + 6, color, bold=True)]
    kids += list(extra)
    kids += buttons
    # The dim takes the pointer: the race's buttons under a screen cannot be pressed.
    return ui(name, full(), [image(DIM, raycast=True)], kids, active=False)


def screen_button(name, caption, x, y, color, width=230):
    return skin_button(name, caption, [], (x, y), (width, 76), color, F["button"])


def pause_panel():
    return screen("PausePanel", "PAUSED", GOLD, (520, 460), [
        screen_button("RESUME", "RESUME", 0, 20, GREEN, 340),
        screen_button("RESTART", "RESTART", 0, -80, TEAL, 340),
        screen_button("MENU", "MENU", 0, -180, GREY, 340)])


def complete_panel():
    # The two figures are the HUD's own labels (CURRENT SCORE, TotalSCORE), drawn over
    # this box: empty until the level is won.
    captions = [label("ScoreCaption", "LEVEL SCORE", (-120, 40), (260, 50), F["button"], MUTED,
                      bold=True),
                label("TotalCaption", "TOTAL SCORE", (-120, -30), (260, 50), F["button"], MUTED,
                      bold=True)]
    return screen("LevelComplete", "LEVEL COMPLETE", GOLD, (760, 480), [
        screen_button("NEXT", "NEXT", 250, -180, GREEN),
        screen_button("RESTART", "RESTART", 0, -180, TEAL),
        screen_button("MENU", "MENU", -250, -180, GREY)], captions)


def failed_panel():
    return screen("LevelFailed", "LEVEL FAILED", RED, (640, 400), [
        label("Hint", "Be the first through the finish.", (0, 0), (580, 50), F["body"] + 2,
              MUTED),
        screen_button("RESTART", "RESTART", 130, -140, TEAL),
        screen_button("MENU", "MENU", -130, -140, GREY)])


def hud_canvas(level):
    """The whole HUD of one level; `level` gives the title, the clock and the warning."""
    return ui(HUD, {}, [{"type": "Canvas", "sortingOrder": 1}], [
        # Looked up by the manager, shown by nothing: the intro has its own title.
        label("startingtext", "", (0, 0), (10, 10), 10),
        score_box(),
        hits_slider()] + clock(level["timer"]) + [
        pause_button(),
        ring_warning(level["rings_warning"]),
        dashboard(),
        steering_panel(),
        controller_buttons(),
        start_number(),
        skip_button(),
        *with_ring_hud_ads([pause_panel(), complete_panel(), failed_panel()]),
        # The complete screen's figures and the finish message, above every screen.
        label("CURRENT SCORE", "", (120, 30), (220, 60), F["heading"] + 8, GOLD, bold=True),
        label("TotalSCORE", "", (120, -40), (220, 60), F["heading"] + 8, INK, bold=True),
        label("finishtitle", "", (0, 236), (900, 60), F["heading"] + 12, GOLD, bold=True),
        *with_ring_hud_ads([loading_panel(level["title"], level["subtitle"])]),
    ])


def intro_shown():
    """What the manager shows when the intro ends (its designer list): the race read-outs and
    the drive buttons."""
    return ([HUD + "/" + n for n in ("points", "hits slider", "ClockBox", "TextTimer",
                                     "PauseButton")]
            + [CONTROLS + "/" + n for n in ("Gas", "Brake", "Handbrake", "GearSelector")])


# ---- pictures: the start numbers and the ring icon --------------------------------------------


def _segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = 0 if dx == dy == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) /
                                             (dx * dx + dy * dy)))
    return math.hypot(x - (ax + dx * t), y - (ay + dy * t))


def _arc(cx, cy, rx, ry, a0, a1, steps=24):
    """Points of an elliptic arc from angle a0 to a1 degrees (counter-clockwise from +x)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / steps))) for k in range(steps + 1)]


# Each glyph: strokes as polylines in -1..1 units (y up), drawn with round ends.
GLYPHS = {
    "Number1": [[(-0.28, 0.5), (0.06, 0.8), (0.06, -0.8)], [(-0.3, -0.8), (0.42, -0.8)]],
    "Number2": [_arc(0, 0.38, 0.45, 0.42, 160, -30) + [(-0.45, -0.8), (0.5, -0.8)]],
    "Number3": [_arc(0, 0.4, 0.42, 0.38, 150, -90), _arc(0, -0.4, 0.46, 0.42, 90, -150)],
    "Go": [_arc(-0.45, 0, 0.4, 0.55, 40, 330) + [(-0.1, -0.05), (-0.35, -0.05)],
           _arc(0.5, 0, 0.36, 0.55, 0, 360)],
}


def _glyph_picture(size, strokes, width):
    """White strokes of round ends, their edges smoothed over one pixel."""
    from race_parts import _png  # the HUD pictures' own file writer
    segments = [(a, b) for line in strokes for a, b in zip(line, line[1:])]
    pixel = 2.0 / size
    px = bytearray()
    for j in range(size):
        y = 1 - (j + 0.5) * pixel
        for i in range(size):
            x = (i + 0.5) * pixel - 1
            d = min(_segment_distance(x, y, a, b) for a, b in segments)
            a = max(0.0, min(1.0, (width - d) / pixel + 0.5))
            px += bytes([255, 255, 255, int(round(255 * a))])
    return _png(size, size, px)


def _ring_icon(x, y):
    r = math.hypot(x / 0.62, y)
    return 1.0 if 0.72 <= r <= 0.95 else 0.0


def ring_pictures():
    from race_parts import _picture  # the HUD pictures' own drawing
    out = {"pictures/rings/%s.png" % name: _glyph_picture(128, strokes,
                                                           0.14 if name != "Go" else 0.11)
           for name, strokes in GLYPHS.items()}
    out["pictures/rings/RingIcon.png"] = _picture(96, _ring_icon)
    return out
