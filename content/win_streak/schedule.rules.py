"""When the local live-ops service runs the win streak and the win-streak buff.

The win streak's first event is a preset one of two days that starts by itself once level 60 is unlocked; the
schedule serves the later ones, three days from every Monday. The buff runs three days from every Thursday, so a
player of levels 10 to 100 meets both within a week of play.
"""

from rules import live_event

THEME = "theme1"  # The themed pictures and titles of both events, in their bundles.

live_event("LiveOps", "WinStreak", THEME, first="2024-01-01 00:00", days=3, every_days=7)
live_event("LiveOps", "WinStreakBuff", THEME, first="2024-01-04 00:00", days=3, every_days=7)
