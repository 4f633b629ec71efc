"""Icons of the game's own things, drawn in the kit's style: flat shapes with a gloss and a plum outline, on a 128 sheet.
An emoji stays for a small generic sign, such as a badge; a guest, a booster or a goal is drawn here."""

import math

from art import *

__all__ = ["framed", "pictured", "mark", "guest", "two_guests", "manager", "vip", "sneaker", "bolt", "coin_pair", "tip_jar",
           "heart_bubble", "smile", "door", "score_star", "gear", "level_key", "gift", "alarm_clock", "waste_bin", "calendar",
           "cupcake", "snowflake", "stopwatch", "scissors", "lotion", "soap", "smoothie", "massage", "facial", "coffee_cup",
           "cream_jar", "serum", "cash_register", "tea_bowl", "soup_bowl", "yogurt_bowl", "salad_bowl", "foot", "sponge",
           "nail_polish", "head_massage", "lava_stones", "chili",
           "thermal_pack", "eyebrow", "bubble_bath", "pretzel", "ice_cube",
           "scrub_jar", "comb", "light_lamp", "croissant", "water_bottle", "chocolate", "candle",
           "grapes", "vine_bath", "body_wrap", "elixir", "ice_cream", "avocado",
           "sauna_bucket", "hot_towel", "shower", "needles", "cherries", "bun",
           "shell", "kiwi", "coconut"]

SIZE = 128
OUTLINE = dict(stroke=PLUM, stroke_width=5, stroke_linejoin="round")
SKIN, HAIR = "#F6C9A4", "#7A4632"


def framed(*shapes, disc=None, badge=None, badge_colour=CORAL, size=SIZE):
    """The shapes of a 128 sheet, on a disc and with a corner badge as `icon` gives an emoji; a badge may be a drawing too."""
    centre, corner = size / 2, size * 0.77
    parts = []
    if disc:
        parts.append(circle(centre, centre, size * 0.47, glossy(disc), stroke=WHITE, stroke_width=size * 0.04))
    scale = size / SIZE * (0.7 if disc else 1)
    offset = centre - SIZE / 2 * scale
    parts.append(group(*shapes, transform=f"translate({offset:.1f} {offset:.1f}) scale({scale:.3f})"))
    if callable(badge):
        parts.append(mark(badge, corner, corner, size * 0.44))
    elif badge and max(badge) > "\u2000":
        parts.append(emoji(badge, corner, corner, size * 0.44))
    elif badge:
        # A text badge sits at the top corner: an amount is written under or over the foot of a reward's icon.
        top = size - corner
        parts.append(circle(corner, top, size * 0.2, glossy(badge_colour), stroke=WHITE, stroke_width=size * 0.03))
        parts.append(label(badge, corner, top, size * min(0.28, 0.5 / len(badge))))
    return svg(size, size, *parts)


def pictured(glyph_or_drawing, size=SIZE, **frame):
    """An icon of either kind: an emoji's, or a drawing's when given the function that draws it on a 128 sheet."""
    if callable(glyph_or_drawing):
        return framed(glyph_or_drawing(), size=size, **frame)
    return icon(glyph_or_drawing, size, **frame)


def mark(glyph_or_drawing, x, y, size):
    """An emoji or a drawing filling a square of that size around the point, inside a larger picture."""
    if not callable(glyph_or_drawing):
        return emoji(glyph_or_drawing, x, y, size)
    scale = size / SIZE
    return group(glyph_or_drawing(), transform=f"translate({x - size / 2:.1f} {y - size / 2:.1f}) scale({scale:.3f})")


def guest(clothes=CORAL, hair=HAIR, x=64, scale=1.0):
    """A guest from the shoulders up."""
    def at(value, base):
        return base + (value - base) * scale
    head_y, head_r = at(48, 64), 25 * scale
    return group(
        rect(x - 36 * scale, at(76, 64), 72 * scale, 52 * scale, glossy(clothes), radius=30 * scale, **OUTLINE),
        circle(x, head_y, head_r, SKIN, **OUTLINE),
        path(f"M{x - head_r:.1f} {head_y + 2:.1f} Q{x - head_r:.1f} {head_y - head_r - 4:.1f} {x:.1f} {head_y - head_r - 4:.1f} "
             f"Q{x + head_r:.1f} {head_y - head_r - 4:.1f} {x + head_r:.1f} {head_y + 2:.1f} "
             f"Q{x + 8 * scale:.1f} {head_y - 12 * scale:.1f} {x - 6 * scale:.1f} {head_y - 10 * scale:.1f} "
             f"Q{x - 16 * scale:.1f} {head_y - 6 * scale:.1f} {x - head_r:.1f} {head_y + 2:.1f}Z", glossy(hair), **OUTLINE),
        circle(x - 9 * scale, head_y + 4 * scale, 3.5 * scale, PLUM),
        circle(x + 9 * scale, head_y + 4 * scale, 3.5 * scale, PLUM),
        path(f"M{x - 8 * scale:.1f} {head_y + 13 * scale:.1f} Q{x:.1f} {head_y + 19 * scale:.1f} {x + 8 * scale:.1f} "
             f"{head_y + 13 * scale:.1f}", stroke=PLUM, stroke_width=3.5 * scale, stroke_linecap="round"))


def manager(clothes, hair=HAIR):
    """A guest's likeness, in the spa's colours, with the name badge of one who works there."""
    return group(guest(clothes, hair), rect(70, 90, 22, 12, WHITE, radius=3, **{**OUTLINE, "stroke_width": 3}),
                 circle(81, 96, 3, GOLD))


def vip(clothes, hair=HAIR):
    """A guest's likeness with the VIP's crown over the head, as the crown floats over a VIP in the level."""
    return group(guest(clothes, hair),
                 path("M42 20 L48 2 L58 14 L64 0 L70 14 L80 2 L86 20Z", glossy(GOLD), **{**OUTLINE, "stroke_width": 4}))


def two_guests():
    return group(guest(TEAL, "#3B2A2A", x=44, scale=0.8), guest(CORAL, HAIR, x=84, scale=0.8))


def sneaker():
    return group(
        *(path(f"M{x} {y} H{x + 18}", stroke=WHITE, stroke_width=7, stroke_linecap="round") for x, y in ((6, 58), (2, 74), (8, 90))),
        path("M30 94 L30 58 Q30 46 42 48 L62 52 Q70 68 90 70 L108 74 Q120 77 120 90 L120 94Z", glossy(WHITE), **OUTLINE),
        rect(28, 92, 94, 14, glossy(CORAL), radius=7, **OUTLINE),
        *(path(f"M{x} {y} l10 -4", stroke=CORAL, stroke_width=5, stroke_linecap="round") for x, y in ((58, 62), (66, 68), (74, 72))))


def bolt():
    return path("M74 10 L30 70 L60 70 L48 118 L98 50 L68 50 L84 10Z", glossy(GOLD), **OUTLINE)


def coin_pair(colour=GOLD):
    def one(x, y):
        return group(circle(x, y + 4, 30, darker(colour, 0.25), **OUTLINE), circle(x, y, 30, glossy(colour), **OUTLINE),
                     star(x, y, 15, lighter(colour, 0.6)))
    return group(one(48, 74), one(80, 54))


def tip_jar():
    return group(
        rect(30, 40, 68, 78, lighter(SKY, 0.7), radius=20, opacity=0.9, **OUTLINE),
        circle(52, 92, 14, glossy(GOLD), **OUTLINE), circle(74, 86, 14, glossy(GOLD), **OUTLINE),
        circle(62, 66, 14, glossy(GOLD), **OUTLINE),
        rect(26, 28, 76, 16, glossy(CORAL), radius=8, **OUTLINE))


def heart_bubble():
    return group(
        path("M16 24 Q16 12 28 12 H100 Q112 12 112 24 V84 Q112 96 100 96 H58 L38 116 L40 96 H28 Q16 96 16 84Z",
             glossy(WHITE), **OUTLINE),
        path("M64 84 C30 60 34 34 52 34 C60 34 64 42 64 46 C64 42 68 34 76 34 C94 34 98 60 64 84Z", glossy(CORAL)))


def smile():
    return group(circle(64, 64, 52, glossy(GOLD), **OUTLINE), ellipse(46, 54, 7, 10, PLUM), ellipse(82, 54, 7, 10, PLUM),
                 path("M38 74 Q64 102 90 74", stroke=PLUM, stroke_width=7, stroke_linecap="round"),
                 *(ellipse(x, 76, 9, 6, CORAL, opacity=0.5) for x in (30, 98)))


def door():
    return group(rect(30, 12, 68, 108, glossy("#C99B6D"), radius=10, **OUTLINE), rect(40, 24, 48, 36, lighter("#C99B6D", 0.3), radius=6),
                 circle(84, 72, 6, GOLD, **OUTLINE))


def score_star():
    """The spa's score: a star, which no coin of the game has the shape of."""
    return star(64, 68, 58, glossy(GOLD), **OUTLINE)


def gear(hole=TEAL):
    """The settings' cog, white so that it stands out on any disc."""
    return group(star(64, 64, 54, WHITE, points=8, inner=0.74, stroke=PLUM, stroke_width=6, stroke_linejoin="round"),
                 circle(64, 64, 20, hole, stroke=PLUM, stroke_width=6))


def level_key(colour=GOLD):
    """The key that levels give and chests take: a ring bow and a bit of two teeth, leaning as it flies."""
    return group(
        path("M54 66 L104 116 M88 100 L100 88 M100 112 L110 102", stroke=PLUM, stroke_width=22, stroke_linecap="round"),
        path("M54 66 L104 116 M88 100 L100 88 M100 112 L110 102", stroke=glossy(colour), stroke_width=12, stroke_linecap="round"),
        circle(42, 42, 30, glossy(colour), **OUTLINE), circle(42, 42, 11, WHITE, **OUTLINE),
        circle(32, 30, 6, WHITE, opacity=0.6))


def gift(box=CORAL, ribbon=GOLD):
    """A wrapped box with a bow: a prize still to be opened."""
    return group(
        rect(18, 54, 92, 64, glossy(box), radius=10, **OUTLINE),
        rect(12, 38, 104, 24, glossy(lighter(box, 0.15)), radius=8, **OUTLINE),
        rect(55, 38, 18, 80, glossy(ribbon), **OUTLINE),
        path("M64 38 C44 6 18 18 34 34 C40 40 54 40 64 38Z", glossy(ribbon), **OUTLINE),
        path("M64 38 C84 6 110 18 94 34 C88 40 74 40 64 38Z", glossy(ribbon), **OUTLINE))


def alarm_clock(face=WHITE, case=CORAL):
    """An alarm clock with two bells: the time a level gives."""
    return group(
        path("M30 110 L22 122 M98 110 L106 122", stroke=PLUM, stroke_width=8, stroke_linecap="round"),
        circle(28, 30, 18, glossy(GOLD), **OUTLINE), circle(100, 30, 18, glossy(GOLD), **OUTLINE),
        circle(64, 70, 48, glossy(case), **OUTLINE), circle(64, 70, 36, face, **OUTLINE),
        path("M64 70 V46 M64 70 L80 80", stroke=PLUM, stroke_width=7, stroke_linecap="round"),
        circle(64, 70, 5, PLUM))


def waste_bin(body=TEAL):
    """A waste bin with its lid: what is thrown away."""
    return group(
        path("M26 40 L36 118 Q37 122 42 122 H86 Q91 122 92 118 L102 40Z", glossy(body), **OUTLINE),
        *(path(f"M{x} 56 L{x + (x - 64) * 0.12:.1f} 106", stroke=darker(body, 0.25), stroke_width=6, stroke_linecap="round")
          for x in (48, 64, 80)),
        rect(18, 26, 92, 16, glossy(lighter(body, 0.2)), radius=8, **OUTLINE),
        rect(50, 14, 28, 14, glossy(lighter(body, 0.2)), radius=6, **OUTLINE))


def calendar(header=CORAL):
    """A page of a wall calendar, its rings over a coloured head and a grid of days, one of them starred: no day of a
    month is printed on it, since the button is the same whatever the day."""
    cells = [rect(24 + column * 21, 58 + row * 19, 15, 13, lighter(header, 0.55), radius=3)
             for row in range(3) for column in range(4)]
    return group(
        rect(14, 22, 100, 96, WHITE, radius=14, **OUTLINE),
        path("M14 36 Q14 22 28 22 H100 Q114 22 114 36 V48 H14Z", glossy(header), **OUTLINE),
        *cells,
        star(87, 96, 13, glossy(GOLD), stroke=PLUM, stroke_width=3, stroke_linejoin="round"),
        *(rect(x, 8, 10, 26, glossy(WHITE), radius=5, **OUTLINE) for x in (38, 80)))


def cupcake(frosting="#FF9EC0"):
    """The helper that restores the guests' patience: a cupcake with a cherry."""
    return group(
        path("M28 70 L40 118 H88 L100 70Z", glossy(GOLD), **OUTLINE),
        *(path(f"M{x} 74 L{x + 4} 114", stroke=darker(GOLD, 0.2), stroke_width=5, stroke_linecap="round") for x in (46, 62, 78)),
        path("M22 72 Q20 48 44 46 Q46 24 64 24 Q82 24 84 46 Q108 48 106 72Z", glossy(frosting), **OUTLINE),
        circle(64, 20, 11, glossy(CORAL), **OUTLINE),
        *(rect(x, y, 8, 4, colour, radius=2) for x, y, colour in ((40, 56, WHITE), (60, 40, GOLD), (80, 58, TEAL), (54, 62, WHITE))))


def snowflake(colour=WHITE):
    """The helper that freezes the guests' patience: a six-armed snowflake."""
    arms = []
    for turn in range(0, 360, 60):
        arms.append(group(path("M64 64 V14 M64 32 L52 22 M64 32 L76 22", stroke=PLUM, stroke_width=14, stroke_linecap="round",
                               stroke_linejoin="round"),
                          path("M64 64 V14 M64 32 L52 22 M64 32 L76 22", stroke=colour, stroke_width=7, stroke_linecap="round",
                               stroke_linejoin="round"),
                          transform=f"rotate({turn} 64 64)"))
    return group(*arms, circle(64, 64, 10, colour, **OUTLINE))


def stopwatch(case=SKY):
    """More time for a level: a stopwatch with its crown and a filled quarter."""
    return group(
        rect(54, 6, 20, 14, glossy(case), radius=4, **OUTLINE),
        path("M96 30 L106 20", stroke=PLUM, stroke_width=9, stroke_linecap="round"),
        circle(64, 72, 48, glossy(case), **OUTLINE), circle(64, 72, 36, WHITE, **OUTLINE),
        path("M64 72 V40 A32 32 0 0 1 96 72Z", lighter(case, 0.45)),
        path("M64 72 L82 56", stroke=PLUM, stroke_width=7, stroke_linecap="round"), circle(64, 72, 5, PLUM))


# What the spas' stations do and sell. Each is one function, so that two requests drawn alike are one drawing.
STEEL = "#DCE6EE"
MASK_GREEN = "#CFEFC0"


def scissors():
    """A haircut: open scissors, tips up, on coral rings."""
    rings = []
    for x in (42, 86):
        rings += [path(f"M64 70 L{x} 96", stroke=PLUM, stroke_width=18, stroke_linecap="round"),
                  circle(x, 102, 17, "none", stroke=PLUM, stroke_width=18)]
    for x in (42, 86):
        rings += [path(f"M64 70 L{x} 96", stroke=CORAL, stroke_width=9, stroke_linecap="round"),
                  circle(x, 102, 17, "none", stroke=glossy(CORAL), stroke_width=9)]
    return group(*rings,
                 path("M64 72 L86 8 Q94 10 92 18 L70 74Z", glossy(STEEL), **OUTLINE),
                 path("M64 72 L42 8 Q34 10 36 18 L58 74Z", glossy(STEEL), **OUTLINE),
                 circle(64, 70, 7, glossy(GOLD), **OUTLINE))


def lotion(body=SKY):
    """A hair wash and a station's supplies: a pump bottle of lotion with its label."""
    return group(
        rect(76, 20, 30, 10, WHITE, radius=5, **OUTLINE),
        rect(52, 30, 24, 18, glossy(WHITE), radius=4, **OUTLINE),
        rect(44, 14, 40, 18, glossy(WHITE), radius=7, **OUTLINE),
        rect(32, 46, 64, 76, glossy(body), radius=20, **OUTLINE),
        rect(42, 66, 44, 36, WHITE, radius=10),
        path("M64 74 C54 86 56 96 64 96 C72 96 74 86 64 74Z", lighter(body, 0.2)),
        rect(38, 54, 8, 44, WHITE, radius=4, opacity=0.45))


def soap(colour=PINK):
    """A deep cleansing: a bar of soap under its bubbles."""
    bubbles = [(40, 38, 15), (72, 24, 11), (94, 44, 13)]
    return group(
        rect(14, 60, 100, 52, glossy(colour), radius=22, **OUTLINE),
        rect(24, 66, 80, 18, lighter(colour, 0.4), radius=9),
        *(circle(x, y, radius, lighter(SKY, 0.75), **{**OUTLINE, "stroke_width": 4}) for x, y, radius in bubbles),
        *(circle(x - radius * 0.35, y - radius * 0.35, radius * 0.28, WHITE) for x, y, radius in bubbles))


def smoothie(fill="#FF8FB8", fruit=GOLD, creamy=False):
    """A smoothie, a juice or a cocktail: a tall glass with a straw and a slice of its fruit on its rim. A creamy drink,
    a lassi, stands under its froth."""
    froth = [] if not creamy else [path("M35 36 H93 L91 54 Q84 62 76 54 Q68 62 60 54 Q52 62 44 54 Q40 58 37 54Z", WHITE)]
    return group(
        path("M74 44 L92 6", stroke=PLUM, stroke_width=13, stroke_linecap="round"),
        path("M74 44 L92 6", stroke=TEAL, stroke_width=6, stroke_linecap="round"),
        path("M32 32 H96 L87 112 Q86 120 78 120 H50 Q42 120 41 112Z", lighter(SKY, 0.8), **OUTLINE),
        path("M37 52 H91 L86 110 Q85 115 78 115 H50 Q43 115 42 110Z", glossy(fill)),
        *froth,
        rect(44, 58, 7, 44, WHITE, radius=3, opacity=0.5),
        circle(34, 34, 16, glossy(fruit), **OUTLINE),
        circle(34, 34, 9, lighter(fruit, 0.5)))


def massage(robe=WHITE):
    """A massage: a guest with a towel on her hair, eyes closed, and two hands on her shoulders."""
    return group(
        rect(12, 86, 104, 44, glossy(robe), radius=22, **OUTLINE),
        circle(64, 60, 27, SKIN, **OUTLINE),
        path("M36 56 Q34 26 64 26 Q94 26 92 56 Q80 44 64 46 Q48 44 36 56Z", glossy(lighter(PINK, 0.3)), **OUTLINE),
        path("M50 64 Q55 69 60 64 M68 64 Q73 69 78 64", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        path("M57 75 Q64 81 71 75", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        *(ellipse(x, 92, 15, 10, SKIN, **OUTLINE) for x in (30, 98)))


def facial():
    """A facial: a guest under a green mask, with cucumber slices on her eyes and a towel band."""
    return group(
        rect(22, 90, 84, 40, glossy(WHITE), radius=20, **OUTLINE),
        circle(64, 62, 32, MASK_GREEN, **OUTLINE),
        path("M32 56 Q32 26 64 26 Q96 26 96 56 Q80 44 64 44 Q48 44 32 56Z", glossy(WHITE), **OUTLINE),
        *(group(circle(x, 66, 10, GREEN, stroke=PLUM, stroke_width=3), circle(x, 66, 6.5, "#E4F6CF")) for x in (51, 77)),
        path("M56 80 Q64 86 72 80", stroke=PLUM, stroke_width=4, stroke_linecap="round"))


def coffee_cup(drink="#8A5638"):
    """A hot drink: a cup on its saucer, steaming."""
    return group(
        *(path(f"M{x} 40 Q{x - 8} 28 {x} 18 Q{x + 8} 8 {x} 0", stroke=lighter(GREY, 0.3), stroke_width=6, stroke_linecap="round")
          for x in (52, 72)),
        ellipse(64, 110, 52, 12, glossy(WHITE), **OUTLINE),
        circle(100, 72, 14, "none", stroke=PLUM, stroke_width=14), circle(100, 72, 14, "none", stroke=WHITE, stroke_width=6),
        path("M22 50 H106 Q106 106 64 106 Q22 106 22 50Z", glossy(WHITE), **OUTLINE),
        ellipse(64, 52, 40, 7, drink))


def cream_jar(cream="#FFD9E6", jar=lighter(PINK, 0.3)):
    """A cream: an open jar with a swirl of it above its rim and the lid beside it."""
    return group(
        rect(24, 60, 80, 58, glossy(jar), radius=16, **OUTLINE),
        rect(34, 76, 60, 24, WHITE, radius=8),
        circle(64, 88, 7, darker(jar, 0.2)),
        path("M24 62 Q22 40 44 42 Q48 26 64 28 Q80 26 84 42 Q106 40 104 62Z", glossy(cream), **OUTLINE),
        path("M48 50 Q64 38 80 50", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.8))


def serum(liquid="#7FC8FF"):
    """Drops of a serum: a dropper bottle and a drop."""
    return group(
        rect(40, 50, 48, 70, glossy(liquid), radius=16, **OUTLINE),
        rect(50, 36, 28, 16, glossy(WHITE), radius=4, **OUTLINE),
        path("M52 36 Q52 10 64 10 Q76 10 76 36Z", glossy(CORAL), **OUTLINE),
        rect(48, 66, 32, 34, WHITE, radius=8),
        path("M64 72 C57 82 58 92 64 92 C70 92 71 82 64 72Z", liquid),
        path("M104 74 C96 86 97 98 104 98 C111 98 112 86 104 74Z", glossy(liquid), **{**OUTLINE, "stroke_width": 4}))


def cash_register(body=CORAL):
    """The register where guests pay: a till with its keys, its drawer and a coin on its display."""
    keys = [rect(40 + column * 14, 52 + row * 9, 10, 6, WHITE, radius=2) for row in range(2) for column in range(4)]
    return group(
        rect(58, 34, 12, 12, darker(body, 0.2), **OUTLINE),
        rect(36, 10, 56, 28, WHITE, radius=7, **OUTLINE),
        circle(64, 24, 9, glossy(GOLD), **{**OUTLINE, "stroke_width": 3}),
        path("M26 72 L36 44 H92 L102 72Z", glossy(lighter(body, 0.2)), **OUTLINE),
        *keys,
        rect(14, 70, 100, 48, glossy(body), radius=10, **OUTLINE),
        rect(26, 96, 76, 14, lighter(body, 0.35), radius=5, **{**OUTLINE, "stroke_width": 3}),
        circle(64, 103, 3.5, PLUM))


def _bowl(body, inside, *topping):
    """A round bowl seen from a little above, with what is in it heaped in the opening."""
    return group(
        ellipse(64, 116, 34, 7, darker(body, 0.15), **OUTLINE),
        path("M10 62 H118 Q116 114 64 114 Q12 114 10 62Z", glossy(body), **OUTLINE),
        ellipse(64, 62, 54, 14, inside, **OUTLINE),
        *topping,
        path("M22 74 Q30 98 52 106", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.5))


def _steam(*xs, top=10, bottom=44):
    middle = (top + bottom) / 2
    return [path(f"M{x} {bottom} Q{x - 8} {middle + 8} {x} {middle} Q{x + 8} {middle - 8} {x} {top}", stroke=lighter(GREY, 0.3),
                 stroke_width=6, stroke_linecap="round") for x in xs]


def tea_bowl(tea="#8CC152"):
    """A green or herbal tea: a wide tea bowl, steaming, with a leaf on its side."""
    return group(
        *_steam(50, 76, top=4, bottom=40),
        path("M16 56 H112 Q110 104 82 112 H46 Q18 104 16 56Z", glossy(lighter(tea, 0.75)), **OUTLINE),
        rect(48, 110, 32, 10, darker(lighter(tea, 0.75), 0.1), radius=4, **OUTLINE),
        ellipse(64, 56, 48, 11, tea, **OUTLINE),
        ellipse(56, 54, 16, 4, lighter(tea, 0.35)),
        path("M56 88 Q64 72 80 76 Q76 94 56 88Z", glossy(GREEN), **{**OUTLINE, "stroke_width": 3}),
        path("M58 87 L74 79", stroke=PLUM, stroke_width=2.5, stroke_linecap="round"),
        path("M26 66 Q30 90 44 102", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.55))


def soup_bowl(soup="#D9573B"):
    """A hearty soup: a steaming bowl with pieces in it and a spoon."""
    pieces = [(44, 60, 7, "#FFB65C"), (66, 57, 6, "#8FD65C"), (84, 62, 7, "#FFB65C"), (58, 66, 5, WHITE)]
    return group(
        *_steam(46, 82, top=2, bottom=34),
        path("M86 54 L112 16", stroke=PLUM, stroke_width=12, stroke_linecap="round"),
        path("M86 54 L112 16", stroke=STEEL, stroke_width=6, stroke_linecap="round"),
        _bowl(CORAL, soup, *(circle(x, y, r, colour, **{**OUTLINE, "stroke_width": 3}) for x, y, r, colour in pieces)))


def yogurt_bowl(yogurt="#FFF3F0"):
    """A yogurt or a granola: a bowl heaped with it, a swirl and two berries on top."""
    return _bowl(SKY, yogurt,
                 path("M30 60 Q40 40 64 42 Q88 40 98 60Z", glossy(yogurt), **OUTLINE),
                 path("M46 52 Q64 42 82 52", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.8),
                 circle(56, 40, 8, glossy("#E8405A"), **{**OUTLINE, "stroke_width": 3}),
                 circle(74, 42, 7, glossy("#6A5ACD"), **{**OUTLINE, "stroke_width": 3}))


def salad_bowl(fill="#8FD65C", topping=None):
    """A salad: a bowl of leaves with a tomato and a slice of cucumber. A salad of a fruit shows its pieces on the leaves,
    and a `topping` colour scatters cubes of it over them: feta, or croutons."""
    red, green = int(fill[1:3], 16), int(fill[3:5], 16)
    leaves = fill if green > red else "#8FD65C"
    heap = [(36, 54, 18), (58, 44, 20), (82, 46, 19), (96, 58, 14)]
    pieces = [] if leaves == fill else [rect(x, 34 + abs(x - 64) / 3, 10, 22, glossy(fill), radius=4, transform=f"rotate({turn} {x} 46)",
                                             **{**OUTLINE, "stroke_width": 3}) for x, turn in ((44, -25), (66, 10), (86, 30))]
    return _bowl(WHITE, darker(leaves, 0.2),
                 *(circle(x, y, r, glossy(leaves), **OUTLINE) for x, y, r in heap),
                 path("M58 44 L58 28 M82 46 L86 32", stroke=darker(leaves, 0.35), stroke_width=3, stroke_linecap="round"),
                 *pieces,
                 circle(48, 62, 11, glossy("#F0566E"), **OUTLINE),
                 circle(78, 62, 10, "#E4F6CF", **OUTLINE), circle(78, 62, 5, lighter(GREEN, 0.5)),
                 *([] if not topping else [rect(x, y, 15, 15, glossy(topping), radius=3, transform=f"rotate({turn} {x + 7} {y + 7})",
                                                **{**OUTLINE, "stroke_width": 3}) for x, y, turn in ((28, 36, 15), (56, 28, -10), (86, 36, 25))]))


def foot(pressed=True):
    """Reflexology: the sole of a bare foot, toes up, with the points that are pressed (unmarked for a foot massage)."""
    toes = [(46, 20, 11), (66, 16, 9), (82, 20, 8), (94, 28, 7), (103, 39, 6)]
    return group(
        path("M40 44 Q36 72 44 94 Q50 122 72 122 Q94 120 92 96 Q90 80 98 60 Q104 42 86 38 Q60 32 40 44Z", glossy(SKIN), **OUTLINE),
        *(circle(x, y, r, SKIN, **OUTLINE) for x, y, r in toes),
        *(circle(x, y, 5, lighter(CORAL, 0.2)) for x, y in ((62, 58), (78, 66), (70, 98)) if pressed),
        path("M52 50 Q48 74 56 92", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.5))


def sponge(colour="#FFD45C"):
    """A scrub: a soft sponge under its bubbles."""
    holes = [(34, 74, 5), (56, 96, 6), (80, 78, 5), (98, 100, 4), (42, 104, 4), (70, 110, 3.5)]
    bubbles = [(36, 34, 13), (66, 22, 9), (92, 38, 12)]
    return group(
        path("M14 70 Q14 56 28 56 H100 Q114 56 114 70 V108 Q114 122 100 122 H28 Q14 122 14 108Z", glossy(colour), **OUTLINE),
        *(circle(x, y, r, darker(colour, 0.2)) for x, y, r in holes),
        rect(22, 62, 84, 8, lighter(colour, 0.45), radius=4),
        *(circle(x, y, radius, lighter(SKY, 0.75), **{**OUTLINE, "stroke_width": 4}) for x, y, radius in bubbles),
        *(circle(x - radius * 0.35, y - radius * 0.35, radius * 0.28, WHITE) for x, y, radius in bubbles))


def nail_polish(polish=CORAL):
    """Nail care: a bottle of polish under its brush cap."""
    return group(
        rect(50, 6, 28, 44, glossy(PLUM), radius=6, **OUTLINE),
        rect(44, 46, 40, 12, darker(lighter(polish, 0.2), 0.1), radius=4, **OUTLINE),
        path("M28 78 Q28 58 48 58 H80 Q100 58 100 78 V104 Q100 122 80 122 H48 Q28 122 28 104Z", glossy(polish), **OUTLINE),
        rect(38, 66, 9, 42, WHITE, radius=4, opacity=0.5))


def head_massage():
    """A head massage: a guest, eyes closed, with two hands at her temples and a drop of oil over her hair."""
    return group(
        rect(22, 98, 84, 32, glossy(WHITE), radius=16, **OUTLINE),
        circle(64, 70, 30, SKIN, **OUTLINE),
        path("M34 68 Q30 34 64 34 Q98 34 94 68 Q84 52 64 54 Q44 52 34 68Z", glossy(HAIR), **OUTLINE),
        path("M50 74 Q55 79 60 74 M68 74 Q73 79 78 74", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        path("M57 87 Q64 92 71 87", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        *(_hand(x, 62, turn) for x, turn in ((28, 14), (100, -14))),
        path("M64 2 C55 14 56 26 64 26 C72 26 73 14 64 2Z", glossy(GOLD), **{**OUTLINE, "stroke_width": 4}))


def lava_stones():
    """A lava stone massage: a stack of warm black stones, glowing at their seams and steaming."""
    stones = [(64, 104, 46, 16), (62, 76, 36, 14), (66, 52, 26, 11)]
    return group(
        *_steam(50, 80, top=2, bottom=34),
        *(group(ellipse(x, y + 5, rx, ry, "#FF8A3C"), ellipse(x, y, rx, ry, glossy("#4A3A44"), **OUTLINE),
                ellipse(x - rx * 0.35, y - ry * 0.4, rx * 0.3, ry * 0.25, WHITE, opacity=0.35)) for x, y, rx, ry in stones))


def chili(pepper="#E8405A"):
    """A spice: a red chili pepper with its green stalk."""
    return group(
        path("M34 30 Q22 66 46 98 Q66 122 110 118 Q74 104 62 78 Q52 54 58 32 Q46 20 34 30Z", glossy(pepper), **OUTLINE),
        path("M40 44 Q36 66 50 86", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.5),
        path("M36 32 Q44 22 58 32 Q52 16 46 8", "none", stroke=PLUM, stroke_width=13, stroke_linecap="round", stroke_linejoin="round"),
        path("M36 32 Q44 22 58 32 Q52 16 46 8", "none", stroke=GREEN, stroke_width=6, stroke_linecap="round", stroke_linejoin="round"))


def thermal_pack(pack=CORAL):
    """A thermal pack: a warm, quilted pack folded over, steaming."""
    return group(
        *_steam(40, 64, 88, top=2, bottom=36),
        rect(14, 48, 100, 70, glossy(pack), radius=20, **OUTLINE),
        path("M40 48 V118 M64 48 V118 M88 48 V118 M14 83 H114", stroke=darker(pack, 0.2), stroke_width=4),
        rect(22, 56, 84, 8, lighter(pack, 0.45), radius=4))


def eyebrow():
    """Brow styling: an eye under a neat arched brow, with tweezers."""
    return group(
        path("M16 70 Q64 28 112 70 Q64 108 16 70Z", WHITE, **OUTLINE),
        circle(64, 70, 19, glossy("#7A4632"), **OUTLINE), circle(64, 70, 8, PLUM), circle(58, 64, 5, WHITE),
        path("M14 44 Q60 8 110 36", "none", stroke=PLUM, stroke_width=16, stroke_linecap="round"),
        path("M14 44 Q60 8 110 36", "none", stroke=HAIR, stroke_width=8, stroke_linecap="round"),
        path("M96 124 L118 84 M104 126 L120 88", stroke=PLUM, stroke_width=9, stroke_linecap="round"),
        path("M96 124 L118 84 M104 126 L120 88", stroke=STEEL, stroke_width=4, stroke_linecap="round"))


def bubble_bath(water="#9FDDF5"):
    """A bubble bath: a tub on its feet, heaped with foam."""
    foam = [(30, 56, 14), (50, 46, 17), (74, 44, 18), (96, 52, 15), (112, 62, 9)]
    return group(
        *(circle(x, y, r, WHITE, **OUTLINE) for x, y, r in foam),
        _tub(water),
        *(circle(x, y, r, lighter(SKY, 0.75), **{**OUTLINE, "stroke_width": 3}) for x, y, r in ((30, 20, 8), (52, 12, 5), (100, 22, 7))))


def pretzel(dough="#E8A858"):
    """A pastry: a glazed pretzel with its salt."""
    knot = ("M40 110 C14 110 6 80 14 58 C22 34 50 26 64 52 C78 26 106 34 114 58 C122 80 114 110 88 110 "
            "M40 110 L86 56 M88 110 L42 56")
    return group(
        path(knot, "none", stroke=PLUM, stroke_width=20, stroke_linecap="round", stroke_linejoin="round"),
        path(knot, "none", stroke=dough, stroke_width=11, stroke_linecap="round", stroke_linejoin="round"),
        path("M20 64 C26 46 42 40 52 48", "none", stroke=lighter(dough, 0.5), stroke_width=4, stroke_linecap="round"),
        *(rect(x, y, 5, 5, WHITE, radius=1) for x, y in ((14, 80), (100, 40), (110, 82), (58, 84), (30, 36))))


def ice_cube(ice="#BFEFFF"):
    """Ice: a cube with its shine."""
    return group(
        path("M24 44 L64 24 L104 44 L104 92 L64 114 L24 92Z", glossy(ice), **OUTLINE),
        path("M24 44 L64 64 L104 44 M64 64 V114", stroke=PLUM, stroke_width=4, stroke_linejoin="round"),
        path("M28 48 L64 66 L100 48 L64 30Z", lighter(ice, 0.6)),
        path("M34 58 V84", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.7))


def scrub_jar(salt=WHITE):
    """A body scrub: an open jar of salt with its wooden scoop."""
    grains = [(44, 40), (58, 34), (72, 38), (86, 42), (52, 46), (78, 47), (64, 44)]
    return group(
        path("M84 40 L110 8", stroke=PLUM, stroke_width=12, stroke_linecap="round"),
        path("M84 40 L110 8", stroke="#C9975F", stroke_width=6, stroke_linecap="round"),
        rect(20, 46, 88, 72, glossy(lighter(SKY, 0.5)), radius=18, **OUTLINE),
        rect(32, 66, 64, 30, WHITE, radius=8),
        circle(64, 81, 7, lighter(CORAL, 0.2)),
        path("M26 50 Q28 28 64 28 Q100 28 102 50Z", glossy(salt), **OUTLINE),
        *(rect(x, y, 6, 6, lighter(PINK, 0.4), radius=1) for x, y in grains))


def comb(hair=HAIR):
    """Hair care: a wave of glossy hair with a comb through it."""
    teeth = range(36, 100, 10)
    return group(
        path("M20 14 H96 Q112 14 110 40 Q104 70 112 96 Q116 118 96 122 H34 Q16 118 22 96 Q30 70 20 40Z", glossy(hair), **OUTLINE),
        path("M44 24 Q38 60 48 110 M70 24 Q62 64 72 112 M92 28 Q88 64 96 108", "none", stroke=darker(hair, 0.25),
             stroke_width=4, stroke_linecap="round"),
        path("M34 30 Q30 50 36 70", "none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.5),
        *(path(f"M{x} 62 V84", stroke=PLUM, stroke_width=8, stroke_linecap="round") for x in teeth),
        *(path(f"M{x} 62 V82", stroke=CORAL, stroke_width=3.5, stroke_linecap="round") for x in teeth),
        rect(24, 48, 84, 18, glossy(CORAL), radius=8, **OUTLINE))


def light_lamp(glow="#7CC4FF"):
    """Light therapy: a glowing lamp with its rays."""
    rays = [f"M64 64 L{64 + 58 * cos:.1f} {64 + 58 * sin:.1f}" for cos, sin in ((1, 0), (0.7, -0.7), (0, -1), (-0.7, -0.7), (-1, 0))]
    return group(
        *(path(ray, stroke=lighter(glow, 0.3), stroke_width=8, stroke_linecap="round") for ray in rays),
        circle(64, 62, 34, glossy(lighter(glow, 0.4)), **OUTLINE),
        path("M54 76 Q58 56 64 66 Q70 56 74 76", "none", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        rect(48, 92, 32, 12, STEEL, radius=3, **OUTLINE),
        rect(52, 102, 24, 14, STEEL, radius=5, **OUTLINE),
        circle(52, 50, 8, WHITE, opacity=0.7))


def croissant(dough="#EDB15E"):
    """A croissant, glazed: a crescent of rolls, fattest in the middle."""
    return group(
        path("M10 96 Q14 60 40 46 Q64 34 88 46 Q114 60 118 96 Q104 86 92 88 Q78 70 64 70 Q50 70 36 88 Q24 86 10 96Z",
             glossy(dough), **OUTLINE),
        path("M38 50 Q44 70 36 88 M64 38 V70 M90 50 Q84 70 92 88", "none", stroke=darker(dough, 0.25), stroke_width=4,
             stroke_linecap="round"),
        path("M48 50 Q64 42 80 50", "none", stroke=lighter(dough, 0.55), stroke_width=5, stroke_linecap="round"))


def water_bottle(water="#8FE0F5"):
    """Mineral water: a clear bottle with its cap and a drop on its label."""
    return group(
        rect(50, 6, 28, 16, glossy(SKY), radius=4, **OUTLINE),
        path("M52 22 H76 Q76 36 92 46 V112 Q92 122 82 122 H46 Q36 122 36 112 V46 Q52 36 52 22Z", glossy(lighter(water, 0.4)), **OUTLINE),
        rect(36, 66, 56, 30, WHITE, **{**OUTLINE, "stroke_width": 3}),
        path("M64 70 C58 79 59 88 64 88 C69 88 70 79 64 70Z", water),
        rect(42, 50, 7, 12, WHITE, radius=3, opacity=0.6), rect(42, 100, 7, 14, WHITE, radius=3, opacity=0.6))


def chocolate(cocoa="#74452E"):
    """Chocolate: a bar of it, unwrapped at one end, with one square broken off."""
    squares = [rect(34 + column * 22, 22 + row * 22, 18, 18, lighter(cocoa, 0.15), radius=3) for row in range(3) for column in range(3)]
    return group(
        rect(28, 16, 72, 102, glossy(cocoa), radius=8, **OUTLINE),
        *squares,
        path("M24 70 H104 V118 Q104 124 98 124 H30 Q24 124 24 118Z", glossy(CORAL), **OUTLINE),
        rect(24, 84, 80, 10, GOLD))


def candle(wax="#D9B8FF"):
    """A scented candle: a candle in its glass, lit."""
    return group(
        path("M64 8 C52 24 54 40 64 40 C74 40 76 24 64 8Z", glossy(GOLD), **{**OUTLINE, "stroke_width": 4}),
        path("M64 22 C60 30 61 36 64 36 C67 36 68 30 64 22Z", "#FF8A3C"),
        path("M64 40 V52", stroke=PLUM, stroke_width=4),
        rect(30, 50, 68, 70, glossy(lighter(SKY, 0.8)), radius=12, **OUTLINE),
        rect(36, 58, 56, 56, glossy(wax), radius=8),
        rect(36, 80, 56, 14, WHITE, opacity=0.8),
        rect(40, 60, 6, 48, WHITE, radius=3, opacity=0.5))


def grapes(grape="#9B5FD0"):
    """Grapes: a bunch on its stalk, with a leaf."""
    berries = [(46, 44), (68, 42), (90, 46), (56, 64), (80, 64), (66, 86), (44, 66), (88, 84), (72, 106)]
    return group(
        path("M66 30 Q64 14 74 4", "none", stroke=PLUM, stroke_width=10, stroke_linecap="round"),
        path("M66 30 Q64 14 74 4", "none", stroke="#8A5F3F", stroke_width=4, stroke_linecap="round"),
        path("M72 16 Q96 0 114 14 Q100 34 72 16Z", glossy(GREEN), **{**OUTLINE, "stroke_width": 4}),
        *(group(circle(x, y, 15, glossy(grape), **OUTLINE), circle(x - 5, y - 5, 4, WHITE, opacity=0.6)) for x, y in berries))


def vine_bath():
    """A vine bath: a tub of the vine's red water, with a bunch of grapes on its rim."""
    return _bath_with("#B8456F", grapes())


def body_wrap(leaf="#6CC24A"):
    """A body wrap: a guest rolled up to the shoulders in a wrap of leaves, eyes closed."""
    return group(
        rect(16, 64, 96, 62, glossy(lighter(leaf, 0.5)), radius=26, **OUTLINE),
        *(path(f"M{x} 74 Q{x + 16} 88 {x} 118 Q{x - 16} 88 {x} 74Z", glossy(leaf), **{**OUTLINE, "stroke_width": 3})
          for x in (40, 64, 88)),
        circle(64, 46, 26, SKIN, **OUTLINE),
        path("M38 44 Q36 18 64 18 Q92 18 90 44 Q80 32 64 34 Q48 32 38 44Z", glossy(WHITE), **OUTLINE),
        path("M50 50 Q55 55 60 50 M68 50 Q73 55 78 50", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        path("M58 60 Q64 65 70 60", stroke=PLUM, stroke_width=4, stroke_linecap="round"))


def elixir(potion="#6FDC9A"):
    """An elixir: a round flask with a cork, bubbling."""
    return group(
        rect(50, 6, 28, 16, "#C9975F", radius=4, **OUTLINE),
        path("M52 22 H76 V46 Q106 58 106 88 Q106 122 64 122 Q22 122 22 88 Q22 58 52 46Z", glossy(lighter(SKY, 0.8)), **OUTLINE),
        path("M28 84 Q46 76 64 84 Q82 92 100 84 Q104 118 64 118 Q24 118 28 84Z", glossy(potion)),
        *(circle(x, y, r, WHITE, opacity=0.7) for x, y, r in ((52, 98, 5), (72, 104, 4), (80, 92, 3))),
        rect(34, 64, 7, 22, WHITE, radius=3, opacity=0.5))


def ice_cream(scoop="#EBD2FF"):
    """Ice cream: a scoop in its cup with a cherry."""
    return group(
        path("M26 64 Q24 30 64 28 Q104 30 102 64Z", glossy(scoop), **OUTLINE),
        path("M30 60 Q40 72 50 60 Q60 72 70 60 Q80 72 90 60 Q98 70 102 60", "none", stroke=PLUM, stroke_width=4),
        circle(66, 22, 10, glossy("#E8405A"), **OUTLINE),
        path("M20 62 H108 L96 118 Q95 122 90 122 H38 Q33 122 32 118Z", glossy(CORAL), **OUTLINE),
        path("M30 76 H98", stroke=WHITE, stroke_width=5, opacity=0.7))


def avocado(skin="#4F9440"):
    """An avocado: one half, with its stone."""
    return group(
        path("M64 6 Q92 6 100 50 Q112 86 100 108 Q88 124 64 124 Q40 124 28 108 Q16 86 28 50 Q36 6 64 6Z", glossy(skin), **OUTLINE),
        path("M64 16 Q86 16 92 54 Q102 86 92 102 Q82 114 64 114 Q46 114 36 102 Q26 86 36 54 Q42 16 64 16Z", glossy("#D4EE9A")),
        circle(64, 82, 20, glossy("#8A5F3F"), **OUTLINE), circle(58, 76, 5, WHITE, opacity=0.5))


def sauna_bucket(wood="#C9975F"):
    """A sauna: a wooden bucket and its ladle, steaming."""
    staves = [path(f"M{x} 62 L{x + (x - 64) * 0.12:.1f} 118", stroke=darker(wood, 0.25), stroke_width=3) for x in (40, 56, 72, 88)]
    return group(
        *_steam(44, 70, top=2, bottom=40),
        path("M86 64 L116 18", stroke=PLUM, stroke_width=12, stroke_linecap="round"),
        path("M86 64 L116 18", stroke=wood, stroke_width=6, stroke_linecap="round"),
        path("M22 56 H106 L98 118 Q97 124 90 124 H38 Q31 124 30 118Z", glossy(wood), **OUTLINE),
        *staves,
        *(rect(22 + inset, y, 84 - 2 * inset, 8, STEEL, radius=3, **{**OUTLINE, "stroke_width": 3}) for y, inset in ((66, 2), (104, 6))))


def hot_towel(towel=WHITE):
    """A hot towel: a rolled towel on its tray, steaming."""
    return group(
        *_steam(46, 82, top=4, bottom=46),
        rect(10, 100, 108, 18, glossy(lighter(SKY, 0.4)), radius=9, **OUTLINE),
        rect(18, 58, 92, 44, glossy(towel), radius=22, **OUTLINE),
        circle(88, 80, 20, lighter(PINK, 0.4), **OUTLINE),
        path("M88 80 m-11 0 a11 11 0 1 1 11 11", "none", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        rect(30, 64, 40, 8, WHITE, radius=4, opacity=0.8))


def shower(water="#7CC4FF"):
    """A cold shower: a shower head with its drops falling."""
    drops = [(40, 86), (58, 96), (76, 86), (94, 96), (50, 116), (86, 116), (68, 120)]
    return group(
        path("M20 10 H64 V30", "none", stroke=PLUM, stroke_width=12, stroke_linecap="round", stroke_linejoin="round"),
        path("M20 10 H64 V30", "none", stroke=STEEL, stroke_width=5, stroke_linecap="round", stroke_linejoin="round"),
        path("M30 66 Q30 30 64 30 Q98 30 98 66Z", glossy(STEEL), **OUTLINE),
        *(circle(x, 60, 3, PLUM) for x in (44, 56, 68, 80)),
        *(_drop(x, y, water) for x, y in drops))


def needles():
    """Acupuncture: three fine needles set in a shoulder, with their golden heads."""
    return group(
        path("M4 126 Q8 70 64 62 Q120 70 124 126Z", glossy(SKIN), **OUTLINE),
        *(group(path(f"M{x} 88 L{x + lean} 20", stroke=PLUM, stroke_width=6, stroke_linecap="round"),
                path(f"M{x} 88 L{x + lean} 20", stroke=STEEL, stroke_width=2.5, stroke_linecap="round"),
                circle(x + lean, 20, 7, glossy(GOLD), **{**OUTLINE, "stroke_width": 3}),
                circle(x, 90, 4, lighter(CORAL, 0.3))) for x, lean in ((40, -8), (64, 0), (88, 8))))


def cherries(cherry="#E8405A"):
    """Red berries: a pair of cherries on their stalks, with a leaf."""
    return group(
        path("M40 86 Q48 40 70 14 M92 82 Q82 46 70 14", "none", stroke=PLUM, stroke_width=9, stroke_linecap="round"),
        path("M40 86 Q48 40 70 14 M92 82 Q82 46 70 14", "none", stroke="#6A8A3A", stroke_width=4, stroke_linecap="round"),
        path("M70 14 Q94 0 114 16 Q94 34 70 14Z", glossy(GREEN), **{**OUTLINE, "stroke_width": 4}),
        *(group(circle(x, y, 24, glossy(cherry), **OUTLINE), circle(x - 8, y - 8, 6, WHITE, opacity=0.6)) for x, y in ((38, 96), (92, 92))))


def bun(dough="#D18E4E", glaze=None):
    """A bun: a round bun with its swirl, and a glaze on the chocolate one."""
    return group(
        ellipse(64, 80, 54, 38, glossy(dough), **OUTLINE),
        *([path("M18 74 Q24 44 64 42 Q104 44 110 74 Q96 66 86 76 Q74 62 64 72 Q50 62 40 76 Q30 66 18 74Z", glossy(glaze), **OUTLINE)]
          if glaze else []),
        path("M64 80 m-6 0 a6 6 0 1 1 6 6 a14 14 0 1 1 14 -14 a24 24 0 1 1 -24 -24", "none", stroke=darker(dough, 0.3) if not glaze else
             lighter(dough, 0.5), stroke_width=5, stroke_linecap="round"),
        path("M30 66 Q40 52 56 50", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.5))


def shell(colour="#FFB5A8"):
    """A shell massage: a scallop shell with its ribs."""
    ribs = " ".join(f"M64 112 L{64 + 50 * cos:.1f} {100 - 80 * sin:.1f}" for cos, sin in ((-0.9, 0.5), (-0.55, 0.85), (0, 1), (0.55, 0.85), (0.9, 0.5)))
    return group(
        path("M64 114 L12 70 Q14 16 64 14 Q114 16 116 70Z", glossy(colour), **OUTLINE),
        path(ribs, "none", stroke=darker(colour, 0.2), stroke_width=4, stroke_linecap="round"),
        path("M48 114 H80 L72 124 H56Z", glossy(colour), **OUTLINE),
        path("M30 48 Q40 26 60 22", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6))


def kiwi(flesh="#8CC152"):
    """A fruit facial: half a kiwi, with its seeds round the heart."""
    seeds = []
    for turn in range(0, 360, 30):
        x, y = 64 + 26 * math.cos(math.radians(turn)), 64 + 26 * math.sin(math.radians(turn))
        seeds.append(ellipse(x, y, 2.5, 5, PLUM, transform=f"rotate({turn + 90} {x:.1f} {y:.1f})"))
    return group(circle(64, 64, 54, glossy("#8A5F3F"), **OUTLINE), circle(64, 64, 46, glossy(flesh)),
                 circle(64, 64, 14, lighter(flesh, 0.6)), *seeds)


def coconut(husk="#8A5F3F"):
    """Coconut water: a coconut with its top open, and a straw."""
    return group(
        path("M70 40 L96 4", stroke=PLUM, stroke_width=12, stroke_linecap="round"),
        path("M70 40 L96 4", stroke=CORAL, stroke_width=6, stroke_linecap="round"),
        circle(64, 78, 48, glossy(husk), **OUTLINE),
        ellipse(64, 42, 30, 10, WHITE, **OUTLINE),
        ellipse(64, 42, 20, 5, lighter(SKY, 0.6)),
        *(circle(x, 84, 5, darker(husk, 0.3)) for x in (50, 64, 78)))


# The later spas' goods, and the fixtures and tools every spa shares. Where two goods differ only in what they hold,
# they are one drawing with its colours as arguments.
__all__ += ["watermelon", "cake_slice", "perfume", "star_fruit", "herbal_oil", "passion_fruit", "strudel", "aloe_balm",
            "yogurt_pot", "granola_bowl", "strawberry", "fruit_salad", "honey_jar", "scone", "cheese_board", "syrup_waffle",
            "sofa", "boiler", "flame", "water_heater", "water_pump", "air_freshener", "mop_bucket", "pet_bowl", "balloon", "balloons",
            "service_bell", "hourglass"]

WOOD = "#C9975F"
LEAF = "#5FA84A"


def watermelon(flesh="#FF6478"):
    """A watermelon: a thick slice of it, rind down, with its seeds."""
    seeds = [(40, 52), (64, 60), (88, 52), (52, 72), (76, 72), (64, 84)]
    return group(
        path("M6 40 H122 A58 58 0 0 1 6 40Z", glossy(GREEN), **OUTLINE),
        path("M15 40 H113 A49 49 0 0 1 15 40Z", "#E4F6CF"),
        path("M20 40 H108 A44 44 0 0 1 20 40Z", glossy(flesh)),
        *(ellipse(x, y, 3.5, 6, PLUM, transform=f"rotate({(x - 64) * 0.8:.0f} {x} {y})") for x, y in seeds),
        path("M24 46 H60", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.5),
        transform="translate(0 14) rotate(-10 64 64)")


def cake_slice(sponge="#FBE0B5"):
    """A cake: a wedge of it with its layer of jam, cream on top and a strawberry."""
    return group(
        path("M10 76 L116 58 V102 L10 120Z", glossy(sponge), **OUTLINE),
        path("M10 96 L116 78 V86 L10 104Z", "#E8405A"),
        path("M10 76 L82 40 L116 58Z", glossy(WHITE), **OUTLINE),
        path("M10 76 L116 58 V66 Q106 72 98 64 Q88 76 78 66 Q66 80 56 70 Q44 84 34 74 Q24 86 10 80Z", WHITE, **{**OUTLINE, "stroke_width": 3}),
        strawberry_mark(86, 40, 34))


def strawberry(berry="#F0566E"):
    """A strawberry, its seeds and its green crown."""
    seeds = [(48, 60), (64, 54), (80, 60), (56, 78), (72, 78), (64, 98), (44, 80), (84, 80)]
    return group(
        path("M64 122 C28 104 14 70 22 50 Q36 32 64 42 Q92 32 106 50 C114 70 100 104 64 122Z", glossy(berry), **OUTLINE),
        *(ellipse(x, y, 2.5, 4, lighter(GOLD, 0.5)) for x, y in seeds),
        path("M64 46 L40 30 L54 30 L50 14 L64 26 L78 14 L74 30 L88 30Z", glossy(GREEN), **{**OUTLINE, "stroke_width": 4}),
        path("M64 26 V6", stroke=PLUM, stroke_width=8, stroke_linecap="round"),
        path("M64 26 V8", stroke=GREEN, stroke_width=3.5, stroke_linecap="round"),
        path("M34 60 Q34 78 44 92", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.5))


def strawberry_mark(x, y, size):
    return mark(strawberry, x, y, size)


def perfume(scent="#FF9EC4", flower=None):
    """A perfume: a glass bottle of it under its spray bulb; a perfume of a flower has the flower at its foot."""
    bloom = [] if not flower else [
        path("M22 112 Q30 96 48 100 Q42 118 22 112Z", glossy(LEAF), **{**OUTLINE, "stroke_width": 3}),
        circle(34, 96, 19, glossy(flower), **OUTLINE),
        path("M34 96 m-4 0 a4 4 0 1 1 4 4 a9 9 0 1 1 9 -9 a14 14 0 1 1 -14 -14", "none", stroke=darker(flower, 0.3), stroke_width=3.5)]
    return group(
        path("M74 30 Q96 26 98 44", "none", stroke=PLUM, stroke_width=8, stroke_linecap="round"),
        path("M74 30 Q96 26 98 44", "none", stroke=STEEL, stroke_width=3, stroke_linecap="round"),
        ellipse(100, 56, 12, 14, glossy(CORAL), **OUTLINE),
        rect(48, 20, 28, 20, glossy(GOLD), radius=5, **OUTLINE),
        rect(54, 38, 20, 14, glossy(lighter(SKY, 0.8)), **OUTLINE),
        rect(26, 50, 76, 72, glossy(lighter(SKY, 0.8)), radius=16, **OUTLINE),
        rect(33, 62, 62, 54, glossy(scent), radius=10),
        rect(36, 66, 8, 40, WHITE, radius=4, opacity=0.55),
        *bloom)


def star_fruit(fruit="#F2DC4A"):
    """A star fruit: a slice of it, a star with its seeds round the heart."""
    seeds = []
    for turn in range(0, 360, 72):
        x, y = 64 + 17 * math.sin(math.radians(turn)), 68 - 17 * math.cos(math.radians(turn))
        seeds.append(ellipse(x, y, 2.5, 5, darker(fruit, 0.45), transform=f"rotate({turn} {x:.1f} {y:.1f})"))
    return group(star(64, 68, 60, glossy(fruit), inner=0.62, stroke=PLUM, stroke_width=6, stroke_linejoin="round"),
                 star(64, 68, 44, lighter(fruit, 0.45), inner=0.62, stroke_linejoin="round"),
                 star(64, 68, 9, darker(fruit, 0.1), inner=0.6), *seeds)


def herbal_oil(oil="#79B85A"):
    """An herbal oil: the flask of an elixir holding the oil, with a sprig of its leaves beside the cork."""
    leaves = ("M78 30 Q92 6 120 8 Q112 36 78 30Z", "M50 26 Q34 4 14 10 Q22 34 50 26Z")
    return group(
        *(path(leaf, glossy(LEAF), **{**OUTLINE, "stroke_width": 4}) for leaf in leaves),
        path("M82 28 L112 12 M46 24 L22 12", stroke=darker(LEAF, 0.3), stroke_width=2.5, stroke_linecap="round"),
        elixir(oil))


def passion_fruit(rind="#8E3F74"):
    """A passion fruit: one half, its golden pulp full of seeds."""
    seeds = [(64, 64)] + [(64 + radius * math.cos(math.radians(turn)), 64 + radius * math.sin(math.radians(turn)))
                           for radius, count in ((15, 6), (29, 10)) for turn in range(0, 360, 360 // count)]
    return group(circle(64, 64, 56, glossy(rind), **OUTLINE), circle(64, 64, 47, "#FFF1D0"), circle(64, 64, 41, glossy("#FFB83C")),
                 *(circle(x, y, 5.5, "#FFE08A") for x, y in seeds), *(circle(x, y, 3, PLUM) for x, y in seeds),
                 ellipse(40, 34, 10, 5, WHITE, opacity=0.45, transform="rotate(-40 40 34)"))


def strudel(pastry="#E8B56A"):
    """A strudel: a roll of flaky pastry, cut open at one end on its apple and raisins, with sugar on top."""
    return group(
        rect(8, 48, 108, 58, glossy(pastry), radius=29, **OUTLINE),
        *(path(f"M{x} 54 Q{x + 8} 70 {x + 2} 86", "none", stroke=darker(pastry, 0.3), stroke_width=4, stroke_linecap="round")
          for x in (30, 50, 70)),
        ellipse(100, 77, 20, 29, glossy("#F5E08A"), **OUTLINE),
        path("M100 77 m-4 0 a4 4 0 1 1 4 4 a9 9 0 1 1 9 -9 a14 14 0 1 1 -14 -14", "none", stroke=darker(pastry, 0.2), stroke_width=5),
        *(circle(x, y, 3, "#7A3A30") for x, y in ((94, 66), (106, 88), (92, 88))),
        *(circle(x, y, 2.5, WHITE) for x, y in ((24, 58), (40, 52), (58, 56), (76, 52), (46, 64), (66, 62), (86, 58))),
        path("M22 94 H72", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.4))


def aloe_balm(balm="#B5EBA0"):
    """An aloe balm: a jar of the green balm, with aloe leaves behind it."""
    leaves = ("M50 54 Q30 26 18 6 Q48 18 62 50Z", "M58 50 Q62 18 70 0 Q82 22 76 50Z", "M74 52 Q96 24 114 12 Q106 40 86 58Z")
    return group(*(path(leaf, glossy(LEAF), **{**OUTLINE, "stroke_width": 4}) for leaf in leaves),
                 cream_jar(balm, jar=lighter(GREEN, 0.55)))


def yogurt_pot(yogurt="#FFF8F0"):
    """A yogurt: a pot of it, its foil lid peeled back, and a spoon in it."""
    return group(
        path("M58 40 L44 4", stroke=PLUM, stroke_width=13, stroke_linecap="round"),
        path("M58 40 L44 4", stroke=STEEL, stroke_width=6, stroke_linecap="round"),
        path("M24 40 H104 L94 114 Q93 122 84 122 H44 Q35 122 34 114Z", glossy(lighter(SKY, 0.55)), **OUTLINE),
        path("M28 70 H100 L97 92 H31Z", WHITE),
        circle(58, 82, 6, "#E8405A"), circle(71, 80, 5.5, "#6A5ACD"), path("M62 76 Q66 70 72 71", stroke=GREEN, stroke_width=3),
        ellipse(64, 40, 40, 9, yogurt, **OUTLINE),
        path("M96 40 Q118 26 108 6 Q88 10 82 36Z", glossy(STEEL), **{**OUTLINE, "stroke_width": 4}),
        rect(36, 48, 7, 56, WHITE, radius=3, opacity=0.5))


def granola_bowl(oats="#D9A55F"):
    """A granola: a bowl heaped with toasted clusters, a few berries among them."""
    clusters = [(32, 56, 10), (48, 46, 12), (68, 42, 13), (88, 46, 11), (102, 56, 8), (58, 58, 9), (80, 58, 9)]
    return _bowl(lighter(TEAL, 0.35), lighter(oats, 0.4),
                 *(circle(x, y, r, glossy(oats), **{**OUTLINE, "stroke_width": 3}) for x, y, r in clusters),
                 *(circle(x + 3, y - 2, 2.5, darker(oats, 0.35)) for x, y, _ in clusters),
                 circle(44, 34, 6, glossy("#6A5ACD"), **{**OUTLINE, "stroke_width": 2.5}),
                 circle(86, 32, 6, glossy("#E8405A"), **{**OUTLINE, "stroke_width": 2.5}))


def fruit_salad(fruit="#FF7F6B"):
    """A fruit salad: a bowl of strawberries, kiwi, orange and blueberries."""
    return _bowl(WHITE, lighter(fruit, 0.5),
                 circle(36, 52, 13, "#8A5F3F", **{**OUTLINE, "stroke_width": 3}), circle(36, 52, 10, "#8CC152"),
                 circle(36, 52, 3.5, "#E4F6CF"),
                 path("M80 56 A20 20 0 0 1 120 56Z", glossy("#FFA63C"), **{**OUTLINE, "stroke_width": 3}),
                 path("M100 56 V40 M100 56 L88 44 M100 56 L112 44", stroke=lighter(GOLD, 0.5), stroke_width=2.5),
                 mark(strawberry, 62, 40, 44),
                 *(circle(x, y, 6, glossy("#6A5ACD"), **{**OUTLINE, "stroke_width": 2.5}) for x, y in ((52, 62), (80, 62))))


def honey_jar(honey="#FFC94A"):
    """Royal jelly or honey: a jar of it under a cloth lid, running down the side, with its dipper."""
    return group(
        path("M84 44 L110 8", stroke=PLUM, stroke_width=12, stroke_linecap="round"),
        path("M84 44 L110 8", stroke=WOOD, stroke_width=6, stroke_linecap="round"),
        rect(22, 44, 84, 78, glossy(honey), radius=24, **OUTLINE),
        rect(36, 66, 56, 36, WHITE, radius=10),
        star(64, 84, 12, glossy(GOLD), points=6, inner=0.87, stroke=PLUM, stroke_width=3),
        path("M16 48 Q18 30 64 30 Q110 30 112 48 Q98 42 90 52 Q78 42 64 50 Q50 42 38 52 Q28 42 16 48Z", glossy(CORAL), **OUTLINE),
        path("M40 52 V60 Q40 66 44 66 Q48 66 48 60 V52", glossy(honey), **{**OUTLINE, "stroke_width": 3}),
        rect(28, 56, 7, 52, WHITE, radius=3, opacity=0.5))


def scone(dough="#EDC080"):
    """A scone: a tall round scone, golden on top, split at its waist."""
    return group(
        rect(18, 70, 92, 46, glossy(lighter(dough, 0.15)), radius=18, **OUTLINE),
        path("M20 78 Q22 38 64 36 Q106 38 108 78 Q64 88 20 78Z", glossy(dough), **OUTLINE),
        path("M24 80 Q64 90 104 80", "none", stroke=lighter(dough, 0.55), stroke_width=6, stroke_linecap="round"),
        *(circle(x, y, 3, darker(dough, 0.3)) for x, y in ((44, 56), (64, 50), (84, 58), (54, 98), (80, 102))),
        path("M36 54 Q46 44 60 44", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.5))


def cheese_board(cheese="#FFD45C"):
    """A cheese platter: a wedge of cheese with its holes, and a cube, on a wooden board."""
    return group(
        rect(6, 96, 116, 20, glossy(WOOD), radius=10, **OUTLINE),
        path("M16 62 L94 62 L80 30Z", glossy(lighter(cheese, 0.3)), **OUTLINE),
        rect(16, 62, 78, 38, glossy(cheese), radius=4, **OUTLINE),
        *(circle(x, y, r, darker(cheese, 0.2)) for x, y, r in ((34, 78, 7), (60, 88, 5), (78, 74, 6), (72, 48, 4), (48, 90, 3))),
        rect(96, 72, 24, 26, glossy(lighter(cheese, 0.15)), radius=4, **{**OUTLINE, "stroke_width": 4}),
        circle(106, 82, 3.5, darker(cheese, 0.2)))


def syrup_waffle(dough="#D6964A"):
    """A syrup waffle: a round, thin waffle with its grid, the syrup showing at its edge."""
    cells = [rect(64 + x * 15 - 6, 64 + y * 15 - 6, 12, 12, darker(dough, 0.18), radius=2)
             for x in range(-3, 4) for y in range(-3, 4) if (x * 15) ** 2 + (y * 15) ** 2 < 40 ** 2]
    return group(
        circle(64, 70, 54, "#A8561E", **OUTLINE),
        circle(64, 64, 54, glossy(dough), **OUTLINE),
        group(*cells, transform="rotate(45 64 64)"),
        path("M34 112 Q40 124 48 116", "none", stroke=PLUM, stroke_width=9, stroke_linecap="round"),
        path("M34 112 Q40 124 48 116", "none", stroke="#A8561E", stroke_width=4, stroke_linecap="round"),
        path("M26 44 Q36 24 58 18", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.5))


def sofa(cover=TEAL):
    """The waiting seats: a two-seater sofa with its cushions."""
    return group(
        rect(20, 30, 88, 54, glossy(cover), radius=18, **OUTLINE),
        *(rect(x, 68, 40, 28, glossy(lighter(cover, 0.3)), radius=10, **OUTLINE) for x in (24, 64)),
        rect(14, 92, 100, 18, glossy(darker(cover, 0.1)), radius=8, **OUTLINE),
        *(rect(x, 56, 24, 54, glossy(cover), radius=12, **OUTLINE) for x in (4, 100)),
        *(rect(x, 108, 10, 14, WOOD, radius=3, **{**OUTLINE, "stroke_width": 4}) for x in (20, 98)),
        rect(30, 38, 30, 8, WHITE, radius=4, opacity=0.45))


def _flame(x, y, size):
    """A flame standing on the point, `size` high."""
    s = size / 40
    return group(
        path(f"M{x} {y} C{x - 16 * s:.1f} {y} {x - 18 * s:.1f} {y - 18 * s:.1f} {x - 8 * s:.1f} {y - 28 * s:.1f} "
             f"Q{x - 6 * s:.1f} {y - 18 * s:.1f} {x} {y - 16 * s:.1f} Q{x - 2 * s:.1f} {y - 30 * s:.1f} {x + 6 * s:.1f} {y - 40 * s:.1f} "
             f"C{x + 10 * s:.1f} {y - 26 * s:.1f} {x + 18 * s:.1f} {y - 18 * s:.1f} {x + 14 * s:.1f} {y - 8 * s:.1f} "
             f"Q{x + 12 * s:.1f} {y} {x} {y}Z", glossy("#FF8A3C"), **{**OUTLINE, "stroke_width": 3.5}),
        ellipse(x + 1 * s, y - 9 * s, 5 * s, 8 * s, GOLD))


def flame():
    """A fire burning on its own: the win streak's buff, the boilers' flame at a full sheet."""
    return _flame(64, 122, 112)


def boiler(tank=CORAL):
    """The boiler that heats the spa's water: a round tank with its gauge, a fire burning in its hatch, a pipe out."""
    return group(
        path("M24 64 H10 V122", "none", stroke=PLUM, stroke_width=14, stroke_linecap="round", stroke_linejoin="round"),
        path("M24 64 H10 V122", "none", stroke=STEEL, stroke_width=6, stroke_linecap="round", stroke_linejoin="round"),
        rect(38, 108, 56, 16, glossy(darker(tank, 0.2)), radius=5, **OUTLINE),
        rect(22, 8, 88, 104, glossy(tank), radius=34, **OUTLINE),
        circle(66, 40, 18, WHITE, **OUTLINE),
        path("M66 40 L76 30", stroke=PLUM, stroke_width=5, stroke_linecap="round"), circle(66, 40, 4, PLUM),
        rect(44, 66, 44, 34, "#4A3A44", radius=8, **OUTLINE),
        _flame(66, 96, 28),
        rect(30, 24, 8, 56, WHITE, radius=4, opacity=0.4))


def water_heater(case=WHITE):
    """The modern water heater: a flat tank on the wall, its display showing a warm drop, with a flame lit under it."""
    return group(
        *(path(f"M{x} 112 V124", stroke=PLUM, stroke_width=12, stroke_linecap="round") for x in (46, 82)),
        *(path(f"M{x} 112 V124", stroke=colour, stroke_width=5, stroke_linecap="round") for x, colour in ((46, SKY), (82, CORAL))),
        rect(26, 6, 76, 110, glossy(case), radius=16, **OUTLINE),
        rect(38, 20, 52, 40, "#2F4A5A", radius=8, **OUTLINE),
        path("M56 26 C48 38 49 48 56 48 C63 48 64 38 56 26Z", glossy(SKY), **{**OUTLINE, "stroke_width": 2.5}),
        *(rect(66, y, 16, 5, lighter(CORAL, 0.2), radius=2) for y in (30, 40, 50)),
        *(circle(x, 78, 6, glossy(STEEL), **{**OUTLINE, "stroke_width": 3}) for x in (46, 64)),
        circle(84, 78, 5, GREEN, **{**OUTLINE, "stroke_width": 3}),
        _flame(64, 108, 22))


def water_pump(body=SKY):
    """The warm water pump: a pump with its handle up, a warm drop falling from its spout."""
    return group(
        path("M84 58 H106 V72", "none", stroke=PLUM, stroke_width=16, stroke_linejoin="round"),
        path("M84 58 H106 V72", "none", stroke=body, stroke_width=8, stroke_linejoin="round"),
        path("M60 34 L22 12", stroke=PLUM, stroke_width=14, stroke_linecap="round"),
        path("M60 34 L22 12", stroke=STEEL, stroke_width=7, stroke_linecap="round"),
        rect(30, 110, 68, 14, glossy(darker(body, 0.2)), radius=5, **OUTLINE),
        rect(42, 32, 44, 82, glossy(body), radius=12, **OUTLINE),
        rect(38, 28, 52, 14, glossy(lighter(body, 0.3)), radius=7, **OUTLINE),
        rect(50, 48, 7, 52, WHITE, radius=3, opacity=0.45),
        path("M106 80 C98 92 99 102 106 102 C113 102 114 92 106 80Z", glossy(SKY), **{**OUTLINE, "stroke_width": 3.5}),
        *_steam(100, 116, top=4, bottom=40))


def air_freshener(bottle=LILAC, scent=PINK):
    """The air freshener: a diffuser bottle with its reeds, puffs of scent over them. Without a scent it is switched off."""
    puffs = [] if not scent else [circle(x, y, r, lighter(scent, 0.3), **{**OUTLINE, "stroke_width": 3})
                                  for x, y, r in ((24, 30, 9), (104, 22, 11), (88, 48, 7), (38, 8, 6))]
    return group(
        *puffs,
        *(path(f"M64 70 L{x} {y}", stroke=PLUM, stroke_width=8, stroke_linecap="round") for x, y in ((38, 16), (64, 8), (90, 16))),
        *(path(f"M64 70 L{x} {y}", stroke=WOOD, stroke_width=3.5, stroke_linecap="round") for x, y in ((38, 16), (64, 8), (90, 16))),
        rect(52, 54, 24, 18, glossy(lighter(bottle, 0.3)), radius=4, **OUTLINE),
        path("M40 70 H88 Q110 76 110 98 Q110 122 86 122 H42 Q18 122 18 98 Q18 76 40 70Z", glossy(bottle), **OUTLINE),
        rect(36, 88, 56, 20, WHITE, radius=6, opacity=0.85),
        rect(26, 84, 7, 26, WHITE, radius=3, opacity=0.5))


def mop_bucket(bucket=SKY):
    """The cleaner: a mop standing in its bucket of soapy water."""
    return group(
        path("M64 80 L100 4", stroke=PLUM, stroke_width=13, stroke_linecap="round"),
        path("M64 80 L100 4", stroke=WOOD, stroke_width=6, stroke_linecap="round"),
        *(circle(x, y, r, lighter(SKY, 0.75), **{**OUTLINE, "stroke_width": 3}) for x, y, r in ((30, 56, 9), (46, 46, 7), (84, 54, 8))),
        path("M36 66 Q30 30 64 40 Q98 30 92 66", "none", stroke=PLUM, stroke_width=5),
        *(path(f"M{x} 64 Q{x + lean} 50 {x + 2 * lean} 40", "none", stroke=PLUM, stroke_width=11, stroke_linecap="round")
          for x, lean in ((52, -6), (60, -2), (68, 2), (76, 6))),
        *(path(f"M{x} 64 Q{x + lean} 50 {x + 2 * lean} 40", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round")
          for x, lean in ((52, -6), (60, -2), (68, 2), (76, 6))),
        path("M20 64 H108 L98 118 Q97 124 90 124 H38 Q31 124 30 118Z", glossy(bucket), **OUTLINE),
        rect(14, 58, 100, 14, glossy(lighter(bucket, 0.3)), radius=7, **OUTLINE),
        rect(32, 80, 7, 32, WHITE, radius=3, opacity=0.5))


def pet_bowl(bowl=CORAL):
    """Pet food: a pet's bowl heaped with kibble, a bone over it."""
    kibble = [(34, 74), (48, 68), (64, 66), (80, 68), (94, 74), (56, 78), (74, 78)]
    bone = "M30 40 A9 9 0 1 1 40 30 L88 30 A9 9 0 1 1 98 40 A9 9 0 1 1 88 50 L40 50 A9 9 0 1 1 30 40Z"
    return group(
        *(circle(x, y, 10, glossy("#B8753A"), **{**OUTLINE, "stroke_width": 3}) for x, y in kibble),
        path(bone, glossy(WHITE), **OUTLINE, transform="rotate(-12 64 40) translate(0 6)"),
        path("M10 80 H118 L106 114 Q104 120 96 120 H32 Q24 120 22 114Z", glossy(bowl), **OUTLINE),
        rect(24, 88, 80, 8, WHITE, radius=4, opacity=0.45))


def _balloon(x, y, radius, colour, string_to):
    return group(
        path(f"M{x} {y + radius * 1.2:.1f} Q{x - 8} {(y + string_to[1]) / 2:.1f} {string_to[0]} {string_to[1]}", "none", stroke=PLUM,
             stroke_width=3),
        ellipse(x, y, radius, radius * 1.2, glossy(colour), **OUTLINE),
        path(f"M{x - 5} {y + radius * 1.2 + 6:.1f} L{x} {y + radius * 1.2 - 2:.1f} L{x + 5} {y + radius * 1.2 + 6:.1f}Z", colour,
             **{**OUTLINE, "stroke_width": 3}),
        ellipse(x - radius * 0.4, y - radius * 0.5, radius * 0.18, radius * 0.3, WHITE, opacity=0.6, transform=f"rotate(30 {x} {y})"))


def balloon(colour=CORAL):
    """A toddler's balloon on its string."""
    return _balloon(64, 48, 36, colour, (60, 124))


def balloons():
    """The balloon stand: three balloons tied to their weight."""
    return group(_balloon(36, 40, 22, SKY, (64, 106)), _balloon(92, 40, 22, GOLD, (64, 106)), _balloon(64, 30, 24, CORAL, (64, 106)),
                 rect(48, 104, 32, 20, glossy(LILAC), radius=6, **OUTLINE))


def service_bell(dome=GOLD):
    """A guest calling for attention: the bell on the desk, ringing."""
    return group(
        *(path(line, stroke=PLUM, stroke_width=5, stroke_linecap="round") for line in ("M16 30 L26 40", "M112 30 L102 40", "M64 6 V14")),
        rect(56, 28, 16, 16, glossy(darker(dome, 0.15)), radius=4, **OUTLINE),
        path("M18 98 Q18 42 64 42 Q110 42 110 98Z", glossy(dome), **OUTLINE),
        rect(8, 96, 112, 20, glossy(STEEL), radius=8, **OUTLINE),
        path("M34 82 Q36 60 54 52", "none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.6))


def hourglass(sand=GOLD):
    """The waiting area's time: an hourglass in its wooden frame, its sand running down."""
    glass = "M36 22 H92 Q92 52 70 64 Q92 76 92 106 H36 Q36 76 58 64 Q36 52 36 22Z"
    return group(
        path(glass, glossy(lighter(SKY, 0.8)), **OUTLINE),
        path("M46 38 H82 Q80 52 64 60 Q48 52 46 38Z", glossy(sand)),
        path("M64 62 V96", stroke=sand, stroke_width=4, stroke_linecap="round"),
        path("M42 102 Q46 84 64 82 Q82 84 86 102Z", glossy(sand)),
        path("M44 30 Q44 46 54 54", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6),
        *(rect(24, y, 80, 14, glossy(WOOD), radius=6, **OUTLINE) for y in (10, 104)),
        *(rect(x, 22, 8, 84, WOOD, radius=3, **{**OUTLINE, "stroke_width": 3}) for x in (26, 94)))


# The later spas' treatments and specialities. Their baths share one tub, and a bath of something heaped over a
# guest, one heap.

__all__ += ["sand_bath", "mud_bath", "hop_bath", "hops", "float_bath", "plunge_pool", "oasis_pool", "palm", "hot_spring",
            "rain_shower", "oil_ritual", "sun_bed", "steam_cabin", "massage_throne", "herbal_steam", "dream_pod",
            "foot_massage", "herbal_massage", "shea_butter"]


def _tub(filling):
    """A bath tub on its feet, what fills it showing under its rim."""
    return group(
        path("M8 64 H120 Q118 108 88 108 H40 Q10 108 8 64Z", glossy(filling), **OUTLINE),
        rect(4, 58, 120, 12, WHITE, radius=6, **OUTLINE),
        *(path(f"M{x} 104 L{x + lean} 122", stroke=PLUM, stroke_width=10, stroke_linecap="round") for x, lean in ((34, -8), (94, 8))))


def _sleeping_face(x, y, radius, skin=SKIN):
    """A guest's face at rest: eyes closed, a small smile."""
    eye, width = radius * 0.4, radius * 0.22
    return group(
        circle(x, y, radius, skin, **OUTLINE),
        path(f"M{x - eye - width:.1f} {y:.1f} Q{x - eye:.1f} {y + width:.1f} {x - eye + width:.1f} {y:.1f} "
             f"M{x + eye - width:.1f} {y:.1f} Q{x + eye:.1f} {y + width:.1f} {x + eye + width:.1f} {y:.1f}",
             stroke=PLUM, stroke_width=3.5, stroke_linecap="round"),
        path(f"M{x - width:.1f} {y + radius * 0.42:.1f} Q{x:.1f} {y + radius * 0.62:.1f} {x + width:.1f} {y + radius * 0.42:.1f}",
             stroke=PLUM, stroke_width=3.5, stroke_linecap="round"))


def _buried(filling, *beside):
    """A guest in a tub heaped to the neck with sand or mud, her head resting on the heap."""
    grains = [(30, 56), (56, 46), (78, 52), (100, 58), (66, 60), (44, 62)]
    return group(
        _tub(filling),
        path("M10 62 Q22 36 52 38 Q86 28 118 62Z", glossy(filling), **OUTLINE),
        *(circle(x, y, 2.5, darker(filling, 0.25)) for x, y in grains),
        _sleeping_face(42, 30, 17),
        path("M25 26 Q26 10 42 10 Q58 10 59 26 Q50 18 42 19 Q32 18 25 26Z", glossy(HAIR), **OUTLINE),
        *beside)


def sand_bath(sand="#EFD199"):
    """A sand bath: a guest heaped to the neck with warm sand, a spade stuck in beside her."""
    return _buried(sand,
                   path("M96 44 L104 8", stroke=PLUM, stroke_width=10, stroke_linecap="round"),
                   path("M96 44 L104 8", stroke="#C9975F", stroke_width=4.5, stroke_linecap="round"),
                   path("M84 52 Q86 34 98 36 Q110 38 106 56Z", glossy(CORAL), **OUTLINE))


def mud_bath(mud="#9A6B4A"):
    """A mud bath: a guest heaped to the neck with warm mud, bubbles popping on it."""
    return _buried(mud, *(circle(x, y, r, lighter(mud, 0.3), **{**OUTLINE, "stroke_width": 3}) for x, y, r in
                          ((84, 38, 8), (102, 46, 5), (70, 30, 4), (100, 22, 6))))


def _bath_with(water, fruit):
    """A bubble bath of a coloured water, with what gives the water its colour on the rim."""
    return group(bubble_bath(water), group(fruit, transform="translate(78 4) scale(0.42)"))


def hops(hop="#A8D46A"):
    """Hops: a cone of green scales on its stalk, with a leaf."""
    scales = [(64, 100, 14), (50, 86, 14), (78, 86, 14), (40, 68, 14), (64, 70, 15), (88, 68, 14), (50, 50, 14),
              (78, 50, 14), (64, 34, 13)]
    return group(
        path("M64 26 Q62 12 72 4", "none", stroke=PLUM, stroke_width=10, stroke_linecap="round"),
        path("M64 26 Q62 12 72 4", "none", stroke="#6A8A3A", stroke_width=4, stroke_linecap="round"),
        path("M70 14 Q96 0 116 16 Q96 34 70 14Z", glossy(GREEN), **{**OUTLINE, "stroke_width": 4}),
        *(path(f"M{x - r} {y - r * 0.4} Q{x} {y - r * 1.2} {x + r} {y - r * 0.4} Q{x + r} {y + r} {x} {y + r * 1.1} "
               f"Q{x - r} {y + r} {x - r} {y - r * 0.4}Z", glossy(hop), **{**OUTLINE, "stroke_width": 4}) for x, y, r in scales))


def hop_bath():
    """A hop bath: a tub of golden water, hops on its rim."""
    return _bath_with("#F2B33D", hops())


def float_bath(water="#A9B4FF"):
    """A float bath, seen from above: a guest floating face up on still water, her hair spread round her head."""
    return group(
        ellipse(64, 68, 60, 52, glossy(WHITE), **OUTLINE),
        ellipse(64, 68, 50, 42, glossy(water)),
        *(ellipse(64, 68, rx, ry, "none", stroke=lighter(water, 0.5), stroke_width=3) for rx, ry in ((44, 36), (34, 27))),
        ellipse(64, 58, 27, 25, glossy(HAIR), **OUTLINE),
        path("M42 96 Q44 80 64 80 Q84 80 86 96", glossy(WHITE), **OUTLINE),
        _sleeping_face(64, 62, 18),
        circle(36, 46, 5, WHITE, opacity=0.6))


def plunge_pool(water="#5FD2F2", *behind):
    """A plunge pool: cool water inside its tiled edge, with a ladder's rails over the edge."""
    tiles = [rect(14 + column * 20, 52, 20, 10, lighter(SKY, 0.6 if column % 2 else 0.8)) for column in range(5)]
    return group(
        *behind,
        rect(6, 46, 116, 74, glossy(WHITE), radius=16, **OUTLINE),
        *tiles,
        rect(16, 62, 96, 50, glossy(water), radius=8, **{**OUTLINE, "stroke_width": 3}),
        *(path(f"M22 {y} Q38 {y - 8} 54 {y} T86 {y} T106 {y}", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.8)
          for y in (78, 96)),
        *(group(path(f"M{x} 88 V36 Q{x} 22 {x + 14} 22 Q{x + 26} 22 {x + 26} 34", "none", stroke=PLUM, stroke_width=11,
                     stroke_linecap="round"),
                path(f"M{x} 88 V36 Q{x} 22 {x + 14} 22 Q{x + 26} 22 {x + 26} 34", "none", stroke=STEEL, stroke_width=5,
                     stroke_linecap="round")) for x in (74, 96)))


def palm(leaf="#5DBB4A"):
    """A palm tree: a leaning trunk in rings, under a crown of leaves."""
    fronds = [("M64 30 Q34 10 8 34 Q34 26 64 30Z"), ("M64 30 Q94 8 122 30 Q94 24 64 30Z"), ("M64 30 Q36 34 22 66 Q42 42 64 30Z"),
              ("M64 30 Q94 34 108 64 Q86 42 64 30Z"), ("M64 30 Q60 4 80 0 Q70 14 64 30Z")]
    return group(
        path("M54 124 Q50 80 64 30", "none", stroke=PLUM, stroke_width=18, stroke_linecap="round"),
        path("M54 124 Q50 80 64 30", "none", stroke="#B5835A", stroke_width=10, stroke_linecap="round"),
        *(path(f"M{x - 6} {y} H{x + 6}", stroke=PLUM, stroke_width=3) for x, y in ((53, 110), (53, 92), (55, 74), (58, 56))),
        *(path(frond, glossy(leaf), **{**OUTLINE, "stroke_width": 4}) for frond in fronds),
        *(circle(x, 34, 6, "#8A5F3F", **{**OUTLINE, "stroke_width": 3}) for x in (58, 70)))


def oasis_pool():
    """The oasis' pool: a plunge pool of green-blue water under a palm."""
    return plunge_pool("#4FDCCB", group(palm(), transform="translate(-4 -4) scale(0.62)"))


def hot_spring(water="#9FDDF5"):
    """A hot spring: a pool in a ring of stones, steaming."""
    stones = [(14, 84, 12, 10), (30, 100, 14, 10), (54, 108, 15, 10), (80, 108, 15, 10), (102, 100, 14, 10), (116, 84, 11, 10),
              (100, 68, 12, 8), (26, 68, 12, 8)]
    return group(
        *_steam(42, 64, 86, top=4, bottom=56),
        ellipse(64, 84, 50, 22, glossy(water), **OUTLINE),
        ellipse(56, 80, 22, 6, lighter(water, 0.5)),
        *(ellipse(x, y, rx, ry, glossy("#A79BA6"), **{**OUTLINE, "stroke_width": 4}) for x, y, rx, ry in stones))


def _drop(x, y, water):
    """A falling drop, its point up: the shower's and the rain bar's."""
    return path(f"M{x} {y - 10} C{x - 6} {y - 2} {x - 6} {y + 4} {x} {y + 4} C{x + 6} {y + 4} {x + 6} {y - 2} {x} {y - 10}Z",
                glossy(water), **{**OUTLINE, "stroke_width": 3})


def rain_shower(water="#7CC4FF"):
    """A rain massage: a bar of jets over a guest lying on her bed, its drops falling on her."""
    return group(
        path("M10 8 V18", stroke=PLUM, stroke_width=10, stroke_linecap="round"),
        rect(8, 16, 112, 14, glossy(STEEL), radius=7, **OUTLINE),
        *(circle(x, 30, 2.5, PLUM) for x in (26, 46, 66, 86, 106)),
        *(_drop(x, y, water) for x, y in ((26, 48), (46, 58), (66, 46), (86, 58), (106, 48), (36, 74), (96, 74))),
        rect(6, 100, 116, 14, glossy("#C9975F"), radius=6, **OUTLINE),
        rect(34, 84, 84, 20, glossy(WHITE), radius=10, **OUTLINE),
        _sleeping_face(24, 88, 14))


def oil_ritual(oil=GOLD):
    """A warm oil ritual: a brass pot on its cords, letting a thin stream of oil fall on a resting guest's brow."""
    return group(
        path("M40 4 L56 30 M88 4 L72 30 M64 2 V30", stroke=PLUM, stroke_width=3),
        path("M34 30 H94 Q92 58 64 60 Q36 58 34 30Z", glossy("#D98C4A"), **OUTLINE),
        rect(30, 26, 68, 8, glossy("#E8A868"), radius=4, **{**OUTLINE, "stroke_width": 3}),
        path("M64 60 V88", stroke=oil, stroke_width=4, stroke_linecap="round"),
        rect(4, 110, 120, 14, glossy("#C9975F"), radius=6, **OUTLINE),
        path("M38 108 Q36 76 64 76 Q92 76 90 108Z", glossy(HAIR), **OUTLINE),
        _sleeping_face(64, 98, 18),
        ellipse(64, 82, 8, 3, lighter(oil, 0.3)))


def sun_bed(glow="#D9A0FF"):
    """A sun bed: a smiling sun in sunglasses, shining in the booth's light."""
    return group(
        star(64, 64, 60, glossy(lighter(glow, 0.2)), points=12, inner=0.72, **{**OUTLINE, "stroke_width": 4}),
        circle(64, 64, 38, glossy(GOLD), **OUTLINE),
        *(rect(x, 50, 24, 16, PLUM, radius=7) for x in (38, 66)),
        path("M62 56 H66", stroke=PLUM, stroke_width=4),
        *(rect(x + 4, 53, 7, 4, WHITE, radius=2, opacity=0.7) for x in (38, 66)),
        path("M50 78 Q64 90 78 78", stroke=PLUM, stroke_width=4.5, stroke_linecap="round"))


def steam_cabin(wood="#C9975F"):
    """A steam cabin: a wooden cabin with a round window misted over, steam puffing out over its roof."""
    puffs = [(40, 22, 14), (58, 14, 16), (78, 18, 14), (92, 26, 10)]
    return group(
        *(circle(x, y, r, lighter(GREY, 0.6), **{**OUTLINE, "stroke_width": 3}) for x, y, r in puffs),
        rect(22, 34, 84, 88, glossy(wood), radius=12, **OUTLINE),
        *(path(f"M{x} 40 V118", stroke=darker(wood, 0.2), stroke_width=3) for x in (44, 64, 84)),
        circle(64, 66, 20, glossy(lighter(SKY, 0.6)), **OUTLINE),
        path("M54 66 Q64 58 74 66", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.8),
        circle(92, 92, 5, GOLD, **{**OUTLINE, "stroke_width": 3}))


def massage_throne(cushion=CORAL):
    """A massage throne: a deep armchair in gold, a crown on its high back."""
    return group(
        path("M30 110 V40 Q30 22 64 22 Q98 22 98 40 V110Z", glossy(GOLD), **OUTLINE),
        path("M40 92 V44 Q40 32 64 32 Q88 32 88 44 V92Z", glossy(cushion), **OUTLINE),
        *(circle(x, y, 3, darker(cushion, 0.3)) for x, y in ((54, 50), (74, 50), (64, 66), (54, 80), (74, 80))),
        rect(26, 88, 76, 22, glossy(lighter(cushion, 0.2)), radius=10, **OUTLINE),
        *(rect(x, 72, 18, 44, glossy(GOLD), radius=8, **OUTLINE) for x in (14, 96)),
        *(path(f"M{x} 110 V124", stroke=PLUM, stroke_width=8, stroke_linecap="round") for x in (34, 94)),
        path("M44 22 L46 4 L56 14 L64 0 L72 14 L82 4 L84 22Z", glossy(GOLD), **{**OUTLINE, "stroke_width": 4}))


def herbal_steam(herb="#6CC24A"):
    """An herbal steam: a bundle of herbs tied with a ribbon, steaming."""
    sprigs = [(-24, 40), (0, 30), (24, 40)]
    leaves = []
    for lean, top in sprigs:
        for step in range(3):
            y, x = top + 14 + step * 16, 64 + lean * (1 - step / 4)
            for side in (-1, 1):
                leaves.append(ellipse(x + side * 10, y, 11, 6, glossy(herb), transform=f"rotate({side * 35} {x + side * 10:.1f} {y})",
                                      **{**OUTLINE, "stroke_width": 3}))
    return group(
        *_steam(28, 100, top=4, bottom=44),
        *(path(f"M64 118 L{64 + lean} {top}", stroke=PLUM, stroke_width=8, stroke_linecap="round") for lean, top in sprigs),
        *(path(f"M64 118 L{64 + lean} {top}", stroke="#6A8A3A", stroke_width=3.5, stroke_linecap="round") for lean, top in sprigs),
        *leaves,
        rect(50, 94, 28, 12, glossy(CORAL), radius=5, **OUTLINE))


def dream_pod(glow="#9CF0D2"):
    """A dream pod: a round pod under its glass, glowing, a crescent moon and stars over it."""
    return group(
        _crescent(36, 8, 18, stroke_width=4),
        *(star(x, y, r, WHITE, stroke=PLUM, stroke_width=2.5, stroke_linejoin="round") for x, y, r in ((84, 14, 8), (106, 30, 6))),
        path("M10 88 Q10 46 64 46 Q118 46 118 88Z", glossy(lighter(glow, 0.3)), opacity=0.9, **OUTLINE),
        path("M24 84 Q28 60 52 56", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6),
        path("M4 88 H124 Q120 120 90 120 H38 Q8 120 4 88Z", glossy(WHITE), **OUTLINE),
        rect(26, 100, 76, 6, glow, radius=3))


_HAND = "M0 -22 Q12 -22 12 -6 V18 Q12 26 0 26 Q-12 26 -12 18 V-6 Q-12 -22 0 -22Z"


def _hand(x, y, turn):
    """A hand seen from its back, fingers up, turned about its wrist."""
    return group(path(_HAND, SKIN, **OUTLINE), path("M-5 -14 V4 M5 -14 V4", stroke=lighter(PLUM, 0.5), stroke_width=2.5),
                 transform=f"translate({x} {y}) rotate({turn})")


def foot_massage():
    """A foot massage: a bare foot held between two hands."""
    return group(foot(pressed=False), _hand(32, 98, 28), _hand(102, 94, -28))


def _flower(x, y, radius, petal, heart):
    return group(*(circle(x + radius * 0.62 * math.cos(math.radians(turn)), y + radius * 0.62 * math.sin(math.radians(turn)),
                          radius * 0.42, petal, **{**OUTLINE, "stroke_width": 3}) for turn in range(0, 360, 45)),
                 circle(x, y, radius * 0.38, heart, **{**OUTLINE, "stroke_width": 3}))


def herbal_massage():
    """An herbal massage: the massage, with marigolds on the towel about her hair."""
    return group(massage(), *(_flower(x, y, 14, "#FFA530", "#E2582A") for x, y in ((40, 40), (64, 28), (88, 40))))


def shea_butter(butter="#F6E3A8"):
    """A shea massage: a wooden dish of shea butter, a swirl of it heaped up, and a shea nut beside it."""
    return _bowl("#C9975F", butter,
                 path("M34 62 Q30 44 50 44 Q54 30 66 32 Q84 30 84 46 Q100 46 96 62Z", glossy(butter), **OUTLINE),
                 path("M48 52 Q64 42 80 52", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.8),
                 ellipse(104, 48, 14, 11, glossy("#8A5F3F"), **OUTLINE),
                 path("M96 38 Q104 22 120 26 Q114 42 96 38Z", glossy(GREEN), **{**OUTLINE, "stroke_width": 3}))


# The spas' emblems, on their houses' gables and on the map's fields: each is big and bold, as it is seen small.

__all__ += ["blossom", "hibiscus", "tulip", "rose", "lavender", "bamboo", "fir_tree", "cactus", "mountain", "cloud", "sailboat",
            "motor_boat", "elephant", "temple", "skyline", "crescent_moon"]


def blossom(petal="#FFB3CF", heart=GOLD, stamen=False):
    """A flower seen face on: five round petals about its heart, and on a tropical one a stamen standing out."""
    petals = [ellipse(64, 36, 24, 30, glossy(petal), transform=f"rotate({turn} 64 64)", **OUTLINE) for turn in range(0, 360, 72)]
    parts = [*petals, circle(64, 64, 15, glossy(heart), **OUTLINE)]
    if stamen:
        parts += [path("M64 64 Q86 50 100 24", "none", stroke=PLUM, stroke_width=9, stroke_linecap="round"),
                  path("M64 64 Q86 50 100 24", "none", stroke=heart, stroke_width=4, stroke_linecap="round"),
                  *(circle(x, y, 5, GOLD, **{**OUTLINE, "stroke_width": 3}) for x, y in ((100, 22), (92, 16), (108, 28)))]
    return group(*parts)


def hibiscus():
    return blossom("#F2506E", "#FFE08A", stamen=True)


def _stalk(*leaves, top=40):
    """A flower's green stalk from the sheet's foot, with a leaf on each side at those heights."""
    return group(
        path(f"M64 124 V{top}", stroke=PLUM, stroke_width=12, stroke_linecap="round"),
        path(f"M64 124 V{top}", stroke=GREEN, stroke_width=5, stroke_linecap="round"),
        *(path(f"M64 {y} Q{64 + side * 40} {y - 6} {64 + side * 46} {y - 34} Q{64 + side * 12} {y - 30} 64 {y}Z", glossy(GREEN),
               **{**OUTLINE, "stroke_width": 4}) for y, side in leaves))


def tulip(colour="#FF5C7A"):
    """A tulip: a cup of three petals on its stalk between two long leaves."""
    return group(
        _stalk((118, -1), (106, 1), top=56),
        path("M36 22 L50 36 L64 14 L78 36 L92 22 Q98 62 64 66 Q30 62 36 22Z", glossy(colour), **OUTLINE),
        path("M64 14 Q54 40 64 66 Q74 40 64 14Z", darker(colour, 0.12), **{**OUTLINE, "stroke_width": 3}))


def rose(colour="#E8405A"):
    """A rose: a round head of wrapped petals on its leafy stalk."""
    return group(
        _stalk((104, -1), (90, 1), top=54),
        circle(64, 42, 34, glossy(colour), **OUTLINE),
        path("M64 42 m-6 0 a6 6 0 1 1 6 6 a14 14 0 1 1 14 -14 a22 22 0 1 1 -24 -22", "none", stroke=darker(colour, 0.3),
             stroke_width=5, stroke_linecap="round"),
        path("M34 52 Q44 74 64 76 Q84 74 94 52 Q80 64 64 62 Q48 64 34 52Z", glossy(darker(colour, 0.1)), **OUTLINE))


def lavender(bud="#9B6FD6"):
    """Lavender: three sprigs of purple buds, tied with a ribbon."""
    sprigs = [(-22, 24), (0, 14), (22, 24)]
    return group(
        *(path(f"M64 122 L{64 + lean} {top + 40}", stroke=PLUM, stroke_width=8, stroke_linecap="round") for lean, top in sprigs),
        *(path(f"M64 122 L{64 + lean} {top + 40}", stroke=GREEN, stroke_width=3.5, stroke_linecap="round") for lean, top in sprigs),
        *(ellipse(64 + lean * (1 + step * 0.02), top + step * 11, 9 - step * 0.6, 8, glossy(bud), **{**OUTLINE, "stroke_width": 3})
          for lean, top in sprigs for step in range(5)),
        rect(50, 94, 28, 12, glossy(CORAL), radius=5, **OUTLINE))


def bamboo(stem="#7FC25A"):
    """Bamboo: three stalks with their joints, and leaves."""
    stalks = [(34, 30), (64, 8), (94, 22)]
    return group(
        *(group(rect(x - 10, top, 20, 124 - top, glossy(stem), radius=8, **OUTLINE),
                *(rect(x - 12, y, 24, 6, darker(stem, 0.2), radius=3, **{**OUTLINE, "stroke_width": 3})
                  for y in range(top + 26, 120, 30))) for x, top in stalks),
        *(path(f"M{x} {y} Q{x + side * 26} {y - 16} {x + side * 38} {y - 6} Q{x + side * 22} {y + 6} {x} {y}Z", glossy(GREEN),
               **{**OUTLINE, "stroke_width": 3}) for x, y, side in ((44, 58, 1), (54, 34, -1), (88, 56, -1), (74, 80, 1))))


def fir_tree(needle="#3F9E5A", decorated=False):
    """A fir: three tiers of boughs on a short trunk, and for the winter feast its baubles."""
    tiers = [(20, 60, 24), (44, 90, 38), (70, 116, 50)]
    baubles = [(54, 52, CORAL), (74, 76, GOLD), (46, 86, SKY), (86, 106, CORAL), (40, 110, GOLD), (64, 100, PINK)]
    return group(
        rect(56, 104, 16, 20, glossy("#8A5F3F"), radius=3, **OUTLINE),
        *(path(f"M64 {top} L{64 + half} {foot} H{64 - half}Z", glossy(needle), **OUTLINE) for top, foot, half in reversed(tiers)),
        *(circle(x, y, 6, glossy(colour), **{**OUTLINE, "stroke_width": 3}) for x, y, colour in (baubles if decorated else ())),
        star(64, 12, 12, glossy(GOLD), **{**OUTLINE, "stroke_width": 3}))


def cactus(stem="#5FB55A", bloom="#FF8FB8"):
    """A cactus with two raised arms, its ribs, and a flower at its top."""
    return group(
        path("M40 74 Q22 74 22 56 V40", "none", stroke=PLUM, stroke_width=24, stroke_linecap="round"),
        path("M88 64 Q106 64 106 46 V32", "none", stroke=PLUM, stroke_width=24, stroke_linecap="round"),
        path("M40 74 Q22 74 22 56 V40", "none", stroke=stem, stroke_width=14, stroke_linecap="round"),
        path("M88 64 Q106 64 106 46 V32", "none", stroke=stem, stroke_width=14, stroke_linecap="round"),
        rect(44, 20, 40, 104, glossy(stem), radius=20, **OUTLINE),
        path("M64 34 V116", stroke=darker(stem, 0.2), stroke_width=4),
        *(circle(64, 18, r, colour, **{**OUTLINE, "stroke_width": 3}) for r, colour in ((11, glossy(bloom)), (4, GOLD))))


def mountain(rock="#8A93B8"):
    """Mountains: two peaks, each under its snow."""
    return group(
        path("M70 120 L98 46 L126 120Z", glossy(darker(rock, 0.1)), **OUTLINE),
        path("M86 78 L98 46 L110 78 L102 72 L96 80 L90 72Z", WHITE, **{**OUTLINE, "stroke_width": 4}),
        path("M2 120 L52 18 L102 120Z", glossy(rock), **OUTLINE),
        path("M34 56 L52 18 L70 56 L62 50 L54 60 L46 50 L40 56Z", WHITE, **{**OUTLINE, "stroke_width": 4}))


def cloud(puff=WHITE):
    """A cloud: a heap of round puffs on a flat foot."""
    return group(
        path("M22 96 Q4 96 6 78 Q8 60 28 62 Q28 34 56 34 Q70 16 90 30 Q118 28 116 58 Q126 64 124 80 Q122 96 104 96Z",
             glossy(puff), **OUTLINE),
        path("M34 56 Q40 44 54 44", "none", stroke=lighter(SKY, 0.6), stroke_width=6, stroke_linecap="round"),
        path("M26 88 H100", stroke=lighter(SKY, 0.7), stroke_width=6, stroke_linecap="round"))


def _boat(hull, *above):
    """A boat on a wave: its hull, with what stands on its deck."""
    return group(
        *above,
        path("M10 80 H118 Q110 106 86 108 H40 Q18 106 10 80Z", glossy(hull), **OUTLINE),
        path("M18 90 H110", stroke=WHITE, stroke_width=5, opacity=0.7),
        path("M2 114 Q18 104 34 114 T66 114 T98 114 T128 114", "none", stroke=PLUM, stroke_width=11, stroke_linecap="round"),
        path("M2 114 Q18 104 34 114 T66 114 T98 114 T128 114", "none", stroke=SKY, stroke_width=5, stroke_linecap="round"))


def sailboat(sail=WHITE, hull=CORAL):
    return _boat(hull,
                 path("M64 80 V8", stroke=PLUM, stroke_width=6),
                 path("M68 10 Q104 40 106 74 H68Z", glossy(sail), **OUTLINE),
                 path("M60 22 Q34 50 26 74 H60Z", glossy(lighter(SKY, 0.5)), **OUTLINE))


def motor_boat(hull=WHITE, cabin=SKY):
    return _boat(hull,
                 path("M34 80 V58 Q34 50 42 50 H70 L86 80Z", glossy(WHITE), **OUTLINE),
                 path("M44 58 H66 L76 74 H44Z", glossy(lighter(cabin, 0.4)), **{**OUTLINE, "stroke_width": 3}),
                 path("M50 50 V34 H60", "none", stroke=PLUM, stroke_width=5, stroke_linecap="round"),
                 path("M14 86 H114", stroke=CORAL, stroke_width=6))


def elephant(hide="#A9A3C6", cloth=CORAL):
    """An elephant of the palace, in a festive cloth, raising its trunk."""
    return group(
        *(rect(x, 86, 18, 34, glossy(darker(hide, 0.1)), radius=7, **OUTLINE) for x in (30, 50, 76, 96)),
        ellipse(68, 74, 46, 34, glossy(hide), **OUTLINE),
        path("M48 44 Q68 36 88 44 V82 Q68 90 48 82Z", glossy(cloth), **OUTLINE),
        path("M48 76 Q68 84 88 76", stroke=GOLD, stroke_width=6),
        circle(68, 60, 6, GOLD, **{**OUTLINE, "stroke_width": 3}),
        path("M26 60 Q10 64 10 44 Q10 26 20 18", "none", stroke=PLUM, stroke_width=20, stroke_linecap="round"),
        path("M26 60 Q10 64 10 44 Q10 26 20 18", "none", stroke=hide, stroke_width=10, stroke_linecap="round"),
        circle(34, 50, 22, glossy(hide), **OUTLINE),
        ellipse(48, 50, 12, 18, lighter(hide, 0.3), **{**OUTLINE, "stroke_width": 4}),
        circle(30, 44, 4, PLUM),
        path("M24 60 L16 70", stroke=WHITE, stroke_width=6, stroke_linecap="round"))


def temple(stone="#F3EEE6"):
    """A temple of the baths: a pediment on four columns, on its steps."""
    return group(
        path("M10 40 L64 8 L118 40Z", glossy(stone), **OUTLINE),
        rect(10, 40, 108, 12, glossy(stone), radius=3, **OUTLINE),
        *(group(rect(x - 8, 52, 16, 54, glossy(stone), **OUTLINE),
                path(f"M{x - 2} 58 V100 M{x + 3} 58 V100", stroke=darker(stone, 0.15), stroke_width=2.5)) for x in (24, 50, 78, 104)),
        rect(6, 104, 116, 10, glossy(stone), radius=3, **OUTLINE),
        rect(0, 112, 128, 12, glossy(darker(stone, 0.08)), radius=3, **OUTLINE),
        circle(64, 28, 6, GOLD, **{**OUTLINE, "stroke_width": 3}))


def skyline(glass="#7FB7E8"):
    """A city: three towers of lit windows, the tallest in the middle."""
    towers = [(8, 52, 36), (44, 12, 40), (86, 38, 34)]
    return group(
        *(group(rect(x, top, width, 122 - top, glossy(glass), radius=4, **OUTLINE),
                *(rect(x + 6 + column * (width - 12) / 2, y, (width - 18) / 2, 8, lighter(GOLD, 0.3) if (y + column) % 3 else WHITE,
                       radius=2) for y in range(top + 10, 112, 16) for column in range(2)))
          for x, top, width in towers),
        path("M64 12 V2", stroke=PLUM, stroke_width=5, stroke_linecap="round"))


def _crescent(x, y, radius, fill=GOLD, stroke_width=5):
    """A crescent opening to the right, from its upper tip at the point down to its lower one."""
    return path(f"M{x} {y} A{radius} {radius} 0 1 0 {x + radius} {y + radius * 1.44:.1f} "
                f"A{radius * 0.78:.1f} {radius * 0.78:.1f} 0 1 1 {x} {y}Z", glossy(fill),
                **{**OUTLINE, "stroke_width": stroke_width})


def crescent_moon():
    """A crescent moon with a star beside it."""
    return group(_crescent(60, 8, 50), star(104, 40, 16, glossy(WHITE), stroke=PLUM, stroke_width=4, stroke_linejoin="round"))


# The event spa's emblems, on its coins, its badge, its map's house and its pages in the book.

__all__ += ["pumpkin", "turkey", "festive_tree", "circus_tent"]


def pumpkin(rind="#FF8A2A"):
    """A pumpkin of the autumn night: ribbed, on its curled stalk, a lantern's face cut in it."""
    return group(
        path("M62 30 Q60 14 72 8", "none", stroke=PLUM, stroke_width=12, stroke_linecap="round"),
        path("M62 30 Q60 14 72 8", "none", stroke="#6A8A3A", stroke_width=6, stroke_linecap="round"),
        *(ellipse(64 + dx, 74, rx, 46, glossy(rind if dx == 0 else darker(rind, 0.08)), **OUTLINE)
          for dx, rx in ((-30, 30), (30, 30), (0, 32))),
        *(path(f"M{x - 9} 66 L{x} 54 L{x + 9} 66Z", PLUM) for x in (46, 82)),
        path("M40 84 Q64 104 88 84 L80 88 L72 82 L64 90 L56 82 L48 88Z", PLUM))


def turkey(body="#8A5F3F"):
    """A turkey of the harvest feast, its fan of tail feathers spread behind it."""
    feathers = [("#E8405A", -50), (GOLD, -25), ("#FF8A2A", 0), (GOLD, 25), ("#E8405A", 50)]
    return group(
        *(ellipse(64, 42, 15, 34, glossy(colour), transform=f"rotate({turn} 64 80)", **OUTLINE) for colour, turn in feathers),
        ellipse(64, 90, 34, 30, glossy(body), **OUTLINE),
        circle(64, 56, 16, glossy(lighter(body, 0.15)), **OUTLINE),
        path("M60 58 L64 68 L68 58Z", GOLD, **{**OUTLINE, "stroke_width": 3}),
        path("M66 64 Q72 74 66 80", "none", stroke="#E8405A", stroke_width=6, stroke_linecap="round"),
        *(circle(x, 52, 3, PLUM) for x in (58, 70)),
        *(path(f"M{x} 118 V124 M{x - 5} 124 H{x + 5}", stroke=PLUM, stroke_width=4, stroke_linecap="round") for x in (54, 74)))


def festive_tree():
    return fir_tree(decorated=True)


def circus_tent(stripe=CORAL):
    """A carnival's tent: a striped top under its pennant, and its door drawn open."""
    stripes = "".join(f"M64 24 L{x} 64 H{x + 16}Z " for x in (8, 40, 72, 104))
    return group(
        path("M64 24 V4 L86 10 L64 16", glossy(GOLD), **{**OUTLINE, "stroke_width": 4}),
        rect(14, 62, 100, 58, glossy(WHITE), **OUTLINE),
        *(rect(x, 62, 14, 58, stripe) for x in (14, 42, 72, 100)),
        rect(14, 62, 100, 58, "none", **OUTLINE),
        path("M4 66 L64 24 L124 66Z", glossy(WHITE), **OUTLINE),
        path(stripes, stripe),
        path("M4 66 L64 24 L124 66Z", "none", **OUTLINE),
        path("M50 120 Q56 90 64 84 Q72 90 78 120Z", PLUM),
        path("M4 66 Q20 78 34 66 Q49 78 64 66 Q79 78 94 66 Q109 78 124 66", glossy(GOLD), **{**OUTLINE, "stroke_width": 4}))


# The signs over guests and stations and on the level's widgets: what a guest feels or wants, and the helpers' hands.
# They are seen at 40 to 90 pixels, so each is one bold shape with few details.

__all__ += ["sparkle", "crown", "sparkling_heart", "broken_heart", "thumbs_up", "open_hand", "raised_hands", "eyes", "shield", "stop_sign",
            "paw_print", "dog", "baby", "yummy_face", "queasy_face", "sleepy_face", "grumpy_face", "puzzled_face", "warmth"]

THIN = {**OUTLINE, "stroke_width": 3.5}


def _stroke(line, colour=PLUM, width=6):
    return path(line, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def sparkle(colour=GOLD):
    """Something new or magic: a four-pointed glint with two small ones."""
    return group(star(54, 70, 48, glossy(colour), points=4, inner=0.32, **OUTLINE),
                 star(102, 28, 20, glossy(colour), points=4, inner=0.35, **THIN),
                 star(104, 104, 14, glossy(colour), points=4, inner=0.35, **THIN))


def crown(band=CORAL):
    """The VIP's crown."""
    return group(
        *(circle(x, y, 8, glossy(GOLD), **THIN) for x, y in ((14, 34), (64, 16), (114, 34))),
        path("M14 104 L14 40 L42 70 L64 24 L86 70 L114 40 L114 104Z", glossy(GOLD), **OUTLINE),
        rect(10, 92, 108, 22, glossy(darker(GOLD, 0.1)), radius=6, **OUTLINE),
        circle(64, 103, 7, glossy(band), **THIN), circle(36, 103, 5, glossy(SKY), **THIN), circle(92, 103, 5, glossy(SKY), **THIN))


HEART_128 = "M64 116 C22 88 8 66 8 44 A28 28 0 0 1 64 30 A28 28 0 0 1 120 44 C120 66 106 88 64 116Z"


def sparkling_heart(colour=PINK):
    """Love: a glossy heart with a glint."""
    return group(path(HEART_128, glossy(colour), **OUTLINE),
                 ellipse(36, 46, 9, 14, WHITE, opacity=0.6, transform="rotate(40 36 46)"),
                 star(104, 22, 18, glossy(GOLD), points=4, inner=0.35, **THIN))


def broken_heart(colour=PINK):
    """A lost life: the heart split down a jagged crack, its two halves leaning apart."""
    crack = "L58 46 L70 62 L56 80 L66 98"
    left = f"M64 116 C22 88 8 66 8 44 A28 28 0 0 1 64 30 {crack} Z"
    right = "M64 30 A28 28 0 0 1 120 44 C120 66 106 88 64 116 L66 98 L56 80 L70 62 L58 46Z"
    # Drawn a little smaller than the whole heart, so that the leaning halves stay on the sheet.
    return group(group(path(left, glossy(colour), **OUTLINE), transform="translate(-4 0) rotate(-6 64 116)"),
                 group(path(right, glossy(darker(colour, 0.08)), **OUTLINE), transform="translate(4 0) rotate(6 64 116)"),
                 ellipse(30, 48, 8, 12, WHITE, opacity=0.6, transform="translate(-4 0) rotate(40 30 48)"),
                 transform="translate(9.6 6) scale(0.85)")


def thumbs_up(skin=SKIN, cuff=SKY):
    """A like: a fist with its thumb up, in a sleeve."""
    return group(
        rect(40, 6, 28, 64, glossy(skin), radius=14, transform="rotate(-12 54 38)", **OUTLINE),
        rect(28, 50, 64, 66, glossy(skin), radius=18, **OUTLINE),
        *(_stroke(f"M62 {y} H90", width=5) for y in (68, 84, 100)),
        rect(88, 46, 30, 76, glossy(cuff), radius=8, **OUTLINE))


def open_hand(skin=SKIN):
    """A hand held open: the player's hands, and a stop."""
    fingers = ((30, 26, 58), (48, 10, 70), (66, 8, 72), (84, 18, 62))
    return group(
        *(rect(x, top, 16, height, glossy(skin), radius=8, **OUTLINE) for x, top, height in fingers),
        rect(14, 58, 18, 46, glossy(skin), radius=9, transform="rotate(-34 23 81)", **OUTLINE),
        rect(26, 58, 76, 64, glossy(skin), radius=26, **OUTLINE),
        *(path(f"M{x} 60 V70", stroke=skin, stroke_width=12) for x in (38, 56, 74, 92)))


def raised_hands(skin=SKIN):
    """Work at a station: two hands raised to it, busy."""
    def one(x, turn, mirror):
        flip = f" scale({mirror} 1) translate({-128 if mirror < 0 else 0} 0)"
        return group(open_hand(skin), transform=f"translate({x} 30) rotate({turn} 38 48) scale(0.6){flip}")
    return group(*(_stroke(line, GOLD, 7) for line in ("M58 4 L55 20", "M70 4 L73 20", "M40 10 L46 24", "M88 10 L82 24")),
                 one(-8, -12, -1), one(56, 12, 1))


def eyes(iris=PLUM):
    """A guest who has noticed something: two wide eyes looking aside."""
    return group(*(group(ellipse(x, 64, 26, 36, glossy(WHITE), **OUTLINE), circle(x + 10, 70, 13, iris),
                         circle(x + 14, 64, 4.5, WHITE)) for x in (36, 92)))


def shield(face=SKY, rim=GOLD):
    """A guest's patience kept safe: a shield with a heart on it."""
    outline = "M64 6 L116 22 V60 Q116 100 64 124 Q12 100 12 60 V22Z"
    return group(path(outline, glossy(rim), **OUTLINE),
                 path("M64 20 L102 32 V60 Q102 92 64 110 Q26 92 26 60 V32Z", glossy(face)),
                 path(HEART_128, glossy(CORAL), **THIN, transform="translate(36 38) scale(0.44)"))


def stop_sign(colour="#E8405A"):
    """No more: an octagon with a white bar."""
    corners = [(64 + 58 * math.cos(math.pi / 8 * (2 * i + 1)), 64 + 58 * math.sin(math.pi / 8 * (2 * i + 1))) for i in range(8)]
    return group(path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in corners) + "Z", glossy(colour), **OUTLINE),
                 rect(28, 54, 72, 20, WHITE, radius=8))


def paw_print(colour=CORAL):
    """A pet's paw, or the print that a muddy one leaves."""
    return group(*(ellipse(x, y, 13, 17, glossy(colour), transform=f"rotate({turn} {x} {y})", **THIN)
                   for x, y, turn in ((24, 56, -24), (48, 30, -8), (80, 30, 8), (104, 56, 24))),
                 path("M64 62 Q94 62 100 96 Q104 118 82 116 Q64 112 46 116 Q24 118 28 96 Q34 62 64 62Z", glossy(colour), **OUTLINE))


def dog(fur="#D9A066", ear="#8A5F3F"):
    """A guest's pet: a puppy's face with floppy ears."""
    return group(
        *(ellipse(x, 58, 16, 32, glossy(ear), transform=f"rotate({turn} {x} 58)", **OUTLINE) for x, turn in ((26, 20), (102, -20))),
        circle(64, 64, 44, glossy(fur), **OUTLINE),
        ellipse(64, 88, 26, 20, glossy(WHITE), **OUTLINE),
        ellipse(64, 78, 10, 7, PLUM), circle(46, 56, 6, PLUM), circle(82, 56, 6, PLUM),
        path("M58 100 Q64 116 70 100Z", glossy(CORAL), **THIN))


def baby(skin=SKIN, soother=SKY):
    """A toddler's face: a curl of hair, round cheeks and a soother."""
    return group(
        circle(64, 68, 50, glossy(skin), **OUTLINE),
        path("M60 20 Q54 4 70 6 Q80 8 74 18", "none", stroke=PLUM, stroke_width=5, stroke_linecap="round"),
        circle(44, 62, 6, PLUM), circle(84, 62, 6, PLUM),
        *(ellipse(x, 82, 10, 6, CORAL, opacity=0.45) for x in (32, 96)),
        ellipse(64, 96, 20, 12, glossy(soother), **THIN), circle(64, 96, 6, glossy(WHITE), **THIN))


def _face(colour, *features):
    return group(circle(64, 66, 54, glossy(colour), **OUTLINE), *features)


def yummy_face():
    """A hungry pet's wish: a face licking its lips."""
    return _face(GOLD, _stroke("M36 56 Q46 44 56 56"), _stroke("M72 56 Q82 44 92 56"),
                 _stroke("M38 80 Q64 104 90 80"), path("M70 88 Q80 110 92 90Z", glossy(CORAL), **THIN))


def queasy_face(colour="#9ED36A"):
    """A smell: a green face, eyes screwed shut and mouth wavering."""
    return _face(colour, _stroke("M34 50 L50 58 L34 66"), _stroke("M94 50 L78 58 L94 66"),
                 _stroke("M36 92 Q44 82 52 92 Q60 102 68 92 Q76 82 84 92 Q90 98 94 92"))


def sleepy_face():
    """A sleeping guest: eyes shut and a Z rising."""
    return group(_face(lighter(SKY, 0.45), _stroke("M34 66 Q44 74 54 66"), _stroke("M72 66 Q82 74 92 66"),
                       ellipse(64, 94, 8, 10, PLUM)),
                 _stroke("M92 8 H114 L92 30 H114", WHITE, 12), _stroke("M92 8 H114 L92 30 H114", PLUM, 5))


def grumpy_face():
    """A grumpy guest: red, brows down and a frown."""
    return _face("#FF8A5C", _stroke("M30 42 L54 54"), _stroke("M98 42 L74 54"), circle(44, 64, 6, PLUM), circle(84, 64, 6, PLUM),
                 _stroke("M40 98 Q64 80 88 98"))


def puzzled_face():
    """An undecided guest: one brow raised, a crooked mouth and a question."""
    return group(_face(GOLD, _stroke("M30 46 Q42 36 54 44"), _stroke("M72 50 H94"), circle(42, 62, 6, PLUM), circle(84, 64, 6, PLUM),
                       _stroke("M44 94 L84 86")),
                 label("?", 108, 24, 48, fill=WHITE, outline=PLUM))


def warmth(steam=CORAL):
    """A guest warmed through: a spring's basin with three lines of heat rising from it."""
    lines = [f"M{x} 62 Q{x - 10} 50 {x} 38 Q{x + 10} 26 {x} 12" for x in (40, 64, 88)]
    return group(*(_stroke(line, PLUM, 15) for line in lines), *(_stroke(line, steam, 7) for line in lines),
                 path("M14 78 Q14 118 64 118 Q114 118 114 78", "none", stroke=PLUM, stroke_width=15, stroke_linecap="round"),
                 path("M14 78 Q14 118 64 118 Q114 118 114 78", "none", stroke=SKY, stroke_width=7, stroke_linecap="round"))


# The saga map's scenery, strewn over each map's land: the emblems' plants and the things of each landscape, in the
# outline and gloss of the spa houses standing among them.

__all__ += ["leafy_tree", "flower_on_stalk", "mushroom", "wheat", "wave", "parasol", "dunes", "butterfly"]


def leafy_tree(leaf="#5DBB4A"):
    """A broad-leaved tree: a round crown of three puffs on its trunk."""
    crown = "M30 84 Q8 82 10 60 Q12 40 32 40 Q34 12 64 10 Q94 12 96 40 Q116 40 118 60 Q120 82 98 84Z"
    return group(
        path("M56 124 L58 76 H70 L72 124Z", glossy("#A0704A"), **OUTLINE),
        path("M64 92 L50 80 M64 100 L78 86", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        path(crown, glossy(leaf), **OUTLINE),
        path("M34 52 Q38 34 56 30", "none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.5),
        path("M40 76 Q64 88 90 76", "none", stroke=darker(leaf, 0.2), stroke_width=5, stroke_linecap="round"))


def flower_on_stalk(petal="#FFB3CF", heart=GOLD, stamen=False):
    """A flower face on, held up on its stalk between two leaves: a daisy, a blossom, a sunflower, a hibiscus."""
    return group(_stalk((118, -1), (102, 1), top=60),
                 group(blossom(petal, heart, stamen), transform="translate(24 2) scale(0.62)"))


def mushroom(cap="#F0566E"):
    """A toadstool: a spotted round cap on its pale stem."""
    return group(
        path("M48 124 Q44 92 52 70 H76 Q84 92 80 124Z", glossy(CREAM), **OUTLINE),
        path("M10 76 Q10 20 64 18 Q118 20 118 76 Q64 88 10 76Z", glossy(cap), **OUTLINE),
        *(ellipse(x, y, rx, ry, WHITE, **{**OUTLINE, "stroke_width": 3}) for x, y, rx, ry in
          ((40, 46, 9, 7), (70, 34, 8, 6), (94, 56, 8, 7), (62, 62, 6, 5))))


def wheat(grain="#E8B84A"):
    """Three ears of wheat, their stalks crossed at the foot."""
    ears = [(-26, -0.22), (0, 0), (26, 0.22)]
    parts = []
    for lean, turn in ears:
        top_x = 64 + lean
        parts += [path(f"M64 124 L{top_x} 50", stroke=PLUM, stroke_width=8, stroke_linecap="round"),
                  path(f"M64 124 L{top_x} 50", stroke=darker(grain, 0.15), stroke_width=3.5, stroke_linecap="round")]
        for step in range(5):
            x, y = top_x + lean * 0.02 * step, 16 + step * 10
            for side in (-1, 1):
                parts.append(ellipse(x + side * 6, y, 5, 9, glossy(grain), transform=f"rotate({side * 24 + turn * 57:.0f} {x + side * 6:.0f} {y})",
                                     **{**OUTLINE, "stroke_width": 2.5}))
        parts.append(ellipse(top_x, 10, 4, 8, glossy(grain), **{**OUTLINE, "stroke_width": 2.5}))
    return group(*parts)


def wave(water=SKY):
    """A breaking wave: a curl of blue water under its foam, over a calmer swell."""
    return group(
        path("M4 120 Q10 70 44 44 Q80 18 112 34 Q124 42 118 56 Q104 46 90 54 Q78 64 88 80 Q100 92 124 88 V120Z", glossy(water),
             **OUTLINE),
        path("M44 44 Q80 18 112 34 Q124 42 118 56 Q104 46 90 54", "none", stroke=WHITE, stroke_width=8, stroke_linecap="round"),
        path("M20 104 Q40 96 60 104 T100 104", "none", stroke=lighter(water, 0.6), stroke_width=6, stroke_linecap="round"),
        *(circle(x, y, r, WHITE, **{**OUTLINE, "stroke_width": 2.5}) for x, y, r in ((100, 22, 5), (116, 28, 4), (86, 20, 3.5))))


def parasol(canopy=CORAL, stripe=WHITE):
    """A beach parasol: a striped canopy leaning over its pole, stuck in a heap of sand."""
    return group(
        ellipse(64, 116, 54, 12, glossy("#F8E0A8"), **OUTLINE),
        path("M60 118 L72 34", stroke=PLUM, stroke_width=9, stroke_linecap="round"),
        path("M60 118 L72 34", stroke=WHITE, stroke_width=4, stroke_linecap="round"),
        path("M10 52 Q24 6 74 8 Q122 14 124 60 Q108 50 92 58 Q80 46 66 54 Q50 44 38 52 Q24 44 10 52Z", glossy(canopy), **OUTLINE),
        path("M74 8 Q52 22 38 52 Q50 44 60 50 Q64 24 74 8Z M74 8 Q92 26 92 58 Q102 52 108 54 Q104 26 74 8Z", stripe,
             **{**OUTLINE, "stroke_width": 3}),
        circle(74, 8, 5, GOLD, **{**OUTLINE, "stroke_width": 3}))


def dunes(sand="#F2C98A"):
    """Dunes of the desert under a low sun: two ridges of sand, the nearer lit on its crest."""
    return group(
        circle(92, 40, 20, glossy(GOLD), **OUTLINE),
        path("M2 98 Q40 48 78 70 Q100 82 126 66 V120 H2Z", glossy(darker(sand, 0.08)), **OUTLINE),
        path("M2 120 Q30 80 70 86 Q100 90 126 102 V120Z", glossy(sand), **OUTLINE),
        path("M14 108 Q34 88 60 88", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.7))


def butterfly(wing=LILAC, spot=PINK):
    """A butterfly seen from above, its four wings spread about a plum body."""
    wings = [("M62 60 Q30 10 12 30 Q4 54 60 66Z", wing), ("M66 60 Q98 10 116 30 Q124 54 68 66Z", wing),
             ("M60 68 Q22 72 28 100 Q42 112 62 76Z", lighter(wing, 0.25)), ("M68 68 Q106 72 100 100 Q86 112 66 76Z", lighter(wing, 0.25))]
    return group(
        *(path(shape, glossy(colour), **OUTLINE) for shape, colour in wings),
        *(circle(x, y, r, spot, **{**OUTLINE, "stroke_width": 3}) for x, y, r in ((30, 36, 8), (98, 36, 8), (40, 92, 5), (88, 92, 5))),
        ellipse(64, 70, 7, 30, glossy(PLUM)),
        path("M60 42 Q52 22 44 18 M68 42 Q76 22 84 18", "none", stroke=PLUM, stroke_width=4, stroke_linecap="round"))



# The lobby's buttons, the currencies, the spa rank's medals and the sales' goods.

__all__ += ["heart", "gem", "medal", "book", "folded_map", "pointing_hand", "up_arrow", "popcorn", "shopping_bags", "hamper", "puzzle_piece", "wild_card"]

GEM_BLUE = "#5BC8F5"


def heart(colour="#FF5C7A"):
    """A life: a glossy heart, the energy that a level spends."""
    return group(path(HEART_128, glossy(colour), **OUTLINE),
                 ellipse(36, 46, 9, 14, WHITE, opacity=0.6, transform="rotate(40 36 46)"))


def gem(colour=GEM_BLUE):
    """A gem, cut as a brilliant: a flat table over a deep point, its facets lit from the top left."""
    return group(
        path("M10 46 L34 16 H94 L118 46 L64 116Z", glossy(colour), **OUTLINE),
        path("M10 46 H118 M34 16 L48 46 L64 16 L80 46 L94 16", "none", stroke=PLUM, stroke_width=3.5, stroke_linejoin="round"),
        path("M48 46 L64 114 L80 46", "none", stroke=PLUM, stroke_width=3.5, stroke_linejoin="round"),
        path("M36 20 L46 42 H16Z", WHITE, opacity=0.55),
        path("M54 52 L64 96 L50 52Z", WHITE, opacity=0.35))


def medal(metal=GOLD, ribbon=CORAL):
    """A medal of a metal on its ribbon, a star struck in its face."""
    return group(
        path("M30 4 H54 L72 58 H50Z", glossy(ribbon), **THIN),
        path("M98 4 H74 L56 58 H78Z", glossy(darker(ribbon, 0.12)), **THIN),
        circle(64, 82, 40, glossy(metal), **OUTLINE),
        circle(64, 82, 29, darker(metal, 0.12), **THIN),
        star(64, 84, 19, lighter(metal, 0.5)),
        ellipse(48, 66, 8, 12, WHITE, opacity=0.5, transform="rotate(40 48 66)"))


def book(cover=PINK, clasp=GOLD):
    """The collection book: a closed album, its pages along the edge, a ribbon marking a page and a star on the cover."""
    return group(
        rect(24, 16, 90, 102, WHITE, radius=8, **OUTLINE),
        *(_stroke(f"M{x} 24 V110", lighter(PLUM, 0.6), 2.5) for x in (104, 109)),
        path("M84 104 V126 L90 119 L96 126 V104Z", glossy(TEAL), **THIN),
        rect(12, 8, 92, 104, glossy(cover), radius=10, **OUTLINE),
        rect(12, 8, 18, 104, darker(cover, 0.15), radius=8, **OUTLINE),
        rect(42, 30, 50, 50, lighter(cover, 0.55), radius=10, **THIN),
        star(67, 56, 18, glossy(clasp), **THIN))


def folded_map(land="#CFEFC0", sea=lighter(SKY, 0.45)):
    """The map: a sheet folded in three, the sea along its foot, a dotted way across it to a pin."""
    folds = [("M12 24 L46 12 V104 L12 116Z", land), ("M46 12 L82 24 V116 L46 104Z", darker(land, 0.1)),
             ("M82 24 L116 12 V104 L82 116Z", land)]
    return group(
        *(path(shape, glossy(colour), **OUTLINE) for shape, colour in folds),
        path("M14 92 L46 82 L82 94 L114 82 V102 L82 114 L46 102 L14 114Z", sea),
        path("M22 70 Q40 40 60 64 T96 44", "none", stroke=CORAL, stroke_width=5, stroke_linecap="round", stroke_dasharray="2 10"),
        path("M98 48 C84 30 88 16 98 16 C108 16 112 30 98 48Z", glossy(CORAL), **THIN),
        circle(98, 26, 4, WHITE),
        path("M12 24 L46 12 V104 L12 116Z M46 12 L82 24 V116 L46 104Z M82 24 L116 12 V104 L82 116Z", "none", **OUTLINE))


def pointing_hand(down=True, skin=SKIN, cuff=SKY):
    """A hand pointing with its first finger, at what to tap: down at a pin, or up at a button. The other fingers curl
    over the palm beside it and the thumb stands off the other side, so that the pointing finger reads as the first one."""
    return group(
        rect(12, 54, 22, 42, glossy(skin), radius=11, transform="rotate(-28 23 75)", **OUTLINE),
        rect(30, 4, 24, 70, glossy(skin), radius=12, **OUTLINE),
        rect(28, 52, 72, 52, glossy(skin), radius=20, **OUTLINE),
        *(rect(x, 50, 18, 28, glossy(skin), radius=9, **OUTLINE) for x in (52, 66, 80)),
        rect(36, 100, 56, 24, glossy(cuff), radius=8, **OUTLINE),
        ellipse(40, 20, 4, 9, WHITE, opacity=0.55),
        transform="rotate(180 64 64)" if down else None)


def up_arrow(colour=GREEN):
    """More of something: a thick arrow pointing up."""
    return path("M64 8 L116 64 H86 V120 H42 V64 H12Z", glossy(colour), **OUTLINE)


def popcorn(stripe=CORAL):
    """A bucket of popcorn in red and white stripes, heaped over its rim."""
    stripes = [f"M{30 + 68 * left / 5:.1f} 60 L{40 + 48 * left / 5:.1f} 120 L{40 + 48 * (left + 1) / 5:.1f} 120 "
               f"L{30 + 68 * (left + 1) / 5:.1f} 60Z" for left in (0, 2, 4)]
    puffs = [(34, 52, 14), (54, 40, 16), (76, 42, 15), (94, 52, 13), (64, 24, 14), (42, 28, 11), (86, 26, 11), (64, 56, 13)]
    return group(
        *(circle(x, y, r, glossy("#FFF1C2"), **THIN) for x, y, r in puffs),
        path("M30 60 H98 L88 120 H40Z", WHITE, **OUTLINE),
        *(path(shape, glossy(stripe)) for shape in stripes),
        path("M30 60 H98 L88 120 H40Z", "none", **OUTLINE),
        rect(26, 56, 76, 12, glossy(stripe), radius=6, **THIN))


def shopping_bags(front=CORAL, back=TEAL):
    """Two shopping bags, one before the other, each with its handles."""
    def bag(x, y, width, height, colour):
        handle = f"M{x + width * 0.3:.1f} {y + 8} V{y - 6} Q{x + width / 2:.1f} {y - 28} {x + width * 0.7:.1f} {y - 6} V{y + 8}"
        return group(rect(x, y, width, height, glossy(colour), radius=8, **OUTLINE),
                     path(handle, "none", stroke=PLUM, stroke_width=6, stroke_linecap="round"),
                     rect(x, y, width, 12, darker(colour, 0.12), radius=6, **THIN))
    return group(bag(56, 34, 60, 80, back), bag(12, 52, 62, 70, front), star(43, 90, 13, glossy(GOLD), **THIN))


def hamper(wicker=WOOD, cloth=PINK):
    """A wicker hamper under its arched handle, a cloth tucked over its rim: a prize of several things."""
    weave = [_stroke(f"M{x} 62 L{x + (4 if x < 64 else -4)} 116", darker(wicker, 0.3), 3) for x in (34, 50, 64, 78, 94)]
    return group(
        path("M26 62 Q26 8 64 8 Q102 8 102 62", "none", stroke=PLUM, stroke_width=14, stroke_linecap="round"),
        path("M26 62 Q26 8 64 8 Q102 8 102 62", "none", stroke=wicker, stroke_width=7, stroke_linecap="round"),
        path("M18 60 H110 L100 118 Q98 122 92 122 H36 Q30 122 28 118Z", glossy(wicker), **OUTLINE),
        *weave,
        *(_stroke(f"M{22 + (y - 74) * 0.2:.1f} {y} H{106 - (y - 74) * 0.2:.1f}", darker(wicker, 0.3), 3) for y in (80, 98)),
        path("M14 58 Q40 44 64 54 Q88 44 114 58 Q112 70 100 68 Q82 62 64 70 Q46 62 28 68 Q16 70 14 58Z", glossy(cloth), **OUTLINE))


def puzzle_piece(colour=GREEN):
    """A part of a booster: a jigsaw piece with a knob on two sides and a socket on the others."""
    outline = ("M22 40 H50 Q44 24 58 18 Q72 14 76 26 Q78 34 72 40 H100 V66 Q112 60 118 70 Q122 84 110 90 Q104 92 100 88 V116 "
               "H72 Q78 104 68 98 Q56 94 52 104 Q50 110 54 116 H22Z")
    return group(path(outline, glossy(colour), **OUTLINE),
                 path("M30 50 Q30 80 34 100", "none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.5))


def wild_card(face=WHITE, star_colour=LILAC):
    """The cards' wild card: a playing card standing for any card, a many-coloured star on its face."""
    return group(
        rect(30, 14, 72, 104, lighter(LILAC, 0.6), radius=12, transform="rotate(-12 66 66)", **OUTLINE),
        rect(28, 10, 72, 104, glossy(face), radius=12, transform="rotate(8 64 62)", **OUTLINE),
        group(star(64, 62, 28, glossy(star_colour), **THIN), star(64, 62, 12, GOLD), transform="rotate(8 64 62)"),
        *(circle(x, y, 5, colour) for x, y, colour in ((42, 26, CORAL), (86, 100, TEAL))))


__all__ += ["trophy", "padlock", "ticket", "prize_wheel", "parts_box", "house", "done_tick"]


def trophy(cup=GOLD, plinth=CORAL):
    """A level won: a cup with two handles on a plinth, a star on its bowl."""
    return group(
        path("M30 30 Q6 30 10 52 Q14 70 40 72", "none", stroke=PLUM, stroke_width=14, stroke_linecap="round"),
        path("M98 30 Q122 30 118 52 Q114 70 88 72", "none", stroke=PLUM, stroke_width=14, stroke_linecap="round"),
        path("M30 30 Q6 30 10 52 Q14 70 40 72", "none", stroke=darker(cup, 0.08), stroke_width=5, stroke_linecap="round"),
        path("M98 30 Q122 30 118 52 Q114 70 88 72", "none", stroke=darker(cup, 0.08), stroke_width=5, stroke_linecap="round"),
        rect(52, 80, 24, 20, glossy(darker(cup, 0.1)), **THIN),
        path("M26 14 H102 V34 Q102 84 64 86 Q26 84 26 34Z", glossy(cup), **OUTLINE),
        star(64, 44, 16, lighter(cup, 0.55)),
        ellipse(40, 34, 6, 14, WHITE, opacity=0.5),
        rect(30, 98, 68, 22, glossy(plinth), radius=5, **OUTLINE),
        rect(44, 104, 40, 8, lighter(plinth, 0.5), radius=3))


def padlock(body=GOLD):
    """Not yet open to the player: a closed padlock, its keyhole in the middle of its body."""
    return group(
        path("M36 60 V42 A28 28 0 0 1 92 42 V60", "none", stroke=PLUM, stroke_width=20, stroke_linecap="round"),
        path("M36 60 V42 A28 28 0 0 1 92 42 V60", "none", stroke="#C9CED8", stroke_width=10, stroke_linecap="round"),
        rect(18, 56, 92, 64, glossy(body), radius=14, **OUTLINE),
        circle(64, 82, 9, PLUM), path("M59 86 H69 L72 106 H56Z", PLUM),
        rect(26, 62, 10, 48, WHITE, radius=5, opacity=0.4))


def ticket(paper=GOLD, star_colour=CORAL):
    """The pass's ticket: a card with a notch on either side, a dashed tear line and a star."""
    outline = "M10 30 H118 V52 A12 12 0 0 0 118 76 V98 H10 V76 A12 12 0 0 0 10 52Z"
    return group(
        group(path(outline, glossy(paper), **OUTLINE),
              path("M88 36 V92", "none", stroke=PLUM, stroke_width=4, stroke_dasharray="6 6", opacity=0.6),
              star(50, 64, 20, glossy(star_colour), **THIN),
              rect(98, 44, 10, 40, lighter(paper, 0.5), radius=4),
              transform="rotate(-12 64 64)"))


def prize_wheel(colours=(CORAL, GOLD, TEAL, LILAC, SKY, PINK)):
    """The wheel of prizes: six coloured slices on a stand, a pointer at its top."""
    def slice_of(index):
        start, end = math.tau * index / len(colours), math.tau * (index + 1) / len(colours)
        x0, y0 = 64 + 46 * math.sin(start), 56 - 46 * math.cos(start)
        x1, y1 = 64 + 46 * math.sin(end), 56 - 46 * math.cos(end)
        return path(f"M64 56 L{x0:.1f} {y0:.1f} A46 46 0 0 1 {x1:.1f} {y1:.1f}Z", glossy(colours[index]))
    return group(
        path("M64 60 L36 122 H92Z", glossy(WOOD), **OUTLINE),
        circle(64, 56, 50, WHITE, **OUTLINE),
        *(slice_of(index) for index in range(len(colours))),
        circle(64, 56, 46, "none", **THIN),
        circle(64, 56, 9, glossy(GOLD), **THIN),
        path("M56 0 H72 L64 16Z", glossy(CORAL), **THIN))


def parts_box(card="#D9A66A"):
    """A box of boosters' parts: an open carton, a jigsaw piece standing up out of it."""
    return group(
        group(puzzle_piece(), transform="translate(26 -8) scale(0.62) rotate(-12 64 64)"),
        path("M16 58 L4 40 H48 L60 58Z", glossy(darker(card, 0.1)), **THIN),
        path("M112 58 L124 40 H80 L68 58Z", glossy(darker(card, 0.1)), **THIN),
        rect(16, 58, 96, 62, glossy(card), radius=6, **OUTLINE),
        rect(54, 58, 20, 62, lighter(card, 0.35)),
        rect(16, 58, 96, 62, "none", radius=6, **OUTLINE))


def house(walls=CREAM, roof=CORAL):
    """The player's own home: a cottage with a pitched roof, a chimney, a door and a window, a bush beside it."""
    return group(
        rect(84, 18, 14, 30, glossy(darker(roof, 0.15)), radius=2, **THIN),
        circle(112, 100, 14, glossy("#6CC24A"), **THIN),
        rect(22, 58, 84, 62, glossy(walls), radius=4, **OUTLINE),
        path("M10 62 L64 16 L118 62Z", glossy(roof), **OUTLINE),
        rect(52, 82, 24, 38, glossy(WOOD), radius=5, **THIN), circle(70, 102, 3, GOLD),
        rect(30, 70, 18, 18, lighter(SKY, 0.4), radius=3, **THIN),
        rect(82, 70, 18, 18, lighter(SKY, 0.4), radius=3, **THIN))


def done_tick(colour=GREEN):
    """Done or claimed: the kit's white check on its round green button, as a bought tool shows it in the upgrades."""
    return group(circle(64, 68.6, 59.4, darker(colour, 0.28)),
                 circle(64, 60.6, 56.6, glossy(colour), stroke=WHITE, stroke_width=5.7),
                 path("M13 34L26 47L51 19", stroke=WHITE, stroke_width=11, transform="translate(28.8 28.8) scale(1.1)"))


def teardrop(water="#7CC4FF"):
    """A tear or a bead of sweat: a drop with its point up, lit from the top left."""
    return group(path("M64 10 C40 46 28 66 28 84 A36 36 0 0 0 100 84 C100 66 88 46 64 10Z", glossy(water), **OUTLINE),
                 path("M48 78 Q46 94 58 104", stroke=WHITE, stroke_width=8, stroke_linecap="round", opacity=0.8))


def snooze(colour=SKY):
    """Sleep: three Zs rising, smaller as they go, each in a plum edge."""
    def z(x, y, size):
        line = f"M{x} {y} H{x + size} L{x} {y + size} H{x + size}"
        return group(_stroke(line, PLUM, size * 0.5), _stroke(line, lighter(colour, 0.2), size * 0.26))
    return group(z(10, 68, 50), z(62, 36, 36), z(100, 10, 24))


def party_popper(cone=CORAL):
    """A celebration: a popper's cone bursting with confetti and streamers."""
    bits = [(60, 22, WHITE), (94, 18, TEAL), (108, 52, PINK), (84, 44, WHITE), (112, 86, TEAL), (44, 42, SKY)]
    return group(
        _stroke("M52 66 Q56 40 78 36 Q92 34 88 20", PINK, 7),
        _stroke("M62 76 Q86 62 98 74 Q108 84 118 70", TEAL, 7),
        path("M10 118 L42 56 L72 86Z", glossy(cone), **OUTLINE),
        _stroke("M22 96 L50 106 M30 78 L58 92", WHITE, 5),
        *(rect(x - 6, y - 4, 12, 8, glossy(colour), radius=2, transform=f"rotate({(x * 7) % 90 - 45} {x} {y})", **THIN)
          for x, y, colour in bits))
