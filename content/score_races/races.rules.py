"""The pictures that the score races share, shipped so that a race's badge can stand in the lobby before its own
bundle arrives: the "New" badges' icons and the gifts of prizes of several rewards."""
from art import *
from rules import *


def shipped(name, picture):
    sprite(name, picture, bundle="ui", atlas="common")


shipped("ui_dollardash_icon_hud", icon("💵", 160, disc=GREEN))
shipped("ui_winstreak_icon_hud", icon("🔥", 160, disc=CORAL))
# The prize boxes by size, the first also standing for any prize of several rewards.
for tier, (glyph, colour) in enumerate([("🎁", GOLD), ("🎁", CORAL), ("🧰", LILAC), ("👑", GOLD)], start=1):
    shipped(f"ui_common_lo_image_reward_{tier}", icon(glyph, 200, disc=colour))
