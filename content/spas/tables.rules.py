"""The saga's design tables."""

from rules import table
from spas import checks, level_tables, reward_tables, station_tables
from spas.enums import ITEM
from spas.levels import SUB_LEVELS, levels_of
from spas.saga import SPAS

LEVELS = [level for spa in SPAS for level in levels_of(spa)]
BEFORE_LEVEL_ONE = [{"level": 0}]

TABLES = {
    "levelDBs": [level_tables.level_row(level, star) for level in LEVELS for star in range(SUB_LEVELS)],
    "levelCustomerSpawnDBs": BEFORE_LEVEL_ONE + [level_tables.spawn_row(level) for level in LEVELS],
    "levelCustomerSpawnCapDBs": BEFORE_LEVEL_ONE + [level_tables.cap_row(level) for level in LEVELS],
    "taskDBs": level_tables.task_rows(),
    # A level that shows something new is not interrupted by advice to upgrade.
    "upgradeInfoDisableDBs": [{"level": level.number, "subLevel": 1} for level in LEVELS if level.news],
    "itemDBs": [{"key": station_tables.icon_key(item) if number else ""} for item, number in ITEM.items()],
    "stationUnlockDBs": [station_tables.unlock_row(spa) for spa in SPAS],
    "stationUpgradeDBs": [station_tables.upgrade_row(spa) for spa in SPAS],
    "stationUpgradePriceDBs": [station_tables.price_row(spa) for spa in SPAS],
    "PremiumManagerDBs": [station_tables.manager_row(spa) for spa in SPAS],
    "sagaMapDBs": reward_tables.map_rows(),
    "sagaChestRewardDBs": reward_tables.chest_rows(),
    "sagaLevelChestRequirementWrapperDBs": reward_tables.chest_requirement_rows(),
    "sagaLevelBoxDBs": reward_tables.box_rows(),
    "sagaSpaLocationRewardDBs": reward_tables.spa_reward_rows(),
    "locationCompleteDBs": reward_tables.location_complete_rows(),
}

checks.check(TABLES)
for name, rows in TABLES.items():
    table(name, rows)
