"""The downloadable look of each weekly sale in the theme that the live-ops schedule runs it in.

A sale is joined only once its theme's bundle has loaded, so each sale has one: "lo_" and the sale's name and theme.
Here it holds the sale's badge for the lobby; the sale windows add their themed pictures to the same atlas.
"""

from art import *
from kit.drawn_icons import bolt, framed, gem, hamper, popcorn, shopping_bags, sneaker, sparkle, up_arrow
from offers.art import ladder
from kit.drawn_only import refuse_emoji
from rules import *

THEME = "theme1"
# The sale, its badge's name, and how it looks.
SALES = [
    ("buyonegettwo", "ui_scheduled_offers_buy_one_get_two_icon_hud", framed(shopping_bags(), disc=CORAL, badge="1+2", size=170)),
    ("boosterpack", "ui_scheduled_offers_booster_pack_icon_hud", framed(sneaker(), disc=SKY, badge=bolt, size=170)),
    ("flashsale", "ui_scheduled_offers_flash_sale_icon_hud", framed(bolt(), disc=GOLD, badge="%", size=170)),
    ("progressivesale", "ui_scheduled_offers_progressive_sale_icon_hud", framed(ladder(), disc=TEAL, badge="3", size=170)),
    ("upsell", "ui_scheduled_offers_up_sell_icon_hud", framed(gem(), disc=LILAC, badge=up_arrow, size=170)),
    ("buyall", "ui_scheduled_offers_buy_all_icon_hud", framed(hamper(), disc=GREEN, badge=sparkle, size=170)),
    ("popcornsale", "ui_scheduled_offers_popcorn_sale_icon_hud", framed(popcorn(), disc=PINK, badge=sparkle, size=170)),
]

for sale, badge, picture in SALES:
    sprite(f"{badge}_{THEME}", picture, bundle=f"lo_{sale}_{THEME}", atlas=f"{sale}_{THEME}")

# Every sale's badge is drawn: the bags, the boosters, the flash, the ladder, the gem, the hamper and the popcorn.
refuse_emoji(drawn={f"{badge}_{THEME}" for _, badge, _ in SALES})
