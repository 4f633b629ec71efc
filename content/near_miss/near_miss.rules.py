"""The pictures of the last-chance pages."""

from art import *
from kit.drawn_icons import broken_heart, framed, two_guests
from kit.drawn_only import refuse_emoji
from rules import *

sprite("last_chance_life", framed(broken_heart()))
sprite("more_customers_pack", framed(two_guests(), disc=SKY, badge="+", badge_colour=GREEN, size=256))

# The lost life and the guests that a pack brings are both drawn.
refuse_emoji()
