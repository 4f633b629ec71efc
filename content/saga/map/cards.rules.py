"""The pictures of the maps as a whole: a card for each on the world map, and the opened chest."""

import math

from art import *
from rules import *
from currency.coins import coin
from kit.drawn_icons import gem, mark, sparkle
from kit.drawn_only import refuse_emoji
from spas.saga import MAPS

RIBBONS = (TEAL, CORAL, LILAC, GOLD, SKY, PINK)


def _wavy(y, width, swing, waves):
    """A line across the picture that rises and falls, for a shore or the crest of dunes."""
    return " ".join(f"L{x} {y + swing * math.sin(x / width * math.tau * waves):.1f}" for x in range(0, width + 1, 16))


def _backdrop(map_id, width, height):
    """What lies behind the spas' fields: each map's own landscape, as on its pages."""
    sky = rect(0, 0, width, height, gradient(lighter(SKY, 0.45), WHITE), radius=36)
    if map_id == 1:  # Meadows under rolling hills.
        return [sky, ellipse(width * 0.25, height * 0.5, width * 0.4, height * 0.3, "#B9E394"),
                ellipse(width * 0.78, height * 0.52, width * 0.36, height * 0.26, "#A5D884"),
                rect(0, height * 0.5, width, height * 0.5, "#9BD17A", radius=36)]
    if map_id == 2:  # Vineyards under snowy mountains.
        peaks = f"M0 {height * 0.55} L{width * 0.18} {height * 0.18} L{width * 0.32} {height * 0.36} L{width * 0.5} {height * 0.1} " \
                f"L{width * 0.68} {height * 0.34} L{width * 0.84} {height * 0.16} L{width} {height * 0.5} L{width} {height * 0.6} L0 {height * 0.6} Z"
        snow = "".join(path(f"M{x - 26} {y + 30} L{x} {y} L{x + 26} {y + 30} Z", WHITE) for x, y in
                       ((width * 0.18, height * 0.18), (width * 0.5, height * 0.1), (width * 0.84, height * 0.16)))
        rows = "".join(path(f"M0 {y:.0f} L{width} {y - 20:.0f}", stroke="#9DBB6A", stroke_width=7) for y in range(int(height * 0.62), height, 22))
        return [sky, path(peaks, gradient("#B3C0DC", "#D3DCEC")), snow, rect(0, height * 0.55, width, height * 0.45, "#CFDD93", radius=36), rows]
    if map_id == 3:  # Islands in a blue sea.
        sea = path(f"M0 {height * 0.4} {_wavy(height * 0.4, width, 6, 5)} L{width} {height} L0 {height} Z", gradient("#8FDAF2", "#3FA6DE"))
        foam = path(f"M0 {height * 0.4} {_wavy(height * 0.4, width, 6, 5)}", stroke=WHITE, stroke_width=7, opacity=0.85)
        return [sky, sea, foam]
    if map_id == 4:  # Dunes under the sun.
        dunes = path(f"M0 {height * 0.55} {_wavy(height * 0.55, width, 22, 2)} L{width} {height} L0 {height} Z", "#F3D29A")
        return [rect(0, 0, width, height, gradient("#FFE7B8", "#FFF6E6"), radius=36), circle(width * 0.82, height * 0.2, 40, "#FFD45C"),
                ellipse(width * 0.3, height * 0.62, width * 0.45, height * 0.25, "#F8DFAE"), dunes]
    # Rose gardens within hedges.
    hedge = rect(-10, height * 0.44, width + 20, 34, gradient("#6FB060", "#4E8F47"), radius=17)
    roses = "".join(circle(x, height * 0.44 + 12 + 10 * (x % 3), 6, ("#FF5C7A", "#FF9EC4", WHITE)[x % 3]) for x in range(20, width, 37))
    return [sky, rect(0, height * 0.5, width, height * 0.5, "#C7E3A2", radius=36), hedge, roses]


def _field(map_id, x, y, radius_x, radius_y, spa):
    """The ground a spa stands on."""
    if map_id == 3:
        return ellipse(x, y + 6, radius_x + 8, radius_y + 8, WHITE, opacity=0.7) + ellipse(x, y, radius_x, radius_y, "#F6E3B4")
    if map_id == 4:
        return ellipse(x, y, radius_x, radius_y, mix(spa.palette.outside, "#F2C98A", 0.6))
    if map_id == 5:
        return ellipse(x, y, radius_x + 6, radius_y + 6, "#5E9E52") + ellipse(x, y, radius_x, radius_y, mix(spa.palette.outside, "#F7D1DA", 0.3))
    return ellipse(x, y, radius_x, radius_y, spa.palette.outside)


def vignette(map_id, spas, width=640, height=360):
    """The map seen from afar: its landscape, its spas' grounds, a path across, and each spa's emblem on its ground."""
    parts = _backdrop(map_id, width, height)
    field = width / len(spas)
    for n, spa in enumerate(spas):
        parts.append(_field(map_id, field * (n + 0.5), height * 0.74, field * 0.46, height * 0.2, spa))
    stops = " ".join(f"L{field * (n + 0.5):.0f} {height * (0.58 if n % 2 else 0.8):.0f}" for n in range(len(spas)))
    parts.append(path(f"M0 {height * 0.7:.0f} {stops} L{width} {height * 0.66:.0f}", stroke=CREAM, stroke_width=16,
                      stroke_linecap="round", stroke_linejoin="round", stroke_dasharray="4 26"))
    for n, spa in enumerate(spas):
        y = height * (0.56 if n % 2 else 0.78)
        parts.append(circle(field * (n + 0.5), y - 40, 46, WHITE, opacity=0.9))
        parts.append(mark(spa.emblem, field * (n + 0.5), y - 40, 68))
    return svg(width, height, *parts)


for map_id, spas in MAPS.items():
    ribbon = RIBBONS[map_id % len(RIBBONS)]
    sprite(f"map_{map_id}", vignette(map_id, spas))
    sprite(f"card_{map_id}", panel(lighter(ribbon, 0.72), radius=40, outline=ribbon, outline_width=8, soft_shadow=True))
    sprite(f"card_ribbon_{map_id}", svg(120, 100, rect(0, 10, 120, 80, glossy(ribbon), radius=12), slice=(24, 0, 24, 0)))
    sprite(f"card_ribbon_end_{map_id}", svg(80, 100, path("M0 10 L80 10 L56 50 L80 90 L0 90 Z", glossy(darker(ribbon, 0.15)))))
    sprite(f"card_counter_{map_id}", svg(160, 72, rect(0, 0, 160, 72, darker(ribbon, 0.3), radius=36, opacity=0.8)))

sprite("saga-chest-open", svg(320, 320, ellipse(160, 290, 140, 22, PLUM, opacity=0.18), circle(160, 150, 150, GOLD, opacity=0.25),
                              mark(gem, 110, 150, 70), coin(GOLD, 5)(200, 140, 33), mark(sparkle, 160, 90, 70)))
sprite("SagaChest_Open_Base", svg(320, 200, rect(20, 30, 280, 160, gradient(CORAL, darker(CORAL, 0.15)), radius=22),
                                  rect(20, 30, 280, 26, glossy(GOLD), radius=10), rect(134, 30, 52, 160, gradient(GOLD, darker(GOLD, 0.1)))))
sprite("SagaChest_Open_Lid", svg(320, 150, rect(20, 20, 280, 110, glossy(lighter(CORAL, 0.15)), radius=50),
                                 rect(14, 100, 292, 24, glossy(GOLD), radius=10), rect(134, 20, 52, 110, glossy(GOLD))))
sprite("saga_curtain", svg(360, 420, rect(0, 0, 360, 420, gradient(CORAL, darker(CORAL, 0.25), horizontal=True)),
                           *(rect(x, 0, 14, 420, darker(CORAL, 0.2), opacity=0.5) for x in range(40, 360, 70)),
                           rect(0, 0, 360, 40, glossy(GOLD))))

# The cards, the chest and what spills from it are drawn.
refuse_emoji()
