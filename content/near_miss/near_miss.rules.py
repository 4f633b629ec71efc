"""The pictures of the last-chance pages."""

from art import *
from kit.drawn_icons import framed, two_guests
from kit.drawn_only import refuse_emoji
from rules import *

sprite("last_chance_life", icon("💔"))
sprite("more_customers_pack", framed(two_guests(), disc=SKY, badge="+", badge_colour=GREEN, size=256))

# A lost life is a generic sign; the guests that a pack brings are drawn.
refuse_emoji(generic={"last_chance_life"})
