"""The pre-level window's backgrounds, stars and booster frames."""

from art import *
from rules import *

LOOKS = {"": ("#FFE3DA", CORAL), "-hard": ("#E6DBFF", "#8E6BD8"), "-superhard": ("#E0D0FF", "#6E3FC8")}


def sliced(width, height, border, *shapes):
    return svg(width, height, *shapes, slice=border)


for suffix, (paper, edge) in LOOKS.items():
    sprite(f"prelevel-background{suffix}", sliced(
        240, 240, 100,
        rect(20, 28, 200, 200, darker(edge, 0.35), 64, filter=shadow(blur=12, drop=8, opacity=0.5)),
        rect(20, 20, 200, 200, gradient(lighter(edge, 0.2), edge), 64),
        rect(36, 36, 168, 168, paper, 50),
    ))
    sprite(f"prelevel-title-background{suffix}", svg(
        720, 150,
        path("M0 14 H720 L676 75 L720 136 H0 L44 75Z", darker(edge, 0.3)),
        path("M0 6 H720 L676 67 L720 128 H0 L44 67Z", glossy(edge)),
    ))

sprite("prelevel-backround-lighter", panel("#FFF6F1", radius=40, outline="#F3D2C6"))
sprite("ui_prelevel_background_hardlevel", panel("#F4EEFF", radius=40, outline="#D6C8F5"))
sprite("prelevel_star_on", svg(128, 128, star(64, 66, 60, glossy(GOLD), filter=shadow())))
sprite("prelevel_star_off", svg(128, 128, star(64, 66, 60, "#D9C4C0")))
sprite("prelevel_star_hard", svg(128, 128, star(64, 66, 60, glossy("#9B6BE8"), filter=shadow())))
sprite("prelevel_star_hard_off", svg(128, 128, star(64, 66, 60, "#CBBCE6")))
sprite("prelevel_reward", icon("🎁", 96))
sprite("prelevel_booster_frame", sliced(160, 160, 60, rect(6, 6, 148, 148, "none", 44, stroke=GOLD, stroke_width=10)))
sprite("prelevel_hint_ring", svg(256, 256, circle(128, 128, 118, "none", stroke=GOLD, stroke_width=14)))
