from art import *
from rules import *

sprite("combo_reward_patience", icon("💖", disc=TEAL))
sprite("combo_reward_speed", icon("👟", disc=TEAL))
