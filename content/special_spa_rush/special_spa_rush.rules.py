"""The special-event spa rush's badge and window art; themed copies come with the race's bundle."""
from art import *
from kit.drawn_icons import framed, guest, sneaker
from kit.drawn_only import refuse_emoji
from mini_game.art import bubbles
from rules import *

# A guest in a hurry: every customer served counts in the rush.
sprite("special_spa_rush_icon", framed(guest(), disc=PINK, badge=sneaker, size=160))
sprite("special_spa_rush_badge_bg", framed(bubbles(), disc=lighter(PINK, 0.35), size=150))
sprite("special_spa_rush_window_bg", panel(lighter(PINK, 0.7), radius=40))

# The rush's guest and its bubbles are drawn.
refuse_emoji()
