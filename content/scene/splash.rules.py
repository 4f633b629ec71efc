"""The loading splash: a lake at sunrise, a lotus, the heroine and a guest."""

from art import *
from rules import *


def lake_half(mirrored):
    scenery = group(
        rect(0, 0, 610, 563, gradient("#8FDCE0", "#D8F4EA", "#FFE9D2")),
        circle(610, 330, 210, "#FFF6DC", opacity=0.55),
        circle(610, 330, 140, "#FFF1BF", opacity=0.8),
        *(ellipse(x, y, width, width / 4, WHITE, opacity=0.7) for x, y, width in [(110, 95, 70), (160, 80, 50), (350, 50, 56)]),
        path("M0 250 Q90 170 200 260 T430 345 L0 345Z", "#93D1B8"),
        path("M0 300 Q120 250 260 320 T540 350 L0 350Z", "#63BD9E"),
        rect(0, 345, 610, 218, gradient("#7FDAD2", TEAL)),
        *(rect(x, y, width, 5, WHITE, radius=3, opacity=0.35) for x, y, width in [(470, 370, 150), (300, 410, 110), (410, 445, 80)]),
        transform="translate(610) scale(-1 1)" if mirrored else "",
    )
    return svg(610, 563, scenery)


def lotus():
    def petal(angle, length, colour):
        outline = f"M0 0 C-75 -{length * 0.35} -55 -{length * 0.75} 0 -{length} C55 -{length * 0.75} 75 -{length * 0.35} 0 0Z"
        return path(outline, gradient(lighter(colour, 0.55), colour), transform=f"translate(260 280) rotate({angle})")

    petals = [(72, 210, "#F57FA0"), (38, 235, "#FF96B0")]
    return svg(
        520, 340,
        ellipse(260, 285, 240, 42, glossy(GREEN)),
        *(petal(side * angle, length, colour) for angle, length, colour in petals for side in (-1, 1)),
        petal(0, 260, "#FFB0C4"),
    )


def bust(skin, robe, hair_behind, hair_in_front, eyes):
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
        path("M240 455 Q280 500 320 455", stroke=PLUM, stroke_width=11, stroke_linecap="round"),
    )


def open_eye(x):
    return group(ellipse(x, 390, 20, 27, PLUM), circle(x + 7, 380, 7, WHITE))


def cucumber(x):
    return group(circle(x, 385, 48, GREEN), circle(x, 385, 39, "#DDF3C2"), star(x, 385, 24, "#B6DF93", points=6))


HAIR = "#7A4630"
sprite("splash_left", lake_half(False))
sprite("splash_right", lake_half(True))
sprite("splash_lotus", lotus())
sprite("splash_heroine", bust(
    "#FAD3B4", CORAL,
    group(circle(280, 125, 88, HAIR), ellipse(280, 345, 208, 195, HAIR)),
    group(path("M92 360 Q95 175 280 175 T468 360 Q350 330 300 250 Q230 335 92 360Z", HAIR), emoji("🌸", 410, 225, 120)),
    open_eye))
sprite("splash_guest", bust(
    "#D9A077", "#FFFFFF",
    ellipse(280, 150, 120, 100, glossy("#FFB0C4")),
    path("M88 345 Q85 160 280 160 T472 345 Q280 250 88 345Z", glossy("#FFC4D2")),
    cucumber))
sprite("no_internet", icon("📡", disc=TEAL, badge="!"))
