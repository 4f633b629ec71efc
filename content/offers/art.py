"""The offers' own signs drawn in the kit's style on a 128 sheet: the progressive sale's ladder and the treasure
chain's links."""

from art import GOLD, PLUM, WHITE, group, lighter, glossy, path, rect
from kit.drawn_icons import OUTLINE, THIN


def ladder(wood="#E0A060"):
    """A ladder of three rungs, leaning a little, that the progressive sale climbs step by step."""
    return group(
        *(rect(x, 8, 14, 114, glossy(wood), radius=6, **OUTLINE) for x in (28, 86)),
        *(rect(38, y, 52, 12, glossy(lighter(wood, 0.15)), radius=5, **THIN) for y in (26, 58, 90)),
        rect(31, 14, 5, 100, radius=2.5, fill=WHITE, opacity=0.45),
        transform="rotate(8 64 64)")


def chain_link(metal=GOLD):
    """Two gold links of a chain, one through the other: offers that follow each other."""
    return group(
        rect(10, 40, 66, 40, "none", radius=20, stroke=PLUM, stroke_width=18, transform="rotate(-30 43 60)"),
        rect(10, 40, 66, 40, "none", radius=20, stroke=glossy(metal), stroke_width=10, transform="rotate(-30 43 60)"),
        rect(52, 48, 66, 40, "none", radius=20, stroke=PLUM, stroke_width=18, transform="rotate(-30 85 68)"),
        rect(52, 48, 66, 40, "none", radius=20, stroke=glossy(lighter(metal, 0.1)), stroke_width=10, transform="rotate(-30 85 68)"),
        path("M24 50 Q30 40 40 38", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.6))
