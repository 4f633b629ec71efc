"""The endless level's own sign, drawn in the kit's style on a 128 sheet."""

from art import GOLD, LILAC, PLUM, WHITE, circle, lighter, path

LOOP = "M64 64 C48 38 14 36 14 64 C14 92 48 90 64 64 C80 38 114 36 114 64 C114 92 80 90 64 64Z"


def endless_loop(band=LILAC):
    """A ribbon looped on itself that never ends: the endless level's badge, with the golden guest-served pearl on it."""
    return [path(LOOP, stroke=PLUM, stroke_width=30, stroke_linejoin="round"),
            path(LOOP, stroke=lighter(band, 0.15), stroke_width=19, stroke_linejoin="round"),
            path("M26 56 C30 46 42 46 50 54", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.6),
            circle(96, 64, 9, GOLD, stroke=PLUM, stroke_width=4)]
