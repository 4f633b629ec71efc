"""The kit's look: its sprites and its text styles. The templates beside this file only arrange them."""

import math

from art import *
from kit.drawn_icons import framed, gem, padlock
from kit.drawn_only import refuse_emoji
from rules import *

SAND = "#F3E2D0"
BUTTONS = dict(primary=GREEN, secondary=TEAL, accent=CORAL, gold=GOLD, ad=LILAC, sky=SKY, neutral=GREY)


def sliced(side, border, *shapes):
    return svg(side, side, *shapes, slice=border)


# --- Windows and panels. kit_round, kit_pill and kit_circle are white, to be tinted by an image's colour.
sprite("kit_window", sliced(
    240, 112,
    rect(40, 46, 160, 164, darker(SAND, 0.1), 56, filter=shadow(blur=12, drop=8, opacity=0.55)),
    rect(40, 40, 160, 160, CREAM, 56),
))
sprite("kit_header", svg(
    160, 132,
    path("M0 132V56A56 56 0 0 1 56 0H104A56 56 0 0 1 160 56V132Z", darker(TEAL, 0.18)),
    path("M0 123V56A56 56 0 0 1 56 0H104A56 56 0 0 1 160 56V123Z", gradient(lighter(TEAL, 0.22), TEAL)),
    rect(44, 12, 72, 8, WHITE, 4, opacity=0.3),
    slice=(64, 12, 64, 60),
))
sprite("kit_bar_header", svg(
    32, 132, rect(0, 0, 32, 132, darker(TEAL, 0.18)), rect(0, 0, 32, 123, gradient(lighter(TEAL, 0.22), TEAL)),
    slice=(8, 12, 8, 8),
))
# A gradient behind whole screens: a few pixels stretched show it as well as a screenful.
sprite("kit_page", svg(64, 64, rect(0, 0, 64, 64, gradient(CREAM, mix(CREAM, PINK, 0.22))), sharpest=1))
sprite("kit_round", panel(WHITE, radius=32))
sprite("kit_pill", sliced(104, 50, rect(0, 0, 104, 104, WHITE, 50)))
sprite("kit_circle", svg(128, 128, circle(64, 64, 63, WHITE)))
sprite("kit_card", panel(WHITE, radius=32, outline=SAND, lip=8, lip_colour=darker(SAND, 0.06)))
sprite("kit_field", panel(WHITE, radius=28, outline=darker(SAND, 0.12)))
sprite("kit_bubble", panel(WHITE, radius=32, soft_shadow=True))
sprite("kit_bubble_tail", svg(56, 30, path("M0 0H56L33 26Q28 31 23 26Z", WHITE)))
sprite("kit_glow", svg(256, 256, circle(128, 128, 128, radial("#FFFFFFFF", "#FFFFFF70", "#FFFFFF00"))))
# Glows behind whole windows are drawn a screen across: two pixels to a unit keep the rays' edges, and a full-size
# raster would cost a frame of its own.
sprite("kit_rays", svg(512, 512, path(
    "".join(f"M256 256L{256 + 256 * math.sin(a):.1f} {256 + 256 * math.cos(a):.1f}"
            f"L{256 + 256 * math.sin(a + 0.26):.1f} {256 + 256 * math.cos(a + 0.26):.1f}Z"
            for a in (math.tau * ray / 12 for ray in range(12))),
    radial("#FFFFFFFF", "#FFFFFF90", "#FFFFFF00"),
), sharpest=2))

# --- One button, round button, ribbon and bar for each colour.
for style, colour in BUTTONS.items():
    edge = darker(colour, 0.28)
    sprite(f"kit_button_{style}", svg(
        112, 112,
        rect(0, 10, 112, 102, edge, 38),
        rect(0, 0, 112, 102, glossy(colour), 38),
        rect(24, 8, 64, 12, WHITE, 6, opacity=0.35),
        slice=(44, 50, 44, 40),
    ))
    sprite(f"kit_disc_{style}", svg(
        112, 112,
        circle(56, 60, 52, edge),
        circle(56, 53, 49.5, glossy(colour), stroke=WHITE, stroke_width=5),
    ))
    sprite(f"kit_ribbon_{style}", svg(
        260, 120,
        path("M70 26H4L28 72L4 118H70ZM190 26H256L232 72L256 118H190Z", edge, stroke=edge, stroke_width=4),
        rect(48, 0, 164, 100, glossy(colour), 18),
        slice=(84, 40, 84, 30),
    ))
    sprite(f"kit_bar_{style}", svg(
        64, 44, rect(0, 0, 64, 44, glossy(colour), 22), rect(14, 6, 36, 8, WHITE, 4, opacity=0.35), slice=(22, 21, 22, 21)
    ))
sprite("kit_badge", sliced(60, 29, rect(2, 2, 56, 56, glossy(CORAL), 28, stroke=WHITE, stroke_width=4)))
sprite("kit_knob", svg(88, 88, circle(44, 42, 33, WHITE, filter=shadow(blur=3, drop=3, opacity=0.45))))

# --- White signs for round buttons.
SIGNS = dict(
    close="M18 18L46 46M46 18L18 46",
    plus="M32 13V51M13 32H51",
    minus="M13 32H51",
    check="M13 34L26 47L51 19",
    left="M39 13L20 32L39 51",
    right="M25 13L44 32L25 51",
    up="M13 40L32 21L51 40",
    down="M13 24L32 43L51 24",
    info="M32 30V52M32 13V13.5",
    help="M20 21C21 7 45 7 44 22C44 30 32 30 32 39M32 54V54.5",
    pause="M22 15V49M42 15V49",
    play="M23 15V49L49 32ZM31 26V38L39 32Z",
)
for name, outline in SIGNS.items():
    sprite(f"kit_{name}", svg(64, 64, path(outline, stroke=WHITE, stroke_width=11)))
sprite("kit_lock", framed(padlock()))
sprite("kit_spinner", svg(128, 128, *(
    circle(64 + 46 * math.sin(math.tau * dot / 10), 64 - 46 * math.cos(math.tau * dot / 10), 5 + dot * 0.8, WHITE,
           opacity=0.2 + dot * 0.088)
    for dot in range(10)
)))

# --- What <sprite name=...> shows inside a text.
sprite("inline_coin", svg(
    128, 128,
    circle(64, 67, 56, darker(GOLD, 0.25)),
    circle(64, 61, 56, glossy(GOLD)),
    circle(64, 61, 41, darker(GOLD, 0.1)),
    star(64, 63, 28, lighter(GOLD, 0.6), stroke=lighter(GOLD, 0.6), stroke_width=6),
))
sprite("inline_gems", framed(gem()))
# The gem of every price is drawn, as the gems' own icon is.
refuse_emoji(drawn={"inline_gems", "kit_lock"})


# --- Text styles.
def outlined(size, edge, **more):
    return dict(fontSize=size, color=WHITE, outlineColor=edge, shadowColor=edge, **more)


TEXT_STYLES = {
    "body": dict(fontSize=44, color=PLUM),
    "heading": dict(fontSize=58, color=PLUM),
    "caption": dict(fontSize=34, color=lighter(PLUM, 0.25)),
    "title": outlined(68, darker(TEAL, 0.4)),
    "light": outlined(44, PLUM),
    "number": outlined(56, PLUM, wrap="false"),
    "display": outlined(110, PLUM, gradientTop="#FFF6C8", gradientBottom=GOLD),
    **{f"on_{style}": outlined(48, darker(colour, 0.42), wrap="false") for style, colour in BUTTONS.items()},
}
xml('<Template name="Text" params="style=body">{}</Template>'.format("".join(
    element("Text", **{"if": f"$style == {style}"}, **settings) for style, settings in TEXT_STYLES.items()
)))
