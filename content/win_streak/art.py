"""The win streak's prize chest drawn in the kit's style, as the two halves that its prize windows show apart: the box,
its prize rising out of it, and the lid that springs open above it. The mini game's reward window shows the same chest."""

from art import GOLD, PLUM, WHITE, circle, darker, ellipse, glossy, group, lighter, path, rect, star
from kit.drawn_icons import OUTLINE, THIN, mark

BOX_SIZE, LID_SIZE = (260, 170), (260, 130)
GLINT = dict(fill=WHITE, opacity=0.5)


def _bands(x_positions, top, bottom, colour):
    """The chest's upright metal bands, over the wood."""
    return [rect(x - 11, top, 22, bottom - top, glossy(colour), radius=4, **THIN) for x in x_positions]


def chest_box(wood, prize, metal=GOLD):
    """The open box, 260 by 170: its dark inside, the prize rising out of it in a glow, then its front under metal bands,
    a rim along its top and a lock plate."""
    return (
        circle(130, 50, 50, lighter(metal, 0.55), opacity=0.8),
        rect(22, 62, 216, 30, darker(wood, 0.45), radius=10, **OUTLINE),
        mark(prize, 130, 44, 88),
        rect(20, 84, 220, 80, glossy(wood), radius=16, **OUTLINE),
        *_bands((62, 198), 88, 160, metal),
        rect(12, 76, 236, 22, glossy(metal), radius=8, **OUTLINE),
        rect(108, 90, 44, 46, glossy(metal), radius=10, **OUTLINE),
        circle(130, 106, 7, PLUM), rect(126, 108, 8, 16, PLUM, radius=3),
        rect(30, 104, 8, 44, radius=4, **GLINT),
    )


def chest_lid(wood, metal=GOLD):
    """The lid, 260 by 130, tipped back as it springs open: a dome under the same bands, its rim at its foot, and a glint
    of the riches under it."""
    dome = group(
        path("M22 104 Q22 34 130 34 Q238 34 238 104Z", glossy(lighter(wood, 0.12)), **OUTLINE),
        *(path(f"M{x} 40 Q{x - 3} 70 {x} 104", "none", stroke=PLUM, stroke_width=26) for x in (62, 198)),
        *(path(f"M{x} 40 Q{x - 3} 70 {x} 104", "none", stroke=metal, stroke_width=17) for x in (62, 198)),
        rect(12, 98, 236, 22, glossy(metal), radius=8, **OUTLINE),
        ellipse(92, 56, 26, 8, transform="rotate(-12 92 56)", **GLINT),
        transform="rotate(-6 130 110)")
    return (dome, star(232, 22, 14, glossy(metal), points=4, inner=0.35, **THIN),
            star(20, 40, 9, glossy(metal), points=4, inner=0.35, **THIN))
