"""The pictures of the weekly sales' windows for each theme that the live-ops schedule runs them in, beside the sale's
lobby badge in the sale's own bundle, which is fetched when the sale starts."""

from art import *
from kit.drawn_icons import bolt, gift, mark, pictured, popcorn, shopping_bags, sneaker, sparkle, up_arrow
from kit.drawn_only import refuse_emoji
from offers.art import ladder
from rules import *

THEMES = ["theme1"]

# By kind: the bundle's name, the sprites' stem, and the glyph and colour of its pictures.
SALES = [
    ("buyonegettwo", "buy_one_get_two", gift, CORAL),
    ("boosterpack", "booster_pack", sneaker, SKY),
    ("flashsale", "flash_sale", bolt, GOLD),
    ("progressivesale", "progressive_sale", ladder, GREEN),
    ("upsell", "up_sell", up_arrow, LILAC),
    ("buyall", "buy_all", shopping_bags, PINK),
    ("popcornsale", "popcorn_sale", popcorn, CORAL),
]

# The pictures of each kind's popup besides its badge.
PICTURES = {
    "buy_one_get_two": ["image_bg", "image_container", "image_container_cover", "image_ribbon"],
    "booster_pack": ["image_bg"],
    "flash_sale": ["image_bg", "image_decoration"],
    "progressive_sale": ["image_bg1", "image_bg2", "image_bg3"],
    "up_sell": ["image_bg"],
    "buy_all": ["image_bg", "image_container", "image_window_right", "image_window_left"],
    "popcorn_sale": ["image_bg", "image_block_title", "image_container_S", "image_container_M", "image_container_L"],
}


def picture(part, colour, glyph):
    if part.startswith("image_bg"):
        return svg(360, 120, rect(0, 0, 360, 120, gradient(lighter(colour, 0.5), colour), 30),
                   mark(glyph, 70, 60, 84), mark(sparkle, 180, 60, 60), mark(glyph, 290, 60, 84))
    if part in ("image_ribbon", "image_block_title"):
        return panel(colour, radius=40, outline=WHITE, outline_width=6)
    if part.startswith("image_container"):
        return panel(lighter(colour, 0.8), radius=30, outline=colour, outline_width=6)
    if part.startswith("image_window"):
        return pictured(glyph, 160, disc=colour)
    return pictured(glyph, 200)


for theme in THEMES:
    for bundle, stem, glyph, colour in SALES:
        atlas = f"{bundle}_{theme}"
        where = dict(bundle=f"lo_{atlas}", atlas=atlas)
        for part in PICTURES[stem]:
            sprite(f"ui_scheduled_offers_{stem}_{part}_{theme}", picture(part, colour, glyph), **where)

# Every sale's pictures are drawn, as their lobby badges are: the gift, the boosters, the flash, the ladder, the rise,
# the bags and the popcorn.
refuse_emoji()
