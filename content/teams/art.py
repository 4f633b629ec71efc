"""The players' pictures drawn in the kit's style on a 128 sheet: eight animal faces, each a round head with its ears; and
the friends' letter, which the collection book's invitations are written on too."""

from art import CORAL, PINK, PLUM, WHITE, circle, darker, ellipse, glossy, group, lighter, path, rect
from kit.drawn_icons import OUTLINE, THIN

CHEEK = "#FF9EB0"


def _eyes(y=66, spread=15, white=False):
    parts = []
    for x in (64 - spread, 64 + spread):
        if white:
            parts.append(circle(x, y, 8, WHITE))
        parts += [circle(x, y, 5, PLUM), circle(x + 1.6, y - 1.8, 1.7, WHITE)]
    return parts


def _cheeks(y=80):
    return [ellipse(x, y, 7, 4.5, CHEEK, opacity=0.7) for x in (40, 88)]


def _smile(y=84):
    return path(f"M56 {y} Q60 {y + 6} 64 {y} Q68 {y + 6} 72 {y}", "none", stroke=PLUM, stroke_width=3.5, stroke_linecap="round")


def _head(fur, rx=42, ry=38, y=70):
    return ellipse(64, y, rx, ry, glossy(fur), **OUTLINE)


def cat(fur="#F5B36A"):
    ears = [path(f"M{x0} 52 L{x1} 14 L{x2} 44Z", glossy(fur), **OUTLINE) for x0, x1, x2 in ((26, 32, 56), (102, 96, 72))]
    inner = [path(f"M{x0} 46 L{x1} 24 L{x2} 42Z", CHEEK) for x0, x1, x2 in ((34, 36, 50), (94, 92, 78))]
    whiskers = [path(f"M{x0} {y0} L{x1} {y1}", stroke=PLUM, stroke_width=2.5, stroke_linecap="round")
                for x0, y0, x1, y1 in ((36, 80, 16, 76), (36, 86, 16, 90), (92, 80, 112, 76), (92, 86, 112, 90))]
    return group(*ears, *inner, _head(fur), *_eyes(), *_cheeks(), path("M60 76 H68 L64 81Z", CHEEK, **THIN), _smile(82),
                 *whiskers)


def dog(fur="#E8C08A", ear="#A86F45"):
    ears = [ellipse(x, 64, 14, 28, glossy(ear), **OUTLINE, transform=f"rotate({turn} {x} 64)") for x, turn in ((26, 18), (102, -18))]
    return group(_head(fur, 38, 38), *ears, ellipse(64, 86, 20, 14, lighter(fur, 0.5), **THIN), *_eyes(64, 14),
                 ellipse(64, 80, 7, 5, PLUM), _smile(86), *_cheeks(82))


def panda():
    ears = [circle(x, 36, 13, glossy(PLUM), **OUTLINE) for x in (30, 98)]
    patches = [ellipse(x, 66, 12, 15, PLUM, transform=f"rotate({turn} {x} 66)") for x, turn in ((48, 30), (80, -30))]
    return group(*ears, _head(WHITE), *patches, *(circle(x, 66, 4, WHITE) for x in (49, 79)),
                 ellipse(64, 80, 6, 4, PLUM), _smile(84), *_cheeks(86))


def fox(fur="#FF8A3C"):
    ears = [path(f"M{x0} 54 L{x1} 10 L{x2} 42Z", glossy(fur), **OUTLINE) for x0, x1, x2 in ((24, 30, 58), (104, 98, 70))]
    inner = [path(f"M{x0} 46 L{x1} 22 L{x2} 40Z", PLUM, opacity=0.6) for x0, x1, x2 in ((33, 34, 50), (95, 94, 78))]
    muzzle = path("M26 72 Q44 70 64 96 Q84 70 102 72 Q98 104 64 108 Q30 104 26 72Z", WHITE)
    return group(*ears, *inner, _head(fur), muzzle, *_eyes(64), ellipse(64, 88, 6, 4.5, PLUM), _smile(92))


def frog(skin="#7ACB5A"):
    bumps = [circle(x, 42, 17, glossy(skin), **OUTLINE) for x in (42, 86)]
    return group(*bumps, ellipse(64, 76, 48, 34, glossy(skin), **OUTLINE), *(circle(x, 42, 10, WHITE) for x in (42, 86)),
                 *(circle(x, 43, 5.5, PLUM) for x in (42, 86)), *(circle(x + 2, 41, 1.8, WHITE) for x in (42, 86)),
                 path("M40 84 Q64 100 88 84", "none", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
                 *(ellipse(x, 82, 7, 4.5, CHEEK, opacity=0.7) for x in (30, 98)))


def rabbit(fur="#F4EEF2"):
    ears = [ellipse(x, 30, 11, 28, glossy(fur), **OUTLINE, transform=f"rotate({turn} {x} 30)") for x, turn in ((46, -8), (82, 8))]
    inner = [ellipse(x, 30, 5, 20, CHEEK, transform=f"rotate({turn} {x} 30)") for x, turn in ((46, -8), (82, 8))]
    return group(*ears, *inner, _head(fur, 40, 36, 76), *_eyes(72, 14), ellipse(64, 84, 5, 3.5, CHEEK, **THIN), _smile(88),
                 *_cheeks(88))


def bear(fur="#B07A4F"):
    ears = [circle(x, 38, 14, glossy(fur), **OUTLINE) for x in (30, 98)]
    return group(*ears, *(circle(x, 38, 7, lighter(fur, 0.35)) for x in (30, 98)), _head(fur),
                 ellipse(64, 86, 18, 13, lighter(fur, 0.45), **THIN), *_eyes(66), ellipse(64, 80, 7, 5, PLUM), _smile(86))


def penguin(feather="#3E4A6B"):
    face = path("M64 52 C52 40 30 50 32 74 C34 96 50 106 64 106 C78 106 94 96 96 74 C98 50 76 40 64 52Z", WHITE)
    return group(_head(feather, 42, 40), face, *_eyes(70, 13), path("M56 82 L72 82 L64 92Z", glossy("#FFA43C"), **THIN),
                 *_cheeks(90))


# In the order of the players' pictures, each with the disc behind it.
ANIMALS = [cat, dog, panda, fox, frog, rabbit, bear, penguin]


def envelope():
    """A letter sealed with a heart: the friends' invitations and gifts."""
    return group(
        rect(10, 30, 108, 76, glossy(WHITE), radius=10, **OUTLINE),
        path("M14 100 L52 66 M114 100 L76 66", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        path("M12 36 L64 76 L116 36", lighter(PINK, 0.55), **OUTLINE),
        path("M64 96 C44 84 40 74 40 66 A11 11 0 0 1 64 60 A11 11 0 0 1 88 66 C88 74 84 84 64 96Z", glossy(CORAL),
             **{**OUTLINE, "stroke_width": 4}),
        ellipse(53, 67, 4, 6, WHITE, opacity=0.6, transform="rotate(40 53 67)"))
