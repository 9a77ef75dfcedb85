#!/usr/bin/env python3
"""Draws the UI skin into one atlas: assets/pictures/ui/skin.png and skin.json.

    python3 tools/ui_skin.py            write them
    python3 tools/ui_skin.py --check    compare with what is committed

Every picture is white (with grey shading and black shadows), so an image's colour tints
it: one button face serves every button colour. The pieces that buttons and panels are made
of carry a border in skin.json and are drawn sliced in nine (corners kept, the rest
stretched); icons and discs are drawn whole. Names and roles are listed in
tools/ui_style.py, which the scene generators import.

The atlas is grey and alpha (PNG colour type 4), compressed by this file's own run-length
deflate so that its bytes do not depend on the zlib that Python was built with.
"""
import json
import math
import re
import struct
import zlib

import generated
import ui_style

ICON = 128     # icons and discs, square
PAD = 4        # empty pixels round each picture, so that neighbours never bleed in
WIDTH = 1024   # of the atlas


# ---- distances: negative inside a shape, in the icon's units (-1..1, y up) ---------------


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def box(x, y, cx, cy, hw, hh, r=0.0):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def seg(x, y, ax, ay, bx, by, r):
    pax, pay, bax, bay = x - ax, y - ay, bx - ax, by - ay
    h = max(0.0, min(1.0, (pax * bax + pay * bay) / (bax * bax + bay * bay)))
    return math.hypot(pax - bax * h, pay - bay * h) - r


def ring(x, y, cx, cy, r, w):
    return abs(math.hypot(x - cx, y - cy) - r) - w


def poly(x, y, pts):
    """Distance to a closed polygon (any winding)."""
    d = (x - pts[0][0]) ** 2 + (y - pts[0][1]) ** 2
    s = 1.0
    j = len(pts) - 1
    for i in range(len(pts)):
        (vix, viy), (vjx, vjy) = pts[i], pts[j]
        ex, ey = vjx - vix, vjy - viy
        wx, wy = x - vix, y - viy
        h = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
        bx, by = wx - ex * h, wy - ey * h
        d = min(d, bx * bx + by * by)
        c1, c2, c3 = y >= viy, y < vjy, ex * wy > ey * wx
        if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
            s = -s
        j = i
    return s * math.sqrt(d)


def cut(a, b):
    return max(a, -b)


def wedge(x, y, k, shift=0.0):
    """Inside where |y| <= k (x - shift): a sector opening to the right."""
    return (abs(y) - k * (x - shift)) / math.sqrt(1 + k * k)


def star(x, y, outer=0.9, inner=0.38):
    pts = []
    for n in range(10):
        a = math.pi / 2 + n * math.pi / 5
        r = outer if n % 2 == 0 else inner
        pts.append((r * math.cos(a), r * math.sin(a) - 0.05))
    return poly(x, y, pts) - 0.03


def check_mark(x, y, s=1.0, dx=0.0, dy=0.0):
    x, y = (x - dx) / s, (y - dy) / s
    return min(seg(x, y, -0.6, 0.0, -0.15, -0.45, 0.14),
               seg(x, y, -0.15, -0.45, 0.65, 0.45, 0.14)) * s


def speaker(x, y):
    return poly(x, y, [(-0.8, 0.25), (-0.42, 0.25), (0.0, 0.62), (0.0, -0.62), (-0.42, -0.25),
                       (-0.8, -0.25)]) - 0.03


def phone(x, y):
    return min(cut(box(x, y, 0, 0, 0.32, 0.64, 0.12), box(x, y, 0, 0.03, 0.2, 0.47, 0.03)),
               circle(x, y, 0, -0.56, 0.05))


def pedal(x, y, hw, hh, ridges, across):
    # A rounded plate with grooves: across (horizontal) for the brake, along for the gas.
    d = box(x, y, 0, 0, hw, hh, 0.16)
    for k in ridges:
        d = cut(d, box(x, y, 0, k, hw - 0.16, 0.05) if across else box(x, y, k, 0, 0.05, hh - 0.16))
    return d


def flame(x, y):
    # A flame with a tongue to each side and a hollow heart round a hot core.
    outer = min(circle(x, y, 0, -0.36, 0.5), poly(x, y, [(-0.48, -0.26), (0.04, 0.92), (0.48, -0.26)]),
                poly(x, y, [(-0.52, -0.2), (-0.62, 0.42), (-0.16, 0.1)]),
                poly(x, y, [(0.52, -0.2), (0.6, 0.3), (0.16, 0.1)]))
    inner = min(circle(x, y, 0, -0.42, 0.26), poly(x, y, [(-0.25, -0.36), (0.02, 0.3), (0.25, -0.36)]))
    return min(cut(outer, inner), circle(x, y, 0, -0.48, 0.12))


def gear(x, y):
    d = circle(x, y, 0, 0, 0.58)
    for k in range(8):
        a = k * math.pi / 4
        c, s = math.cos(a), math.sin(a)
        u, v = x * c + y * s, -x * s + y * c  # into the tooth's frame
        d = min(d, box(u, v, 0.7, 0, 0.18, 0.15, 0.05))
    return cut(d, circle(x, y, 0, 0, 0.24))


def twitter(x, y):
    # A round bird looking up and right: body, head, beak, a swept wing and the tail.
    body = min(circle(x, y, 0.0, -0.1, 0.46), circle(x, y, 0.38, 0.28, 0.25))
    beak = poly(x, y, [(0.52, 0.42), (0.9, 0.5), (0.6, 0.24)])
    wing = poly(x, y, [(-0.1, 0.0), (-0.8, 0.62), (-0.42, -0.1)])
    tail = poly(x, y, [(-0.34, -0.34), (-0.86, -0.5), (-0.3, -0.56)])
    return cut(min(body, beak, wing, tail), circle(x, y, 0.44, 0.34, 0.06))


def facebook(x, y):
    stem = seg(x, y, 0.06, -0.8, 0.06, 0.3, 0.15)
    arc = max(ring(x, y, 0.42, 0.3, 0.36, 0.15), -(y - 0.3), x - 0.42)
    cap = seg(x, y, 0.42, 0.66, 0.6, 0.66, 0.15)
    bar = seg(x, y, -0.28, 0.08, 0.45, 0.08, 0.13)
    return min(stem, arc, cap, bar)


def googleplus(x, y):
    g = max(ring(x, y, -0.22, 0.0, 0.5, 0.13), -wedge(x - -0.22, y - 0.12, 1.2))
    bar = seg(x, y, -0.16, -0.02, 0.28, -0.02, 0.11)
    plus = min(seg(x, y, 0.5, 0.42, 0.86, 0.42, 0.08), seg(x, y, 0.68, 0.24, 0.68, 0.6, 0.08))
    return min(g, bar, plus)


ICON_SHAPES = {
    "play": lambda x, y: poly(x, y, [(-0.45, 0.68), (-0.45, -0.68), (0.72, 0.0)]) - 0.05,
    "pause": lambda x, y: min(box(x, y, -0.3, 0, 0.17, 0.64, 0.07),
                              box(x, y, 0.3, 0, 0.17, 0.64, 0.07)),
    "back": lambda x, y: min(seg(x, y, -0.58, 0, 0.62, 0, 0.13),
                             seg(x, y, -0.62, 0, -0.12, 0.5, 0.13),
                             seg(x, y, -0.62, 0, -0.12, -0.5, 0.13)),
    "next": lambda x, y: min(seg(x, y, -0.22, 0.62, 0.34, 0, 0.15),
                             seg(x, y, 0.34, 0, -0.22, -0.62, 0.15)),
    "previous": lambda x, y: min(seg(x, y, 0.22, 0.62, -0.34, 0, 0.15),
                                 seg(x, y, -0.34, 0, 0.22, -0.62, 0.15)),
    "plus": lambda x, y: min(seg(x, y, -0.62, 0, 0.62, 0, 0.15), seg(x, y, 0, -0.62, 0, 0.62, 0.15)),
    "minus": lambda x, y: seg(x, y, -0.62, 0, 0.62, 0, 0.15),
    "close": lambda x, y: min(seg(x, y, -0.5, -0.5, 0.5, 0.5, 0.14),
                              seg(x, y, -0.5, 0.5, 0.5, -0.5, 0.14)),
    "check": lambda x, y: check_mark(x, y),
    "lock": lambda x, y: min(
        cut(box(x, y, 0, -0.32, 0.62, 0.46, 0.12),
            min(circle(x, y, 0, -0.24, 0.13), box(x, y, 0, -0.46, 0.05, 0.2, 0.03))),
        max(ring(x, y, 0, 0.2, 0.36, 0.1), -(y - 0.2)),
        seg(x, y, -0.36, 0.2, -0.36, 0.0, 0.1), seg(x, y, 0.36, 0.2, 0.36, 0.0, 0.1)),
    "sound": lambda x, y: min(speaker(x, y),
                              max(ring(x, y, -0.05, 0, 0.4, 0.075), wedge(x, y, 1.1, 0.12)),
                              max(ring(x, y, -0.05, 0, 0.7, 0.075), wedge(x, y, 1.1, 0.12))),
    "sound_off": lambda x, y: min(speaker(x, y), seg(x, y, 0.25, 0.28, 0.8, -0.28, 0.09),
                                  seg(x, y, 0.25, -0.28, 0.8, 0.28, 0.09)),
    "vibration": lambda x, y: min(phone(x, y),
                                  seg(x, y, -0.55, 0.3, -0.55, -0.3, 0.065),
                                  seg(x, y, -0.78, 0.18, -0.78, -0.18, 0.065),
                                  seg(x, y, 0.55, 0.3, 0.55, -0.3, 0.065),
                                  seg(x, y, 0.78, 0.18, 0.78, -0.18, 0.065)),
    "vibration_off": lambda x, y: min(cut(phone(x, y), seg(x, y, -0.72, -0.72, 0.72, 0.72, 0.2)),
                                      seg(x, y, -0.72, -0.72, 0.72, 0.72, 0.09)),
    "steering": lambda x, y: min(ring(x, y, 0, 0, 0.74, 0.12), circle(x, y, 0, 0, 0.2),
                                 seg(x, y, 0, 0, -0.7, 0.08, 0.1), seg(x, y, 0, 0, 0.7, 0.08, 0.1),
                                 seg(x, y, 0, 0, 0, -0.7, 0.1)),
    "steer_buttons": lambda x, y: min(
        poly(x, y, [(-0.88, 0), (-0.18, 0.5), (-0.18, -0.5)]) - 0.04,
        poly(x, y, [(0.88, 0), (0.18, -0.5), (0.18, 0.5)]) - 0.04),
    "facebook": facebook,
    "googleplus": googleplus,
    "twitter": twitter,
    "rate": lambda x, y: star(x, y),
    "star": lambda x, y: star(x, y),
    "more_games": lambda x, y: min(box(x, y, -0.38, 0.38, 0.27, 0.27, 0.08),
                                   box(x, y, 0.38, 0.38, 0.27, 0.27, 0.08),
                                   box(x, y, -0.38, -0.38, 0.27, 0.27, 0.08),
                                   box(x, y, 0.38, -0.38, 0.27, 0.27, 0.08)),
    "privacy": lambda x, y: cut(
        poly(x, y, [(-0.64, 0.62), (0, 0.86), (0.64, 0.62), (0.58, -0.05), (0, -0.88),
                    (-0.58, -0.05)]) - 0.03,
        check_mark(x, y, 0.5, 0.02, 0.02)),
    "camera": lambda x, y: min(
        cut(min(box(x, y, 0, -0.12, 0.8, 0.5, 0.13), box(x, y, -0.22, 0.42, 0.26, 0.14, 0.05)),
            circle(x, y, 0, -0.12, 0.32)),
        circle(x, y, 0, -0.12, 0.18)),
    "nitro": flame,
    "gas": lambda x, y: pedal(x, y, 0.42, 0.78, (-0.2, 0.2), False),
    "brake": lambda x, y: pedal(x, y, 0.74, 0.5, (-0.2, 0.2), True),
    "coin": lambda x, y: cut(cut(circle(x, y, 0, 0, 0.86), ring(x, y, 0, 0, 0.66, 0.05)),
                             star(x / 0.5, y / 0.5 + 0.08) * 0.5),
    "trophy": lambda x, y: min(
        poly(x, y, [(-0.56, 0.74), (0.56, 0.74), (0.34, 0.04), (-0.34, 0.04)]) - 0.04,
        max(ring(x, y, -0.56, 0.42, 0.22, 0.07), x + 0.56),
        max(ring(x, y, 0.56, 0.42, 0.22, 0.07), -(x - 0.56)),
        box(x, y, 0, -0.2, 0.1, 0.26), box(x, y, 0, -0.6, 0.44, 0.12, 0.04)),
    "gear": gear,
    "boat": lambda x, y: min(
        poly(x, y, [(-0.88, -0.02), (0.9, -0.02), (0.56, -0.46), (-0.62, -0.46)]) - 0.03,
        box(x, y, -0.12, 0.18, 0.36, 0.16, 0.06),
        poly(x, y, [(0.24, 0.02), (0.24, 0.34), (0.5, 0.02)]),
        seg(x, y, -0.95, -0.68, 0.95, -0.68, 0.07)),
    "podium": lambda x, y: min(box(x, y, -0.58, -0.38, 0.26, 0.3, 0.04),
                               box(x, y, 0, -0.22, 0.26, 0.46, 0.04),
                               box(x, y, 0.58, -0.48, 0.26, 0.2, 0.04),
                               star(x / 0.34, (y - 0.56) / 0.34) * 0.34),
    "store": lambda x, y: min(box(x, y, 0, -0.22, 0.64, 0.56, 0.1),
                              max(ring(x, y, 0, 0.34, 0.28, 0.08), -(y - 0.34)),
                              seg(x, y, -0.28, 0.34, -0.28, 0.2, 0.08),
                              seg(x, y, 0.28, 0.34, 0.28, 0.2, 0.08)),
    "video": lambda x, y: cut(box(x, y, 0, 0, 0.84, 0.58, 0.16),
                              poly(x, y, [(-0.22, 0.32), (-0.22, -0.32), (0.34, 0.0)]) - 0.03),
    "flag": lambda x, y: min(seg(x, y, -0.56, -0.86, -0.56, 0.76, 0.07),
                             poly(x, y, [(-0.5, 0.76), (0.74, 0.48), (-0.5, 0.14)]) - 0.02),
    # A loop with a gap at the upper right, where its arrow head points on.
    "circuit": lambda x, y: min(cut(ring(x, y, 0, 0, 0.56, 0.12), max(0.05 - x, 0.05 - y)),
                                poly(x, y, [(0.05, 0.84), (0.05, 0.28), (0.42, 0.56)]) - 0.02),
    "knockout": lambda x, y: min(ring(x, y, 0, 0, 0.72, 0.1),
                                 seg(x, y, -0.32, -0.32, 0.32, 0.32, 0.11),
                                 seg(x, y, -0.32, 0.32, 0.32, -0.32, 0.11)),
}


def draw_icon(shape, size=ICON):
    """Grey and alpha bytes of a white icon, antialiased by the distance to its edge."""
    px = 2.0 / size
    out = bytearray(size * size * 2)
    k = 0
    for j in range(size):
        y = 1 - (j + 0.5) * px
        for i in range(size):
            d = shape((i + 0.5) * px - 1, y)
            a = 0.5 - d / px
            out[k] = 255
            out[k + 1] = 0 if a <= 0 else 255 if a >= 1 else int(a * 255 + 0.5)
            k += 2
    return out


# ---- sliced pieces and discs: grey shading over a soft shadow, in pixels --------------------


def _box_px(x, y, x0, y0, x1, y1, r):
    """Distance in pixels to a rounded rectangle given by its edges (rows count down)."""
    return box(x, y, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, r)


def _cover(d):
    return max(0.0, min(1.0, 0.5 - d))


def _over(top, bottom):
    """Grey-alpha `top` over `bottom`."""
    (g1, a1), (g0, a0) = top, bottom
    a = a1 + a0 * (1 - a1)
    if a <= 0:
        return 1.0, 0.0
    return (g1 * a1 + g0 * a0 * (1 - a1)) / a, a


def _shadow(d, spread, strength):
    # Falls off smoothly over `spread` pixels outside the shape.
    t = max(0.0, min(1.0, 1 - d / spread))
    return 0.0, strength * t * t


def _picture(w, h, pixel):
    out = bytearray(w * h * 2)
    k = 0
    for j in range(h):
        for i in range(w):
            g, a = pixel(i + 0.5, j + 0.5)
            a = max(0.0, min(1.0, a))
            out[k] = 255 if a <= 0 else int(max(0.0, min(1.0, g)) * 255 + 0.5)
            out[k + 1] = int(a * 255 + 0.5)
            k += 2
    return out


def _face(x, y, top, lip, bottom, r, w, pressed):
    """A button body between rows `top` and `bottom`; its last `lip` rows are its darker edge."""
    d = _box_px(x, y, 4, top, w - 4, bottom, r)
    shadow = _shadow(_box_px(x, y, 5, top + 5, w - 5, bottom + 3, r), 6, 0.32 if not pressed else 0.2)
    if d > 0.5:
        return shadow
    t = (y - top) / max(1.0, bottom - lip - top)
    if y > bottom - lip:
        g = 0.6 if not pressed else 0.56
    else:
        g = (1.0 - 0.16 * t) if not pressed else (0.8 - 0.08 * t)
        if not pressed and y < top + 10 and d < -4:
            g = 1.0  # a highlight along the top
    if d > -2.5:
        g *= 0.82  # a fine rim
    return _over((g, _cover(d)), shadow)


def button_face(pressed):
    w = h = 160
    # The pressed face sits lower: its lip is pushed in.
    top, lip = (10, 4) if pressed else (4, 12)
    return _picture(w, h, lambda x, y: _face(x, y, top, lip, 150, 40, w, pressed))


def panel_face():
    w = h = 192
    def pixel(x, y):
        d = _box_px(x, y, 8, 6, w - 8, h - 10, 52)
        shadow = _shadow(_box_px(x, y, 8, 10, w - 8, h - 6, 52), 8, 0.35)
        if d > 0.5:
            return shadow
        g = 0.8 - 0.08 * (y / h)
        if -5 < d <= -1.5:
            g = 1.0  # the bright rim
        return _over((g, _cover(d)), shadow)
    return _picture(w, h, pixel)


def pill_face():
    w, h = 96, 48
    return _picture(w, h, lambda x, y: (1.0 - 0.12 * (y / h), _cover(_box_px(x, y, 2, 2, w - 2, h - 2, 22))))


def round_face():
    s = ICON
    def pixel(x, y):
        c = s / 2
        d = math.hypot(x - c, y - (c - 3)) - (c - 8)
        shadow = _shadow(math.hypot(x - c, y - (c + 2)) - (c - 8), 6, 0.32)
        if d > 0.5:
            return shadow
        lip = math.hypot(x - c, y - (c - 3 - 8)) - (c - 8)  # the face, raised over its lip
        g = 0.6 if lip > 0 else 1.0 - 0.16 * (y / s)
        if d > -2.5:
            g *= 0.82
        return _over((g, _cover(d)), shadow)
    return _picture(s, s, pixel)


def chip_face():
    s = ICON
    def pixel(x, y):
        c = s / 2
        d = math.hypot(x - c, y - c) - (c - 6)
        shadow = _shadow(math.hypot(x - c, y - c - 3) - (c - 6), 5, 0.3)
        if d > 0.5:
            return shadow
        # Lit from the upper left, with a small shine.
        lx, ly = (x - c) / c, (y - c) / c
        g = 0.82 - 0.14 * (lx + ly) / 2
        if math.hypot(lx + 0.35, ly + 0.4) < 0.18:
            g = 1.0
        if d > -4:
            g *= 0.78
        return _over((g, _cover(d)), shadow)
    return _picture(s, s, pixel)


def ring_face():
    s = ICON
    return _picture(s, s, lambda x, y: (1.0, _cover(abs(math.hypot(x - s / 2, y - s / 2) - 56) - 5)))


# Each piece: its size and its border for slicing (left, bottom, right, top), in pixels.
PIECES = {
    "button": (lambda: button_face(False), (160, 160), [48, 52, 48, 44]),
    "button_pressed": (lambda: button_face(True), (160, 160), [48, 52, 48, 44]),
    "panel": (panel_face, (192, 192), [64, 68, 64, 64]),
    "pill": (pill_face, (96, 48), [24, 24, 24, 24]),
}
DISCS = {"round": round_face, "chip": chip_face, "ring": ring_face}


# ---- the atlas -------------------------------------------------------------------------------


def pictures():
    """(name, width, height, grey-alpha bytes, border or None) of every picture."""
    assert [n for n, _ in ui_style.PIECES] == list(PIECES), "ui_style.PIECES and PIECES differ"
    assert [n for n, _ in ui_style.DISCS] == list(DISCS), "ui_style.DISCS and DISCS differ"
    assert sorted(ui_style.ICONS) == sorted(ICON_SHAPES), "ui_style.ICONS and ICON_SHAPES differ"
    out = [(name, w, h, make(), border) for name, (make, (w, h), border) in PIECES.items()]
    out += [(name, ICON, ICON, make(), None) for name, make in DISCS.items()]
    out += [(name, ICON, ICON, draw_icon(ICON_SHAPES[name]), None) for name in ui_style.ICONS]
    return out


def pack(items):
    """Shelves, tallest first: (x, y) of each item, and the atlas height."""
    order = sorted(range(len(items)), key=lambda k: (-items[k][2], items[k][0]))
    places = [None] * len(items)
    x = y = shelf = 0
    for k in order:
        w, h = items[k][1] + 2 * PAD, items[k][2] + 2 * PAD
        if x + w > WIDTH:
            x, y, shelf = 0, y + shelf, 0
        places[k] = (x + PAD, y + PAD)
        x, shelf = x + w, max(shelf, h)
    return places, y + shelf


def atlas():
    items = pictures()
    places, height = pack(items)
    sheet = bytearray(WIDTH * height * 2)
    sheet[0::2] = b"\xff" * (WIDTH * height)  # transparent white: no dark fringes
    sprites = {}
    for (name, w, h, data, border), (x, y) in zip(items, places):
        for row in range(h):
            start = ((y + row) * WIDTH + x) * 2
            sheet[start:start + w * 2] = data[row * w * 2:(row + 1) * w * 2]
        entry = {"rect": [x, y, w, h]}
        if border:
            entry["border"] = border
        sprites[name] = entry
    doc = {"//": "Generated by tools/ui_skin.py: edit that file, not this one.",
           "picture": "skin.png", "sprites": sprites}
    text = "{\n  \"//\": %s,\n  \"picture\": \"skin.png\",\n  \"sprites\": {\n%s\n  }\n}\n" % (
        json.dumps(doc["//"]),
        ",\n".join("    %s: %s" % (json.dumps(n), json.dumps(e)) for n, e in sprites.items()))
    return sheet, height, text


# ---- PNG, grey and alpha -----------------------------------------------------------------------


def _fixed_codes():
    """The fixed Huffman codes of deflate, bit-reversed for writing LSB first."""
    def rev(code, n):
        return int(format(code, "0%db" % n)[::-1], 2)
    lit = {}
    for v in range(288):
        if v < 144:
            code, n = 0x30 + v, 8
        elif v < 256:
            code, n = 0x190 + v - 144, 9
        elif v < 280:
            code, n = v - 256, 7
        else:
            code, n = 0xC0 + v - 280, 8
        lit[v] = (rev(code, n), n)
    # Match lengths 3..258: (symbol, extra bits, extra value).
    bases = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99,
             115, 131, 163, 195, 227, 258]
    extras = [0] * 8 + [1] * 4 + [2] * 4 + [3] * 4 + [4] * 4 + [5] * 4 + [0]
    length = {}
    for n in range(3, 259):
        k = max(i for i, b in enumerate(bases) if b <= n)
        length[n] = (257 + k, extras[k], n - bases[k])
    return lit, length


_LIT, _LENGTH = _fixed_codes()


def deflate(data):
    """zlib data of one fixed-Huffman block: literals, and runs as matches one byte back."""
    out = bytearray(b"\x78\x01")
    acc = nbits = 0

    def put(value, n):
        nonlocal acc, nbits
        acc |= value << nbits
        nbits += n
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def literal(b):
        put(*_LIT[b])

    put(1, 1)  # the last block
    put(1, 2)  # fixed codes
    at = 0
    for m in re.finditer(rb"(.)\1{3,}", data, re.S):
        for b in data[at:m.start() + 1]:
            literal(b)
        left = m.end() - m.start() - 1
        while left >= 3:
            n = min(left, 258)
            if left - n in (1, 2):
                n = left - 3  # never leave a tail too short to be a match
            symbol, extra, value = _LENGTH[n]
            put(*_LIT[symbol])
            if extra:
                put(value, extra)
            put(0, 5)  # distance code 0: one byte back
            left -= n
        for b in data[m.end() - left:m.end()]:
            literal(b)
        at = m.end()
    for b in data[at:]:
        literal(b)
    put(*_LIT[256])
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out) + struct.pack(">I", zlib.adler32(data) & 0xFFFFFFFF)


def png_grey_alpha(w, h, pixels):
    """A PNG of grey-alpha rows, each filtered by its left neighbour (Sub)."""
    raw = bytearray()
    stride = w * 2
    for y in range(h):
        row = pixels[y * stride:(y + 1) * stride]
        raw.append(1)
        raw += row[:2]
        raw += bytes((row[k] - row[k - 2]) & 0xFF for k in range(2, stride))
    raw = bytes(raw)
    z = deflate(raw)
    assert zlib.decompress(z) == raw, "the run-length deflate lost data"

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 4, 0, 0, 0))
            + chunk(b"IDAT", z) + chunk(b"IEND", b""))


def files():
    sheet, height, text = atlas()
    return {"skin.png": png_grey_alpha(WIDTH, height, sheet), "skin.json": text.encode("utf-8")}


if __name__ == "__main__":
    raise SystemExit(generated.main(__doc__.splitlines()[0], "assets/pictures/ui", files,
                                    folder=True))
