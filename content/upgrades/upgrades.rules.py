"""The upgrade window's cards and statistic icons."""

from art import *
from currency.coins import COINS, HEAPS, coin
from kit.drawn_icons import bolt, framed, padlock, pictured, score_star, sparkle, sparkling_heart, stopwatch
from kit.drawn_only import refuse_emoji
from rules import *
from spas.saga import MAPS

sprite("upgrade_card_normal", panel(WHITE, radius=36, outline="#F3D2C6", lip=10, lip_colour="#EBC8BA"))
sprite("upgrade_card_tool", panel("#EAF6FF", radius=36, outline="#BFDDF2", lip=10, lip_colour="#A9CFE8"))
# The spa score is a star on lilac: on gold it read as one more coin beside a price.
sprite("upgrade_points", framed(score_star(), disc=LILAC))
sprite("upgrade_boost", framed(bolt(), disc=TEAL))
sprite("upgrade_add_station", icon("➕", disc=GREEN))
sprite("locked", framed(padlock(), size=256))
sprite("stats_Duration_upgrade_icon", framed(stopwatch(CORAL), disc=SKY))
sprite("stats_Patience", framed(sparkling_heart(), disc=CORAL))
# Higher prices are paid in the map's own coins, which a green disc shows whatever their colour.
for index, _ in enumerate(MAPS):
    pair = coin(*COINS[index])
    sprite(f"stats_Money_{index}", framed(group(*(pair(*place) for place in HEAPS[1]), transform="scale(0.5)"), disc=GREEN))

# What each tool station does, for its description popup.
from spas.fixtures import TOOLS

for tool, (glyph, names, lines) in TOOLS.items():
    sprite(f"image_description_{tool}", pictured(glyph, 256, disc=SKY, badge=sparkle))
    copy(f"Popup_{tool}_Infographic_Title", *names)
    copy(f"Popup_{tool}_Infographic_Desc", *lines)

# A boost, a locked upgrade and the patience are drawn; the added station keeps its generic plus.
refuse_emoji(drawn={"upgrade_boost", "locked", "stats_Patience"})
