"""What the item part window shows beside the parts still to fly."""

from art import *
from rules import *

sprite("item_part_pieces", icon("🧩", size=128))
