"""The pictures that the score races share, shipped so that a race's badge can stand in the lobby before its own
bundle arrives: the "New" badges' icons and the gifts of prizes of several rewards."""
from art import *
from currency.coins import COINS
from kit.drawn_icons import (blossom, bolt, bubble_bath, coin_pair, crown, flame, framed, gift, hamper, massage, perfume, sparkle,
                             stopwatch)
from kit.drawn_only import refuse_emoji
from rules import *


def shipped(name, picture):
    sprite(name, picture, bundle="ui", atlas="common")


shipped("ui_dollardash_icon_hud", framed(coin_pair(), disc=GREEN, size=160))
# The themed icons too: the "New" badge wears the running theme before the race's bundle is there.
shipped("ui_dollardash_icon_hud_theme1", framed(coin_pair(), disc=TEAL, badge=sparkle, size=160))
shipped("ui_winstreak_icon_hud", framed(flame(), disc=CORAL, size=160))
# The prize boxes by size, the first also standing for any prize of several rewards.
for tier, (drawing, colour) in enumerate([(gift, GOLD), (gift, CORAL), (hamper, LILAC), (crown, GOLD)], start=1):
    shipped(f"ui_common_lo_image_reward_{tier}", framed(drawing(), disc=colour, size=200))
# Step two of the dollar dash's how-it-works, in the cash of each map; shipped, since the teaser opens it too.
for map_index, ((coin_colour, _), colour) in enumerate(zip(COINS, [GOLD, GREEN, SKY, LILAC, CORAL])):
    shipped(f"ui_dollardash_image_howto_2_{map_index}", framed(coin_pair(coin_colour), disc=colour, badge="+", badge_colour=GREEN,
                                                                size=220))
# The gift of a claimed spa rush milestone, by tier.
for tier, colour in enumerate([GOLD, CORAL, LILAC, TEAL, SKY, PINK]):
    shipped(f"spa_rush_gift_{tier}", framed(gift(), disc=colour, size=200))
# Step two of the spa rush's how-it-works: every customer served counts.
shipped("ui_sparush_howto_serve", framed(massage(), disc=PINK, badge="+", badge_colour=GREEN, size=220))

# The win streak's panel beside the window before a level, and its badge's themed icon, in the win streak's bundle.
STREAK = dict(bundle="lo_win_streak", atlas="win_streak")
for suffix, colour in {"": CORAL, "_theme1": PINK}.items():
    sprite(f"ui_winstreak_image_containerbg{suffix}", panel(lighter(colour, 0.45), radius=40, outline=WHITE,
                                                           outline_width=6, soft_shadow=True), **STREAK)
sprite("ui_winstreak_icon_hud_theme1", framed(flame(), disc=PINK, badge=blossom, size=160), **STREAK)

# The win-streak buff's badge icon, plain and themed, in the buff's bundle.
BUFF = dict(bundle="lo_win_streak_buff", atlas="win_streak_buff")
sprite("ui_winstreakbuff_icon_hud", framed(bolt(), disc=TEAL, size=160), **BUFF)
sprite("ui_winstreakbuff_icon_hud_theme1", framed(bolt(), disc=SKY, badge=perfume, size=160), **BUFF)
# The buff's panel beside the window before a level, and the icons of its second and third buffs.
for suffix, colour in {"": SKY, "_theme1": TEAL}.items():
    sprite(f"ui_winstreakbuff_image_containerbg{suffix}", panel(lighter(colour, 0.45), radius=40, outline=WHITE,
                                                               outline_width=6, soft_shadow=True), **BUFF)
sprite("ui_winstreakbuff_image_reward_2", framed(bubble_bath(), disc=SKY, badge=bolt, size=160), **BUFF)
sprite("ui_winstreakbuff_image_reward_3", framed(stopwatch(), disc=GOLD, badge=bolt, size=160), **BUFF)

# The win streak's flame, the buff's bolt, bath and stopwatch, the dash's cash, the races' prizes and the spa rush's served
# guest are drawn, as the level's flights of them are.
refuse_emoji(drawn={"ui_winstreak_icon_hud", "ui_winstreak_icon_hud_theme1", "ui_winstreakbuff_image_reward_2",
                    "ui_winstreakbuff_icon_hud", "ui_winstreakbuff_icon_hud_theme1", "ui_winstreakbuff_image_reward_3",
                    "ui_dollardash_icon_hud", "ui_dollardash_icon_hud_theme1", *(f"ui_dollardash_image_howto_2_{index}" for index in range(len(COINS))),
                    *(f"ui_common_lo_image_reward_{tier}" for tier in range(1, 5)), *(f"spa_rush_gift_{tier}" for tier in range(6)),
                    "ui_sparush_howto_serve"})
