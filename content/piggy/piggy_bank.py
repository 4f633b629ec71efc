"""The piggy bank drawn in the kit's style, on a 128 sheet: a round pig standing side on, its coin slot on its back."""

from art import PINK, PLUM, WHITE, circle, darker, ellipse, glossy, group, lighter, path, rect

OUTLINE = dict(stroke=PLUM, stroke_width=5, stroke_linejoin="round")
THIN = dict(stroke=PLUM, stroke_width=3.5, stroke_linejoin="round")


def piggy_bank(body=PINK):
    """A piggy bank in the colour of its body."""
    return group(
        *(rect(x, 92, 13, 22, glossy(darker(body, 0.12)), radius=5, **THIN) for x in (28, 44, 72, 88)),
        path("M18 70 Q4 66 8 56 Q12 48 18 56", stroke=PLUM, stroke_width=4.5, stroke_linecap="round"),
        path("M78 40 L88 16 L102 44Z", glossy(darker(body, 0.08)), **OUTLINE),
        ellipse(62, 72, 48, 36, glossy(body), **OUTLINE),
        ellipse(112, 74, 12, 15, glossy(lighter(body, 0.25)), **OUTLINE),
        *(ellipse(x, 74, 2.5, 4.5, PLUM) for x in (108, 116)),
        circle(94, 60, 4.5, PLUM),
        circle(96, 82, 6, lighter(PINK, 0.2), opacity=0.6),
        rect(48, 38, 28, 7, PLUM, radius=3.5),
        ellipse(40, 60, 13, 7, WHITE, opacity=0.45, transform="rotate(-20 40 60)"))


def hammer():
    """The little hammer that breaks a full piggy bank open."""
    return group(
        rect(56, 40, 16, 84, glossy("#C99467"), radius=7, transform="rotate(-35 64 82)", **THIN),
        rect(30, 14, 68, 34, glossy("#B9C3CF"), radius=8, transform="rotate(-35 64 31)", **OUTLINE),
        rect(40, 22, 30, 7, WHITE, radius=3.5, opacity=0.5, transform="rotate(-35 55 25)"))
