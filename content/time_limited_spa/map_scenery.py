"""What stands about the event spa's map in each theme, drawn in the kit's style on a 128 sheet (flat shapes with a gloss
and a plum outline): its house, its trees and its props, and the broad shapes of its land, which keep paler and without
an outline so that pins and stones stay the first thing seen."""

import math
import random
from typing import NamedTuple

from art import *
from kit.drawn_icons import balloons, candle, crescent_moon, fir_tree, gift, mark, pumpkin, snowflake

OUTLINE = dict(stroke=PLUM, stroke_width=5, stroke_linejoin="round")
THIN = {**OUTLINE, "stroke_width": 3}


def _bough(outline, colour, width):
    """A curved limb: a plum stroke with the colour inside it, as the kit draws arms and stalks."""
    return group(path(outline, "none", stroke=PLUM, stroke_width=width + 8, stroke_linecap="round"),
                 path(outline, "none", stroke=colour, stroke_width=width, stroke_linecap="round"))


def round_tree(crown="#E07A2E", trunk="#8A5F3F", fruit=None):
    """A broad-leaved tree: three puffs of crown on a trunk, and fruit or falling leaves where given."""
    dots = [(44, 50), (82, 40), (70, 72), (38, 78), (92, 70)]
    return group(
        ellipse(64, 122, 40, 5, PLUM, opacity=0.2),
        rect(56, 76, 16, 46, glossy(trunk), radius=4, **OUTLINE),
        circle(40, 64, 28, glossy(darker(crown, 0.08)), **OUTLINE),
        circle(88, 62, 28, glossy(darker(crown, 0.08)), **OUTLINE),
        circle(64, 44, 36, glossy(crown), **OUTLINE),
        ellipse(52, 28, 14, 7, WHITE, opacity=0.35),
        *(circle(x, y, 6, glossy(fruit), **THIN) for x, y in (dots if fruit else ())))


def bare_tree(bark="#8A76A6"):
    """A crooked tree of the autumn night with its leaves gone."""
    return group(
        ellipse(64, 122, 36, 5, PLUM, opacity=0.25),
        _bough("M60 120 Q56 90 64 70 Q70 50 58 30", bark, 14),
        _bough("M63 76 Q86 68 98 44", bark, 9),
        _bough("M60 60 Q40 56 30 36", bark, 8),
        _bough("M96 48 L108 40", bark, 5),
        _bough("M34 42 L24 40", bark, 5),
        _bough("M58 32 L66 16", bark, 5))


def lantern_post(glow="#FFC23C"):
    """A lantern on a crooked post, lit."""
    return group(
        circle(64, 40, 30, glow, opacity=0.25),
        rect(60, 52, 8, 70, glossy("#4A3A5A"), radius=3, **THIN),
        path("M64 22 L84 28 L84 32", "none", stroke=PLUM, stroke_width=5, stroke_linecap="round"),
        rect(48, 26, 32, 34, glossy(glow), radius=6, **OUTLINE),
        path("M52 26 L64 14 L76 26Z", glossy("#4A3A5A"), **THIN),
        rect(56, 34, 16, 18, lighter(glow, 0.5), radius=3))


def bat(wing="#4A3A5A"):
    """A small bat out for the night."""
    return group(
        path("M64 64 Q46 40 18 46 Q28 56 26 70 Q40 62 50 74 Q56 66 64 72 Q72 66 78 74 Q88 62 102 70 Q100 56 110 46 Q82 40 64 64Z",
             glossy(wing), **OUTLINE),
        circle(64, 62, 12, glossy(wing), **OUTLINE),
        path("M56 52 L58 44 L62 52 M66 52 L70 44 L72 52", glossy(wing), **THIN),
        *(circle(x, 62, 2.5, GOLD) for x in (59, 69)))


def gravestone(stone="#B9AFC8"):
    """An old mossy stone of the park, leaning a little."""
    return group(
        ellipse(64, 120, 40, 6, PLUM, opacity=0.22),
        path("M34 120 V56 Q34 26 64 26 Q94 26 94 56 V120Z", glossy(stone), transform="rotate(-6 64 120)", **OUTLINE),
        path("M50 60 H78 M50 74 H72", stroke=darker(stone, 0.25), stroke_width=5, stroke_linecap="round", transform="rotate(-6 64 120)"),
        path("M28 120 Q40 106 52 118 Q64 108 76 118 Q88 106 100 120Z", glossy("#6A8A5A"), **THIN))


def hay_bale(straw="#E8C15A"):
    """A round bale of straw, its rolled end towards the viewer."""
    return group(
        ellipse(64, 118, 50, 7, PLUM, opacity=0.2),
        rect(14, 50, 80, 66, glossy(straw), radius=8, **OUTLINE),
        ellipse(94, 83, 22, 33, glossy(lighter(straw, 0.15)), **OUTLINE),
        path("M94 62 Q106 74 94 83 Q84 92 96 104", "none", stroke=darker(straw, 0.25), stroke_width=4, stroke_linecap="round"),
        path("M30 58 V108 M52 58 V108", stroke=darker(straw, 0.2), stroke_width=4))


def corn_stalk(leaf="#8FB54A", cob="#FFC94A"):
    """A tall stalk of corn with a ripe cob in its leaves."""
    return group(
        _bough("M64 122 Q60 70 66 12", leaf, 8),
        _bough("M63 90 Q40 80 26 92", leaf, 8),
        _bough("M64 64 Q90 52 102 62", leaf, 8),
        _bough("M65 40 Q44 28 36 36", leaf, 6),
        ellipse(76, 78, 10, 22, glossy(cob), transform="rotate(18 76 78)", **OUTLINE),
        path("M68 92 Q64 78 70 62", "none", stroke=leaf, stroke_width=6, stroke_linecap="round"))


def fence(wood="#B07A48"):
    """Three posts of a field's fence with their rails."""
    return group(
        ellipse(64, 120, 58, 5, PLUM, opacity=0.18),
        rect(6, 66, 116, 12, glossy(wood), radius=4, **THIN),
        rect(6, 92, 116, 12, glossy(wood), radius=4, **THIN),
        *(path(f"M{x} 120 V48 L{x + 9} 40 L{x + 18} 48 V120Z", glossy(lighter(wood, 0.1)), **OUTLINE) for x in (10, 55, 100 - 2)))


def snowy_fir(needle="#2E8B57"):
    """A fir under the first snow."""
    tiers = [(20, 60, 24), (44, 90, 38), (70, 116, 50)]
    return group(
        ellipse(64, 122, 46, 6, PLUM, opacity=0.18),
        rect(56, 104, 16, 18, glossy("#8A5F3F"), radius=3, **OUTLINE),
        *(group(path(f"M64 {top} L{64 + half} {foot} H{64 - half}Z", glossy(needle), **OUTLINE),
                path(f"M{64 - half * 0.55:.0f} {top + (foot - top) * 0.55:.0f} L64 {top} L{64 + half * 0.55:.0f} "
                     f"{top + (foot - top) * 0.55:.0f} Q{64 + half * 0.25:.0f} {top + (foot - top) * 0.45:.0f} 64 "
                     f"{top + (foot - top) * 0.6:.0f} Q{64 - half * 0.25:.0f} {top + (foot - top) * 0.45:.0f} "
                     f"{64 - half * 0.55:.0f} {top + (foot - top) * 0.55:.0f}Z", WHITE, **THIN))
          for top, foot, half in reversed(tiers)))


def snowman(scarf="#C8323C"):
    """A snowman in his scarf and hat."""
    return group(
        ellipse(64, 122, 38, 6, PLUM, opacity=0.18),
        circle(64, 94, 28, glossy(WHITE), **OUTLINE),
        circle(64, 52, 20, glossy(WHITE), **OUTLINE),
        rect(44, 68, 40, 10, glossy(scarf), radius=5, **THIN),
        rect(70, 70, 10, 24, glossy(scarf), radius=4, **THIN),
        rect(48, 28, 32, 6, glossy("#4A3A5A"), radius=2, **THIN),
        rect(54, 8, 20, 22, glossy("#4A3A5A"), radius=3, **THIN),
        path("M64 54 L80 58 L64 60Z", "#FF8A2A", **THIN),
        *(circle(x, 46, 2.8, PLUM) for x in (57, 71)),
        *(circle(64, y, 3, PLUM) for y in (88, 102)))


def candy_cane(stripe="#C8323C"):
    """A candy cane stuck in the snow."""
    cane = "M54 122 V44 Q54 18 76 18 Q98 18 98 42"
    return group(
        ellipse(56, 122, 26, 5, PLUM, opacity=0.2),
        path(cane, "none", stroke=PLUM, stroke_width=22, stroke_linecap="round"),
        path(cane, "none", stroke=WHITE, stroke_width=14, stroke_linecap="round"),
        path(cane, "none", stroke=stripe, stroke_width=14, stroke_dasharray="10 10"))


def pennant_pole(flag="#FF7A6B"):
    """A striped pole with its pennant out in the wind."""
    return group(
        ellipse(64, 122, 24, 5, PLUM, opacity=0.2),
        rect(58, 20, 12, 102, glossy(WHITE), radius=5, **THIN),
        *(rect(58, y, 12, 10, CORAL) for y in range(30, 112, 24)),
        rect(58, 20, 12, 102, "none", radius=5, **THIN),
        path("M70 22 L118 36 L70 52Z", glossy(flag), **OUTLINE),
        circle(64, 16, 8, glossy(GOLD), **THIN))


def carousel(roof="#8E6BD8"):
    """A little carousel: a striped roof on a pole, and two horses going round."""
    return group(
        ellipse(64, 120, 54, 7, PLUM, opacity=0.2),
        rect(14, 104, 100, 14, glossy(GOLD), radius=6, **OUTLINE),
        rect(60, 40, 8, 66, glossy(GOLD), **THIN),
        *(rect(x, 44, 5, 58, lighter(GOLD, 0.3), **{**THIN, "stroke_width": 2}) for x in (30, 94)),
        *(ellipse(x, 80, 14, 9, glossy(WHITE), **THIN) for x in (32, 96)),
        path("M8 46 L64 12 L120 46Z", glossy(roof), **OUTLINE),
        path("M64 12 L36 46 H50Z M64 12 L78 46 H92Z", WHITE, opacity=0.85),
        path("M8 46 Q22 56 36 46 Q50 56 64 46 Q78 56 92 46 Q106 56 120 46", glossy(GOLD), **THIN),
        circle(64, 10, 6, glossy(CORAL), **THIN))


def popcorn(box="#FF7A6B"):
    """A striped box brimming with popcorn."""
    return group(
        ellipse(64, 122, 34, 5, PLUM, opacity=0.2),
        *(circle(x, y, 13, glossy("#FFF3D0"), **THIN) for x, y in ((44, 44), (64, 36), (84, 44), (54, 28), (76, 26))),
        path("M34 50 H94 L86 120 H42Z", glossy(WHITE), **OUTLINE),
        path("M48 50 L52 120 H62 L60 50Z M72 50 L70 120 H80 L84 50Z", box),
        path("M34 50 H94 L86 120 H42Z", "none", **OUTLINE))


def mushroom_ring(cap="#E8405A"):
    """Spotted toadstools in the grass."""
    return group(
        ellipse(64, 120, 50, 6, PLUM, opacity=0.18),
        *(group(rect(x - 7, 120 - h, 14, h, glossy("#FFF3E6"), radius=5, **THIN),
                path(f"M{x - r} {122 - h} Q{x} {122 - h - r * 1.3:.0f} {x + r} {122 - h}Z", glossy(cap), **OUTLINE),
                circle(x - r / 3, 122 - h - r * 0.5, r / 5, WHITE), circle(x + r / 3, 122 - h - r * 0.35, r / 6, WHITE))
          for x, h, r in ((42, 40, 28), (88, 28, 22))))


# The house at the way's start: the event spa itself, as a building of its theme, on a 460 x 420 sheet.

def _window(x, y, w, h, glass, frame=WHITE):
    return group(rect(x, y, w, h, glossy(glass), radius=8, **OUTLINE),
                 path(f"M{x + w / 2} {y} V{y + h} M{x} {y + h / 2} H{x + w}", stroke=frame, stroke_width=5))


def _door(x, y, w, h, wood):
    return group(path(f"M{x} {y + h} V{y + w / 2} Q{x} {y} {x + w / 2} {y} Q{x + w} {y} {x + w} {y + w / 2} V{y + h}Z",
                      gradient(lighter(wood, 0.1), darker(wood, 0.15)), **OUTLINE),
                 circle(x + w - 14, y + h * 0.6, 5, GOLD, **THIN))


def manor(palette, emblem):
    """A tall manor of the autumn night: a tower under a pointed roof, its windows lit, pumpkins on its steps."""
    wall, roof, glow = "#8C7AA8", "#4A3A5A", "#FFC23C"
    return (ellipse(230, 400, 210, 20, PLUM, opacity=0.25),
            rect(60, 170, 250, 224, gradient(lighter(wall, 0.15), darker(wall, 0.1)), radius=10, **OUTLINE),
            path("M40 184 L185 70 L330 184Z", glossy(roof), **OUTLINE),
            rect(300, 120, 110, 274, gradient(lighter(wall, 0.1), darker(wall, 0.15)), radius=8, **OUTLINE),
            path("M284 132 L355 14 L426 132Z", glossy(roof), **OUTLINE),
            circle(355, 190, 30, WHITE, **OUTLINE), mark(emblem, 355, 190, 46),
            _window(90, 220, 60, 70, glow), _window(220, 220, 60, 70, glow), _window(325, 250, 60, 60, glow),
            circle(185, 128, 22, glossy(glow), **OUTLINE),
            _door(150, 300, 70, 94, palette.wood),
            rect(132, 390, 106, 10, glossy(lighter(wall, 0.2)), radius=4, **THIN),
            mark(pumpkin, 110, 370, 54), mark(pumpkin, 262, 374, 46),
            path("M355 14 V0", stroke=PLUM, stroke_width=6, stroke_linecap="round"))


def lodge(palette, emblem):
    """A harvest lodge: a barn under its gambrel roof, its loft door open, bales and a pumpkin by its door."""
    wall, roof, trim = palette.main, "#8A4A2E", WHITE
    return (ellipse(230, 400, 210, 20, PLUM, opacity=0.22),
            rect(70, 180, 320, 214, gradient(lighter(wall, 0.1), darker(wall, 0.12)), radius=8, **OUTLINE),
            *(path(f"M{x} 184 V392", stroke=darker(wall, 0.18), stroke_width=4) for x in range(100, 380, 30)),
            path("M40 196 L92 100 L230 40 L368 100 L420 196Z", glossy(roof), **OUTLINE),
            path("M60 196 L104 112 L230 58 L356 112 L400 196", "none", stroke=trim, stroke_width=7, stroke_linejoin="round"),
            rect(196, 100, 68, 60, glossy(palette.wood), radius=6, **OUTLINE), mark(emblem, 230, 130, 50),
            path("M170 394 V250 H290 V394", glossy(palette.wood), **OUTLINE),
            path("M170 250 L290 394 M290 250 L170 394", stroke=trim, stroke_width=7),
            rect(170, 250, 120, 144, "none", stroke=trim, stroke_width=7),
            _window(96, 226, 52, 56, lighter(SKY, 0.35)), _window(312, 226, 52, 56, lighter(SKY, 0.35)),
            group(hay_bale(), transform="translate(12 300) scale(0.8)"),
            group(hay_bale(), transform="translate(350 306) scale(0.75)"),
            mark(pumpkin, 318, 372, 48))


def chalet(palette, emblem):
    """A snowed-in chalet: timber walls under a roof heavy with snow, a wreath on the door, smoke from the chimney."""
    wall, roof = "#B07A52", palette.main
    return (ellipse(230, 400, 214, 20, PLUM, opacity=0.2),
            rect(300, 40, 40, 90, glossy("#9C6B43"), radius=4, **OUTLINE),
            *(circle(330 + dx, 20 - dy, r, WHITE, opacity=0.7) for dx, dy, r in ((0, 0, 14), (16, 18, 11), (6, 34, 8))),
            rect(70, 180, 320, 214, gradient(lighter(wall, 0.1), darker(wall, 0.1)), radius=10, **OUTLINE),
            *(path(f"M72 {y} H388", stroke=darker(wall, 0.2), stroke_width=4) for y in range(206, 394, 26)),
            path("M30 200 L230 56 L430 200Z", glossy(roof), **OUTLINE),
            path("M30 200 Q40 176 64 178 L230 56 L396 178 Q420 176 430 200 Q410 214 390 202 Q370 216 350 202 Q330 214 310 200 "
                 "Q290 216 270 202 Q250 214 230 200 Q210 216 190 202 Q170 214 150 200 Q130 216 110 202 Q90 214 70 202 Q50 214 30 200Z",
                 glossy(WHITE), **OUTLINE),
            circle(230, 136, 32, WHITE, **OUTLINE), mark(emblem, 230, 136, 50),
            _window(96, 240, 66, 64, "#FFD27A"), _window(298, 240, 66, 64, "#FFD27A"),
            _door(192, 280, 76, 114, palette.wood),
            circle(230, 306, 18, "none", stroke="#2E8B57", stroke_width=9), circle(230, 322, 5, glossy(palette.main), **THIN),
            path("M60 396 Q120 372 180 396 M280 396 Q340 370 404 396", glossy(WHITE), **THIN))


def big_top(palette, emblem):
    """A carnival's bathhouse: a great striped tent under pennants, its curtains drawn open at the door."""
    main, stripe = WHITE, palette.main
    return (ellipse(230, 400, 214, 20, PLUM, opacity=0.2),
            path("M40 394 V210 H420 V394Z", glossy(main), **OUTLINE),
            *(rect(x, 210, 36, 184, stripe) for x in (58, 130, 202, 274, 346)),
            path("M40 394 V210 H420 V394Z", "none", **OUTLINE),
            path("M20 216 L230 50 L440 216Z", glossy(main), **OUTLINE),
            path("M230 50 L62 216 H110Z M230 50 L158 216 H206Z M230 50 L254 216 H302Z M230 50 L350 216 H398Z", stripe),
            path("M20 216 L230 50 L440 216Z", "none", **OUTLINE),
            path("M20 216 " + " ".join(f"Q{35 + 42 * k} 240 {62 + 42 * k} 216" for k in range(10)) + "Z", glossy(GOLD), **THIN),
            path("M230 50 V10 L270 22 L230 34", glossy(palette.accent), **THIN),
            circle(230, 150, 34, WHITE, **OUTLINE), mark(emblem, 230, 150, 52),
            path("M180 394 Q192 300 230 270 Q268 300 280 394Z", PLUM),
            path("M180 394 Q190 320 222 278 L204 394Z M280 394 Q270 320 238 278 L256 394Z", glossy(palette.accent), **THIN),
            path("M20 216 L4 236 M440 216 L456 236", stroke=PLUM, stroke_width=5))


# The broad shapes of each land, without an outline.

def hill_band(colour, highlight, width=1000, height=300):
    return svg(width, height, path(f"M0 {height} C{width * 0.18} {height * 0.3} {width * 0.38} 20 {width / 2} 20 "
                                   f"C{width * 0.64} 20 {width * 0.82} {height * 0.3} {width} {height} Z", gradient(highlight, colour)),
               path(f"M{width * 0.2} {height * 0.52} C{width * 0.3} {height * 0.22} {width * 0.42} {height * 0.14} {width * 0.52} {height * 0.15}",
                    stroke=WHITE, stroke_width=14, opacity=0.25, stroke_linecap="round"))


def tufts(rng, colour, width=300, height=120, count=9):
    """Blades of grass or stubble in a low patch."""
    blades = []
    for _ in range(count):
        x, y = rng.uniform(20, width - 20), rng.uniform(height * 0.45, height - 10)
        lean = rng.uniform(-14, 14)
        blades.append(path(f"M{x - 8:.0f} {y:.0f} Q{x + lean:.0f} {y - 40:.0f} {x + lean * 1.6:.0f} {y - 46:.0f} "
                           f"Q{x + 2:.0f} {y - 20:.0f} {x + 8:.0f} {y:.0f}Z", colour))
    return svg(width, height, ellipse(width / 2, height - 16, width / 2 - 6, 16, colour, opacity=0.35), *blades)


def speckles(rng, colours, width=420, height=260, count=40):
    """A soft patch of the ground's grain: an irregular blot with specks in it."""
    blot = path(f"M{width * 0.1:.0f} {height * 0.6:.0f} C{width * 0.05:.0f} {height * 0.2:.0f} {width * 0.4:.0f} {height * 0.05:.0f} "
                f"{width * 0.6:.0f} {height * 0.15:.0f} C{width * 0.95:.0f} {height * 0.1:.0f} {width:.0f} {height * 0.7:.0f} "
                f"{width * 0.75:.0f} {height * 0.85:.0f} C{width * 0.5:.0f} {height:.0f} {width * 0.15:.0f} {height * 0.95:.0f} "
                f"{width * 0.1:.0f} {height * 0.6:.0f}Z", colours[0], opacity=0.3)
    dots = []
    for _ in range(count):
        a, r = rng.uniform(0, math.tau), math.sqrt(rng.random()) * 0.42
        dots.append(circle(round(width / 2 + math.cos(a) * r * width), round(height / 2 + math.sin(a) * r * height),
                           rng.uniform(2, 4.5), rng.choice(colours[1:]), opacity=0.45))
    return svg(width, height, blot, *dots)


class Land(NamedTuple):
    ground: tuple  # The ground's colours from the top of the map to the middle.
    hills: tuple  # Two shades of the rolling hills along the top and the bottom.
    grain: tuple  # A blot and the specks in it.
    tuft: str
    trail: tuple  # The trodden way: its edge and its middle.
    house: object  # Draws the spa's house from the palette and the emblem.
    trees: tuple  # Drawings that stand about the map, largest first.
    props: tuple
    feature: object  # A large drawing of the land, without an outline, or None.
    milestone: tuple  # Drawings that come as milestones are reached.


def frozen_pond(width=520, height=220):
    return svg(width, height, ellipse(width / 2, height / 2 + 6, width / 2 - 4, height / 2 - 10, WHITE, opacity=0.9),
               ellipse(width / 2, height / 2, width / 2 - 24, height / 2 - 30, gradient("#D8F0FF", "#9FD3F0")),
               path(f"M{width * 0.3} {height * 0.4} L{width * 0.45} {height * 0.55} M{width * 0.58} {height * 0.35} L{width * 0.7} {height * 0.5}",
                    stroke=WHITE, stroke_width=8, opacity=0.8, stroke_linecap="round"))


def crop_rows(width=560, height=240, crop="#C9A23A", soil="#B07A48"):
    rows = [ellipse(width / 2, height / 2, width / 2 - 4, height / 2 - 4, soil, opacity=0.35)]
    for row in range(5):
        y = 44 + row * 38
        inset = 40 + abs(2 - row) * 30
        rows.append(path(f"M{inset} {y} L{width - inset} {y}", stroke=crop, stroke_width=20, stroke_linecap="round", opacity=0.9))
        rows.append(path(f"M{inset} {y - 5} L{width - inset} {y - 5}", stroke=lighter(crop, 0.35), stroke_width=6,
                         stroke_linecap="round", opacity=0.8))
    return svg(width, height, *rows)


def mist(width=640, height=160):
    return svg(width, height, *(ellipse(x, y, rx, ry, WHITE, opacity=0.16) for x, y, rx, ry in
                                ((200, 90, 190, 50), (400, 70, 220, 56), (330, 110, 260, 40))))


def confetti(rng, width=420, height=240):
    colours = (CORAL, GOLD, SKY, GREEN, PINK, LILAC)
    bits = [ellipse(width / 2, height / 2, width / 2 - 4, height / 2 - 4, WHITE, opacity=0.25)]
    for _ in range(34):
        a, r = rng.uniform(0, math.tau), math.sqrt(rng.random()) * 0.42
        x, y = width / 2 + math.cos(a) * r * width, height / 2 + math.sin(a) * r * height
        bits.append(rect(round(x), round(y), 12, 7, rng.choice(colours), radius=2, transform=f"rotate({rng.randint(0, 180)} {x:.0f} {y:.0f})"))
    return svg(width, height, *bits)


LANDS = {
    "Halloween": Land(ground=("#3C3058", "#56467A"), hills=("#33294C", "#483A6A"), grain=("#4A3C6C", "#6A5A8E", "#7D6AA3"),
                      tuft="#6B5C8C", trail=("#3A2E52", "#7A6A96"), house=manor,
                      trees=(bare_tree, round_tree), props=(pumpkin, gravestone, lantern_post, mushroom_ring, bat),
                      feature="mist", milestone=(lantern_post, pumpkin)),
    "Thanksgiving": Land(ground=("#D9A455", "#EDC57A"), hills=("#C98E3E", "#DDAE5E"), grain=("#D69A48", "#B5782E", "#F3D08A"),
                         tuft="#B98A3A", trail=("#A56E38", "#F3D9A0"), house=lodge,
                         trees=(round_tree, corn_stalk), props=(hay_bale, pumpkin, fence, corn_stalk),
                         feature="crops", milestone=(hay_bale, pumpkin)),
    "Christmas": Land(ground=("#D6E8F5", "#F4FAFE"), hills=("#C7DDEF", "#E6F2FA"), grain=("#E4EFF8", "#FFFFFF", "#C9DDEE"),
                      tuft="#B7D0E4", trail=("#9FBAD4", "#DCE9F4"), house=chalet,
                      trees=(snowy_fir, snowy_fir), props=(snowman, gift, candy_cane, snowy_fir),
                      feature="pond", milestone=(snowman, gift)),
    "General1": Land(ground=("#D2C2F0", "#EDE4FB"), hills=("#C2AEE8", "#DCCDF6"), grain=("#D9CCF4", "#FFFFFF", "#FFC23C"),
                     tuft="#B49CE0", trail=("#B59BDF", "#FFF3E6"), house=big_top,
                     trees=(round_tree, pennant_pole), props=(balloons, carousel, popcorn, pennant_pole),
                     feature="confetti", milestone=(balloons, pennant_pole)),
}

# The trees of a theme take their crown from it: orange and red in the harvest, lilac and pink at the carnival.
CROWNS = {"Halloween": ("#7A5A9E", "#9A6AB8"), "Thanksgiving": ("#E07A2E", "#D9483A", "#E8B23A"),
          "Christmas": ("#2E8B57",), "General1": ("#FF9EC4", "#A98BE8", "#7FD3A0")}


def feature_sprite(name, rng):
    return {"mist": mist, "crops": crop_rows, "pond": frozen_pond, "confetti": lambda: confetti(rng)}[name]()


def seeded(theme_id):
    return random.Random(f"{theme_id} land")


__all__ = ["LANDS", "CROWNS", "Land", "round_tree", "snowy_fir", "hill_band", "tufts", "speckles", "feature_sprite",
           "seeded", "OUTLINE", "candle", "crescent_moon", "fir_tree", "snowflake"]
