from art import *
from kit.drawn_icons import crown, framed, gift, hot_spring, sparkle, ticket
from kit.drawn_only import refuse_emoji
from rules import *
from shop.art import treasure_chest
from special_offers.art import wellness_sprig

# The shop's banners: a glossy card for each colour, lipped like the kit's buttons, on which white text reads.
CARDS = dict(teal=TEAL, sky=SKY, lilac=LILAC, coral=CORAL, gold=darker(GOLD, 0.12), green=GREEN, pink="#E87BA8")
for name, colour in CARDS.items():
    sprite(f"shop_banner_{name}", panel(colour, radius=36, outline=WHITE, outline_width=6, lip=10,
                                        lip_colour=darker(colour, 0.3)))

# What each banner holds, at a glance.
sprite("shop_banner_art_pack", framed(gift(), disc=lighter(TEAL, 0.4), size=160))
sprite("shop_banner_art_chest", framed(treasure_chest(), disc=lighter(GOLD, 0.4), size=160))
sprite("shop_banner_art_spa", framed(hot_spring(), disc=lighter(SKY, 0.4), size=160))
sprite("shop_banner_art_wellness", framed(wellness_sprig(), disc=lighter(GREEN, 0.4), size=160))
sprite("shop_banner_art_luxury", framed(crown(), disc=lighter(GOLD, 0.4), size=160))
sprite("shop_banner_art_starter", framed(gift(GOLD, CORAL), disc=lighter(CORAL, 0.4), badge=sparkle, size=160))
sprite("shop_banner_art_pass", framed(ticket(), disc=lighter(GOLD, 0.4), size=200))

# The spa's own things are drawn, as the offers' own badges are: the starter's gift, the chest of riches, the pass's
# ticket and the wellness gift's sprig too.
refuse_emoji()
