from art import *
from kit.drawn_icons import framed, thumbs_up
from kit.drawn_only import refuse_emoji
from rules import *

# A pointing hand, upright, its fingertip at the top.
sprite("tutorial_finger", svg(160, 160, emoji("👆", 80, 80, 150)))
sprite("tutorial_like", framed(thumbs_up(), disc=CORAL))

# The pointing finger is a generic sign; what a lesson points out is drawn.
refuse_emoji(generic={"tutorial_finger"})
