"""What the shop sells of the team bingo: packs of bingo tokens, for gems, each call a token."""

TOKEN_PRODUCT, TOKEN_CURRENCY, GEMS = 8, 20, 4  # ProductType, CurrencyType
# Tokens and their price in gems; the larger packs give more calls a gem.
TOKEN_PACKS = [(20, 30), (60, 80), (150, 180)]


def token_rows():
    return [{"target": {"type": TOKEN_PRODUCT, "target": number}, "title": f"bingo_tokens{number}",
             "price": {"type": GEMS, "count": price}, "product": [{"type": TOKEN_CURRENCY, "count": tokens}]}
            for number, (tokens, price) in enumerate(TOKEN_PACKS, 1)]
