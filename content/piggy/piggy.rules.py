"""The piggy bank's pictures: a pig for each tier, empty and full."""

from art import *
from kit.drawn_icons import gem, mark, sparkle
from rules import *

# One colour a tier, from the first pot to the richest: rose, silver and gold.
TIER_COLOURS = [PINK, "#BFD3E6", GOLD]


def piggy(colour, full):
    """A pig on a disc of its tier; a full one glows and holds gems."""
    parts = []
    if full:
        parts.append(circle(128, 128, 124, lighter(GOLD, 0.5), opacity=0.55))
    disc = colour if full else mix(colour, GREY, 0.55)
    parts.append(circle(128, 132, 104, glossy(disc), stroke=WHITE, stroke_width=8))
    parts.append(emoji("🐷", 128, 136, 150, None if full else mix(GREY, WHITE, 0.2)))
    if full:
        parts += [mark(gem, 70, 66, 64), mark(gem, 190, 60, 56), mark(sparkle, 204, 196, 48)]
    else:
        parts.append(circle(128, 44, 12, darker(disc, 0.3)))
    return svg(256, 256, *parts)


for tier, colour in enumerate(TIER_COLOURS):
    sprite(f"ui_piggybank_icon_tier_{tier}_full", piggy(colour, True))
    sprite(f"ui_piggybank_icon_tier_{tier}_empty", piggy(colour, False))


