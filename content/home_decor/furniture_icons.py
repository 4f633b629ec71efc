"""The home's furniture and paints drawn in the kit's style, each on a 128 sheet in its piece's own colours: the body in
the variant's main colour, cushions, doors and details in its accent, frames and legs in its trim, so that the cosy,
breeze and royal pieces of a kind read apart in the shop as they do in the room."""

from art import GOLD, GREEN, PLUM, SKY, WHITE, circle, darker, ellipse, glossy, group, lighter, path, rect

OUTLINE = dict(stroke=PLUM, stroke_width=5, stroke_linejoin="round")
THIN = dict(stroke=PLUM, stroke_width=3.5, stroke_linejoin="round")
WOOD = "#C99467"
GLINT = dict(fill=WHITE, opacity=0.45)


def _legs(xs, y, height, colour, width=10):
    return [rect(x, y, width, height, glossy(colour), radius=3, **THIN) for x in xs]


def _knob(x, y, r=4.5):
    return circle(x, y, r, glossy(GOLD), **THIN)


def sofa(main, accent, trim):
    """A three-seater with its back, arms and cushions."""
    return group(
        *_legs((22, 96), 104, 16, trim),
        rect(18, 30, 92, 50, glossy(main), radius=18, **OUTLINE),
        *(rect(x, 66, 30, 26, glossy(accent), radius=9, **THIN) for x in (24, 49, 74)),
        rect(12, 88, 104, 20, glossy(darker(main, 0.12)), radius=8, **OUTLINE),
        *(rect(x, 56, 22, 52, glossy(main), radius=11, **OUTLINE) for x in (4, 102)),
        rect(30, 38, 40, 7, radius=3.5, **GLINT))


def armchair(main, accent, trim):
    """A deep armchair with one plump cushion."""
    return group(
        *_legs((30, 88), 102, 18, trim),
        rect(28, 18, 72, 70, glossy(main), radius=22, **OUTLINE),
        rect(34, 66, 60, 26, glossy(accent), radius=10, **THIN),
        rect(22, 86, 84, 20, glossy(darker(main, 0.12)), radius=8, **OUTLINE),
        *(rect(x, 52, 24, 56, glossy(main), radius=12, **OUTLINE) for x in (12, 92)),
        rect(40, 26, 26, 7, radius=3.5, **GLINT))


def bed(main, accent, trim):
    """A double bed seen from its foot: the headboard, two pillows and the blanket turned down."""
    return group(
        rect(14, 14, 100, 70, glossy(trim), radius=20, **OUTLINE),
        rect(12, 56, 104, 52, WHITE, radius=10, **OUTLINE),
        *(rect(x, 48, 38, 20, glossy(accent), radius=10, **THIN) for x in (22, 68)),
        path("M12 76 H116 V100 Q116 108 108 108 H20 Q12 108 12 100Z", glossy(main), **OUTLINE),
        path("M12 76 H116 V84 H12Z", lighter(main, 0.35), **THIN),
        *_legs((18, 100), 106, 14, darker(trim, 0.1)),
        rect(26, 22, 36, 7, radius=3.5, **GLINT))


def _teapot(x, y, colour):
    """A small round teapot standing on the point."""
    return group(
        path(f"M{x + 16} {y - 16} Q{x + 28} {y - 24} {x + 30} {y - 30}", stroke=PLUM, stroke_width=9, stroke_linecap="round"),
        path(f"M{x + 16} {y - 16} Q{x + 28} {y - 24} {x + 30} {y - 30}", stroke=colour, stroke_width=4, stroke_linecap="round"),
        path(f"M{x - 18} {y - 24} Q{x - 30} {y - 18} {x - 18} {y - 8}", stroke=PLUM, stroke_width=5, stroke_linecap="round"),
        ellipse(x, y - 16, 20, 16, glossy(colour), **THIN),
        rect(x - 12, y - 2, 24, 5, darker(colour, 0.15), radius=2, **THIN),
        circle(x, y - 34, 4, glossy(GOLD), **THIN))


def coffee_table(main, accent, trim):
    """A low round table with a teapot on it."""
    return group(
        *_legs((30, 88), 80, 36, trim),
        ellipse(64, 78, 54, 14, glossy(main), **OUTLINE),
        ellipse(64, 75, 44, 8, lighter(main, 0.25)),
        _teapot(64, 72, accent))


def dining_table(main, accent, trim):
    """A table under its cloth, laid with a plate between a fork and a knife."""
    return group(
        *_legs((22, 96), 84, 34, trim),
        path("M10 56 H118 L112 92 Q64 100 16 92Z", glossy(main), **OUTLINE),
        path("M10 56 H118 V62 H10Z", lighter(main, 0.3), **THIN),
        ellipse(64, 52, 30, 10, WHITE, **THIN),
        ellipse(64, 51, 17, 5, lighter(accent, 0.2), **THIN),
        rect(22, 36, 6, 20, WHITE, radius=3, **THIN),
        rect(100, 34, 6, 22, WHITE, radius=3, **THIN))


def desk(main, accent, trim):
    """A writing desk with its drawers, a lamp and a cup of pencils."""
    return group(
        rect(10, 56, 108, 14, glossy(trim), radius=5, **OUTLINE),
        rect(70, 70, 42, 50, glossy(main), radius=6, **OUTLINE),
        *(path(f"M74 {y} H108", stroke=PLUM, stroke_width=3.5) for y in (86, 103)),
        *(_knob(91, y) for y in (78, 95, 112)),
        rect(16, 70, 10, 50, glossy(main), radius=4, **THIN),
        rect(20, 32, 16, 24, glossy(accent), radius=4, **THIN),
        *(path(f"M{x} 32 L{x + dx} 16", stroke=c, stroke_width=5, stroke_linecap="round")
          for x, dx, c in ((24, -3, "#FF7A6B"), (28, 0, SKY), (32, 4, GREEN))),
        path("M86 56 L86 32 L100 22", stroke=PLUM, stroke_width=4.5, stroke_linecap="round", stroke_linejoin="round"),
        path("M90 14 L112 20 L104 36 Z", glossy(accent), **THIN),
        rect(78, 52, 16, 5, PLUM, radius=2))


def nightstand(main, accent, trim):
    """A bedside table with two drawers and a candle burning on it."""
    return group(
        *_legs((30, 88), 104, 16, trim),
        rect(24, 52, 80, 56, glossy(main), radius=8, **OUTLINE),
        rect(20, 46, 88, 12, glossy(trim), radius=5, **OUTLINE),
        path("M28 82 H100", stroke=PLUM, stroke_width=3.5),
        *(_knob(64, y) for y in (70, 95)),
        rect(56, 22, 16, 24, glossy(accent), radius=4, **THIN),
        path("M64 6 Q72 14 64 20 Q56 14 64 6Z", glossy(GOLD), **THIN),
        rect(60, 20, 8, 3, PLUM, radius=1.5))


def wardrobe(main, accent, trim):
    """A tall wardrobe: two doors with their panels and handles under a cornice."""
    return group(
        *_legs((28, 90), 112, 12, trim),
        rect(24, 16, 80, 98, glossy(main), radius=8, **OUTLINE),
        rect(18, 8, 92, 14, glossy(trim), radius=5, **OUTLINE),
        path("M64 22 V114", stroke=PLUM, stroke_width=4),
        *(rect(x, 30, 26, 72, lighter(main, 0.2), radius=6, **THIN) for x in (32, 70)),
        *(rect(x, 58, 5, 16, glossy(accent), radius=2.5, **THIN) for x in (56, 67)),
        rect(36, 34, 6, 30, radius=3, **GLINT))


BOOK_COLOURS = ("#FF7A6B", "#5DB9F0", "#FFC23C", "#6CC24A", "#A98BE8", "#FF9EC4")


def bookshelf(main, accent, trim):
    """A bookcase of three shelves, full of books."""
    shelves = (26, 60, 94)
    books = []
    for row, top in enumerate(shelves):
        x = 24
        for i in range(5):
            width = (10, 12, 8, 11, 9)[(i + row) % 5]
            height = 26 - ((i * 3 + row) % 4) * 2
            colour = BOOK_COLOURS[(i + row * 2) % len(BOOK_COLOURS)]
            books.append(rect(x, top + 30 - height, width, height, glossy(colour), radius=2, **THIN))
            x += width + 4
        books.append(rect(x + 2, top + 18, 16, 12, glossy(accent), radius=3, **THIN))
    return group(
        rect(14, 10, 100, 112, glossy(main), radius=8, **OUTLINE),
        rect(22, 18, 84, 96, darker(main, 0.3), radius=4),
        *books,
        *(rect(18, top + 30, 92, 6, glossy(trim), radius=2, **THIN) for top in shelves))


def towel_cabinet(main, accent, trim):
    """An open cabinet of rolled and folded towels."""
    return group(
        rect(18, 10, 92, 110, glossy(main), radius=8, **OUTLINE),
        rect(26, 18, 76, 94, darker(main, 0.3), radius=4),
        *(circle(x, 42, 11, glossy(accent), **THIN) for x in (40, 64, 88)),
        *(circle(x, 42, 4, darker(accent, 0.15)) for x in (40, 64, 88)),
        *(rect(32, y, 64, 12, glossy(c), radius=5, **THIN) for y, c in ((80, WHITE), (92, accent))),
        *(rect(22, y, 84, 6, glossy(trim), radius=2, **THIN) for y in (54, 104)))


def counter(main, accent, trim):
    """A kitchen counter with its cupboards and a chopping board with a knife."""
    return group(
        rect(10, 62, 108, 54, glossy(main), radius=6, **OUTLINE),
        *(rect(x, 72, 30, 38, lighter(main, 0.2), radius=5, **THIN) for x in (18, 49, 80)),
        *(_knob(x, 80, 3.5) for x in (42, 73, 104)),
        rect(6, 52, 116, 14, glossy(trim), radius=5, **OUTLINE),
        rect(28, 42, 44, 10, glossy(WOOD), radius=4, **THIN),
        path("M50 38 L92 28 L94 36 L54 44Z", glossy("#DDE3EA"), **THIN),
        rect(92, 26, 22, 10, glossy(accent), radius=4, transform="rotate(-13 103 31)", **THIN))


def stove(main, accent, trim):
    """A cooker: a pan on its hob, the knobs and the oven's window."""
    return group(
        rect(14, 40, 100, 80, glossy(main), radius=8, **OUTLINE),
        rect(10, 34, 108, 12, glossy(trim), radius=4, **OUTLINE),
        *(circle(x, 54, 5, glossy(WHITE), **THIN) for x in (30, 50, 78, 98)),
        rect(26, 66, 76, 44, darker(main, 0.35), radius=8, **THIN),
        rect(34, 74, 60, 26, "#FFB86B", radius=6, opacity=0.8),
        rect(40, 70, 48, 6, WHITE, radius=3, **THIN),
        ellipse(60, 28, 30, 8, glossy("#6E6A75"), **THIN),
        rect(34, 14, 52, 14, glossy(accent), radius=4, **THIN),
        path("M86 20 H118", stroke=PLUM, stroke_width=7, stroke_linecap="round"))


def fridge(main, accent, trim):
    """A tall rounded fridge: the freezer door above, the larger door below, their handles."""
    return group(
        rect(28, 6, 72, 116, glossy(main), radius=14, **OUTLINE),
        path("M30 44 H98", stroke=PLUM, stroke_width=4),
        *(rect(38, y, 7, h, glossy(accent), radius=3.5, **THIN) for y, h in ((18, 18), (54, 30))),
        rect(60, 62, 18, 14, glossy(trim), radius=3, transform="rotate(-8 69 69)", **THIN),
        rect(80, 14, 8, 24, radius=4, **GLINT),
        *_legs((36, 84), 118, 6, darker(main, 0.3)))


def bathtub(main, accent, trim):
    """A tub on clawed feet, brimming with foam, its tap above."""
    return group(
        path("M96 56 V22 Q96 12 106 12 H110", stroke=PLUM, stroke_width=9, stroke_linecap="round", stroke_linejoin="round"),
        path("M96 56 V22 Q96 12 106 12 H110", stroke=trim, stroke_width=4, stroke_linecap="round", stroke_linejoin="round"),
        *(circle(x, y, r, WHITE, **THIN) for x, y, r in ((28, 52, 12), (46, 46, 14), (66, 48, 13), (84, 52, 11))),
        path("M8 58 H120 Q120 100 84 104 H44 Q8 100 8 58Z", glossy(main), **OUTLINE),
        rect(6, 54, 116, 10, glossy(lighter(main, 0.3)), radius=5, **THIN),
        *(path(f"M{x} 100 L{x + d} 118", stroke=PLUM, stroke_width=9, stroke_linecap="round") for x, d in ((32, -8), (96, 8))),
        *(path(f"M{x} 100 L{x + d} 118", stroke=accent, stroke_width=4, stroke_linecap="round") for x, d in ((32, -8), (96, 8))),
        rect(24, 70, 28, 6, radius=3, **GLINT))


def sink(main, accent, trim):
    """A washbasin on its pedestal, its tap running into it."""
    return group(
        path("M54 84 H74 L78 120 H50Z", glossy(main), **OUTLINE),
        path("M64 34 V20 Q64 14 72 14 H80 V24", stroke=PLUM, stroke_width=10, stroke_linecap="round", stroke_linejoin="round"),
        path("M64 34 V20 Q64 14 72 14 H80 V24", stroke=trim, stroke_width=5, stroke_linecap="round", stroke_linejoin="round"),
        path("M80 28 V44", stroke=SKY, stroke_width=5, stroke_linecap="round", opacity=0.8),
        path("M12 44 H116 Q112 84 64 88 Q16 84 12 44Z", glossy(WHITE), **OUTLINE),
        rect(10, 38, 108, 12, glossy(main), radius=6, **OUTLINE),
        ellipse(64, 58, 30, 6, lighter(accent, 0.2), **THIN),
        *(circle(x, 32, 5, glossy(accent), **THIN) for x in (48, 98)))


def mirror(main, accent, trim):
    """An oval mirror in its frame, catching the light."""
    return group(
        ellipse(64, 62, 44, 56, glossy(main), **OUTLINE),
        ellipse(64, 62, 32, 44, glossy("#D8F1FB"), **THIN),
        path("M48 40 L62 26 M46 58 L74 30", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.85),
        circle(64, 8, 7, glossy(trim), **THIN),
        *(circle(x, y, 5, glossy(accent), **THIN) for x, y in ((22, 62), (106, 62), (64, 118))))


def floor_lamp(main, accent, trim):
    """A standard lamp: its shade, its glow, the pole and the foot."""
    return group(
        ellipse(64, 34, 48, 30, lighter(GOLD, 0.4), opacity=0.45),
        rect(61, 44, 6, 70, glossy(trim), radius=3, **THIN),
        ellipse(64, 116, 26, 7, glossy(darker(trim, 0.15)), **THIN),
        path("M38 12 H90 L104 50 H24Z", glossy(main), **OUTLINE),
        path("M26 44 H102", stroke=accent, stroke_width=5),
        rect(58, 50, 12, 8, glossy(GOLD), radius=3, **THIN),
        path("M44 18 L38 40", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.5))


def rug(main, accent, trim):
    """A rug laid on the floor, its border and pattern, its fringe at either end."""
    return group(
        *(path(f"M{x} {y0} L{x + dx} {y1}", stroke=trim, stroke_width=4, stroke_linecap="round")
          for x in range(26, 104, 10) for y0, y1, dx in ((36, 24, -4), (92, 104, 4))),
        path("M22 36 H106 L120 92 H8Z", glossy(main), **OUTLINE),
        path("M32 44 H96 L106 84 H22Z", "none", stroke=accent, stroke_width=5, stroke_linejoin="round"),
        path("M64 50 L80 64 L64 78 L48 64Z", glossy(accent), **THIN))


def picture(main, accent, trim):
    """A painting in its frame: hills under a sun."""
    return group(
        path("M64 8 L40 28 M64 8 L88 28", stroke=PLUM, stroke_width=3.5, stroke_linecap="round"),
        circle(64, 8, 4, glossy(GOLD), **THIN),
        rect(10, 26, 108, 86, glossy(main), radius=8, **OUTLINE),
        rect(22, 38, 84, 62, "#BFE7F7", radius=3, **THIN),
        circle(86, 56, 9, glossy(GOLD)),
        path("M23 99 V84 Q42 62 62 80 Q78 66 105 82 V99Z", glossy(GREEN)),
        path("M23 99 V90 Q50 78 105 94 V99Z", darker(GREEN, 0.15)),
        rect(22, 38, 84, 62, "none", radius=3, **THIN),
        *(circle(x, y, 4, glossy(accent), **THIN) for x, y in ((16, 32), (112, 32), (16, 106), (112, 106))))


def clock(main, accent, trim):
    """A mantel clock: its face and hands in a rounded case on a plinth."""
    return group(
        rect(16, 100, 96, 18, glossy(trim), radius=6, **OUTLINE),
        path("M24 102 V58 Q24 14 64 14 Q104 14 104 58 V102Z", glossy(main), **OUTLINE),
        circle(64, 58, 30, WHITE, **OUTLINE),
        *(circle(64 + 22 * dx, 58 + 22 * dy, 2.5, PLUM) for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0))),
        path("M64 58 V40 M64 58 L78 66", stroke=PLUM, stroke_width=5, stroke_linecap="round"),
        circle(64, 58, 4, glossy(accent), **THIN),
        rect(54, 92, 20, 6, glossy(accent), radius=3, **THIN))


def plant(main, accent, trim):
    """A leafy house plant in its pot."""
    leaf = GREEN
    leaves = [path(f"M64 76 Q{x1} {y1} {x2} {y2} Q{x3} {y3} 64 76Z", glossy(c), **THIN)
              for x1, y1, x2, y2, x3, y3, c in ((30, 60, 14, 34, 40, 40, leaf), (98, 60, 114, 34, 88, 40, leaf),
                                                 (44, 40, 48, 8, 70, 30, darker(leaf, 0.1)),
                                                 (84, 40, 80, 8, 58, 30, darker(leaf, 0.1)),
                                                 (60, 30, 64, 4, 72, 44, lighter(leaf, 0.15)))]
    return group(
        *leaves,
        path("M34 74 H94 L86 120 H42Z", glossy(main), **OUTLINE),
        rect(30, 70, 68, 14, glossy(accent), radius=5, **OUTLINE),
        path("M42 94 H86", stroke=trim, stroke_width=4))


def wall_paint(main, accent, trim):
    """A tin of the wall's paint with a roller dripping it."""
    return group(
        path("M18 56 H82 V108 Q82 118 72 118 H28 Q18 118 18 108Z", glossy(WHITE), **OUTLINE),
        path("M18 56 H82 V70 Q66 78 58 70 Q46 80 36 70 Q26 76 18 70Z", main, **THIN),
        ellipse(50, 56, 32, 8, lighter(main, 0.2), **THIN),
        rect(28, 84, 44, 20, glossy(accent), radius=4, **THIN),
        path("M102 70 V52 H64 V40", stroke=PLUM, stroke_width=5, stroke_linecap="round", stroke_linejoin="round", fill="none"),
        rect(96, 66, 12, 32, glossy(trim), radius=5, **THIN),
        rect(50, 14, 68, 26, glossy(main), radius=10, **OUTLINE),
        rect(58, 19, 30, 6, radius=3, **GLINT))


def floor_paint(main, accent, trim):
    """A stretch of floor: boards of the floor's colour, laid in perspective."""
    boards = []
    for i in range(5):
        x0, x1 = 8 + i * 22.4, 8 + (i + 1) * 22.4
        t0, t1 = 34 + i * 8, 34 + (i + 1) * 8
        shade = main if i % 2 == 0 else darker(main, 0.1)
        boards.append(path(f"M{t0:.1f} 40 H{t1:.1f} L{x1:.1f} 108 H{x0:.1f}Z", glossy(shade), **THIN))
    return group(
        *boards,
        path("M34 40 H74 L120 108 H8Z", "none", **OUTLINE),
        *(path(f"M{x} {y} h10", stroke=darker(main, 0.35), stroke_width=3, stroke_linecap="round")
          for x, y in ((24, 90), (60, 62), (88, 96), (52, 100))),
        rect(36, 48, 14, 4, radius=2, **GLINT))


FURNITURE_DRAWINGS = {
    "sofa": sofa, "armchair": armchair, "bed": bed, "coffee_table": coffee_table, "dining_table": dining_table,
    "desk": desk, "nightstand": nightstand, "wardrobe": wardrobe, "bookshelf": bookshelf,
    "towel_cabinet": towel_cabinet, "counter": counter, "stove": stove, "fridge": fridge, "bathtub": bathtub,
    "sink": sink, "mirror": mirror, "floor_lamp": floor_lamp, "rug": rug, "picture": picture, "clock": clock,
    "plant": plant, "wall_paint": wall_paint, "floor_paint": floor_paint,
}


def furniture(kind, main="#F2A48F", accent="#FFE1B5", trim="#E9C79B"):
    """The drawing of a kind of piece, in a variant's colours: the cosy one's by default."""
    return FURNITURE_DRAWINGS[kind](main, accent, trim)
