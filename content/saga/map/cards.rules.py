"""The pictures of the maps as a whole: a card for each on the world map, and the opened chest."""

from art import *
from rules import *
from spas.saga import MAPS

RIBBONS = (TEAL, CORAL, LILAC, GOLD, SKY, PINK)


def vignette(spas, width=640, height=360):
    """The map seen from above: its spas' colours as fields, a path across, and each spa's emblem on its field."""
    parts = [rect(0, 0, width, height, gradient(lighter(SKY, 0.45), lighter(spas[0].palette.outside, 0.1)), radius=36)]
    field = width / len(spas)
    for n, spa in enumerate(spas):
        parts.append(ellipse(field * (n + 0.5), height * 0.72, field * 0.62, height * 0.34, spa.palette.outside))
    stops = " ".join(f"L{field * (n + 0.5):.0f} {height * (0.58 if n % 2 else 0.8):.0f}" for n in range(len(spas)))
    parts.append(path(f"M0 {height * 0.7:.0f} {stops} L{width} {height * 0.66:.0f}", stroke=CREAM, stroke_width=16,
                      stroke_linecap="round", stroke_linejoin="round", stroke_dasharray="4 26"))
    for n, spa in enumerate(spas):
        y = height * (0.56 if n % 2 else 0.78)
        parts.append(circle(field * (n + 0.5), y - 40, 46, WHITE, opacity=0.9))
        parts.append(emoji(spa.emblem, field * (n + 0.5), y - 40, 64))
    return svg(width, height, *parts)


for map_id, spas in MAPS.items():
    ribbon = RIBBONS[map_id % len(RIBBONS)]
    sprite(f"map_{map_id}", vignette(spas))
    sprite(f"card_{map_id}", panel(lighter(ribbon, 0.72), radius=40, outline=ribbon, outline_width=8, soft_shadow=True))
    sprite(f"card_ribbon_{map_id}", svg(120, 100, rect(0, 10, 120, 80, glossy(ribbon), radius=12), slice=(24, 0, 24, 0)))
    sprite(f"card_ribbon_end_{map_id}", svg(80, 100, path("M0 10 L80 10 L56 50 L80 90 L0 90 Z", glossy(darker(ribbon, 0.15)))))
    sprite(f"card_counter_{map_id}", svg(160, 72, rect(0, 0, 160, 72, darker(ribbon, 0.3), radius=36, opacity=0.8)))

sprite("saga-chest-open", svg(320, 320, ellipse(160, 290, 140, 22, PLUM, opacity=0.18), circle(160, 150, 150, GOLD, opacity=0.25),
                              *(emoji(glyph, x, y, 70) for glyph, x, y in (("💎", 110, 150), ("🪙", 200, 140), ("✨", 160, 90)))))
sprite("SagaChest_Open_Base", svg(320, 200, rect(20, 30, 280, 160, gradient(CORAL, darker(CORAL, 0.15)), radius=22),
                                  rect(20, 30, 280, 26, glossy(GOLD), radius=10), rect(134, 30, 52, 160, gradient(GOLD, darker(GOLD, 0.1)))))
sprite("SagaChest_Open_Lid", svg(320, 150, rect(20, 20, 280, 110, glossy(lighter(CORAL, 0.15)), radius=50),
                                 rect(14, 100, 292, 24, glossy(GOLD), radius=10), rect(134, 20, 52, 110, glossy(GOLD))))
sprite("saga_curtain", svg(360, 420, rect(0, 0, 360, 420, gradient(CORAL, darker(CORAL, 0.25), horizontal=True)),
                           *(rect(x, 0, 14, 420, darker(CORAL, 0.2), opacity=0.5) for x in range(40, 360, 70)),
                           rect(0, 0, 360, 40, glossy(GOLD))))
