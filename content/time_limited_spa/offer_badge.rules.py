"""The lobby badge of the event spa's offer: a gift for each of its three tiers, each grander than the one before."""

from art import *
from kit.drawn_icons import framed, gift, sparkle, sparkling_heart
from kit.drawn_only import refuse_emoji
from rules import sprite

# The tier's gift, its disc, and what the grander tiers add at its corner.
TIERS = [((SKY, GOLD), CORAL, None), ((PINK, WHITE), GOLD, sparkle), ((CORAL, GOLD), LILAC, sparkling_heart)]
for tier, ((box, ribbon), disc, badge) in enumerate(TIERS, start=1):
    sprite(f"lobby_tls_offer_{tier}", framed(gift(box, ribbon), disc=disc, badge=badge, size=160))
refuse_emoji()
