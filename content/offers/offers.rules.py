from art import *
from kit.drawn_icons import done_tick, framed, gem, gift, party_popper, score_star
from kit.drawn_only import refuse_emoji
from piggy.piggy_bank import hammer, piggy_bank
from offers.art import chain_link
from rules import *

NIGHT = "#2B2040"
SAND = "#F3E2D0"

# The dark card and ribbon of the "BlackFriday" look, gold-edged so that the sale stands out from the cream windows.
sprite("offers_card_BlackFriday", panel(NIGHT, radius=32, outline=GOLD, outline_width=6, lip=8, lip_colour=darker(NIGHT, 0.3)))
sprite("offers_tag_BlackFriday", panel("#141020", radius=26, outline=GOLD, outline_width=4))
# The line through an old price.
sprite("offers_strike", svg(64, 12, rect(0, 2, 64, 8, CORAL, 4), slice=(6, 0, 6, 0)))

# The piggy bank filling with gems, and broken open for them.
sprite("offers_piggy_howto_fill", framed(piggy_bank(), disc=lighter(PINK, 0.45), badge=gem, size=256))
sprite("offers_piggy_howto_claim", framed(piggy_bank(GOLD), disc=lighter(GOLD, 0.45), badge=hammer, size=256))

# The single manager's window: a blue sky behind the face, a lighter well, and stars of their rank.
sprite("ui_offers_manager_image_bg_blue", panel(SKY, radius=40, outline=WHITE, outline_width=6))
sprite("ui_offers_manager_image_inner_blue", panel(lighter(SKY, 0.55), radius=32))
sprite("ui_offers_manager_icon_close_blue", svg(104, 104, circle(52, 52, 50, glossy(SKY)),
                                                path("M34 34 L70 70 M70 34 L34 70", stroke=WHITE, stroke_width=12, stroke_linecap="round")))
sprite("ui_offers_manager_image_star", framed(score_star(), size=96))

# The chained offer: a cream card for a free tier, a gold one for a paid tier, a green-edged one for the tier to take.
sprite("ui_chainedoffer_image_bg_item_normal", panel(CREAM, radius=30, outline=SAND, outline_width=6, lip=8, lip_colour=darker(SAND, 0.1)))
sprite("ui_chainedoffer_image_bg_item_special", panel(lighter(GOLD, 0.55), radius=30, outline=GOLD, outline_width=6, lip=8, lip_colour=darker(GOLD, 0.2)))
sprite("ui_chainedoffer_image_bg_item_selected", panel(WHITE, radius=30, outline=GREEN, outline_width=10, lip=8, lip_colour=darker(GREEN, 0.2)))
sprite("ui_chainedoffer_check", framed(done_tick(), size=200))
sprite("ui_chainedoffer_all_claimed", framed(party_popper(), disc=GOLD, size=256))
sprite("ui_chainedoffer_badge", framed(chain_link(), disc=TEAL, badge=gift, size=170))

# The round badge of a manager offer in the "BlackFriday" look.
sprite("offers_badge_BlackFriday", svg(170, 170, circle(85, 85, 82, NIGHT), circle(85, 85, 78, "none", stroke=GOLD, stroke_width=6)))

# A manager's rank is counted in drawn stars, a claimed tier has the kit's tick and a chain claimed to its end a popper.
refuse_emoji(drawn={"ui_chainedoffer_badge", "ui_chainedoffer_check", "ui_chainedoffer_all_claimed", "ui_offers_manager_image_star",
                    "offers_piggy_howto_fill", "offers_piggy_howto_claim"})
