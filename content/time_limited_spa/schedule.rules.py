"""When the local live-ops service runs the event spa: each theme for a week in turn, so that a player meets one in any
week of play, and every theme within a month."""

from rules import live_event
from time_limited_spa.event_spa import THEMES

EVENT_DAYS = 7

for turn, theme in enumerate(THEMES):
    live_event("TimeLimitedSpa", "", theme.id, first=f"2024-01-{1 + turn * EVENT_DAYS:02} 00:00", days=EVENT_DAYS,
               every_days=EVENT_DAYS * len(THEMES))
