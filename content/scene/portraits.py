"""Flat portraits, from the chest up, 560 by 800."""

from art import *

HAIR = "#7A4630"


def bust(skin, robe, hair_behind, hair_in_front, eyes, mouth=None):
    return svg(
        560, 800,
        hair_behind,
        rect(70, 540, 420, 420, glossy(robe), radius=170),
        path("M205 540 L280 680 L355 540Z", darker(skin, 0.08)),
        path("M200 545 L280 690 L360 545", stroke=lighter(robe, 0.6), stroke_width=30, stroke_linejoin="round"),
        ellipse(280, 370, 185, 180, skin),
        hair_in_front,
        *(eyes(x) for x in (205, 355)),
        *(ellipse(x, 445, 34, 20, CORAL, opacity=0.35) for x in (160, 400)),
        mouth or path("M240 455 Q280 500 320 455", stroke=PLUM, stroke_width=11, stroke_linecap="round"),
    )


def open_eye(x):
    return group(ellipse(x, 390, 20, 27, PLUM), circle(x + 7, 380, 7, WHITE))


def cucumber(x):
    return group(circle(x, 385, 48, GREEN), circle(x, 385, 39, "#DDF3C2"), star(x, 385, 24, "#B6DF93", points=6))


def heroine(mouth=None):
    return bust(
        "#FAD3B4", CORAL,
        group(circle(280, 125, 88, HAIR), ellipse(280, 345, 208, 195, HAIR)),
        group(path("M92 360 Q95 175 280 175 T468 360 Q350 330 300 250 Q230 335 92 360Z", HAIR), emoji("🌸", 410, 225, 120)),
        open_eye, mouth)


def guest():
    return bust(
        "#D9A077", "#FFFFFF",
        ellipse(280, 150, 120, 100, glossy("#FFB0C4")),
        path("M88 345 Q85 160 280 160 T472 345 Q280 250 88 345Z", glossy("#FFC4D2")),
        cucumber)
