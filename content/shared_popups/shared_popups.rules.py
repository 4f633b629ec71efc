"""The stars of the rating popup."""

from art import *
from rules import *

for name, fill, rim in [("rate_star", glossy(GOLD), darker(GOLD)), ("rate_star_empty", WHITE, "#DCC4AE")]:
    sprite(name, svg(160, 160, star(80, 86, 72, fill, stroke=rim, stroke_width=8, stroke_linejoin="round")))
