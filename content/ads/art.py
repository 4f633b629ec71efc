"""The adverts' television drawn in the kit's style on a 128 sheet: the screen an advert plays on, and the same struck
out for the no-ads pack, whose currency, flight, offer and badge all show it."""

from art import CORAL, PLUM, WHITE, circle, ellipse, glossy, group, path, rect
from kit.drawn_icons import OUTLINE, THIN, mark

STRUCK = "#E8405A"


def television(body=CORAL, screen="#9FDDF5"):
    """A little television on two feet, its two aerials up, an advert's play sign on its screen."""
    return group(
        path("M64 32 L40 8 M64 32 L88 8", stroke=PLUM, stroke_width=5, stroke_linecap="round"),
        *(circle(x, 8, 6, glossy(body), **THIN) for x in (40, 88)),
        *(rect(x, 100, 14, 18, glossy(body), radius=4, **THIN) for x in (30, 84)),
        rect(10, 30, 108, 78, glossy(body), radius=16, **OUTLINE),
        rect(22, 40, 72, 58, glossy(screen), radius=10, **THIN),
        path("M50 56 L72 69 L50 82Z", WHITE, **THIN),
        *(circle(106, y, 4.5, WHITE, **THIN) for y in (52, 70)),
        ellipse(36, 50, 8, 4, WHITE, opacity=0.6, transform="rotate(-30 36 50)"))


def prohibited():
    """No more of it: a red ring struck through, on white."""
    return group(circle(64, 64, 50, WHITE, **OUTLINE),
                 circle(64, 64, 38, "none", stroke=STRUCK, stroke_width=16),
                 path("M38 38 L90 90", stroke=STRUCK, stroke_width=16, stroke_linecap="butt"))


def no_adverts():
    """The television with its adverts struck out, the sign at its lower right."""
    return group(group(television(), transform="translate(2 2) scale(0.84)"), mark(prohibited, 96, 94, 62))
