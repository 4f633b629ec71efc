"""The pictures of the spa set's five items, in the bundle that a bingo of that set asks for."""

from art import *
from rules import *
from bingo.sets import SPA_SET

for item_id, (_, glyph, colour, _, _, _) in enumerate(SPA_SET, 1):
    sprite(f"bingo_set_item_{item_id}", icon(glyph, 200, disc=colour))
# No item is due: the completed card shows a mystery gift.
sprite("bingo_set_item_0", icon("🎁", 200, disc=GREY))
