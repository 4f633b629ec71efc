"""The tiered offers' pictures, and a body and a lobby badge for each of their themes."""

from art import *
from kit.drawn_icons import done_tick, framed, gift, hot_spring, pictured
from kit.drawn_only import refuse_emoji
from rules import *

# Theme: the picture, its disc and the title's copy key.
THEMES = {"spaday": (hot_spring, TEAL, "Popup_IAP_TieredOffer_SpaDay_Title")}

sprite("tiered_offer_done", framed(done_tick(), size=256))
for theme, (glyph, colour, title) in THEMES.items():
    sprite(f"tiered_offer_art_{theme}", pictured(glyph, 256, disc=colour))
    sprite(f"special_offer_badge_tiered_{theme}", pictured(glyph, 256, disc=colour, badge=gift))
    xml(f'<Template name="offer_popup_tiered_{theme}"><TieredOfferBody theme="{theme}" title="@{title}"/></Template>')
    xml(f'<Template name="offer_popup_tiered_{theme}_badge"><SpecialOfferBadge theme="tiered_{theme}"/></Template>')

# The spa day's hot spring, its gift and the tick of a bought tier are drawn.
refuse_emoji()
