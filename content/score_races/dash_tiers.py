"""The goals of the dollar dash that the local live-ops service sends: the first dash, and one table of the scheduled
dash for each live-op segment.

A win pays from about 400 cash in the first spas to some 2,000 in the late ones, near 750 at the middle. The first
dash, met near level 10, takes one or two wins for its first tier and some fifteen for its last over its two days; a
scheduled one takes two or three wins at the middle for its first tier and some thirty-five for its last over its
three days: a race to run, not one won in a level. The more a player played before a scheduled dash began, the higher
the segment and the further its goals."""

GEMS = 4  # CurrencyType
FIRST_DASH_GEMS = [50, 60, 70, 80, 100]
FIRST_DASH_GOALS = [600, 1500, 2700, 4200, 6000]
GEM_REWARDS = [50, 60, 70, 80, 90, 100, 120, 140]
FIRST_SEGMENT_GOALS = [1500, 3500, 6000, 9000, 12500, 16500, 21000, 26000]
SEGMENT_FACTORS = [1.0, 1.2, 1.4, 1.7, 2.0]


def _tiers(goals, gem_rewards, factor=1.0):
    return {
        "rewardBreakpoints": [round(goal * factor / 100) * 100 for goal in goals],
        "RewardConfig": [{"rewards": [{"Type": GEMS, "Amount": gems, "TargetId": 0}]} for gems in gem_rewards],
    }


FIRST_DASH = _tiers(FIRST_DASH_GOALS, FIRST_DASH_GEMS)
SCHEDULED_DASHES = [_tiers(FIRST_SEGMENT_GOALS, GEM_REWARDS, factor) for factor in SEGMENT_FACTORS]
