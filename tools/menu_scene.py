#!/usr/bin/env python3
"""Writes assets/scenes/Menu.json, the main menu scene of the circuit build.

The scene is long and regular (three level panels of twelve buttons, three
garage craft with four paints each), so it is generated: change this file, run
it, then commit both. `--check` tells whether the committed scene is what this
file makes (a ctest case runs it); `--help` for the rest.

    python3 tools/menu_scene.py

Layout is in the canvas's reference units: the canvas keeps its height at 720
on every screen (wider phones get more room at the sides), so items anchored
to an edge stay at that edge and items in the middle keep their place round
the centre. Colours, type sizes and the skin's pictures come from
tools/ui_style.py.
"""
import json
import math
import os

import generated
from race_hulls import GARAGE_PAINTS, craft_body, paint_parts
import ui_style as ui
from race_craft import CRAFT as KIT

MENU = "MainMenu"
MENU_TYPE = "MainMenuDazoDudozav"

C = ui.PALETTE
F = ui.FONT
INK = C["ink"]
DARK_INK = C["ink_dark"]
MUTED = C["ink_muted"]
GOLD = C["gold"]
SEA = C["sea"]
PANEL = C["panel"]
PANEL_DEEP = C["panel_deep"]
DIM = C["dim"]
ORANGE = C["primary"]
TEAL = C["secondary"]
GREEN = C["success"]
GREY = C["neutral"]
RED = C["danger"]
LOCKED = C["locked"]

MARGIN = 28  # from the screen's edges to what is anchored there


# ---- ad placements ---------------------------------------------------------------------------
# Each panel carries one banner: the small one at the top, the big one at the bottom or the
# rectangle at the bottom right. Two panels that the menu switches between in one step
# never carry the same banner, since the panel going away would take down the one the
# new panel has just put up. Dialogs and the loading screen take the listed banners down
# while they are up. The layout keeps clear of where each panel's banner shows: the top
# centre, the bottom centre, or the bottom corners (AD_CORNER_TOP).

SMALL_BANNER = [{"type": "Banner1EnableAndDisableScript", "ShowBanner": True}]
BIG_BANNER = [{"type": "Banner2EnableAndDisableScript", "ShowBigBanner": True}]
RECTANGLE = [{"type": "ExtraBigBannerRightEnableAndDisableScript", "ShowExtraBigBanner": True}]
GARAGE_BANNERS = RECTANGLE + [{"type": "ExtraBigBannerLeftEnableAndDisableScript",
                               "ShowExtraBigBanner": True}]
HIDES_BANNERS = [{"type": "AdsActivatorDeActovatorScript"}]
# A banner's canvas follows the reference screen by width and height alike, so on a
# 19.5:9 phone a rectangle (250 high) reaches up to 62 % of the screen's height: in this
# canvas's units, this far above the centre, and 331 units in from the edge.
AD_CORNER_TOP = -84
AD_CORNER_WIDTH = 331
# The small banner at the top centre and the big one at the bottom centre: 50 high.
AD_STRIP = 56


def deployment(name):
    """A value of assets/config/deployment.json (a JSON file with whole-line comments)."""
    with open(os.path.join(generated.ROOT, "assets", "config", "deployment.json")) as f:
        text = "".join(line for line in f if not line.lstrip().startswith("//"))
    return json.loads(text)[name]

# Anchor points by name: where on the parent an element is placed from.
ANCHORS = {"c": (0.5, 0.5), "l": (0, 0.5), "r": (1, 0.5), "t": (0.5, 1), "b": (0.5, 0),
           "tl": (0, 1), "tr": (1, 1), "bl": (0, 0), "br": (1, 0)}


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def at(anchor, pos, size):
    """A rectangle placed from an anchor point of its parent (its centre at `pos` from it)."""
    a = ANCHORS[anchor]
    return rect(pos, size, a, a)


def full():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def inset(left, bottom, right, top):
    """The parent's rectangle less a margin on each side."""
    return {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [(left - right) / 2, (bottom - top) / 2],
            "sizeDelta": [-(left + right), -(bottom + top)]}


def obj(name, r=None, components=None, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if r is not None:
        o["layer"] = "UI"
        o["rect"] = r
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def call(method, arg=None, target=MENU, type_=MENU_TYPE):
    c = {"target": target, "type": type_, "method": method}
    if arg is not None:
        c["arg"] = str(arg)
    return c


def text(en, zh=None, size=F["button"], color=INK, align="MiddleCenter", bold=False,
         wrap=True):
    comps = [{"type": "Text", "text": en, "fontSize": size, "color": color,
              "alignment": align, "bold": bold, "wrapping": wrap, "raycastTarget": False}]
    if zh is not None:
        comps.append({"type": "LanguageText", "Englishtext": en, "Chinesetext": zh})
    return comps


def label(name, en, zh=None, pos=(0, 0), size=(400, 60), font=F["button"], color=INK,
          bold=False, active=True, align="MiddleCenter", anchor="c"):
    return obj(name, at(anchor, pos, size), text(en, zh, font, color, align, bold), active=active)


def image(color, piece=None, raycast=False):
    c = {"type": "Image"}
    c.update(ui.skin(piece, color, raycast) if piece else {"color": color, "raycastTarget": raycast})
    return c


def icon(name, pos, size, color=INK, anchor="c"):
    return obj("Icon", at(anchor, pos, (size, size)), [ui.icon(name, color)])


def button(name, en, zh, calls, pos, size, color=TEAL, font=F["button"], extra=None,
           children=None, active=True, ink=INK, icon_name=None, anchor="c", piece="button",
           icon_after=False):
    """A skinned button: its face, the pressed picture, and its label after its icon (or
    before it, with `icon_after`, for a button that leads on)."""
    comps = [image(color, piece, raycast=True),
             {"type": "Button", "onClick": calls, **ui.button_press(piece)}]
    comps += extra or []
    kids = []
    h = size[1]
    if icon_name:
        side = min(h * 0.5, 46)
        if en:
            edge = h * 0.5 + 4
            kids.append(icon(icon_name, (-edge, 0) if icon_after else (edge, 0), side, ink,
                             anchor="r" if icon_after else "l"))
        else:
            kids.append(icon(icon_name, (0, 2), side, ink))
    if en and icon_name:
        room = h * 0.5 + side * 0.5 + 12
        r = inset(12, 6, room, 4) if icon_after else inset(room, 6, 12, 4)
    if en:
        r = r if icon_name else inset(10, 6, 10, 4)
        kids.append(obj("Label", r, text(en, zh, font, ink, bold=True, wrap=False)))
    kids += children or []
    return obj(name, at(anchor, pos, size), comps, kids, active)


def round_button(name, icon_name, calls, pos, size=64, color=TEAL, caption=None, anchor="c",
                 extra=None):
    """A round skinned button with an icon, and a caption under it when it needs one."""
    comps = [{"type": "Image", **ui.disc("round", color)},
             {"type": "Button", "onClick": calls}] + (extra or [])
    kids = [icon(icon_name, (0, 3), size * 0.52)]
    if caption:
        en, zh = caption
        kids.append(obj("Caption", at("b", (0, -14), (130, 24)),
                        text(en, zh, F["caption"], INK, wrap=False)))
    return obj(name, at(anchor, pos, (size, size)), comps, kids)


def card(name, r, color=PANEL, children=None, active=True):
    # A card takes the pointer, so that what lies under it does not.
    return obj(name, r, [image(color, "panel", raycast=True)], children, active)


def group(name, children, active=True, components=None):
    # A full-screen holder that does not take the pointer itself.
    return obj(name, full(), components, children, active)


def title(en, zh, under_banner=False):
    # Under the small banner where the panel carries it at the top.
    y = -(AD_STRIP + 44) if under_banner else -62
    return label("Title", en, zh, (0, y), (900, 80), F["title"], bold=True, anchor="t")


def back(method):
    return button("Back", "Back", "返回", [call(method)], (MARGIN + 100, MARGIN + 36), (200, 72),
                  GREY, F["button"], icon_name="back", anchor="bl")


def dialog(name, box, active=True):
    size, children = box
    return obj(name, full(), [image(DIM, raycast=True)] + HIDES_BANNERS,
               [card("Box", at("c", (0, 0), size), PANEL_DEEP, children)], active)


# ---- start panel ---------------------------------------------------------------------------

# The column of the start panel's main buttons, along the left edge.
COLUMN_X = MARGIN + 190
COLUMN_W = 380


def menu_panel():
    x = COLUMN_X
    links = [("Rate", "rate", "RateUs", ("Rate us", "评分")),
             ("MoreGames", "more_games", "MoreGame", ("More Games", "更多游戏")),
             ("Privacy", "privacy", "privacy", ("Privacy", "隐私")),
             ("Leaderboard", "podium", "ShowLeaderBoardBtn_Click", ("Leaderboard", "排行榜"))]
    socials = [("Facebook", "facebook", "FBBtn_Click", C["facebook"]),
               ("GooglePlus", "googleplus", "g_plusBtn_Click", C["googleplus"]),
               ("Twitter", "twitter", "TwitterBtn_Click", C["twitter"])]
    bottom = MARGIN + 62  # the centre of the bottom row, over its captions
    return group("MenuPanel", [
        label("Title", "WAKERACE", "水上竞速", (MARGIN + 250, -78), (500, 100), F["display"], GOLD,
              bold=True, align="MiddleLeft", anchor="tl"),
        label("Subtitle", "Race on water", "水上赛艇", (MARGIN + 250, -142), (500, 40), F["body"],
              INK, bold=True, align="MiddleLeft", anchor="tl"),
        button("Play", "PLAY", "开始", [call("Play_Click")], (x, 100), (COLUMN_W, 104), ORANGE,
               F["heading"] + 8, icon_name="play", anchor="l"),
        button("Garage", "Garage", "车库", [call("Garage_Click")], (x, 0), (COLUMN_W, 76),
               icon_name="boat", anchor="l"),
        button("Options", "Options", "设置", [call("Option_Click")], (x, -88), (COLUMN_W, 76),
               icon_name="gear", anchor="l"),
        button("Achievements", "Achievements", "成就", [call("ShowAchivementBtn_Click")],
               (x, -176), (COLUMN_W, 76), icon_name="trophy", anchor="l"),
        button("FreeCash", "Free Cash", "免费现金",
               [call("FreeCashBtn_Click"),
                call("Watch", target="Canvas/MenuPanel/FreeCash", type_="FreeCashVideo")],
               (-MARGIN - 130, -124), (260, 64), GREEN, F["button"] - 4, icon_name="video",
               anchor="tr", extra=[{"type": "FreeCashVideo", "menu": MENU, "waitSeconds": 3}]),
    ] + [round_button(name, pic, [call(method)], (MARGIN + 32 + 80 * k, bottom), 64, color,
                      anchor="bl")
         for k, (name, pic, method, color) in enumerate(socials)] + [
        round_button(name, pic, [call(method)], (MARGIN + 320 + 120 * k, bottom), 64, GREY,
                     caption, anchor="bl")
        for k, (name, pic, method, caption) in enumerate(links)] + [
        other_game(),
        round_button("Sponsor", "video", [call("ads")], (MARGIN + 320 + 120 * len(links), bottom),
                     64, GREY, ("Sponsor", "赞助"), anchor="bl"),
        sponsored_game(),
        promotion_panel(),
    ], components=SMALL_BANNER)


def sponsored_game():
    # A tile of another game that opens its store page itself: under the top banner,
    # beside the game's name.
    path = "Canvas/MenuPanel/SponsoredGame"
    return obj("SponsoredGame", at("t", (150, -136), (180, 120)), [
        image([0.05, 0.42, 0.5, 1], "button", raycast=True),
        {"type": "Button", "onClick": [call("OpenGameOnClick", target=path,
                                            type_="AdsClickInGameScript")],
         **ui.button_press("button")},
        {"type": "AdsClickInGameScript", "ClickAds": deployment("PromoGameOneUrl")}], [
        obj("Picture", at("c", (0, 16), (64, 64)),
            [{"type": "Image", "sprite": "ads/pictures/reef-runner", "preserveAspect": True,
              "raycastTarget": False}]),
        obj("Label", at("c", (0, -36), (168, 28)),
            text("Reef Runner", "珊瑚礁飞驰", F["caption"] + 1, bold=True, wrap=False)),
        obj("Badge", at("tr", (-18, -14), (36, 22)), [image(GOLD, "pill")],
            [obj("Label", full(), text("AD", "广告", F["caption"] - 5, DARK_INK, bold=True,
                                       wrap=False))]),
    ])


def other_game():
    # The store page of another game of ours: a card that says so, with the game's picture.
    card_node = button("OtherGame", "Harbour Hopper", "港口跳跃", [call("gameurl")],
                       (-MARGIN - 130, -214), (260, 88), [0.55, 0.22, 0.5, 1], F["body"] - 2,
                       icon_name="store", anchor="tr",
                       children=[obj("Badge", at("t", (22, -16), (190, 22)),
                                     text("Our new game", "我们的新游戏", F["caption"] - 2, GOLD,
                                          bold=True, wrap=False))])
    picture = card_node["children"][0]
    picture["name"] = "Picture"
    picture["rect"] = at("l", (46, 0), (60, 60))
    picture["components"] = [{"type": "Image", "sprite": "ads/pictures/harbour-hopper",
                              "preserveAspect": True, "raycastTarget": False}]
    return card_node


# ---- race setup ----------------------------------------------------------------------------


def choice_card(name, en, zh, about_en, about_zh, icon_name, calls, x, color, icons=1):
    """A big button of a choice screen: its icon (or a row of them), its name under it and
    a line on what the choice means."""
    pics = [obj("Icon%d" % (k + 1) if icons > 1 else "Icon",
                at("c", ((k - (icons - 1) / 2) * 64, 62), (64 if icons > 1 else 92,) * 2),
                [ui.icon(icon_name)]) for k in range(icons)]
    return button(name, "", None, calls, (x, 0), (300, 300), color, children=pics + [
        obj("Label", at("c", (0, -18), (280, 56)), text(en, zh, F["heading"], bold=True,
                                                        wrap=False)),
        obj("About", at("c", (0, -92), (260, 70)), text(about_en, about_zh, F["body"] - 2, INK))])


def race_modes_panel():
    return group("RaceModesPanel", [
        title("Choose Race Type", "选择比赛类型"),
        (choice_card("Circuit", "Circuit", "环形赛", "Race the laps: first home wins",
                                   "跑完所有圈，先到者胜", "circuit", [call("CircuitRace_Click")],
                                   -340, ORANGE)),
        (choice_card("Checkpoints", "Checkpoints", "检查点",
                                   "Pass every gate on the way round", "依次通过每个检查点", "flag",
                                   [call("CheckPointRace_Click")], 0, TEAL)),
        (choice_card("LapKnockout", "Lap Knockout", "淘汰赛",
                                   "The last of each lap is out", "每圈最后一名出局", "knockout",
                                   [call("LapKockoutRace_Click")], 340, RED)),
        back("RaceTypeBack_Click"),
    ], active=False, components=BIG_BANNER)


def counter_row(name, en, zh, y, minus, plus, value, icon_name):
    return group(name, [
        icon(icon_name, (-270, y), 44),
        label("Name", en, zh, (-140, y), (180, 70), F["heading"], align="MiddleLeft"),
        button("Minus", "", None, [call(minus)], (40, y), (84, 84), GREY, icon_name="minus"),
        obj("Well", at("c", (140, y), (100, 70)), [image(PANEL_DEEP, "pill")]),
        label("Value", value, None, (140, y), (100, 84), F["heading"] + 8, GOLD, bold=True),
        button("Plus", "", None, [call(plus)], (240, y), (84, 84), GREY, icon_name="plus"),
    ])


def race_rules_panel():
    return group("RaceRulesPanel", [
        title("Race Rules", "比赛规则"),
        card("Card", at("c", (0, 50), (680, 290))),
        counter_row("Laps", "Laps", "圈数", 115, "LapMinus_Click", "LapPlus_Click", "3", "circuit"),
        counter_row("Racers", "Racers", "赛手", -15, "AiRacerMinus_Click", "AiRacerPlus_Click",
                    "5", "boat"),
        button("Next", "Next", "下一步", [call("RaceRulesNext_Click")], (0, -190), (300, 84),
               ORANGE, F["heading"], icon_name="next", icon_after=True),
        back("RaceRulesBack_Click"),
    ], active=False, components=RECTANGLE)


def difficulty_panel():
    return group("RaceDifficultyPanel", [
        title("Difficulty", "难度"),
        (choice_card("Easy", "Easy", "简单", "Calm water, patient rivals",
                                   "风平浪静，对手从容", "star", [call("EasyDifficulty_Click")],
                                   -340, GREEN, 1)),
        (choice_card("Medium", "Medium", "中等", "Quicker rivals, tighter racing",
                                   "对手更快，竞争更激烈", "star", [call("MediumDifficulty_Click")],
                                   0, ORANGE, 2)),
        (choice_card("Hard", "Hard", "困难", "The fastest racers on the water",
                                   "水上最快的赛手", "star", [call("HardDifficulty_Click")], 340,
                                   RED, 3)),
        back("RaceDifficultyBack_Click"),
    ], active=False, components=BIG_BANNER)


def level_panel(name, en, zh, color):
    levels = []
    for n in range(1, 13):
        col, row = (n - 1) % 6, (n - 1) // 6
        # Locked: the tile dimmed under a lock, its number small beneath it.
        lock = [] if n == 1 else [
            obj("Lock", full(), [image(LOCKED, "button")], [
                icon("lock", (0, 10), 64, MUTED),
                obj("Number", at("b", (0, 24), (100, 28)), text(str(n), None, F["caption"], MUTED,
                                                               bold=True))])]
        levels.append(button("Level%d" % n, str(n), None, [call("Level_%d_Click" % n)],
                             (-450 + 180 * col, 80 - 190 * row), (150, 150), color, 60,
                             children=lock))
    return group(name, [title(en, zh, under_banner=True), group("Levels", levels),
                        back("CircuitRaceBack_Click")], active=False, components=SMALL_BANNER)


# ---- garage --------------------------------------------------------------------------------

CRAFT = [("Speeder", "speeder", "PlayerVehicles/Speeder"),
         ("Rocket", "rocket", "PlayerVehicles/Rocket"),
         ("Racer", "racer", "PlayerVehicles/Racer")]
# What the garage says of each craft: its name and a line about it.
CRAFT_TEXT = [("Speeder", "飞速艇", "Light and quick to turn", "轻巧灵活，转向迅速"),
              ("Rocket", "火箭艇", "Heavy and fast on the straights", "沉稳有力，直道飞驰"),
              ("Racer", "竞速艇", "Balanced, with the most grip", "均衡全面，抓地最强")]
# The four paints of each craft, in the garage's order of craft.
PAINTS = [GARAGE_PAINTS[family] for family, *_ in CRAFT_TEXT]
SWATCH = {"Red": [0.86, 0.12, 0.10, 1], "Blue": [0.10, 0.28, 0.78, 1],
          "Yellow": [1.00, 0.80, 0.10, 1], "DarkGrey": [0.16, 0.17, 0.19, 1],
          "Orange": [1.00, 0.45, 0.08, 1], "Green": [0.30, 0.75, 0.20, 1],
          "White": [0.94, 0.94, 0.92, 1], "Chrome": [0.78, 0.80, 0.84, 1]}

# The three stat bars, from the kit's tuning of each craft: (name, Chinese, value, low, high);
# a bar shows where the craft lies between low (empty) and high (full).
STATS = [("Speed", "速度", lambda k: k["maxSpeed"], 80, 140),
         ("Acceleration", "加速", lambda k: k["engineTorque"] / k["mass"], 2.5, 5.0),
         ("Grip", "抓地力", lambda k: k["grip"], 0.6, 1.3)]

# The garage's two cards: what the craft is on the left, its paint and price on the right.
CARD_W, CARD_H, CARD_Y = 300, 320, 86  # its bottom stays over AD_CORNER_TOP
LEFT_X = MARGIN + CARD_W / 2
MODEL_Y = 40  # where the garage camera shows the craft
RIGHT_X = -MARGIN - CARD_W / 2


def stat_fill(family, value, low, high):
    v = (value(KIT[family]) - low) / (high - low)
    return round(min(1.0, max(0.08, v)), 3)


def stats(family):
    rows = []
    for k, (en, zh, value, low, high) in enumerate(STATS):
        y = CARD_Y - 10 - 62 * k
        fill = stat_fill(family, value, low, high)
        rows.append(group("Stat%s" % en, [
            label("Name", en, zh, (LEFT_X, y + 18), (CARD_W - 40, 26), F["caption"], MUTED,
                  align="MiddleLeft", anchor="l"),
            obj("Bar", at("l", (LEFT_X, y - 8), (CARD_W - 40, 16)), [image(PANEL_DEEP, "pill")], [
                obj("Fill", rect((0, 0), (0, 0), (0, 0), (fill, 1)), [image(GOLD, "pill")])]),
        ]))
    return rows


def swatch(i, m):
    """Paint chip m of craft i: a round chip, ringed while it is the chosen paint. Each chip's
    switch shows its own ring; a click hides the other chips' rings and shows its own. Every
    entry into the menu starts with paint 1, so its ring shows first."""
    family = CRAFT[i][0]
    here = "Canvas/BoatSelectionPanel/BoatCustomizeBtns_%d/Paint%d" % (i + 1, m + 1)
    calls = [call("%sMat%d_Click" % (family, m + 1))]
    calls += [call("Hide", target=here[:-1] + str(k + 1), type_="PanelSwitch")
              for k in range(4) if k != m]
    calls.append(call("Show", target=here, type_="PanelSwitch"))
    ring = obj("Ring", at("c", (0, 0), (74, 74)), [{"type": "Image", **ui.disc("ring", INK, False)}],
               active=m == 0)
    return obj("Paint%d" % (m + 1), at("r", (RIGHT_X + (m - 1.5) * 70, CARD_Y + 50), (56, 56)),
               [{"type": "Image", **ui.disc("chip", SWATCH[PAINTS[i][m]])},
                {"type": "Button", "onClick": calls},
                {"type": "PanelSwitch", "panel": here + "/Ring"}], [ring])


def paint_group(i):
    family = CRAFT[i][0]
    name, zh, about, about_zh = CRAFT_TEXT[i]
    chips = [swatch(i, m) for m in range(4)]
    kids = chips + [
        label("Name", name, zh, (LEFT_X, CARD_Y + 124), (CARD_W - 40, 50), F["heading"], GOLD,
              bold=True, align="MiddleLeft", anchor="l"),
        label("About", about, about_zh, (LEFT_X, CARD_Y + 70), (CARD_W - 40, 52), F["body"] - 4,
              INK, align="MiddleLeft", anchor="l"),
    ] + stats(family)
    if i > 0:
        price = (15000, 30000)[i - 1]
        # Each price label lives in its craft's paint group, so stepping between
        # craft 2 and 3 never shows both.
        kids.append(obj("Price", at("r", (RIGHT_X, CARD_Y - 34), (CARD_W - 40, 50)),
                        text("Price: %d" % price, "价格: %d" % price, F["button"], GOLD, bold=True),
                        active=False))
    return group("BoatCustomizeBtns_%d" % (i + 1), kids, active=i == 0)


def garage_panel():
    return group("BoatSelectionPanel", [
        title("Garage", "车库"),
        card("CraftCard", at("l", (LEFT_X, CARD_Y), (CARD_W, CARD_H))),
        card("PaintCard", at("r", (RIGHT_X, CARD_Y), (CARD_W, CARD_H)), children=[
            label("Heading", "Paint", "涂装", (0, 124), (CARD_W - 40, 44), F["button"],
                  bold=True)]),
        round_button("Previous", "previous", [call("BoatSelectMinus_Click")], (-250, MODEL_Y), 84,
                     GREY),
        round_button("Next", "next", [call("BoatSelectPlus_Click")], (250, MODEL_Y), 84, GREY),
        paint_group(0), paint_group(1), paint_group(2),
        button("Select", "Select", "选择", [call("BoatSelect_Click")],
               (RIGHT_X, CARD_Y - 110), (CARD_W - 40, 80), GREEN, F["heading"], icon_name="check",
               anchor="r"),
        button("Buy", "Buy", "购买", [call("BoatBuyBtn_Click")], (RIGHT_X, CARD_Y - 110),
               (CARD_W - 40, 80), ORANGE, F["heading"], icon_name="coin", anchor="r",
               active=False),
        obj("NotEnoughCash", at("c", (0, 20), (560, 230)),
            [image(PANEL_DEEP, "panel", raycast=True)] + HIDES_BANNERS, [
            icon("coin", (0, 62), 56, GOLD),
            label("Message", "Not enough cash!", "现金不足!", (0, 0), (520, 56), F["heading"],
                  bold=True),
            button("Ok", "OK", "好",
                   [call("Hide", target="Canvas/BoatSelectionPanel/NotEnoughCash/Ok",
                         type_="PanelSwitch")], (0, -68), (180, 64), GREY, F["button"],
                   extra=[{"type": "PanelSwitch",
                           "panel": "Canvas/BoatSelectionPanel/NotEnoughCash"}]),
        ], active=False),
    ], active=False, components=GARAGE_BANNERS)


def craft_model(i):
    # The craft as it races, in its first paint, its rider aboard; the parts a paint
    # goes on are the ones the garage's paint lists name.
    parts = craft_body(CRAFT[i][0], PAINTS[i][0])["children"]
    return {"name": "Boat_%d" % (i + 1), "active": i == 0, "position": [0, DECK_TOP, 0],
            "rotation": [0, 150, 0], "children": parts}


# The stand's deck stands clear of the waves; the craft sit on it.
DECK_TOP = 0.3


def turntable():
    # The round stand the craft turn on: a deck on a rim, lights round its edge.
    def mesh(name, pos, shape, size, material):
        return {"name": name, "position": pos, "components": [
            {"type": "MeshRenderer", "mesh": shape, "size": size,
             "material": "materials/" + material}]}
    lights = [mesh("Light%d" % k, [2.2 * _cos(45 * k), DECK_TOP, 2.2 * _sin(45 * k)], "Sphere",
                   [0.16, 0.16, 0.16], "Glow") for k in range(8)]
    return {"name": "Stand", "children": [
        mesh("Deck", [0, DECK_TOP - 0.15, 0], "Cylinder", [4.6, 0.3, 4.6], "DarkGrey"),
        mesh("Rim", [0, DECK_TOP - 0.24, 0], "Cylinder", [4.9, 0.24, 4.9], "Orange"),
    ] + lights}


def _cos(deg):
    return round(math.cos(math.radians(deg)), 4)


def _sin(deg):
    return round(math.sin(math.radians(deg)), 4)


# ---- options, achievements -----------------------------------------------------------------


# The options card: names on the left, what changes them on the right.
OPTION_NAME_X, OPTION_CONTROL_X = -150, 270


def toggle(name, en, zh, y, method, on_name, off_name, icon_name):
    return group(name, [
        icon(icon_name, (OPTION_NAME_X - 150, y), 48),
        label("Name", en, zh, (OPTION_NAME_X, y), (240, 70), F["heading"], align="MiddleLeft"),
        obj("Switch", at("c", (OPTION_CONTROL_X, y), (190, 72)),
            [{"type": "Image", "color": [0, 0, 0, 0]},
             {"type": "Button", "onClick": [call(method)]}],
            [obj(on_name, full(), [image(GREEN, "button")],
                 [obj("Label", full(), text("ON", "开", F["button"], bold=True))]),
             obj(off_name, full(), [image(GREY, "button")],
                 [obj("Label", full(), text("OFF", "关", F["button"], bold=True))], active=False)]),
    ])


def option_panel():
    return group("OptionPanel", [
        title("Options", "设置"),
        card("Card", at("c", (0, 10), (820, 400))),
        toggle("Sound", "Sound", "声音", 120, "SoundBtn_Click", "SondONBtn", "SondOffBtn", "sound"),
        toggle("Vibration", "Vibration", "振动", 10, "VibrationBtn_Click", "VibrationONBtn",
               "VibrationOffBtn", "vibration"),
        group("Steering", [
            icon("steering", (OPTION_NAME_X - 150, -100), 48),
            label("Name", "Steering", "转向", (OPTION_NAME_X, -100), (240, 70), F["heading"],
                  align="MiddleLeft"),
            button("Wheel", "Wheel", "方向盘", [call("Controls", 0)], (OPTION_CONTROL_X - 210, -100),
                   (190, 80), GREY, F["button"] - 2, icon_name="steering"),
            button("Buttons", "Buttons", "按钮", [call("Controls", 1)], (OPTION_CONTROL_X, -100),
                   (190, 80), GREY, F["button"] - 2, icon_name="steer_buttons"),
        ]),
        back("OptionBack_Click"),
    ], active=False, components=BIG_BANNER)


def achievement(name, x, en, zh, what_en, what_zh, color):
    return card(name, at("c", (x, 0), (300, 320)), color, [
        icon("trophy", (0, 80), 96, GOLD),
        label("Name", en, zh, (0, -10), (270, 56), F["heading"], bold=True),
        label("What", what_en, what_zh, (0, -80), (260, 70), F["body"] - 2),
        # Until earned: the card dimmed, a lock over its trophy; what it asks stays readable.
        obj("Lock", full(), [image([0.06, 0.09, 0.13, 0.6], "panel")],
            [icon("lock", (0, 80), 80, INK)]),
    ])


def achievements_panel():
    return group("AchievemntPanel", [
        title("Achievements", "成就"),
        achievement("Professional", -340, "Professional", "专业", "Open every easy level",
                    "解锁所有简单关卡", GREEN),
        achievement("Expert", 0, "Expert", "专家", "Open every medium level", "解锁所有中等关卡",
                    ORANGE),
        achievement("Legendary", 340, "Legendary", "传奇", "Open every hard level",
                    "解锁所有困难关卡", RED),
        back("AchivementBackBtn_Click"),
    ], active=False, components=BIG_BANNER)


# ---- dialogs -------------------------------------------------------------------------------


def hide_button(name, en, zh, panel, pos, size=(200, 70), color=GREY):
    path = panel + "/Box/" + name
    return button(name, en, zh, [call("Hide", target=path, type_="PanelSwitch")], pos, size,
                  color, F["button"], extra=[{"type": "PanelSwitch", "panel": panel}])


# The other games the promotions open: (operation, component, English, Chinese).
PROMOTIONS = [("promoGameThree", "cp", "Jetski Rally", "摩托艇拉力赛"),
              ("promoGameFour", "cp", "Lagoon Drift", "泻湖漂移"),
              ("promoGameFive", "cp", "Storm Surfer", "风暴冲浪"),
              ("promoGameSix", "varlow", "River Rush", "激流竞速"),
              ("promoGameSeven", "varlow", "Delta Dash", "三角洲冲刺"),
              ("promoGameEight", "varlow", "Bay Blitz", "海湾闪电战")]


def promotion_panel():
    # A column on the start panel rather than a dialog: it shows on every visit
    # once the terms are accepted, so it must not stand in the player's way.
    panel = "Canvas/MenuPanel/PromotionPanel"
    buttons = []
    for k, (method, type_, game, game_zh) in enumerate(PROMOTIONS):
        target = panel + "/" + method if type_ == "cp" else "Terms"
        extra = [{"type": "cp"}] if type_ == "cp" else None
        buttons.append(button(method, game, game_zh, [call(method, target=target, type_=type_)],
                              (0, 96 - 54 * k), (232, 48), TEAL, F["caption"] + 1,
                              icon_name="store", extra=extra))
    close = round_button("Close", "close", [call("Hide", target=panel + "/Close",
                                                 type_="PanelSwitch")], (106, 158), 36, GREY,
                         extra=[{"type": "PanelSwitch", "panel": panel}])
    return card("PromotionPanel", at("r", (-MARGIN - 130, -104), (260, 396)), PANEL,
                [label("Title", "Our other games", "我们的其他游戏", (-14, 160), (196, 30),
                       F["caption"] + 1, GOLD, bold=True),
                 label("Hint", "Free on the store", "商店免费下载", (0, 132), (232, 24),
                       F["caption"] - 2, MUTED)]
                + buttons + [close], active=False)


def terms_panel():
    return dialog("TermsPanel", ((760, 400), [
        label("Title", "Terms of use", "使用条款", (0, 140), (700, 70), F["heading"] + 4, bold=True),
        label("Text", "By playing you accept our terms and the use of ads.",
              "继续游戏即表示您接受我们的条款和广告。", (0, 30), (680, 120), F["body"] + 2),
        button("Accept", "Accept", "接受", [call("yes", target="Terms", type_="varlow")],
               (0, -120), (260, 80), GREEN, F["button"] + 2, icon_name="check"),
    ]), active=False)


def name_panel():
    field = obj("Name", at("c", (0, 10), (440, 76)),
                [{"type": "Image", **ui.skin("pill", [0.95, 0.96, 0.98, 1])},
                 {"type": "InputField", "text": "", "characterLimit": 0,
                  "textComponent": "Canvas/PlayerNamePanel/Box/Name/Text",
                  "placeholder": "Canvas/PlayerNamePanel/Box/Name/Placeholder"}],
                [obj("Text", full(), text("", None, F["button"] + 2, DARK_INK)),
                 obj("Placeholder", full(), text("Your name", "你的名字", F["button"] + 2,
                                                 [0.5, 0.5, 0.55, 1]))])
    return dialog("PlayerNamePanel", ((640, 360), [
        label("Title", "Enter your name", "输入你的名字", (0, 116), (600, 70), F["heading"] + 2,
              bold=True),
        field,
        button("Ok", "OK", "好", [call("StartBtn_Click")], (0, -108), (220, 76), ORANGE,
               F["button"] + 4),
    ]))


def privacy_panel():
    return dialog("PrivacyPolicy", ((760, 400), [
        icon("privacy", (0, 140), 60),
        label("Title", "Your privacy", "您的隐私", (0, 82), (700, 60), F["heading"] + 4, bold=True),
        label("Text", "We use your data to show ads and improve the game.",
              "我们使用您的数据来展示广告并改进游戏。", (0, 4), (680, 90), F["body"] + 2),
        button("Read", "Read the policy", "阅读政策", [call("privacy")], (-150, -120),
               (260, 72), TEAL, F["body"]),
        hide_button("Ok", "OK", "好", "Canvas/PrivacyPolicy", (150, -120), (200, 72), GREEN),
    ]), active=False)


def exit_dialog():
    return dialog("ExitScr", ((600, 300), [
        label("Title", "Quit Wakerace?", "退出游戏?", (0, 70), (560, 80), F["heading"] + 6,
              bold=True),
        button("Yes", "Yes", "是", [call("Yes")], (-130, -70), (200, 76), RED, F["button"] + 4),
        button("No", "No", "否", [call("No")], (130, -70), (200, 76), GREEN, F["button"] + 4),
    ]), active=False)


def loading_panel():
    # The bar: a round-ended track, its fill inside it and a knob no taller than the track.
    slider = obj("Slider", at("c", (0, -160), (640, 28)),
                 [{"type": "Image", **ui.skin("pill", PANEL_DEEP, True)},
                  {"type": "Slider", "minValue": 0, "maxValue": 1, "interactable": False,
                   "fillRect": "Canvas/LoadingPanel/Slider/Fill",
                   "handleRect": "Canvas/LoadingPanel/Slider/Handle"}],
                 [obj("Fill", rect((0, 0), (0, 0), (0, 0), (0, 1)), [image(ORANGE, "pill")]),
                  obj("Handle", rect((0, 0), (28, 28), (0, 0.5), (0, 0.5)),
                      [{"type": "Image", **ui.disc("chip", GOLD, False)}])])
    return obj("LoadingPanel", full(), [
        {"type": "Image", "color": SEA},
        {"type": "levelLoadingMenuStart", "sliderboatimag": "Canvas/LoadingPanel/Slider",
         "loadingTxt": "Canvas/LoadingPanel/Text"}] + HIDES_BANNERS, [
        icon("boat", (0, 200), 120, GOLD),
        label("Logo", "WAKERACE", "水上竞速", (0, 80), (900, 120), 96, GOLD, bold=True),
        label("Text", "Loading...", "加载中...", (0, -96), (600, 60), F["heading"]),
        slider,
    ], active=False)


def cash_box():
    # The pill behind the cash label, which code writes; it stays on every panel.
    return obj("CashBox", at("tr", (-MARGIN - 150, -52), (300, 58)), [image(PANEL_DEEP, "pill")],
               [icon("coin", (28, 0), 38, GOLD, anchor="l")])


def canvas():
    return obj("Canvas", {}, [{"type": "Canvas", "matchWidthOrHeight": 1}], [
        obj("Background", full(), [{"type": "Image", "color": [0.03, 0.2, 0.36, 0.22]}]),
        menu_panel(), race_modes_panel(), race_rules_panel(), difficulty_panel(),
        level_panel("EasyRaceSelectionPanel", "Easy: choose a level", "简单: 选择关卡", GREEN),
        level_panel("MediumRaceSelectionPanel", "Medium: choose a level", "中等: 选择关卡", ORANGE),
        level_panel("HardRaceSelectionPanel", "Hard: choose a level", "困难: 选择关卡", RED),
        garage_panel(), option_panel(), achievements_panel(),
        cash_box(),
        obj("Cash", at("tr", (-MARGIN - 128, -52), (244, 58)),
            text("Cash: 0", None, F["button"] - 2, GOLD, bold=True, wrap=False)),
        terms_panel(), name_panel(), privacy_panel(), exit_dialog(),
        loading_panel(),
    ])


# ---- the controller ------------------------------------------------------------------------


def lock_fields():
    fields = {}
    for letter, panel in (("E", "Easy"), ("M", "Medium"), ("H", "Hard")):
        for n in range(2, 13):
            fields["%sLockLevel%d" % (letter, n)] = \
                "Canvas/%sRaceSelectionPanel/Levels/Level%d/Lock" % (panel, n)
    return fields


def menu_controller():
    c = "Canvas/"
    garage = c + "BoatSelectionPanel/"
    fields = {
        "type": MENU_TYPE,
        "CashText": c + "Cash",
        "MenuPanel": c + "MenuPanel", "RaceModesPanel": c + "RaceModesPanel",
        "RaceRulesPanel": c + "RaceRulesPanel", "RaceDifficultyPanel": c + "RaceDifficultyPanel",
        "EasyRaceSelectionPanel": c + "EasyRaceSelectionPanel",
        "MediumRaceSelectionPanel": c + "MediumRaceSelectionPanel",
        "HardRaceSelectionPanel": c + "HardRaceSelectionPanel",
        "BoatSelectionPanel": c + "BoatSelectionPanel", "PlayerNamePanel": c + "PlayerNamePanel",
        "OptionPanel": c + "OptionPanel", "LoadingPanel": c + "LoadingPanel",
        "AchievemntPanel": c + "AchievemntPanel",
        "LapText": c + "RaceRulesPanel/Laps/Value", "AiRacerText": c + "RaceRulesPanel/Racers/Value",
        "BoatSelectBtn": garage + "Select", "BoatBuyBtn": garage + "Buy",
        "Boat2PriceText": garage + "BoatCustomizeBtns_2/Price",
        "Boat3PriceText": garage + "BoatCustomizeBtns_3/Price",
        "NotEnoughCash": garage + "NotEnoughCash",
        "MenuCamera": "MenuCamera", "BoatSelectionCamera": "BoatSelectionCamera",
        "Boat_1": "Garage/Boat_1", "Boat_2": "Garage/Boat_2", "Boat_3": "Garage/Boat_3",
        "EnterPlyerName": c + "PlayerNamePanel/Box/Name",
        "SondOffBtn": c + "OptionPanel/Sound/Switch/SondOffBtn",
        "SondONBtn": c + "OptionPanel/Sound/Switch/SondONBtn",
        "BackgroundMusic": "BackgroundMusic",
        "VibrationOffBtn": c + "OptionPanel/Vibration/Switch/VibrationOffBtn",
        "VibrationONBtn": c + "OptionPanel/Vibration/Switch/VibrationONBtn",
        "btn_click": "audio/btn_click",
        "ProfessionalAchiveLock": c + "AchievemntPanel/Professional/Lock",
        "ExpertAchiveLock": c + "AchievemntPanel/Expert/Lock",
        "LegendaryAchiveLock": c + "AchievemntPanel/Legendary/Lock",
        "ControlBtns": [c + "OptionPanel/Steering/Wheel", c + "OptionPanel/Steering/Buttons"],
        # The choice not in use, the choice in use.
        "Clr": [GREY, ORANGE],
        "ExitScr": c + "ExitScr", "PrivacyPolicy": c + "PrivacyPolicy",
    }
    for i, (family, _, resource) in enumerate(CRAFT):
        n = i + 1
        fields["BoatCustomizeBtns_%d" % n] = garage + "BoatCustomizeBtns_%d" % n
        fields["ResourceName%d" % n] = resource.split("/")[-1]
        lists = ("SpeederBoat1Materials", "RocketBoat2Materials", "RacerBoat3Materials")
        fields[lists[i]] = ["Garage/Boat_%d/%s" % (n, p) for p in paint_parts(family)]
        for m in range(4):
            fields["%sMatObj%d" % (family, m + 1)] = "materials/" + PAINTS[i][m]
    return fields


# Where the cameras stand. The start panel's camera sees the craft to the right of
# its buttons, clear of the promotions; the garage's sees it in the middle, between
# the two cards.
MENU_CAMERA = {"position": [-3.98, 3.5, -10.94], "rotation": [12.8, 16.3, 0]}
GARAGE_CAMERA = {"position": [0, 3.67, -11.05], "rotation": [18.5, 0, 0]}


def scene():
    camera = [{"type": "Camera", "fieldOfView": 42}]
    return {"name": "Menu", "objects": [
        # First, so that its creation step has written the language flag before
        # any label reads it.
        {"name": MENU, "components": [{"type": "AudioSource", "playOnAwake": False},
                                      menu_controller()]},
        {"name": "LevelLocks", "components": [{"type": "LevelLockCheck", "mainMenu": MENU}
                                              | lock_fields()]},
        {"name": "Terms", "components": [{"type": "varlow", "PromotionPanel": "Canvas/MenuPanel/PromotionPanel",
                                          "CONEST": "Canvas/TermsPanel"}]},
        {"name": "BackgroundMusic", "components": [{"type": "AudioSource",
                                                     "clip": "audio/music_loop", "loop": True,
                                                     "playOnAwake": True, "volume": 0.6}]},
        {"name": "MenuCamera", **MENU_CAMERA, "components": camera},
        {"name": "BoatSelectionCamera", "active": False, **GARAGE_CAMERA, "components": camera},
        {"name": "Sun", "rotation": [45, -30, 0], "components": [{"type": "Light"}]},
        {"name": "Sky", "components": [{"type": "Skybox"}]},
        {"name": "Water", "components": [{"type": "Water", "size": [400, 400]}]},
        # The craft stand on a slowly turning stand, so both views show every side.
        {"name": "Garage", "position": [0, 0, 0],
         "components": [{"type": "Turntable", "degreesPerSecond": 14}],
         "children": [craft_model(i) for i in range(3)] + [turntable()]},
        canvas(),
    ]}


# The one label code writes in English only (its wording is fixed).
CODE_SET_TEXTS = {"Canvas/Cash"}


def untranslated(node, path=""):
    """Paths of labels with words but no Chinese twin: every wording needs one."""
    here = (path + "/" if path else "") + node.get("name", "")
    comps = node.get("components", [])
    types = {c["type"] for c in comps}
    found = [here for c in comps
             if c["type"] == "Text" and any(ch.isalpha() for ch in c["text"])
             and "LanguageText" not in types and here not in CODE_SET_TEXTS]
    for kid in node.get("children", []):
        found += untranslated(kid, here)
    return found


def menu_json():
    doc = scene()
    missing = [p for o in doc["objects"] for p in untranslated(o)]
    if missing:
        raise SystemExit("labels without a Chinese twin: " + ", ".join(missing))
    out = json.dumps(doc, ensure_ascii=False, indent=1)
    return ("// Generated by tools/menu_scene.py: edit that file, not this one.\n"
            + out + "\n").encode("utf-8")


if __name__ == "__main__":
    raise SystemExit(generated.main(__doc__.splitlines()[0], "assets/scenes/Menu.json",
                                    menu_json))
