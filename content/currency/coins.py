"""The coins of each map, which the currency icons and the upgrade cards draw alike."""

from art import *

# Each map has its own coins.
COINS = [(GOLD, 5), ("#FF9F5A", 6), ("#7FD6E8", 4), ("#F58FC2", 8), ("#B79CFF", 7)]
# Centres and radii, back to front, in a 256 square.
HEAPS = [
    [(128, 128, 112)],
    [(90, 112, 78), (162, 148, 78)],
    [(128, 84, 66), (76, 164, 66), (180, 164, 66)],
    [(92, 88, 54), (164, 88, 54), (58, 170, 54), (198, 170, 54), (128, 182, 58)],
    [(128, 56, 48), (88, 120, 48), (168, 120, 48), (52, 190, 48), (204, 190, 48), (128, 196, 52)],
]


def coin(colour, points):
    def draw(x, y, radius):
        return group(
            circle(x, y + radius * 0.1, radius, darker(colour, 0.25)),
            circle(x, y, radius, glossy(colour)),
            circle(x, y, radius * 0.73, darker(colour, 0.1)),
            star(x, y, radius * 0.52, lighter(colour, 0.6), points=points))
    return draw
