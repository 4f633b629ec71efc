"""The piggy bank's pictures: a piggy bank for each tier, empty and full."""

from art import *
from kit.drawn_icons import gem, mark, sparkle
from kit.drawn_only import refuse_emoji
from piggy.piggy_bank import piggy_bank
from rules import *

# One colour a tier, from the first pot to the richest: rose, silver and gold.
TIER_COLOURS = [PINK, "#BFD3E6", GOLD]


def piggy(colour, full):
    """A piggy bank of its tier's colour on a disc; an empty one is greyed, a full one glows and holds gems."""
    parts = []
    if full:
        parts.append(circle(128, 128, 124, lighter(GOLD, 0.5), opacity=0.55))
    disc = colour if full else mix(colour, GREY, 0.55)
    parts.append(circle(128, 132, 104, glossy(lighter(disc, 0.45)), stroke=WHITE, stroke_width=8))
    parts.append(mark(lambda: piggy_bank(disc), 128, 140, 168))
    if full:
        # The gems stand to the right, clear of the sale sticker that the window puts on the left.
        parts += [mark(gem, 132, 36, 56), mark(gem, 194, 70, 64), mark(sparkle, 204, 196, 48)]
    return svg(256, 256, *parts)


for tier, colour in enumerate(TIER_COLOURS):
    sprite(f"ui_piggybank_icon_tier_{tier}_full", piggy(colour, True))
    sprite(f"ui_piggybank_icon_tier_{tier}_empty", piggy(colour, False))

refuse_emoji()
