"""The icon of every currency. A higher version of cash or gems is a bigger heap."""

from art import *
from ads.art import no_adverts, television
from bingo.art import bingo_ticket
from currency.chests import CHEST_COLOURS, chest_picture
from currency.coins import COINS, HEAPS, coin
from kit.drawn_icons import *
from kit.drawn_only import refuse_emoji
from rules import *

VERSIONS = range(4)


def gem_piece(x, y, radius):
    return mark(gem, x, y, radius * 2.1)


def heap(draw, size, box=None):
    pieces = [draw(*place) for place in HEAPS[min(max(size - 1, 0), len(HEAPS) - 1)]]
    if not box:
        return svg(256, 256, *pieces)
    return svg(256, 256, group(*pieces, transform="translate(26 -6) scale(0.8)"),
               rect(20, 150, 216, 100, glossy(box), radius=22), rect(108, 150, 40, 58, glossy(GOLD), radius=12))


def currency(key, picture):
    sprite("currency_" + key, picture, atlas="currencies")


ICONS = {
    "energy": framed(heart()),
    "infinite_energy": svg(128, 128, mark(heart, 64, 64, 120), label("∞", 64, 54, 84, outline=PLUM)),
    # The boosters, the level's helpers and the guests are the game's own things, and are drawn in the kit's style.
    "boost_assistant_speed": framed(sneaker(), disc=TEAL),
    "boost_station_speed": framed(bolt(), disc="#9B7BE0"),
    "boost_coins": framed(coin_pair(), disc=GREEN, badge="x2"),
    "restore_patience_helper": framed(cupcake(), disc="#FF9EC0"),
    "freeze_helper": framed(snowflake(), disc="#4A90E2"),
    "more_time": framed(stopwatch(), badge="+", badge_colour=GREEN),
    "extra_time": framed(stopwatch(), badge="+", badge_colour=GREEN),
    "more_customers": framed(guest(), badge="+", badge_colour=GREEN),
    "extra_customers": framed(guest(), badge="+", badge_colour=GREEN),
    "item_part": framed(puzzle_piece()),
    "no_ads": framed(no_adverts()),
    "temporary_no_ads": framed(television(), badge=hourglass),
    "wild_card": framed(wild_card()),
    "bingo_token": framed(bingo_ticket()),
    "stars": framed(score_star()),
    "containers_box": framed(gift()),
}

for name, picture in ICONS.items():
    for version in VERSIONS:
        currency(f"{name}_{version}", picture)
currency("containers_parts_box", framed(parts_box()))
currency("home_decor_saga_furniture_icon_random", framed(sofa(), badge="?"))

# The shop's packs use their number as the version.
for version in range(9):
    currency(f"gems_{version}", heap(gem_piece, version, box={6: TEAL, 7: CORAL, 8: "#9B7BE0"}.get(version)))
for map_index, look in enumerate(COINS):
    sprite(f"inline_cash_{map_index}", heap(coin(*look), 1))
    for version in range(6):
        currency(f"coins_{map_index}_{version}", heap(coin(*look), version))

for kind, colour in enumerate(CHEST_COLOURS):
    for suffix in ["", *(f"_{version}" for version in VERSIONS)]:
        currency(f"chest_{kind}{suffix}", chest_picture(colour))

for address, name in [("quickshoes", "boost_assistant_speed"), ("service", "boost_station_speed"), ("doublecash", "boost_coins")]:
    sprite(f"icon_booster_{address}", ICONS[name])

# The currencies, the boosters, their parts' box, the helpers, the bingo's token and the no-ads packs are drawn.
refuse_emoji()
