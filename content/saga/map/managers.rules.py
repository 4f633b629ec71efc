"""The premium managers' pictures that the map's pins and the offers show: one for each spa, in its colours."""

from art import *
from rules import *
from spas.saga import SPAS

FACES = ("👩", "👨", "🧑")

for spa in SPAS:
    sprite(f"ui_manager_image_full_{spa.index}", icon(FACES[spa.index % len(FACES)], disc=spa.palette.main))
