"""The team bingo's own things drawn in the kit's style on a 128 sheet: the spa set's items, the lotus of the free cell,
the called ball and the chip a called number leaves on a card."""

from art import CORAL, GOLD, PINK, PLUM, TEAL, WHITE, circle, darker, ellipse, glossy, group, label, lighter, path, rect, star
from kit.drawn_icons import OUTLINE, THIN

GLINT = dict(fill=WHITE, opacity=0.5)


def lotus(petal=PINK, heart=GOLD):
    """A lotus open on the water: pointed petals in two rings about a golden heart, on its pad."""
    back = [(-52, 0.9), (52, 0.9), (-26, 1.0), (26, 1.0)]
    front = [(-40, 0.78), (40, 0.78), (0, 0.95)]

    def petal_at(turn, reach, colour):
        tip = 74 - 62 * reach
        return path(f"M64 90 C44 78 50 {tip + 24:.0f} 64 {tip:.0f} C78 {tip + 24:.0f} 84 78 64 90Z", glossy(colour), **THIN,
                    transform=f"rotate({turn} 64 90)")
    return group(
        ellipse(64, 100, 58, 18, glossy("#6CC24A"), **OUTLINE),
        path("M64 100 L98 92", stroke=darker("#6CC24A", 0.25), stroke_width=4, stroke_linecap="round"),
        *(petal_at(turn, reach, lighter(petal, 0.25)) for turn, reach in back),
        *(petal_at(turn, reach, petal) for turn, reach in front),
        ellipse(64, 86, 14, 7, glossy(heart), **THIN),
        ellipse(58, 40, 3, 8, **GLINT))


def folded_towel(cloth=WHITE, stripe=TEAL):
    """A fluffy towel folded in three, rolled at its front, with a stripe along its edge."""
    return group(
        rect(14, 72, 100, 38, glossy(lighter(stripe, 0.7)), radius=14, **OUTLINE),
        rect(18, 50, 92, 34, glossy(lighter(stripe, 0.8)), radius=14, **OUTLINE),
        rect(22, 26, 84, 36, glossy(cloth), radius=16, **OUTLINE),
        path("M30 52 H98", stroke=stripe, stroke_width=6, stroke_linecap="round"),
        path("M24 100 H104", stroke=stripe, stroke_width=6, stroke_linecap="round"),
        rect(32, 32, 30, 6, radius=3, **GLINT))


def bingo_ball(colour=CORAL, number="7"):
    """A bingo ball just called: a glossy ball with its number on a white face."""
    return group(
        circle(64, 66, 54, glossy(colour), **OUTLINE),
        circle(64, 66, 30, WHITE, **THIN),
        label(number, 64, 68, 36, fill=PLUM),
        ellipse(40, 36, 12, 7, transform="rotate(-35 40 36)", **GLINT))


def chip(colour=CORAL):
    """The chip a called number leaves on a card: a round counter with its ridged rim and a star on its face."""
    return group(
        circle(64, 70, 50, darker(colour, 0.25), **OUTLINE),
        circle(64, 62, 50, glossy(colour), **OUTLINE),
        circle(64, 62, 34, "none", stroke=WHITE, stroke_width=6, stroke_dasharray="10 8"),
        star(64, 64, 20, glossy(GOLD), **THIN),
        ellipse(42, 38, 10, 5, transform="rotate(-30 42 38)", **GLINT))


def bingo_ticket(paper=CORAL):
    """The bingo's token: a ticket with a notch on either side, its tear line and a called ball printed on it."""
    outline = "M10 30 H118 V52 A12 12 0 0 0 118 76 V98 H10 V76 A12 12 0 0 0 10 52Z"
    return group(
        path(outline, glossy(paper), **OUTLINE),
        path("M88 36 V92", "none", stroke=WHITE, stroke_width=4, stroke_dasharray="6 6", opacity=0.8),
        circle(50, 64, 22, WHITE, **THIN),
        circle(50, 64, 13, glossy(GOLD)),
        star(50, 64, 7, WHITE),
        rect(98, 44, 10, 40, lighter(paper, 0.45), radius=4),
        transform="rotate(-12 64 64)")
