from art import *
from rules import *

# A pointing hand, upright, its fingertip at the top.
sprite("tutorial_finger", svg(160, 160, emoji("👆", 80, 80, 150)))
sprite("tutorial_like", icon("👍", 128, disc=CORAL))
