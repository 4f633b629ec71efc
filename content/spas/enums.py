"""The game's enumerations, read from its headers, so that a table can name a value and never disagree on its number."""

import re
from pathlib import Path

from rules import read

_SOURCES = Path(__file__).resolve().parents[2] / "src"


def _enumeration(name, header):
    code = re.sub(r"//.*", "", read(_SOURCES / header))
    members, value = {}, -1
    for member in re.search(rf"ENUM\({name},([^;]*)\);", code)[1].split(","):
        key, _, number = member.partition("=")
        value = int(number, 0) if number else value + 1
        members[key.strip()] = value
    return members


STATION = _enumeration("StationType", "simulation/stations/station_type.h")
TASK = _enumeration("StationTaskType", "simulation/stations/station_task_type.h")
ITEM = _enumeration("ItemType", "simulation/stations/item_type.h")
UPGRADE = _enumeration("StationUpgradeType", "meta/upgrades/station_upgrade_type.h")
CURRENCY = _enumeration("CurrencyType", "commerce/currency/currency_type.h")
WIN = _enumeration("WinType", "simulation/level/win_condition.h")
DIFFICULTY = _enumeration("LevelDifficulty", "simulation/level/level_difficulty.h")
BOOST = _enumeration("Boost", "ui/prelevel/boost.h")


def currency(kind, count):
    return {"type": CURRENCY[kind], "count": count}
