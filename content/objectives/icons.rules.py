"""The icons of objectives and constraints, and of the offers that mend a near miss."""

from ads.art import television
from art import *
from kit.drawn_icons import *
from rules import *

# Goals and constraints are drawn, the clock of a level's time and the bin of what may not be thrown away among them.
DRAWN_OBJECTIVES = {"tips": tip_jar, "customer": guest, "likes": heart_bubble}
FORBIDDEN = {"requests_dontlose": broken_heart}
# The glyph or the drawing, and the badge. Each has a twin for the offer that an advert pays for, badged with the
# adverts' television.
FIXES = {
    "timer": (alarm_clock, "+"),
    "happiness": (smile, None),
    "customers": (two_guests, None),
    "customers_detailed": (two_guests, "+"),
    "item_dontdiscard": (waste_bin, "🚫"),
}


sprite("timer-large", framed(alarm_clock()))
for name, drawing in DRAWN_OBJECTIVES.items():
    sprite(f"objective_{name}", framed(drawing()))
sprite("objective_customers_dontlose", framed(door(), badge="🚫"))
for name, glyph in FORBIDDEN.items():
    sprite(f"objective_{name}", pictured(glyph, badge="🚫"))
for name, (glyph, badge) in FIXES.items():
    sprite(f"objective_{name}", pictured(glyph, badge=badge, badge_colour=GREEN))
    sprite(f"objective_{name}_rv", pictured(glyph, badge=television))
