"""What the shop sells of the card collections: one chest of each kind, for gems."""

from cards.catalogue import CHESTS

CHEST_PRODUCT, CHEST_CURRENCY, GEMS = 9, 19, 4  # ProductType, CurrencyType


def chest_rows():
    return [{"target": {"type": CHEST_PRODUCT, "target": kind}, "title": f"chest{kind}", "price": {"type": GEMS, "count": price},
             "product": [{"type": CHEST_CURRENCY, "count": 1, "id": kind}]} for kind, (_, _, price) in enumerate(CHESTS)]
