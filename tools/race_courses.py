"""The twelve courses of the circuit race: for each level its place, its route, its sky and
water, where its jump ramps and crates lie, and the shore features round it. Data only;
race_levels.py turns a course into its level scene and race_shore.py builds the features.

A course's `points` are the control points (x, z) in metres of its centre line, in the
order the racers take them; the route is a smooth loop through them and starts (and
finishes) at the first point, on a straight. Positions along the route are given as
fractions of its length (`f`), sides as +1 (right of the racing direction) or -1 (left),
and distances from the centre line in metres (`near`).

Ramps: (f, kind, offset) with kind "jump" (a straight kicker, "inAir"), "short" (a low
kicker, "inAirShort") or "roll right" / "roll left" (a banked kicker, "RightinAir" /
"LeftinAir"), always on a straight. Crates: (f, offset, count), a row of floating crates
across the lane there.
"""

# Shorthands for the sky of a level: the sun's direction, colour and strength, the sky's top
# and horizon, the ambient light, the fog, and the water's deep and shallow colours.


def sky(sun, sun_color, intensity, top, horizon, ambient, fog, fog_end, deep, shallow, waves=0.15,
        sun_size=1.0):
    return {"sun": sun, "sunColor": sun_color + [1], "intensity": intensity, "top": top + [1],
            "horizon": horizon + [1], "ambient": ambient + [1], "fog": fog + [1],
            "fogEnd": fog_end, "deep": deep + [1], "shallow": shallow + [1], "waves": waves,
            "sunSize": sun_size}


COURSES = [
    {   # 1: short and easy, round a sandy island in shallow turquoise water.
        "name": "Lagoon",
        "about": "a short, easy loop round a palm island in a turquoise lagoon, "
                 "inside a ring of sand",
        "points": [(0, 0), (0, 126), (29, 218), (109, 264), (207, 253), (270, 190), (288, 103),
                   (270, 12), (282, -80), (247, -161), (172, -201), (95, -196), (32, -165),
                   (0, -100)],
        "sky": sky([55, -30, 0], [1, 0.97, 0.9], 1.1, [0.16, 0.5, 0.92], [0.72, 0.88, 0.98],
                   [0.46, 0.52, 0.58], [0.74, 0.88, 0.96], 1000, [0.02, 0.36, 0.48],
                   [0.16, 0.74, 0.72]),
        "ramps": [(0.085, "jump", 0)],
        "crates": [(0.55, 8, 3)],
        "features": [],
    },
    {   # 2: a busy harbour: quays and houses, piers, a container terminal, a breakwater.
        "name": "Harbour",
        "about": "round a harbour's quays and piers, a hairpin round a pier head and back "
                 "along the breakwater",
        "points": [(0, 0), (180, 0), (330, 0), (395, 55), (410, 180), (395, 300), (335, 355),
                   (240, 370), (165, 345), (130, 280), (125, 200), (115, 140), (85, 105),
                   (45, 100), (15, 125), (0, 180), (-5, 260), (-30, 335), (-100, 370),
                   (-170, 320), (-190, 210), (-175, 110), (-140, 30), (-90, 0)],
        "sky": sky([40, 60, 0], [1, 0.95, 0.88], 0.95, [0.42, 0.55, 0.7], [0.82, 0.85, 0.88],
                   [0.48, 0.5, 0.54], [0.78, 0.8, 0.83], 900, [0.05, 0.17, 0.23],
                   [0.18, 0.35, 0.4]),
        "ramps": [(0.075, "jump", 0), (0.255, "roll right", -8), (0.85, "short", 0)],
        "crates": [(0.2, 0, 4), (0.5, -8, 3), (0.78, 8, 3)],
        "features": [],
    },
    {   # 3: channels between low sand banks, reeds and palms.
        "name": "River Delta",
        "about": "winding channels between sand banks in a river's mouth",
        "points": [(0, 0), (0, 115), (46, 218), (12, 322), (-57, 414), (-46, 529), (23, 621),
                   (126, 667), (230, 644), (288, 564), (264, 460), (322, 368), (379, 276),
                   (356, 172), (299, 80), (310, -23), (264, -115), (172, -170), (80, -170),
                   (20, -130), (0, -70)],
        "sky": sky([38, -60, 0], [1, 0.92, 0.78], 1.0, [0.34, 0.54, 0.8], [0.9, 0.86, 0.72],
                   [0.48, 0.46, 0.4], [0.86, 0.82, 0.7], 900, [0.1, 0.18, 0.13],
                   [0.34, 0.42, 0.28]),
        "ramps": [(0.29, "short", 0), (0.83, "jump", 0)],
        "crates": [(0.3, -6, 3)],
        "features": [],
    },
    {   # 4: long and fast: wide sweepers on the open sea, a platform and far islands.
        "name": "Open Sea",
        "about": "long, fast sweepers on the open sea past an offshore platform",
        "points": [(0, 0), (0, 300), (48, 576), (204, 768), (432, 840), (648, 768), (744, 600),
                   (912, 504), (1116, 528), (1272, 432), (1296, 240), (1176, 96), (984, 48),
                   (840, -72), (672, -204), (456, -240), (240, -230), (90, -190), (10, -110)],
        "sky": sky([62, 20, 0], [1, 0.98, 0.94], 1.1, [0.08, 0.34, 0.82], [0.6, 0.78, 0.95],
                   [0.42, 0.48, 0.58], [0.66, 0.8, 0.94], 1300, [0.01, 0.11, 0.3],
                   [0.04, 0.28, 0.5], waves=0.3),
        "ramps": [(0.06, "jump", 0), (0.2, "roll left", 8), (0.8, "jump", 0)],
        "crates": [(0.25, 0, 3)],
        "features": [],
    },
    {   # 5: a winding gorge with rock walls close by.
        "name": "Canyon",
        "about": "a winding gorge between red rock walls",
        "points": [(0, 0), (0, 132), (-36, 240), (24, 336), (132, 360), (204, 300), (204, 192),
                   (276, 120), (384, 144), (456, 228), (552, 240), (612, 156), (588, 48),
                   (504, -24), (408, -72), (300, -60), (192, -108), (110, -150), (30, -145),
                   (0, -90)],
        "sky": sky([22, 70, 0], [1, 0.82, 0.6], 1.0, [0.3, 0.45, 0.75], [0.98, 0.76, 0.52],
                   [0.5, 0.42, 0.38], [0.92, 0.72, 0.54], 800, [0.04, 0.17, 0.17],
                   [0.14, 0.33, 0.29]),
        "ramps": [(0.68, "short", 0), (0.833, "jump", 0)],
        "crates": [(0.62, 0, 3)],
        "features": [],
    },
    {   # 6: a bay at night under the lights of a town.
        "name": "Night Bay",
        "about": "a bay at night along the lit quays of a town",
        "points": [(0, 0), (0, 208), (26, 390), (130, 507), (299, 546), (468, 494), (559, 364),
                   (546, 208), (598, 78), (702, 0), (728, -130), (650, -247), (494, -273),
                   (338, -208), (221, -247), (104, -240), (25, -180), (0, -100)],
        "sky": sky([35, 140, 0], [0.6, 0.68, 0.92], 0.45, [0.02, 0.03, 0.09], [0.1, 0.12, 0.24],
                   [0.24, 0.26, 0.36], [0.07, 0.08, 0.16], 900, [0.01, 0.03, 0.08],
                   [0.05, 0.09, 0.18], sun_size=0.5),
        "ramps": [(0.07, "jump", 0), (0.3, "roll right", -8)],
        "crates": [(0.45, -8, 3)],
        "features": [],
    },
    {   # 7: tight channels between mangroves in murky green water.
        "name": "Mangrove",
        "about": "tight bends through a mangrove swamp in murky green water",
        "points": [(0, 0), (0, 117), (8, 250), (0, 350), (52, 440), (158, 426), (221, 364),
                   (311, 347), (391, 388), (473, 368), (494, 273), (434, 190), (442, 91),
                   (390, 0), (292, -46), (247, -143), (143, -190), (50, -170), (0, -100)],
        "sky": sky([50, -20, 0], [0.96, 1, 0.86], 0.9, [0.4, 0.55, 0.58], [0.74, 0.8, 0.7],
                   [0.44, 0.5, 0.42], [0.64, 0.7, 0.6], 600, [0.07, 0.15, 0.09],
                   [0.21, 0.29, 0.17]),
        "ramps": [(0.09, "short", 0)],
        "crates": [(0.7, 6, 3)],
        "features": [],
    },
    {   # 8: sweepers over a reef of coral heads between small islets.
        "name": "Coral Reef",
        "about": "sweepers over a coral reef between palm islets",
        "points": [(0, 0), (0, 234), (65, 429), (221, 520), (390, 481), (481, 351), (598, 299),
                   (754, 351), (884, 286), (910, 130), (832, 0), (676, -39), (546, -117),
                   (429, -221), (260, -260), (104, -235), (20, -170), (0, -90)],
        "sky": sky([65, -50, 0], [1, 0.98, 0.92], 1.1, [0.14, 0.45, 0.9], [0.8, 0.92, 1.0],
                   [0.46, 0.54, 0.6], [0.8, 0.92, 0.98], 1100, [0.0, 0.28, 0.48],
                   [0.08, 0.78, 0.76]),
        "ramps": [(0.08, "jump", 0), (0.56, "roll left", 8), (0.8, "short", 0)],
        "crates": [(0.33, 6, 3)],
        "features": [],
    },
    {   # 9: up a fjord between ice cliffs and back, icebergs afloat.
        "name": "Glacier Fjord",
        "about": "up a fjord between ice cliffs and snowy peaks to the glacier and back",
        "points": [(0, 0), (0, 290), (-29, 580), (14, 870), (116, 1102), (276, 1189), (420, 1131),
                   (493, 957), (478, 696), (522, 435), (493, 174), (435, -44), (319, -174),
                   (160, -215), (50, -180), (0, -100)],
        "sky": sky([18, 150, 0], [1, 0.97, 0.94], 0.95, [0.5, 0.65, 0.84], [0.88, 0.92, 0.96],
                   [0.56, 0.6, 0.66], [0.86, 0.9, 0.94], 1100, [0.04, 0.13, 0.21],
                   [0.25, 0.45, 0.53]),
        "ramps": [(0.06, "jump", 0), (0.3, "roll right", -8), (0.65, "short", 0)],
        "crates": [(0.3, -6, 3)],
        "features": [],
    },
    {   # 10: round a smoking volcano, past black rocks and glowing lava.
        "name": "Volcano Isle",
        "about": "round a smoking volcano past black rocks and glowing lava",
        "points": [(0, 0), (0, 252), (56, 462), (210, 602), (420, 658), (630, 602), (756, 448),
                   (784, 252), (868, 112), (840, -56), (700, -168), (532, -196), (392, -308),
                   (210, -322), (84, -250), (15, -170), (0, -90)],
        "sky": sky([15, 40, 0], [1, 0.62, 0.4], 0.9, [0.3, 0.17, 0.15], [0.9, 0.46, 0.24],
                   [0.5, 0.34, 0.3], [0.62, 0.34, 0.22], 900, [0.04, 0.04, 0.06],
                   [0.2, 0.12, 0.1]),
        "ramps": [(0.06, "jump", 0), (0.62, "roll right", -8), (0.86, "short", 0)],
        "crates": [(0.4, -6, 3)],
        "features": [],
    },
    {   # 11: under a storm along a coast of cliffs, a wreck on the rocks.
        "name": "Storm Coast",
        "about": "along a cliff coast under a storm, past a wreck on the rocks",
        "points": [(0, 0), (0, 308), (42, 602), (168, 840), (364, 980), (602, 1008), (784, 896),
                   (840, 700), (784, 504), (840, 308), (784, 112), (658, -56), (462, -140),
                   (252, -170), (100, -175), (20, -140), (0, -80)],
        "sky": sky([30, -80, 0], [0.8, 0.84, 0.9], 0.6, [0.2, 0.23, 0.28], [0.48, 0.52, 0.56],
                   [0.4, 0.43, 0.47], [0.42, 0.45, 0.48], 800, [0.04, 0.09, 0.11],
                   [0.15, 0.23, 0.25], waves=0.6, sun_size=0.0),
        "ramps": [(0.08, "jump", 0), (0.35, "roll left", 8), (0.75, "jump", 0)],
        "crates": [(0.3, 6, 3)],
        "features": [],
    },
    {   # 12: the longest: a festival circuit with stands, banners and every kind of shore.
        "name": "Grand Prix",
        "about": "the longest: a festival circuit of straights, sweepers and a hairpin past "
                 "stands and banners",
        "points": [(0, 0), (0, 390), (0, 780), (52, 1040), (208, 1170), (416, 1144), (520, 988),
                   (494, 780), (598, 624), (806, 598), (988, 702), (1170, 728), (1300, 598),
                   (1300, 390), (1196, 234), (1222, 52), (1144, -130), (962, -208), (780, -156),
                   (624, -260), (442, -338), (260, -312), (104, -250), (18, -175), (0, -90)],
        "sky": sky([48, -45, 0], [1, 0.95, 0.84], 1.05, [0.2, 0.45, 0.88], [0.9, 0.88, 0.8],
                   [0.46, 0.48, 0.52], [0.86, 0.86, 0.82], 1300, [0.03, 0.21, 0.4],
                   [0.12, 0.5, 0.6]),
        "ramps": [(0.05, "jump", 0), (0.25, "roll right", -8), (0.49, "roll left", 8),
                  (0.72, "short", 0), (0.88, "jump", 0)],
        "crates": [(0.15, 0, 4), (0.5, -6, 3), (0.85, 6, 3)],
        "features": [],
    },
]
