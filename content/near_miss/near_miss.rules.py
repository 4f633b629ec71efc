"""The pictures of the last-chance pages."""

from art import *
from kit.drawn_icons import broken_heart, framed, two_guests
from kit.drawn_only import refuse_emoji
from rules import *

sprite("last_chance_life", framed(broken_heart()))
# The ground the shocked heroine stands on when a level's progress is at stake; she is her own figure over it.
sprite("talvenia-shock", svg(140, 200, ellipse(70, 186, 62, 11, PLUM, opacity=0.22)))
sprite("more_customers_pack", framed(two_guests(), disc=SKY, badge="+", badge_colour=GREEN, size=256))

# The lost life and the guests that a pack brings are both drawn.
refuse_emoji()
