"""The result window's icons, and the table that moves the difficulty rating."""

from ads.art import television
from art import *
from kit.drawn_icons import *
from kit.drawn_only import refuse_emoji
from rules import *

sprite("result_key", framed(level_key()))
# A hard level's flame, as the map's and the lobby's.
for name, glyph in {"hard": flame, "spa_pass": ticket, "spa_rush": blossom}.items():
    sprite(f"result_{name}", pictured(glyph))
for win_type, drawing in {"Happiness": smile, "Customers": guest, "Likes": heart_bubble}.items():
    sprite(f"result_tip_{win_type}", framed(drawing(), size=160, badge="💡", badge_colour=TEAL))
# A coin goal's tip shows the coins of the map being played, as its goal does, under this bulb of its own.
sprite("result_tip_bulb", framed(size=160, badge="💡", badge_colour=TEAL))
# Every button that plays an advert shows the television that the lobby's and the shop's adverts show.
sprite("ad_video", framed(television()))
refuse_emoji(drawn={"result_key", "result_hard", "result_spa_pass", "result_spa_rush", "ad_video"})
sprite("result_confetti", svg(32, 32, rect(2, 8, 28, 16, WHITE, radius=5)))

for name, colour in {"blue": "#5B9BE8", "grey": "#B5AAB3"}.items():
    sprite(f"ui_common_button_{name}_ad", panel(glossy(colour), radius=38, lip=10, lip_colour=darker(colour, 0.28)))

# The row is chosen by the sum of difficulty (0 to 3) and missed likes (-1 for a loss), so each sum is listed once, as
# an easy level. The sums 1 and 2 are both a lost hard level and a flawless win, so they leave the rating alone.
table("difficultyRatingDBs", [{"Difficulty": 0, "MinRange": missed, "RatingChange": change}
                              for missed, change in [(-1, -6), (0, -4), (1, 0), (2, 0), (3, 4), (6, 2), (10, 0), (16, -2), (24, -4)]])
