from ads.art import no_adverts
from art import *
from kit.drawn_icons import framed
from kit.drawn_only import refuse_emoji
from rules import *

# The no-ads offer: a quiet screen with its advert struck out, as the window's picture and as the lobby's badge.
sprite("ui_noads_hero", framed(no_adverts(), disc=LILAC, size=300))
sprite("ui_noads_badge", framed(no_adverts(), disc=LILAC, size=170))
# The plus of the lobby's no-ads reminder, which opens the offer.
sprite("ui_noads_add", svg(64, 64, circle(32, 32, 30, glossy(GREEN), stroke=WHITE, stroke_width=4),
                           path("M32 18V46M18 32H46", stroke=WHITE, stroke_width=8, stroke_linecap="round")))
# The offer's television is drawn, as the no-ads pack's currency is.
refuse_emoji()
