"""The shop's entry for a paid spin of the lottery wheel, which the wheel looks up by its target alone."""

SPIN_PRODUCT, GEMS = 6, 4  # ProductType, CurrencyType
SPIN_PRICE = 25


def spin_rows():
    return [{"target": {"type": SPIN_PRODUCT, "target": 0, "subTarget": 0}, "title": "wheel_spin",
             "price": {"type": GEMS, "count": SPIN_PRICE}, "product": []}]
