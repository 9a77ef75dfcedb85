#!/usr/bin/env python3
"""Writes the ring races' first two scenes: the consent splash and the ring menu.

    assets/scenes/rings/Splash.json     build index 0: asks once for consent to
                                        personalised ads, then moves on
    assets/scenes/rings/RingMenu.json   build index 1: the craft on its display
                                        stand, buying with the score, the music
                                        switch and the two level lists
    assets/templates/rings/Display*.json  the display models, in the craft order
                                        of the ring races
    assets/pictures/rings/*.png         the menu's icons

    python3 tools/ring_menu.py            write under assets/
    python3 tools/ring_menu.py --check    compare with what is committed

UI layout is in the canvas's 1280 x 720 reference units, origin at the anchor.
"""
import math

import generated
import race_parts
from race_craft import CRAFT, craft_body
from race_parts import (DEEP, GOLD, GREEN, GREY, INK, ORANGE, PALE, SHADE, TEAL, comp, dump,
                        full, image, label, panel, part, rect, thing, ui)
from race_parts import button as plain_button
from ring_ads import with_ring_menu_ads

MENU = "RingMenu"
MENU_TYPE = "Menu"
CONSENT = "ConsentManager"
CONSENT_TYPE = "UserConsentManager"

# The craft of the ring races, in the order the stored "selectcar" counts them,
# with their prices in score points. The first is free.
SHIPS = [("Speeder", 0), ("Racer", 2500), ("Rocket", 6000)]

# The two level lists: the suffix of their fields (and of their stored progress keys,
# "levelslockAA" and "levelslockBB"), the prefix of their scene names, caption and colour.
LEVEL_LISTS = [("AA", "RingA", "LAGOON RINGS", TEAL),
               ("BB", "RingB", "OPEN SEA RINGS", ORANGE)]
LEVELS_PER_LIST = 5

NIGHT = [0.01, 0.04, 0.09, 0.94]

# Where the display craft stands, and how it is turned to show its bow and side.
STAND = (0.0, 0.0, 0.0)
STAND_TOP = 0.62
SHOW_YAW = -125


def level_scene(prefix, n):
    return "%s%d" % (prefix, n)


# ---- calls, buttons --------------------------------------------------------------------------


def menu_call(method, arg=None, obj=None):
    c = {"target": MENU, "type": MENU_TYPE, "method": method}
    if arg is not None:
        c["arg"] = str(arg)
    if obj is not None:
        c["objectArg"] = obj
    return c


def show(path):
    return menu_call("Activatepanel", obj=path)


def hide(path):
    return menu_call("Deactivatepanel", obj=path)


def plate_for(size):
    """The rounded plate whose proportions come nearest the widget's (pictures stretch)."""
    w, h = size
    return min(PLATES, key=lambda name: abs(math.log(PLATES[name][0] * h / (PLATES[name][1] * w))))


def plated(node, size):
    # A rounded plate picture under the widget's own colour.
    node["components"][0]["sprite"] = "pictures/rings/" + plate_for(size)
    return node


def button(name, caption, calls, pos, size, color=TEAL, font=30, **kw):
    return plated(plain_button(name, caption, calls, pos, size, color, font, **kw), size)


def box(name, r, color, children=None, active=True):
    return plated(panel(name, r, color, children, active), r["sizeDelta"])


def dialog_box(name, r, color, children):
    node = panel(name, r, color, children)
    node["components"][0]["sprite"] = "pictures/rings/" + DIALOG[0]
    return node


def icon(name, picture, pos, size, color=INK, anchor="c"):
    return ui(name, rect(pos, size, anchor), [{"type": "Image", "color": color,
                                               "sprite": "pictures/rings/" + picture,
                                               "raycastTarget": False}])


# ---- pictures --------------------------------------------------------------------------------


def _note(x, y):
    # Two eighth notes joined by a beam.
    for hx in (-0.42, 0.38):
        if ((x - hx) / 0.27) ** 2 + ((y + 0.52) / 0.2) ** 2 <= 1:
            return 1.0
        if hx + 0.14 <= x <= hx + 0.26 and -0.52 <= y <= 0.62:
            return 1.0
    if -0.28 <= x <= 0.64 and 0.46 + 0.12 * (x + 0.28) <= y <= 0.72 + 0.12 * (x + 0.28):
        return 1.0
    return 0.0


def _note_off(x, y):
    # The note, struck through.
    if abs(x + y) <= 0.13 and abs(x) <= 0.85:
        return 1.0
    return 0.0 if abs(x + y) <= 0.27 else _note(x, y)


def _ring(x, y):
    return 1.0 if 0.58 <= math.hypot(x, y) <= 0.94 else 0.0


def _lock(x, y):
    # A padlock: a shackle over a body with a keyhole.
    if -0.62 <= x <= 0.62 and -0.9 <= y <= 0.12:
        keyhole = math.hypot(x, y + 0.3) <= 0.14 or (abs(x) <= 0.06 and -0.68 <= y <= -0.3)
        return 0.0 if keyhole else 1.0
    r = math.hypot(x, y - 0.12)
    return 1.0 if y > 0.12 and 0.3 <= r <= 0.48 else 0.0


def _arrow(x, y):
    # A chevron pointing right.
    return 1.0 if abs(abs(y) - (0.55 - x)) <= 0.22 and -0.45 <= x <= 0.6 else 0.0


def _plate(w, h, roundness, face=0.88):
    """A white rounded rectangle, its rim a little stronger than its face, 2x2 supersampled."""
    radius = roundness * min(w, h)
    px = bytearray()
    for j in range(h):
        for i in range(w):
            a = 0.0
            for sj in range(2):
                for si in range(2):
                    x, y = i + (si + 0.5) / 2, j + (sj + 0.5) / 2
                    dx = max(radius - x, 0, x - (w - radius))
                    dy = max(radius - y, 0, y - (h - radius))
                    d = radius - math.hypot(dx, dy)  # distance inside the edge
                    a += 0 if d < 0 else (1.0 if d < 5 else face)
            px += bytes([255, 255, 255, int(round(255 * a / 4))])
    return race_parts._png(w, h, px)


# Plates for buttons and bars by proportion: square, 2:1, 3:1 and 4.5:1.
PLATES = {"plate": (96, 96), "plate_2x1": (192, 96), "plate_3x1": (288, 96),
          "plate_9x2": (432, 96)}
# Dialog boxes are large: their corners are drawn tighter so that they stay small on screen.
DIALOG = ("dialog", (192, 96))

ICONS = {"music_on": _note, "music_off": _note_off, "ring": _ring, "lock": _lock,
         "arrow_right": _arrow, "arrow_left": lambda x, y: _arrow(-x, y)}


def pictures():
    files = {"pictures/rings/%s.png" % name: race_parts._picture(96, f)
             for name, f in sorted(ICONS.items())}
    files.update({"pictures/rings/%s.png" % name: _plate(w, h, 0.3)
                  for name, (w, h) in PLATES.items()})
    files["pictures/rings/%s.png" % DIALOG[0]] = _plate(*DIALOG[1], 0.12, face=1.0)
    return files


# ---- the world: water, sky, a stand and some rings -------------------------------------------


def environment():
    return [
        thing("Sun", [0, 0, 0], [{"type": "Light", "color": [1, 0.93, 0.82, 1],
                                  "intensity": 1.05}], rotation=[32, 40, 0]),
        thing("Sky", [0, 0, 0], [{"type": "Skybox", "topColor": [0.2, 0.42, 0.8, 1],
                                  "horizonColor": [0.86, 0.82, 0.78, 1],
                                  "ambientColor": [0.44, 0.48, 0.56, 1], "fog": True,
                                  "fogColor": [0.78, 0.82, 0.88, 1], "fogStart": 120,
                                  "fogEnd": 900}]),
        thing("Water", [0, 0, 0], [{"type": "Water", "size": [1600, 1600],
                                    "deepColor": [0.03, 0.19, 0.33, 1],
                                    "shallowColor": [0.1, 0.46, 0.55, 1]}], layer="Water"),
    ]


def stand():
    x, y, z = STAND
    return thing("Stand", [x, y, z], children=[
        part("Float", [0, 0.1, 0], "Cylinder", [6.0, 0.4, 6.0], "DarkGrey"),
        part("Deck", [0, 0.42, 0], "Cylinder", [5.4, 0.3, 5.4], "White"),
        part("Rim", [0, 0.58, 0], "Torus", [5.6, 0.12, 5.6], "Glow"),
        # The menu puts the shown craft's model here.
        thing("SpawnPoint", [0, STAND_TOP, 0], rotation=[0, SHOW_YAW, 0]),
    ])


def ring_gate(name, pos, yaw, size, material):
    # Standing rings as the races use them, on a float.
    x, z = pos
    return thing(name, [x, 0, z], rotation=[0, yaw, 0], children=[
        part("Ring", [0, size / 2 + 0.6, 0], "Torus", [size, 0.5, size], material, [90, 0, 0]),
        part("Float", [0, 0.2, 0], "Box", [size * 0.5, 0.5, 1.2], "DarkGrey"),
    ])


RINGS = [((9, 18), 20, 7, "Orange"), ((-12, 30), -15, 8, "Yellow"), ((22, 45), 35, 8, "Orange"),
         ((-30, 60), 10, 9, "Yellow"), ((3, 80), 0, 10, "Orange"), ((40, 95), 40, 10, "Yellow")]


def scenery():
    return thing("Rings", [0, 0, 0], children=[
        ring_gate("Gate%d" % (k + 1), pos, yaw, size, material)
        for k, (pos, yaw, size, material) in enumerate(RINGS)])


def cameras():
    cam = [{"type": "Camera", "fieldOfView": 50}]
    return [
        # The main screen: the stand to the right of the menu, the ring course behind it.
        thing("MenuCamera", [-4.5, 3.4, -14], cam, rotation=[7, -5, 0]),
        # The craft screen: close on the stand.
        thing("ShipCamera", [0, 3.3, -7.6], cam, rotation=[16, 0, 0], active=False),
    ]


def display_template(family):
    """A craft to look at on the stand: its body in its paint and a name plate over it."""
    plate = thing("NamePlate", [0, 2.9, 0], [{"type": "TextMesh", "text": family.upper(),
                                             "characterSize": 0.5, "anchor": "MiddleCenter",
                                             "color": [1, 1, 1, 1]}],
                  # Upright towards the craft screen's camera whatever way the craft is turned.
                  rotation=[0, -SHOW_YAW, 0])
    return {"name": "Display" + family,
            "children": [craft_body(family, CRAFT[family]["paint"]), plate]}


# ---- the menu's screens ----------------------------------------------------------------------

C = "Canvas/"
MAIN = C + "MenuPanel"
SHIPS_PANEL = C + "ShipSelectionPanel"
MODE = C + "ModePanel"
COINS = C + "CoinsInfoPanel"
LOADING = C + "LoadingPanel"


def group(name, children, active=True):
    # A full-screen holder that does not take the pointer itself.
    return ui(name, full(), None, children, active)


def title(text, y=305):
    return label("Title", text, (0, y), (1000, 70), 48, INK, bold=True, anchor="c")


def score_bar():
    # Top right on every screen: the score that buys craft.
    return box("ScoreBar", rect((-24, -22), (300, 70), "tr", (1, 1)), SHADE, [
        icon("Icon", "ring", (38, 0), (40, 40), GOLD, "l"),
        label("Caption", "SCORE", (-42, 0), (100, 40), 22, PALE, bold=True),
        label("Score", "0", (66, 0), (140, 50), 34, GOLD, "MiddleRight", bold=True),
    ])


def music_toggle():
    return ui("Music", rect((70, 70), (96, 96), "bl"), [
        image(DEEP, "round", raycast=True), {"type": "Button", "onClick": [menu_call("CheckMusic")]}],
        [ui("Icon", rect((0, 0), (60, 60)), [
            {"type": "Image", "color": INK, "sprite": "pictures/rings/music_on",
             "raycastTarget": False}])])


def main_screen():
    return group("MenuPanel", [
        # A darker strip down the left for the menu to stand out from the water.
        panel("Shade", {"anchorMin": [0, 0], "anchorMax": [0, 1], "anchoredPosition": [330, 0],
                        "sizeDelta": [660, 0]}, [0.02, 0.06, 0.12, 0.42]),
        label("Logo", "WAKERACE", (-330, 210), (640, 110), 96, GOLD, bold=True),
        label("Mode", "RING RUSH", (-330, 130), (640, 60), 44, INK, bold=True),
        label("Tagline", "Fly through every ring. Beat them to the line.", (-330, 75),
              (640, 40), 24, PALE),
        button("Play", "PLAY", [menu_call("PlayClick")], (-330, -60), (360, 110), ORANGE, 52),
        label("Hint", "Win levels to earn score, spend it on faster craft.", (-330, -150),
              (640, 36), 22, PALE),
        music_toggle(),
    ])


def arrow_button(name, method, x, picture):
    return button(name, "", [menu_call(method)], (x, 20), (110, 110), SHADE,
                  children=[icon("Arrow", picture, (0, 0), (60, 60))])


def craft_screen():
    to_levels = [menu_call("SelectCar"), hide(SHIPS_PANEL), hide("ShipCamera"),
                 show("MenuCamera"), show(MODE)]
    buy = button("Buy", "", [menu_call("BuyVehicle")], (0, -270), (300, 96), ORANGE, children=[
        label("Caption", "BUY", (0, 18), (280, 44), 34, INK, bold=True),
        icon("Icon", "ring", (-54, -20), (28, 28), INK),
        label("Price", "0", (14, -20), (120, 34), 28, INK, bold=True),
    ], active=False)
    return group("ShipSelectionPanel", [
        title("CHOOSE YOUR CRAFT"),
        arrow_button("Previous", "PreCar", -540, "arrow_left"),
        arrow_button("Next", "NextCar", 540, "arrow_right"),
        button("Select", "SELECT", to_levels, (0, -270), (300, 96), GREEN, 40),
        buy,
        button("Back", "BACK", [menu_call("ShipSelection_BackClick")], (-520, -290), (180, 70),
               GREY, 28),
    ], active=False)


def level_button(prefix, n, color):
    name = level_scene(prefix, n)
    b = button("Level%d" % n, str(n), [show(LOADING), menu_call("loadScene", name)],
               (-360 + 180 * (n - 1), 0), (150, 130), color, 58)
    if n > 1:
        b["components"][1]["interactable"] = False
        b["children"].append(plated(ui("Lock", full(), [image([0.01, 0.03, 0.07, 0.72])], [
            icon("Icon", "lock", (0, 0), (56, 56), [0.86, 0.9, 0.95, 1])]), (150, 130)))
    return b


def level_row(key, prefix, caption, y, color):
    return ui("Levels" + key, rect((0, y), (1000, 200)), None, [
        label("Caption", caption, (0, 100), (600, 44), 30, GOLD, bold=True),
    ] + [level_button(prefix, n, color) for n in range(1, LEVELS_PER_LIST + 1)])


def mode_screen():
    rows = [level_row(key, prefix, caption, 140 - 250 * k, color)
            for k, (key, prefix, caption, color) in enumerate(LEVEL_LISTS)]
    shade = panel("Shade", full(), [0.01, 0.05, 0.1, 0.55])
    return group("ModePanel", [shade, title("CHOOSE A LEVEL")] + rows + [
        button("Back", "BACK", [hide(MODE), show(MAIN)], (-520, -290), (180, 70), GREY, 28),
        button("Craft", "CRAFT", [hide(MODE), menu_call("PlayClick")], (520, -290), (180, 70),
               TEAL, 28),
    ], active=False)


def coins_panel():
    return ui("CoinsInfoPanel", full(), [image([0, 0, 0, 0.55], raycast=True)], [
        dialog_box("Box", rect((0, 20), (600, 260)), NIGHT, [
            label("Message", "", (0, 50), (560, 70), 38, GOLD, bold=True),
            button("Ok", "OK", [hide(COINS)], (0, -60), (200, 76), GREEN, 34),
        ]),
    ], active=False)


def loading_panel():
    # The busy indicator turns in the middle of the screen, between the captions.
    return ui("LoadingPanel", full(), [image([0.02, 0.12, 0.22, 1], raycast=True)], [
        label("Logo", "WAKERACE", (0, 150), (900, 110), 96, GOLD, bold=True),
        label("Mode", "RING RUSH", (0, 70), (600, 56), 40, INK, bold=True),
        label("Text", "Loading...", (0, -90), (600, 60), 36, PALE),
    ], active=False)


def menu_canvas():
    return ui("Canvas", {}, [{"type": "Canvas"}], with_ring_menu_ads([
        main_screen(), craft_screen(), mode_screen(), score_bar(), coins_panel(),
        loading_panel()]))


def level_fields(key):
    rows = C + "ModePanel/Levels" + key + "/"
    # Entry i is level i; entry 0 is no level, and level 1 is always open.
    buttons = [None] + [rows + "Level%d" % n for n in range(1, LEVELS_PER_LIST + 1)]
    locks = [None, None] + [rows + "Level%d/Lock" % n for n in range(2, LEVELS_PER_LIST + 1)]
    return {"levelsbutton" + key: buttons, "levelsLock" + key: locks}


def menu_controller():
    fields = {
        "PlayerCars": ["templates/rings/Display" + name for name, _ in SHIPS],
        "CarUnlockingPoints": [price for _, price in SHIPS],
        "spwanPosition": "Stand/SpawnPoint",
        "car": 0,
        "TotalScore": C + "ScoreBar/Score",
        "CarPrice": SHIPS_PANEL + "/Buy/Price",
        "carPurchasingInfoText": COINS + "/Box/Message",
        "SelectBTN": SHIPS_PANEL + "/Select",
        "BuyBTN": SHIPS_PANEL + "/Buy",
        "CoinsInfoPanel": COINS,
        "soundimage": MAIN + "/Music/Icon",
        "musicon": "pictures/rings/music_on",
        "musicoff": "pictures/rings/music_off",
        "MusicObject": "Music",
        "MenuPanel": MAIN, "ModePanel": MODE, "ShipSelectionPanel": SHIPS_PANEL,
        "ShipCamera": "ShipCamera", "MenuCamera": "MenuCamera",
    }
    for key, _, _, _ in LEVEL_LISTS:
        fields.update(level_fields(key))
    return comp(MENU_TYPE, **fields)


def ring_menu_scene():
    return {"name": "RingMenu", "objects": [
        thing(MENU, [0, 0, 0], [menu_controller()]),
        thing("Music", [0, 0, 0], [{"type": "AudioSource", "clip": "audio/music_loop",
                                    "loop": True, "playOnAwake": True, "volume": 0.6}]),
    ] + cameras() + environment() + [stand(), scenery(), menu_canvas()]}


# ---- the splash: consent, then on to the menu ------------------------------------------------


def consent_call(method):
    return {"target": CONSENT, "type": CONSENT_TYPE, "method": method}


def terms_panel():
    text = ("We show ads to keep Wakerace free. May we use data about your device to "
            "show you ads that suit you? You can change this later.")
    dialog = dialog_box("Box", rect((0, 0), (780, 430)), NIGHT, [
        label("Title", "Personalised ads", (0, 160), (720, 70), 44, GOLD, bold=True),
        ui("Text", rect((0, 40), (680, 150)), [
            dict(race_parts.text_comp(text, 28, INK), wrapping=True)]),
        button("Yes", "YES", [consent_call("OnClickYes")], (-150, -140), (240, 84), GREEN, 36),
        button("No", "NO", [consent_call("OnClickNo")], (150, -140), (240, 84), GREY, 36),
    ])
    return ui("TermsPanel", full(), [image([0, 0, 0, 0.55], raycast=True)], [dialog], active=False)


def splash_canvas():
    # The privacy button reopens the panel where the component sits in a later scene.
    privacy = button("PrivacyButton", "PRIVACY", [
        {"target": C + "PrivacyButton", "type": "PanelSwitch", "method": "Show"}],
        (-110, 60), (180, 64), GREY, 24, anchor="br",
        extra=[{"type": "PanelSwitch", "panel": C + "TermsPanel"}], active=False)
    background = ui("Background", full(), [image([0.02, 0.12, 0.22, 0.7])], [
        label("Logo", "WAKERACE", (0, 160), (900, 120), 104, GOLD, bold=True),
        label("Mode", "RING RUSH", (0, 75), (600, 60), 46, INK, bold=True),
        label("Text", "Loading...", (0, -200), (600, 50), 30, PALE),
    ])
    return ui("Canvas", {}, [{"type": "Canvas"}], [background, terms_panel(), privacy])


def splash_scene():
    manager = comp(CONSENT_TYPE, TermsPanel=C + "TermsPanel", PrivacyButton=C + "PrivacyButton",
                   Background=C + "Background")
    return {"name": "Splash", "objects": [
        thing(CONSENT, [0, 0, 0], [manager]),
        thing("Camera", [0, 3, -14], [{"type": "Camera", "fieldOfView": 50}], rotation=[6, 0, 0]),
    ] + environment() + [scenery(), splash_canvas()]}


# ---- files -----------------------------------------------------------------------------------


def as_json(doc, about):
    head = "// Generated by tools/ring_menu.py: edit that file, not this one.\n// %s\n" % about
    return (head + dump(doc) + "\n").encode("utf-8")


def make():
    files = {
        "scenes/rings/Splash.json": as_json(
            splash_scene(), "The ring build's first scene: consent once, then the menu."),
        "scenes/rings/RingMenu.json": as_json(
            ring_menu_scene(), "The ring races' menu: craft, score, music and the level lists."),
    }
    for name, price in SHIPS:
        files["templates/rings/Display%s.json" % name] = as_json(
            display_template(name), "The %s on the menu's stand (price %d)." % (name, price))
    files.update(pictures())
    return files


if __name__ == "__main__":
    raise SystemExit(generated.main(__doc__.splitlines()[0], "assets", make, folder=True))
