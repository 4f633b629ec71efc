"""The shop's own pictures: its backdrop, the free cash of each map, and the signs of its special cards."""

from ads.art import television
from art import *
from kit.drawn_icons import framed, gift, mark, shopping_bags, sparkle
from kit.drawn_only import refuse_emoji
from rules import *

# The coin colours of each map, as the currency icons have them.
MAP_COINS = [GOLD, "#FF9F5A", "#7FD6E8", "#F58FC2", "#B79CFF"]


def coin(x, y, radius, colour):
    return group(circle(x, y + radius * 0.1, radius, darker(colour, 0.25)), circle(x, y, radius, glossy(colour)),
                 circle(x, y, radius * 0.72, darker(colour, 0.1)), star(x, y, radius * 0.5, lighter(colour, 0.6)))


# A pale stage with soft diagonal ribbons, drawn with shapes so that it stays sharp at any size.
stripes = [rect(-200 + 140 * step, -100, 56, 900, mix(CREAM, PINK, 0.16), transform=f"rotate(24 {140 * step} 300)")
           for step in range(12)]
sprite("shop_backdrop", svg(1024, 512, rect(0, 0, 1024, 512, gradient(mix(CREAM, SKY, 0.12), mix(CREAM, PINK, 0.25))),
                            *stripes, rect(0, 476, 1024, 36, mix(CREAM, GOLD, 0.18))))
sprite("shop_more", framed(shopping_bags()))
sprite("shop_tv", framed(television()))
sprite("shop_sparkle", framed(sparkle()))
for map_index, colour in enumerate(MAP_COINS):
    sprite(f"coins_free_{map_index}", svg(256, 256, coin(92, 150, 70, colour), coin(164, 132, 70, colour),
                                          mark(gift, 190, 196, 96)))

# The bags, the sparkle, the free cash's gift and the advert's television are drawn.
refuse_emoji()
