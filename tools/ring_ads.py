"""The ring races' ad placements: the banners of the ring menu's screens. Not a generator
itself; ring_menu.py puts them into its scene. (The ring levels' full-screen ads are the
ring-race manager's own.)"""
from race_parts import comp, have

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


def with_ring_menu_ads(screens):
    """The ring menu's screens with their placements added (those whose type the game has)."""
    for screen in screens:
        placements = [p for p in RING_MENU_PLACEMENTS.get(screen["name"], []) if have(p["type"])]
        if placements:
            screen["components"] = (screen.get("components") or []) + placements
    return screens
