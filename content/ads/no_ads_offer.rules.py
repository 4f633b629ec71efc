from art import *
from rules import *

# The no-ads offer: a quiet screen with its advert struck out, as the window's picture and as the lobby's badge.
sprite("ui_noads_hero", icon("📺", 300, disc=LILAC, badge="🚫"))
sprite("ui_noads_badge", icon("📺", 170, disc=LILAC, badge="🚫"))
# The plus of the lobby's no-ads reminder, which opens the offer.
sprite("ui_noads_add", svg(64, 64, circle(32, 32, 30, glossy(GREEN), stroke=WHITE, stroke_width=4),
                           path("M32 18V46M18 32H46", stroke=WHITE, stroke_width=8, stroke_linecap="round")))
