"""The icons of objectives and constraints, and of the offers that mend a near miss."""

from art import *
from rules import *

OBJECTIVES = {"tips": "💰", "customer": "👩", "likes": "👍"}
FORBIDDEN = {"customers_dontlose": "🚪", "requests_dontlose": "💔"}
# The glyph and the badge. Each has a twin for the offer that a video pays for.
FIXES = {
    "timer": ("⏰", "+"),
    "happiness": ("😊", None),
    "customers": ("👭", None),
    "customers_detailed": ("👭", "+"),
    "item_dontdiscard": ("🗑️", "🚫"),
}

sprite("timer-large", icon("⏰"))
for name, glyph in OBJECTIVES.items():
    sprite(f"objective_{name}", icon(glyph))
for name, glyph in FORBIDDEN.items():
    sprite(f"objective_{name}", icon(glyph, badge="🚫"))
for name, (glyph, badge) in FIXES.items():
    sprite(f"objective_{name}", icon(glyph, badge=badge, badge_colour=GREEN))
    sprite(f"objective_{name}_rv", icon(glyph, badge="🎬"))
