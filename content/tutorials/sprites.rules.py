from art import *
from kit.drawn_icons import framed, pointing_hand, thumbs_up
from kit.drawn_only import refuse_emoji
from rules import *

# The lobby's pointing hand, upright: its fingertip, at a third of its width and the top, is the pivot of every template
# that shows it, so that the tip lands on what a lesson points at.
sprite("tutorial_finger", framed(pointing_hand(down=False)))
sprite("tutorial_like", framed(thumbs_up(), disc=CORAL))

refuse_emoji()
