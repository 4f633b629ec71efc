"""The shop banners' own subjects drawn in the kit's style on a 128 sheet."""

from art import CORAL, GOLD, PLUM, WHITE, circle, darker, glossy, group, lighter, path, rect, star
from kit.drawn_icons import OUTLINE, THIN, gem

GLINT = dict(fill=WHITE, opacity=0.5)


def treasure_chest(wood="#E0A060", metal=GOLD):
    """A chest of the spa's riches: a domed lid under gold bands, a gem set in its lock, coins spilling at its foot."""
    return group(
        path("M14 62 Q14 26 64 26 Q114 26 114 62Z", glossy(lighter(wood, 0.12)), **OUTLINE),
        rect(12, 60, 104, 52, glossy(wood), radius=8, **OUTLINE),
        *(path(f"M{x} 28 Q{x - 2} 44 {x} 62 V112", "none", stroke=PLUM, stroke_width=16) for x in (34, 94)),
        *(path(f"M{x} 28 Q{x - 2} 44 {x} 62 V112", "none", stroke=metal, stroke_width=9) for x in (34, 94)),
        rect(8, 56, 112, 12, glossy(metal), radius=5, **OUTLINE),
        rect(48, 58, 32, 34, glossy(metal), radius=8, **OUTLINE),
        group(gem(), transform="translate(52 62) scale(0.19)"),
        rect(20, 72, 6, 30, radius=3, **GLINT),
        *(group(circle(x, y, 11, darker(metal, 0.2), **THIN), circle(x, y - 3, 11, glossy(metal), **THIN),
                star(x, y - 3, 5, lighter(metal, 0.6))) for x, y in ((100, 114), (116, 108), (110, 96))),
        star(108, 18, 10, glossy(metal), points=4, inner=0.35, **THIN))
