"""What keys lead to: a chest, or the next spa."""

from art import *
from rules import *
from kit.drawn_icons import pictured
from spas.saga import SPAS

sprite("saga-chest-closed", svg(
    256, 256,
    rect(24, 56, 208, 120, glossy(lighter(CORAL, 0.15)), radius=56), rect(24, 126, 208, 104, glossy(CORAL), radius=18),
    rect(18, 118, 220, 22, glossy(GOLD), radius=10), rect(106, 104, 44, 60, glossy(GOLD), radius=14), circle(128, 134, 9, PLUM)))
for spa in SPAS:
    sprite(f"ui_spa_thumbnail_icon_{spa.index}", pictured(spa.emblem, disc=TEAL))
