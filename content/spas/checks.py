"""Checks the finished tables for what the game takes for granted. A violation stops the build, and names the spa's file and the row."""

from collections import Counter
from itertools import groupby

from pipeline.model import ContentError, Origin
from rules import name_hash
from spas import economy
from spas.enums import CURRENCY, STATION, TASK, UPGRADE, WIN
from spas.floor_plan import FloorPlan
from spas.fixtures import FIXTURES, TOOLS
from spas.icons import OTHER_REQUESTS, shared_icons
from spas.items import ITEMS
from spas.levels import SUB_LEVELS, levels_of
from spas.opening import OPENING
from spas.saga import SPAS
from spas.spa import HEATED_BY, TOOL_OF_TRAIT
from spas.treatments import SHARED_STATIONS

# A timed level skips whoever's kind is already in the spa, and would stall with too few.
FEWEST_KINDS_WHEN_TIMED = 5


def _require(condition, spa, row, fault):
    if not condition:
        raise ContentError(Origin(spa.file), f"{row}: {fault}")


def _check_level(tables, level):
    spa, number = level.spa, level.number
    rows = tables["levelDBs"][(number - 1) * SUB_LEVELS:number * SUB_LEVELS]
    where = f"levelDBs, level {number}"
    _require([(row["id"], row.get("location", 0)) for row in rows] == [(number, spa.index)] * SUB_LEVELS, spa, where, "rows out of order")
    keys = sum(row["reward"]["count"] for row in rows if row["reward"]["type"] == CURRENCY["SagaKey"])
    _require(keys == 1, spa, where, "a level must give exactly one key")
    for row in rows:
        condition = row["winCondition"]
        most = {WIN["Customers"]: len(level.guests), WIN["Happiness"]: len(level.guests), WIN["DynamicMoney"]: 100,
                WIN["Likes"]: sum(guest.likes for guest in level.guests)}.get(condition["winType"], economy.takings(level))
        _require(0 < condition["goal"] <= most, spa, where, f"the goal {condition['goal']} is not within the {most} that can be had")
    for name in ("levelCustomerSpawnDBs", "levelCustomerSpawnCapDBs"):
        _require(tables[name][number]["level"] == number, spa, f"{name}, level {number}", "rows out of order")


def _check_customers(tables, level):
    spa, where = level.spa, f"levelCustomerSpawnDBs, level {level.number}"
    opened = {row["stationType"] for row in tables["stationUnlockDBs"][spa.index]["unlockConfigs"] if row["unlockLevel"] <= level.in_spa}
    steps = {row["taskHashed"]: row["steps"] for row in tables["taskDBs"]}
    customers = tables["levelCustomerSpawnDBs"][level.number]["configs"][0]["customers"]
    _require(customers, spa, where, "nobody comes")

    def need(station, purpose):
        _require(STATION[station] in opened, spa, where, f"{purpose} needs the station {station}, which is not open")

    for customer in customers:
        kind, names = customer["customerInfoKey"], [task["taskName"] for task in customer["tasks"]]
        _require(len(names) > 2 and (names[0], names[-1]) == ("waiting", "checkout"), spa, where, "a visit is waiting, treatments, checkout")
        if kind in TOOL_OF_TRAIT:
            need(TOOL_OF_TRAIT[kind], kind)
        for task in customer["tasks"]:
            _require(name_hash(task["taskName"]) in steps, spa, where, f"there is no task {task['taskName']}")
            for step in steps[task["taskHashed"]]:
                _require(step["procedureName"] in TASK, spa, where, f"there is no procedure {step['procedureName']}")
                need(step["stationName"], task["taskName"])
            for item in (ITEMS[name] for name in task.get("additionalItem", ()) if name != "WakeUp"):
                need(item.station, item.name)
                need("TrashCan", "a wrong item")
                if item.base:
                    need(ITEMS[item.base].station, item.name)

    if level.constraint == "TimeSpent":
        kinds = {customer["customerInfoKey"] for customer in customers}
        _require(len(kinds) >= FEWEST_KINDS_WHEN_TIMED, spa, where, "too few kinds of customer for a timed level")


def _check_ways_between_treatments(tables, level):
    """In the hand-tuned first levels no guests may wait for each other's seats: were one to go from the massage to the
    haircut and another the other way round, the two seated at once would each wait for the other's seat, and for good
    where nobody runs out of patience. So the ways from one treatment to the next never lead round in a circle."""
    spa, where = level.spa, f"levelCustomerSpawnDBs, level {level.number}"
    steps = {row["taskHashed"]: row["steps"] for row in tables["taskDBs"]}
    after = {}
    for config in tables["levelCustomerSpawnDBs"][level.number]["configs"]:
        for customer in config["customers"]:
            stations = [step["stationName"] for task in customer["tasks"] for step in steps[task["taskHashed"]]]
            treatments = [station for station in stations if station not in ("Waiting", "CashRegister")]
            for station, following in zip(treatments, treatments[1:]):
                after.setdefault(station, set()).add(following)

    def circle_from(station, way):
        if station in way:
            return way[way.index(station):] + [station]
        for following in sorted(after.get(station, ())):
            if circle := circle_from(following, way + [station]):
                return circle
        return None

    for station in sorted(after):
        circle = circle_from(station, [])
        _require(not circle, spa, where, f"guests go round in a circle, {' to '.join(circle or [])}, and may each wait for "
                 "another's seat: let them all take the treatments the same way round")


def _check_chests(tables):
    """Plays the saga through: no level may wait for a chest whose keys lie behind it."""
    targets = [row["target"] for row in tables["sagaChestRewardDBs"]]
    for spa in SPAS:
        where = f"sagaLevelChestRequirementWrapperDBs, spa {spa.index}"
        rows = tables["sagaLevelChestRequirementWrapperDBs"][spa.index]["data"]
        _require(len(rows) == spa.level_count, spa, where, "every level needs a row")
        for keys_earned, row in enumerate(rows, spa.first_level - 1):
            _require(sum(targets[:row["requiredChest"]]) <= keys_earned, spa, where, f"level {keys_earned + 1} can never be opened")
        _require(sum(targets[:rows[-1]["requiredChest"] + 1]) == spa.last_level, spa, where, "the last chest must take the spa's last key")


def _check_upgrades(tables, spa):
    def group_of(row):
        return row["stationType"], row["task"], row["upgradeGroup"]

    upgrades, prices = (tables[name][spa.index]["configs"] for name in ("stationUpgradeDBs", "stationUpgradePriceDBs"))
    spots = Counter(STATION[spot.station] for spot in FloorPlan(spa).spots())
    spawned_once = {STATION[name] for name in ("Waiting", *SHARED_STATIONS)}
    for group, rows in groupby(upgrades, group_of):
        rows, where = list(rows), f"stationUpgradeDBs, station, task and group {group}"
        levels = [row["upgradeLevel"] for row in rows]
        _require(levels == list(range(len(rows))), spa, where, "levels must run from 0 without a gap")
        _require(levels == [row["upgradeLevel"] for row in prices if group_of(row) == group], spa, where, "every level needs a price")
        priorities = [row["upgradePriorityNr"] for row in rows]
        _require(priorities == sorted(priorities), spa, where, "priorities must rise with the level")
        copies = [it["upgradeValue"] for row in rows for it in row["upgrades"] if it["stationUpgradeType"] == UPGRADE["StationAmount"]]
        _require(spots[group[0]] >= (1 if group[0] in spawned_once else max(copies, default=1)), spa, where, "the room has too few spots")


def _check_economy(tables, spa):
    """Narrow wins in this spa alone must pay for whatever its levels recommend, and that must meet their upgrade targets."""
    upgrades, prices = (tables[name][spa.index]["configs"] for name in ("stationUpgradeDBs", "stationUpgradePriceDBs"))
    earned = 0
    for level in levels_of(spa):
        due = [(row, price) for row, price in zip(upgrades, prices) if 0 < row["recommendedLevel"] <= level.number]
        where, target = f"levelDBs, level {level.number}", tables["levelDBs"][(level.number - 1) * SUB_LEVELS].get("upgradeTarget", 0)
        _require(sum(price["price"][0]["count"] for _, price in due) <= earned, spa, where, "the recommended upgrades cost too much")
        _require(sum(row["upgradeScoreIncrease"] for row, _ in due) >= target, spa, where, "the upgrade target is out of reach")
        earned += economy.least_takings(level)


def _check_spa(tables, spa, icons):
    for row in tables["stationUnlockDBs"][spa.index]["unlockConfigs"]:
        where = f"stationUnlockDBs, station {row['stationType']}"
        _require(row["unlockLevel"] <= spa.level_count, spa, where, "it opens after the spa's last level")
        _require(not row["tooltipIcon"] or row["tooltipIcon"] in icons, spa, where, f"there is no sprite {row['tooltipIcon']}")
    _require(spa.first_level <= spa.manager_level <= spa.last_level, spa, "PremiumManagerDBs", "the manager comes outside the spa")
    for requests in (spa.treatments, spa.items):
        _require(len({it.glyph for it in requests}) == len(requests), spa, "itemDBs", "two requests look the same")
    for item in spa.items:
        _require(callable(item.glyph), spa, f"itemDBs, {item.name}", "an item is drawn in the kit's style, not shown as an emoji")
    for treatment in spa.treatments:
        _require(callable(treatment.glyph), spa, f"taskDBs, {treatment.tasks[0]}",
                 "a treatment is drawn in the kit's style, not shown as an emoji")
    _require(callable(spa.emblem), spa, "emblem", "the spa's emblem is drawn in the kit's style, not shown as an emoji")
    if spa.machine:
        opens = spa.openings()
        _require(opens.get(HEATED_BY[spa.machine], spa.level_count) <= opens[spa.machine], spa, "stationUnlockDBs", "the machine heats nothing")


def _check_fixtures():
    """The fixtures, tools and other requests are the game's own things, seen in every spa: none is a stock emoji."""
    for file, glyphs in (("fixtures.py", {name: entry[0] for name, entry in (FIXTURES | TOOLS).items()}), ("icons.py", OTHER_REQUESTS)):
        for name, glyph in glyphs.items():
            if not callable(glyph):
                raise ContentError(Origin(f"content/spas/{file}"), f"{name}: drawn in the kit's style, not shown as an emoji")


def check(tables):
    icons = shared_icons()
    _check_fixtures()
    _check_chests(tables)
    for spa in SPAS:
        _check_spa(tables, spa, icons)
        _check_upgrades(tables, spa)
        _check_economy(tables, spa)
        for level in levels_of(spa):
            _check_level(tables, level)
            _check_customers(tables, level)
            if level.number in OPENING:
                _check_ways_between_treatments(tables, level)
