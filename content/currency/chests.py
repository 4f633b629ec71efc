"""The card chest, drawn once for the shop's chests, the rewards that pay them and the card windows that open them."""

from art import *

# By chest kind, from the commonest.
CHEST_COLOURS = ["#B9835A", TEAL, "#9B7BE0", CORAL]


def chest_picture(colour):
    """A chest of cards: three cards of the rarer kinds peek over its domed lid, under straps and a gold lock."""
    edge = darker(colour, 0.3)
    peeking = [rect(100, 14, 56, 78, WHITE, radius=10, stroke=card, stroke_width=6, transform=f"rotate({angle} 128 130)")
               for angle, card in ((-22, SKY), (22, LILAC), (0, GOLD))]
    return svg(256, 256, ellipse(128, 238, 104, 12, "#5A355026"), *peeking,
               star(128, 44, 11, GOLD),
               rect(24, 62, 208, 114, glossy(lighter(colour, 0.2)), radius=54, stroke=edge, stroke_width=4),
               rect(28, 126, 200, 104, glossy(colour), radius=20, stroke=edge, stroke_width=4),
               *[rect(x, 64, 24, 164, glossy(darker(colour, 0.12)), radius=4) for x in (56, 176)],
               rect(18, 116, 220, 24, glossy(GOLD), radius=10, stroke=darker(GOLD, 0.2), stroke_width=3),
               rect(102, 102, 52, 64, glossy(GOLD), radius=14, stroke=darker(GOLD, 0.25), stroke_width=4),
               star(128, 136, 14, WHITE),
               *[star(x, y, r, WHITE) for x, y, r in ((30, 40, 9), (226, 56, 7), (214, 196, 6))])
