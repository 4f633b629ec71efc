"""The curtain between stages, and the picture of the update popup."""

from art import *
from bingo.art import lotus
from kit.drawn_icons import framed
from kit.drawn_only import refuse_emoji
from rules import *

FOLD = gradient(darker(TEAL, 0.15), lighter(TEAL, 0.2), darker(TEAL, 0.15), horizontal=True)
folds = [rect(x, 0, 65, 512, FOLD) for x in range(0, 512, 64)]
sprite("curtain_half", svg(512, 512, *folds, rect(0, 478, 512, 10, GOLD)))
# The spa's lotus on the curtain between stages.
sprite("curtain_emblem", framed(lotus(), disc=CREAM, size=256))
sprite("force_update", icon("📲", disc=SKY, badge="✨"))
# The curtain's lotus is drawn; the update's phone stays a generic sign.
refuse_emoji(drawn={"curtain_emblem"})
