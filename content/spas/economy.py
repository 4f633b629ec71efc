"""What treatments pay, what upgrades do and cost, and by which level a thrifty player can have bought each."""

from functools import cache
from typing import NamedTuple

from spas.levels import levels_of
from spas.spa import LOOKS

UPGRADES_OPEN_AT = 8
LOWEST_TIP = 20
REGISTER_FEE = 5
SPEED, PRICE = 0, 1  # The upgrade groups.

# By upgrade level.
TIME_FACTORS = (1, 0.85, 0.75, 0.65, 0.5)
PRICE_FACTORS = (1, 1.25, 1.5, 1.8, 2.2)
LOOK_BY_LEVEL = (0, 1, 1, 2, 2)
COPIES = (1, 2, 2, 2, 2)
COST_WEIGHTS = (0, 1, 2.2, 4, 6.5)

# The share of a spa's takings at starting prices that all its upgrades cost. Better prices and chests are the player's margin.
UPGRADE_BUDGET = 0.85
# A level's upgrade target trails the recommended purchases by this many levels, and asks for this share of them.
TARGET_GRACE_LEVELS = 3
TARGET_SHARE = 0.75
COINS_PER_SCORE = 10


class Step(NamedTuple):
    """One level of one upgrade group."""

    station: str
    task: str
    group: int
    level: int
    values: dict
    look: int = 0
    weight: float = 0
    cost: int = 0
    due: int = -1  # The level of the saga from which it is recommended.
    priority: int = 0


def treatment_price(spa, treatment):
    return 20 + 4 * spa.index + 4 * spa.treatments.index(treatment)


def item_price(spa, item):
    return (8 + 2 * spa.index) * (2 if item.base else 1)


def takings(level):
    """What a flawless run pays before any upgrade or combo."""
    return sum(
        sum(treatment_price(level.spa, visit.treatment) for visit in guest.visits)
        + sum(item_price(level.spa, item) for item in guest.items) + REGISTER_FEE + LOWEST_TIP
        for guest in level.guests
    )


def least_takings(level):
    """What even a narrow win pays."""
    return int(takings(level) * level.share(0))


def _group(station, task, group, values_by_level, weight=1, looks=LOOKS):
    return [Step(station, task, group, level, values, looks[level], weight * COST_WEIGHTS[level])
            for level, values in enumerate(values_by_level)]


def _treatment_steps(spa, treatment, tiers):
    def speed(level):
        times = zip(("Duration", "StartDuration", "EndDuration"), (treatment.pace.soak, treatment.pace.start, treatment.pace.finish))
        return {name: round(seconds * TIME_FACTORS[level], 1) for name, seconds in times if seconds}

    def price(level):
        return {"Price": round(treatment_price(spa, treatment) * PRICE_FACTORS[level])}

    def copies(level):
        return {"StationAmount": COPIES[level]} if level == 0 or COPIES[level] > COPIES[level - 1] else {}

    main_task, *others = treatment.tasks
    speeds = [speed(level) | copies(level) for level in range(tiers)]
    looks = LOOK_BY_LEVEL if tiers > len(LOOKS) else LOOKS
    return [
        *_group(treatment.station, main_task, SPEED, speeds, looks=looks),
        *_group(treatment.station, main_task, PRICE, map(price, range(tiers)), 0.8, looks),
        # A task with a single row has nothing to buy, so it is given middling values.
        *(Step(treatment.station, task, SPEED, 0, speed(2) | price(2)) for task in others),
    ]


def _item_steps(spa, item):
    seconds = (2, 1.5, 1) if item.base else (5, 4, 3)
    speeds = [{"Duration": duration, "ItemMaxCount": level + 1} for level, duration in enumerate(seconds)]
    prices = [{"Price": round(item_price(spa, item) * factor)} for factor in PRICE_FACTORS[::2]]
    return _group(item.station, "None", SPEED, speeds, 0.8) + _group(item.station, "None", PRICE, prices, 0.7)


def _fixture_steps(spa):
    seats = [{"StationAmount": level + 1} for level in range(3)]
    tills = [{"StartDuration": seconds, "Duration": 0.1, "Price": REGISTER_FEE * (level + 1)} for level, seconds in enumerate((1, 0.8, 0.6))]
    steps = _group("Waiting", "WaitingArea", SPEED, seats) + _group("CashRegister", "Register", SPEED, tills)
    if spa.machine:
        steps += _group(spa.machine, "None", SPEED, [{"Duration": seconds, "EndDuration": 1} for seconds in (30, 40, 55)])
    return steps


def _tool_steps(spa):
    """A tool's one upgrade makes it work by itself. It is a comfort, which no level assumes."""
    steps = []
    for tool in spa.tools:
        values = {"Duration": 20 if tool == "CustomerStatusPerfume" else 2, "EndDuration": 1, "ItemMaxCount": 1}
        steps += _group(tool, "None", SPEED, [values | {"AutoActivation": level} for level in range(2)])
    return steps


def _rounded(coins):
    unit = 10 if coins < 500 else 50
    return max(round(coins / unit), 1) * unit


def _scheduled(spa, steps):
    """The purchases in their best order, each due when the spa's own narrow wins have paid for it and all before it."""
    opens = spa.openings()
    pending = sorted(steps, key=lambda step: (step.level, opens[step.station], step.group))
    plan, purse = [], 0
    for level in levels_of(spa):
        while level.number >= UPGRADES_OPEN_AT:
            # The upgrade window offers a station once its first level has been won.
            step = next((it for it in pending if opens[it.station] < level.in_spa), None)
            if not step or step.cost > purse:
                break
            pending.remove(step)
            purse -= step.cost
            plan.append(step._replace(due=level.number))
        purse += least_takings(level)
    return [step._replace(priority=priority) for priority, step in enumerate(plan + pending, 1)]


@cache
def upgrade_steps(spa):
    """Every row of the spa's upgrade table, station by station, then by group and level."""
    tiers = 3 if spa.level_count <= 25 else len(TIME_FACTORS)
    steps = [step for it in spa.treatments for step in _treatment_steps(spa, it, tiers)]
    steps += [step for it in spa.items for step in _item_steps(spa, it)] + _fixture_steps(spa)
    coins_per_weight = UPGRADE_BUDGET * sum(map(takings, levels_of(spa))) / sum(step.weight for step in steps)
    purchases = _scheduled(spa, [step._replace(cost=_rounded(step.weight * coins_per_weight)) for step in steps if step.level])
    tools = [step._replace(cost=step.level * _rounded(5 * coins_per_weight)) for step in _tool_steps(spa)]
    order = list(spa.openings())
    return sorted([step for step in steps if not step.level] + purchases + tools,
                  key=lambda step: (order.index(step.station), step.task, step.group, step.level))


def score(step):
    """Score follows cost, so the upgrade index measures what was spent, in whatever order."""
    return step.cost // COINS_PER_SCORE


def upgrade_target(level):
    due = [step for step in upgrade_steps(level.spa) if 0 < step.due <= level.number - TARGET_GRACE_LEVELS]
    return int(TARGET_SHARE * sum(map(score, due)))
