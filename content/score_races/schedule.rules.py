"""When the local live-ops service runs the dollar dash and the spa rush: each for three days a week, the dollar dash
from Monday and the spa rush from Thursday, so that a player meets both within a week of play once live events unlock.
The first dollar dash needs no schedule: it starts by itself once the player passes its unlock level."""

from rules import live_event

THEME = "theme1"

live_event("LiveOps", "CashFrenzy", THEME, first="2024-01-01 00:00", days=3, every_days=7)
live_event("LiveOps", "CustomerFrenzy", THEME, first="2024-01-04 00:00", days=3, every_days=7)
