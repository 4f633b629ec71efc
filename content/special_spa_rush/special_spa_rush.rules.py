"""The special-event spa rush's badge and window art; themed copies come with the race's bundle."""
from art import *
from rules import *

sprite("special_spa_rush_icon", icon("🏃", 160, disc=PINK))
sprite("special_spa_rush_badge_bg", icon("🫧", 150, disc=lighter(PINK, 0.35)))
sprite("special_spa_rush_window_bg", panel(lighter(PINK, 0.7), radius=40))
