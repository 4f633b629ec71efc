"""The rows that describe levels: goals, arrivals, crowd limits and tasks."""

import math

from rules import name_hash
from spas import economy
from spas.enums import BOOST, DIFFICULTY, WIN, currency
from spas.levels import SUB_LEVELS
from spas.treatments import STATION_OF_TASK

LAST_GENTLE_LEVEL = 5  # Up to here nobody runs out of patience at the first star, and no continue is offered.
INCOME_FOLLOWS_PATIENCE_FROM = 13
HAPPINESS_SHARE = 0.6  # Of the usual share: one long wait is enough to lose a customer's smile.
LIKES_SHARE = 0.95  # Likes come near all that can be had, and unlike takings they are not eased after a few tries.
USUAL_TIP = 24
# From the third try of a goal of takings, what customers pay counts for more: enough to win a peak that was narrowly lost.
PITY_ATTEMPTS, PITY_MULTIPLIER = 3, 1.6
STAR_REWARDS = (("SagaKey", 1), ("Gems", 1), ("Gems", 2))
BONUS_SHARE = {"Hard": 0.25, "SuperHard": 0.5}
PEAK_WALKOUTS = 2
RECOMMENDED_BOOSTER = {"DynamicMoney": "DoubleCoins", "Tips": "DoubleCoins", "Customers": "StationSpeed"}


def _task_name(task):
    return task[0].lower() + task[1:]


def _goal(level, star):
    share, count = level.share(star), len(level.guests)
    # A peak lets two customers walk out: its rush makes that likely, and one more would end the level at once.
    most_served = count - PEAK_WALKOUTS if level.difficulty in BONUS_SHARE else count
    return {
        "Customers": min(math.ceil(count * share + 0.5), most_served),
        "Happiness": round(count * share * HAPPINESS_SHARE),
        "Likes": round(sum(guest.likes for guest in level.guests) * share * LIKES_SHARE),
        "Tips": int(count * USUAL_TIP * share) // 10 * 10,
        "Money": int(economy.takings(level) * (share + 0.2)) // 10 * 10,
        "DynamicMoney": round(100 * share),  # A percentage of what the customers could pay at the player's prices.
    }[level.objective]


def level_row(level, star):
    goal, is_gentle = _goal(level, star), level.number <= LAST_GENTLE_LEVEL and star == 0
    condition = {"winType": WIN[level.objective], "goal": goal, "goalA": goal}
    if level.objective in ("Money", "DynamicMoney", "Tips"):
        condition |= {"pityLevel": PITY_ATTEMPTS, "pityMultiplier": PITY_MULTIPLIER}
    if level.objective in ("Likes", "DynamicMoney") and level.constraint != "TimeSpent":
        condition["failSafe"] = True
    bonus = int(economy.takings(level) * BONUS_SHARE.get(level.difficulty, 0)) // 10 * 10
    row = {
        "dbId": (level.number - 1) * SUB_LEVELS + star + 1,
        "id": level.number,
        "idName": f"{level.number}-{star + 1}",
        "location": level.spa.index,
        "autoSpawnCustomers": True,
        "infinitePatience": is_gentle,
        "nearMissDisabled": is_gentle,
        "reward": currency(*STAR_REWARDS[star]),
        "extraRewards": [currency("Coins", bonus)] if bonus else [],
        "recommendedBooster": BOOST[RECOMMENDED_BOOSTER.get(level.objective, "AssistantSpeed")] if bonus else 0,
        "winCondition": condition,
        "winConstraints": [{"winType": WIN[level.constraint], "value": level.constraint_limit(star)}] if level.constraint else [],
        "levelDifficulty": DIFFICULTY[level.difficulty],
        "upgradeTarget": economy.upgrade_target(level),
        "levelDiffultyIndex": DIFFICULTY[level.difficulty],
        "patienceAffectIncome": level.number >= INCOME_FOLLOWS_PATIENCE_FROM,
        "patiencePercentage": level.patience(star),
        "randomizeCustomer": star > 0,
    }
    # The tables are read at every start, and a missing key reads as zero.
    return {key: value for key, value in row.items() if value}


def customer_task(task, items=()):
    name = _task_name(task)
    return {"taskName": name, "taskHashed": name_hash(name)} | ({"additionalItem": list(items)} if items else {})


def _customer(guest, gap):
    waking = ["WakeUp"] * (guest.kind == "Sleepy")
    tasks = [customer_task("waiting", waking + [item.name for item in guest.waiting_items])]
    tasks += [customer_task(visit.task, waking + [item.name for item in visit.items]) for visit in guest.visits]
    return {"customerInfoKey": guest.kind, "customerPrefabKey": f"customer_{guest.kind}", "spawnInterval": gap,
            "tasks": tasks + [customer_task("checkout")]}


def spawn_row(level):
    """One list serves all three stars: the game falls back on the highest sub-level that has one."""
    customers = [_customer(guest, gap) for guest, gap in zip(level.guests, level.arrival_gaps())]
    return {"level": level.number, "configs": [{"subLevel": 1, "customers": customers}]}


def cap_row(level):
    def cap(star):
        least = 1 if level.number <= LAST_GENTLE_LEVEL and star == 0 else 2 + (star == SUB_LEVELS - 1)
        limits = {"spawnCap": level.tuning.crowd + (star == SUB_LEVELS - 1), "minSpawn": least}
        return {"subLevel": star + 1} | {name + variant: value for name, value in limits.items() for variant in ("", "A", "B", "C")}

    return {"level": level.number, "subLevels": [cap(star) for star in range(SUB_LEVELS)]}


def task_rows():
    def row(name, station, procedure):
        return customer_task(name) | {"steps": [{"stepName": name, "stationName": station, "procedureName": procedure}]}

    return [row("waiting", "Waiting", "WaitingArea"), row("checkout", "CashRegister", "Register"),
            *(row(task, station, task) for task, station in STATION_OF_TASK.items())]
