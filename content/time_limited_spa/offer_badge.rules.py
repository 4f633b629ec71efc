"""The lobby badge of the event spa's offer: a gift for each of its three tiers, the event's emblem set on it."""

from art import *
from rules import sprite

for tier, (glyph, disc) in enumerate((("🎁", CORAL), ("🎀", GOLD), ("💝", LILAC)), start=1):
    sprite(f"lobby_tls_offer_{tier}", icon(glyph, 160, disc=disc))
