from art import *
from kit.drawn_icons import *
from kit.drawn_only import refuse_emoji
from rules import *

# A combo that restores patience pays it as the patience helper does, whose cupcake then flies to the guests.
sprite("combo_reward_patience", framed(cupcake(), disc=TEAL))
sprite("combo_reward_speed", framed(sneaker(), disc=TEAL))

refuse_emoji()
