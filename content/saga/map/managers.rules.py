"""The premium managers' pictures that the map's pins and the offers show: one for each spa, in its colours."""

from art import *
from kit.drawn_icons import manager, framed
from rules import *
from spas.saga import SPAS

# Each spa's manager wears its accent on its own colour; hair takes turns, so that neighbours differ.
HAIRS = ("#7A4632", "#2E2A2A", "#C98A3C")

for spa in SPAS:
    sprite(f"ui_manager_image_full_{spa.index}",
           framed(manager(spa.palette.accent, HAIRS[spa.index % len(HAIRS)]), disc=spa.palette.main))
