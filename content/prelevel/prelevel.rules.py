"""The pre-level window's backgrounds, stars and booster frames."""

from art import *
from kit.drawn_icons import framed, gift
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
sprite("prelevel_reward", framed(gift(), size=96))
sprite("prelevel_booster_frame", sliced(160, 160, 60, rect(6, 6, 148, 148, "none", 44, stroke=GOLD, stroke_width=10)))
# A frame round the whole slot after a loss, the slot's Recommended tag inside it: a circle about the slot cut across the tag.
sprite("prelevel_hint_ring", sliced(160, 160, 60, rect(8, 8, 144, 144, "none", 48, stroke=GOLD, stroke_width=12)))

# The upgrade variant's screen, its tabs and its cards.
for suffix, (paper, edge) in {"": LOOKS[""], "-hard": LOOKS["-hard"]}.items():
    sprite(f"ui_prelevel_image_bg{suffix}", sliced(
        240, 240, 100,
        rect(20, 28, 200, 200, darker(edge, 0.35), 64, filter=shadow(blur=12, drop=8, opacity=0.5)),
        rect(20, 20, 200, 200, gradient(lighter(edge, 0.2), edge), 64),
        rect(36, 36, 168, 168, paper, 50),
    ))
    sprite(f"ui_prelevel_image_container_bg{suffix}", panel(lighter(paper, 0.5), radius=40, outline=darker(paper, 0.08)))
    sprite(f"ui_prelevel_image_mission_bg{suffix}", panel(darker(paper, 0.05), radius=36))
    sprite(f"ui_prelevel_image_tab{suffix}", panel(darker(paper, 0.2), radius=40, lip=8, lip_colour=darker(paper, 0.35)))
for colour, fill in {"blue": SKY, "orange": GOLD}.items():
    sprite(f"ui_upgrade_image_{colour}_filled", svg(40, 22, rect(0, 0, 40, 22, glossy(fill), 10)))
    sprite(f"ui_upgrade_image_{colour}_empty", svg(40, 22, rect(0, 0, 40, 22, "#5A355030", 10)))
for kind, tint in {"speed": "#EAF6FF", "revenue": "#FFF4DD"}.items():
    sprite(f"ui_upgrade_image_{kind}_bg", panel(tint, radius=36, outline=darker(tint, 0.1), lip=10, lip_colour=darker(tint, 0.16)))
    sprite(f"ui_upgrade_image_{kind}_bg_max", panel(tint, radius=36, outline=GOLD, outline_width=8, lip=10, lip_colour=darker(GOLD, 0.2)))
