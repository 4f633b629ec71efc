"""The special offers' pictures, and a card and a lobby badge for every theme that the offers use."""

from art import *
from kit.drawn_icons import bubble_bath, gem, gift, pictured
from kit.drawn_only import refuse_emoji
from rules import *

# Theme: the picture and the disc behind it.
THEMES = {
    "wellness": ("🌿", GREEN),
    "luxury": ("👑", GOLD),
    "newstarter": (gift, CORAL),
    "pack01": ("🧴", SKY),
    "pack02": (bubble_bath, TEAL),
    "pack03": ("🌸", PINK),
    "pack04": ("💆", LILAC),
    "pack05": (gem, SKY),
    "ads": ("📺", LILAC),
    "springsale": ("🌷", PINK),
    "bingo": ("🎟️", LILAC),
}

for theme, (glyph, colour) in THEMES.items():
    sprite(f"special_offer_art_{theme}", pictured(glyph, 256, disc=colour))
    sprite(f"special_offer_badge_{theme}", pictured(glyph, 256, disc=colour, badge="%", badge_colour=CORAL))
    xml(f'<Template name="SpecialOffer_{theme}"><SpecialOfferCard theme="{theme}"/></Template>')
    xml(f'<Template name="offer_popup_{theme}_badge"><SpecialOfferBadge theme="{theme}"/></Template>')

# The starter's gift, the bath pack's bath and the gem pack's gem are drawn; the other themes' signs stay generic.
refuse_emoji(drawn={f"special_offer_{kind}_{theme}" for theme in ("newstarter", "pack02", "pack05") for kind in ("art", "badge")})
