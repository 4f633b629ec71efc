"""The special offers' pictures, and a card and a lobby badge for every theme that the offers use."""

from ads.art import no_adverts
from art import *
from bingo.art import bingo_ticket
from kit.drawn_icons import blossom, bubble_bath, crown, gem, gift, lotion, massage, pictured, tulip
from kit.drawn_only import refuse_emoji
from rules import *
from special_offers.art import wellness_sprig

# Theme: the picture and the disc behind it.
THEMES = {
    "wellness": (wellness_sprig, GREEN),
    "luxury": (crown, GOLD),
    "newstarter": (gift, CORAL),
    "pack01": (lotion, SKY),
    "pack02": (bubble_bath, TEAL),
    "pack03": (blossom, PINK),
    "pack04": (massage, LILAC),
    "pack05": (gem, SKY),
    "ads": (no_adverts, LILAC),
    "springsale": (tulip, PINK),
    "bingo": (bingo_ticket, LILAC),
}

for theme, (glyph, colour) in THEMES.items():
    sprite(f"special_offer_art_{theme}", pictured(glyph, 256, disc=colour))
    sprite(f"special_offer_badge_{theme}", pictured(glyph, 256, disc=colour, badge="%", badge_colour=CORAL))
    xml(f'<Template name="SpecialOffer_{theme}"><SpecialOfferCard theme="{theme}"/></Template>')
    xml(f'<Template name="offer_popup_{theme}_badge"><SpecialOfferBadge theme="{theme}"/></Template>')

# Every offer's picture is drawn, the wellness gift's sprig and the no-ads pack's television too.
refuse_emoji()
