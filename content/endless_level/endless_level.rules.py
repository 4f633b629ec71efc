"""The endless level: when the local live-ops service runs it, its level, its customer waves and its chests.

The event runs four days a week, from Thursday, so a player who plays through a week meets it; a player may join it
while more than a day of it is left.
"""

from art import *
from endless_level.art import endless_loop
from kit.drawn_icons import crown, framed, gem, gift, guest, mark
from kit.drawn_only import refuse_emoji
from rules import *
from spas.levels import PLAIN_KINDS

live_event("EndlessLevel", "", "", first="2024-01-04 00:00", days=4, every_days=7)

CUSTOMERS, TIME_SPENT = 16, 1048576  # WinType
ROUND_SECONDS = 150
GOAL_CUSTOMERS = 10

# One level serves every spa: its generic tasks and items are the spa's own once mapped.
table("endlessLevelDBs", [{
    "dbId": 1, "id": 1, "idName": "endless", "autoSpawnCustomers": True,
    "winCondition": {"winType": CUSTOMERS, "goal": GOAL_CUSTOMERS, "goalA": GOAL_CUSTOMERS},
    "winConstraints": [{"winType": TIME_SPENT, "value": ROUND_SECONDS}],
    "patiencePercentage": 100,
}])

# The waves, by difficulty from 0 without gaps. Every customer here is trait-free and asks only for what each spa has
# (its first three stations and its first item), so that every wave can be met at every spa.
VISITS = [
    ["StationATask1"],
    ["StationBTask1"],
    ["StationCTask1"],
    ["StationATask1", "StationCTask1"],
    ["StationBTask1", "StationCTask1"],
    ["StationATask1", "StationBTask1", "StationCTask1"],
]
GAPS = [6, 5, 4.5, 4, 3.5, 3]  # Seconds between arrivals, by difficulty.


def task(name, items=()):
    """The generic names stand as they are, for the endless level maps them onto each spa's own."""
    return {"taskName": name, "taskHashed": name_hash(name)} | ({"additionalItem": list(items)} if items else {})


def endless_customer(kind, visits, with_item, gap):
    tasks = [task("waiting", ["ItemA"] if with_item else [])]
    tasks += [task(visit) for visit in visits]
    return {"customerInfoKey": kind, "customerPrefabKey": f"customer_{kind}", "spawnInterval": gap,
            "tasks": tasks + [task("checkout")]}


def wave(difficulty):
    pool = VISITS[:difficulty + 1]
    customers = [endless_customer(PLAIN_KINDS[(difficulty + turn) % len(PLAIN_KINDS)], pool[turn % len(pool)],
                                  turn % 3 == 2, GAPS[difficulty]) for turn in range(6)]
    return {"subLevel": 1, "difficulty": difficulty, "customers": customers}


table("endlessLevelCustomerSpawnDBs", [{"level": 0}, {"level": 1, "configs": [wave(d) for d in range(len(VISITS))]}])

# The milestone chests, from the plainest to the grandest, closed and open, and the claim window's body and lid.
CHESTS = [("#B9835A", gift), (TEAL, gem), (GOLD, crown)]


def chest_body(colour, opened):
    parts = [rect(24, 110, 208, 120, glossy(colour), radius=22), rect(18, 104, 220, 24, glossy(GOLD), radius=10)]
    if opened:
        parts.insert(0, circle(128, 96, 84, lighter(GOLD, 0.5), opacity=0.7))
    else:
        parts.append(rect(24, 48, 208, 64, glossy(lighter(colour, 0.15)), radius=40))
    parts.append(rect(106, 100, 44, 56, glossy(GOLD), radius=14))
    return parts


for number, (colour, glyph) in enumerate(CHESTS, 1):
    sprite(f"chest_{number}", svg(256, 256, *chest_body(colour, False)))
    sprite(f"chest_{number}_opened", svg(256, 256, *chest_body(colour, True), mark(glyph, 128, 70, 90)))
    sprite(f"endless_level_chest_{number}", svg(256, 180, rect(8, 20, 240, 150, glossy(colour), radius=26),
                                                rect(2, 12, 252, 26, glossy(GOLD), radius=12)))
    sprite(f"endless_level_chest_{number}_Lid", svg(256, 110, rect(8, 14, 240, 90, glossy(lighter(colour, 0.15)), radius=46),
                                                    rect(106, 60, 44, 48, glossy(GOLD), radius=12)))

sprite("endless_level_badge", framed(*endless_loop(WHITE), disc=LILAC))
# A point is a guest served.
sprite("endless_level_point", framed(guest(), disc=LILAC))
# The chests' prizes, the guests and the endless badge are drawn.
refuse_emoji()
