"""The look every screen shares: one colour palette, one scale of font sizes, and the
pictures of the UI skin (tools/ui_skin.py draws them into assets/pictures/ui/skin.png).

Not a generator itself: the scene generators import it, so that menus, the race HUD and
the ring menus speak the same visual language. Colours are RGBA floats; sizes are in the
canvas's 1280 x 720 reference units.

    import ui_style as ui
    {"type": "Image", **ui.skin("button", ui.PALETTE["primary"])}    a rounded button face
    ui.button_press()                                                 its pressed picture
    ui.icon("lock", ui.PALETTE["ink"])                                an icon, kept square
"""

# ---- colours ------------------------------------------------------------------------------

PALETTE = {
    # Text and icons.
    "ink": [1, 1, 1, 1],
    "ink_dark": [0.08, 0.1, 0.14, 1],
    "ink_muted": [0.74, 0.8, 0.88, 1],
    "gold": [0.98, 0.8, 0.22, 1],
    # Surfaces: the sea behind everything, cards and dialogs over it, the dimmer under dialogs.
    "sea": [0.03, 0.2, 0.36, 1],
    "panel": [0.09, 0.25, 0.42, 0.94],
    "panel_deep": [0.05, 0.15, 0.27, 0.96],
    "dim": [0, 0, 0, 0.62],
    "locked": [0.2, 0.25, 0.32, 1],
    # Buttons by role: the main action, a second one, go, stop, and the quiet ones.
    "primary": [0.98, 0.55, 0.12, 1],
    "secondary": [0.1, 0.62, 0.7, 1],
    "success": [0.2, 0.66, 0.3, 1],
    "danger": [0.8, 0.22, 0.2, 1],
    "neutral": [0.4, 0.44, 0.5, 1],
    # The three social networks' own colours.
    "facebook": [0.23, 0.35, 0.6, 1],
    "googleplus": [0.83, 0.28, 0.22, 1],
    "twitter": [0.11, 0.63, 0.95, 1],
}

# ---- type sizes ---------------------------------------------------------------------------

FONT = {
    "display": 84,  # the game's name
    "title": 50,    # a screen's title
    "heading": 36,  # a card's name, a big button
    "button": 30,   # buttons and rows
    "body": 24,     # sentences
    "caption": 19,  # small print under icons, badges
}

# ---- the skin's pictures ------------------------------------------------------------------

ATLAS = "pictures/ui/skin"
# The skin is drawn at twice the size it shows at on the reference screen, so it stays
# sharp on 1080-line phones: two of its pixels make one canvas unit.
PIXELS_PER_UNIT = 2

# Pictures sliced in nine (corners kept): (name, what it is).
PIECES = [
    ("button", "a rounded, shaded button face with a lip and a soft shadow"),
    ("button_pressed", "the same face pushed down: no lip, darker"),
    ("panel", "a rounded card or dialog box with a bright rim"),
    ("pill", "a fully rounded bar: tracks, fills, badges"),
]
# Pictures drawn whole, square.
DISCS = [
    ("round", "a round button face with a lip and shadow"),
    ("chip", "a shaded disc: paint swatches"),
    ("ring", "a thin ring: the chosen swatch"),
]
ICONS = [
    "sound", "sound_off", "vibration", "vibration_off", "steering", "steer_buttons",
    "facebook", "googleplus", "twitter", "rate", "more_games", "privacy",
    "pause", "camera", "nitro", "gas", "brake", "lock",
    "play", "back", "next", "previous", "plus", "minus", "close", "check",
    "coin", "trophy", "gear", "boat", "podium", "store", "video",
    "flag", "circuit", "knockout", "star",
]


def sprite(name):
    """The asset name of one of the skin's pictures."""
    return "%s/%s" % (ATLAS, name)


def skin(piece, color, raycast=True):
    """Image fields for a sliced piece of the skin in a colour (the pictures are white)."""
    return {"color": color, "sprite": sprite(piece), "imageType": "Sliced",
            "pixelsPerUnitMultiplier": PIXELS_PER_UNIT, "raycastTarget": raycast}


def disc(name, color, raycast=True):
    """Image fields for a round picture of the skin, kept round in any rectangle."""
    return {"color": color, "sprite": sprite(name), "preserveAspect": True,
            "raycastTarget": raycast}


def icon(name, color=None):
    """A whole Image component for an icon; icons never take the pointer themselves."""
    return {"type": "Image", "color": color or PALETTE["ink"], "sprite": sprite(name),
            "preserveAspect": True, "raycastTarget": False}


def button_press(piece="button"):
    """Button fields that show the pressed picture of a piece while held."""
    pressed = {"button": "button_pressed"}.get(piece)
    if pressed is None:
        return {"transition": "ColorTint"}
    return {"transition": "SpriteSwap", "pressedSprite": sprite(pressed)}
