"""The downloadable look of each weekly sale in the theme that the live-ops schedule runs it in.

A sale is joined only once its theme's bundle has loaded, so each sale has one: "lo_" and the sale's name and theme.
Here it holds the sale's badge for the lobby; the sale windows add their themed pictures to the same atlas.
"""

from art import *
from rules import *

THEME = "theme1"
# The sale, its badge's name, and how it looks.
SALES = [
    ("buyonegettwo", "ui_scheduled_offers_buy_one_get_two_icon_hud", icon("🛍️", 170, disc=CORAL, badge="1+2")),
    ("boosterpack", "ui_scheduled_offers_booster_pack_icon_hud", icon("🚀", 170, disc=SKY, badge="⚡")),
    ("flashsale", "ui_scheduled_offers_flash_sale_icon_hud", icon("⚡", 170, disc=GOLD, badge="%")),
    ("progressivesale", "ui_scheduled_offers_progressive_sale_icon_hud", icon("🪜", 170, disc=TEAL, badge="3")),
    ("upsell", "ui_scheduled_offers_up_sell_icon_hud", icon("💎", 170, disc=LILAC, badge="⬆️")),
    ("buyall", "ui_scheduled_offers_buy_all_icon_hud", icon("🧺", 170, disc=GREEN, badge="✨")),
    ("popcornsale", "ui_scheduled_offers_popcorn_sale_icon_hud", icon("🍿", 170, disc=PINK, badge="🎉")),
]

for sale, badge, picture in SALES:
    sprite(f"{badge}_{THEME}", picture, bundle=f"lo_{sale}_{THEME}", atlas=f"{sale}_{THEME}")
