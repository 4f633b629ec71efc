"""Draws the pictures on upgrade cards: a station's furniture from the side, or the thing that it sells."""

from art import CREAM, GOLD, PLUM, WHITE, circle, darker, ellipse, glossy, lighter, path, rect, star, svg
from kit.drawn_icons import mark

SIZE = 256
WATER = "#8FE0F5"


def _legs(trim, *columns, top=180):
    return [rect(x, top, 16, 226 - top, darker(trim, 0.12), 6) for x in columns]


def _bed(palette, trim, _):
    return [*_legs(trim, 42, 198), rect(22, 168, 212, 20, trim, 10), rect(24, 136, 208, 38, glossy(palette.main), 18),
            rect(128, 132, 70, 46, WHITE, 10), rect(154, 132, 14, 46, palette.accent), rect(34, 118, 52, 24, WHITE, 12)]


def _chair(palette, trim, _):
    return [*_legs(trim, 74, 166), rect(70, 76, 116, 100, glossy(palette.main), 30), rect(100, 64, 56, 30, WHITE, 14),
            rect(64, 156, 128, 42, glossy(lighter(palette.main, 0.15)), 16), *(rect(x, 136, 28, 62, trim, 13) for x in (46, 182))]


def _tub(palette, trim, water):
    foam = (circle(x, y, radius, WHITE) for x, y, radius in ((70, 122, 18), (96, 114, 22), (124, 124, 14), (60, 88, 7)))
    return [*_legs(trim, 60, 180, top=196), ellipse(128, 134, 96, 18, water or WATER), *foam,
            path("M30 142H226Q222 212 164 212H92Q34 212 30 142Z", glossy(palette.main)), rect(20, 134, 216, 18, trim, 9)]


def _cabin(palette, trim, _):
    logs = (rect(46, 84 + row * 24, 164, 24, lighter(palette.wood, row % 2 * 0.2), 10) for row in range(6))
    return [*logs, rect(98, 116, 62, 110, glossy(palette.main), 12), circle(129, 146, 16, WATER), rect(32, 66, 192, 24, trim, 12)]


def _counter(palette, trim, _):
    doors = (rect(x, 166, 64, 48, lighter(palette.main), 8) for x in (58, 134))
    return [rect(44, 148, 168, 78, palette.main, 12), *doors, *(circle(x, 186, 5, trim) for x in (112, 144)), rect(32, 136, 192, 20, trim, 10)]


_SHAPES = {
    **dict.fromkeys(("massage_bed", "rain_bed", "steam_bed"), _bed),
    **dict.fromkeys(("bath", "hot_tub", "plunge_pool"), _tub),
    **dict.fromkeys(("sauna", "steam_cabin", "shower", "light_booth"), _cabin),
    "counter": _counter,
}


def _sparkles(look):
    return [star(x, y, radius, GOLD, points=4, inner=0.35) for x, y, radius in ((34, 62, 22), (226, 112, 15), (64, 26, 13))[:look + look // 2]]


def _badge(glyph, palette):
    return circle(196, 62, 46, CREAM, stroke=palette.accent, stroke_width=6) + mark(glyph, 196, 62, 62)


def furniture(model, glyph, palette, look, water=""):
    trim = (palette.wood, "#E9E2EE", GOLD)[look]
    badge = mark(glyph, 128, 88, 104) if model == "counter" else _badge(glyph, palette)
    return svg(SIZE, SIZE, ellipse(128, 226, 112, 14, PLUM, opacity=0.15), *_SHAPES.get(model, _chair)(palette, trim, water), badge,
               *_sparkles(look))


def goods(glyph, palette, look, badge=""):
    tray = (palette.wood, lighter(palette.main), GOLD)[look]
    return svg(SIZE, SIZE, ellipse(128, 204, 104, 30, darker(tray, 0.2)), ellipse(128, 196, 104, 30, glossy(tray)), mark(glyph, 128, 124, 160),
               _badge(badge, palette) if badge else "", *_sparkles(look))
