"""The shop banners' own subjects drawn in the kit's style on a 128 sheet."""

from art import CORAL, GOLD, PLUM, WHITE, circle, darker, glossy, group, lighter, path, rect, star
from kit.drawn_icons import OUTLINE, THIN, gem

GLINT = dict(fill=WHITE, opacity=0.5)


def treasure_chest(wood="#C98A55", metal=GOLD):
    """A chest of the spa's riches: its domed lid raised on coins and a gem, under gold bands and a lock."""
    return group(
        *(circle(x, y, 11, glossy(metal), **THIN) for x, y in ((34, 52), (54, 44), (92, 48))),
        group(gem(), transform="translate(52 14) scale(0.36)"),
        path("M14 58 Q14 26 64 26 Q114 26 114 58Z", glossy(lighter(wood, 0.15)), **OUTLINE,
             transform="rotate(-8 14 58)"),
        rect(12, 58, 104, 58, glossy(wood), radius=8, **OUTLINE),
        *(rect(x, 58, 14, 58, glossy(darker(metal, 0.05)), **THIN) for x in (26, 88)),
        rect(8, 56, 112, 12, glossy(metal), radius=5, **OUTLINE),
        rect(52, 66, 24, 28, glossy(metal), radius=6, **OUTLINE),
        circle(64, 78, 4, PLUM),
        rect(18, 74, 6, 34, radius=3, **GLINT),
        star(110, 20, 10, glossy(metal), points=4, inner=0.35, **THIN))
