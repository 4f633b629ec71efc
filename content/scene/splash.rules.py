"""The loading splash: a lake at sunrise, a lotus, the heroine and a guest."""

from art import *
from customers.kinds import KINDS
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


sprite("splash_left", lake_half(False))
sprite("splash_right", lake_half(True))
sprite("splash_lotus", lotus())
# The heroine and a regular guest are their level figures, from the knees up, turned towards the lotus; each stands
# in a 560 x 800 frame at the screen's foot.
FIGURES = {"heroine": ("heroine", "0 -500", 480, 160), "guest": (KINDS["SpaRegular"].look, "0 -500", 480, 200)}
for name, (look, position, scale, turn) in FIGURES.items():
    xml(f'<Template name="splash_figure_{name}"><Node position="{position}"><person_{look} scale="{scale}" '
        f'rotation="0 {turn} 0"/></Node></Template>', bundle="prefab")
sprite("no_internet", icon("📡", disc=TEAL, badge="!"))
sprite("no_room", icon("💾", disc=TEAL, badge="!"))
