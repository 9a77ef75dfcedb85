"""The circuit race's ad placements: the banners and full-screen ads of the HUD's screens,
and the object tagged "ADS" with the gameplay banner and the course billboards. Not a
generator itself; race_levels.py and race_hud.py put these into the levels."""
from race_parts import *  # noqa: F401,F403 (the shared scene-file vocabulary)
from ad_assets import billboard_templates

# The gameplay banner's ad unit: the race's own, beside the deployment's banner units.
GAMEPLAY_AD_UNIT = "wr-unit-banner-gameplay"

# What each HUD screen carries. The pause screen and the failed screen put the rectangle up
# at the bottom right, the results screen the big banner at the bottom and a full-screen ad,
# the failed screen a full-screen ad too; the replay takes the listed banners down.
HUD_PLACEMENTS = {
    "PausePanel": [comp("ExtraBigBannerRightEnableAndDisableScript", ShowExtraBigBanner=True)],
    "FailPanel": [comp("InterstitailPreLoadEnableAndDisableScript"),
                  comp("ExtraBigBannerRightEnableAndDisableScript", ShowExtraBigBanner=True)],
    "CompletePanel": [comp("InterstitailSimpleEnableAndDisableScript"),
                      comp("Banner2EnableAndDisableScript", ShowBigBanner=True)],
    "ReplayPanel": [comp("AdsActivatorDeActovatorScript")],
}


def with_hud_ads(screens):
    """The HUD's screens with their placements added (those whose type the game has)."""
    for screen in screens:
        placements = [p for p in HUD_PLACEMENTS.get(screen["name"], []) if have(p["type"])]
        if placements:
            screen["components"] = screen.get("components", []) + placements
    return screens


# ---- the course billboards ---------------------------------------------------------------------

# Where the billboards stand: route distance as a share of the lap, side of the course
# (+1 right, -1 left) and distance from the centre line in metres.
BILLBOARD_SPOTS = [(0.05, 1, 30.0), (0.52, -1, 30.0)]


def billboard_spot(course, holder, k, share, side, offset, shore=None):
    s = course.length * share
    # Along the course to the first place the level's shore leaves free (race_shore.Shore).
    for _ in range(40):
        x, z = course.side(s, side * offset)
        if shore is None or shore.free(x, z, 5):
            break
        s += course.length * 0.01
    # The poster faces the racers coming along the course, turned a little toward the lane.
    yaw = course.heading(s) + side * 25
    templates = billboard_templates()
    # Each spot starts at another billboard, so two spots never show the same one.
    turn = templates[2 * k % len(templates):] + templates[:2 * k % len(templates)]
    name = "BillboardSpot%d" % (k + 1)
    script = comp("InGameAdsScript", ParentOfAds=holder + "/" + name, Ads=turn,
                  NewPosition=[0, 0, 0])
    return thing(name, [x, 0, z], rotation=[0, yaw, 0]), script


def billboards(course, holder, spots=BILLBOARD_SPOTS, shore=None):
    """The spots beside a course (any with length, side and heading) and the scripts that
    turn their billboards, for an object named `holder` at the origin; clear of the level's
    shore when one is given."""
    made = [billboard_spot(course, holder, k, *spot, shore=shore) for k, spot in enumerate(spots)]
    scripts = [script for _, script in made] if have("InGameAdsScript") else []
    return [spot for spot, _ in made], scripts


def ads_caller(course, shore=None):
    """The one object that carries the race's placements; leaving the race removes it."""
    spots, scripts = billboards(course, "AdsCaller", shore=shore)
    comps = []
    if have("BannerGamePlayEnable"):
        comps.append(comp("BannerGamePlayEnable", ID=GAMEPLAY_AD_UNIT, EnableCheck=True,
                          DisableCheck=False))
    return thing("AdsCaller", [0, 0, 0], comps + scripts, spots, tag="ADS")
