"""The special offers' own subjects drawn in the kit's style on a 128 sheet: the wellness gift's sprig of leaves, which
the shop's banner of that gift shows too."""

from art import PLUM, WHITE, darker, ellipse, glossy, group, path
from kit.drawn_icons import OUTLINE

LEAF = "#6CC24A"


def wellness_sprig(leaf=LEAF):
    """A sprig of fresh leaves on a curving stem, three pairs and one at its tip."""
    stem = "M44 120 Q52 78 70 48 Q80 30 84 14"
    leaves = [(56, 92, -60), (40, 74, 200), (70, 62, -40), (50, 46, 210), (82, 34, -20), (64, 24, 230), (86, 10, -10)]
    return group(
        path(stem, stroke=PLUM, stroke_width=11, stroke_linecap="round"),
        path(stem, stroke=darker(leaf, 0.2), stroke_width=5, stroke_linecap="round"),
        *(group(ellipse(x, y, 20, 10, glossy(leaf), **OUTLINE),
                path(f"M{x - 14} {y} H{x + 14}", stroke=darker(leaf, 0.3), stroke_width=3, stroke_linecap="round"),
                transform=f"rotate({turn} {x} {y})") for x, y, turn in leaves),
        ellipse(52, 42, 6, 3, WHITE, opacity=0.6, transform="rotate(30 52 42)"))
