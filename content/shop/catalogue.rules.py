"""What the shop sells, what the store lists it at, and what gems are worth in cash."""

import json

from bingo.token_products import token_rows
from cards.chest_products import chest_rows
from lottery_wheel.spin_product import spin_rows
from offers.store_products import NAMES, products as offer_products
from pipeline.model import ContentError
from pipeline.rule_files import Run
from rules import *

COINS, GEMS = 3, 4  # CurrencyType
COIN_PACK, GEM_PACK = 1, 2  # ProductType
MAPS = 5

# Gems and dollars. The short shop shows those with the sub-target 1.
GEM_PACKS = [(20, 0.99), (50, 1.99), (100, 3.99), (275, 9.99), (600, 19.99), (1300, 39.99), (2100, 59.99), (3750, 99.99)]
IN_PRE_SHOP = {3, 4, 7, 8}
# Cash and its price in gems.
COIN_PACKS = [(500, 40), (1500, 100), (4500, 250)]
# From which shortfall on, and the cash that one gem buys.
RATES = [(0, 10), (1000, 12), (5000, 15)]

PREFIX = "co.vornlab.spa."
packs = [(number, f"{PREFIX}gem{number:02}", gems, dollars) for number, (gems, dollars) in enumerate(GEM_PACKS, 1)]
# What an offer grants is written down when its purchase starts, so its row names only the product and its kind.
offers = [(f"{PREFIX}{short_id}", dollars, kind, name) for short_id, dollars, kind, name in offer_products()]

for name, (english, japanese, french) in NAMES.items():
    copy(f"Store_Product_{name}", english, japanese, french)
# A gem pack is listed by its count of gems, in words as the other listings are.
for number, _, gems, _ in packs:
    copy(f"Store_Product_Gems{number:02}", f"{gems:,} gems", f"ジェム{gems:,}個", f"{gems:,} gemmes")


def is_emoji(character):
    return ord(character) >= 0x1F000 or 0x2600 <= ord(character) < 0x27C0 or character == "\uFE0F"


def listing(sku, title, dollars, title_key=""):
    # A store's listing is plain words: the product's picture is the shop's own drawing beside it.
    if any(map(is_emoji, title + "".join(NAMES.get(title_key.removeprefix("Store_Product_"), ())))):
        raise ContentError(Run.current.origin(), f"the store listing '{title}' is written in plain words, without an emoji")
    return {"id": sku, "title": title, "titleKey": title_key, "price": dollars, "priceText": f"${dollars:.2f}",
            "currencyCode": "USD"}


table("shopProductDBs", [{"productId": sku, "dollarValue": dollars} for _, sku, _, dollars in packs] +
      [{"productId": sku, "dollarValue": dollars} for sku, dollars, _, _ in offers])
text("store_catalogue", json.dumps([listing(sku, f"{gems:,} gems", dollars, f"Store_Product_Gems{number:02}") for number, sku, gems, dollars in packs] +
                                   [listing(sku, NAMES[name][0], dollars, f"Store_Product_{name}") for sku, dollars, _, name in offers]), bundle="core")

gem_rows = [{"target": {"type": GEM_PACK, "target": number, "subTarget": int(number in IN_PRE_SHOP)}, "title": f"gem{number:02}",
             "sku": sku, "product": [{"type": GEMS, "count": gems}]} for number, sku, gems, _ in packs]
coin_rows = [{"target": {"type": COIN_PACK, "target": number}, "title": f"cash{number:02}",
              "price": {"type": GEMS, "count": price}, "product": [{"type": COINS, "count": cash}]}
             for number, (cash, price) in enumerate(COIN_PACKS, 1)]
offer_rows = [{"target": {"type": kind, "target": number}, "title": sku.removeprefix(PREFIX), "sku": sku}
              for number, (sku, _, kind, _) in enumerate(offers, 1)]
table("shopCommerceDB", {"contents": gem_rows + coin_rows + offer_rows + chest_rows() + token_rows() + spin_rows()})

table("currencyExchangeDBs", [{"map": map_id, "tier": tier, "type": COINS, "amountFrom": start, "rate": rate}
                              for map_id in range(1, MAPS + 1) for tier, (start, rate) in enumerate(RATES, 1)])
