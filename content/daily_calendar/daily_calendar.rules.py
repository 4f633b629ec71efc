"""The daily calendar's cycle of 21 rewards, one a day, and its pictures.

One cycle, numbered 1, with entries 0 to 20: the calendar starts a new cycle once its days are used up, so the table's
cycle and the 21-day timer agree. Each week ends on a special prize.
"""

from art import *
from kit.drawn_icons import broken_heart, calendar, done_tick, framed, mark, sparkle
from kit.drawn_only import refuse_emoji
from rules import *

COINS, GEMS, BOOST_ASSISTANT, BOOST_STATION, BOOST_COINS, PATIENCE, MORE_TIME, INFINITE_ENERGY = 3, 4, 5, 6, 7, 8, 9, 2
WEEK = [(COINS, 200), (BOOST_ASSISTANT, 1), (COINS, 300), (PATIENCE, 1), (GEMS, 5), (BOOST_STATION, 1)]
SPECIAL = [(GEMS, 20), (INFINITE_ENERGY, 3600), (GEMS, 50)]

rows = []
for week in range(3):
    for day, (kind, count) in enumerate(WEEK):
        rows.append({"cycle": 1, "id": week * 7 + day, "reward": {"type": kind, "count": count * (week + 1) if kind == COINS else count}})
    special_kind, special_count = SPECIAL[week]
    rows.append({"cycle": 1, "id": week * 7 + 6, "reward": {"type": special_kind, "count": special_count}, "isSpecial": True})
table("dailyCalendarDBs", rows)

sprite("daily_calendar_button", framed(calendar(TEAL), disc=CORAL))
sprite("daily_calendar_day", panel(CREAM, radius=28, outline=GOLD, soft_shadow=True))
sprite("daily_calendar_day_special", panel(lighter(GOLD, 0.55), radius=28, outline=GOLD, outline_width=8, soft_shadow=True))
sprite("daily_calendar_claimed", framed(done_tick()))
sprite("daily_calendar_missed", framed(broken_heart()))
# The discs that the heroine's figure stands on (the template HeroineBust), a special day's with its sparkle.
sprite("daily_calendar_heroine", svg(128, 128, circle(64, 64, 60, glossy(TEAL), stroke=WHITE, stroke_width=5)))
sprite("daily_calendar_heroine_special", svg(128, 128, circle(64, 64, 60, glossy(GOLD), stroke=WHITE, stroke_width=5),
                                             mark(sparkle, 104, 24, 36)))

# The tick of a claimed day is the kit's, as every claimed reward's is.
refuse_emoji()
