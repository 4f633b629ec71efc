"""The downloadable look of each weekly sale in the theme that the live-ops schedule runs it in.

A sale is joined only once its theme's bundle has loaded, so each sale has one: "lo_" and the sale's name and theme.
Here it holds the sale's badge for the lobby; the sale windows add their themed pictures to the same atlas.
"""

from art import *
from kit.drawn_icons import framed, gem, popcorn, shopping_bags, sparkle, up_arrow
from kit.drawn_only import refuse_emoji
from rules import *

THEME = "theme1"
# The sale, its badge's name, and how it looks.
SALES = [
    ("buyonegettwo", "ui_scheduled_offers_buy_one_get_two_icon_hud", framed(shopping_bags(), disc=CORAL, badge="1+2", size=170)),
    ("boosterpack", "ui_scheduled_offers_booster_pack_icon_hud", icon("🚀", 170, disc=SKY, badge="⚡")),
    ("flashsale", "ui_scheduled_offers_flash_sale_icon_hud", icon("⚡", 170, disc=GOLD, badge="%")),
    ("progressivesale", "ui_scheduled_offers_progressive_sale_icon_hud", icon("🪜", 170, disc=TEAL, badge="3")),
    ("upsell", "ui_scheduled_offers_up_sell_icon_hud", framed(gem(), disc=LILAC, badge=up_arrow, size=170)),
    ("buyall", "ui_scheduled_offers_buy_all_icon_hud", icon("🧺", 170, disc=GREEN, badge="✨")),
    ("popcornsale", "ui_scheduled_offers_popcorn_sale_icon_hud", framed(popcorn(), disc=PINK, badge=sparkle, size=170)),
]

for sale, badge, picture in SALES:
    sprite(f"{badge}_{THEME}", picture, bundle=f"lo_{sale}_{THEME}", atlas=f"{sale}_{THEME}")

# The bags, the gem and the popcorn are drawn; the rocket, the lightning, the ladder and the basket stay generic signs.
refuse_emoji(drawn={f"{badge}_{THEME}" for sale, badge, _ in SALES if sale in ("buyonegettwo", "upsell", "popcornsale")})
