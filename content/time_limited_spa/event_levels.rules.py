"""Each theme's levels: their layout in its bundle, and its design database, in the tables the game reads for the event."""

from customers.kinds import KINDS
from rules import payload, text, xml
from spas import level_tables, station_tables
from spas.enums import BOOST, CURRENCY
from spas.levels import levels_of
from spas.markup import tag
from time_limited_spa.event_spa import GRAND_PRIZE_CHEST, LEVELS_PER_CHEST, THEMES, chest_rewards

HEROINE = "assistant_heroine"
# A dynamic goal follows the saga's prices, which the event's stations do not have.
OBJECTIVES = {"DynamicMoney": "Money"}
LEVEL_COIN_BONUS = {"Hard": 150, "SuperHard": 300}
PREMIUM_MANAGER_FROM = 6


def level_row(level, number):
    """The saga's row of a level's first star, counted from 1 within the event, with its chest after every block."""
    level = level._replace(objective=OBJECTIVES.get(level.objective, level.objective))
    row = level_tables.level_row(level, 0)
    row |= {"dbId": number, "id": number, "idName": str(number), "location": 0, "levelDifficultyIndex": row.get("levelDifficulty", 0)}
    row.pop("reward", None)
    row.pop("levelDiffultyIndex", None)
    bonus = LEVEL_COIN_BONUS.get(level.difficulty)
    row["extraRewards"] = [{"type": CURRENCY["CoinsTLS"], "count": bonus}] if bonus else []
    if not bonus:
        row.pop("recommendedBooster", None)
    caps = level_tables.cap_row(level)["subLevels"][0]
    row |= {key: value for key, value in caps.items() if key != "subLevel"}
    is_milestone = number % LEVELS_PER_CHEST == 0
    last = number == len(levels_of(level.spa))
    row["chestType"] = (GRAND_PRIZE_CHEST if last else (number // LEVELS_PER_CHEST - 1) % 2) if is_milestone else -1
    row["rewards"] = chest_rewards(number // LEVELS_PER_CHEST, last) if is_milestone else []
    return row


def spawn_rows(level, number):
    customers = level_tables.spawn_row(level)["configs"][0]["customers"]
    return [customer | {"level": number, "subLevel": 1} for customer in customers]


def design(theme):
    spa = theme.spa
    levels = levels_of(spa)
    rows = [level_row(level, number) for number, level in enumerate(levels, 1)]
    spawns = [row for number, level in enumerate(levels, 1) for row in spawn_rows(level, number)]
    unlocks = station_tables.unlock_row(spa)["unlockConfigs"]
    upgrades = [config | {"location": 0} for config in station_tables.upgrade_row(spa)["configs"]]
    prices = [station_tables.price_row(spa) | {"location": 0}]
    treatment = spa.treatments[0].station
    managers = [{"index": 0, "stationName": treatment, "unlockLevel": 0, "endLevel": 0},
                {"index": 1, "stationName": treatment, "unlockLevel": PREMIUM_MANAGER_FROM, "endLevel": len(levels)}]
    return {
        "tlsLevelDB": rows, "tlsLevelDBA": rows,
        "tlsCustomerSpawnDB": spawns, "tlsCustomerSpawnDBA": spawns,
        "tlsStationUnlockDB": unlocks, "tlsStationUnlockDBA": unlocks,
        "tlsStationUpgradeDB": upgrades, "tlsStationUpgradeDBA": upgrades,
        "tlsStationUpgradePriceDB": prices, "tlsStationUpgradePriceDBA": prices,
        "tlsManagerDB": [{"managerType": "PremiumManagerTLS", "unlockLevel": PREMIUM_MANAGER_FROM, "stationName": treatment}],
        "tlsGeneralConfig": {"extraTimeAddedDuration": 30, "extraTimeUseLimit": 3},
        "tlsCustomerDB": [],
        "tlsPremiumManagerDBs": managers,
    }


def layout(theme):
    """One level data for all: the event's levels have no script, and only the heroine works."""
    plain = f"tls_level_{theme.bundle}"
    upper = "".join(tag("UpperLevels", SubLevels=plain) for _ in levels_of(theme.spa))
    return (tag("LevelData", name=plain, assistantInfos=HEROINE, skipActionsIfAlreadyCompleted=True)
            + tag("LocationLevelData", upper, name="LocationLevelData", locationIndex=0, startingLevelIndex=1, isTimeLimitedSpa=True))


def customers():
    """The event's levels take their guests from its own bundle: the saga's kinds, as they look in the saga."""
    return "".join(tag("Template", tag("CustomerFigure", kind=name, look=kind.look, pace=kind.speed, muddy=int(name == "Dirty")),
                       name=f"customer_{name}") for name, kind in KINDS.items())


for theme in THEMES:
    xml(layout(theme) + customers(), bundle=f"tls_{theme.bundle}")
    text(f"db_{theme.bundle}", payload(design(theme)), bundle=f"tls_db_{theme.bundle}")
