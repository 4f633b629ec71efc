"""The special offers' pictures, and a card and a lobby badge for every theme that the offers use."""

from art import *
from rules import *

# Theme: the picture and the disc behind it.
THEMES = {
    "wellness": ("🌿", GREEN),
    "luxury": ("👑", GOLD),
    "newstarter": ("🎁", CORAL),
    "pack01": ("🧴", SKY),
    "pack02": ("🛁", TEAL),
    "pack03": ("🌸", PINK),
    "pack04": ("💆", LILAC),
    "pack05": ("💎", SKY),
    "ads": ("📺", LILAC),
    "springsale": ("🌷", PINK),
    "bingo": ("🎟️", LILAC),
}

for theme, (glyph, colour) in THEMES.items():
    sprite(f"special_offer_art_{theme}", icon(glyph, 256, disc=colour))
    sprite(f"special_offer_badge_{theme}", icon(glyph, 256, disc=colour, badge="%", badge_colour=CORAL))
    xml(f'<Template name="SpecialOffer_{theme}"><SpecialOfferCard theme="{theme}"/></Template>')
    xml(f'<Template name="offer_popup_{theme}_badge"><SpecialOfferBadge theme="{theme}"/></Template>')
