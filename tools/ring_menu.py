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

UI layout is in the canvas's 1280 x 720 reference units, origin at the anchor. Colours,
type sizes and the skin's pictures are the circuit menu's, from tools/ui_style.py.
"""
import math

import generated
import race_parts
import ui_style as skin
from race_craft import craft_body
from race_hulls import GARAGE_PAINTS
from race_parts import comp, dump, full, part, rect, thing, ui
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
P = skin.PALETTE
F = skin.FONT
INK, MUTED, GOLD = P["ink"], P["ink_muted"], P["gold"]
PANEL, PANEL_DEEP, DIM, LOCKED = P["panel"], P["panel_deep"], P["dim"], P["locked"]
ORANGE, TEAL, GREEN, GREY = P["primary"], P["secondary"], P["success"], P["neutral"]

LEVEL_LISTS = [("AA", "RingA", "LAGOON RINGS", TEAL),
               ("BB", "RingB", "OPEN SEA RINGS", ORANGE)]
LEVELS_PER_LIST = 5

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


def label(name, value, pos=(0, 0), size=(300, 50), font=F["button"], color=INK,
          align="MiddleCenter", bold=False, anchor="c", active=True):
    return race_parts.label(name, value, pos, size, font, color, align, bold, anchor, active)


def face(color, piece="button", raycast=True):
    """An Image of the skin: a sliced piece (button, panel, pill) in a colour."""
    return {"type": "Image", **skin.skin(piece, color, raycast)}


def button(name, caption, calls, pos, size, color=TEAL, font=F["button"], anchor="c",
           extra=None, children=None, active=True):
    """A skinned button: its face, the pressed picture while held, its label."""
    comps = [face(color), {"type": "Button", "onClick": calls, **skin.button_press("button")}]
    comps += extra or []
    kids = [label("Label", caption, size=size, font=font, bold=True)] if caption else []
    kids += children or []
    return ui(name, rect(pos, size, anchor), comps, kids, active)


def box(name, r, color=PANEL, children=None, active=True):
    return ui(name, r, [face(color, "panel", raycast=False)], children, active)


def dialog_box(name, r, children):
    return box(name, r, PANEL_DEEP, children)


def icon(name, picture, pos, size, color=INK, anchor="c"):
    """One of the skin's icons, or (for a bare name) one of this menu's own pictures."""
    sprite = picture if "/" in picture else "pictures/rings/" + picture
    return ui(name, rect(pos, size, anchor), [{"type": "Image", "color": color,
                                               "sprite": sprite, "preserveAspect": True,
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


# The menu's own icons beside the skin's: the music switch (the skin's speaker is the circuit
# menu's sound) and the ring that stands for the score.
ICONS = {"music_on": _note, "music_off": _note_off, "ring": _ring}


def pictures():
    return {"pictures/rings/%s.png" % name: race_parts._picture(96, f)
            for name, f in sorted(ICONS.items())}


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
    plate = thing("NamePlate", [0, 2.55, 0], [{"type": "TextMesh", "text": family.upper(),
                                             "characterSize": 0.5, "anchor": "MiddleCenter",
                                             "color": [1, 1, 1, 1]}],
                  # Upright towards the craft screen's camera whatever way the craft is turned.
                  rotation=[0, -SHOW_YAW, 0])
    return {"name": "Display" + family,
            "children": [craft_body(family, GARAGE_PAINTS[family][0]), plate]}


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


def backdrop(color, raycast):
    return {"type": "Image", "color": color, "raycastTarget": raycast}


def title(text):
    """A screen's title on a dark bar at the top, readable over the bright sky; clear of the
    score bar on a 16:9 screen."""
    return [ui("TitleBar", rect((0, -58), (560, 72), "t"), [face(PANEL_DEEP, "pill",
                                                                 raycast=False)]),
            label("Title", text, (0, -58), (520, 64), F["title"] - 8, GOLD, bold=True,
                  anchor="t")]


def score_bar():
    # Top right on every screen: the score that buys craft.
    return ui("ScoreBar", rect((-24, -22), (300, 70), "tr", (1, 1)), [face(PANEL_DEEP, "pill")], [
        icon("Icon", "ring", (38, 0), (40, 40), GOLD, "l"),
        label("Caption", "SCORE", (-42, 0), (100, 40), F["caption"], MUTED, bold=True),
        label("Score", "0", (66, 0), (140, 50), F["heading"], GOLD, "MiddleRight", bold=True),
    ])


def music_toggle():
    return ui("Music", rect((70, 70), (96, 96), "bl"), [
        {"type": "Image", **skin.disc("round", TEAL)},
        {"type": "Button", "onClick": [menu_call("CheckMusic")]}],
        [ui("Icon", rect((0, 2), (56, 56)), [
            {"type": "Image", "color": INK, "sprite": "pictures/rings/music_on",
             "preserveAspect": True, "raycastTarget": False}])])


def main_screen():
    return group("MenuPanel", [
        # A card down the left for the menu to stand out from the water.
        box("Card", rect((-330, 40), (600, 500)), PANEL_DEEP),
        label("Logo", "WAKERACE", (-330, 210), (560, 110), F["display"], GOLD, bold=True),
        label("Mode", "RING RUSH", (-330, 135), (560, 60), F["heading"] + 6, INK, bold=True),
        label("Tagline", "Fly through every ring. Beat them to the line.", (-330, 78),
              (560, 40), F["caption"] + 2, MUTED),
        button("Play", "PLAY", [menu_call("PlayClick")], (-330, -50), (360, 110), ORANGE,
               F["heading"] + 12, children=[icon("Icon", skin.sprite("play"), (48, 0), (52, 52),
                                                 INK, "l")]),
        label("Hint", "Win levels to earn score, spend it on faster craft.", (-330, -150),
              (560, 36), F["caption"], MUTED),
        music_toggle(),
    ])


def arrow_button(name, method, x, picture):
    return button(name, "", [menu_call(method)], (x, 20), (110, 110), PANEL,
                  children=[icon("Arrow", skin.sprite(picture), (0, 0), (60, 60))])


def craft_screen():
    to_levels = [menu_call("SelectCar"), hide(SHIPS_PANEL), hide("ShipCamera"),
                 show("MenuCamera"), show(MODE)]
    buy = button("Buy", "", [menu_call("BuyVehicle")], (0, -270), (300, 96), ORANGE, children=[
        label("Caption", "BUY", (0, 18), (280, 44), F["button"] + 4, INK, bold=True),
        icon("Icon", "ring", (-54, -20), (28, 28), INK),
        label("Price", "0", (14, -20), (120, 34), F["body"] + 2, INK, bold=True),
    ], active=False)
    return group("ShipSelectionPanel", [
        *title("CHOOSE YOUR CRAFT"),
        arrow_button("Previous", "PreCar", -540, "previous"),
        arrow_button("Next", "NextCar", 540, "next"),
        button("Select", "SELECT", to_levels, (0, -270), (300, 96), GREEN, F["heading"]),
        buy,
        button("Back", "BACK", [menu_call("ShipSelection_BackClick")], (-520, -290), (180, 70),
               GREY, F["button"] - 2),
    ], active=False)


def level_button(prefix, n, color):
    name = level_scene(prefix, n)
    b = button("Level%d" % n, str(n), [show(LOADING), menu_call("loadScene", name)],
               (-360 + 180 * (n - 1), 0), (150, 130), color, F["title"] + 8)
    if n > 1:
        b["components"][1]["interactable"] = False
        # Until opened: the tile dimmed and its number covered by a lock.
        b["children"].append(ui("Lock", full(), [face(LOCKED, raycast=False)], [
            icon("Icon", skin.sprite("lock"), (0, 0), (56, 56), MUTED)]))
    return b


def level_row(key, prefix, caption, y, color):
    return ui("Levels" + key, rect((0, y), (1000, 200)), None, [
        label("Caption", caption, (0, 100), (600, 44), F["button"], GOLD, bold=True),
    ] + [level_button(prefix, n, color) for n in range(1, LEVELS_PER_LIST + 1)])


def mode_screen():
    # Low enough to leave the title its room on a 19.5:9 phone, whose canvas is less high.
    rows = [level_row(key, prefix, caption, 110 - 245 * k, color)
            for k, (key, prefix, caption, color) in enumerate(LEVEL_LISTS)]
    shade = ui("Shade", full(), [backdrop(DIM, False)])
    return group("ModePanel", [shade, *title("CHOOSE A LEVEL")] + rows + [
        button("Back", "BACK", [hide(MODE), show(MAIN)], (-520, -290), (180, 70), GREY,
               F["button"] - 2),
        button("Craft", "CRAFT", [hide(MODE), menu_call("PlayClick")], (520, -290), (180, 70),
               TEAL, F["button"] - 2),
    ], active=False)


def coins_panel():
    return ui("CoinsInfoPanel", full(), [backdrop(DIM, True)], [
        dialog_box("Box", rect((0, 20), (600, 260)), [
            label("Message", "", (0, 50), (560, 70), F["heading"], GOLD, bold=True),
            button("Ok", "OK", [hide(COINS)], (0, -60), (200, 76), GREEN, F["button"] + 4),
        ]),
    ], active=False)


def loading_panel():
    # The busy indicator turns in the middle of the screen, between the captions.
    return ui("LoadingPanel", full(), [backdrop(P["sea"], True)], [
        label("Logo", "WAKERACE", (0, 150), (900, 110), F["display"] + 12, GOLD, bold=True),
        label("Mode", "RING RUSH", (0, 70), (600, 56), F["heading"] + 4, INK, bold=True),
        label("Text", "Loading...", (0, -90), (600, 60), F["heading"], MUTED),
    ], active=False)


def menu_canvas():
    # As in the circuit menu, the canvas keeps its height on every screen (wider phones get
    # more room at the sides).
    return ui("Canvas", {}, [{"type": "Canvas", "matchWidthOrHeight": 1}], with_ring_menu_ads([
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
    dialog = dialog_box("Box", rect((0, 0), (780, 430)), [
        label("Title", "Personalised ads", (0, 160), (720, 70), F["heading"] + 6, GOLD, bold=True),
        ui("Text", rect((0, 40), (680, 150)), [
            dict(race_parts.text_comp(text, F["body"] + 2, INK), wrapping=True)]),
        button("Yes", "YES", [consent_call("OnClickYes")], (-150, -140), (240, 84), GREEN,
               F["heading"]),
        button("No", "NO", [consent_call("OnClickNo")], (150, -140), (240, 84), GREY, F["heading"]),
    ])
    return ui("TermsPanel", full(), [backdrop(DIM, True)], [dialog], active=False)


def splash_canvas():
    # The privacy button reopens the panel where the component sits in a later scene.
    privacy = button("PrivacyButton", "PRIVACY", [
        {"target": C + "PrivacyButton", "type": "PanelSwitch", "method": "Show"}],
        (-110, 60), (180, 64), GREY, F["body"], anchor="br",
        extra=[{"type": "PanelSwitch", "panel": C + "TermsPanel"}], active=False)
    background = ui("Background", full(), [backdrop(P["sea"][:3] + [0.7], False)], [
        label("Logo", "WAKERACE", (0, 160), (900, 120), F["display"] + 20, GOLD, bold=True),
        label("Mode", "RING RUSH", (0, 60), (600, 60), F["heading"] + 10, INK, bold=True),
        label("Text", "Loading...", (0, -200), (600, 50), F["button"], MUTED),
    ])
    return ui("Canvas", {}, [{"type": "Canvas", "matchWidthOrHeight": 1}],
              [background, terms_panel(), privacy])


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
