"""Flat portraits, from the chest up, 560 by 800."""

from art import *
from kit.drawn_icons import blossom, mark

HAIR = "#7A4630"


def bust(skin, robe, hair_behind, hair_in_front, eyes, mouth=None, top=0, height=800, collar=None):
    """`top` and `height` crop the sheet: a head and shoulders for a pin, say."""
    return svg(
        560, height, group(
        hair_behind,
        rect(70, 540, 420, 420, glossy(robe), radius=170),
        path("M205 540 L280 680 L355 540Z", darker(skin, 0.08)),
        path("M200 545 L280 690 L360 545", stroke=collar or lighter(robe, 0.6), stroke_width=30, stroke_linejoin="round"),
        ellipse(280, 370, 185, 180, skin),
        hair_in_front,
        *(eyes(x) for x in (205, 355)),
        *(ellipse(x, 445, 34, 20, CORAL, opacity=0.35) for x in (160, 400)),
        mouth or path("M240 455 Q280 500 320 455", stroke=PLUM, stroke_width=11, stroke_linecap="round"),
        transform=f"translate(0 {-top})"),
    )


def open_eye(x):
    return group(ellipse(x, 390, 20, 27, PLUM), circle(x + 7, 380, 7, WHITE))


# The heroine has one look wherever she is drawn, the one she has in the level: auburn hair in a ponytail with a
# flower in it, and a teal dress. Her hair is the result screen's own, from its 400 x 560 sheet, where her head is
# 96 wide at (200, 182), scaled to the 185 at (280, 370) of a bust.
HEROINE_SKIN, HEROINE_HAIR, HEROINE_DRESS = "#F6C9A4", "#7A4632", TEAL


def _from_result_sheet(*shapes):
    return group(*shapes, transform="translate(-106 19) scale(1.93)")


HEROINE_BEHIND = _from_result_sheet(path("M150 76Q70 60 66 160Q62 240 88 292Q122 230 130 130Z", glossy(HEROINE_HAIR)),
                                    ellipse(200, 160, 112, 108, glossy(HEROINE_HAIR)))
HEROINE_IN_FRONT = _from_result_sheet(
    path("M100 170Q104 62 200 66Q298 62 300 170Q262 150 232 108Q180 156 100 170Z", glossy(HEROINE_HAIR)),
    mark(blossom, 278, 98, 66))


def heroine_head():
    """Her head and shoulders on a square sheet, for the map."""
    return bust(HEROINE_SKIN, HEROINE_DRESS, HEROINE_BEHIND, HEROINE_IN_FRONT, open_eye, top=110, height=560,
                collar=WHITE)

