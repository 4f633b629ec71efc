"""The pictures of the account, cloud-save and gift popups."""

from art import *
from kit.drawn_icons import framed, gem, gift
from kit.drawn_only import refuse_emoji
from rules import *

sprite("ui_common_image_cloudsave_disconnect", icon("☁️", 256, disc=SKY, badge="🔌"))
sprite("ui_common_image_cloudsave_delete", icon("☁️", 256, disc=SKY, badge="❌"))
sprite("ui_common_image_warning", icon("⚠️", 256))
tick = path("M72 132 l40 40 l74 -84", stroke=WHITE, stroke_width=28, stroke_linecap="round", stroke_linejoin="round")
sprite("ui_common_image_check", svg(256, 256, circle(128, 128, 116, glossy(GREEN)), tick))
sprite("home_decor_currency_insufficient_gems", framed(gem(), badge="!", size=256))
sprite("compensation_gift", framed(gift(), size=256))
sprite("quit_game", icon("👋", 256, disc=SKY))
sprite("save_on_device", icon("📱", disc=TEAL))
sprite("save_in_cloud", icon("☁️", disc=SKY))


def level_earns_stars(stars):
    arrow = path("M196 110 h50 m-22 -24 l24 24 l-24 24", stroke=PLUM, stroke_width=14, stroke_linecap="round", stroke_linejoin="round")
    play = [circle(96, 110, 80, glossy(GREEN)), path("M74 70 l66 40 l-66 40 z", WHITE)]
    return svg(420, 220, *play, arrow, *(emoji("⭐", x, y, size) for x, y, size in stars))


sprite("ui_common_lo_image_howto_1", level_earns_stars([(308, 140, 76), (378, 140, 76), (343, 76, 76)]))
sprite("ui_common_lo_image_howto_1_HideSubLevel", level_earns_stars([(340, 110, 140)]))

# The gems and the gift are drawn, as the currencies and the rewards are everywhere else.
refuse_emoji(drawn={"home_decor_currency_insufficient_gems", "compensation_gift"})
