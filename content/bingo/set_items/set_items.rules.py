"""The pictures of the spa set's five items, in the bundle that a bingo of that set asks for."""

from art import *
from rules import *
from bingo.sets import SPA_SET
from kit.drawn_icons import framed, gift
from kit.drawn_only import refuse_emoji

for item_id, (_, drawing, colour, _, _, _) in enumerate(SPA_SET, 1):
    sprite(f"bingo_set_item_{item_id}", framed(drawing(), disc=colour, size=200))
# No item is due: the completed card shows a mystery gift.
sprite("bingo_set_item_0", framed(gift(), disc=GREY, size=200))
refuse_emoji()
