"""The ring races' ad placements: the banners of the ring menu's screens and of the ring
levels' HUD screens. Not a generator itself; ring_menu.py (and the ring levels' generator)
put them into their scenes. The ring levels' full-screen ads are the ring-race manager's own."""
from race_ads import billboards
from race_parts import comp, have, thing

# One banner per screen, never the same one on two screens the menu switches between: the
# small banner on the start screen, the rectangle at the bottom right with the craft, the big
# banner under the level lists. The message box and the loading screen take the listed
# banners down while they are up.
RING_MENU_PLACEMENTS = {
    "MenuPanel": [comp("Banner1EnableAndDisableScript", ShowBanner=True)],
    "ShipSelectionPanel": [comp("ExtraBigBannerRightEnableAndDisableScript",
                                ShowExtraBigBanner=True)],
    "ModePanel": [comp("Banner2EnableAndDisableScript", ShowBigBanner=True)],
    "CoinsInfoPanel": [comp("AdsActivatorDeActovatorScript")],
    "LoadingPanel": [comp("AdsActivatorDeActovatorScript")],
}


def _with(table, screens):
    for screen in screens:
        placements = [p for p in table.get(screen["name"], []) if have(p["type"])]
        if placements:
            screen["components"] = (screen.get("components") or []) + placements
    return screens


def with_ring_menu_ads(screens):
    """The ring menu's screens with their placements added (those whose type the game has)."""
    return _with(RING_MENU_PLACEMENTS, screens)


# For the ring levels' HUD (the screens the ring-race manager finds under HudCanvas): the
# rectangle on the pause and failed screens, the big banner on the complete screen; the
# loading screen takes the listed banners down. The manager shows its own full-screen ads.
RING_HUD_PLACEMENTS = {
    "PausePanel": [comp("ExtraBigBannerRightEnableAndDisableScript", ShowExtraBigBanner=True)],
    "LevelFailed": [comp("ExtraBigBannerRightEnableAndDisableScript", ShowExtraBigBanner=True)],
    "LevelComplete": [comp("Banner2EnableAndDisableScript", ShowBigBanner=True)],
    "LoadingPanel": [comp("AdsActivatorDeActovatorScript")],
}


def with_ring_hud_ads(screens):
    """The ring HUD's screens with their placements added (those whose type the game has)."""
    return _with(RING_HUD_PLACEMENTS, screens)


def ring_billboards(path):
    """Billboards beside a ring course, taking turns as on the circuit courses. The ring
    levels' top centre holds the clock, so they carry no gameplay banner."""
    spots, scripts = billboards(path, "Billboards")
    return thing("Billboards", [0, 0, 0], scripts, spots)
