"""The upgrade window's cards and statistic icons."""

from art import *
from kit.drawn_icons import framed, score_star
from rules import *
from spas.saga import MAPS

sprite("upgrade_card_normal", panel(WHITE, radius=36, outline="#F3D2C6", lip=10, lip_colour="#EBC8BA"))
sprite("upgrade_card_tool", panel("#EAF6FF", radius=36, outline="#BFDDF2", lip=10, lip_colour="#A9CFE8"))
# The spa score is a star on lilac: on gold it read as one more coin beside a price.
sprite("upgrade_points", framed(score_star(), disc=LILAC))
sprite("upgrade_boost", icon("🚀", disc=TEAL))
sprite("upgrade_add_station", icon("➕", disc=GREEN))
sprite("locked", icon("🔒", 256))
sprite("stats_Duration_upgrade_icon", icon("⏱️", disc=SKY))
sprite("stats_Patience", icon("💗", disc=CORAL))
for index, _ in enumerate(MAPS):
    sprite(f"stats_Money_{index}", icon("💰", disc=GOLD))

# What each tool station does, for its description popup.
from spas.fixtures import TOOLS

for tool, (glyph, names, lines) in TOOLS.items():
    sprite(f"image_description_{tool}", icon(glyph, 256, disc=SKY, badge="✨", badge_colour=GOLD))
    copy(f"Popup_{tool}_Infographic_Title", *names)
    copy(f"Popup_{tool}_Infographic_Desc", *lines)
