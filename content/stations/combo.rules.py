from art import *
from kit.drawn_icons import *
from rules import *

sprite("combo_reward_patience", icon("💖", disc=TEAL))
sprite("combo_reward_speed", framed(sneaker(), disc=TEAL))
