"""What the local server publishes. Each live event adds its own schedule, with live_event(), in its own folder."""

import json

from rules import server
from score_races.dash_tiers import FIRST_DASH, SCHEDULED_DASHES

# Each is the default configuration with these members replaced. An experiment picks one by its `val`:
#   server("experiments", [{"name": "pricing", "variants": [json.dumps({"val": "cheap", "segmentName": ...}), ...]}])
server("configVariants", [{
    "name": "onlineConfig",
    "overrides": {
        "dollarDashConfig": {"firstTimeEventConfig": FIRST_DASH},
        "scheduledLiveOpsConfig": {"scheduledDollarDashConfigs": SCHEDULED_DASHES},
    },
}])

TIERS = ["amateur", "veteran", "expert", "master", "grandmaster", "champion", "legend"]
server("tournaments", json.dumps({
    "resetSchedule": "0 0 * * 1",
    "tiersConfig": [
        {"tier": tier, "maxSize": 50, "promotionRangePercentage": 20, "demotionRangePercentage": 20} for tier in TIERS
    ],
}))

server("promos", json.dumps({"data": [{"code": "WELCOME"}]}))
