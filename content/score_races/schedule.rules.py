"""When the local live-ops service runs the dollar dash and the spa rush, so that a player meets both within a week of
play once live events unlock: the dollar dash three days from every Monday, beside the win streak, and the spa rush on
Sundays, when neither win streak holds the left column's second slot that it would share with them. The first dollar
dash needs no schedule: it starts by itself once the player passes its unlock level."""

from rules import live_event

THEME = "theme1"

live_event("LiveOps", "CashFrenzy", THEME, first="2024-01-01 00:00", days=3, every_days=7)
live_event("LiveOps", "CustomerFrenzy", THEME, first="2024-01-07 00:00", days=1, every_days=7)
