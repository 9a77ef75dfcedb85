#!/usr/bin/env python3
"""Writes assets/scenes/Menu.json, the main menu scene of the circuit build.

The scene is long and regular (three level panels of twelve buttons, three
garage craft with four paints each), so it is generated: change this file, run
it, then commit both. `--check` tells whether the committed scene is what this
file makes (a ctest case runs it); `--help` for the rest.

    python3 tools/menu_scene.py

Layout is in the canvas's 1280 x 720 reference units, origin at the centre.
"""
import json
import os

import generated
from race_hulls import craft_body, paint_parts

MENU = "MainMenu"
MENU_TYPE = "MainMenuDazoDudozav"

INK = [1, 1, 1, 1]
DARK_INK = [0.08, 0.1, 0.14, 1]
SEA = [0.03, 0.2, 0.36, 1]
PANEL = [0.02, 0.1, 0.2, 0.86]
DIM = [0, 0, 0, 0.62]
ORANGE = [0.98, 0.55, 0.12, 1]
TEAL = [0.1, 0.62, 0.7, 1]
GREEN = [0.2, 0.66, 0.3, 1]
GREY = [0.4, 0.44, 0.5, 1]
RED = [0.78, 0.2, 0.2, 1]
GOLD = [0.95, 0.78, 0.2, 1]


# ---- ad placements ---------------------------------------------------------------------------
# Each panel carries one banner: the small one at the top, the big one at the bottom or the
# rectangle at the bottom right. Two panels that the menu switches between in one step
# never carry the same banner, since the panel going away would take down the one the
# new panel has just put up. Dialogs and the loading screen take the listed banners down
# while they are up.

SMALL_BANNER = [{"type": "Banner1EnableAndDisableScript", "ShowBanner": True}]
BIG_BANNER = [{"type": "Banner2EnableAndDisableScript", "ShowBigBanner": True}]
RECTANGLE = [{"type": "ExtraBigBannerRightEnableAndDisableScript", "ShowExtraBigBanner": True}]
GARAGE_BANNERS = RECTANGLE + [{"type": "ExtraBigBannerLeftEnableAndDisableScript",
                               "ShowExtraBigBanner": True}]
HIDES_BANNERS = [{"type": "AdsActivatorDeActovatorScript"}]


def deployment(name):
    """A value of assets/config/deployment.json (a JSON file with whole-line comments)."""
    with open(os.path.join(generated.ROOT, "assets", "config", "deployment.json")) as f:
        text = "".join(line for line in f if not line.lstrip().startswith("//"))
    return json.loads(text)[name]


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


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


def text(en, zh=None, size=28, color=INK, align="MiddleCenter", bold=False):
    comps = [{"type": "Text", "text": en, "fontSize": size, "color": color,
              "alignment": align, "bold": bold, "raycastTarget": False}]
    if zh is not None:
        comps.append({"type": "LanguageText", "Englishtext": en, "Chinesetext": zh})
    return comps


def label(name, en, zh=None, pos=(0, 0), size=(400, 60), font=28, color=INK, bold=False,
          active=True):
    return obj(name, rect(pos, size), text(en, zh, font, color, bold=bold), active=active)


def button(name, en, zh, calls, pos, size, color=TEAL, font=30, extra=None, children=None,
           active=True, ink=INK):
    comps = [{"type": "Image", "color": color}, {"type": "Button", "onClick": calls}]
    comps += extra or []
    kids = [obj("Label", full(), text(en, zh, font, ink, bold=True))]
    kids += children or []
    return obj(name, rect(pos, size), comps, kids, active)


def backdrop(name, children, active=True, color=PANEL, components=None):
    return obj(name, full(), [{"type": "Image", "color": color}] + (components or []), children,
               active)


def group(name, children, active=True, components=None):
    # A full-screen holder that does not take the pointer itself.
    return obj(name, full(), components, children, active)


def title(en, zh):
    return label("Title", en, zh, (0, 270), (900, 90), 56, bold=True)


def back(method):
    return button("Back", "Back", "返回", [call(method)], (-520, -290), (180, 70), GREY, 28)


def dialog(name, box, active=True):
    return backdrop(name, [obj("Box", rect((0, 0), box[0]), [{"type": "Image",
                                                              "color": [0.05, 0.16, 0.28, 1]}],
                               box[1])], active, DIM, HIDES_BANNERS)


# ---- start panel ---------------------------------------------------------------------------


def menu_panel():
    return group("MenuPanel", [
        label("Title", "WAKERACE", "水上竞速", (0, 230), (900, 110), 88, GOLD, bold=True),
        label("Subtitle", "Race on water", "水上赛艇", (0, 160), (600, 50), 30),
        button("Play", "PLAY", "开始", [call("Play_Click")], (0, 40), (380, 110), ORANGE, 48),
        button("Garage", "Garage", "车库", [call("Garage_Click")], (-310, -100), (270, 84)),
        button("Options", "Options", "设置", [call("Option_Click")], (0, -100), (270, 84)),
        button("Achievements", "Achievements", "成就", [call("ShowAchivementBtn_Click")],
               (310, -100), (270, 84)),
        button("FreeCash", "Free Cash", "免费现金",
               [call("FreeCashBtn_Click"),
                call("Watch", target="Canvas/MenuPanel/FreeCash", type_="FreeCashVideo")],
               (0, -205), (320, 76), GREEN,
               extra=[{"type": "FreeCashVideo", "menu": MENU, "waitSeconds": 3}]),
        button("Facebook", "f", None, [call("FBBtn_Click")], (-570, -300), (76, 64),
               [0.23, 0.35, 0.6, 1], 34),
        button("GooglePlus", "G+", None, [call("g_plusBtn_Click")], (-480, -300), (76, 64),
               [0.83, 0.28, 0.22, 1], 28),
        button("Twitter", "t", None, [call("TwitterBtn_Click")], (-390, -300), (76, 64),
               [0.11, 0.63, 0.95, 1], 34),
        button("Rate", "Rate", "评分", [call("RateUs")], (250, -300), (130, 64), GREY, 24),
        button("MoreGames", "More Games", "更多游戏", [call("MoreGame")], (400, -300),
               (150, 64), GREY, 22),
        button("Privacy", "Privacy", "隐私", [call("privacy")], (550, -300), (130, 64), GREY, 24),
        button("Leaderboard", "Leaderboard", "排行榜", [call("ShowLeaderBoardBtn_Click")],
               (-540, 230), (180, 64), GREY, 22),
        button("OtherGame", "Harbour Hopper", "港口跳跃", [call("gameurl")], (-540, 150),
               (180, 64), [0.55, 0.2, 0.12, 1], 18),
        button("Sponsor", "Sponsor", "赞助", [call("ads")], (-540, 70), (180, 64), GREY, 22),
        sponsored_game(),
        promotion_panel(),
    ], components=SMALL_BANNER)


def sponsored_game():
    # A tile of another game that opens its store page itself.
    path = "Canvas/MenuPanel/SponsoredGame"
    return obj("SponsoredGame", rect((-540, -40), (180, 120)), [
        {"type": "Image", "color": [0.05, 0.42, 0.5, 1]},
        {"type": "Button", "onClick": [call("OpenGameOnClick", target=path,
                                            type_="AdsClickInGameScript")]},
        {"type": "AdsClickInGameScript", "ClickAds": deployment("PromoGameOneUrl")}], [
        obj("Picture", rect((0, 14), (76, 76)),
            [{"type": "Image", "sprite": "ads/pictures/reef-runner", "raycastTarget": False}]),
        obj("Label", rect((0, -42), (176, 30)), text("Reef Runner", None, 20, bold=True)),
    ])


# ---- race setup ----------------------------------------------------------------------------


def race_modes_panel():
    return group("RaceModesPanel", [
        title("Choose Race Type", "选择比赛类型"),
        button("Circuit", "Circuit", "环形赛", [call("CircuitRace_Click")], (-370, 20),
               (320, 200), ORANGE, 38),
        button("Checkpoints", "Checkpoints", "检查点", [call("CheckPointRace_Click")], (0, 20),
               (320, 200), TEAL, 38),
        button("LapKnockout", "Lap Knockout", "淘汰赛", [call("LapKockoutRace_Click")],
               (370, 20), (320, 200), RED, 38),
        back("RaceTypeBack_Click"),
    ], active=False, components=BIG_BANNER)


def counter_row(name, en, zh, y, minus, plus, value):
    return group(name, [
        label("Name", en, zh, (-230, y), (300, 70), 36),
        button("Minus", "-", None, [call(minus)], (-30, y), (84, 84), GREY, 48),
        label("Value", value, None, (80, y), (120, 84), 48, GOLD, bold=True),
        button("Plus", "+", None, [call(plus)], (190, y), (84, 84), GREY, 48),
    ])


def race_rules_panel():
    return group("RaceRulesPanel", [
        title("Race Rules", "比赛规则"),
        counter_row("Laps", "Laps", "圈数", 90, "LapMinus_Click", "LapPlus_Click", "3"),
        counter_row("Racers", "Racers", "赛手", -40, "AiRacerMinus_Click", "AiRacerPlus_Click",
                    "5"),
        button("Next", "Next", "下一步", [call("RaceRulesNext_Click")], (0, -200), (280, 84),
               ORANGE, 36),
        back("RaceRulesBack_Click"),
    ], active=False, components=RECTANGLE)


def difficulty_panel():
    return group("RaceDifficultyPanel", [
        title("Difficulty", "难度"),
        button("Easy", "Easy", "简单", [call("EasyDifficulty_Click")], (-370, 20), (320, 180),
               GREEN, 40),
        button("Medium", "Medium", "中等", [call("MediumDifficulty_Click")], (0, 20),
               (320, 180), ORANGE, 40),
        button("Hard", "Hard", "困难", [call("HardDifficulty_Click")], (370, 20), (320, 180),
               RED, 40),
        back("RaceDifficultyBack_Click"),
    ], active=False, components=BIG_BANNER)


def level_panel(name, en, zh, color):
    levels = []
    for n in range(1, 13):
        col, row = (n - 1) % 6, (n - 1) // 6
        lock = [] if n == 1 else [
            obj("Lock", full(), [{"type": "Image", "color": [0, 0, 0, 0.7]}],
                [obj("Label", full(), text("LOCKED", "锁定", 24, [0.8, 0.8, 0.85, 1], bold=True))])]
        levels.append(button("Level%d" % n, str(n), None, [call("Level_%d_Click" % n)],
                             (-475 + 190 * col, 90 - 200 * row), (160, 160), color, 56,
                             children=lock))
    return group(name, [title(en, zh), group("Levels", levels), back("CircuitRaceBack_Click")],
                 active=False, components=SMALL_BANNER)


# ---- garage --------------------------------------------------------------------------------

CRAFT = [("Speeder", "speeder", "PlayerVehicles/Speeder"),
         ("Rocket", "rocket", "PlayerVehicles/Rocket"),
         ("Racer", "racer", "PlayerVehicles/Racer")]
# The four paints of each craft: material assets under assets/materials.
PAINTS = [["Red", "Blue", "Yellow", "DarkGrey"],
          ["Orange", "Green", "White", "Chrome"],
          ["Yellow", "DarkGrey", "Green", "Red"]]
SWATCH = {"Red": [0.86, 0.12, 0.10, 1], "Blue": [0.10, 0.28, 0.78, 1],
          "Yellow": [1.00, 0.80, 0.10, 1], "DarkGrey": [0.16, 0.17, 0.19, 1],
          "Orange": [1.00, 0.45, 0.08, 1], "Green": [0.30, 0.75, 0.20, 1],
          "White": [0.94, 0.94, 0.92, 1], "Chrome": [0.78, 0.80, 0.84, 1]}


def paint_group(i):
    family = CRAFT[i][0]
    buttons = [button("Paint%d" % (m + 1), "", None, [call("%sMat%d_Click" % (family, m + 1))],
                      (-210 + 140 * m, -170), (110, 70), SWATCH[PAINTS[i][m]])
               for m in range(4)]
    if i > 0:
        price = (15000, 30000)[i - 1]
        # Each price label lives in its craft's paint group, so stepping between
        # craft 2 and 3 never shows both.
        buttons.append(label("Price", "Price: %d" % price, "价格: %d" % price, (0, -90),
                             (400, 60), 34, GOLD, bold=True, active=False))
    return group("BoatCustomizeBtns_%d" % (i + 1), buttons, active=i == 0)


def garage_panel():
    return group("BoatSelectionPanel", [
        title("Garage", "车库"),
        button("Previous", "<", None, [call("BoatSelectMinus_Click")], (-540, 20), (100, 140),
               GREY, 60),
        button("Next", ">", None, [call("BoatSelectPlus_Click")], (540, 20), (100, 140), GREY, 60),
        paint_group(0), paint_group(1), paint_group(2),
        button("Select", "Select", "选择", [call("BoatSelect_Click")], (0, -275), (280, 80),
               GREEN, 34),
        button("Buy", "Buy", "购买", [call("BoatBuyBtn_Click")], (0, -275), (280, 80), ORANGE,
               34, active=False),
        obj("NotEnoughCash", rect((0, 60), (560, 200)), [{"type": "Image", "color": [0.3, 0.05, 0.05, 0.95]}]
            + HIDES_BANNERS, [
            label("Message", "Not enough cash!", "现金不足!", (0, 30), (520, 70), 40, bold=True),
            button("Ok", "OK", "好", [call("Hide", target="Canvas/BoatSelectionPanel/NotEnoughCash/Ok",
                                          type_="PanelSwitch")], (0, -55), (160, 60), GREY, 28,
                   extra=[{"type": "PanelSwitch", "panel": "Canvas/BoatSelectionPanel/NotEnoughCash"}]),
        ], active=False),
    ], active=False, components=GARAGE_BANNERS)


def craft_model(i):
    # The craft as it races, in its first paint, its rider aboard; the parts a paint
    # goes on are the ones the garage's paint lists name.
    family = CRAFT[i][0]
    parts = craft_body(family, PAINTS[i][0])["children"]
    return {"name": "Boat_%d" % (i + 1), "active": i == 0, "rotation": [0, 150, 0],
            "children": parts}


# ---- options, achievements -----------------------------------------------------------------


def toggle(name, en, zh, y, method, on_name, off_name):
    return group(name, [
        label("Name", en, zh, (-200, y), (320, 70), 36),
        obj("Switch", rect((140, y), (220, 80)),
            [{"type": "Image", "color": [0, 0, 0, 0]}, {"type": "Button", "onClick": [call(method)]}],
            [obj(on_name, full(), [{"type": "Image", "color": GREEN}],
                 [obj("Label", full(), text("ON", "开", 32, bold=True))]),
             obj(off_name, full(), [{"type": "Image", "color": GREY}],
                 [obj("Label", full(), text("OFF", "关", 32, bold=True))], active=False)]),
    ])


def option_panel():
    return group("OptionPanel", [
        title("Options", "设置"),
        toggle("Sound", "Sound", "声音", 140, "SoundBtn_Click", "SondONBtn", "SondOffBtn"),
        toggle("Vibration", "Vibration", "振动", 30, "VibrationBtn_Click", "VibrationONBtn",
               "VibrationOffBtn"),
        group("Steering", [
            label("Name", "Steering", "转向", (-200, -90), (320, 70), 36),
            button("Wheel", "Wheel", "方向盘", [call("Controls", 0)], (40, -90), (200, 80),
                   GREY, 30),
            button("Buttons", "Buttons", "按钮", [call("Controls", 1)], (260, -90), (200, 80),
                   GREY, 30),
        ]),
        back("OptionBack_Click"),
    ], active=False, components=BIG_BANNER)


def achievement(name, x, en, zh, what_en, what_zh, color):
    return obj(name, rect((x, 20), (320, 280)), [{"type": "Image", "color": color}], [
        label("Name", en, zh, (0, 70), (300, 70), 40, bold=True),
        label("What", what_en, what_zh, (0, -30), (290, 110), 22),
        obj("Lock", full(), [{"type": "Image", "color": [0, 0, 0, 0.72]}],
            [obj("Label", full(), text("LOCKED", "锁定", 30, [0.8, 0.8, 0.85, 1], bold=True))]),
    ])


def achievements_panel():
    return group("AchievemntPanel", [
        title("Achievements", "成就"),
        achievement("Professional", -370, "Professional", "专业", "Open every easy level",
                    "解锁所有简单关卡", GREEN),
        achievement("Expert", 0, "Expert", "专家", "Open every medium level", "解锁所有中等关卡",
                    ORANGE),
        achievement("Legendary", 370, "Legendary", "传奇", "Open every hard level",
                    "解锁所有困难关卡", RED),
        back("AchivementBackBtn_Click"),
    ], active=False, components=BIG_BANNER)


# ---- dialogs -------------------------------------------------------------------------------


def hide_button(name, en, zh, panel, pos, size=(200, 70), color=GREY):
    path = panel + "/Box/" + name
    return button(name, en, zh, [call("Hide", target=path, type_="PanelSwitch")], pos, size,
                  color, 30, extra=[{"type": "PanelSwitch", "panel": panel}])


def promotion_panel():
    # A strip on the start panel rather than a dialog: it shows on every visit
    # once the terms are accepted, so it must not stand in the player's way.
    promos = [("promoGameThree", "cp", "Jetski Rally"), ("promoGameFour", "cp", "Lagoon Drift"),
              ("promoGameFive", "cp", "Storm Surfer"), ("promoGameSix", "varlow", "River Rush"),
              ("promoGameSeven", "varlow", "Delta Dash"), ("promoGameEight", "varlow", "Bay Blitz")]
    panel = "Canvas/MenuPanel/PromotionPanel"
    buttons = []
    for k, (method, type_, game) in enumerate(promos):
        target = panel + "/" + method if type_ == "cp" else "Terms"
        extra = [{"type": "cp"}] if type_ == "cp" else None
        buttons.append(button(method, game, None, [call(method, target=target, type_=type_)],
                              (0, 140 - 64 * k), (160, 54), TEAL, 20, extra=extra))
    close = button("Close", "x", None, [call("Hide", target=panel + "/Close", type_="PanelSwitch")],
                   (66, 210), (36, 36), GREY, 22, extra=[{"type": "PanelSwitch", "panel": panel}])
    return obj("PromotionPanel", rect((548, -10), (184, 480)),
               [{"type": "Image", "color": [0.02, 0.1, 0.2, 0.7]}],
               [label("Title", "More games", "更多游戏", (-14, 210), (140, 40), 22, GOLD, bold=True)]
               + buttons + [close], active=False)


def terms_panel():
    return dialog("TermsPanel", ((760, 400), [
        label("Title", "Terms of use", "使用条款", (0, 140), (700, 70), 40, bold=True),
        label("Text", "By playing you accept our terms and the use of ads.",
              "继续游戏即表示您接受我们的条款和广告。", (0, 30), (680, 120), 26),
        button("Accept", "Accept", "接受", [call("yes", target="Terms", type_="varlow")],
               (0, -130), (240, 76), GREEN, 32),
    ]), active=False)


def name_panel():
    field = obj("Name", rect((0, 10), (440, 76)),
                [{"type": "Image", "color": [0.95, 0.96, 0.98, 1]},
                 {"type": "InputField", "text": "", "characterLimit": 0,
                  "textComponent": "Canvas/PlayerNamePanel/Box/Name/Text",
                  "placeholder": "Canvas/PlayerNamePanel/Box/Name/Placeholder"}],
                [obj("Text", full(), text("", None, 32, DARK_INK)),
                 obj("Placeholder", full(), text("Your name", "你的名字", 32, [0.5, 0.5, 0.55, 1]))])
    return dialog("PlayerNamePanel", ((640, 360), [
        label("Title", "Enter your name", "输入你的名字", (0, 120), (600, 70), 38, bold=True),
        field,
        button("Ok", "OK", "好", [call("StartBtn_Click")], (0, -110), (220, 76), ORANGE, 34),
    ]))


def privacy_panel():
    return dialog("PrivacyPolicy", ((760, 400), [
        label("Title", "Your privacy", "您的隐私", (0, 140), (700, 70), 40, bold=True),
        label("Text", "We use your data to show ads and improve the game.",
              "我们使用您的数据来展示广告并改进游戏。", (0, 40), (680, 110), 26),
        button("Read", "Read the policy", "阅读政策", [call("privacy")], (-150, -120),
               (260, 70), TEAL, 26),
        hide_button("Ok", "OK", "好", "Canvas/PrivacyPolicy", (150, -120), (200, 70), GREEN),
    ]), active=False)


def exit_dialog():
    return dialog("ExitScr", ((600, 300), [
        label("Title", "Quit Wakerace?", "退出游戏?", (0, 70), (560, 80), 42, bold=True),
        button("Yes", "Yes", "是", [call("Yes")], (-130, -70), (200, 76), RED, 34),
        button("No", "No", "否", [call("No")], (130, -70), (200, 76), GREEN, 34),
    ]), active=False)


def loading_panel():
    slider = obj("Slider", rect((0, -160), (700, 36)),
                 [{"type": "Image", "color": [0.1, 0.14, 0.2, 1]},
                  {"type": "Slider", "minValue": 0, "maxValue": 1, "interactable": False,
                   "fillRect": "Canvas/LoadingPanel/Slider/Fill",
                   "handleRect": "Canvas/LoadingPanel/Slider/Handle"}],
                 [obj("Fill", rect((0, 0), (0, 0), (0, 0), (0, 1)), [{"type": "Image", "color": ORANGE}]),
                  obj("Handle", rect((0, 0), (48, 48), (0, 0.5), (0, 0.5)),
                      [{"type": "Image", "color": GOLD}])])
    return obj("LoadingPanel", full(), [
        {"type": "Image", "color": SEA},
        {"type": "levelLoadingMenuStart", "sliderboatimag": "Canvas/LoadingPanel/Slider",
         "loadingTxt": "Canvas/LoadingPanel/Text"}] + HIDES_BANNERS, [
        label("Logo", "WAKERACE", "水上竞速", (0, 120), (900, 120), 96, GOLD, bold=True),
        label("Text", "Loading...", "加载中...", (0, -90), (600, 70), 40),
        slider,
    ], active=False)


def canvas():
    return obj("Canvas", {}, [{"type": "Canvas"}], [
        obj("Background", full(), [{"type": "Image", "color": [0.03, 0.2, 0.36, 0.35]}]),
        menu_panel(), race_modes_panel(), race_rules_panel(), difficulty_panel(),
        level_panel("EasyRaceSelectionPanel", "Easy: choose a level", "简单: 选择关卡", GREEN),
        level_panel("MediumRaceSelectionPanel", "Medium: choose a level", "中等: 选择关卡", ORANGE),
        level_panel("HardRaceSelectionPanel", "Hard: choose a level", "困难: 选择关卡", RED),
        garage_panel(), option_panel(), achievements_panel(),
        label("Cash", "Cash: 0", None, (-30, -40), (420, 60), 34, GOLD, bold=True) | {
            "rect": rect((-230, -45), (420, 60), (1, 1), (1, 1))},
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
        "Clr": [[0.4, 0.44, 0.5, 1], [0.98, 0.55, 0.12, 1]],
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


def scene():
    camera = [{"type": "Camera", "fieldOfView": 50}]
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
        {"name": "MenuCamera", "position": [2.0, 2.6, -12], "rotation": [6, 22, 0],
         "components": camera},
        {"name": "BoatSelectionCamera", "active": False, "position": [0, 2.0, -6.5],
         "rotation": [8, 0, 0], "components": camera},
        {"name": "Sun", "rotation": [45, -30, 0], "components": [{"type": "Light"}]},
        {"name": "Sky", "components": [{"type": "Skybox"}]},
        {"name": "Water", "components": [{"type": "Water", "size": [400, 400]}]},
        {"name": "Garage", "position": [0, 0, 0], "children": [craft_model(i) for i in range(3)]},
        canvas(),
    ]}


def menu_json():
    out = json.dumps(scene(), ensure_ascii=False, indent=1)
    return ("// Generated by tools/menu_scene.py: edit that file, not this one.\n"
            + out + "\n").encode("utf-8")


if __name__ == "__main__":
    raise SystemExit(generated.main(__doc__.splitlines()[0], "assets/scenes/Menu.json",
                                    menu_json))
