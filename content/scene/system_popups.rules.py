"""The curtain between stages, and the picture of the update popup."""

from art import *
from rules import *

FOLD = gradient(darker(TEAL, 0.15), lighter(TEAL, 0.2), darker(TEAL, 0.15), horizontal=True)
folds = [rect(x, 0, 65, 512, FOLD) for x in range(0, 512, 64)]
sprite("curtain_half", svg(512, 512, *folds, rect(0, 478, 512, 10, GOLD)))
sprite("curtain_emblem", icon("🪷", 256, disc=CREAM))
sprite("force_update", icon("📲", disc=SKY, badge="✨"))
