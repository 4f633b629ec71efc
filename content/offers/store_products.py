"""Every store product that an offer sells, with its price and the kind of purchase it is.

The shop's catalogue lists them beside the gem packs. A test checks that every product id of the built-in offer
catalogue and of the weekly sales is here, so that no offer reaches the store without a price.
"""

SPECIAL_OFFER, TIERED_OFFER, CHAINED_OFFER, SCHEDULED_OFFER = 4, 5, 11, 12  # ProductType

# Ids that carry no price of their own, in dollars.
_PRICED = {
    # Shop packs, the luxury pack and the no-ads pack.
    "offer01": 1.99, "offer02": 4.99, "offer03": 9.99, "offer04": 19.99, "offer05": 39.99, "offer06": 4.99,
    "offer08": 2.99,
    # The spa pass's premium track.
    "offer19": 7.99,
    # The piggy bank's first pots.
    "offer21": 2.99, "offer22": 3.99, "offer23": 4.99,
    # Premium managers alone, in a pack with extras, and in bundles of two to four.
    "premium_manager_a": 4.99, "manager_pack_a": 9.99, "manager_pack": 9.99,
    "offer15": 11.99, "offer14": 14.99, "offer13": 16.99,
    "discoffer1": 2.99, "discoffer2": 4.99, "discoffer5": 5.99, "discoffer4": 7.49, "discoffer3": 8.99,
    "tls_discoffer1": 4.99, "tls_discoffer4": 5.99, "tls_discoffer3": 7.49, "tls_discoffer2": 8.99,
}

# Ids whose last part is the price in cents.
_PRICE_CODED = [
    "wellnesspack.01099", "starterpack.0399", "tempnoads.01199",
    "noadsprog1.699", "noadsprog2.399", "noadsprog3.199", "noadsprog4.699", "noadsprog_renew.699",
    "tls_iap1.199", "tls_iap2.499", "tls_iap3.999", "tls_iap4.099", "tls_iap5.299", "tlscombo2.1199", "tlscombo3.1499", "tlscombo4.1699",
] + [f"piggybank.dt{tier}.{cents}" for tier, cents in enumerate([199, 399, 599, 899, 1299, 1999, 3499, 6499, 8999], 1)]

# The lobby's own offers: extra customers, the spring sale, bingo tokens, and the steps of the spa-day ladder,
# whose purchase moves the ladder on.
_LOBBY = {"offer_customers": 1.99, "offer_spring": 4.99, "offer_bingo": 2.99}
_TIERED = {"offer_tiered_1": 0.99, "offer_tiered_2": 2.99}

_CHAIN = {"chain_offer_1": 1.99, "chain_offer_2": 2.99, "chain_offer_3": 4.99, "chain_offer_4": 9.99,
          "chain_offer_5": 4.99}

_PROGRESSIVE = ["01.249", "02.449", "03.649", "04.899", "05.1399", "06.2199", "07.2999", "08.6499", "09.9499"]

# The weekly sales, as format code, segment and price in cents; one id (ba3.09) writes its cents with a point.
_WEEKLY = [
    "b1g2.01.199", "b1g2.02.399", "b1g2.03.599", "b1g2.04.899", "b1g2.05.1299", "b1g2.06.1999", "b1g2.07.3499",
    "b1g2.008.6499", "b1g2.09.8999",
    "bp.01.199", "bp.02.399", "bp.03.599", "bp.04.899", "bp.05.1299", "bp.06.1999", "bp.07.3499", "bp.08.6499",
    "bp.09.8999",
    "fs.01.299", "fs.02.499", "fs.03.699", "fs.04.999", "fs.05.1499", "fs.06.2499", "fs.07.4999", "fs.08.7499",
    "fs.09.9999",
    "upsell.01.349", "upsell.01.549", "upsell.03.799", "upsell.04.1199", "upsell.05.1799", "upsell.06.2999",
    "upsell.07.5999", "upsell.08.8999", "upsell.09.9999",
] + [f"ps{tier}.{segment}" for tier in (1, 2, 3) for segment in _PROGRESSIVE] + [
    "ba1.01.199", "ba2.01.199", "ba3.01.299", "ba1.02.399", "ba2.02.399", "ba3.02.599", "ba1.03.599", "ba2.03.599",
    "ba3.03.799", "ba1.04.899", "ba2.04.899", "ba3.04.1299", "ba1.05.1299", "ba2.05.1299", "ba3.05.1999",
    "ba1.06.1999", "ba2.06.1999", "ba3.06.2999", "ba1.07.2499", "ba2.07.2499", "ba3.07.3999", "ba1.08.6499",
    "ba2.08.6499", "ba3.08.8999", "ba1.09.7999", "ba2.09.7999", "ba3.09.119.99",
    "pc1.01.199", "pc2.01.199", "pc3.03.349", "pc1.02.399", "pc2.02.599", "pc3.02.699", "pc1.03.599", "pc2.03.899",
    "pc3.03.999", "pc1.04.799", "pc2.04.1099", "pc3.04.1199", "pc1.05.999", "pc2.05.1499", "pc3.05.1699",
    "pc1.06.1999", "pc2.06.2999", "pc3.06.3299", "pc1.07.2499", "pc2.07.4999", "pc3.07.5499", "pc1.08.5999",
    "pc2.08.8999", "pc3.08.9999", "pc1.09.5999", "pc2.09.8999", "pc3.09.9999",
]

# The store's listing of each product is written in the three languages, as a real store's is: the sheet shows the
# name in the player's language. Each name is the copy text "Store_Product_" and its key. A listing is plain words, as a
# store's is: the shop beside it shows the product's own drawn picture.
NAMES = {
    "WeeklySale": ("Weekly sale", "ウィークリーセール", "Promo de la semaine"),
    "PiggyBank": ("Piggy bank", "ブタの貯金箱", "Tirelire"),
    "TreasureChain": ("Treasure chain", "宝のチェーン", "Chaîne de trésors"),
    "NoAdverts": ("No adverts", "広告なし", "Sans publicité"),
    "EventSpaOffer": ("Event spa offer", "イベントスパのオファー", "Offre du spa éphémère"),
    "ManagerBundle": ("Manager bundle", "マネージャーセット", "Lot de gérants"),
    "SpaPass": ("Spa pass", "スパパス", "Pass spa"),
    "PremiumManager": ("Premium manager", "プレミアムマネージャー", "Gérant premium"),
    "WellnessGift": ("Wellness gift", "ウェルネスギフト", "Cadeau bien-être"),
    "StarterPack": ("Starter pack", "スターターパック", "Pack de bienvenue"),
    "LuxuryPack": ("Luxury pack", "ラグジュアリーパック", "Pack luxe"),
    "ExtraCustomers": ("Extra customers", "追加のお客様", "Clients en plus"),
    "SpringSale": ("Spring sale", "春のセール", "Soldes de printemps"),
    "BingoTokens": ("Bingo tokens", "ビンゴチケット", "Jetons de bingo"),
    "SpaDayLadder": ("Spa day ladder", "スパデーのはしご", "Échelle du jour spa"),
    "SpaPack": ("Spa pack", "スパパック", "Pack spa"),
}

# The name of a product, by the start of its id; the first match wins, and a product that none matches is a spa pack.
_NAMED = [
    ("weeklysales.", "WeeklySale"), ("piggybank.", "PiggyBank"), ("offer2", "PiggyBank"),
    ("chain_offer", "TreasureChain"), ("noads", "NoAdverts"), ("tempnoads", "NoAdverts"), ("offer06", "NoAdverts"),
    ("tls_iap", "EventSpaOffer"), ("tlscombo", "ManagerBundle"), ("offer19", "SpaPass"), ("offer1", "ManagerBundle"),
    ("disc", "PremiumManager"), ("tls_disc", "PremiumManager"), ("premium", "PremiumManager"),
    ("manager", "PremiumManager"), ("wellness", "WellnessGift"), ("starter", "StarterPack"), ("offer08", "LuxuryPack"),
    ("offer_customers", "ExtraCustomers"), ("offer_spring", "SpringSale"), ("offer_bingo", "BingoTokens"),
    ("offer_tiered", "SpaDayLadder"),
]


def _cents(text):
    return int(text.replace(".", "")) / 100


def _name(short_id):
    return next((name for start, name in _NAMED if short_id.startswith(start)), "SpaPack")


def products():
    """(short id, dollars, product type, name) of every offer product, in a fixed order; the name is a key of NAMES."""
    rows = [(short_id, dollars, SPECIAL_OFFER) for short_id, dollars in _PRICED.items()]
    rows += [(short_id, _cents(short_id.rsplit(".", 1)[1]), SPECIAL_OFFER) for short_id in _PRICE_CODED]
    rows += [(short_id, dollars, SPECIAL_OFFER) for short_id, dollars in _LOBBY.items()]
    rows += [(short_id, dollars, TIERED_OFFER) for short_id, dollars in _TIERED.items()]
    rows += [(short_id, dollars, CHAINED_OFFER) for short_id, dollars in _CHAIN.items()]
    rows += [(f"weeklysales.{sale}", _cents(sale.split(".", 2)[2]), SCHEDULED_OFFER) for sale in _WEEKLY]
    return [(short_id, dollars, kind, _name(short_id)) for short_id, dollars, kind in rows]
