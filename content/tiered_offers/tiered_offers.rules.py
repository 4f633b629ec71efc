"""The tiered offers' pictures, and a body and a lobby badge for each of their themes."""

from art import *
from rules import *

# Theme: the picture, its disc and the title's copy key.
THEMES = {"spaday": ("♨️", TEAL, "Popup_IAP_TieredOffer_SpaDay_Title")}

sprite("tiered_offer_done", icon("✅", 256, disc=GREEN))
for theme, (glyph, colour, title) in THEMES.items():
    sprite(f"tiered_offer_art_{theme}", icon(glyph, 256, disc=colour))
    sprite(f"special_offer_badge_tiered_{theme}", icon(glyph, 256, disc=colour, badge="🎁"))
    xml(f'<Template name="offer_popup_tiered_{theme}"><TieredOfferBody theme="{theme}" title="@{title}"/></Template>')
    xml(f'<Template name="offer_popup_tiered_{theme}_badge"><SpecialOfferBadge theme="tiered_{theme}"/></Template>')
