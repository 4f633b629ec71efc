"""The pictures of the energy window."""

from art import *
from kit.drawn_icons import alarm_clock, broken_heart, framed, heart, mark, sparkling_heart
from kit.drawn_only import refuse_emoji
from rules import *

sprite("energy_heart_big", framed(heart(), size=256))
sprite("energy_heart_big_empty", framed(broken_heart(), size=256))
sprite("energy_heart_big_infinite", svg(256, 256, mark(heart, 128, 128, 240), label("∞", 128, 108, 168, outline=PLUM)))
sprite("energy_heart_big_full", framed(sparkling_heart("#FF5C7A"), size=256))
sprite("energy_clock", framed(alarm_clock()))

# Lives are drawn, as their counter in the lobby is.
refuse_emoji()
