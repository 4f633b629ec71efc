"""What the item part window shows beside the parts still to fly."""

from art import *
from kit.drawn_icons import framed, puzzle_piece
from kit.drawn_only import refuse_emoji
from rules import *

# A booster's part, as its currency icon shows it.
sprite("item_part_pieces", framed(puzzle_piece()))
refuse_emoji()
